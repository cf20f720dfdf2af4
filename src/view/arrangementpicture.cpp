#include "view/arrangementpicture.h"
#include "fields/fielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "view/graphicsview.h"

#include <QBuffer>
#include <QGraphicsPathItem>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

// The window's view, except that the 20-pixel grid is left out where it
// would be drawn closer than a few image pixels (a zoomed-out long flight
// would otherwise mean millions of lines and a grey picture).
class PictureView : public GraphicsView
{
public:
    PictureView()
        : GraphicsView(nullptr, nullptr)
    { }

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override
    {
        if (transform().m11() * 20.0 >= 3.0) {
            GraphicsView::drawBackground(painter, rect);
            return;
        }
        painter->setPen(QPen(QBrush(Qt::green), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(QLineF(rect.left(), 0, rect.right(), 0));
        painter->drawLine(QLineF(0, rect.top(), 0, rect.bottom()));
    }
};

// While a picture is painted, no item draws from its cached pixmap (the
// axes keep one for the window's view): a vector picture or a printer gets
// their lines, not a picture of the screen's pixels. The caches come back
// when the picture is done.
class CachesOff
{
public:
    explicit CachesOff(QGraphicsScene *scene)
    {
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            if (item->cacheMode() != QGraphicsItem::NoCache) {
                m_cached.append({ item, item->cacheMode() });
                item->setCacheMode(QGraphicsItem::NoCache);
            }
        }
    }
    ~CachesOff()
    {
        for (const auto &[item, mode] : m_cached)
            item->setCacheMode(mode);
    }
    CachesOff(const CachesOff &) = delete;
    CachesOff &operator=(const CachesOff &) = delete;

private:
    QList<QPair<QGraphicsItem *, QGraphicsItem::CacheMode>> m_cached;
};

// A rectangle that can be framed: finite and within the coordinate range
// the flight itself keeps to.
bool frameable(const QRectF &r)
{
    constexpr double limit = 2147483647.0;
    for (double v : { r.left(), r.top(), r.right(), r.bottom() }) {
        if (!(std::abs(v) <= limit))
            return false;
    }
    return true;
}

} // namespace

QRectF pictureFrame(const SimulScene &scene)
{
    QList<QRectF> parts { scene.probeItem()->sceneBoundingRect() };
    const QList<QGraphicsItem *> items = scene.items();
    for (const QGraphicsItem *item : items) {
        if (isFieldItem(item))
            parts << item->sceneBoundingRect();
    }
    const QGraphicsPathItem *path = scene.flightPathItem();
    if (path->isVisible() && !path->path().isEmpty())
        parts << path->sceneBoundingRect();
    // What lies beyond any sensible coordinate is left out rather than
    // shrinking everything else to nothing.
    QRectF frame;
    for (const QRectF &part : parts) {
        if (frameable(part))
            frame = frame.isNull() ? part : frame | part;
    }
    if (frame.isNull())
        frame = QRectF(-50, -50, 100, 100);
    const double margin = std::max(20.0, 0.05 * std::max(frame.width(), frame.height()));
    frame.adjust(-margin, -margin, margin, margin);
    const QPointF centre = frame.center();
    frame.setWidth(std::max(frame.width(), 100.0));
    frame.setHeight(std::max(frame.height(), 100.0));
    frame.moveCenter(centre);
    return frame;
}

QRectF paintArrangement(SimulScene *scene, QPainter *painter, const QSize &size)
{
    PictureView view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setScene(scene);
    // The view scrolls within the frame only: items far away (or at
    // non-number places) would make the scene's own rectangle unusable.
    const QRectF frame = pictureFrame(*scene);
    view.setSceneRect(frame);
    view.resize(size);
    view.show();
    view.fitInView(frame, Qt::KeepAspectRatio);
    // Zoomed out, the path's one-pixel pen would shrink below a pixel and
    // fade into the background; it keeps at least one image pixel instead.
    if (view.transform().m11() < 1.0) {
        QPen pen = scene->flightPathItem()->pen();
        pen.setCosmetic(true);
        scene->flightPathItem()->setPen(pen);
    }
    const QRectF target(QPointF(0, 0), QSizeF(size));
    painter->fillRect(target, GraphicsView::kPaperColour);
    const CachesOff direct(scene);
    view.render(painter, target, QRect(QPoint(0, 0), size));
    return view.viewportTransform().inverted().mapRect(target);
}

bool arrangementPicture(
    SimulScene *scene, const QSize &size, PictureFormat format, QByteArray *bytes, QRectF *shown)
{
    bytes->clear();
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QRectF area;
    switch (format) {
    case PictureFormat::Png: {
        QImage image(size, QImage::Format_RGB32);
        image.fill(GraphicsView::kPaperColour);
        {
            QPainter painter(&image);
            area = paintArrangement(scene, &painter, size);
        }
        if (!image.save(&buffer, "PNG"))
            return false;
        break;
    }
    case PictureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("vemo"));
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        area = paintArrangement(scene, &painter, size);
        if (!painter.end())
            return false;
        break;
    }
    case PictureFormat::Pdf: {
        // One point per picture pixel, no margins: the page is the picture.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch),
                QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        pdf.setCreator(QStringLiteral("vemo"));
        QPainter painter;
        if (!painter.begin(&pdf))
            return false;
        area = paintArrangement(scene, &painter, size);
        if (!painter.end())
            return false;
        break;
    }
    }
    if (shown)
        *shown = area;
    return !bytes->isEmpty();
}

void paintArrangementPage(
    SimulScene *scene, QPainter *painter, const QRect &page, const QString &caption)
{
    const QFontMetrics metrics(painter->font(), painter->device());
    const int captionHeight = metrics.height() + metrics.height() / 2;
    painter->setPen(Qt::black);
    painter->drawText(QRect(page.left(), page.top(), page.width(), metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        metrics.elidedText(caption, Qt::ElideMiddle, page.width()));
    const QSize room(page.width(), std::max(1, page.height() - captionHeight));
    const QSize size = pictureFrame(*scene)
                           .size()
                           .scaled(QSizeF(room), Qt::KeepAspectRatio)
                           .toSize()
                           .expandedTo(QSize(1, 1));
    painter->save();
    painter->translate(page.left() + (room.width() - size.width()) / 2, page.top() + captionHeight);
    paintArrangement(scene, painter, size);
    painter->restore();
}

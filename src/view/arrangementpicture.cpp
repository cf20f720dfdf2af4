#include "view/arrangementpicture.h"
#include "core/handout.h"
#include "fields/fielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/beampaths.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "view/graphicsview.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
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

// The caption's own font, so that the window and vemo-cli draw the same
// text whatever their application fonts.
QFont captionFont(double pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// The caption's texts as laid out in 'width' device pixels: their
// rectangles from the top of the block, and the whole block's height
// (with the row of the scale bar).
struct CaptionLayout
{
    QList<QRectF> rects;
    double height = 0;
    double barRow = 0;
};

CaptionLayout layOutCaption(
    const PictureCaption &caption, const QPaintDevice *device, double width, double pixels)
{
    CaptionLayout layout;
    double y = 0;
    const QFontMetricsF title(captionFont(pixels * 1.15, true), device);
    layout.rects << QRectF(0, y, width, title.height());
    y += title.height() + pixels * 0.3;
    const QFontMetricsF body(captionFont(pixels, false), device);
    for (const QString &line : caption.lines) {
        const QRectF r = body.boundingRect(
            QRectF(0, y, width, 1e9), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line);
        layout.rects << QRectF(0, y, width, r.height());
        y += r.height();
    }
    layout.barRow = caption.meterPerPx > 0 ? body.height() * 1.8 : 0;
    layout.height = y + layout.barRow;
    return layout;
}

void paintScaleBar(
    QPainter *painter, const QRectF &row, const Handout::ScaleBar &bar, double pixels)
{
    if (!(bar.pixels > 0))
        return;
    const double y = row.center().y();
    const double left = row.left() + pixels * 0.2;
    const double tick = pixels * 0.45;
    QPen pen(Qt::black, std::max(1.0, pixels / 6), Qt::SolidLine, Qt::FlatCap);
    painter->setPen(pen);
    painter->drawLine(QLineF(left, y, left + bar.pixels, y));
    painter->drawLine(QLineF(left, y - tick, left, y + tick));
    painter->drawLine(QLineF(left + bar.pixels, y - tick, left + bar.pixels, y + tick));
    painter->setFont(captionFont(pixels, false));
    painter->drawText(
        QRectF(left + bar.pixels + pixels * 0.6, row.top(), row.width(), row.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, bar.label);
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
    // A beam's other particles may leave the fields where the probe does
    // not; the picture shows them whole, as the window does.
    if (path->isVisible() && scene.beamPaths()) {
        for (const QGraphicsPathItem *particle : scene.beamPaths()->pathItems()) {
            if (!particle->path().isEmpty())
                parts << particle->sceneBoundingRect();
        }
    }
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

PictureCaption pictureCaption(SimulScene *scene, const QString &title)
{
    PictureCaption caption;
    caption.title = title;
    caption.lines = Handout::valueLines(recordsOfScene(scene));
    caption.meterPerPx = scene->meterPerPx();
    return caption;
}

double pictureCaptionPixels(const QSize &size)
{
    return std::max(12.0, std::min(size.width(), size.height()) / 45.0);
}

QRectF paintArrangementPage(SimulScene *scene, QPainter *painter, const QRect &page,
    const PictureCaption &caption, double fontPixels, QRect *picture)
{
    // A caption of many regions gets smaller text, so that the picture
    // keeps at least half the page.
    double pixels = fontPixels;
    CaptionLayout block = layOutCaption(caption, painter->device(), page.width(), pixels);
    for (int i = 0; i < 6 && block.height > page.height() / 2.0; ++i) {
        pixels *= 0.85;
        block = layOutCaption(caption, painter->device(), page.width(), pixels);
    }
    const double gap = pixels;
    const QSize room(page.width(), std::max(1, int(page.height() - block.height - gap)));
    const QSize size = pictureFrame(*scene)
                           .size()
                           .scaled(QSizeF(room), Qt::KeepAspectRatio)
                           .toSize()
                           .expandedTo(QSize(1, 1));
    const QPoint corner(page.left() + (room.width() - size.width()) / 2, page.top());
    if (picture)
        *picture = QRect(corner, size);
    painter->save();
    painter->translate(corner);
    const QRectF shown = paintArrangement(scene, painter, size);
    painter->restore();

    painter->save();
    painter->setClipRect(page);
    painter->translate(page.left(), page.top() + size.height() + gap);
    painter->setPen(Qt::black);
    painter->setFont(captionFont(pixels * 1.15, true));
    const QFontMetricsF title(painter->font(), painter->device());
    painter->drawText(block.rects.at(0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
        title.elidedText(caption.title, Qt::ElideMiddle, page.width()));
    painter->setFont(captionFont(pixels, false));
    for (qsizetype i = 0; i < caption.lines.size(); ++i) {
        painter->drawText(block.rects.at(i + 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            caption.lines.at(i));
    }
    if (caption.meterPerPx > 0 && shown.width() > 0) {
        const double metresPerPixel = caption.meterPerPx * shown.width() / size.width();
        const QRectF row(0, block.height - block.barRow, page.width(), block.barRow);
        paintScaleBar(painter, row,
            Handout::scaleBar(metresPerPixel, std::min(size.width(), page.width()) / 3.0), pixels);
    }
    painter->restore();
    return shown;
}

bool arrangementPicture(SimulScene *scene, const QSize &size, PictureFormat format,
    QByteArray *bytes, QRectF *shown, const PictureCaption *caption)
{
    bytes->clear();
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QRectF area;
    auto paint = [&](QPainter *painter) {
        if (caption) {
            // A margin keeps the caption's text off the picture's edge.
            const double pixels = pictureCaptionPixels(size);
            const int margin = int(pixels / 2);
            painter->fillRect(QRect(QPoint(0, 0), size), GraphicsView::kPaperColour);
            area = paintArrangementPage(scene, painter,
                QRect(QPoint(0, 0), size).adjusted(margin, margin, -margin, -margin), *caption,
                pixels);
        } else {
            area = paintArrangement(scene, painter, size);
        }
    };
    switch (format) {
    case PictureFormat::Png: {
        QImage image(size, QImage::Format_RGB32);
        image.fill(GraphicsView::kPaperColour);
        {
            QPainter painter(&image);
            paint(&painter);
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
        paint(&painter);
        if (!painter.end())
            return false;
        break;
    }
    }
    if (shown)
        *shown = area;
    return !bytes->isEmpty();
}

bool arrangementHandoutPdf(
    SimulScene *scene, const PictureCaption &caption, const QPageLayout &layout, QByteArray *bytes)
{
    bytes->clear();
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    // One device pixel per point: the view's one-pixel lines print as
    // lines of a point, not as hairlines of the printer's resolution.
    constexpr int kResolution = 72;
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kResolution);
    if (!pdf.setPageLayout(layout))
        return false;
    pdf.setCreator(QStringLiteral("vemo"));
    pdf.setTitle(caption.title);
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const QRect page(QPoint(0, 0), layout.paintRectPixels(kResolution).size());
    paintArrangementPage(scene, &painter, page, caption, 10.0);
    if (!painter.end())
        return false;
    return !bytes->isEmpty();
}

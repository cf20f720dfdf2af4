#include "cli.h"
#include "exactnumber.h"
#include "fields/fielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "view/graphicsview.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsPathItem>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("vemo-cli", text);
}

constexpr int kLargestSide = 8192;

// The window's view, except that the 20-pixel grid is left out where it
// would be drawn closer than a few image pixels (a zoomed-out long flight
// would otherwise mean millions of lines and a grey picture).
class RenderView : public GraphicsView
{
public:
    RenderView()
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

// What the picture must show: every field item, the probe and the drawn
// path, with a margin around them and never less than 100 px across. What
// lies beyond any sensible coordinate is left out rather than shrinking
// everything else to nothing.
QRectF renderFrame(const SimulScene &scene)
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

bool parseSize(const QString &text, QSize *size)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX×](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const int w = match.captured(1).toInt();
    const int h = match.captured(2).toInt();
    if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide)
        return false;
    *size = QSize(w, h);
    return true;
}

} // namespace

int renderCommand(const CommandLine &line)
{
    const QString path = line.positional.at(0);
    const QString imagePath = line.positional.at(1);
    QSize size(1200, 800);
    if (line.has(QStringLiteral("size"))
        && !parseSize(line.options.value(QStringLiteral("size")), &size)) {
        printErr(tr("vemo-cli: „--size“ braucht BREITExHOEHE mit 1 bis %1 Bildpunkten je Seite, "
                    "z. B. 1200x800\n")
                     .arg(kLargestSide));
        return CliRefused;
    }
    const bool withPath = !line.has(QStringLiteral("no-path"));

    SimulScene scene;
    if (!loadArrangement(path, &scene))
        return CliFileError;
    if (withPath) {
        if (!calculate(path, &scene))
            return CliRefused;
        // The picture is about the flight, whatever the file says about
        // showing it during the animation.
        scene.setFlightPathVisible(true);
    } else {
        scene.setFlightPathVisible(false);
    }

    RenderView view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setScene(&scene);
    // The view scrolls within the frame only: items far away (or at
    // non-number places) would make the scene's own rectangle unusable.
    const QRectF frame = renderFrame(scene);
    view.setSceneRect(frame);
    view.resize(size);
    view.show();
    view.fitInView(frame, Qt::KeepAspectRatio);
    // Zoomed out, the path's one-pixel pen would shrink below a pixel and
    // fade into the background; it keeps at least one image pixel instead.
    if (view.transform().m11() < 1.0) {
        QPen pen = scene.flightPathItem()->pen();
        pen.setCosmetic(true);
        scene.flightPathItem()->setPen(pen);
    }

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        view.render(&painter);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        complain(imagePath, tr("Die Datei konnte leider nicht gespeichert werden"));
        return CliFileError;
    }
    if (!writeOutput(imagePath, png))
        return CliFileError;

    // The scene area the picture shows, so that a reader can map scene
    // points to image pixels.
    const QRectF shown = view.viewportTransform().inverted().mapRect(QRectF(QPointF(0, 0), size));
    printOut(
        tr("Bild: %1 (%2x%3 Bildpunkte)\n").arg(imagePath).arg(size.width()).arg(size.height()));
    printOut(tr("Sichtbarer Bereich: x von %1 bis %2 px, y von %3 bis %4 px\n")
                 .arg(exactNumber(shown.left()), exactNumber(shown.right()),
                     exactNumber(shown.top()), exactNumber(shown.bottom())));
    return CliSuccess;
}

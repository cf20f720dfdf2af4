#include "view/graphicsview.h"
#include "core/numbertext.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QCoreApplication>
#include <QLine>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kGridSpacing = 20.0;

// Truncation toward zero as the int conversion does, kept inside the int
// range (far-away flight paths can make the scene that large) and 0 for NaN.
qint64 truncatedToInt(double v)
{
    if (std::isnan(v))
        return 0;
    const double lo = double(std::numeric_limits<int>::min());
    const double hi = double(std::numeric_limits<int>::max());
    return qint64(std::trunc(std::clamp(v, lo, hi)));
}

// The outermost grid positions inside the int range.
constexpr qint64 kLowestGridLine = -2147483640;
constexpr qint64 kHighestGridLine = 2147483640;

// Multiples of the spacing, starting at or below 'from' and stopping before
// the first one at or above 'to', except 0.
QList<int> gridPositions(double from, double to)
{
    QList<int> positions;
    const qint64 first = std::clamp(truncatedToInt(std::floor(from / kGridSpacing) * kGridSpacing),
        kLowestGridLine, kHighestGridLine);
    const qint64 end = std::clamp(truncatedToInt(std::ceil(to / kGridSpacing) * kGridSpacing),
        kLowestGridLine, kHighestGridLine);
    for (qint64 v = first; v < end; v += qint64(kGridSpacing)) {
        if (v != 0)
            positions.append(int(v));
    }
    return positions;
}

QPen backgroundPen(const QColor &color)
{
    return QPen(QBrush(color), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

BackgroundGrid backgroundGridLines(const QRectF &rect)
{
    const double left = rect.x();
    const double top = rect.y();
    const double right = left + rect.width();
    const double bottom = top + rect.height();
    return { gridPositions(left, right), gridPositions(top, bottom) };
}

QString mousePositionText(QPointF scenePoint, double meterPerPx)
{
    const auto tr
        = [](const char *text) { return QCoreApplication::translate("GraphicsView", text); };
    return tr("Mausposition: ") + tr("x: ") + formatGeneral(scenePoint.x(), 6) + tr(" px") + u'/'
        + formatGeneral(scenePoint.x() * meterPerPx, 6) + tr(" m") + tr("    y: ")
        + formatGeneral(scenePoint.y(), 6) + tr(" px") + u'/'
        + formatGeneral(scenePoint.y() * meterPerPx, 6) + tr(" m");
}

GraphicsView::GraphicsView(QWidget *parent, QStatusBar *statusBar)
    : QGraphicsView(parent)
    , m_statusBar(statusBar)
{
    // The position follows the mouse also without a pressed button. Qt 6
    // turns tracking on only once some item wants hover events.
    viewport()->setMouseTracking(true);
}

GraphicsView::~GraphicsView() { }

void GraphicsView::centerOnProbe()
{
    if (auto *simulScene = qobject_cast<SimulScene *>(scene()))
        centerOn(simulScene->probeItem());
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    auto *simulScene = qobject_cast<SimulScene *>(scene());
    if (!simulScene || !m_statusBar)
        return;
    const QPointF p = mapToScene(event->position().toPoint());
    m_statusBar->showMessage(mousePositionText(p, simulScene->meterPerPx()), 0);
}

void GraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Neither the view's nor the scene's background brush: the viewport's
    // own colour shows between the lines.
    const BackgroundGrid grid = backgroundGridLines(rect);
    const double left = rect.x();
    const double top = rect.y();
    const double right = left + rect.width();
    const double bottom = top + rect.height();

    QPainterPath lines;
    for (int x : grid.verticalX) {
        lines.moveTo(x, top);
        lines.lineTo(x, bottom);
    }
    for (int y : grid.horizontalY) {
        lines.moveTo(left, y);
        lines.lineTo(right, y);
    }
    painter->setPen(backgroundPen(Qt::lightGray));
    painter->drawPath(lines);

    painter->setPen(backgroundPen(Qt::green));
    painter->drawLine(QLine(int(truncatedToInt(left)), 0, int(truncatedToInt(right)), 0));
    painter->drawLine(QLine(0, int(truncatedToInt(top)), 0, int(truncatedToInt(bottom))));
}

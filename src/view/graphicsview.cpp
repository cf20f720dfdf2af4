#include "view/graphicsview.h"
#include "core/fieldkinds.h"
#include "core/numbertext.h"
#include "fields/fielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/comparisonpaths.h"
#include "scene/simulscene.h"
#include "widgets/whatsthis.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGraphicsPathItem>
#include <QHelpEvent>
#include <QLine>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPen>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kGridSpacing = 20.0;

// Whether the polyline of 'path' (curves taken by their end points) passes
// through 'rect'.
bool pathCrosses(const QPainterPath &path, const QRectF &rect)
{
    const QLineF edges[] = { QLineF(rect.topLeft(), rect.topRight()),
        QLineF(rect.topRight(), rect.bottomRight()), QLineF(rect.bottomRight(), rect.bottomLeft()),
        QLineF(rect.bottomLeft(), rect.topLeft()) };
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p(e.x, e.y);
        if (rect.contains(p))
            return true;
        if (!e.isMoveTo()) {
            const QLineF segment(last, p);
            for (const QLineF &edge : edges)
                if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection)
                    return true;
        }
        last = p;
    }
    return false;
}

// Whether the item itself, not only its bounding rectangle, touches the
// scene area: a path by its line (its shape would be the whole stroked path,
// slow to build for long flights), any other item by its shape.
bool itemTouches(const QGraphicsItem *item, const QPolygonF &sceneArea)
{
    const QPolygonF area = item->mapFromScene(sceneArea);
    if (const auto *pathItem = qgraphicsitem_cast<const QGraphicsPathItem *>(item))
        return pathCrosses(pathItem->path(), area.boundingRect());
    QPainterPath shape;
    shape.addPolygon(area);
    shape.closeSubpath();
    return item->collidesWithPath(shape, Qt::IntersectsItemShape);
}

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

// Cosmetic, so the lines stay one device pixel wide (or 'width') at any zoom.
QPen backgroundPen(const QColor &color, double width = 1)
{
    QPen pen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

// The margin around fitted content, in scene pixels, and the smallest part
// of the scene a fit shows (a lone probe is not blown up to fill the view).
constexpr double kFitMarginShare = 0.05;
constexpr double kFitMarginMin = 20;
constexpr double kFitMinSize = 200;

QRectF withFitMargin(const QRectF &rect)
{
    const double margin
        = std::max(kFitMarginMin, kFitMarginShare * std::max(rect.width(), rect.height()));
    return rect.adjusted(-margin, -margin, margin, margin);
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
    // One text, so that a language may order its parts as it needs.
    return QCoreApplication::translate(
        "GraphicsView", "Mausposition: x: %1 px/%2 m    y: %3 px/%4 m")
        .arg(formatGeneral(scenePoint.x(), 6), formatGeneral(scenePoint.x() * meterPerPx, 6),
            formatGeneral(scenePoint.y(), 6), formatGeneral(scenePoint.y() * meterPerPx, 6));
}

double clampedZoom(double factor)
{
    if (std::isnan(factor))
        return 1;
    return std::clamp(factor, GraphicsView::kMinZoom, GraphicsView::kMaxZoom);
}

GraphicsView::GraphicsView(QWidget *parent, QStatusBar *statusBar)
    : QGraphicsView(parent)
    , m_statusBar(statusBar)
{
    // The position follows the mouse also without a pressed button. Qt 6
    // turns tracking on only once some item wants hover events.
    viewport()->setMouseTracking(true);
    // The scene is drawn on white paper whatever the desktop's colours: its
    // items have fixed colours made for a light ground (a dark scheme would
    // leave the light grid bright and the dark outlines unreadable). Only
    // this role is fixed, so the rest still follows the desktop.
    QPalette paper = viewport()->palette();
    paper.setColor(QPalette::Base, kPaperColour);
    viewport()->setPalette(paper);
}

GraphicsView::~GraphicsView() { }

void GraphicsView::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (!hasFocus())
        return;
    painter->save();
    painter->resetTransform();
    QPen pen(palette().color(QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    painter->restore();
}

void GraphicsView::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    viewport()->update();
}

void GraphicsView::focusOutEvent(QFocusEvent *event)
{
    QGraphicsView::focusOutEvent(event);
    viewport()->update();
}

void GraphicsView::contextMenuEvent(QContextMenuEvent *event)
{
    auto *simulScene = qobject_cast<SimulScene *>(scene());
    if (event->reason() == QContextMenuEvent::Keyboard && simulScene && isInteractive()) {
        const QList<QGraphicsItem *> selected = simulScene->selectedItems();
        for (QGraphicsItem *item : selected) {
            if (!isFieldItem(item))
                continue;
            const QPoint at = mapFromScene(item->sceneBoundingRect().center());
            const QPoint inside(std::clamp(at.x(), 0, viewport()->width() - 1),
                std::clamp(at.y(), 0, viewport()->height() - 1));
            const std::unique_ptr<QMenu> menu(static_cast<FieldItem *>(item)->createContextMenu());
            menu->exec(viewport()->mapToGlobal(inside));
            // "Löschen" may have deleted the item inside exec().
            event->accept();
            return;
        }
    }
    QGraphicsView::contextMenuEvent(event);
}

void GraphicsView::centerOnProbe()
{
    if (auto *simulScene = qobject_cast<SimulScene *>(scene()))
        centerOn(simulScene->probeItem());
}

QString GraphicsView::whatsThisAt(QPoint pos) const
{
    constexpr int reach = 3;
    const QRect around(pos - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
    const QPolygonF area = mapToScene(around);
    // Topmost first.
    for (QGraphicsItem *item : items(around, Qt::IntersectsItemBoundingRect)) {
        if (!item->isVisible())
            continue;
        const QString text = WhatsThis::sceneItemText(item);
        if (!text.isEmpty() && itemTouches(item, area))
            return text;
    }
    return {};
}

bool GraphicsView::viewportEvent(QEvent *event)
{
    // The viewport's own handling then shows the text, or tells the mode
    // that nothing here has one.
    if (event->type() == QEvent::QueryWhatsThis || event->type() == QEvent::WhatsThis)
        viewport()->setWhatsThis(whatsThisAt(static_cast<QHelpEvent *>(event)->pos()));
    return QGraphicsView::viewportEvent(event);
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

    painter->setPen(backgroundPen(Qt::green, m_presentationMode ? 3 : 1));
    painter->drawLine(QLine(int(truncatedToInt(left)), 0, int(truncatedToInt(right)), 0));
    painter->drawLine(QLine(0, int(truncatedToInt(top)), 0, int(truncatedToInt(bottom))));
}

double GraphicsView::zoom() const
{
    return transform().m11();
}

void GraphicsView::setZoom(double factor, QPoint anchor)
{
    const double z = clampedZoom(factor);
    const QPointF fixed = mapToScene(anchor);
    applyZoom(z);
    Q_EMIT viewChanged();
    const QPoint moved = mapFromScene(fixed) - anchor;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + moved.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + moved.y());
}

void GraphicsView::applyZoom(double factor)
{
    const double before = zoom();
    setTransform(QTransform::fromScale(factor, factor));
    if (factor != before)
        Q_EMIT zoomChanged(factor);
}

void GraphicsView::setZoom(double factor)
{
    setZoom(factor, viewport()->rect().center());
}

void GraphicsView::zoomIn()
{
    setZoom(zoom() * kZoomStep);
}

void GraphicsView::zoomOut()
{
    setZoom(zoom() / kZoomStep);
}

void GraphicsView::resetZoom()
{
    setZoom(1);
}

void GraphicsView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() != Qt::ControlModifier) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // Control with the wheel turns a field item under the mouse in edit
    // mode (a kind that does not turn, the magnetic region, passes the wheel
    // on); anywhere else it zooms.
    if (isInteractive()) {
        const QList<QGraphicsItem *> under = items(event->position().toPoint());
        for (QGraphicsItem *item : under) {
            if (FieldKinds::turns(item->type())) {
                QGraphicsView::wheelEvent(event);
                return;
            }
        }
    }
    const int delta = event->angleDelta().y();
    if (delta != 0)
        setZoom(zoom() * std::pow(kZoomStep, delta / 120.0), event->position().toPoint());
    event->accept();
}

QRectF GraphicsView::contentRect() const
{
    auto *simulScene = qobject_cast<SimulScene *>(scene());
    if (!simulScene)
        return QRectF();
    QRectF content = simulScene->probeItem()->sceneBoundingRect();
    const QList<QGraphicsItem *> all = simulScene->items();
    for (QGraphicsItem *item : all) {
        if (isFieldItem(item))
            content |= item->sceneBoundingRect();
    }
    const QGraphicsPathItem *path = simulScene->flightPathItem();
    if (path->isVisible() && !path->path().isEmpty())
        content |= path->sceneBoundingRect();
    if (const auto *kept = simulScene->findChild<ComparisonPaths *>()) {
        const QRectF bounds = kept->keptBounds();
        if (!bounds.isNull())
            content |= bounds;
    }
    return content;
}

void GraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    Q_EMIT viewChanged();
}

void GraphicsView::fitRect(const QRectF &rect)
{
    if (!rect.isValid())
        return;
    if (scene())
        updateSceneRect(scene()->sceneRect());
    QRectF shown = withFitMargin(rect);
    if (shown.width() < kFitMinSize)
        shown.adjust(-(kFitMinSize - shown.width()) / 2, 0, (kFitMinSize - shown.width()) / 2, 0);
    if (shown.height() < kFitMinSize)
        shown.adjust(0, -(kFitMinSize - shown.height()) / 2, 0, (kFitMinSize - shown.height()) / 2);
    const QRect area = viewport()->rect();
    if (area.width() < 2 || area.height() < 2)
        return;
    const double z
        = std::min((area.width() - 1) / shown.width(), (area.height() - 1) / shown.height());
    applyZoom(clampedZoom(z));
    widenSceneRect(shown);
    centerOn(shown.center());
    Q_EMIT viewChanged();
}

void GraphicsView::widenSceneRect(const QRectF &shown)
{
    QGraphicsScene *s = scene();
    if (!s)
        return;
    m_fittedArea = m_fittedArea.isNull() ? shown : (m_fittedArea | shown);
    setSceneRect(s->sceneRect() | m_fittedArea);
    if (!m_sceneRectWatch) {
        // From now on the view's rectangle follows the growing scene.
        m_sceneRectWatch = connect(s, &QGraphicsScene::sceneRectChanged, this,
            [this](const QRectF &rect) { setSceneRect(rect | m_fittedArea); });
    }
}

bool GraphicsView::showsWhole(const QRectF &rect) const
{
    return mapToScene(viewport()->rect()).boundingRect().contains(rect);
}

void GraphicsView::revealContent()
{
    const QRectF content = contentRect();
    if (content.isEmpty() || showsWhole(content))
        return;
    if (scene())
        updateSceneRect(scene()->sceneRect());
    // Centred with its margin where that fits at the present zoom.
    const QRectF padded = withFitMargin(content);
    const QSizeF visible = QSizeF(viewport()->size()) / zoom();
    if (padded.width() <= visible.width() && padded.height() <= visible.height()) {
        widenSceneRect(padded);
        centerOn(padded.center());
        if (showsWhole(padded))
            return;
    }
    fitRect(content);
}

void GraphicsView::showAll()
{
    fitRect(contentRect());
}

void GraphicsView::keepProbeVisible()
{
    auto *simulScene = qobject_cast<SimulScene *>(scene());
    if (!simulScene)
        return;
    // Well inside, so that the path ahead shows: once the probe leaves the
    // middle half of the view, the view is centred on it again.
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    const QRectF inner
        = visible.adjusted(visible.width() * kFollowMargin, visible.height() * kFollowMargin,
            -visible.width() * kFollowMargin, -visible.height() * kFollowMargin);
    const QPointF at = simulScene->probeItem()->sceneBoundingRect().center();
    if (inner.contains(at))
        return;
    centerOn(at);
    // A jump, painted whole: scrolled pieces of the cached axes would
    // leave gaps.
    viewport()->update();
}

void GraphicsView::setPresentationMode(bool on)
{
    m_presentationMode = on;
    resetCachedContent();
    viewport()->update();
}

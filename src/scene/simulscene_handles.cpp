#include "core/fuzzy.h"
#include "fields/fielditem.h"
#include "fields/stopperitem.h"
#include "scene/resizehandles.h"
#include "scene/simulscene.h"

#include <QBrush>
#include <QCursor>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QTransform>

#include <functional>

namespace {

// A handle square that tells the scene when it goes. The scene's items are
// destroyed one by one when the scene ends, the handles first; deleting a
// selected field item after them announces a selection change, and the
// handle placement must not reach for squares that are already gone.
class ResizeHandleItem : public QGraphicsRectItem
{
public:
    explicit ResizeHandleItem(std::function<void()> onDestroyed)
        : QGraphicsRectItem(0, 0, resizeHandleSize, resizeHandleSize)
        , m_onDestroyed(std::move(onDestroyed))
    { }
    ~ResizeHandleItem() override
    {
        // Calling an empty function throws, and an exception leaving a destructor ends the
        // program.
        if (m_onDestroyed)
            m_onDestroyed();
    }

private:
    // The function given by createResizeHandles captures a plain scene pointer, so the scene's
    // handle list must still exist when a handle is destroyed.
    std::function<void()> m_onDestroyed;
};

// The role of a pressed handle: its index in the scene's handle list.
int handleRole(const QList<QGraphicsRectItem *> &handles, const QGraphicsItem *handle)
{
    // A handle that is not in the list gives -1, which matches no side in the drag functions.
    return handle ? int(handles.indexOf(handle)) : int(NoHandle);
}

} // namespace

// Takes itemPos as the top left corner of the bounds and goes anticlockwise from there. With a
// handle size of 6 and a gap of 2, say, an item at x = 100 that is 40 wide has left = 92, right =
// 142 and midX = 117.
QList<QPointF> resizeHandlePositions(QPointF itemPos, QSizeF bounds)
{
    const double s = resizeHandleSize;
    const double left = itemPos.x() - s - resizeHandleGap;
    const double right = itemPos.x() + bounds.width() + resizeHandleGap;
    const double midX = itemPos.x() + bounds.width() / 2 - s / 2;
    const double top = itemPos.y() - s - resizeHandleGap;
    const double bottom = itemPos.y() + bounds.height() + resizeHandleGap;
    const double midY = itemPos.y() + bounds.height() / 2 - s / 2;
    return { QPointF(left, top), QPointF(left, midY), QPointF(left, bottom), QPointF(midX, bottom),
        QPointF(right, bottom), QPointF(right, midY), QPointF(right, top), QPointF(midX, top) };
}

// Looks at the matrix alone, not at the item's pos(). A matrix that shifts the item, such as a
// turn about its centre, draws it away from the place where pos() and the bounds would put the
// squares.
bool hasNoTranslation(const QTransform &transform)
{
    return fuzzyIsNullOffset(transform.dx()) && fuzzyIsNullOffset(transform.dy());
}

void dragFieldHandle(int role, QPointF scenePos, QPointF lastScenePos, QRectF &rect, QPointF &pos,
    double minWidth, double minHeight)
{
    // The step is measured from the previous event, not from the press, so rect and pos must
    // already hold the result of the step before.
    const double dx = scenePos.x() - lastScenePos.x();
    const double dy = scenePos.y() - lastScenePos.y();
    double w = rect.width();
    double h = rect.height();
    switch (role) {
    case TopLeftHandle:
        pos += QPointF(dx, dy);
        w -= dx;
        h -= dy;
        break;
    case LeftHandle:
        pos.rx() += dx;
        w -= dx;
        break;
    case BottomLeftHandle:
        pos.rx() += dx;
        w -= dx;
        h += dy;
        break;
    case BottomHandle:
        h += dy;
        break;
    case BottomRightHandle:
        w += dx;
        h += dy;
        break;
    case RightHandle:
        w += dx;
        break;
    case TopRightHandle:
        pos.ry() += dy;
        w += dx;
        h -= dy;
        break;
    case TopHandle:
        pos.ry() += dy;
        h -= dy;
        break;
    default:
        break;
    }
    // A left or top side pushed past the minimum moves the item back so that
    // the opposite side stays; a right or bottom side only stops.
    if (w <= minWidth) {
        // The pointer's direction tells the sides apart: a left side shrinks the item when moving
        // right, a right side when moving left. With a width of 30 and a minimum of 20, a left
        // side pushed right by 15 gives w = 15 and pos 15 further right; adding 15 - 20 = -5
        // leaves a move of 10, and the right edge stays.
        if (scenePos.x() > lastScenePos.x())
            pos.rx() += w - minWidth;
        w = minWidth;
    }
    if (h <= minHeight) {
        if (scenePos.y() > lastScenePos.y())
            pos.ry() += h - minHeight;
        h = minHeight;
    }
    rect.setWidth(w);
    rect.setHeight(h);
}

// A step that would make the plate too short is refused as a whole, not cut down to the limit, and
// rect and pos then stay as they were. A corner acts like the side it belongs to.
bool dragStopperHandle(int role, double dx, QRectF &rect, QPointF &pos)
{
    const double w = rect.width();
    switch (role) {
    case RightHandle:
    case TopRightHandle:
    case BottomRightHandle:
        if (w + dx < minStopperLength)
            return false;
        rect.setWidth(w + dx);
        return true;
    case LeftHandle:
    case TopLeftHandle:
    case BottomLeftHandle:
        if (w - dx < minStopperLength)
            return false;
        // With dx = -10 the plate starts 10 further left and is 10 longer, so its right end stays.
        pos.rx() += dx;
        rect.setWidth(w - dx);
        return true;
    default:
        // A plate keeps its height.
        return false;
    }
}

void SimulScene::createResizeHandles()
{
    static const Qt::CursorShape cursors[ResizeHandleCount]
        = { Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
              Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor };
    for (Qt::CursorShape shape : cursors) {
        // The first square to go empties the whole list, and the size check in displayResizeRects
        // then stops any later placement.
        auto *handle = new ResizeHandleItem([this] { m_resizeHandles.clear(); });
        handle->setCursor(QCursor(shape));
        handle->setBrush(QBrush(Qt::black));
        handle->hide();
        // The mark by which a press recognises a handle.
        handle->setData(0, 0);
        m_resizeHandles.append(handle);
    }
    for (QGraphicsRectItem *handle : std::as_const(m_resizeHandles))
        addItem(handle);
    connect(this, &QGraphicsScene::selectionChanged, this, [this] { displayResizeRects(); });
    // A mode change (a mode action's shortcut, the window entering the
    // simulation) ends a gesture that the next release would no longer
    // finish.
    connect(this, &SimulScene::sceneModeChanged, this, [this] {
        if (gestureInProgress())
            endGesture(false);
    });
}

void SimulScene::displayResizeRects(bool move)
{
    if (m_resizeHandles.size() != ResizeHandleCount)
        return;
    const QList<QGraphicsItem *> selected = selectedItems();
    // With none or several items selected this is null, and the test below ends before using it.
    QGraphicsItem *item = selected.size() == 1 ? selected.first() : nullptr;
    const bool show = item && isFieldItem(item) && hasNoTranslation(item->transform());

    if (!show) {
        // A call during a move only lets shown squares follow; hiding them and ending a gesture is
        // left to the calls without 'move'.
        if (move)
            return;
        // A handle drag lasts only as long as its handles are shown.
        if (m_activeHandle)
            endGesture(false);
        // The squares are shown and hidden together, so the first one speaks for all.
        if (m_resizeHandles.first()->isVisible()) {
            for (QGraphicsRectItem *handle : std::as_const(m_resizeHandles))
                handle->hide();
        }
        return;
    }

    const QList<QPointF> positions
        = resizeHandlePositions(item->pos(), item->boundingRect().size());
    for (int i = 0; i < ResizeHandleCount; ++i)
        m_resizeHandles.at(i)->setPos(positions.at(i));
    if (move)
        return;
    // Visible squares count towards the highest value themselves, so a repeated call lifts them by
    // another step. The step is much larger than the 1e-10 between renumbered field items.
    const double z = highestVisibleZValue() + 1e-06;
    for (QGraphicsRectItem *handle : std::as_const(m_resizeHandles)) {
        handle->setZValue(z);
        handle->show();
    }
}

void SimulScene::moveResizeRects()
{
    // Hidden handles have nowhere to follow (showing them places them):
    // many items moved at once ask nothing of the selection.
    if (m_resizeHandles.size() == ResizeHandleCount && !m_resizeHandles.first()->isVisible())
        return;
    displayResizeRects(true);
}

double SimulScene::highestVisibleZValue() const
{
    // Lets the first visible item set the start value, so that a scene with only negative z values
    // does not report 0.
    bool found = false;
    double highest = 0;
    const QList<QGraphicsItem *> all = items();
    for (const QGraphicsItem *item : all) {
        if (!item->isVisible())
            continue;
        if (!found || item->zValue() > highest)
            highest = item->zValue();
        found = true;
    }
    return highest;
}

void SimulScene::resizeWithHandle(QGraphicsSceneMouseEvent *event, QGraphicsItem *handle,
    QRectF &rect, QPointF &pos, double minWidth, double minHeight)
{
    // Scene coordinates do not change when the item moves under the pointer, as item coordinates
    // would.
    dragFieldHandle(handleRole(m_resizeHandles, handle), event->scenePos(), event->lastScenePos(),
        rect, pos, minWidth, minHeight);
}

void SimulScene::dragResizedField(FieldItem *item, QGraphicsSceneMouseEvent *event)
{
    QRectF rect = item->rectF();
    QPointF pos = item->pos();
    resizeWithHandle(event, m_activeHandle, rect, pos, minFieldWidth, minFieldHeight);
    item->setPos(pos);
    // A drag against the minimum size can leave the rect as it was.
    if (!fuzzyEqual(rect, item->rectF()))
        item->setRectF(rect);
}

void SimulScene::dragResizedStopper(QGraphicsSceneMouseEvent *event)
{
    StopperItem *plate = m_resizedStopper;
    QRectF rect = plate->rectF();
    QPointF pos = plate->pos();
    const double dx = event->scenePos().x() - event->lastScenePos().x();
    if (!dragStopperHandle(handleRole(m_resizeHandles, m_activeHandle), dx, rect, pos))
        return;
    plate->setPos(pos);
    plate->setRectF(rect);
}

/*
 * Turns mouse and key events into edits of the scene: drawing a new region or plate, resizing one
 * by a handle, placing the probe, moving or deleting the selection. A press starts a gesture by
 * setting a member pointer or flag, moves look at those members to choose what to change, and the
 * release settles the outcome in endGesture. Whatever ends a gesture clears these members before
 * it emits signals or deletes items, because handlers ask gestureInProgress and would otherwise
 * end it twice. Arrow keys and insertFieldAt work without a gesture.
 */
#include "core/fuzzy.h"
#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/resizehandles.h"
#include "scene/simulscene.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTransform>

#include <cmath>

namespace {

// The handles are the only items carrying the int 0 under data key 0.
bool isResizeHandle(const QGraphicsItem *item)
{
    if (!item)
        return false;
    // An item without data under key 0 returns an invalid QVariant, whose toInt() is 0 as well;
    // without the type check every unmarked item would pass for a handle.
    const QVariant mark = item->data(0);
    return mark.typeId() == QMetaType::Int && mark.toInt() == 0;
}

} // namespace

// Called once an item is kept and in place, so a drawn item that endGesture discards as too small
// never announces a stack change. A second call for the same item would double every connection.
void SimulScene::connectFieldItem(FieldItem *item)
{
    if (!item)
        return;
    // A rotation can decide whether the handles are shown at all, since displayResizeRects checks
    // the item's transform; the size and place changes below only shift handles already visible.
    connect(item, qOverload<>(&FieldItem::rotationChanged), this, [this] { displayResizeRects(); });
    connect(item, &FieldItem::heightChanged, this, &SimulScene::moveResizeRects);
    connect(item, &FieldItem::widthChanged, this, &SimulScene::moveResizeRects);
    connect(item, &FieldItem::ScenePosChanged, this, &SimulScene::moveResizeRects);
    connect(this, &QGraphicsScene::changed, item, &FieldItem::handleSceneChange);
    connect(item, &FieldItem::zValueChanged, this, &SimulScene::scheduleFieldStackChanged);
    // The item is half destroyed when this arrives, so the slot must not read it; it only queues
    // the announcement.
    connect(item, &QObject::destroyed, this, &SimulScene::scheduleFieldStackChanged);
    scheduleFieldStackChanged();
}

void SimulScene::scheduleFieldStackChanged()
{
    // Many items come and go at once (a file, a reset): one announcement
    // from the event loop covers them all.
    if (m_fieldStackChangePending)
        return;
    m_fieldStackChangePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reset before the signal, so that a change made by a receiver queues a new
            // announcement instead of being swallowed.
            m_fieldStackChangePending = false;
            Q_EMIT fieldStackChanged();
        },
        Qt::QueuedConnection);
}

bool SimulScene::gestureInProgress() const
{
    return m_newEField || m_newBField || m_newStopper || m_resizedEField || m_resizedBField
        || m_resizedStopper || m_placingProbe || m_activeHandle;
}

void SimulScene::watchGestureItem(FieldItem *item)
{
    QObject::disconnect(m_gestureItemWatch);
    // The item may be destroyed mid-gesture (Delete key, reset, the end of
    // the scene): the gesture then ends without touching it again.
    m_gestureItemWatch = connect(item, &QObject::destroyed, this, [this] { abandonGesture(); });
}

// Override cursors form a stack in QApplication. The flag keeps at most one of ours on it, so a
// single restore in popGestureCursor always matches.
void SimulScene::pushGestureCursor(const QCursor &cursor)
{
    if (m_gestureCursorPushed)
        return;
    QApplication::setOverrideCursor(cursor);
    m_gestureCursorPushed = true;
}

void SimulScene::popGestureCursor()
{
    if (!m_gestureCursorPushed)
        return;
    m_gestureCursorPushed = false;
    QApplication::restoreOverrideCursor();
}

// Cuts the destroyed watch as well, so endGesture and cancelGesture can delete the drawn item
// afterwards without setting off abandonGesture. Callers copy what they still need first, and the
// cursor is left to them.
void SimulScene::clearGesturePointers()
{
    QObject::disconnect(m_gestureItemWatch);
    m_newEField = nullptr;
    m_newBField = nullptr;
    m_newStopper = nullptr;
    m_resizedEField = nullptr;
    m_resizedBField = nullptr;
    m_resizedStopper = nullptr;
    m_activeHandle = nullptr;
    m_placingProbe = false;
    m_resizeStart.reset();
}

void SimulScene::abandonGesture()
{
    clearGesturePointers();
    popGestureCursor();
}

// Pass false when the mode has just been changed elsewhere, as the sceneModeChanged handler does;
// true would overwrite that new mode with EditFields.
void SimulScene::endGesture(bool switchToEditFields)
{
    FieldItem *drawn = drawnField();
    const bool drawnIsPlate = m_newStopper != nullptr;
    const bool resized = m_resizedEField || m_resizedBField || m_resizedStopper;
    const bool placing = m_placingProbe;

    // Cleared before anything below can emit: the mode change and the
    // selection change must find no gesture running.
    clearGesturePointers();

    if (drawn) {
        const QRectF r = drawn->rectF();
        // A plate is always 10 high; only its length counts.
        if (r.width() < minFieldWidth || (!drawnIsPlate && r.height() < minFieldHeight)) {
            delete drawn;
        } else {
            drawn->hide();
            const QPointF topLeft = r.topLeft();
            // While being drawn the item sits at position (0, 0) and its rectangle carries the
            // place; now the position does, which the handle placement relies on. A rectangle at
            // (120, 80) sized 80 by 60 becomes (0, 0) sized 80 by 60 at position (120, 80), the
            // same spot in the scene.
            drawn->setRectF(QRectF(0, 0, r.width(), r.height()));
            drawn->setPos(topLeft);
            drawn->show();
            if (switchToEditFields)
                setSceneMode(EditFields);
            clearSelection();
            // Qt refuses to select a hidden item, so this has to follow show(). The selection
            // change then places the handles around the final position.
            drawn->setSelected(true);
            connectFieldItem(drawn);
        }
    } else if (placing && switchToEditFields) {
        setSceneMode(EditFields);
    }

    if (drawn || resized)
        update();
    popGestureCursor();
}

void SimulScene::startHandleDrag(QGraphicsItem *handle)
{
    m_activeHandle = handle;
    const QList<QGraphicsItem *> selected = selectedItems();
    QGraphicsItem *first = selected.isEmpty() ? nullptr : selected.first();
    FieldItem *item = nullptr;
    // Handles are shown for a single selected field item only, so the first selected item is the
    // one they belong to. The typed pointer set here decides which branch of mouseMoveEvent does
    // the resizing.
    switch (first ? first->type() : 0) {
    case HomoEFieldItem::Type:
        item = m_resizedEField = static_cast<HomoEFieldItem *>(first);
        break;
    case HomoBFieldItem::Type:
        item = m_resizedBField = static_cast<HomoBFieldItem *>(first);
        break;
    case StopperItem::Type:
        item = m_resizedStopper = static_cast<StopperItem *>(first);
        break;
    default:
        return;
    }
    // Taken before the first move alters the item; cancelGesture puts this place and size back.
    m_resizeStart = PlaceBefore { item, item->pos(), item->rectF() };
    watchGestureItem(item);
    pushGestureCursor(handle->cursor());
}

void SimulScene::mousePressEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    const QPointF p = mouseEvent->scenePos();
    const bool left = mouseEvent->button() == Qt::LeftButton;

    // A left press while a gesture runs, or a press with the left button no
    // longer held, means the gesture's release never arrived: finish it
    // first, as that release would have. Another button pressed while the
    // left one is held is just that press.
    if (gestureInProgress() && (left || !(mouseEvent->buttons() & Qt::LeftButton)))
        endGesture(true);

    switch (m_sceneMode) {
    case InsertHomoEField:
    case InsertHomoBField:
    case InsertStopper: {
        if (!left)
            return;
        FieldItem *item = nullptr;
        if (m_sceneMode == InsertHomoEField) {
            // The item's own position stays (0, 0), so its rectangle is in scene coordinates and
            // later moves can compare it with the pointer directly.
            item = m_newEField = new HomoEFieldItem(QRectF(p.x(), p.y(), 0, 0));
        } else if (m_sceneMode == InsertHomoBField) {
            item = m_newBField = new HomoBFieldItem(QRectF(p.x(), p.y(), 0, 0));
        } else {
            item = m_newStopper = new StopperItem(p, p);
        }
        // The step lifts the new item just above the highest field, and is ten thousand times
        // smaller than the 1e-06 by which displayResizeRects raises the handles.
        item->setZValue(highestFieldZValue() + 1e-10);
        addItem(item);
        watchGestureItem(item);
        pushGestureCursor(
            QCursor(m_sceneMode == InsertStopper ? Qt::SizeHorCursor : Qt::SizeFDiagCursor));
        mouseEvent->accept();
        return;
    }
    case PlaceProbeCharge:
        if (!left)
            return;
        clearSelection();
        m_placingProbe = true;
        // Must be read before the probe jumps to the pointer, since cancelGesture returns it here.
        m_probeStart = m_probeItem->pos();
        m_probeItem->setPos(p);
        mouseEvent->accept();
        return;
    default:
        break;
    }

    if (left) {
        // Handles are tested before the base class sees the press: a press that no item accepts
        // can clear the selection there, which would hide the handles.
        QGraphicsItem *top = itemAt(p, QTransform());
        if (isResizeHandle(top)) {
            startHandleDrag(top);
            mouseEvent->accept();
            return;
        }
    }
    QGraphicsScene::mousePressEvent(mouseEvent);
    // Only after the base class has handled the press are the mouse grabber and the selection
    // known, and rememberMoveStart reads both.
    if (left)
        rememberMoveStart();
}

// Qt delivers the second press of a quick pair as a double click, so without this it would start
// no gesture.
void SimulScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    mousePressEvent(mouseEvent);
}

// Pressed at (100, 50) and moved to (160, 90), the region is 60 by 40; moving on to (90, 120)
// leaves it so, because x lies left of the press point.
void SimulScene::growNewField(FieldItem *item, QPointF p)
{
    const QRectF r = item->rectF();
    update(r);
    // The region grows from the press point to the right and down only.
    if (p.x() >= r.x() && p.y() >= r.y())
        item->setRectF(QRectF(r.x(), r.y(), p.x() - r.x(), p.y() - r.y()));
}

void SimulScene::mouseMoveEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    const QPointF p = mouseEvent->scenePos();
    if (m_newEField) {
        if (m_sceneMode == InsertHomoEField)
            growNewField(m_newEField, p);
        return;
    }
    if (m_newStopper) {
        if (m_sceneMode == InsertStopper) {
            const QRectF r = m_newStopper->rectF();
            update(r);
            // Both points get the same y, which keeps the plate horizontal; the pointer's y only
            // decides whether it grows at all.
            if (p.x() >= r.x() && p.y() >= r.y())
                m_newStopper->setRectFromPoints(r.topLeft(), QPointF(p.x(), r.y()));
        }
        return;
    }
    if (m_newBField) {
        if (m_sceneMode == InsertHomoBField)
            growNewField(m_newBField, p);
        return;
    }
    if (m_resizedEField) {
        dragResizedField(m_resizedEField, mouseEvent);
        return;
    }
    if (m_resizedBField) {
        dragResizedField(m_resizedBField, mouseEvent);
        return;
    }
    if (m_resizedStopper) {
        dragResizedStopper(mouseEvent);
        return;
    }
    if (m_placingProbe) {
        if (m_sceneMode == PlaceProbeCharge)
            m_probeItem->setPos(p);
        return;
    }
    QGraphicsScene::mouseMoveEvent(mouseEvent);
    // The handles follow an item being dragged.
    if (mouseEvent->buttons() == Qt::LeftButton && !fuzzyEqual(p, mouseEvent->lastScenePos()))
        displayResizeRects(true);
}

void SimulScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    if (gestureInProgress())
        endGesture(true);
    // The drag is final now, so a later cancelMove finds nothing to take back.
    if (mouseEvent->button() == Qt::LeftButton)
        m_moveStart.clear();
    QGraphicsScene::mouseReleaseEvent(mouseEvent);
}

// Places a finished item without a drag and returns it, owned by the scene, or null if the mode
// inserts nothing. A running gesture is settled first, as its release would do.
FieldItem *SimulScene::insertFieldAt(SimulScene::SceneMode kind, QPointF centre)
{
    if (kind != InsertHomoEField && kind != InsertHomoBField && kind != InsertStopper)
        return nullptr;
    if (gestureInProgress())
        endGesture(true);
    const double height = kind == InsertStopper ? 10 : insertedFieldHeight;
    // Only the top left corner is rounded: a plate centred at y 100.3 starts at 95.3, which
    // becomes 95.
    const QPointF topLeft(
        std::round(centre.x() - insertedFieldWidth / 2), std::round(centre.y() - height / 2));
    FieldItem *item = nullptr;
    if (kind == InsertHomoEField)
        item = new HomoEFieldItem(QRectF(0, 0, insertedFieldWidth, height));
    else if (kind == InsertHomoBField)
        item = new HomoBFieldItem(QRectF(0, 0, insertedFieldWidth, height));
    else
        item = new StopperItem(QPointF(0, 0), QPointF(insertedFieldWidth, 0));
    item->setPos(topLeft);
    item->setZValue(highestFieldZValue() + 1e-10);
    addItem(item);
    setSceneMode(EditFields);
    clearSelection();
    item->setSelected(true);
    connectFieldItem(item);
    return item;
}

void SimulScene::moveSelectedFieldItemsBy(QPointF delta)
{
    const QList<QGraphicsItem *> selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        if (isFieldItem(item))
            item->moveBy(delta.x(), delta.y());
    }
}

void SimulScene::keyPressEvent(QKeyEvent *keyEvent)
{
    // Items never see key presses: Delete removes the selected fields, the
    // arrow keys move them by a pixel (with Shift by ten).
    if (keyEvent->matches(QKeySequence::Delete)) {
        deleteSelectedFieldItems();
        return;
    }
    // Scene y grows downward, so Up below is the negative step.
    const double step = keyEvent->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPointF delta;
    switch (keyEvent->key()) {
    case Qt::Key_Left:
        delta = QPointF(-step, 0);
        break;
    case Qt::Key_Right:
        delta = QPointF(step, 0);
        break;
    case Qt::Key_Up:
        delta = QPointF(0, -step);
        break;
    case Qt::Key_Down:
        delta = QPointF(0, step);
        break;
    default:
        return;
    }
    // During a gesture the arrows do nothing, so they cannot shift an item that the mouse is
    // resizing.
    if (!gestureInProgress())
        moveSelectedFieldItemsBy(delta);
}

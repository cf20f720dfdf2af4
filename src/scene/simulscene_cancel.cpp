#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <algorithm>

FieldItem *SimulScene::drawnField() const
{
    if (m_newEField)
        return m_newEField;
    if (m_newBField)
        return m_newBField;
    return m_newStopper;
}

void SimulScene::rememberMoveStart()
{
    m_moveStart.clear();
    QGraphicsItem *grabber = mouseGrabberItem();
    if (!grabber || !(grabber->flags() & QGraphicsItem::ItemIsMovable))
        return;
    // The toolkit drags the grabbed item and every selected movable item.
    QList<QGraphicsItem *> moved = selectedItems();
    if (!moved.contains(grabber))
        moved.append(grabber);
    for (QGraphicsItem *item : std::as_const(moved)) {
        if (isFieldItem(item) && (item->flags() & QGraphicsItem::ItemIsMovable))
            m_moveStart.append({ static_cast<FieldItem *>(item), item->pos(), QRectF() });
    }
}

void SimulScene::cancelGesture()
{
    FieldItem *drawn = drawnField();
    const std::optional<PlaceBefore> resized = m_resizeStart;
    const std::optional<QPointF> probeBefore
        = m_placingProbe ? std::optional<QPointF>(m_probeStart) : std::nullopt;
    // The pointers go first: deleting the item must find no gesture running.
    abandonGesture();
    delete drawn;
    if (resized && resized->item) {
        resized->item->setRectF(resized->rect);
        resized->item->setPos(resized->pos);
    }
    if (probeBefore)
        m_probeItem->setPos(*probeBefore);
    cancelMove();
    setSceneMode(EditFields);
    displayResizeRects(true);
}

void SimulScene::cancelMove()
{
    const QList<PlaceBefore> moved = m_moveStart;
    m_moveStart.clear();
    QGraphicsItem *grabber = mouseGrabberItem();
    // Only a drag still held: a release the scene never saw leaves nothing
    // to take back.
    const bool held = grabber
        && std::any_of(moved.cbegin(), moved.cend(),
            [grabber](const PlaceBefore &p) { return p.item && p.item.data() == grabber; });
    if (!held)
        return;
    // Let go first, so the mouse moves after Escape drag nothing.
    grabber->ungrabMouse();
    for (const PlaceBefore &p : moved) {
        if (p.item)
            p.item->setPos(p.pos);
    }
}

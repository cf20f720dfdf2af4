#include "fielditem.h"

FieldItem::FieldItem() {}
FieldItem::~FieldItem() {}
QRectF FieldItem::rectF() const { return m_rect; }
void FieldItem::wheelEvent(QGraphicsSceneWheelEvent *) {}
void FieldItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *) {}
void FieldItem::handleSceneChange(QList<QRectF>) {}
void FieldItem::setScenePosX(double) {}
void FieldItem::setScenePosY(double) {}
void FieldItem::setRotation(int) {}
void FieldItem::deleteMe() {}
void FieldItem::toggleSelection() {}
void FieldItem::setRectF(QRectF rect) { m_rect = rect; }
void FieldItem::setRect(QRectF rect) { setRectF(rect); }
void FieldItem::setRectFWidth(double) {}
void FieldItem::setRectFHeight(double) {}

bool isFieldItem(const QGraphicsItem *item)
{
    if (!item)
        return false;
    const int t = item->type();
    return t == QGraphicsItem::UserType + 1 || t == QGraphicsItem::UserType + 2
        || t == QGraphicsItem::UserType + 3;
}

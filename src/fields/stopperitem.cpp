#include "stopperitem.h"
#include "stopperwidget.h"

StopperItem::~StopperItem() {}
QRectF StopperItem::boundingRect() const { return rectF(); }
void StopperItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}
QWidget *StopperItem::editorWidget() { return m_editor; }
void StopperItem::setOuterPenWidth(double theValue) { m_outerPenWidth = theValue; }
StopperItem::StopperItem(QPointF start, QPointF end) { setRectFromPoints(start, end); }
void StopperItem::setRectFromPoints(QPointF start, QPointF end)
{
    setRectF(QRectF(start.x(), start.y(), end.x() - start.x(), end.y() - start.y() + 10));
}

#include "homoefielditem.h"
#include "homoefieldwidget.h"

HomoEFieldItem::~HomoEFieldItem() {}
QRectF HomoEFieldItem::boundingRect() const { return rectF(); }
void HomoEFieldItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}
QWidget *HomoEFieldItem::editorWidget() { return m_editor; }
void HomoEFieldItem::setOuterPenWidth(double theValue) { m_outerPenWidth = theValue; }
HomoEFieldItem::HomoEFieldItem(QRectF rect) { setRectF(rect); }
void HomoEFieldItem::setFieldLineDistance(int distance) { m_fieldLineDistance = distance; }
bool HomoEFieldItem::isInField(QPointF) const { return false; }
void HomoEFieldItem::setFieldPower(double fieldPower) { m_fieldPower = fieldPower; }

#include "homobfielditem.h"
#include "homobfieldwidget.h"

HomoBFieldItem::~HomoBFieldItem() {}
QRectF HomoBFieldItem::boundingRect() const { return rectF(); }
void HomoBFieldItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}
QWidget *HomoBFieldItem::editorWidget() { return m_editor; }
void HomoBFieldItem::setOuterPenWidth(double theValue) { m_outerPenWidth = theValue; }
HomoBFieldItem::HomoBFieldItem(QRectF rect) { setRectF(rect); }
QRectF HomoBFieldItem::rectF() const { return FieldItem::rectF(); }
bool HomoBFieldItem::isInField(QPointF) const { return false; }
void HomoBFieldItem::wheelEvent(QGraphicsSceneWheelEvent *) {}
void HomoBFieldItem::setFieldLineDistance(int theValue) { m_fieldLineDistance = theValue; }
void HomoBFieldItem::setIsDirectionIntoPlane(bool theValue) { m_directionIntoPlane = theValue; }
void HomoBFieldItem::setFluxDensity(double theValue) { m_fluxDensity = theValue; }

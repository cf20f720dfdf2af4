#include "graphicsellipseitem.h"
#include "probechargewidget.h"

GraphicsEllipseItem::GraphicsEllipseItem() {}
GraphicsEllipseItem::~GraphicsEllipseItem() {}
double GraphicsEllipseItem::masse(double) const { return m_masse; }
ProbeChargeWidget *GraphicsEllipseItem::probeChargeWidget() const { return m_editor; }
void GraphicsEllipseItem::mousePressEvent(QGraphicsSceneMouseEvent *) {}
void GraphicsEllipseItem::setMasse(double theValue) { m_masse = theValue; }
void GraphicsEllipseItem::setCharge(double theValue) { m_charge = theValue; }
void GraphicsEllipseItem::setStartSpeedX(double theValue) { m_startSpeedX = theValue; }
void GraphicsEllipseItem::setStartSpeedY(double theValue) { m_startSpeedY = theValue; }
void GraphicsEllipseItem::setScenePosY(double) {}
void GraphicsEllipseItem::setScenePosX(double) {}
void GraphicsEllipseItem::handleSceneChange(QList<QRectF>) {}
void GraphicsEllipseItem::setFlightPath(QPainterPath theValue) { m_flightPath = theValue; }
void GraphicsEllipseItem::resetProbe() {}
void GraphicsEllipseItem::setAdaptiveStepControl(bool theValue) { m_adaptiveStepControl = theValue; }
void GraphicsEllipseItem::setAdaptiveStepLength(double theValue) { m_adaptiveStepLength = theValue; }
void GraphicsEllipseItem::updateScenePosLabels() {}

#include "simulscene.h"
#include "graphicsellipseitem.h"

#include <QGraphicsItemAnimation>
#include <QGraphicsPathItem>
#include <QTimeLine>

SimulScene::SimulScene(QObject *parent) : QGraphicsScene(parent)
{
    m_probeItem = new GraphicsEllipseItem;
    addItem(m_probeItem);
    m_flightPathItem = addPath(QPainterPath());
    m_timeLine = new QTimeLine(1, this);
    m_animation = new QGraphicsItemAnimation(this);
}
SimulScene::~SimulScene() {}
bool SimulScene::isFlightPathVisible() const { return m_flightPathItem->isVisible(); }
int SimulScene::timeLineDuration() const { return m_timeLine->duration(); }
ProbeChargeWidget *SimulScene::probeChargeWidget() const { return m_probeItem->probeChargeWidget(); }
void SimulScene::clearFlightPath() {}
void SimulScene::applyDefaultSettings() {}
void SimulScene::setSceneMode(SimulScene::SceneMode mode) { m_sceneMode = mode; }
void SimulScene::setTimePerStep(double time) { m_timePerStep = time; }
void SimulScene::setSteps(int steps) { m_steps = steps; }
void SimulScene::setMeterPerPx(double theValue) { m_meterPerPx = theValue; }
void SimulScene::setPxPerSec(double theValue) { m_pxPerSec = theValue; }
void SimulScene::setFlightPathVisible(bool visible) { m_flightPathItem->setVisible(visible); }
void SimulScene::setTimeLineDuration(int duration) { m_timeLine->setDuration(duration); }
void SimulScene::resetScene() {}
void SimulScene::setScenePosLablesActive(bool theValue) { m_scenePosLablesActive = theValue; }

#include "probe/graphicsellipseitem.h"
#include "core/integration.h"
#include "core/numbertext.h"
#include "fields/scenepos.h"
#include "scene/simulscene.h"
#include "widgets/probechargewidget.h"

#include <cmath>

GraphicsEllipseItem::GraphicsEllipseItem()
    : QObject(nullptr)
    , QGraphicsEllipseItem(nullptr)
{
    setFlag(QGraphicsItem::ItemIsFocusable);
    m_editor = new ProbeChargeWidget(nullptr, Qt::WindowFlags(), this);
    resetProbe();
}

GraphicsEllipseItem::~GraphicsEllipseItem()
{
    // A dock that shows the editor owns it; an editor never handed to a dock
    // goes with the probe.
    if (m_editor && !m_editor->parent())
        delete m_editor.data();
}

double GraphicsEllipseItem::masse(double speed) const
{
    return Integration::relativisticMass(m_masse, speed);
}

ProbeChargeWidget *GraphicsEllipseItem::probeChargeWidget() const
{
    return m_editor;
}

void GraphicsEllipseItem::mousePressEvent(QGraphicsSceneMouseEvent *)
{
    // Accepted and swallowed: a press on the probe does not reach the items
    // below it.
}

// Exact comparison; a NaN always counts as a change.
#define VEMO_SET_AND_ANNOUNCE(member, value, signal)                                               \
    do {                                                                                           \
        if (member == value)                                                                       \
            return;                                                                                \
        member = value;                                                                            \
        Q_EMIT signal(value);                                                                      \
    } while (false)

void GraphicsEllipseItem::setMasse(double theValue)
{
    VEMO_SET_AND_ANNOUNCE(m_masse, theValue, masseChanged);
}

void GraphicsEllipseItem::setCharge(double theValue)
{
    VEMO_SET_AND_ANNOUNCE(m_charge, theValue, chargeChanged);
}

void GraphicsEllipseItem::setStartSpeedX(double theValue)
{
    VEMO_SET_AND_ANNOUNCE(m_startSpeedX, theValue, startSpeedXChanged);
}

void GraphicsEllipseItem::setStartSpeedY(double theValue)
{
    VEMO_SET_AND_ANNOUNCE(m_startSpeedY, theValue, startSpeedYChanged);
}

void GraphicsEllipseItem::setAdaptiveStepControl(bool theValue)
{
    VEMO_SET_AND_ANNOUNCE(m_adaptiveStepControl, theValue, adaptiveStepControlChanged);
}

void GraphicsEllipseItem::setAdaptiveStepLength(double theValue)
{
    VEMO_SET_AND_ANNOUNCE(m_adaptiveStepLength, theValue, adaptiveStepLengthChanged);
}

#undef VEMO_SET_AND_ANNOUNCE

void GraphicsEllipseItem::setScenePosY(double newPosY)
{
    moveToSceneY(this, newPosY);
}

void GraphicsEllipseItem::setScenePosX(double newPosX)
{
    moveToSceneX(this, newPosX);
}

void GraphicsEllipseItem::handleSceneChange(QList<QRectF>)
{
    if (!takeChangedScenePos(this, m_lastScenePos))
        return;
    Q_EMIT ScenePosChanged(m_lastScenePos);
    // While the animation carries the probe away from its start, the start
    // position fields are not told: they would round or clamp the point and
    // move the flying probe by that (held at ±5000 px past the fields'
    // range). They hear of the position again once the probe is back.
    const auto *simulScene = qobject_cast<SimulScene *>(scene());
    if (simulScene && simulScene->animationAwayFromStart())
        return;
    Q_EMIT ScenePosXChanged(m_lastScenePos.x());
    Q_EMIT ScenePosYChanged(m_lastScenePos.y());
}

void GraphicsEllipseItem::setFlightPath(QPainterPath theValue)
{
    if (theValue != m_flightPath)
        m_flightPath = theValue;
    m_flightPathLength = m_flightPath.length();
}

void GraphicsEllipseItem::resetProbe()
{
    setMasse(9.10938188e-31);
    setCharge(-1.6e-19);
    setStartSpeedX(0);
    setStartSpeedY(0);
    setPos(0, 0);
    setAdaptiveStepLength(0.01);
    setAdaptiveStepControl(true);
}

void GraphicsEllipseItem::updateScenePosLabels()
{
    const auto *simulScene = qobject_cast<SimulScene *>(scene());
    if (!simulScene)
        return;
    const double mpp = simulScene->meterPerPx();
    const QString px = QStringLiteral(" px");
    const QString m = QStringLiteral(" m");
    Q_EMIT ScenePosXChangedPixel(formatGeneral(m_lastScenePos.x(), 3) + px);
    Q_EMIT ScenePosYChangedPixel(formatGeneral(m_lastScenePos.y(), 3) + px);
    Q_EMIT ScenePosXChangedMeter(formatGeneral(m_lastScenePos.x() * mpp, 3) + m);
    Q_EMIT ScenePosYChangedMeter(formatGeneral(m_lastScenePos.y() * mpp, 3) + m);
}

/*
 * Keeps the probe's settings in step with the editor that shows them. The setters for mass, charge
 * and start speed drop an unchanged value, fit a new one through settled(), and emit a signal only
 * if the result still differs. Position takes another route: setScenePosX and setScenePosY only
 * move the item, and handleSceneChange fits the new place and has announceScenePos emit the
 * signals. The single beam setters alter a copy of m_beam and hand it to setBeamSettings, which
 * alone compares and announces. The m_shown values remember what the controls display, and each
 * fit is decided against them.
 */
#include "probe/graphicsellipseitem.h"
#include "core/integration.h"
#include "core/numbertext.h"
#include "fields/scenepos.h"
#include "fields/shownvalue.h"
#include "scene/simulscene.h"
#include "widgets/probechargewidget.h"

#include <cmath>

GraphicsEllipseItem::GraphicsEllipseItem()
    : QObject(nullptr)
    , QGraphicsEllipseItem(nullptr)
{
    setFlag(QGraphicsItem::ItemIsFocusable);
    // Must come before resetProbe(), because settled() fits values only while m_editor is set.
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

// No fitting takes place while a record is applied or once the editor is gone, when the QPointer
// reads null; 'shown' still follows. With 'shown' at 0, a position of 6000 comes back as 5000; a
// later 6200 stays 6200, because the control reads 5000 before and after.
double GraphicsEllipseItem::settled(double value, double &shown, const ControlRange &range) const
{
    return settledValue(value, shown, range, m_editor && !m_applyingRecord);
}

// Exact comparison; a NaN always counts as a change.
#define VEMO_SET_AND_ANNOUNCE(member, value, signal)                                               \
    do {                                                                                           \
        if (member == value)                                                                       \
            return;                                                                                \
        member = value;                                                                            \
        Q_EMIT signal(value);                                                                      \
    } while (false)

// The same for a value the editor shows: fitted to its field first.
#define VEMO_SET_SHOWN_AND_ANNOUNCE(member, value, shown, range, signal)                           \
    do {                                                                                           \
        if (member == value)                                                                       \
            return;                                                                                \
        value = settled(value, shown, range);                                                      \
        VEMO_SET_AND_ANNOUNCE(member, value, signal);                                              \
    } while (false)

// Setting the held mass again returns before any fitting, so a value kept from a record survives
// even if the control would show it differently. A value that fits to the held one updates
// m_shownMasse but emits nothing.
void GraphicsEllipseItem::setMasse(double theValue)
{
    VEMO_SET_SHOWN_AND_ANNOUNCE(
        m_masse, theValue, m_shownMasse, ControlRanges::kMasse, masseChanged);
}

void GraphicsEllipseItem::setCharge(double theValue)
{
    VEMO_SET_SHOWN_AND_ANNOUNCE(
        m_charge, theValue, m_shownCharge, ControlRanges::kCharge, chargeChanged);
}

void GraphicsEllipseItem::setStartSpeedX(double theValue)
{
    VEMO_SET_SHOWN_AND_ANNOUNCE(
        m_startSpeedX, theValue, m_shownSpeedX, ControlRanges::kStartSpeed, startSpeedXChanged);
}

void GraphicsEllipseItem::setStartSpeedY(double theValue)
{
    VEMO_SET_SHOWN_AND_ANNOUNCE(
        m_startSpeedY, theValue, m_shownSpeedY, ControlRanges::kStartSpeed, startSpeedYChanged);
}

void GraphicsEllipseItem::setAdaptiveStepControl(bool theValue)
{
    VEMO_SET_AND_ANNOUNCE(m_adaptiveStepControl, theValue, adaptiveStepControlChanged);
}

void GraphicsEllipseItem::setAdaptiveStepLength(double theValue)
{
    VEMO_SET_AND_ANNOUNCE(m_adaptiveStepLength, theValue, adaptiveStepLengthChanged);
}

#undef VEMO_SET_SHOWN_AND_ANNOUNCE
#undef VEMO_SET_AND_ANNOUNCE

// No fitting and no signal here: both wait until handleSceneChange sees a position other than
// m_lastScenePos.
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
    // While the animation carries the probe away from its start, the start
    // position fields are not told: the probe flies on wherever the path
    // leads (also past the fields' range of ±5000 px). Otherwise a moved or
    // placed probe stands where its fields show it, rounded and clamped.
    const QPointF now = scenePos();
    // If the moves below bring another call, it ends here, since announceScenePos has stored the
    // fitted position by then.
    if (fuzzyEqual(now, m_lastScenePos))
        return;
    const auto *simulScene = qobject_cast<SimulScene *>(scene());
    if (!(simulScene && simulScene->animationAwayFromStart())) {
        using ControlRanges::kProbePosition;
        const double x = settled(now.x(), m_shownX, kProbePosition);
        if (x != now.x())
            moveToSceneX(this, x);
        // The x move left y alone, so the y in 'now' is still current.
        const double y = settled(now.y(), m_shownY, kProbePosition);
        if (y != now.y())
            moveToSceneY(this, y);
    }
    announceScenePos();
}

void GraphicsEllipseItem::announceScenePos()
{
    // The new position is stored before the first signal, so a slot that calls back in without
    // moving the probe finds no change and returns.
    if (!takeChangedScenePos(this, m_lastScenePos))
        return;
    Q_EMIT ScenePosChanged(m_lastScenePos);
    // The start position fields hear of the position again once the probe
    // is back at its start.
    const auto *simulScene = qobject_cast<SimulScene *>(scene());
    if (simulScene && simulScene->animationAwayFromStart())
        return;
    // After a record these have not passed through settled(), and the next fit compares against
    // them.
    m_shownX = shownValue(m_lastScenePos.x(), ControlRanges::kProbePosition);
    m_shownY = shownValue(m_lastScenePos.y(), ControlRanges::kProbePosition);
    Q_EMIT ScenePosXChanged(m_lastScenePos.x());
    Q_EMIT ScenePosYChanged(m_lastScenePos.y());
}

// Replaces only the drawn path and its length; the recorded lists, the stop reason and the serial
// stay those of the last calculation.
void GraphicsEllipseItem::setFlightPath(QPainterPath theValue)
{
    if (theValue != m_flightPath)
        m_flightPath = theValue;
    m_flightPathLength = m_flightPath.length();
}

// Works through the setters, so only values that differ are announced. The move to the origin
// emits no position signal here, and the recorded flight is left alone.
void GraphicsEllipseItem::resetProbe()
{
    setMasse(9.10938188e-31);
    setCharge(-1.6e-19);
    setStartSpeedX(0);
    setStartSpeedY(0);
    setPos(0, 0);
    setAdaptiveStepLength(0.01);
    setAdaptiveStepControl(true);
    setBeamSettings(Beam::Settings());
}

void GraphicsEllipseItem::setBeamSettings(const Beam::Settings &settings)
{
    if (settings == m_beam)
        return;
    m_beam = settings;
    emit beamSettingsChanged();
}

void GraphicsEllipseItem::setBeamParticles(int particles)
{
    Beam::Settings s = m_beam;
    s.particles = particles;
    setBeamSettings(s);
}

void GraphicsEllipseItem::setBeamSpeedSpread(double percent)
{
    Beam::Settings s = m_beam;
    s.speedSpread = percent;
    setBeamSettings(s);
}

void GraphicsEllipseItem::setBeamAngleSpread(double degrees)
{
    Beam::Settings s = m_beam;
    s.angleSpread = degrees;
    setBeamSettings(s);
}

// Mass and charge go into one copy, so listeners get one signal and never see the new mass paired
// with the old charge.
void GraphicsEllipseItem::setBeamSecondParticle(double masse, double charge)
{
    Beam::Settings s = m_beam;
    s.secondMasse = masse;
    s.secondCharge = charge;
    setBeamSettings(s);
}

void GraphicsEllipseItem::setBeamSecondShare(double percent)
{
    Beam::Settings s = m_beam;
    s.secondShare = percent;
    setBeamSettings(s);
}

// Works from m_lastScenePos, so a move shows only once announceScenePos has run. At 0.001 m per
// pixel, x = 250 gives 0.25 m. Outside a SimulScene there is no scale, and no label is sent.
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

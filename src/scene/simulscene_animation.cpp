#include "core/arrangementfile.h"
#include "core/exactstep.h"
#include "core/flightrun.h"
#include "core/integration.h"
#include "core/numbertext.h"
#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "scene/beampaths.h"
#include "scene/tiledpathitem.h"

#include <QGraphicsItemAnimation>
#include <QGraphicsPathItem>
#include <QTimeLine>

#include <algorithm>
#include <cmath>

void SimulScene::collectFieldItems()
{
    m_eFieldItems.clear();
    m_bFieldItems.clear();
    m_stopperItems.clear();
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        switch (item->type()) {
        case HomoEFieldItem::Type:
            m_eFieldItems.append(static_cast<HomoEFieldItem *>(item));
            break;
        case HomoBFieldItem::Type:
            m_bFieldItems.append(static_cast<HomoBFieldItem *>(item));
            break;
        case StopperItem::Type:
            m_stopperItems.append(static_cast<StopperItem *>(item));
            break;
        default:
            break;
        }
    }
}

void SimulScene::calculateFlightFrom(QPointF start)
{
    // The lists are taken afresh, so that a field item deleted since the
    // last calculation run is never read.
    collectFieldItems();
    FlightRun::Inputs in
        = FlightRun::inputsOf(toData(), m_probeItem->toData(), settingsRecord(m_integrationMethod));
    in.path.start = start;
    // Nothing can change the arrangement while the run blocks the event
    // loop, so the items are read once. The direct form asks the items for
    // static fields only; alternating ones always go through the snapshot,
    // which knows the time, and so does the method "genau".
    if (in.method == Exact::Method::Exact || m_useFieldSnapshot || hasAlternatingFields())
        m_probeItem->calculateFlight(in, fieldSnapshot());
    else
        m_probeItem->calculateFlightAskingItems(in, this);
}

void SimulScene::calculateBeam(const FlightRun::Inputs &in)
{
    const Beam::Settings &settings = m_probeItem->beamSettings();
    if (!Beam::sendsBeam(settings) || !Beam::refusal(settings).isEmpty()) {
        m_beamPaths->clear();
        return;
    }
    // The snapshot lists the plates as m_stopperItems does.
    m_beamPaths->compute(settings, in, fieldSnapshot(), m_stopperItems);
}

void SimulScene::startCalculation()
{
    Q_EMIT calculationAboutToStart();
    stopTimer();
    clearFlightPath();

    calculateFlightFrom(m_probeItem->pos());
    // The beam after the probe's own flight, from the same start and over
    // the same items.
    FlightRun::Inputs in
        = FlightRun::inputsOf(toData(), m_probeItem->toData(), settingsRecord(m_integrationMethod));
    in.path.start = m_probeItem->pos();
    calculateBeam(in);
    // Drawn from the computed points, thinned for the zoom it is painted at.
    static_cast<TiledPathItem *>(m_flightPathItem)
        ->setComputedPath(m_probeItem->pathPositions(), m_probeItem->flightPath());

    m_animation->clear();
    const QList<QPointF> &positions = m_probeItem->pathPositions();
    const QList<double> &times = m_probeItem->pathTimes();
    const qsizetype n = qMin(positions.size(), times.size());
    const QList<qsizetype> indices = Integration::keyFrameIndices(n);
    const QList<double> steps = Integration::keyFrameSteps(times, indices);
    for (qsizetype i = 0; i < indices.size(); ++i)
        m_animation->setPosAt(steps.at(i), positions.at(indices.at(i)));
    // The read-out looks the key frames up on every tick: their steps are
    // taken once, as the animation holds them.
    m_keySteps.clear();
    m_keyPoints.clear();
    const QList<QPair<qreal, QPointF>> keyFrames = m_animation->posList();
    m_keySteps.reserve(keyFrames.size());
    m_keyPoints.reserve(keyFrames.size());
    for (const auto &frame : keyFrames) {
        m_keySteps.append(frame.first);
        m_keyPoints.append(frame.second);
    }

    const double total = times.isEmpty() ? 0.0 : times.last();
    Q_EMIT realSimulTimeChanged(formatGeneral(total, 6) + QStringLiteral(" s"));

    // With a beam the clock runs until its last particle ends, the probe's
    // speed on screen kept.
    m_clockTime = Beam::clockTime(m_beamPaths->flights(), total);
    setTimeLineDuration(Beam::animationDurationMs(
        animationDurationMs(m_probeItem->flightPathLength(), m_pxPerSec), total, m_clockTime));
    // The read-out shows the new run from its start, switched on or not: a
    // greyed read-out must not keep the previous run's speed.
    showRunStart();
    Q_EMIT calculationFinished();
}

bool SimulScene::animationAwayFromStart() const
{
    return m_timeLine->state() == QTimeLine::Running || m_timeLine->currentTime() != 0;
}

void SimulScene::startTimer()
{
    m_timeLine->setCurrentTime(0);
    // Already running: the time line now counts from 0 again.
    if (m_timeLine->state() != QTimeLine::Running)
        m_timeLine->start();
}

void SimulScene::stopTimer()
{
    m_timeLine->setCurrentTime(0);
    m_timeLine->stop();
    // The probe stands at the start again, and the read-out says so, its
    // speed with its place (a switched-off read-out heard no tick of that).
    if (m_readoutPos && *m_readoutPos != m_probeItem->scenePos())
        showRunStart();
    Q_EMIT timeLineInRunningState(false);
}

void SimulScene::pauseTimer(bool yesno)
{
    const QTimeLine::State state = m_timeLine->state();
    if (yesno) {
        if (state == QTimeLine::Running)
            m_timeLine->setPaused(true);
        return;
    }
    if (state == QTimeLine::Running)
        return;
    // A time line that stands at its end plays again from the start;
    // otherwise it goes on from where it was paused or stopped.
    if (m_timeLine->currentTime() >= m_timeLine->duration())
        m_timeLine->start();
    else
        m_timeLine->resume();
}

void SimulScene::startPauseTimer(bool yesno)
{
    pauseTimer(!yesno);
}

void SimulScene::showFieldSignsAt(double t)
{
    // The scene's own items, not the lists of the last run: a region may
    // have been deleted since.
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() == HomoEFieldItem::Type)
            static_cast<HomoEFieldItem *>(item)->setShownTime(t);
    }
}

void SimulScene::handleTimeLineValueChange(qreal clockValue)
{
    const QList<double> &times = m_probeItem->pathTimes();
    // On a beam's longer clock the probe ends early and waits at its end.
    const double total = times.isEmpty() ? 0.0 : times.last();
    const qreal value = m_clockTime > total && total > 0
        ? std::min<qreal>(1.0, clockValue * (m_clockTime / total))
        : clockValue;
    // The animation's own placing, from the key frames taken above.
    m_probeItem->setPos(Integration::keyFramePosition(m_keySteps, m_keyPoints, value));
    if (!times.isEmpty()) {
        const double t = m_clockTime > total ? clockValue * m_clockTime : value * total;
        showFieldSignsAt(t);
        // The beam's particles at the same time.
        m_beamPaths->showAt(t);
    }
    if (!m_scenePosLablesActive)
        return;

    const QList<double> &speedsX = m_probeItem->pathSpeedsX();
    const QList<double> &speedsY = m_probeItem->pathSpeedsY();
    const qsizetype n = qMin(speedsX.size(), speedsY.size());
    const qsizetype d = Integration::readOutIndex(m_keySteps, value, n);
    if (d >= 0)
        announceSpeed(speedsX.at(d), speedsY.at(d));
    refreshProbeReadout();
}

void SimulScene::announceSpeed(double vx, double vy)
{
    const double v = std::sqrt(vx * vx + vy * vy);
    const QString unit = QStringLiteral(" m/s");
    Q_EMIT probeSpeedXChanged(formatGeneral(vx, 3) + unit);
    Q_EMIT probespeedYChanged(formatGeneral(vy, 3) + unit);
    Q_EMIT probeSpeedChanged(formatGeneral(v, 3) + unit);
}

void SimulScene::showReadoutAt(double vx, double vy)
{
    announceSpeed(vx, vy);
    refreshProbeReadout();
}

void SimulScene::showRunStart()
{
    const QList<double> &speedsX = m_probeItem->pathSpeedsX();
    const QList<double> &speedsY = m_probeItem->pathSpeedsY();
    if (!speedsX.isEmpty() && !speedsY.isEmpty())
        showReadoutAt(speedsX.first(), speedsY.first());
    else
        showReadoutAt(m_probeItem->startSpeedX(), m_probeItem->startSpeedY());
}

void SimulScene::refreshProbeReadout()
{
    // The animation has just moved the probe; the scene would report that
    // only a pass of the event loop later, and the texts would show the
    // point before. The position is taken now.
    m_probeItem->handleSceneChange({});
    m_probeItem->updateScenePosLabels();
    m_readoutPos = m_probeItem->scenePos();
}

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
#include "scene/flightjob.h"
#include "scene/flightworker.h"
#include "scene/simulscene.h"
#include "scene/beampaths.h"
#include "scene/comparisonpaths.h"
#include "scene/tiledpathitem.h"

#include <QGraphicsItemAnimation>
#include <QGraphicsPathItem>
#include <QGraphicsView>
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

FlightJob::Request SimulScene::calculationRequest()
{
    // The lists are taken afresh, so that a field item deleted since the
    // last calculation run is never read.
    collectFieldItems();
    FlightJob::Request request;
    request.inputs
        = FlightRun::inputsOf(toData(), m_probeItem->toData(), settingsRecord(m_integrationMethod));
    request.inputs.path.start = m_probeItem->pos();
    request.fields = fieldSnapshot();
    const QList<QGraphicsView *> shown = views();
    if (!shown.isEmpty())
        request.paintLevel = TiledPathItem::levelForTransform(shown.first()->transform());
    request.pathPen = m_flightPathItem->pen();
    request.plotted = m_plotted;
    if (const auto *comparison = findChild<ComparisonPaths *>())
        request.keptForm = comparison->keepPath();
    const Beam::Settings &beam = m_probeItem->beamSettings();
    if (Beam::sendsBeam(beam) && Beam::refusal(beam).isEmpty())
        request.beam = beam;
    return request;
}

void SimulScene::calculateFlightFrom(QPointF start)
{
    FlightJob::Request request = calculationRequest();
    request.inputs.path.start = start;
    // Nothing can change the arrangement while the run blocks the event
    // loop, so the items are read once. The direct form asks the items for
    // static fields only; alternating ones always go through the snapshot,
    // which knows the time, and so does the method "genau".
    if (request.inputs.method == Exact::Method::Exact || m_useFieldSnapshot
        || hasAlternatingFields())
        m_probeItem->calculateFlight(request.inputs, request.fields);
    else
        m_probeItem->calculateFlightAskingItems(request.inputs, this);
}

void SimulScene::startCalculation()
{
    cancelCalculation();
    Q_EMIT calculationAboutToStart();
    stopTimer();
    clearFlightPath();

    const FlightJob::Request request = calculationRequest();
    if (request.inputs.method == Exact::Method::Exact || m_useFieldSnapshot
        || hasAlternatingFields())
        m_probeItem->calculateFlight(request.inputs, request.fields);
    else
        m_probeItem->calculateFlightAskingItems(request.inputs, this);
    // The probe made the drawn path and the length; the rest as the worker
    // thread makes it.
    const GraphicsEllipseItem *probe = m_probeItem;
    FlightJob::Tail tail = FlightJob::finishFlight(request,
        { probe->pathPositions(), probe->pathSpeedsX(), probe->pathSpeedsY(), probe->pathTimes(),
            probe->pathTally() });
    tail.drawn = probe->flightPath();
    tail.length = probe->flightPathLength();
    // The beam after the probe's own flight, from the same start and over
    // the same snapshot, as the worker computes it; the snapshot lists the
    // plates as m_stopperItems does.
    m_beamPaths->show(request.beam, FlightJob::runBeam(request), request.fields.stoppers.size(),
        m_stopperItems);
    showFlight(tail);
}

void SimulScene::beginCalculation()
{
    if (!m_worker) {
        m_worker = new FlightWorker(this);
        connect(m_worker, &FlightWorker::finished, this, &SimulScene::takeWorkerResult);
    }
    const bool wasRunning = m_worker->isRunning();
    // The animation of the last run stops; its path and results stay until
    // the new ones replace them.
    stopTimer();
    m_worker->start(calculationRequest());
    if (!wasRunning)
        Q_EMIT calculationRunningChanged(true);
}

void SimulScene::cancelCalculation()
{
    if (!m_worker || !m_worker->isRunning())
        return;
    m_worker->cancel();
    Q_EMIT calculationRunningChanged(false);
}

bool SimulScene::calculationRunning() const
{
    return m_worker && m_worker->isRunning();
}

qint64 SimulScene::calculationStepsDone() const
{
    return m_worker ? m_worker->stepsDone() : 0;
}

qint64 SimulScene::calculationStepsTotal() const
{
    return m_worker ? m_worker->stepsTotal() : 0;
}

int SimulScene::calculationParticlesDone() const
{
    return m_worker ? m_worker->particlesDone() : -1;
}

int SimulScene::calculationParticlesTotal() const
{
    return m_worker ? m_worker->particlesTotal() : 0;
}

void SimulScene::setPlottedQuantities(const QList<PlotData::Quantity> &quantities)
{
    m_plotted = quantities;
}

void SimulScene::takeWorkerResult(const std::shared_ptr<FlightJob::Result> &result)
{
    applyFlight(*result);
    Q_EMIT calculationRunningChanged(false);
}

void SimulScene::applyFlight(FlightJob::Result &result)
{
    Q_EMIT calculationAboutToStart();
    stopTimer();
    clearFlightPath();
    m_probeItem->takeFlight(result);
    // The beam's hits go to the plates by their index in the snapshot,
    // which lists them as the items collected anew.
    collectFieldItems();
    m_beamPaths->show(result.beamSettings, std::move(result.beam), result.plates, m_stopperItems);
    showFlight(result.tail);
}

void SimulScene::showFlight(FlightJob::Tail &tail)
{
    // Drawn from the computed points, thinned for the zoom it is painted at.
    static_cast<TiledPathItem *>(m_flightPathItem)
        ->setComputedPath(m_probeItem->pathPositions(), m_probeItem->flightPath(), tail.levels);

    m_animation->clear();
    const QList<QPointF> &positions = m_probeItem->pathPositions();
    const QList<double> &times = m_probeItem->pathTimes();
    const QList<qsizetype> &indices = tail.keyIndices;
    const QList<double> &steps = tail.keySteps;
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
    m_lastEvaluation = tail.evaluation;
    m_lastMagneticSpeedChange = tail.magneticSpeedChange;
    m_lastCurves = std::move(tail.curves);
    m_lastKeptForm = tail.kept;
    m_lastCurvesSerial = m_probeItem->flightSerial();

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

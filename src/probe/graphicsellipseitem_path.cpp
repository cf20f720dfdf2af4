#include "core/exactstep.h"
#include "core/integration.h"
#include "core/pathgeometry.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

namespace {

GraphicsEllipseItem::StopReason toStopReason(Integration::PathEnd end)
{
    switch (end) {
    case Integration::PathEnd::MaxSteps:
        return GraphicsEllipseItem::StopReason::MaxSteps;
    case Integration::PathEnd::Stopper:
        return GraphicsEllipseItem::StopReason::Stopper;
    case Integration::PathEnd::OutOfRange:
        return GraphicsEllipseItem::StopReason::OutOfRange;
    case Integration::PathEnd::NotFinite:
        return GraphicsEllipseItem::StopReason::NotFinite;
    }
    return GraphicsEllipseItem::StopReason::None;
}

// Each form of the loop in a function of its own, so that the compiler
// inlines the per-step calls into every one of them.
Q_NEVER_INLINE Integration::PathEnd pathWithoutItems(
    const Integration::PathInputs &in, double restMass, Integration::PathLists lists)
{
    // Nothing to look up: no force, no plate, and a loop without calls.
    return Integration::integratePath(
        in, [restMass](double speed) { return Integration::relativisticMass(restMass, speed); },
        [](QPointF, double, double, double &fx, double &fy) {
            fx = 0;
            fy = 0;
        },
        [](QPointF, QPointF) { return false; }, lists);
}

Q_NEVER_INLINE Integration::PathEnd pathThroughSnapshot(const Integration::PathInputs &in,
    double restMass, const Integration::FieldSnapshot &snapshot, Integration::PathLists lists)
{
    const double charge = in.charge;
    return Integration::integratePath(
        in, [restMass](double speed) { return Integration::relativisticMass(restMass, speed); },
        [&snapshot, charge](QPointF p, double t, double vx, double vy, double v, double &fx,
            double &fy,
            double &stepLimit) { snapshot.forcesAt(p, t, charge, vx, vy, v, fx, fy, stepLimit); },
        [&snapshot](QPointF from, QPointF to) { return snapshot.stopperHit(from, to); }, lists);
}

// Without alternating regions the forces need no time and set no step limit.
Q_NEVER_INLINE Integration::PathEnd pathThroughStaticSnapshot(const Integration::PathInputs &in,
    double restMass, const Integration::FieldSnapshot &snapshot, Integration::PathLists lists)
{
    const double charge = in.charge;
    return Integration::integratePath(
        in, [restMass](double speed) { return Integration::relativisticMass(restMass, speed); },
        [&snapshot, charge](QPointF p, double vx, double vy, double v, double &fx, double &fy) {
            snapshot.staticForces(p, charge, vx, vy, v, fx, fy);
        },
        [&snapshot](QPointF from, QPointF to) { return snapshot.stopperHit(from, to); }, lists);
}

Q_NEVER_INLINE Integration::PathEnd pathAskingItems(const Integration::PathInputs &in,
    double restMass, const SimulScene *simulScene, Integration::PathLists lists)
{
    const double charge = in.charge;
    return Integration::integratePath(
        in, [restMass](double speed) { return Integration::relativisticMass(restMass, speed); },
        [simulScene, charge](QPointF p, double vx, double vy, double &fx, double &fy) {
            fx = simulScene->fieldForce(p, charge, vx, vy, 'x');
            fy = simulScene->fieldForce(p, charge, vx, vy, 'y');
        },
        [simulScene](QPointF from, QPointF to) { return simulScene->stopperHit(from, to); }, lists);
}

} // namespace

void GraphicsEllipseItem::calculateProbePath(QPointF startPoint)
{
    const double vx0 = m_startSpeedX;
    const double vy0 = m_startSpeedY;
    auto *simulScene = qobject_cast<SimulScene *>(scene());
    if (!simulScene)
        return;
    // The lists are taken afresh, so that a field item deleted since the last
    // calculation run is never read (the run itself collects them just
    // before, in the same order).
    simulScene->collectFieldItems();

    Integration::PathInputs in;
    in.start = startPoint;
    in.startSpeedX = vx0;
    in.startSpeedY = vy0;
    in.timePerStep = simulScene->timePerStep();
    in.steps = simulScene->steps();
    in.meterPerPx = simulScene->meterPerPx();
    in.charge = m_charge;
    in.adaptiveStepControl = m_adaptiveStepControl;
    in.adaptiveStepLength = m_adaptiveStepLength;

    m_pathTally = Integration::PathTally();
    const Integration::PathLists lists { m_pathPositions, m_pathSpeedsX, m_pathSpeedsY, m_pathTimes,
        &m_pathTally };
    Integration::preparePathLists(lists, in.steps);

    // masse() itself, without a call per step.
    const double restMass = m_masse;
    Integration::PathEnd end;
    m_lastMethod = simulScene->integrationMethod();
    if (m_lastMethod == Exact::Method::Exact) {
        const Integration::FieldSnapshot snapshot = simulScene->fieldSnapshot();
        Exact::PathInputs exact;
        exact.start = in.start;
        exact.startSpeedX = in.startSpeedX;
        exact.startSpeedY = in.startSpeedY;
        exact.timePerStep = in.timePerStep;
        exact.steps = in.steps;
        exact.particle = { masse(0), m_charge, in.meterPerPx };
        exact.adaptiveStepControl = in.adaptiveStepControl;
        exact.adaptiveStepLength = in.adaptiveStepLength;
        end = Exact::integratePath(
            exact, Exact::regionsOf(snapshot), Exact::platesOf(snapshot), lists)
                  .end;
    } else if (simulScene->useFieldSnapshot() || simulScene->hasAlternatingFields()) {
        // The direct form asks the items for static fields only; alternating
        // ones always go through the snapshot, which knows the time.
        // Nothing can change the arrangement while the run blocks the event
        // loop, so the items are read once.
        const Integration::FieldSnapshot snapshot = simulScene->fieldSnapshot();
        if (snapshot.eFields.isEmpty() && snapshot.bFields.isEmpty() && snapshot.stoppers.isEmpty())
            end = pathWithoutItems(in, restMass, lists);
        else if (!snapshot.hasAlternatingFields())
            end = pathThroughStaticSnapshot(in, restMass, snapshot, lists);
        else
            end = pathThroughSnapshot(in, restMass, snapshot, lists);
    } else {
        end = pathAskingItems(in, restMass, simulScene, lists);
    }
    Integration::trimPathLists(lists);
    m_stopReason = toStopReason(end);
    m_flightPath = Integration::thinnedFlightPath(m_pathPositions);
    m_flightPathLength = PathGeometry::polylineLength(m_pathPositions);
}

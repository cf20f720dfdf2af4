#include "core/exactstep.h"
#include "core/flightrun.h"
#include "core/integration.h"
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

// The direct form: the scene's items map every point themselves.
Q_NEVER_INLINE Integration::PathEnd pathAskingItems(const Integration::PathInputs &in,
    double restMass, const SimulScene *simulScene, Integration::PathLists lists)
{
    const double charge = in.charge;
    Integration::preparePathLists(lists, in.steps);
    const Integration::PathEnd end = Integration::integratePath(
        in, [restMass](double speed) { return Integration::relativisticMass(restMass, speed); },
        [simulScene, charge](QPointF p, double vx, double vy, double &fx, double &fy) {
            fx = simulScene->fieldForce(p, charge, vx, vy, 'x');
            fy = simulScene->fieldForce(p, charge, vx, vy, 'y');
        },
        [simulScene](QPointF from, QPointF to) { return simulScene->stopperHit(from, to); }, lists);
    Integration::trimPathLists(lists);
    return end;
}

} // namespace

void GraphicsEllipseItem::calculateProbePath(QPointF startPoint)
{
    auto *simulScene = qobject_cast<SimulScene *>(scene());
    if (!simulScene)
        return;
    // The lists are taken afresh, so that a field item deleted since the last
    // calculation run is never read.
    simulScene->collectFieldItems();

    // The run's settings from the records a save would write; the regions
    // from the items, whose transform a record does not always hold (a
    // turned region resized later keeps its old turning point).
    FlightRun::Inputs in = FlightRun::inputsOf(
        simulScene->toData(), toData(), settingsRecord(simulScene->integrationMethod()));
    in.path.start = startPoint;

    const Integration::PathLists lists { m_pathPositions, m_pathSpeedsX, m_pathSpeedsY,
        m_pathTimes };
    Integration::PathEnd end;
    m_lastMethod = in.method;
    if (in.method == int(Exact::Method::Exact) || simulScene->useFieldSnapshot()
        || simulScene->hasAlternatingFields()) {
        // Nothing can change the arrangement while the run blocks the event
        // loop, so the items are read once. The direct form asks the items
        // for static fields only; alternating ones always go through the
        // snapshot, which knows the time.
        end = FlightRun::runFlight(in, simulScene->fieldSnapshot(), lists);
    } else {
        end = pathAskingItems(in.path, in.restMass, simulScene, lists);
    }
    m_stopReason = toStopReason(end);
    m_flightPath = Integration::thinnedFlightPath(m_pathPositions);
}

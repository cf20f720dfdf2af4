/*
 * Runs a flight and stores its outcome as the probe's current one. Both calculate methods have the
 * member lists filled in place, after which takeFlightEnd derives the stop reason, the drawn path
 * and the length. takeFlight receives the same results ready made from a finished job. Each route
 * raises m_flightSerial, which tells holders of derived figures that the lists were replaced.
 */
#include "core/flightrun.h"
#include "core/integration.h"
#include "core/pathgeometry.h"
#include "probe/graphicsellipseitem.h"
#include "scene/flightjob.h"
#include "scene/simulscene.h"

namespace {

// There is no default branch: a value outside the four cases ends as None, which otherwise means
// that no calculation has run.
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
            // Each evaluation asks the scene twice, once per force component, with the same point
            // and velocity.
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
    if (auto *simulScene = qobject_cast<SimulScene *>(scene()))
        simulScene->calculateFlightFrom(startPoint);
}

void GraphicsEllipseItem::calculateFlight(
    const FlightRun::Inputs &in, const Integration::FieldSnapshot &fields)
{
    m_lastMethod = in.method;
    takeFlightEnd(FlightRun::runFlight(
        in, fields, { m_pathPositions, m_pathSpeedsX, m_pathSpeedsY, m_pathTimes, &m_pathTally }));
}

// 'direct' must not be null: the run calls into it for forces and plate hits.
void GraphicsEllipseItem::calculateFlightAskingItems(
    const FlightRun::Inputs &in, const SimulScene *direct)
{
    m_lastMethod = in.method;
    // Cleared first, so that no sums of the previous flight remain.
    m_pathTally = Integration::PathTally();
    takeFlightEnd(pathAskingItems(in.path, in.restMass, direct,
        { m_pathPositions, m_pathSpeedsX, m_pathSpeedsY, m_pathTimes, &m_pathTally }));
}

void GraphicsEllipseItem::takeFlightEnd(Integration::PathEnd end)
{
    ++m_flightSerial;
    m_stopReason = toStopReason(end);
    m_flightPath = Integration::thinnedFlightPath(m_pathPositions);
    // Measured on the full list, since a path with points left out can come out shorter.
    m_flightPathLength = PathGeometry::polylineLength(m_pathPositions);
}

void GraphicsEllipseItem::takeFlight(FlightJob::Result &result)
{
    ++m_flightSerial;
    m_lastMethod = result.method;
    // Swapping avoids copying long lists, but 'result' then holds the previous flight, so a caller
    // must not read the new one from it afterwards.
    m_pathPositions.swap(result.positions);
    m_pathSpeedsX.swap(result.speedsX);
    m_pathSpeedsY.swap(result.speedsY);
    m_pathTimes.swap(result.times);
    m_pathTally = result.tally;
    m_stopReason = toStopReason(result.end);
    m_flightPath = result.tail.drawn;
    m_flightPathLength = result.tail.length;
}

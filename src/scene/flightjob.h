#pragma once

// One calculation as the window runs it, as a function of plain values: the
// flight over a field snapshot and everything heavy that the window shows of
// it afterwards (the drawn path and its levels, the key frames, the
// evaluation, the diagrams' curves). It reads nothing but its request, so it
// runs on a worker thread (FlightWorker) as well as on the caller's; the
// scene applies its result (SimulScene::applyFlight). More work on the same
// flight belongs in finishFlight.

#include "core/beam.h"
#include "core/flightevaluation.h"
#include "core/flightrun.h"
#include "core/integration.h"
#include "core/pathgeometry.h"
#include "core/plotdata.h"
#include "scene/tiledpathitem.h"

#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

#include <atomic>
#include <memory>

namespace FlightJob {

struct Request
{
    FlightRun::Inputs inputs;
    Integration::FieldSnapshot fields;
    // The level of the drawn path the view paints at now (PathGeometry::levelFor).
    int paintLevel = 0;
    // The pen the path item draws the path with.
    QPen pathPen;
    // The quantities the diagrams show.
    QList<PlotData::Quantity> plotted;
    // Whether "Bahn behalten" is on: the flight's kept form is made too.
    bool keptForm = false;
    // The beam sent from the probe's start; none unless it sends two
    // particles or more (Beam::sendsBeam). Its plates are the snapshot's
    // stoppers, in their order.
    Beam::Settings beam;
};

// What follows the flight, worked out from its lists.
struct Tail
{
    // The drawn path at zoom 1 and the computed path's length; left empty by
    // finishFlight without a follower, where the probe has them already.
    QPainterPath drawn;
    double length = 0;
    std::shared_ptr<TiledPathItem::Prepared> levels;
    QList<qsizetype> keyIndices;
    QList<double> keySteps;
    FlightEvaluation::Result evaluation;
    // The described method with magnetic regions: how much the speed changed
    // where only they acted (Exact::magneticSpeedChange); 0 otherwise.
    double magneticSpeedChange = 0;
    QList<PlotData::Curve> curves;
    // The flight's form as a kept comparison path (ComparisonPaths::keptForm),
    // made when the request asked for it.
    QPainterPath kept;
};

struct Result
{
    // Stopped from outside before its end: nothing of it is to be used.
    bool cancelled = false;
    FlightRun::Inputs inputs; // the request's
    Integration::PathEnd end = Integration::PathEnd::MaxSteps;
    Exact::Method method = Exact::Method::Simple;
    QList<QPointF> positions;
    QList<double> speedsX;
    QList<double> speedsY;
    QList<double> times;
    Integration::PathTally tally;
    Tail tail;
    Beam::Settings beamSettings; // the request's
    // Every particle's flight (Beam::run), hits by the index of the
    // snapshot's stoppers; empty without a beam.
    QList<Beam::Flight> beam;
    qsizetype plates = 0; // the snapshot's stoppers
};

// The lists a tail is worked out from.
struct Flight
{
    const QList<QPointF> &positions;
    const QList<double> &speedsX;
    const QList<double> &speedsY;
    const QList<double> &times;
    const Integration::PathTally &tally;
};

// The flight (FlightRun::runFlight, the same points bit for bit), its tail
// and the beam. 'progress', when given, gets the steps done and may stop the
// run; 'particlesDone', when given, is set to 0 as the beam starts and
// counts its finished flights.
Result run(const Request &request, Integration::RunProgress *progress = nullptr,
    std::atomic<int> *particlesDone = nullptr);

// The request's beam over its snapshot; empty without one or when stopped.
QList<Beam::Flight> runBeam(const Request &request, Integration::RunProgress *progress = nullptr,
    std::atomic<int> *particlesDone = nullptr);

// The drawn path, the length and the painted levels of a flight made while
// its points are recorded, piece by piece in their order (on one thread):
// the same as finishFlight makes of the whole lists, bit for bit.
class PathFollower
{
public:
    explicit PathFollower(const Request &request);
    void add(const QPointF *points, qsizetype n);
    // The points taken so far.
    qsizetype added() const { return m_added; }
    // After the last point: the tail with these three parts.
    Tail finish();

private:
    qsizetype m_added = 0;
    PathGeometry::Thinning m_drawn;
    PathGeometry::LengthSum m_length;
    TiledPathItem::Preparation m_levels;
};

// The tail of a flight computed from this request, its parts side by side.
// Given a follower that has taken the first of these points, the drawn
// path, length and levels are what it makes once it has the rest (with the
// path item's bounds); without one, the drawn path and length are left to
// the caller (Integration::thinnedFlightPath, PathGeometry::polylineLength).
Tail finishFlight(const Request &request, const Flight &flight,
    Integration::RunProgress *progress = nullptr, PathFollower *follower = nullptr);

} // namespace FlightJob

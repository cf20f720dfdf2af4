#pragma once

// One calculation as the window runs it, as a function of plain values: the
// flight over a field snapshot and everything heavy that the window shows of
// it afterwards (the drawn path and its levels, the key frames, the
// evaluation, the diagrams' curves). It reads nothing but its request, so it
// runs on a worker thread (FlightWorker) as well as on the caller's; the
// scene applies its result (SimulScene::applyFlight). More work on the same
// flight belongs in finishFlight.

#include "core/flightevaluation.h"
#include "core/flightrun.h"
#include "core/integration.h"
#include "core/plotdata.h"
#include "scene/tiledpathitem.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>

#include <memory>

namespace FlightJob {

struct Request
{
    FlightRun::Inputs inputs;
    Integration::FieldSnapshot fields;
    // The level of the drawn path the view paints at now (PathGeometry::levelFor).
    int paintLevel = 0;
    // The quantities the diagrams show.
    QList<PlotData::Quantity> plotted;
};

// What follows the flight, worked out from its lists.
struct Tail
{
    // The drawn path at zoom 1 and the computed path's length; left empty by
    // finishFlight(..., false), where the probe has them already.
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

// The flight (FlightRun::runFlight, the same points bit for bit) and its
// tail. 'progress', when given, gets the steps done and may stop the run.
Result run(const Request &request, Integration::RunProgress *progress = nullptr);

// The tail of a flight computed from this request; withDrawnPath also makes
// the drawn path and length. Its parts run side by side.
Tail finishFlight(const Request &request, const Flight &flight, bool withDrawnPath,
    Integration::RunProgress *progress = nullptr);

} // namespace FlightJob

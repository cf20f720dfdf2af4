#include "scene/flightjob.h"
#include "core/exactstep.h"
#include "core/pathgeometry.h"
#include "widgets/diagramwidget.h"

#include <future>
#include <vector>

namespace FlightJob {

namespace {

    bool cancelled(const Integration::RunProgress *progress)
    {
        return progress && progress->cancelled.load(std::memory_order_relaxed);
    }

} // namespace

Result run(const Request &request, Integration::RunProgress *progress)
{
    Result result;
    result.inputs = request.inputs;
    result.method = request.inputs.method;
    result.end = FlightRun::runFlight(request.inputs, request.fields,
        { result.positions, result.speedsX, result.speedsY, result.times, &result.tally,
            progress });
    if (cancelled(progress)) {
        result.cancelled = true;
        return result;
    }
    result.tail = finishFlight(request,
        { result.positions, result.speedsX, result.speedsY, result.times, result.tally }, true,
        progress);
    result.cancelled = cancelled(progress);
    return result;
}

Tail finishFlight(const Request &request, const Flight &flight, bool withDrawnPath,
    Integration::RunProgress *progress)
{
    Tail tail;
    const auto later = [](auto work) { return std::async(std::launch::async, std::move(work)); };
    // The parts read the lists only, each writes its own part of the tail.
    std::vector<std::future<void>> parts;
    if (withDrawnPath) {
        parts.push_back(
            later([&] { tail.drawn = Integration::thinnedFlightPath(flight.positions); }));
        parts.push_back(
            later([&] { tail.length = PathGeometry::polylineLength(flight.positions); }));
    }
    parts.push_back(later([&] {
        // The view paints at this level now, and revealing the whole path
        // after the run seldom zooms; coarser levels are cheap to make from
        // these, a deeper one is decided as it is first painted.
        const int level = request.paintLevel;
        tail.levels = TiledPathItem::prepare(flight.positions, level - 2, { level });
    }));
    tail.curves.resize(request.plotted.size());
    const PlotData::Flight plotted { flight.positions, flight.speedsX, flight.speedsY, flight.times,
        request.inputs.path.meterPerPx, request.inputs.restMass };
    for (qsizetype i = 0; i < request.plotted.size(); ++i) {
        parts.push_back(later([&, i] {
            tail.curves[i]
                = PlotData::curve(plotted, request.plotted.at(i), DiagramWidget::maxPlotPoints);
        }));
    }
    // The small rest here.
    const qsizetype n = qMin(flight.positions.size(), flight.times.size());
    tail.keyIndices = Integration::keyFrameIndices(n);
    tail.keySteps = Integration::keyFrameSteps(flight.times, tail.keyIndices);
    if (!flight.positions.isEmpty() && !cancelled(progress)) {
        tail.evaluation = FlightEvaluation::evaluate(flight.positions, flight.speedsX,
            flight.speedsY, flight.times, request.inputs.path.meterPerPx, request.inputs.restMass,
            request.inputs.path.charge, request.fields, &flight.tally);
    }
    if (request.inputs.method == Exact::Method::Simple && !request.fields.bFields.isEmpty()
        && !cancelled(progress)) {
        tail.magneticSpeedChange = Exact::magneticSpeedChange(Exact::regionsOf(request.fields),
            flight.positions, flight.speedsX, flight.speedsY, &request.fields);
    }
    for (std::future<void> &part : parts)
        part.get();
    return tail;
}

} // namespace FlightJob

#include "scene/flightjob.h"
#include "core/exactstep.h"
#include "core/pathgeometry.h"
#include "scene/comparisonpaths.h"
#include "widgets/diagramwidget.h"

#include <QThread>

#include <algorithm>
#include <future>
#include <vector>

namespace FlightJob {

namespace {

    // A million entries, 40 MB: some milliseconds of the run's writing,
    // and little memory made ready for nothing when it ends early.
    constexpr qsizetype kPreparedAhead = qsizetype(1) << 20;

    bool cancelled(const Integration::RunProgress *progress)
    {
        return progress && progress->cancelled.load(std::memory_order_relaxed);
    }

} // namespace

Result run(const Request &request, Integration::RunProgress *progress,
    std::atomic<int> *particlesDone)
{
    Result result;
    result.inputs = request.inputs;
    result.method = request.inputs.method;
    // The drawn path and its levels are made beside the flight from the
    // points it has recorded, so that little of them is left at its end;
    // and the memory it writes next is made ready before it gets there.
    Integration::PointFeed feed;
    PathFollower follower(request);
    std::future<qsizetype> following = std::async(std::launch::async, [&] {
        return feed.follow([&](const QPointF *points, qsizetype from, qsizetype to) {
            follower.add(points + from, to - from);
        });
    });
    std::future<void> preparing
        = std::async(std::launch::async, [&] { feed.prepareAhead(kPreparedAhead); });
    result.end = FlightRun::runFlight(request.inputs, request.fields,
        { result.positions, result.speedsX, result.speedsY, result.times, &result.tally,
            progress, &feed });
    following.get();
    preparing.get();
    if (cancelled(progress)) {
        result.cancelled = true;
        return result;
    }
    result.tail = finishFlight(request,
        { result.positions, result.speedsX, result.speedsY, result.times, result.tally },
        progress, &follower);
    result.beamSettings = request.beam;
    result.plates = request.fields.stoppers.size();
    if (!cancelled(progress))
        result.beam = runBeam(request, progress, particlesDone);
    result.cancelled = cancelled(progress);
    return result;
}

QList<Beam::Flight> runBeam(
    const Request &request, Integration::RunProgress *progress, std::atomic<int> *particlesDone)
{
    if (!Beam::sendsBeam(request.beam))
        return {};
    if (particlesDone)
        particlesDone->store(0, std::memory_order_relaxed);
    // One core is left to the window's thread, so that it keeps turning
    // while the particles fly; the flights do not depend on the threads.
    const int jobs = std::max(1, QThread::idealThreadCount() - 1);
    QList<Beam::Flight> flights = Beam::run(
        Beam::members(request.beam, request.inputs), request.fields, jobs, progress, particlesDone);
    if (cancelled(progress))
        return {};
    return flights;
}

// The view paints at this level now, and revealing the whole path after the
// run seldom zooms; coarser levels are cheap to make from these, a deeper
// one is decided as it is first painted.
static int coarsestPrepared(const Request &request)
{
    return request.paintLevel - 2;
}

PathFollower::PathFollower(const Request &request)
    : m_drawn(PathGeometry::levelTolerance(0))
    , m_levels(coarsestPrepared(request), { request.paintLevel })
{ }

void PathFollower::add(const QPointF *points, qsizetype n)
{
    m_drawn.add(points, n);
    m_length.add(points, n);
    m_levels.add(points, n);
    m_added += n;
}

Tail PathFollower::finish()
{
    Tail tail;
    m_drawn.finish();
    tail.drawn.addPolygon(m_drawn.takePoints());
    tail.length = m_length.length();
    tail.levels = m_levels.finish();
    return tail;
}

Tail finishFlight(const Request &request, const Flight &flight,
    Integration::RunProgress *progress, PathFollower *follower)
{
    Tail tail;
    const auto later = [](auto work) { return std::async(std::launch::async, std::move(work)); };
    // The parts read the lists only, each writes its own part of the tail.
    std::vector<std::future<void>> parts;
    if (follower) {
        parts.push_back(later([&] {
            const qsizetype seen = follower->added();
            const qsizetype n = flight.positions.size();
            if (seen < n)
                follower->add(flight.positions.constData() + seen, n - seen);
            Tail followed = follower->finish();
            tail.drawn = std::move(followed.drawn);
            tail.length = followed.length;
            tail.levels = std::move(followed.levels);
            TiledPathItem::addPathBounds(*tail.levels, tail.drawn, request.pathPen);
        }));
    } else {
        parts.push_back(later([&] {
            tail.levels = TiledPathItem::prepare(
                flight.positions, coarsestPrepared(request), { request.paintLevel });
        }));
    }
    if (request.keptForm && flight.positions.size() >= 2)
        parts.push_back(later([&] { tail.kept = ComparisonPaths::keptForm(flight.positions); }));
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

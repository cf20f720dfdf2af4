// Speed of the flight-path calculation: the default run (300 000 points,
// adaptive steps) in four arrangements, each in five forms:
//   snapshot  the real calculation (the per-run field snapshot)
//   direct    the real calculation asking the items at every step
//   minimal   the reference floor: a plain loop over plain arrays
//   exact     the method "genau"
//   exactmin  its floor
// and the memory a 5 000 000-point run takes per recorded point. The table
// at the end gives the ratios against their goals.
//
//   bench_integration [Google Benchmark options]

#include "minimal_loop.h"

#include "benchscene.h"
#include "core/exactstep.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace benchscene;

// The order of the values carries no meaning, since results are filed under arrangementName. A new
// value needs a case there and in makeScene, and an entry in main's list, or it is never run.
enum class Arrangement { Empty, WienFilter, Lab, Regions30 };

// A new form needs a name in formName, a case in BM_Path and a place in main's registration loop.
enum class Form { Snapshot, Direct, Minimal, Exact, ExactMinimal };

// The word returned is the second half of a result's key and of the benchmark's name, so it must
// differ for each form and must not contain "/min_time", where the reporter cuts the name.
const char *formName(Form f)
{
    switch (f) {
    case Form::Snapshot:
        return "snapshot";
    case Form::Direct:
        return "direct";
    case Form::Minimal:
        return "minimal";
    case Form::Exact:
        return "exact";
    case Form::ExactMinimal:
        return "exactmin";
    }
    return "?";
}

const char *arrangementName(Arrangement a)
{
    switch (a) {
    case Arrangement::Empty:
        return "empty";
    case Arrangement::WienFilter:
        return "wien";
    case Arrangement::Lab:
        return "lab";
    case Arrangement::Regions30:
        return "regions30";
    }
    return "?";
}

// The default probe (an electron) at the origin, flying along +x at 1e6 m/s
// with the default settings: 300 000 points, adaptive steps of 0.01 px.
std::unique_ptr<SimulScene> makeScene(Arrangement arrangement)
{
    // None of this is timed: BM_Path builds its scene before the timed loop starts.
    auto scene = std::make_unique<SimulScene>();
    scene->probeItem()->setStartSpeedX(1e6);
    switch (arrangement) {
    case Arrangement::Empty:
        break;
    // The field strength is 1e6 * 2e-5 = 20. Start speed, field strength and flux density belong
    // together: changing one of them alone bends the path.
    case Arrangement::WienFilter:
        // E = v B: the electron passes in a straight line through both.
        addE(*scene, QRectF(0, 0, 4000, 400), QPointF(-100, -200), 0, 1e6 * 2e-5);
        addB(*scene, QRectF(0, 0, 4000, 400), QPointF(-100, -200), 2e-5, true);
        break;
    case Arrangement::Lab:
        buildLab(*scene);
        break;
    case Arrangement::Regions30:
        // Thirty overlapping regions along the whole path, every other one
        // electric and most of those turned a little, so each step lies in
        // one or two of them.
        for (int i = 0; i < 30; ++i) {
            // Regions 150 px wide stand 100 px apart, so neighbours share 50 px: the first covers
            // -50 to 100, the second 50 to 200. The last one ends at 3000, which is also the
            // length of 300 000 steps of 0.01 px.
            const QPointF pos(-50 + 100 * i, -200);
            // For i = 0, 2, 4, 6, 8 the angle comes out as -10, 0, 10, -5, 5 degrees and then
            // repeats, so one electric region in five stays unturned. The magnetic regions
            // alternate their last argument: true for i = 1, false for 3, true for 5.
            if (i % 2 == 0)
                addE(*scene, QRectF(0, 0, 150, 400), pos, (i % 5) * 5 - 10, 0.02);
            else
                addB(*scene, QRectF(0, 0, 150, 400), pos, 5e-7, i % 4 == 1);
        }
        break;
    }
    // The run fills the scene's item lists; the benchmark then repeats the
    // integration itself.
    scene->startCalculation();
    return scene;
}

// Filled from two sides under the same key: BM_Path writes the points, the end, the digest and the
// comparison, the reporter adds the times. The library may call BM_Path several times while it
// looks for an iteration count, and each call overwrites what the one before it stored.
struct Measured
{
    std::vector<double> nsPerStep; // one per repetition
    double medianNsPerStep = 0; // as the library reports it, when it does
    // The reporter takes the number of steps as one less than this.
    qsizetype points = 0;
    int end = 0; // GraphicsEllipseItem::StopReason, or Integration::PathEnd + 1
    // Only the form Minimal is compared, so for the other forms this keeps its default.
    bool sameAsReal = true; // the floor's lists equal the real ones bit for bit
    quint64 digest = 0; // of every recorded bit, to compare builds
};

// Reading through operator[] creates an empty entry for a benchmark that was not run, so its times
// read as 0 and the summary has to guard its divisions. References into a std::map stay valid
// while entries are added, which BM_Path and main rely on.
std::map<std::string, Measured> g_results;

// For example "lab/exact". The name registered in main is this with "path/" in front, and
// ReportRuns has to arrive at the same string again.
std::string key(Arrangement a, Form f)
{
    return std::string(arrangementName(a)) + "/" + formName(f);
}

// FNV-1a over the bits of the four lists.
quint64 digestOf(const QList<QPointF> &p, const QList<double> &vx, const QList<double> &vy,
    const QList<double> &t)
{
    quint64 h = 1469598103934665603ull;
    // The hash is carried on from one list to the next, so the order positions, vx, vy, times is
    // part of the digest. Builds can be compared only if they keep that order.
    const auto add = [&h](const void *data, std::size_t bytes) {
        const auto *b = static_cast<const unsigned char *>(data);
        for (std::size_t i = 0; i < bytes; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    };
    // A QPointF is just its two coordinates, without padding bytes whose chance contents could
    // change the digest.
    add(p.constData(), std::size_t(p.size()) * sizeof(QPointF));
    for (const QList<double> *l : { &vx, &vy, &t })
        add(l->constData(), std::size_t(l->size()) * sizeof(double));
    return h;
}

// Stricter than ==, which takes 0.0 and -0.0 for equal, and it also lets a NaN match a NaN of the
// same bits, which == never does.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whether the floor recorded exactly what the real calculation did, its
// sums included.
bool sameRecord(const Floor::Record &r, const QList<QPointF> &p, const QList<double> &vx,
    const QList<double> &vy, const QList<double> &t, const QPainterPath &path,
    const Integration::PathTally &tally)
{
    // The sizes are compared first because the loop below indexes by r.n. Only p is checked
    // against it; the speeds and times are expected to be as long as the positions.
    if (r.n != p.size() || !(r.path == path) || tally.points != r.n
        || !sameBits(r.length, tally.length) || !sameBits(r.maxCross, tally.maxCross))
        return false;
    for (qsizetype i = 0; i < r.n; ++i) {
        const size_t j = size_t(i);
        if (!sameBits(r.x[j], p.at(i).x()) || !sameBits(r.y[j], p.at(i).y())
            || !sameBits(r.vx[j], vx.at(i)) || !sameBits(r.vy[j], vy.at(i))
            || !sameBits(r.t[j], t.at(i)))
            return false;
    }
    return true;
}

// Reads the settings back from the scene and its probe, so the floor computes from the same
// numbers as the real run. They must not change between this call and the run it is compared with.
Integration::PathInputs describedInputs(const SimulScene &scene)
{
    const GraphicsEllipseItem *probe = scene.probeItem();
    Integration::PathInputs in;
    in.start = probe->pos();
    in.startSpeedX = probe->startSpeedX();
    in.startSpeedY = probe->startSpeedY();
    in.timePerStep = scene.timePerStep();
    in.steps = scene.steps();
    in.meterPerPx = scene.meterPerPx();
    in.charge = probe->charge();
    in.adaptiveStepControl = probe->adaptiveStepControl();
    in.adaptiveStepLength = probe->adaptiveStepLength();
    return in;
}

// Built on describedInputs, so both floors start from the same values. The mass is the one at
// speed 0.
Exact::PathInputs exactInputs(const SimulScene &scene)
{
    const Integration::PathInputs d = describedInputs(scene);
    Exact::PathInputs in;
    in.start = d.start;
    in.startSpeedX = d.startSpeedX;
    in.startSpeedY = d.startSpeedY;
    in.timePerStep = d.timePerStep;
    in.steps = d.steps;
    in.particle = { scene.probeItem()->masse(0), d.charge, d.meterPerPx };
    in.adaptiveStepControl = d.adaptiveStepControl;
    in.adaptiveStepLength = d.adaptiveStepLength;
    return in;
}

void BM_Path(benchmark::State &state, Arrangement arrangement, Form form)
{
    auto scene = makeScene(arrangement);
    // Only Direct switches the snapshot off; Exact runs with it like Snapshot does.
    scene->setUseFieldSnapshot(form != Form::Direct);
    GraphicsEllipseItem *probe = scene->probeItem();
    Measured &m = g_results[key(arrangement, form)];
    switch (form) {
    case Form::Snapshot:
    case Form::Direct:
        for (auto _ : state) {
            probe->calculateProbePath(probe->pos());
            benchmark::DoNotOptimize(probe->pathPositions().constData());
        }
        // Every iteration repeats the same flight from the same start, so the lists left by the
        // last one stand for all of them.
        m.points = probe->pathPositions().size();
        m.end = int(probe->stopReason());
        m.digest = digestOf(
            probe->pathPositions(), probe->pathSpeedsX(), probe->pathSpeedsY(), probe->pathTimes());
        break;
    case Form::Minimal:
    case Form::ExactMinimal: {
        // Snapshot and plain arrays are made once, outside the timed loop. The floor's time is
        // therefore the bare loop, while the real calculation's time includes whatever it prepares
        // for each run.
        const Integration::FieldSnapshot snapshot = scene->fieldSnapshot();
        const Floor::Arrangement plain = Floor::plainArrangement(snapshot);
        Floor::Record record;
        record.reserve(scene->steps());
        const Integration::PathInputs in = describedInputs(*scene);
        const Exact::PathInputs exactIn = exactInputs(*scene);
        const double restMass = probe->masse(0);
        for (auto _ : state) {
            // This choice is made once per whole flight, not per step, so it does not weigh on the
            // time per step.
            if (form == Form::Minimal)
                Floor::describedPath(in, restMass, plain, record);
            else
                Floor::exactPath(exactIn, plain, record);
            benchmark::DoNotOptimize(record.x.data());
        }
        m.points = record.n;
        // The real run for the comparison comes after the timed loop and uses the same scene, so
        // it costs the floor nothing. The exact floor is timed only, not compared.
        if (form == Form::Minimal) {
            probe->calculateProbePath(probe->pos());
            m.sameAsReal = sameRecord(record, probe->pathPositions(), probe->pathSpeedsX(),
                probe->pathSpeedsY(), probe->pathTimes(), probe->flightPath(), probe->pathTally());
        }
        break;
    }
    case Form::Exact:
        // The program's own run with the method "genau".
        scene->setIntegrationMethod(Exact::Method::Exact);
        for (auto _ : state) {
            probe->calculateProbePath(probe->pos());
            benchmark::DoNotOptimize(probe->pathPositions().constData());
        }
        m.points = probe->pathPositions().size();
        m.end = int(probe->stopReason());
        m.digest = digestOf(
            probe->pathPositions(), probe->pathSpeedsX(), probe->pathSpeedsY(), probe->pathTimes());
        break;
    }
    state.counters["points"] = double(m.points);
}

// Collects the per-step times for the summary table.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    // By the time a run is reported its BM_Path call has returned, so the number of points needed
    // for the division below is already stored.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // With repetitions the library also reports mean, deviation and the like. Of these
            // aggregates only the median is kept; single runs are collected one by one.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred)
                continue;
            // "path/<arrangement>/<form>/min_time:..." -> "<arrangement>/<form>"
            std::string name = run.benchmark_name();
            name = name.substr(name.find('/') + 1);
            // An aggregate's name ends in "_median", behind the options, so this cut removes it
            // too. It works because main gives every benchmark a minimum time; without one the
            // median would be filed under a key of its own.
            const std::size_t options = name.find("/min_time");
            if (options != std::string::npos)
                name = name.substr(0, options);
            Measured &m = g_results[name];
            // The library gives the time of one iteration in the benchmark's own unit, and any
            // unit but milliseconds is taken as nanoseconds here. For example 6 ms over 300 001
            // points is 6e6 / 300 000 = 20 ns per step.
            const double ns
                = run.GetAdjustedCPUTime() * (run.time_unit == benchmark::kMillisecond ? 1e6 : 1.0);
            // The lower bound of 1 avoids a division by zero for a flight of one point or none.
            const double perStep = ns / double(std::max<qsizetype>(m.points - 1, 1));
            if (median)
                m.medianNsPerStep = perStep;
            else
                m.nsPerStep.push_back(perStep);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// The peak in KiB, as Linux reports it. It never falls during the life of the process, so a
// difference shows only growth beyond the earlier peak.
long maxRssKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Takes a copy because it sorts. The values 4, 1, 3, 2 give 0.5 * (2 + 3) = 2.5; an empty list
// gives 0, which the summary reads as not measured.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t h = v.size() / 2;
    return v.size() % 2 ? v[h] : 0.5 * (v[h - 1] + v[h]);
}

// Prefers the library's median, which is the only figure there is when just the aggregates are
// reported, and otherwise forms it from the single runs.
double medianNs(Arrangement a, Form f)
{
    const Measured &m = g_results[key(a, f)];
    return m.medianNsPerStep > 0 ? m.medianNsPerStep : median(m.nsPerStep);
}

// Run first, while the process's high-water mark is still low: a fresh
// 5 000 000-point run (its lists meet untouched memory) and a repeat.
void measureMemory()
{
    const int steps = 5000000;
    auto scene = std::make_unique<SimulScene>();
    scene->probeItem()->setStartSpeedX(1e6);
    scene->setSteps(steps);
    const long before = maxRssKiB();
    QElapsedTimer timer;
    timer.start();
    scene->probeItem()->calculateProbePath(QPointF(0, 0));
    const double firstMs = double(timer.nsecsElapsed()) / 1e6;
    const long after = maxRssKiB();
    GraphicsEllipseItem *probe = scene->probeItem();
    const double n = double(probe->pathPositions().size());
    // Counts the room the lists hold, not what they use. A point takes five doubles, 40 bytes, so
    // anything above that is spare capacity.
    const double capacityBytes = double(probe->pathPositions().capacity()) * sizeof(QPointF)
        + double(probe->pathSpeedsX().capacity() + probe->pathSpeedsY().capacity()
              + probe->pathTimes().capacity())
            * sizeof(double);
    std::printf("memory, %d-step run: %.0f points, peak RSS delta %.1f bytes/point, "
                "list capacity %.1f bytes/point (goal < 64)\n",
        steps, n, double(after - before) * 1024.0 / n, capacityBytes / n);
    // The repeat uses the same probe, so it can reuse memory the first run already touched.
    timer.restart();
    scene->probeItem()->calculateProbePath(QPointF(0, 0));
    const double repeatMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("one-shot %d-step run: first %.0f ms, repeat %.0f ms (first / repeat %.2f)\n",
        steps, firstMs, repeatMs, repeatMs > 0 ? firstMs / repeatMs : 0.0);
}

std::string loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    return f.readLine().trimmed().toStdString();
}

// The processors the scheduler may place this thread on, for instance fewer under taskset; 0 if
// that cannot be found out.
int allowedCores()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 0;
    return CPU_COUNT(&set);
}

} // namespace

int main(int argc, char **argv)
{
    // A platform set in the environment wins. This has to come before the QApplication, which
    // picks its platform when it is constructed.
    qputenv("QT_QPA_PLATFORM",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::printf("cores (nproc): %u, allowed to this run: %d, load average: %s\n",
        std::thread::hardware_concurrency(), allowedCores(), loadAverage().c_str());
    measureMemory();

    const Arrangement arrangements[]
        = { Arrangement::Empty, Arrangement::WienFilter, Arrangement::Lab, Arrangement::Regions30 };
    for (Arrangement a : arrangements) {
        // By default the benchmarks run in the order they are registered, so the forms of one
        // arrangement run one after another and a ratio compares neighbours in time.
        for (Form f :
            { Form::Minimal, Form::Snapshot, Form::Direct, Form::ExactMinimal, Form::Exact }) {
            const std::string name = "path/" + key(a, f);
            benchmark::RegisterBenchmark(name.c_str(), BM_Path, a, f)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(f == Form::Direct ? 0.2 : 0.5);
        }
    }
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nns per step, medians; load average now: %s\n", loadAverage().c_str());
    std::printf("%-10s %8s %8s %7s %5s | %8s %8s %7s %7s | %8s %7s %s\n", "arrange", "minimal",
        "real", "ratio", "same", "exactmin", "exact", "ex/real", "ex/min", "direct", "points",
        "end");
    bool met = true;
    bool realMet = true;
    for (Arrangement a : arrangements) {
        const double floorNs = medianNs(a, Form::Minimal);
        const double realNs = medianNs(a, Form::Snapshot);
        const double exactFloorNs = medianNs(a, Form::ExactMinimal);
        const double exactNs = medianNs(a, Form::Exact);
        const Measured &real = g_results[key(a, Form::Snapshot)];
        const Measured &floor = g_results[key(a, Form::Minimal)];
        // A ratio of 0 means a side was not measured, for instance because a filter left it out.
        // The checks below skip such an arrangement. As an example, 20 ns against 23.5 ns gives
        // 1.175 and misses the goal of 1.15.
        const double ratio = floorNs > 0 ? realNs / floorNs : 0;
        const double exactRatio = realNs > 0 ? exactNs / realNs : 0;
        if (floorNs > 0 && realNs > 0 && ratio > 1.15)
            realMet = false;
        if (exactNs > 0 && realNs > 0 && exactRatio > 1.5)
            met = false;
        std::printf("%-10s %8.1f %8.1f %6.2fx %5s | %8.1f %8.1f %6.2fx %6.2fx | %8.1f %7lld %d\n",
            arrangementName(a), floorNs, realNs, ratio, floor.sameAsReal ? "yes" : "NO",
            exactFloorNs, exactNs, exactRatio, exactFloorNs > 0 ? exactNs / exactFloorNs : 0.0,
            medianNs(a, Form::Direct), qlonglong(real.points), real.end);
    }
    std::printf("digests of the recorded lists (real, exact):\n");
    for (Arrangement a : arrangements)
        std::printf("  %-10s %016llx %016llx\n", arrangementName(a),
            qulonglong(g_results[key(a, Form::Snapshot)].digest),
            qulonglong(g_results[key(a, Form::Exact)].digest));
    std::printf("goal: real / minimal <= 1.15: %s\n", realMet ? "met" : "NOT met");
    std::printf("goal: exact / real <= 1.5: %s\n", met ? "met" : "NOT met");
    // A missed goal shows only in the printed text, not in the exit code.
    return 0;
}

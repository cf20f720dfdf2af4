// Speed of the flight-path calculation: the default run (300 000 points,
// adaptive steps) in three arrangements, with the field snapshot and with the
// per-step item calls side by side, and the memory a 5 000 000-point run
// takes per recorded point.
//
//   bench_integration [Google Benchmark options]

#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace {

enum class Arrangement { Empty, WienFilter, Lab };

const char *arrangementName(Arrangement a)
{
    switch (a) {
    case Arrangement::Empty:
        return "empty";
    case Arrangement::WienFilter:
        return "wien";
    case Arrangement::Lab:
        return "lab";
    }
    return "?";
}

void addE(SimulScene &scene, QRectF rect, QPointF pos, int rotation, double power)
{
    auto *item = new HomoEFieldItem(rect);
    scene.addItem(item);
    item->setPos(pos);
    item->setRotation(rotation);
    item->setFieldPower(power);
}

void addB(SimulScene &scene, QRectF rect, QPointF pos, double flux, bool into)
{
    auto *item = new HomoBFieldItem(rect);
    scene.addItem(item);
    item->setPos(pos);
    item->setFluxDensity(flux);
    item->setIsDirectionIntoPlane(into);
}

void addStopper(SimulScene &scene, double width, QPointF pos, int rotation)
{
    auto *item = new StopperItem(QPointF(0, 0), QPointF(width, 0));
    scene.addItem(item);
    item->setPos(pos);
    item->setRotation(rotation);
}

// The default probe (an electron) at the origin, flying along +x at 1e6 m/s
// with the default settings: 300 000 points, adaptive steps of 0.01 px.
std::unique_ptr<SimulScene> makeScene(Arrangement arrangement)
{
    auto scene = std::make_unique<SimulScene>();
    scene->probeItem()->setStartSpeedX(1e6);
    switch (arrangement) {
    case Arrangement::Empty:
        break;
    case Arrangement::WienFilter:
        // E = v B: the electron passes in a straight line through both.
        addE(*scene, QRectF(0, 0, 4000, 400), QPointF(-100, -200), 0, 1e6 * 2e-5);
        addB(*scene, QRectF(0, 0, 4000, 400), QPointF(-100, -200), 2e-5, true);
        break;
    case Arrangement::Lab:
        // Weak fields that bend the path gently, so it crosses them all;
        // the plates stand beside the path.
        addE(*scene, QRectF(0, 0, 400, 300), QPointF(100, -150), 0, 0.05);
        addE(*scene, QRectF(0, 0, 300, 300), QPointF(600, -150), 30, 0.05);
        addE(*scene, QRectF(0, 0, 300, 300), QPointF(1100, -150), 120, 0.03);
        addE(*scene, QRectF(0, 0, 300, 400), QPointF(1600, -200), 0, 0.02);
        addB(*scene, QRectF(0, 0, 400, 400), QPointF(300, -200), 1e-6, true);
        addB(*scene, QRectF(0, 0, 400, 400), QPointF(900, -200), 1e-6, false);
        addB(*scene, QRectF(0, 0, 500, 600), QPointF(1500, -300), 5e-7, true);
        addB(*scene, QRectF(0, 0, 600, 600), QPointF(2200, -300), 5e-7, false);
        addStopper(*scene, 100, QPointF(500, 300), 0);
        addStopper(*scene, 100, QPointF(1200, -400), 45);
        addStopper(*scene, 100, QPointF(2000, 350), 0);
        addStopper(*scene, 100, QPointF(2600, -450), -30);
        break;
    }
    // The run fills the scene's item lists; the benchmark then repeats the
    // integration itself.
    scene->startCalculation();
    return scene;
}

struct Measured
{
    double nsPerStep = 0;
    qsizetype points = 0;
    GraphicsEllipseItem::StopReason reason = GraphicsEllipseItem::StopReason::None;
};

std::map<std::string, Measured> g_results;

void BM_Path(benchmark::State &state, Arrangement arrangement, bool snapshot)
{
    auto scene = makeScene(arrangement);
    scene->setUseFieldSnapshot(snapshot);
    GraphicsEllipseItem *probe = scene->probeItem();
    for (auto _ : state) {
        probe->calculateProbePath(probe->pos());
        benchmark::DoNotOptimize(probe->pathPositions().constData());
    }
    const qsizetype steps = probe->pathPositions().size() - 1;
    state.counters["steps"] = double(steps);
    state.counters["s_per_step"] = benchmark::Counter(
        double(steps), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Measured &m = g_results[std::string(arrangementName(arrangement))
        + (snapshot ? "/snapshot" : "/direct")];
    m.points = probe->pathPositions().size();
    m.reason = probe->stopReason();
}

// Collects the per-step times for the summary table.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // "path/<arrangement>/<form>/min_time:..." -> "<arrangement>/<form>"
            std::string name = run.benchmark_name();
            name = name.substr(name.find('/') + 1);
            const std::size_t options = name.find("/min_time");
            if (options != std::string::npos)
                name = name.substr(0, options);
            Measured &m = g_results[name];
            const double ns
                = run.GetAdjustedCPUTime() * (run.time_unit == benchmark::kMillisecond ? 1e6 : 1.0);
            m.nsPerStep = ns / double(std::max<qsizetype>(m.points - 1, 1));
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

long maxRssKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Run first, while the process's high-water mark is still low.
void measureMemory()
{
    const int steps = 5000000;
    auto scene = std::make_unique<SimulScene>();
    scene->probeItem()->setStartSpeedX(1e6);
    scene->setSteps(steps);
    const long before = maxRssKiB();
    scene->probeItem()->calculateProbePath(QPointF(0, 0));
    const long after = maxRssKiB();
    GraphicsEllipseItem *probe = scene->probeItem();
    const double n = double(probe->pathPositions().size());
    const double capacityBytes = double(probe->pathPositions().capacity()) * sizeof(QPointF)
        + double(probe->pathSpeedsX().capacity() + probe->pathSpeedsY().capacity()
              + probe->pathTimes().capacity())
            * sizeof(double);
    std::printf("memory, %d-step run: %.0f points, peak RSS delta %.1f bytes/point, "
                "list capacity %.1f bytes/point (goal < 64)\n",
        steps, n, double(after - before) * 1024.0 / n, capacityBytes / n);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::printf("cores (nproc): %u\n", std::thread::hardware_concurrency());
    measureMemory();

    for (Arrangement a : { Arrangement::Empty, Arrangement::WienFilter, Arrangement::Lab }) {
        for (bool snapshot : { true, false }) {
            const std::string name
                = std::string("path/") + arrangementName(a) + (snapshot ? "/snapshot" : "/direct");
            benchmark::RegisterBenchmark(name.c_str(), BM_Path, a, snapshot)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.5);
        }
    }
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-8s %14s %14s %10s %8s  %s\n", "arrange", "snapshot ns", "direct ns",
        "speed-up", "points", "end");
    const double empty = g_results["empty/snapshot"].nsPerStep;
    for (const char *a : { "empty", "wien", "lab" }) {
        const Measured &s = g_results[std::string(a) + "/snapshot"];
        const Measured &d = g_results[std::string(a) + "/direct"];
        std::printf("%-8s %14.1f %14.1f %9.1fx %8lld  %d\n", a, s.nsPerStep, d.nsPerStep,
            s.nsPerStep > 0 ? d.nsPerStep / s.nsPerStep : 0.0, qlonglong(s.points), int(s.reason));
    }
    if (empty > 0)
        std::printf("lab / empty per step (snapshot): %.2fx (goal <= 5)\n",
            g_results["lab/snapshot"].nsPerStep / empty);
    return 0;
}

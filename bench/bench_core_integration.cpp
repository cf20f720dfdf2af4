// Speed of the flight-path integration on the core library alone: the same
// three arrangements as bench_integration (default probe, 300 000 points,
// adaptive steps of 0.01 px), but the field snapshot is built from plain
// values, so no scene, item or QApplication is involved. The difference to
// bench_integration's snapshot figures is what the scene adds around a run.
//
//   bench_core_integration [Google Benchmark options]

#include "core/integration.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace Integration;

constexpr double kElectronMass = 9.10938188e-31;
constexpr double kE = 1.6e-19;

// A field item's scene transform: turned about the centre of its rectangle,
// then placed at its position.
QTransform placed(const QRectF &rect, QPointF pos, int rotation)
{
    QTransform turn;
    turn.translate(rect.width() / 2, rect.height() / 2);
    turn.rotate(fullTurnAngle(rotation), Qt::ZAxis);
    turn.translate(-rect.width() / 2, -rect.height() / 2);
    return turn * QTransform::fromTranslate(pos.x(), pos.y());
}

void addE(FieldSnapshot &f, QRectF rect, QPointF pos, int rotation, double power)
{
    f.eFields.append(makeEFieldSample(placed(rect, pos, rotation), rect, power, rotation));
}

void addB(FieldSnapshot &f, QRectF rect, QPointF pos, double flux, bool into)
{
    f.bFields.append(makeBFieldSample(placed(rect, pos, 0), rect, flux, into));
}

void addStopper(FieldSnapshot &f, double width, QPointF pos, int rotation)
{
    const QRectF rect(0, 0, width, 10);
    QPainterPath shape;
    shape.addRect(rect);
    f.stoppers.append(makeStopperSample(placed(rect, pos, rotation), rect, shape));
}

FieldSnapshot arrangement(int which)
{
    FieldSnapshot f;
    if (which == 1) {
        addE(f, QRectF(0, 0, 4000, 400), QPointF(-100, -200), 0, 1e6 * 2e-5);
        addB(f, QRectF(0, 0, 4000, 400), QPointF(-100, -200), 2e-5, true);
    } else if (which == 2) {
        addE(f, QRectF(0, 0, 400, 300), QPointF(100, -150), 0, 0.05);
        addE(f, QRectF(0, 0, 300, 300), QPointF(600, -150), 30, 0.05);
        addE(f, QRectF(0, 0, 300, 300), QPointF(1100, -150), 120, 0.03);
        addE(f, QRectF(0, 0, 300, 400), QPointF(1600, -200), 0, 0.02);
        addB(f, QRectF(0, 0, 400, 400), QPointF(300, -200), 1e-6, true);
        addB(f, QRectF(0, 0, 400, 400), QPointF(900, -200), 1e-6, false);
        addB(f, QRectF(0, 0, 500, 600), QPointF(1500, -300), 5e-7, true);
        addB(f, QRectF(0, 0, 600, 600), QPointF(2200, -300), 5e-7, false);
        addStopper(f, 100, QPointF(500, 300), 0);
        addStopper(f, 100, QPointF(1200, -400), 45);
        addStopper(f, 100, QPointF(2000, 350), 0);
        addStopper(f, 100, QPointF(2600, -450), -30);
    }
    return f;
}

void BM_CorePath(benchmark::State &state)
{
    const FieldSnapshot fields = arrangement(int(state.range(0)));
    PathInputs in;
    in.startSpeedX = 1e6;
    in.timePerStep = 1e-10;
    in.steps = 300000;
    in.meterPerPx = 0.01;
    in.charge = -kE;
    in.adaptiveStepControl = true;
    in.adaptiveStepLength = 0.01;
    QList<QPointF> points;
    QList<double> vx, vy, times;
    const PathLists lists { points, vx, vy, times };
    for (auto _ : state) {
        // A snapshot per run, as the probe takes one.
        const FieldSnapshot f = fields;
        preparePathLists(lists, in.steps);
        integratePath(
            in, [](double v) { return relativisticMass(kElectronMass, v); },
            [&f, &in](QPointF p, double sx, double sy, double &fx, double &fy) {
                f.forces(p, in.charge, sx, sy, fx, fy);
            },
            [&f](QPointF a, QPointF b) { return f.stopperHit(a, b); }, lists);
        benchmark::DoNotOptimize(points.constData());
    }
    state.counters["steps"] = double(points.size() - 1);
    state.counters["s_per_step"] = benchmark::Counter(double(points.size() - 1),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_CorePath)
    ->ArgName("empty0_wien1_lab2")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

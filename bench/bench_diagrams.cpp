// Cost of the diagrams for the default run of 300 000 recorded points: the
// values of one quantity, their min/max thinning, and a whole re-plot of
// the diagram widget (two curves) after a calculation.
//
//   bench_diagrams [Google Benchmark options]

#include "core/plotdata.h"
#include "fields/homobfielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/diagramwidget.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The fine-beam tube with the default 300 000 steps.
std::unique_ptr<SimulScene> calculatedScene()
{
    auto scene = std::make_unique<SimulScene>();
    scene->setMeterPerPx(0.0005);
    scene->probeItem()->setStartSpeedX(1e7);
    scene->probeItem()->setAdaptiveStepLength(0.2);
    auto *b = new HomoBFieldItem(QRectF(0, 0, 320, 320));
    scene->addItem(b);
    b->setPos(-160, -60);
    b->setFluxDensity(1.1386727e-3);
    scene->startCalculation();
    return scene;
}

void valuesAndThinning(benchmark::State &state)
{
    const auto scene = calculatedScene();
    const GraphicsEllipseItem *p = scene->probeItem();
    const PlotData::Flight flight { p->pathPositions(), p->pathSpeedsX(), p->pathSpeedsY(),
        p->pathTimes(), scene->meterPerPx(), p->masse(0) };
    for (auto _ : state) {
        const QList<double> v = PlotData::values(flight, PlotData::Quantity::KineticEnergy);
        benchmark::DoNotOptimize(PlotData::thinnedIndices(v, DiagramWidget::maxPlotPoints));
    }
    state.counters["points"] = double(p->pathTimes().size());
}
BENCHMARK(valuesAndThinning)->Unit(benchmark::kMillisecond);

void replot(benchmark::State &state)
{
    const auto scene = calculatedScene();
    DiagramWidget diagram(scene.get());
    diagram.resize(500, 400);
    int i = 0;
    for (auto _ : state) {
        // Each choice re-plots both curves from the 300 000 recorded points.
        diagram.firstChoice()->setCurrentIndex(i++ % 6);
        benchmark::DoNotOptimize(diagram.series(0));
    }
}
BENCHMARK(replot)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

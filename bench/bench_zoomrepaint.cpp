// The repaint after a zoom-in of a long flight in the real main window: the
// fine-beam tube at 5,000,000 steps (one circle flown about 1,600 times),
// simulation mode, the view fitted to the arrangement ("Alles zeigen"),
// then zoomed in step by step (the window's zoom step, 1.25) up to the
// largest zoom, each step followed by a synchronous repaint of the whole
// view. Prints the wall time of each step (the zoom and its repaint) and,
// over 'rounds' rounds, the median and the largest per step.
//
//   bench_zoomrepaint [rounds]   (needs a display: run_zoomrepaint.sh)

#include "app/vemo.h"
#include "benchscene.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "view/graphicsview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    vemo window;
    window.resize(1200, 900);
    window.show();
    benchscene::buildFineBeam(*window.simulScene(), 5000000);
    QElapsedTimer enter;
    enter.start();
    window.setWindowMode(vemo::SimulMode);
    benchscene::waitForCalculation(*window.simulScene());
    const double enterMs = enter.nsecsElapsed() / 1e6;
    runEventLoop(500);
    GraphicsView *view = window.graphicsView();
    std::printf("recorded points: %lld, drawn at zoom 1: %d elements, entering simulation "
                "mode: %.0f ms\n",
        qlonglong(window.simulScene()->probeItem()->pathPositions().size()),
        window.simulScene()->flightPathItem()->path().elementCount(), enterMs);

    std::vector<std::vector<double>> steps;
    std::vector<double> zooms;
    for (int r = 0; r < rounds; ++r) {
        view->showAll();
        view->centerOn(window.simulScene()->probeItem());
        view->viewport()->repaint();
        QCoreApplication::processEvents();
        int k = 0;
        while (view->zoom() < GraphicsView::kMaxZoom) {
            QElapsedTimer t;
            t.start();
            view->zoomIn();
            view->viewport()->repaint();
            const double ms = t.nsecsElapsed() / 1e6;
            if (int(steps.size()) <= k) {
                steps.emplace_back();
                zooms.push_back(view->zoom());
            }
            steps[size_t(k)].push_back(ms);
            QCoreApplication::processEvents();
            ++k;
        }
    }
    std::printf("%-8s %12s %12s\n", "zoom", "median ms", "largest ms");
    double worst = 0;
    for (size_t k = 0; k < steps.size(); ++k) {
        const double m = median(steps[k]);
        const double top = *std::max_element(steps[k].begin(), steps[k].end());
        worst = std::max(worst, m);
        std::printf("%-8.3g %12.1f %12.1f\n", zooms[k], m, top);
    }
    std::printf(
        "slowest step (median of %d rounds): %.1f ms (goal: at most 200 ms)\n", rounds, worst);
    return 0;
}

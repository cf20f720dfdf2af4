// Kept comparison paths over long runs in the real main window: the fine-beam
// tube at 5,000,000 steps, "Bahn behalten" on, seven calculations in a row.
// Prints each calculation's wall time (with its repaint) and the process's
// resident memory after it.
//
//   bench_keptpaths   (needs a display: run with tests/xvfb/with-xvfb.sh)

#include "app/vemo.h"
#include "benchscene.h"
#include "residentmemory.h"
#include "scene/comparisonpaths.h"
#include "scene/simulscene.h"
#include "view/graphicsview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    vemo window;
    window.resize(1200, 900);
    window.show();
    SimulScene *scene = window.simulScene();
    benchscene::buildFineBeam(*scene, 5000000);
    window.setWindowMode(vemo::SimulMode);
    benchscene::waitForCalculation(*scene);
    QCoreApplication::processEvents();
    auto *kept = scene->findChild<ComparisonPaths *>();
    kept->setKeepPath(true);
    std::printf("%-4s %10s %8s %12s\n", "run", "ms", "kept", "resident MB");
    std::printf(
        "%-4d %10s %8d %12.1f\n", 0, "-", kept->count(), benchmemory::residentKb() / 1024.0);
    for (int run = 1; run <= 7; ++run) {
        QElapsedTimer t;
        t.start();
        scene->startCalculation();
        window.graphicsView()->viewport()->repaint();
        const double ms = t.nsecsElapsed() / 1e6;
        std::printf(
            "%-4d %10.0f %8d %12.1f\n", run, ms, kept->count(), benchmemory::residentKb() / 1024.0);
    }
    return 0;
}

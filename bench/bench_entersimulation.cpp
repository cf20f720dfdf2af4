// Entering simulation mode in the real main window for an arrangement file,
// until its path is drawn: from the action to the calculation's result
// (computed on the worker thread) and the first repaint of the view after
// it. Prints the milliseconds of one such entry.
//
//   bench_entersimulation FILE.vmo   (needs a display: run_entersimulation.sh)

#include "app/vemo.h"
#include "scene/simulscene.h"
#include "view/graphicsview.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_entersimulation FILE.vmo\n");
        return 2;
    }
    vemo window;
    window.resize(1200, 900);
    window.show();
    if (!window.openFileNamed(QString::fromLocal8Bit(argv[1])))
        return 1;
    // The window settles first: shown, laid out, painted.
    {
        QEventLoop loop;
        QTimer::singleShot(500, &loop, &QEventLoop::quit);
        loop.exec();
    }
    SimulScene *scene = window.simulScene();
    QEventLoop wait;
    QObject::connect(scene, &SimulScene::calculationFinished, &wait, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    window.findChild<QAction *>(QStringLiteral("simulModeAct"))->trigger();
    if (scene->calculationRunning())
        wait.exec();
    window.graphicsView()->viewport()->repaint();
    std::printf("%.1f\n", clock.nsecsElapsed() / 1e6);
    return 0;
}

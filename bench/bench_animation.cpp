// Frames per second and processor load of the animation in the real main
// window: the lab arrangement of bench_integration, simulation mode, the
// read-out on (as its check box sets it), the time line playing. Counts the
// time line's ticks and the view's paints over a few seconds of wall time
// and the process's processor time over the same span.
//
//   bench_animation [seconds] [case] [fine-beam]   (needs a display: run_animation.sh)
//
// 'case' (1, 2 or 3) runs only that case, for a profiler's sake (0: all).
// With "fine-beam" the arrangement is the fine-beam tube at 5,000,000 steps
// (one circle flown about 1,600 times) instead of the lab.

#include "app/vemo.h"
#include "benchscene.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "view/graphicsview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGraphicsItemAnimation>
#include <QTimeLine>
#include <QTimer>

#include <cstdio>
#include <cstring>
// Under callgrind (bench/count_animation.sh) only the measured span is
// counted, so the instructions per frame come out free of start-up and noise.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif
#include <ctime>
#include <thread>

namespace {

using namespace benchscene;

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop for 'ms' milliseconds, idle while nothing happens.
void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct Sample
{
    int ticks = 0;
    double ticksPerSecond = 0;
    double paintsPerSecond = 0;
    double cpuPercent = 0;
};

// Plays the time line from its start and measures 'seconds' after a warm-up
// of half a second.
Sample measure(vemo &window, int intervalMs, bool readOut, double seconds)
{
    SimulScene *scene = window.simulScene();
    QTimeLine *timeLine = scene->timeLine();
    timeLine->setUpdateInterval(intervalMs);
    scene->setScenePosLablesActive(readOut);
    // Long enough that the time line does not end while measuring.
    timeLine->setDuration(int((seconds + 2) * 1000));
    scene->startTimer();

    PaintCounter counter;
    int ticks = 0;
    const auto connection
        = QObject::connect(timeLine, &QTimeLine::valueChanged, [&ticks] { ++ticks; });
    runEventLoop(500);

    window.graphicsView()->viewport()->installEventFilter(&counter);
    ticks = 0;
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    CALLGRIND_TOGGLE_COLLECT;
    runEventLoop(int(seconds * 1000));
    CALLGRIND_TOGGLE_COLLECT;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpu0;
    window.graphicsView()->viewport()->removeEventFilter(&counter);
    QObject::disconnect(connection);
    scene->stopTimer();

    Sample s;
    s.ticks = ticks;
    s.ticksPerSecond = ticks / elapsed;
    s.paintsPerSecond = counter.paints / elapsed;
    s.cpuPercent = 100 * cpu / elapsed;
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    const bool fineBeam = argc > 3 && std::strcmp(argv[3], "fine-beam") == 0;
    std::printf("cores (nproc): %u, platform: %s\n", std::thread::hardware_concurrency(),
        qPrintable(QGuiApplication::platformName()));

    vemo window;
    window.resize(1200, 900);
    window.show();
    if (fineBeam)
        buildFineBeam(*window.simulScene(), 5000000);
    else
        buildLab(*window.simulScene());
    window.setWindowMode(vemo::SimulMode);
    benchscene::waitForCalculation(*window.simulScene());
    runEventLoop(500);
    std::printf("recorded points: %lld, key frames: %lld\n",
        qlonglong(window.simulScene()->probeItem()->pathPositions().size()),
        qlonglong(window.simulScene()->animation()->posList().size()));

    const int interval = window.simulScene()->timeLine()->updateInterval();
    std::printf("%-32s %10s %10s %10s %8s\n", "case", "ticks/s", "paints/s", "cpu %", "ticks");
    const struct
    {
        const char *name;
        int interval;
        bool readOut;
    } cases[] = { { "program's interval, read-out", interval, true },
        { "program's interval, no read-out", interval, false },
        { "40 ms interval, read-out", 40, true } };
    double mainCpu = 0;
    double mainPaints = 0;
    for (const auto &c : cases) {
        if (only > 0 && &c != &cases[only - 1])
            continue;
        const Sample s = measure(window, c.interval, c.readOut, seconds);
        std::printf("%-32s %10.1f %10.1f %10.2f %8d\n", c.name, s.ticksPerSecond, s.paintsPerSecond,
            s.cpuPercent, s.ticks);
        if (&c == &cases[0]) {
            mainCpu = s.cpuPercent;
            mainPaints = s.paintsPerSecond;
        }
    }
    std::printf("interval %d ms: %.1f frames/s at %.2f %% of one core (goal: about 60 at < 5 %%)\n",
        interval, mainPaints, mainCpu);
    return 0;
}

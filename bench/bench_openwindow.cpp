// Opening an arrangement file in the main window as the program does when
// it is named on the command line: the window is shown, the file opened
// from the event loop, and the process ends as soon as the view has painted
// the opened arrangement, so that the whole process's wall time
// (bench/run-loading.sh) is the time until the user sees it. Prints the
// milliseconds since main() to the end of opening and to the end of that
// paint, and the number of items in the scene.
//
//   bench_openwindow FILE.vmo   (needs a display, or QT_QPA_PLATFORM=offscreen)

#include "app/vemo.h"
#include "scene/simulscene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Notes the first paint of the view after the file was opened; its end is
// taken on the next pass of the event loop.
class PaintWatch : public QObject
{
public:
    bool opened = false;
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (opened && !painted && event->type() == QEvent::Paint) {
            painted = true;
            QTimer::singleShot(0, this, [this] { paintedAfterOpening(); });
        }
        return QObject::eventFilter(watched, event);
    }

public:
    std::function<void()> paintedAfterOpening;
};

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_openwindow FILE.vmo\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[1]);
    vemo window;
    placeAndShowMainWindow(&window);
    auto *view = window.findChild<QGraphicsView *>();
    if (!view) {
        std::fprintf(stderr, "bench_openwindow: no view\n");
        return 1;
    }
    PaintWatch watch;
    view->viewport()->installEventFilter(&watch);
    double openedMs = 0;
    watch.paintedAfterOpening = [&] {
        const double shownMs = double(clock.nsecsElapsed()) / 1e6;
        std::printf("items %lld, opened %.1f ms, shown %.1f ms\n",
            static_cast<long long>(window.simulScene()->sortedFieldItems().size()), openedMs,
            shownMs);
        std::fflush(stdout);
        // What the user waits for ends here; tearing the window down is not part of it.
        std::_Exit(0);
    };
    QTimer::singleShot(0, &window, [&] {
        if (!window.openFileNamed(path)) {
            std::fprintf(stderr, "bench_openwindow: cannot open %s\n", argv[1]);
            std::_Exit(1);
        }
        openedMs = double(clock.nsecsElapsed()) / 1e6;
        watch.opened = true;
        view->viewport()->update();
    });
    return app.exec();
}

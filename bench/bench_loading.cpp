// Loading large arrangements: a file of n field items (100, 1,000 and the
// reader's limit of 10,000) is read, applied to a fresh scene, computed with
// the default 300,000 steps and destroyed, as vemo-cli does ("cli"), and
// opened, computed and replaced in the main window ("window"). Reported:
// items per second of the whole cycle and the peak memory of the process
// (the sizes run in ascending order, so each peak is that size's own).
//
//   bench_loading [Google Benchmark options]

#include "app/dialogs.h"
#include "app/vemo.h"
#include "core/arrangementfile.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kSteps = 300000;

// n items of the three kinds in a block the particle crosses (an electron
// at 1e6 m/s, as through an apparatus), each with its own stacking value,
// the plates out of its way.
QByteArray arrangementFile(int n)
{
    SimulScene scene;
    scene.setSteps(kSteps);
    scene.probeItem()->setStartSpeedX(1e6);
    ArrangementRecords records = recordsOfScene(&scene);
    for (int i = 0; i < n; ++i) {
        const QPointF pos(50 + (i % 100) * 3, -50 + (i / 100) * 3);
        std::unique_ptr<FieldItem> item;
        switch (i % 3) {
        case 0: {
            auto *e = new HomoEFieldItem(QRectF(0, 0, 20, 30));
            e->setFieldPower(0.1);
            e->setRotation(i % 360);
            item.reset(e);
            break;
        }
        case 1: {
            auto *b = new HomoBFieldItem(QRectF(0, 0, 20, 30));
            b->setFluxDensity(1e-9);
            item.reset(b);
            break;
        }
        default:
            item.reset(new StopperItem(QPointF(0, 0), QPointF(20, 0)));
            item->setPos(pos + QPointF(0, 4000));
        }
        if (i % 3 != 2)
            item->setPos(pos);
        item->setZValue(10 + i * 1e-6);
        records.fields.append(item->toData());
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeArrangementRecords(&buffer, records);
    return buffer.data();
}

long maxRssKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void setCounters(benchmark::State &state, int n)
{
    state.counters["items_per_s"]
        = benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MiB"] = double(maxRssKiB()) / 1024.0;
}

void loadCli(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QByteArray bytes = arrangementFile(n);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        ArrangementRecords records;
        if (!readArrangement(&buffer, &records)) {
            state.SkipWithError("the file was refused");
            return;
        }
        auto scene = std::make_unique<SimulScene>();
        applyArrangement(scene.get(), records);
        scene->startCalculation();
        benchmark::DoNotOptimize(scene->probeItem()->pathPositions().size());
        scene.reset();
    }
    setCounters(state, n);
}

void loadWindow(benchmark::State &state)
{
    const int n = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.vmo"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(arrangementFile(n)) < 0) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    const Dialogs saved = Dialogs::current();
    Dialogs::current().getOpenFileName
        = [&path](QWidget *, const QString &, const QString &) { return path; };
    Dialogs::current().question
        = [](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
              QMessageBox::StandardButton) { return QMessageBox::Yes; };
    vemo window;
    window.show();
    QCoreApplication::processEvents();
    auto *simulate = window.findChild<QAction *>(QStringLiteral("simulModeAct"));
    auto *edit = window.findChild<QAction *>(QStringLiteral("editModeAct"));
    for (auto _ : state) {
        // Opening replaces the items of the previous round.
        QMetaObject::invokeMethod(&window, "openFile", Qt::DirectConnection);
        simulate->trigger();
        edit->trigger();
        QCoreApplication::processEvents();
    }
    Dialogs::current() = saved;
    setCounters(state, n);
}

} // namespace

BENCHMARK(loadCli)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadWindow)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

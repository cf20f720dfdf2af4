// The evaluation of a flight beside its calculation, for arrangement files:
//   bench_evaluation [--repetitions N] FILE.vmo ...
// For each file: the calculation (calculateProbePath, its lists reused) and
// the evaluation the data dock and vemo-cli's summary show
// (evaluateLastFlight), each timed N times in turns, medians, and the
// evaluation's share of the calculation against its goal of at most 5 %.

#include "core/arrangementfile.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/flightreport.h"
#include "scene/simulscene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t h = v.size() / 2;
    return v.size() % 2 ? v[h] : 0.5 * (v[h - 1] + v[h]);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    int repetitions = 7;
    if (files.size() >= 2 && files.first() == QLatin1String("--repetitions")) {
        repetitions = std::max(1, files.at(1).toInt());
        files = files.mid(2);
    }
    bool met = true;
    std::printf(
        "%-14s %9s %12s %12s %8s\n", "arrangement", "points", "calc ms", "eval ms", "eval %");
    for (const QString &path : files) {
        QFile file(path);
        ArrangementRecords records;
        if (!file.open(QIODevice::ReadOnly) || !readArrangement(&file, &records)) {
            std::fprintf(stderr, "bench_evaluation: cannot read %s\n", qPrintable(path));
            return 1;
        }
        SimulScene scene;
        openArrangement(&scene, records);
        GraphicsEllipseItem *probe = scene.probeItem();
        std::vector<double> calc, eval;
        double sink = 0;
        for (int i = 0; i < repetitions; ++i) {
            QElapsedTimer timer;
            timer.start();
            probe->calculateProbePath(probe->pos());
            calc.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.restart();
            const FlightEvaluation::Result r = evaluateLastFlight(&scene);
            eval.push_back(double(timer.nsecsElapsed()) / 1e6);
            sink += r.pathLength + r.fittedRadius;
        }
        const double c = median(calc), e = median(eval);
        const double share = c > 0 ? 100 * e / c : 0;
        if (share > 5)
            met = false;
        std::printf("%-14s %9lld %12.2f %12.2f %7.2f%%%s\n",
            qPrintable(QFileInfo(path).completeBaseName()),
            static_cast<long long>(probe->pathPositions().size()), c, e, share,
            sink == 12345 ? " " : "");
    }
    std::printf("goal: evaluation <= 5 %% of the calculation: %s\n", met ? "met" : "NOT met");
    return 0;
}

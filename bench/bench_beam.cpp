// A particle beam's memory and time: N particles of S steps each through the
// fine-beam tube (each flight circles many times and uses up its steps), on
// every core, as vemo-cli's run and the window compute them. Reports the
// wall time, the drawn points kept, the resident memory after the run and
// the peak of the process against the goal: 1000 particles of 300,000
// steps within 500 MB.
//
//   bench_beam [particles] [steps] [einfach|genau] [jobs]

#include "core/beam.h"
#include "core/flightrun.h"
#include "residentmemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long peakKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

ArrangementRecords fineBeamTube(int steps, Exact::Method method)
{
    ArrangementRecords r;
    r.scene = { 1e-10, steps, 0.0005, 90.0, 30000, true };
    r.probe = { 9.10938188e-31, -1.6e-19, 1e7, 0.0, QPointF(0, 0), 0.2, true };
    r.fields << QList<QVariant> { kBFieldKind, QPointF(-160, -60), QRectF(0, 0, 320, 320), 10.0,
        true, 1.1386727e-3 };
    r.settings = settingsRecord(method);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int particles = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int steps = argc > 2 ? std::atoi(argv[2]) : 300000;
    const Exact::Method method = argc > 3 && std::strcmp(argv[3], "genau") == 0
        ? Exact::Method::Exact
        : Exact::Method::Simple;
    const int jobs = argc > 4 ? std::atoi(argv[4]) : 0;

    const ArrangementRecords opened = FlightRun::openedRecords(fineBeamTube(steps, method));
    const Integration::FieldSnapshot fields = FlightRun::fieldSnapshotOf(opened);
    Beam::Settings settings;
    settings.particles = particles;
    settings.speedSpread = 20;
    settings.angleSpread = 10;
    const QList<Beam::Member> members = Beam::members(settings, FlightRun::inputsOf(opened));
    const long before = benchmemory::residentKb();
    QElapsedTimer timer;
    timer.start();
    const QList<Beam::Flight> flights = Beam::run(members, fields, jobs);
    const double seconds = timer.nsecsElapsed() * 1e-9;
    qsizetype computed = 0, drawn = 0;
    for (const Beam::Flight &f : flights) {
        computed += f.points;
        drawn += f.positions.size();
    }
    const long after = benchmemory::residentKb();
    const long peak = peakKb();
    std::printf("beam: %d particles of %d steps (%s), %d threads\n", particles, steps,
        method == Exact::Method::Exact ? "genau" : "einfach",
        jobs > 0 ? jobs : QThread::idealThreadCount());
    std::printf("time: %.2f s, %.1f ns per computed point\n", seconds,
        seconds * 1e9 / double(computed > 0 ? computed : 1));
    std::printf("points: %lld computed, %lld kept as drawn (%.2f %%)\n", (long long)computed,
        (long long)drawn, 100.0 * double(drawn) / double(computed > 0 ? computed : 1));
    std::printf("resident: %.1f MB before, %.1f MB after, peak %.1f MB; goal: peak within 500 MB "
                "for 1000 x 300000: %s\n",
        before / 1024.0, after / 1024.0, peak / 1024.0,
        peak / 1024.0 <= 500 ? "met" : "not met");
    return 0;
}

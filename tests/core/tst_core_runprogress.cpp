// A run that tells its progress: the same points as one that does not, the
// count published as it goes, and a stop from another thread that ends it
// within a stride, for both methods.

#include "coretestsupport.h"

#include "core/flightrun.h"
#include "core/integration.h"

#include <QTest>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// An electron circling in a magnetic region, for 'steps' points.
FlightRun::Inputs circling(Exact::Method method, int steps)
{
    FlightRun::Inputs in;
    in.method = method;
    in.restMass = 9.10938188e-31;
    in.path.charge = -1.6e-19;
    in.path.startSpeedX = 1e7;
    in.path.timePerStep = 1e-10;
    in.path.steps = steps;
    in.path.meterPerPx = 0.0005;
    in.path.adaptiveStepControl = true;
    in.path.adaptiveStepLength = 0.2;
    return in;
}

Integration::FieldSnapshot magneticRegion()
{
    Integration::FieldSnapshot fields;
    fields.bFields.append(Integration::makeBFieldSample(QTransform::fromTranslate(-160, -60),
        QRectF(-2, -2, 322, 322), 1.1386727e-3, true));
    return fields;
}

struct Lists
{
    QList<QPointF> positions;
    QList<double> speedsX, speedsY, times;
    Integration::PathTally tally;
    Integration::PathLists of(
        Integration::RunProgress *progress, Integration::PointFeed *feed = nullptr)
    {
        return { positions, speedsX, speedsY, times, &tally, progress, feed };
    }
};

template<class T> bool sameBits(const QList<T> &a, const QList<T> &b)
{
    return a.size() == b.size()
        && (a.isEmpty() || std::memcmp(a.constData(), b.constData(), a.size() * sizeof(T)) == 0);
}

} // namespace

class TestRunProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void methods_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("einfach") << int(Exact::Method::Simple);
        QTest::newRow("genau") << int(Exact::Method::Exact);
    }

    void sameWithProgress_data() { methods_data(); }
    // Several strides: the points, the tally and the end do not depend on
    // whether the progress is told; the last count told is a stride's end.
    void sameWithProgress()
    {
        QFETCH(int, method);
        const int steps = 5 * int(Integration::kProgressStride) + 123;
        const FlightRun::Inputs in = circling(Exact::Method(method), steps);
        const Integration::FieldSnapshot fields = magneticRegion();
        Lists plain;
        const Integration::PathEnd plainEnd = FlightRun::runFlight(in, fields, plain.of(nullptr));
        Lists told;
        Integration::RunProgress progress;
        const Integration::PathEnd toldEnd = FlightRun::runFlight(in, fields, told.of(&progress));
        QCOMPARE(plain.positions.size(), qsizetype(steps));
        QCOMPARE(toldEnd, plainEnd);
        QVERIFY(sameBits(told.positions, plain.positions));
        QVERIFY(sameBits(told.speedsX, plain.speedsX));
        QVERIFY(sameBits(told.speedsY, plain.speedsY));
        QVERIFY(sameBits(told.times, plain.times));
        QCOMPARE(told.tally.points, plain.tally.points);
        QVERIFY(std::memcmp(&told.tally.length, &plain.tally.length, sizeof(double)) == 0);
        QCOMPARE(progress.steps.load(), 5 * Integration::kProgressStride);
    }

    void stoppedFromAnotherThread_data() { methods_data(); }
    // Stopped while it runs: it ends soon after, with nothing recorded.
    void stoppedFromAnotherThread()
    {
        QFETCH(int, method);
        const FlightRun::Inputs in = circling(Exact::Method(method), 5000000);
        const Integration::FieldSnapshot fields = magneticRegion();
        Lists lists;
        Integration::RunProgress progress;
        qint64 seenWhenStopped = 0;
        std::thread run([&] { FlightRun::runFlight(in, fields, lists.of(&progress)); });
        while (progress.steps.load() == 0)
            std::this_thread::yield();
        seenWhenStopped = progress.steps.load();
        progress.cancelled.store(true);
        run.join();
        QVERIFY(seenWhenStopped > 0);
        // It looked once or twice more, a stride apart, and no further.
        QVERIFY2(progress.steps.load() <= seenWhenStopped + 2 * Integration::kProgressStride,
            qPrintable(QString::number(progress.steps.load())));
        QVERIFY(lists.positions.isEmpty());
        QVERIFY(lists.times.isEmpty());
    }

    void followedWhileItRuns_data() { methods_data(); }
    // A reader on another thread gets the positions as the run records
    // them, in pieces of strides, while a third has their memory made
    // ready ahead: the points are the same as without them, and what was
    // read (as far as the reader came before the run ended) is the points'
    // beginning, bit for bit.
    void followedWhileItRuns()
    {
        QFETCH(int, method);
        const int steps = 7 * int(Integration::kProgressStride) + 5;
        const FlightRun::Inputs in = circling(Exact::Method(method), steps);
        const Integration::FieldSnapshot fields = magneticRegion();
        Lists plain;
        FlightRun::runFlight(in, fields, plain.of(nullptr));
        Lists followed;
        Integration::RunProgress progress;
        Integration::PointFeed feed;
        QList<QPointF> read;
        qsizetype done = -1;
        std::thread reader([&] {
            done = feed.follow([&](const QPointF *p, qsizetype from, qsizetype to) {
                if (from != read.size())
                    return;
                for (qsizetype i = from; i < to; ++i)
                    read.append(p[i]);
            });
        });
        std::thread preparer([&] { feed.prepareAhead(3 * Integration::kProgressStride); });
        FlightRun::runFlight(in, fields, followed.of(&progress, &feed));
        reader.join();
        preparer.join();
        QVERIFY(sameBits(followed.positions, plain.positions));
        QVERIFY(sameBits(followed.speedsX, plain.speedsX));
        QVERIFY(sameBits(followed.times, plain.times));
        QCOMPARE(done, read.size());
        QVERIFY(read.size() <= 7 * Integration::kProgressStride);
        QCOMPARE(read.size() % Integration::kProgressStride, 0);
        QVERIFY(sameBits(read, followed.positions.mid(0, read.size())));
    }

    // Lists without room reserved grow (their room doubles, so they move)
    // between the pieces the reader reads: it reads where they are, and
    // every piece is read before the writer goes on.
    void followedWhileTheListsMove()
    {
        Lists lists;
        Integration::PointFeed feed;
        const qsizetype stride = Integration::kProgressStride;
        const qsizetype n = 9 * stride + 3;
        qsizetype wrong = -1;
        std::atomic<qsizetype> readSoFar { 0 };
        qsizetype read = 0;
        std::thread reader([&] {
            read = feed.follow([&](const QPointF *p, qsizetype from, qsizetype to) {
                for (qsizetype i = from; i < to && wrong < 0; ++i) {
                    if (p[i] != QPointF(double(i), -0.5 * double(i)))
                        wrong = i;
                }
                readSoFar.store(to);
            });
        });
        std::thread preparer([&] { feed.prepareAhead(stride); });
        {
            Integration::PathWriter writer(lists.of(nullptr, &feed), n);
            for (qsizetype i = 0; i < n; ++i) {
                writer.append(QPointF(double(i), -0.5 * double(i)), 1, 2, double(i));
                // The count up to this point was published as it came.
                if (i > 0 && i % stride == 0) {
                    while (readSoFar.load() < i)
                        std::this_thread::yield();
                }
            }
            writer.finish();
        }
        reader.join();
        preparer.join();
        QCOMPARE(wrong, qsizetype(-1));
        QCOMPARE(lists.positions.size(), n);
        QCOMPARE(read, 9 * stride);
        QCOMPARE(lists.positions.at(n - 1), QPointF(double(n - 1), -0.5 * double(n - 1)));
    }

    // Stopped: the reader and the preparer return, and nothing is kept.
    void followedRunStopped()
    {
        const FlightRun::Inputs in = circling(Exact::Method::Simple, 5000000);
        const Integration::FieldSnapshot fields = magneticRegion();
        Lists lists;
        Integration::RunProgress progress;
        Integration::PointFeed feed;
        std::atomic<qsizetype> read { -1 };
        std::thread reader([&] { read = feed.follow([](const QPointF *, qsizetype, qsizetype) {}); });
        std::thread preparer([&] { feed.prepareAhead(qsizetype(1) << 20); });
        std::thread run([&] { FlightRun::runFlight(in, fields, lists.of(&progress, &feed)); });
        while (progress.steps.load() < 2 * Integration::kProgressStride)
            std::this_thread::yield();
        progress.cancelled.store(true);
        run.join();
        reader.join();
        preparer.join();
        QCOMPARE(read.load() % Integration::kProgressStride, 0);
        QVERIFY(read.load() < 5000000);
        QVERIFY(lists.positions.isEmpty());
    }

    void stoppedBeforeItStarts()
    {
        Lists lists;
        Integration::RunProgress progress;
        progress.cancelled.store(true);
        FlightRun::runFlight(circling(Exact::Method::Simple, 100), {}, lists.of(&progress));
        QVERIFY(lists.positions.isEmpty());
    }
};

VEMO_CORE_TEST_MAIN(TestRunProgress)
#include "tst_core_runprogress.moc"

/*
 * Checks how a calculated probe path becomes an animation that can be played, paused and read out.
 * Most tests take the same route: configure a scene, run startCalculation(), then move the time
 * line by hand or let it play, and compare the probe's place, the time line's state and the
 * emitted signals with the recorded path. The index and interpolation rules of Integration are
 * also tested directly, on plain lists of steps. Durations and positions are set before or after
 * the run with care, because the run itself sets the time line's duration and records the path
 * from where the probe stands.
 */
#include "testsupport.h"

#include "core/integration.h"
#include "core/numbertext.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QGraphicsItemAnimation>
#include <QGraphicsPathItem>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTimeLine>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// A probe that moves exactly 1 px per step along +x (0.5 m per pixel,
// 2 m/s, 0.25 s per step): a path of n points is n - 1 pixels long.
void uniformSteps(SimulScene &scene, int steps)
{
    // With adaptive control off, the fixed time step alone decides the distance: 2 m/s * 0.25 s =
    // 0.5 m, which is 1 px at 0.5 m per pixel. Expected lengths and times in the tests below rest
    // on these numbers.
    GraphicsEllipseItem *probe = scene.probeItem();
    probe->setAdaptiveStepControl(false);
    probe->setStartSpeedX(2);
    scene.setMeterPerPx(0.5);
    scene.setTimePerStep(0.25);
    scene.setSteps(steps);
}

// A positive charge at rest in an electric field: every recorded point has
// its own velocity.
void accelerated(SimulScene &scene, int steps)
{
    auto *field = new HomoEFieldItem(QRectF(0, 0, 400, 400));
    scene.addItem(field);
    // The rectangle starts at 0, 0 in item coordinates, so this position makes the region span
    // -200 to 200 on both scene axes.
    field->setPos(-200, -200);
    field->setFieldPower(50);
    GraphicsEllipseItem *probe = scene.probeItem();
    probe->setCharge(1.6e-19);
    probe->setMasse(1.67e-27);
    scene.setSteps(steps);
}

// Compares the stored bytes, so 0.0 and -0.0 differ and a NaN equals a NaN with the same bits; ==
// would decide both cases the other way.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Collects the steps of the animation's key frames. QGraphicsItemAnimation keeps them sorted and
// holds one entry per step, so the list is ascending and without duplicates.
QList<double> keySteps(const SimulScene &scene)
{
    QList<double> steps;
    for (const auto &frame : scene.animation()->posList())
        steps << frame.first;
    return steps;
}

} // namespace

// Qt Test calls each private slot as a test and runs it once per row of the slot with the same
// name plus _data. The class has no members: a test that needs a scene builds its own, so nothing
// carries over between rows.
class TestAnimation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyFrameIndices_data()
    {
        // The expected strides equal n / 2500 rounded up, with the last point added where the
        // stride misses it. For n = 300000 the stride is 120: 0 to 299880 gives 2500 indices, and
        // 299999 makes 2501. For n = 2501 the stride is 2 and already ends on 2500, so nothing is
        // added.
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("beforeLast");
        QTest::newRow("300000: stride 120") << 300000 << 2501 << 120 << 299880;
        QTest::newRow("2500: every point") << 2500 << 2500 << 1 << 2498;
        QTest::newRow("2501: stride 2, 2500 last") << 2501 << 1251 << 2 << 2498;
        QTest::newRow("2502: stride 2 plus the last") << 2502 << 1252 << 2 << 2500;
        QTest::newRow("7: every point") << 7 << 7 << 1 << 5;
        QTest::newRow("2") << 2 << 2 << 1 << 0;
    }
    void keyFrameIndices()
    {
        QFETCH(int, n);
        QFETCH(int, count);
        QFETCH(int, second);
        QFETCH(int, beforeLast);
        const QList<qsizetype> indices = Integration::keyFrameIndices(n);
        // The size comes first because a failed QCOMPARE leaves the function, which keeps the
        // indexing below within the list.
        QCOMPARE(indices.size(), count);
        QCOMPARE(indices.first(), 0);
        QCOMPARE(indices[1], second);
        QCOMPARE(indices[count - 2], beforeLast);
        QCOMPARE(indices.last(), n - 1);
        // The last index is left out, since it need not be a multiple of the stride: 299999 is not
        // a multiple of 120. With two indices the loop does not run.
        for (int i = 1; i < count - 1; ++i)
            QCOMPARE(indices[i], qsizetype(i) * second);
    }

    // These sizes have no second index, so they can't go through the table above, which reads
    // indices[1].
    void keyFrameIndicesDegenerate()
    {
        QCOMPARE(Integration::keyFrameIndices(1), QList<qsizetype> { 0 });
        QVERIFY(Integration::keyFrameIndices(0).isEmpty());
    }

    // Key frames through the scene: at time / total time, at the recorded
    // positions, with the probe moving along them.
    void keyFramesThroughScene_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("frames");
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("2501") << 2501 << 1251;
        QTest::newRow("300000") << 300000 << 2501;
    }
    void keyFramesThroughScene()
    {
        QFETCH(int, steps);
        QFETCH(int, frames);
        SimulScene scene;
        uniformSteps(scene, steps);
        scene.startCalculation();
        const auto keys = scene.animation()->posList();
        QCOMPARE(keys.size(), frames);
        const QList<qsizetype> indices = Integration::keyFrameIndices(steps);
        const QList<double> &times = scene.probeItem()->pathTimes();
        for (int i = 0; i < frames; ++i) {
            const qsizetype j = indices[i];
            // Key steps are fractions of the total time. With 7 points at 0.25 s the total is 1.5
            // s, so the second key frame lies at 0.25 / 1.5, about 0.167.
            QCOMPARE(keys[i].first, times[j] / times.last());
            QCOMPARE(keys[i].second, scene.probeItem()->pathPositions()[j]);
        }
        QCOMPARE(keys.first().first, 0.0);
        QCOMPARE(keys.last().first, 1.0);
        QCOMPARE(scene.flightPathItem()->path(), scene.probeItem()->flightPath());
        // Setting the time moves the probe without starting the time line; the full duration
        // corresponds to step 1, the last key frame.
        scene.timeLine()->setCurrentTime(scene.timeLineDuration());
        QCOMPARE(scene.probeItem()->pos(), scene.probeItem()->pathPositions().last());
    }

    // Duration = path length / pxPerSec; 0 ms is refused by the time line,
    // which keeps its duration, while the scene reports what it computed.
    void duration_data()
    {
        // 46 points are 45 px: at 90 px/s that takes 0.5 s, at 100 px/s 0.45 s. In the last two
        // rows the reported 0 and the kept 30000 differ on purpose. A speed of 0 px/s must also
        // give 0 rather than the result of a division by zero.
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("pxPerSec");
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("duration");
        QTest::newRow("45 px at 90 px/s") << 46 << 90.0 << 500 << 500;
        QTest::newRow("45 px at 100 px/s") << 46 << 100.0 << 450 << 450;
        QTest::newRow("0 px") << 1 << 90.0 << 0 << 30000;
        QTest::newRow("0 px/s") << 46 << 0.0 << 0 << 30000;
    }
    void duration()
    {
        QFETCH(int, steps);
        QFETCH(double, pxPerSec);
        QFETCH(int, reported);
        QFETCH(int, duration);
        SimulScene scene;
        uniformSteps(scene, steps);
        scene.setPxPerSec(pxPerSec);
        // A known value set before the run shows whether the run replaced the duration or left it.
        // The spy is created afterwards, so it counts only what the run emits.
        scene.setTimeLineDuration(30000);
        QSignalSpy spy(&scene, &SimulScene::timeLineDurationChanged);
        scene.startCalculation();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toInt(), reported);
        QCOMPARE(scene.timeLineDuration(), duration);
    }

    void totalTimeText_data()
    {
        // 11 points are 10 steps, so the total is 1.234567e-8 s, shown with six significant
        // digits. The German row differs only in its decimal comma.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("timePerStep");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << 1.234567e-9
                               << "1.23457e-08 s";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << 1.234567e-9
                               << "1,23457e-08 s";
        QTest::newRow("no time passes")
            << QLocale(QLocale::English, QLocale::UnitedStates) << 0.0 << "0 s";
    }
    void totalTimeText()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, timePerStep);
        QFETCH(QString, text);
        LocaleGuard guard(locale);
        SimulScene scene;
        uniformSteps(scene, 11);
        // Replaces the 0.25 s from uniformSteps(), so it has to come after that call.
        scene.setTimePerStep(timePerStep);
        QSignalSpy spy(&scene, &SimulScene::realSimulTimeChanged);
        scene.startCalculation();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), text);
    }

    // A path without elapsed time still animates: the probe stands still.
    void zeroTotalTime_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("timePerStep");
        QTest::addColumn<int>("frames");
        // Both rows end at time 0, so time / total time would be 0 / 0. Five points must still
        // give five frames, which needs five different steps, because the animation replaces an
        // entry set at an equal step.
        QTest::newRow("one point") << 1 << 0.25 << 1;
        QTest::newRow("time step 0") << 5 << 0.0 << 5;
    }
    void zeroTotalTime()
    {
        QFETCH(int, steps);
        QFETCH(double, timePerStep);
        QFETCH(int, frames);
        SimulScene scene;
        uniformSteps(scene, steps);
        scene.setTimePerStep(timePerStep);
        // Must precede the run, which records the path from the probe's current place.
        scene.probeItem()->setPos(7, 8);
        scene.startCalculation();
        QCOMPARE(scene.probeItem()->pathTimes().last(), 0.0);
        const QList<double> steps01 = keySteps(scene);
        QCOMPARE(steps01.size(), frames);
        // A NaN step fails both comparisons, so this also catches a division by a total time of
        // zero.
        for (double s : steps01)
            QVERIFY(s >= 0 && s <= 1);
        scene.setScenePosLablesActive(true);
        QSignalSpy speed(&scene, &SimulScene::probeSpeedXChanged);
        for (int ms : { 1000, 15000, 30000 }) {
            scene.timeLine()->setCurrentTime(ms);
            QCOMPARE(scene.probeItem()->pos(), QPointF(7, 8));
        }
        // One read-out for each of the three times, although the probe never moves. The text shows
        // the recorded velocity, not distance over time, hence 2 m/s for a probe that stands
        // still.
        QCOMPARE(speed.count(), 3);
        QCOMPARE(speed.last().at(0).toString(), QStringLiteral("2 m/s"));
    }

    // stopTimer() emits the signal with false even when the time line is already stopped, and it
    // puts both the time line and the probe back to the start.
    void stopTimerAnnouncesEveryTime()
    {
        SimulScene scene;
        uniformSteps(scene, 20);
        scene.startCalculation();
        // Comes after the run, which would otherwise overwrite it with the duration computed from
        // the 19 px path.
        scene.setTimeLineDuration(30000);
        QSignalSpy spy(&scene, &SimulScene::timeLineInRunningState);
        scene.stopTimer();
        scene.stopTimer();
        QCOMPARE(spy.count(), 2);
        scene.startTimer();
        // Moves the probe away from the start, so that the return checked below is really the work
        // of stopTimer().
        scene.timeLine()->setCurrentTime(20000);
        QVERIFY(scene.probeItem()->pos() != scene.probeItem()->pathPositions().first());
        scene.stopTimer();
        // startTimer() adds no emission: only the third stop raises the count from 2 to 3.
        QCOMPARE(spy.count(), 3);
        for (const auto &call : spy)
            QCOMPARE(call.at(0).toBool(), false);
        QCOMPARE(scene.timeLine()->state(), QTimeLine::NotRunning);
        QCOMPARE(scene.timeLine()->currentTime(), 0);
        QCOMPARE(scene.probeItem()->pos(), scene.probeItem()->pathPositions().first());
    }

    // The end of the animation reaches every receiver of the bool signal.
    void finishedReachesReceivers()
    {
        SimulScene scene;
        uniformSteps(scene, 20);
        scene.startCalculation();
        // Short enough for the time line to reach its end by itself while QTRY_COMPARE runs the
        // event loop.
        scene.setTimeLineDuration(30);
        QList<bool> received;
        connect(&scene, &SimulScene::timeLineInRunningState, this,
            [&received](bool yesno) { received << yesno; });
        scene.startTimer();
        QCOMPARE(scene.timeLine()->state(), QTimeLine::Running);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first(), false);
        // Running out leaves the probe on the last point, whereas stopTimer() takes it back to the
        // first.
        QCOMPARE(scene.probeItem()->pos(), scene.probeItem()->pathPositions().last());
        // From the end, continuing plays again from the start.
        scene.startPauseTimer(true);
        QCOMPARE(scene.timeLine()->state(), QTimeLine::Running);
        QCOMPARE(scene.timeLine()->currentTime(), 0);
        scene.stopTimer();
    }

    // startPauseTimer(true) plays on from the current time and startPauseTimer(false) holds it,
    // while startTimer() begins at 0 again even when the time line is running.
    void pauseAndContinue()
    {
        SimulScene scene;
        uniformSteps(scene, 20);
        scene.startCalculation();
        scene.setTimeLineDuration(30000);
        QTimeLine *line = scene.timeLine();

        scene.startPauseTimer(true);
        QCOMPARE(line->state(), QTimeLine::Running);
        line->setCurrentTime(12000);
        scene.startPauseTimer(false);
        // Only that it no longer runs is required here; the kept time in the next check is what
        // makes it a pause.
        QVERIFY(line->state() != QTimeLine::Running);
        QCOMPARE(line->currentTime(), 12000);
        const QPointF paused = scene.probeItem()->pos();
        // 12000 of 30000 ms is step 0.4 only because the time line advances linearly. QTimeLine's
        // default easing curve would give about 0.35 at this time. On the 19 px path, step 0.4 is
        // 7.6 px from the start.
        QCOMPARE(paused, scene.animation()->posAt(0.4));

        scene.startPauseTimer(true);
        QCOMPARE(line->state(), QTimeLine::Running);
        // An exact comparison works because QTimeLine advances on timer events, and no event loop
        // runs between the calls.
        QCOMPARE(line->currentTime(), 12000);
        QCOMPARE(scene.probeItem()->pos(), paused);

        scene.startTimer();
        QCOMPARE(line->state(), QTimeLine::Running);
        QCOMPARE(line->currentTime(), 0);
        QCOMPARE(scene.probeItem()->pos(), scene.probeItem()->pathPositions().first());

        // Pausing what does not run and starting what runs change nothing.
        scene.stopTimer();
        // A stopped time line has to stay NotRunning and must not turn into a paused one.
        scene.pauseTimer(true);
        QCOMPARE(line->state(), QTimeLine::NotRunning);
        scene.startPauseTimer(true);
        line->setCurrentTime(5000);
        // Asking a running time line to play must not rewind it to 0 as startTimer() does.
        scene.startPauseTimer(true);
        QCOMPARE(line->currentTime(), 5000);
        scene.stopTimer();
    }

    void readOutOnlyWhenActive()
    {
        SimulScene scene;
        uniformSteps(scene, 20);
        scene.startCalculation();
        scene.setTimeLineDuration(30000);
        QSignalSpy speedX(&scene, &SimulScene::probeSpeedXChanged);
        QSignalSpy posX(scene.probeItem(), &GraphicsEllipseItem::ScenePosXChangedPixel);
        scene.timeLine()->setCurrentTime(15000);
        QCOMPARE(speedX.count(), 0);
        QCOMPARE(posX.count(), 0);
        // Switching the read-out on emits nothing by itself: each count of 1 below belongs to the
        // single time change that follows. The new time differs from 15000 because QTimeLine
        // reports only a changed value.
        scene.setScenePosLablesActive(true);
        scene.timeLine()->setCurrentTime(16000);
        QCOMPARE(speedX.count(), 1);
        QCOMPARE(posX.count(), 1);
    }

    // Inside (k, k+1) the entry k * n / m; on a key frame its own point.
    void readOutIndex_data()
    {
        // Here k is the key frame before the value, n the number of recorded points and m the
        // number of key frames, with integer division. For the step 0.7 in late, k = 1, n = 9 and
        // m = 3, so the entry is 3. Values before the first key frame give entry 0, values on or
        // after the last give n - 1, and -1 means there is nothing to show.
        QTest::addColumn<QList<double>>("steps");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("n");
        QTest::addColumn<qsizetype>("index");
        const QList<double> seven { 0, 0.1, 0.2, 0.4, 0.6, 0.8, 1 };
        QTest::newRow("start") << seven << 0.0 << 7 << qsizetype(0);
        QTest::newRow("inside (0.2, 0.4)") << seven << 0.3 << 7 << qsizetype(2);
        QTest::newRow("on key frame 3") << seven << 0.4 << 7 << qsizetype(3);
        QTest::newRow("end") << seven << 1.0 << 7 << qsizetype(6);
        QTest::newRow("no key frames") << QList<double>() << 0.5 << 7 << qsizetype(-1);
        const QList<double> late { 0.25, 0.5, 0.75 };
        QTest::newRow("before the first key frame") << late << 0.1 << 9 << qsizetype(0);
        QTest::newRow("after the last key frame") << late << 0.9 << 9 << qsizetype(8);
        QTest::newRow("inside the last interval") << late << 0.7 << 9 << qsizetype(3);
        QTest::newRow("on the last key frame") << late << 0.75 << 9 << qsizetype(8);
        QTest::newRow("nothing recorded") << seven << 0.5 << 0 << qsizetype(-1);

        // 5 000 000 points: stride 2000, 2501 key frames; k * n exceeds int.
        QList<double> many;
        for (int i = 0; i < 2501; ++i)
            many << i / 2500.0;
        // 2499 * 5000000 = 12495000000, beyond a 32-bit int; divided by 2501 it gives entry
        // 4996001. The LL suffix keeps the expected value itself from overflowing.
        QTest::newRow("large, inside the last interval")
            << many << (2499.5 / 2500.0) << 5000000 << qsizetype(2499LL * 5000000 / 2501);
        // The value comes from the same division as the list entry, so it meets key frame 1
        // exactly and gives that frame's own point, 2000. The interval formula would give 1 *
        // 5000000 / 2501 = 1999.
        QTest::newRow("large, on key frame 1")
            << many << (1 / 2500.0) << 5000000 << qsizetype(2000);
        // 2500 strides of 2000 would lead to 5000000, one past the end, so the last key frame
        // stands for entry 4999999.
        QTest::newRow("large, end") << many << 1.0 << 5000000 << qsizetype(4999999);
    }
    void readOutIndex()
    {
        QFETCH(QList<double>, steps);
        QFETCH(double, value);
        QFETCH(int, n);
        QFETCH(qsizetype, index);
        QCOMPARE(Integration::readOutIndex(steps, value, n), index);
    }

    // The probe is placed from the key frames with the item animation's own
    // rule: for any step, the point its posAt gives, to the bit.
    void keyFramePositionAsAnimation_data()
    {
        QTest::addColumn<QList<double>>("steps");
        const QList<double> seven { 0, 0.1, 0.2, 0.4, 0.6, 0.8, 1 };
        QList<double> recorded;
        for (int i = 0; i < 2501; ++i)
            recorded << std::pow(i / 2500.0, 1.3);
        QTest::newRow("seven") << seven;
        QTest::newRow("2501 uneven") << recorded;
        QTest::newRow("first not at 0") << QList<double> { 0.25, 0.5, 0.75 };
        QTest::newRow("last not at 1") << QList<double> { 0, 0.3, 0.9 };
        QTest::newRow("one") << QList<double> { 0.5 };
        QTest::newRow("one at 0") << QList<double> { 0 };
        QTest::newRow("none") << QList<double>();
    }
    void keyFramePositionAsAnimation()
    {
        QFETCH(QList<double>, steps);
        QGraphicsItemAnimation animation;
        // The fixed seed gives the same points and probes in every run, so a failure can be
        // repeated.
        QRandomGenerator random(3);
        for (double step : steps) {
            // x reaches up to 1000 in size and y only about 0.001, so rounding is compared at two
            // very different magnitudes.
            animation.setPosAt(
                step, QPointF(random.bounded(2000.0) - 1000, random.bounded(2e-3) - 1e-3));
        }
        QList<double> keySteps;
        QList<QPointF> keyPoints;
        // The key frames are read back from the animation rather than taken from steps, so both
        // sides interpolate over the same sorted list.
        for (const auto &frame : animation.posList()) {
            keySteps << frame.first;
            keyPoints << frame.second;
        }
        // Steps outside 0 to 1, a NaN and values right beside the two ends. 1 - 1e-16 rounds to
        // the largest double below 1.
        QList<double> probes { -0.5, 0.0, 1.0, 1.5, std::nan(""), 1e-300, 1 - 1e-16 };
        for (double step : steps) {
            // Adds each key step and its direct neighbours among the doubles, where a different
            // choice of interval or a different rounding would show first.
            probes << step << std::nextafter(step, 0.0) << std::nextafter(step, 1.0);
        }
        for (int i = 0; i < 2000; ++i)
            probes << random.generateDouble();
        for (double step : probes) {
            const QPointF expected = animation.posAt(step);
            const QPointF actual = Integration::keyFramePosition(keySteps, keyPoints, step);
            // QCOMPARE accepts small relative differences between doubles, so the bits are
            // compared instead. The message prints 17 significant digits, enough to tell any two
            // doubles apart.
            QVERIFY2(sameBits(actual.x(), expected.x()) && sameBits(actual.y(), expected.y()),
                qPrintable(QStringLiteral("step %1: %2, %3 instead of %4, %5")
                               .arg(step, 0, 'g', 17)
                               .arg(actual.x(), 0, 'g', 17)
                               .arg(actual.y(), 0, 'g', 17)
                               .arg(expected.x(), 0, 'g', 17)
                               .arg(expected.y(), 0, 'g', 17)));
        }
    }

    // Through the scene: the texts of the recorded velocity where the probe
    // stands, in the order x, y, speed, then the position texts.
    void readOutFollowsProbe_data()
    {
        QTest::addColumn<int>("keyFrame"); // -1: between key frames 2 and 3
        QTest::addColumn<int>("entry");
        QTest::newRow("start") << 0 << 0;
        QTest::newRow("on key frame 4") << 4 << 4;
        QTest::newRow("end") << 6 << 6;
        QTest::newRow("between 2 and 3") << -1 << 2;
    }
    void readOutFollowsProbe()
    {
        QFETCH(int, keyFrame);
        QFETCH(int, entry);
        SimulScene scene;
        accelerated(scene, 7);
        scene.startCalculation();
        scene.setScenePosLablesActive(true);
        const QList<double> keys = keySteps(scene);
        QCOMPARE(keys.size(), 7);
        // -1 selects the middle between key frames 2 and 3. With 7 points every point is a key
        // frame, so the formula gives entry 2 * 7 / 7 = 2, the earlier of the two.
        const double value = keyFrame >= 0 ? keys[keyFrame] : (keys[2] + keys[3]) / 2;

        // One list shared by all four connections records the order across signals, which separate
        // signal spies would not show.
        QStringList order;
        connect(
            &scene, &SimulScene::probeSpeedXChanged, this, [&](QString t) { order << "x " + t; });
        connect(
            &scene, &SimulScene::probespeedYChanged, this, [&](QString t) { order << "y " + t; });
        connect(
            &scene, &SimulScene::probeSpeedChanged, this, [&](QString t) { order << "v " + t; });
        connect(scene.probeItem(), &GraphicsEllipseItem::ScenePosXChangedPixel, this,
            [&](QString) { order << "position"; });
        // Called directly with the step, so the result does not depend on the time line's duration
        // or on rounding to whole milliseconds.
        scene.handleTimeLineValueChange(value);

        // Every entry reads differently, so the text tells which one is shown.
        QSet<QString> distinct;
        for (double v : scene.probeItem()->pathSpeedsY())
            distinct << formatGeneral(v, 3);
        QCOMPARE(distinct.size(), 7);
        // The field accelerates the charge along +y only, so vx stays 0 and the speed equals vy.
        // That is why y and v expect the same number.
        const double vy = scene.probeItem()->pathSpeedsY()[entry];
        QCOMPARE(order,
            (QStringList { "x 0 m/s", "y " + formatGeneral(vy, 3) + " m/s",
                "v " + formatGeneral(vy, 3) + " m/s", "position" }));
    }

    void readOutTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("vx");
        QTest::addColumn<double>("vy");
        QTest::addColumn<QStringList>("texts");
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        // Three significant digits are shown. 300 and -400 give a speed of 500, and 1.5 and 2 give
        // 2.5; 1234.5 needs more than three digits before the point and therefore switches to the
        // exponent form.
        QTest::newRow("plain") << en << 300.0 << -400.0
                               << QStringList { "300 m/s", "-400 m/s", "500 m/s" };
        QTest::newRow("exponent") << en << 1234.5 << 0.0
                                  << QStringList { "1.23e+03 m/s", "0 m/s", "1.23e+03 m/s" };
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << 1.5 << 2.0
                                << QStringList { "1,5 m/s", "2 m/s", "2,5 m/s" };
    }
    void readOutTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, vx);
        QFETCH(double, vy);
        QFETCH(QStringList, texts);
        LocaleGuard guard(locale);
        SimulScene scene;
        scene.probeItem()->setAdaptiveStepControl(false);
        scene.probeItem()->setStartSpeedX(vx);
        scene.probeItem()->setStartSpeedY(vy);
        scene.setSteps(7);
        scene.startCalculation();
        scene.setScenePosLablesActive(true);
        QSignalSpy x(&scene, &SimulScene::probeSpeedXChanged);
        QSignalSpy y(&scene, &SimulScene::probespeedYChanged);
        QSignalSpy v(&scene, &SimulScene::probeSpeedChanged);
        // Without a field the velocity stays what it was at the start, so any step would give the
        // same texts.
        scene.handleTimeLineValueChange(0.5);
        QCOMPARE(x.count(), 1);
        QCOMPARE((QStringList { x.at(0).at(0).toString(), y.at(0).at(0).toString(),
                     v.at(0).at(0).toString() }),
            texts);
    }

    // The run sorts the field items by kind in items() order, afresh each
    // time, and starts from a stopped time line.
    void runCollectsItems()
    {
        SimulScene scene;
        scene.setSteps(3);
        auto *e1 = new HomoEFieldItem(QRectF(0, 0, 10, 10));
        auto *b1 = new HomoBFieldItem(QRectF(0, 0, 10, 10));
        auto *s1 = new StopperItem(QPointF(200, 0), QPointF(210, 0));
        auto *e2 = new HomoEFieldItem(QRectF(0, 0, 10, 10));
        for (QGraphicsItem *item :
            { static_cast<QGraphicsItem *>(e1), static_cast<QGraphicsItem *>(b1),
                static_cast<QGraphicsItem *>(s1), static_cast<QGraphicsItem *>(e2) })
            scene.addItem(item);
        // Both values become 10 when cut to int, so only a comparison of the full z values puts e1
        // above e2. items() lists the topmost item first, hence e1 before e2, although e2 was
        // added later and would be on top at an equal z.
        e1->setZValue(10.5);
        e2->setZValue(10.2);
        // Started on purpose, so the checks below can tell that the run stops the time line and
        // announces it exactly once.
        scene.startTimer();
        QSignalSpy running(&scene, &SimulScene::timeLineInRunningState);
        scene.startCalculation();
        QCOMPARE(running.count(), 1);
        QCOMPARE(scene.timeLine()->state(), QTimeLine::NotRunning);

        QList<HomoEFieldItem *> expected;
        for (QGraphicsItem *item : scene.items()) {
            if (item->type() == HomoEFieldItem::Type)
                expected << static_cast<HomoEFieldItem *>(item);
        }
        QCOMPARE(scene.eFieldItems(), expected);
        // The list above follows items(), whatever its order; this one fixes the order itself.
        QCOMPARE(scene.eFieldItems(), (QList<HomoEFieldItem *> { e1, e2 }));
        QCOMPARE(scene.bFieldItems(), QList<HomoBFieldItem *> { b1 });
        QCOMPARE(scene.stopperItems(), QList<StopperItem *> { s1 });

        // Deleting a QGraphicsItem also takes it out of its scene. The field list is read again
        // only after the next run has collected the items anew, so the deleted pointer is not
        // touched.
        delete e1;
        scene.startCalculation();
        QCOMPARE(scene.eFieldItems(), QList<HomoEFieldItem *> { e2 });
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class.
VEMO_TEST_MAIN(TestAnimation)
#include "tst_animation.moc"

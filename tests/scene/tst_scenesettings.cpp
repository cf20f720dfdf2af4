/*
 * Checks the settings of a SimulScene: the values it starts with, which setter calls emit a
 * signal, how speed and path length give the animation's duration, and what resetScene() restores
 * or deletes. Tests that need a scene build a fresh one, so they share no state and can run in any
 * order. Most follow one pattern: prepare the scene, attach signal spies, make the call under
 * test, then compare both the counts and the getters. The starting values pinned in defaults() are
 * assumed again by the setter and reset tests, so a changed default has to be followed through
 * there too.
 */
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "testsupport.h"

#include <QGraphicsItemAnimation>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QPointer>
#include <QSignalSpy>
#include <QTimeLine>

#include <limits>

namespace {

// Spies on every settings signal of the scene.
struct SettingSpies
{
    // Counting starts at construction, so create this after the preparing setter calls and before
    // the call under test; anything emitted earlier is not seen.
    explicit SettingSpies(SimulScene *s)
        : timePerStep(s, &SimulScene::timePerStepChanged)
        , steps(s, &SimulScene::stepsChanged)
        , meterPerPx(s, &SimulScene::meterPerPxChanged)
        , pxPerSec(s, &SimulScene::pxPerSecChanged)
        , visible(s, &SimulScene::flightPathVisibilityChanged)
        , duration(s, &SimulScene::timeLineDurationChanged)
        , readOut(s, &SimulScene::scenePosLablesActiveChanged)
    { }
    QSignalSpy timePerStep, steps, meterPerPx, pxPerSec, visible, duration, readOut;
};

// Builds a horizontal line whose length is exactly the argument: 45 runs from (10, 10) to (55,
// 10). This lets the duration tests work with round numbers.
QPainterPath straightPath(double length)
{
    QPainterPath path(QPointF(10, 10));
    path.lineTo(10 + length, 10);
    return path;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class TestSceneSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        SimulScene scene;
        QCOMPARE(scene.timePerStep(), 1e-10);
        QCOMPARE(scene.steps(), 300000);
        QCOMPARE(scene.meterPerPx(), 0.01);
        QCOMPARE(scene.pxPerSec(), 90.0);
        QCOMPARE(scene.timeLineDuration(), 30000);
        QVERIFY(scene.isFlightPathVisible());
        QVERIFY(!scene.scenePosLablesActive());
        QCOMPARE(scene.timeLine()->startFrame(), 0);
        QCOMPARE(scene.timeLine()->endFrame(), 100);
        // QTimeLine eases in and out unless told otherwise, so a linear curve has to be set by the
        // scene; without it the animation would not run at constant speed.
        QCOMPARE(scene.timeLine()->easingCurve().type(), QEasingCurve::Linear);
        // Pointer comparisons: the animation must move the scene's own probe and be driven by the
        // very time line that the duration setters change.
        QCOMPARE(scene.animation()->item(), scene.probeItem());
        QCOMPARE(scene.animation()->timeLine(), scene.timeLine());
        QCOMPARE(scene.probeChargeWidget(), scene.probeItem()->probeChargeWidget());
        QVERIFY(scene.flightPathItem()->path().isEmpty());
        // Above the axis cross, which decorations() expects at z 0.
        QCOMPARE(scene.flightPathItem()->zValue(), 100.0);
        QCOMPARE(scene.flightPathItem()->pen().color(), QColor(255, 137, 11));
    }

    // The axis cross: six cached lines and two labels in dark magenta at z 0;
    // the flight path's pen beside it.
    void decorations()
    {
        SimulScene scene;
        QList<QLineF> lines;
        QMap<QString, QPointF> labels;
        // items() also returns child items, and the casts match by item type. An additional line
        // item anywhere in the scene, even as a child of another item, is therefore collected and
        // breaks the size check below.
        for (QGraphicsItem *item : scene.items()) {
            if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
                lines << line->line();
                QCOMPARE(line->pen().color(), QColor(Qt::darkMagenta));
                QCOMPARE(line->pen().widthF(), 1.0);
                QCOMPARE(line->pen().capStyle(), Qt::SquareCap);
                QCOMPARE(line->pen().joinStyle(), Qt::BevelJoin);
                QCOMPARE(line->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
                QCOMPARE(line->zValue(), 0.0);
            } else if (auto *label = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item)) {
                labels.insert(label->text(), label->pos());
                QCOMPARE(label->pen().color(), QColor(Qt::darkMagenta));
                QCOMPARE(label->pen().widthF(), 1.0);
                QCOMPARE(label->zValue(), 0.0);
            }
        }
        // Each axis is a 100 px shaft plus two strokes meeting at its tip, such as (90, -5) and
        // (90, 5) to (100, 0). QLineF equality respects direction, so a line drawn from the tip
        // backwards would not match.
        const QList<QLineF> expected { QLineF(0, 0, 100, 0), QLineF(90, -5, 100, 0),
            QLineF(90, 5, 100, 0), QLineF(0, 0, 0, 100), QLineF(-5, 90, 0, 100),
            QLineF(5, 90, 0, 100) };
        // The expected lines all differ, so equal size plus finding each one proves that the scene
        // has exactly these six, in whatever order items() gave them.
        QCOMPARE(lines.size(), expected.size());
        for (const QLineF &line : expected)
            QVERIFY2(lines.contains(line),
                qPrintable(QStringLiteral("missing line (%1, %2)-(%3, %4)")
                               .arg(line.x1())
                               .arg(line.y1())
                               .arg(line.x2())
                               .arg(line.y2())));
        QCOMPARE(labels,
            (QMap<QString, QPointF> { { "x", QPointF(82, -16) }, { "y", QPointF(-11, 73) } }));

        const QPen path = scene.flightPathItem()->pen();
        QCOMPARE(path.style(), Qt::SolidLine);
        QCOMPARE(path.widthF(), 1.0);
        QCOMPARE(path.capStyle(), Qt::SquareCap);
        QCOMPARE(path.joinStyle(), Qt::BevelJoin);
        QCOMPARE(scene.flightPathItem()->brush().style(), Qt::NoBrush);
    }

    void firstSceneModeAlwaysAnnounced_data()
    {
        // The loop relies on the modes having consecutive enum values from InsertHomoEField to
        // PlaceProbeCharge; a mode added outside that range is not tested.
        QTest::addColumn<int>("mode");
        for (int m = SimulScene::InsertHomoEField; m <= SimulScene::PlaceProbeCharge; ++m)
            QTest::newRow(QByteArray::number(m)) << m;
    }
    // Two calls with the same mode must give one signal: the first is announced whichever mode it
    // is, so no mode may count as already set in a new scene, and the repeat is silent.
    void firstSceneModeAlwaysAnnounced()
    {
        QFETCH(int, mode);
        SimulScene scene;
        QSignalSpy spy(&scene, &SimulScene::sceneModeChanged);
        scene.setSceneMode(SimulScene::SceneMode(mode));
        scene.setSceneMode(SimulScene::SceneMode(mode));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), mode);
    }

    // Each setter announces only a real change, with the value given.
    void settersAnnounceChanges_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("announced");
        // The "same" rows repeat the starting values from defaults(); if a default changes, its
        // row here turns into a real change and fails.
        QTest::newRow("timePerStep same") << "timePerStep" << QVariant(1e-10) << false;
        QTest::newRow("timePerStep new") << "timePerStep" << QVariant(2e-10) << true;
        QTest::newRow("steps same") << "steps" << QVariant(300000) << false;
        QTest::newRow("steps new") << "steps" << QVariant(299999) << true;
        QTest::newRow("meterPerPx same") << "meterPerPx" << QVariant(0.01) << false;
        // Zero is stored and announced like any other scale; the setter does not reject it.
        QTest::newRow("meterPerPx new") << "meterPerPx" << QVariant(0.0) << true;
        QTest::newRow("pxPerSec same") << "pxPerSec" << QVariant(90.0) << false;
        QTest::newRow("pxPerSec new") << "pxPerSec" << QVariant(100.0) << true;
        QTest::newRow("visible same") << "visible" << QVariant(true) << false;
        QTest::newRow("visible new") << "visible" << QVariant(false) << true;
        QTest::newRow("duration same") << "duration" << QVariant(30000) << false;
        QTest::newRow("duration new") << "duration" << QVariant(1234) << true;
    }
    void settersAnnounceChanges()
    {
        QFETCH(QString, setting);
        QFETCH(QVariant, value);
        QFETCH(bool, announced);
        SimulScene scene;
        SettingSpies spies(&scene);
        QSignalSpy *spy = nullptr;
        QVariant stored;
        if (setting == "timePerStep") {
            scene.setTimePerStep(value.toDouble());
            spy = &spies.timePerStep;
            stored = scene.timePerStep();
        } else if (setting == "steps") {
            scene.setSteps(value.toInt());
            spy = &spies.steps;
            stored = scene.steps();
        } else if (setting == "meterPerPx") {
            scene.setMeterPerPx(value.toDouble());
            spy = &spies.meterPerPx;
            stored = scene.meterPerPx();
        } else if (setting == "pxPerSec") {
            scene.setPxPerSec(value.toDouble());
            spy = &spies.pxPerSec;
            stored = scene.pxPerSec();
        } else if (setting == "visible") {
            scene.setFlightPathVisible(value.toBool());
            spy = &spies.visible;
            stored = scene.isFlightPathVisible();
        } else {
            // Every name not matched above ends up here, so a row for a further setting needs its
            // own branch before this one.
            scene.setTimeLineDuration(value.toInt());
            spy = &spies.duration;
            stored = scene.timeLineDuration();
        }
        QCOMPARE(stored, value);
        // Only the spy of the chosen setting is counted, because one setter may cause a second
        // signal: a new pxPerSec also announces a duration, which is 0 here as the scene has no
        // path.
        QCOMPARE(spy->count(), announced ? 1 : 0);
        if (announced)
            QCOMPARE(spy->at(0).at(0), value);
        QCOMPARE(spies.readOut.count(), 0);
    }

    // Unlike the other setters, this one does not compare with the stored value: three calls give
    // three signals, even though the first repeats the default and the last repeats the second.
    // The reset test counts on the same behaviour.
    void readOutSwitchAnnouncedEveryTime()
    {
        SimulScene scene;
        QSignalSpy spy(&scene, &SimulScene::scenePosLablesActiveChanged);
        scene.setScenePosLablesActive(false);
        scene.setScenePosLablesActive(true);
        scene.setScenePosLablesActive(true);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QCOMPARE(spy.at(2).at(0).toBool(), true);
        QVERIFY(scene.scenePosLablesActive());
    }

    // Connected to actions without an argument: shows the path.
    void flightPathVisibleWithoutArgument()
    {
        SimulScene scene;
        QSignalSpy spy(&scene, &SimulScene::flightPathVisibilityChanged);
        // invokeMethod() looks the slot up by name and arguments and returns false if there is no
        // match, so this holds only while the slot's parameter has a default. The path is already
        // visible here, hence no signal.
        QVERIFY(QMetaObject::invokeMethod(&scene, "setFlightPathVisible"));
        QCOMPARE(spy.count(), 0);
        scene.setFlightPathVisible(false);
        QVERIFY(!scene.flightPathItem()->isVisible());
        QVERIFY(QMetaObject::invokeMethod(&scene, "setFlightPathVisible"));
        QVERIFY(scene.isFlightPathVisible());
        // One signal for hiding and one for showing again.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toBool(), true);
    }

    // The duration is path length divided by speed, in milliseconds, with the path taken from the
    // probe: 45 px at 100 px/s gives 450, at 90 px/s gives 500. The speed goes to 100 first
    // because 90 is the default and setting it at once would change nothing.
    void pxPerSecSetsDurationFromPath()
    {
        SimulScene scene;
        scene.probeItem()->setFlightPath(straightPath(45));
        QSignalSpy duration(&scene, &SimulScene::timeLineDurationChanged);
        scene.setPxPerSec(100);
        QCOMPARE(scene.timeLineDuration(), 450);
        scene.setPxPerSec(90);
        QCOMPARE(scene.timeLineDuration(), 500);
        QCOMPARE(duration.count(), 2);

        // The same value does nothing, not even after a new path.
        scene.probeItem()->setFlightPath(straightPath(90));
        QSignalSpy pxPerSec(&scene, &SimulScene::pxPerSecChanged);
        scene.setPxPerSec(90);
        // 90 px at 90 px/s would be 1000 ms. The old 500 shows that neither the new path nor the
        // repeated speed triggers a recalculation.
        QCOMPARE(scene.timeLineDuration(), 500);
        QCOMPARE(pxPerSec.count(), 0);
        QCOMPARE(duration.count(), 2);

        // Setting the duration directly leaves the speed alone.
        scene.setTimeLineDuration(777);
        QCOMPARE(scene.pxPerSec(), 90.0);
    }

    // A duration of 0 is refused by the time line but still announced.
    void durationZeroRefused_data()
    {
        QTest::addColumn<double>("pathLength");
        // No row may use 90, the default speed, since the setter would then return without
        // announcing a duration.
        QTest::addColumn<double>("pxPerSec");
        QTest::newRow("no path") << 0.0 << 100.0;
        QTest::newRow("speed 0") << 45.0 << 0.0;
        QTest::newRow("no path, speed 0") << 0.0 << 0.0;
        QTest::newRow("negative speed") << 45.0 << -90.0;
    }
    void durationZeroRefused()
    {
        QFETCH(double, pathLength);
        QFETCH(double, pxPerSec);
        SimulScene scene;
        // With length 0 the probe keeps the empty path of a new scene.
        if (pathLength > 0)
            scene.probeItem()->setFlightPath(straightPath(pathLength));
        QSignalSpy duration(&scene, &SimulScene::timeLineDurationChanged);
        scene.setPxPerSec(pxPerSec);
        // The speed is kept even when no usable duration comes out of it.
        QCOMPARE(scene.pxPerSec(), pxPerSec);
        QCOMPARE(duration.count(), 1);
        QCOMPARE(duration.at(0).at(0).toInt(), 0);
        // QTimeLine ignores durations that are not positive, so the getter still gives the old
        // 30000 while receivers of the signal were told 0.
        QCOMPARE(scene.timeLineDuration(), 30000);
    }

    void animationDuration_data()
    {
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("pxPerSec");
        QTest::addColumn<int>("ms");
        QTest::newRow("45 px at 90") << 45.0 << 90.0 << 500;
        QTest::newRow("45 px at 100") << 45.0 << 100.0 << 450;
        // 10 / 3 s is 3333.33 ms; the fraction is dropped, not rounded.
        QTest::newRow("truncated") << 10.0 << 3.0 << 3333;
        QTest::newRow("below 1 ms") << 0.5 << 1000.0 << 0;
        QTest::newRow("speed 0") << 45.0 << 0.0 << 0;
        // 0 / 0 is NaN, and converting NaN or an out-of-range double to int is undefined in C++.
        // The result therefore has to be limited before the conversion; this row and those below
        // pin the outcome.
        QTest::newRow("0 / 0") << 0.0 << 0.0 << 0;
        QTest::newRow("negative speed") << 45.0 << -1.0 << 0;
        QTest::newRow("infinite speed") << 45.0 << inf << 0;
        QTest::newRow("NaN speed") << 45.0 << nan << 0;
        // 1e12 px at 0.001 px/s would take 1e18 ms, so the result stops at the largest int.
        QTest::newRow("beyond int") << 1e12 << 1e-3 << std::numeric_limits<int>::max();
    }
    void animationDuration()
    {
        QFETCH(double, length);
        QFETCH(double, pxPerSec);
        QFETCH(int, ms);
        QCOMPARE(animationDurationMs(length, pxPerSec), ms);
    }

    void finishedReachesRunningStateReceivers()
    {
        SimulScene scene;
        QSignalSpy withArgument(&scene, &SimulScene::timeLineInRunningState);
        // The string form connects to the signature without an argument, which moc generates only
        // when the signal's parameter has a default. One emission must reach both kinds of
        // receiver.
        QSignalSpy withoutArgument(&scene, SIGNAL(timeLineInRunningState()));
        QVERIFY(withoutArgument.isValid());
        scene.setTimeLineDuration(20);
        scene.timeLine()->start();
        // The time line needs a running event loop, which QTRY_COMPARE provides while it waits.
        // The first signal must carry false, so starting may not announce true beforehand.
        QTRY_COMPARE(withArgument.count(), 1);
        QCOMPARE(withArgument.at(0).at(0).toBool(), false);
        QCOMPARE(withoutArgument.count(), 1);
    }

    // Moves most settings off their defaults but leaves timePerStep and pxPerSec alone, so one
    // reset shows both cases: changed settings are announced once with the default, untouched ones
    // stay silent.
    void resetOnEmptyScene()
    {
        SimulScene scene;
        GraphicsEllipseItem *probe = scene.probeItem();
        scene.setSteps(5);
        scene.setMeterPerPx(1);
        scene.setFlightPathVisible(false);
        scene.setTimeLineDuration(1000);
        scene.setScenePosLablesActive(true);
        probe->setPos(40, 50);
        probe->setMasse(1);
        const int itemCount = scene.items().count();

        // Attached only now, so that the preparing calls above are not counted.
        SettingSpies spies(&scene);
        QSignalSpy masse(probe, &GraphicsEllipseItem::masseChanged);
        scene.resetScene();

        QCOMPARE(spies.timePerStep.count(), 0);
        QCOMPARE(spies.pxPerSec.count(), 0);
        QCOMPARE(spies.steps.count(), 1);
        QCOMPARE(spies.steps.at(0).at(0).toInt(), 300000);
        QCOMPARE(spies.meterPerPx.count(), 1);
        QCOMPARE(spies.meterPerPx.at(0).at(0).toDouble(), 0.01);
        QCOMPARE(spies.visible.count(), 1);
        QCOMPARE(spies.visible.at(0).at(0).toBool(), true);
        // Setting pxPerSec also announces a duration, so changing it in the preparation could
        // raise this count.
        QCOMPARE(spies.duration.count(), 1);
        QCOMPARE(spies.duration.at(0).at(0).toInt(), 30000);
        QCOMPARE(spies.readOut.count(), 1);
        QCOMPARE(spies.readOut.at(0).at(0).toBool(), false);
        QCOMPARE(masse.count(), 1);
        QCOMPARE(probe->pos(), QPointF(0, 0));
        QCOMPARE(scene.items().count(), itemCount);

        // A second reset finds everything at its default: only the read-out.
        SettingSpies again(&scene);
        scene.resetScene();
        // Counts cannot be negative, so a sum of 0 means that each of the six is 0.
        QCOMPARE(again.steps.count() + again.meterPerPx.count() + again.visible.count()
                + again.duration.count() + again.timePerStep.count() + again.pxPerSec.count(),
            0);
        QCOMPARE(again.readOut.count(), 1);
    }

    void resetDeletesOnlyFieldItems()
    {
        SimulScene scene;
        const int fixedItems = scene.items().count();
        // The scene owns the items once they are added; QPointer only observes them and becomes
        // null when the object is destroyed.
        QPointer<HomoEFieldItem> e = new HomoEFieldItem(QRectF(0, 0, 50, 40));
        QPointer<HomoBFieldItem> b = new HomoBFieldItem(QRectF(0, 0, 50, 40));
        QPointer<StopperItem> stopper = new StopperItem(QPointF(0, 0), QPointF(5, 40));
        scene.addItem(e);
        scene.addItem(b);
        scene.addItem(stopper);
        // Puts one item in the scene's selection, so the reset also has to cope with deleting a
        // selected item.
        e->setSelected(true);
        QGraphicsRectItem *other = scene.addRect(0, 0, 10, 10);
        // Three field items and the plain rectangle; since items() includes children, this also
        // shows that none of them brings child items along.
        QCOMPARE(scene.items().count(), fixedItems + 4);

        scene.resetScene();
        // Checked without returning to the event loop, so the reset must delete the items at once;
        // merely removing them or using deleteLater() would leave the pointers set.
        QVERIFY(e.isNull());
        QVERIFY(b.isNull());
        QVERIFY(stopper.isNull());
        QCOMPARE(scene.items().count(), fixedItems + 1);
        QVERIFY(scene.items().contains(other));
        QVERIFY(scene.items().contains(scene.probeItem()));
        QVERIFY(scene.items().contains(scene.flightPathItem()));
        // The scene's typed lists must not return the deleted items any more.
        QVERIFY(scene.eFieldItems().isEmpty());
        QVERIFY(scene.bFieldItems().isEmpty());
        QVERIFY(scene.stopperItems().isEmpty());
    }

    // Reset keeps the drawn path and the probe's results.
    void resetKeepsResults()
    {
        SimulScene scene;
        // The drawn path and the probe's path are separate copies and are set one by one;
        // clearFlightPath() below empties only the drawn one.
        scene.flightPathItem()->setPath(straightPath(30));
        scene.probeItem()->setFlightPath(straightPath(30));
        scene.resetScene();
        QCOMPARE(scene.flightPathItem()->path(), straightPath(30));
        QCOMPARE(scene.probeItem()->flightPath(), straightPath(30));
        scene.clearFlightPath();
        QVERIFY(scene.flightPathItem()->path().isEmpty());
        QCOMPARE(scene.probeItem()->flightPath(), straightPath(30));
    }
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included here, after the full class
// definition it refers to.
VEMO_TEST_MAIN(TestSceneSettings)
#include "tst_scenesettings.moc"

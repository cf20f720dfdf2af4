// The calculation on the worker thread against the one on the caller's: the
// same points, tally, drawn path, key frames and evaluation bit for bit, for
// both methods and alternating regions; a run that is replaced, cancelled or
// followed by edits delivers nothing of the old arrangement.

#include "testsupport.h"

#include "core/exactstep.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "scene/tiledpathitem.h"
#include "paintedgeometry.h"

#include <QGraphicsItemAnimation>
#include <QSignalSpy>

#include <cstring>

namespace {

struct Flight
{
    QList<QPointF> positions;
    QList<double> speedsX;
    QList<double> speedsY;
    QList<double> times;
    Integration::PathTally tally;
    GraphicsEllipseItem::StopReason end = GraphicsEllipseItem::StopReason::None;
    QPainterPath drawn;
    double length = 0;
    QList<QPair<qreal, QPointF>> keyFrames;
    int duration = 0;
    FlightEvaluation::Result evaluation;
    double magneticSpeedChange = 0;
};

Flight flightOf(const SimulScene &scene)
{
    const GraphicsEllipseItem *probe = scene.probeItem();
    return { probe->pathPositions(), probe->pathSpeedsX(), probe->pathSpeedsY(), probe->pathTimes(),
        probe->pathTally(), probe->stopReason(), probe->flightPath(), probe->flightPathLength(),
        scene.animation()->posList(), scene.timeLineDuration(), scene.lastEvaluation(),
        scene.lastMagneticSpeedChange() };
}

template<class T> bool sameBits(const T &a, const T &b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool sameBits(const QList<double> &a, const QList<double> &b)
{
    return a.size() == b.size()
        && (a.isEmpty()
            || std::memcmp(a.constData(), b.constData(), a.size() * sizeof(double)) == 0);
}

bool sameBits(const QList<QPointF> &a, const QList<QPointF> &b)
{
    return a.size() == b.size()
        && (a.isEmpty()
            || std::memcmp(a.constData(), b.constData(), a.size() * sizeof(QPointF)) == 0);
}

// Every figure of the two flights, bit for bit; empty when they agree.
QString difference(const Flight &a, const Flight &b)
{
    if (!sameBits(a.positions, b.positions))
        return QStringLiteral("positions");
    if (!sameBits(a.speedsX, b.speedsX) || !sameBits(a.speedsY, b.speedsY))
        return QStringLiteral("speeds");
    if (!sameBits(a.times, b.times))
        return QStringLiteral("times");
    if (a.tally.points != b.tally.points || !sameBits(a.tally.length, b.tally.length)
        || !sameBits(a.tally.maxCross, b.tally.maxCross))
        return QStringLiteral("tally");
    if (a.end != b.end)
        return QStringLiteral("end");
    if (a.drawn != b.drawn || !sameBits(a.length, b.length))
        return QStringLiteral("drawn path");
    if (a.keyFrames != b.keyFrames || a.duration != b.duration)
        return QStringLiteral("key frames");
    const FlightEvaluation::Result &e = a.evaluation;
    const FlightEvaluation::Result &f = b.evaluation;
    if (e.points != f.points || !sameBits(e.flightTime, f.flightTime)
        || !sameBits(e.pathLength, f.pathLength) || !sameBits(e.endPoint, f.endPoint)
        || e.hasDeflection != f.hasDeflection || !sameBits(e.maxDeflection, f.maxDeflection)
        || e.hasCircle != f.hasCircle || !sameBits(e.fittedRadius, f.fittedRadius)
        || !sameBits(e.textbookRadius, f.textbookRadius)
        || !sameBits(e.differencePercent, f.differencePercent))
        return QStringLiteral("evaluation");
    if (!sameBits(a.magneticSpeedChange, b.magneticSpeedChange))
        return QStringLiteral("magnetic speed change");
    return QString();
}

void addElectric(SimulScene &scene, QRectF rect, QPointF pos, double power, double frequency)
{
    auto *item = new HomoEFieldItem(rect);
    scene.addItem(item);
    item->setPos(pos);
    item->setFieldPower(power);
    item->setFrequency(frequency);
}

void addMagnetic(SimulScene &scene, QRectF rect, QPointF pos, double flux)
{
    auto *item = new HomoBFieldItem(rect);
    scene.addItem(item);
    item->setPos(pos);
    item->setFluxDensity(flux);
}

// An electron through an electric region, a magnetic one, and (with
// 'plate') onto a plate; the electric one alternating at 'frequency'.
void build(SimulScene &scene, Exact::Method method, double frequency, bool plate, int steps)
{
    scene.setIntegrationMethod(method);
    scene.setSteps(steps);
    scene.setTimePerStep(1e-10);
    GraphicsEllipseItem *probe = scene.probeItem();
    probe->setMasse(9.10938188e-31);
    probe->setCharge(-1.6e-19);
    probe->setStartSpeedX(2e6);
    probe->setStartSpeedY(1e5);
    probe->setAdaptiveStepControl(true);
    probe->setAdaptiveStepLength(0.05);
    addElectric(scene, QRectF(0, 0, 200, 150), QPointF(40, -75), 20, frequency);
    addMagnetic(scene, QRectF(0, 0, 300, 300), QPointF(260, -150), 2e-5);
    if (plate) {
        auto *stopper = new StopperItem(QPointF(0, 0), QPointF(0, 300));
        scene.addItem(stopper);
        stopper->setPos(700, -150);
    }
}

} // namespace

class TestFlightWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsOnTheCallersThread_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<bool>("plate");
        QTest::addColumn<bool>("direct");
        const int einfach = int(Exact::Method::Simple);
        const int genau = int(Exact::Method::Exact);
        QTest::newRow("einfach") << einfach << 0.0 << false << false;
        QTest::newRow("einfach, plate") << einfach << 0.0 << true << false;
        QTest::newRow("einfach, alternating") << einfach << 3e6 << false << false;
        QTest::newRow("einfach, items asked") << einfach << 0.0 << true << true;
        QTest::newRow("genau") << genau << 0.0 << false << false;
        QTest::newRow("genau, plate") << genau << 0.0 << true << false;
        QTest::newRow("genau, alternating") << genau << 3e6 << false << false;
    }

    // The window's run (snapshot, worker thread) gives what the scene's own
    // run gives, in its snapshot and in its direct form.
    void sameAsOnTheCallersThread()
    {
        QFETCH(int, method);
        QFETCH(double, frequency);
        QFETCH(bool, plate);
        QFETCH(bool, direct);
        SimulScene scene;
        // More steps than a stride, so the run goes through several.
        build(scene, Exact::Method(method), frequency, plate, 3 * Integration::kProgressStride + 7);
        scene.setUseFieldSnapshot(!direct);
        scene.startCalculation();
        const Flight here = flightOf(scene);
        QVERIFY(here.positions.size() > 100);
        // The drawn path at the level made ahead and the coarser ones, and
        // the item's bounds.
        auto *path = static_cast<TiledPathItem *>(scene.flightPathItem());
        const QRectF bounds = path->boundingRect();
        QList<QList<QPointF>> painted;
        for (const double zoom : { 1.0, 0.5, 0.25 })
            painted.append(paintedPoints(*path, zoom));
        QVERIFY(painted.first().size() > 10);

        QSignalSpy started(&scene, &SimulScene::calculationAboutToStart);
        QSignalSpy finished(&scene, &SimulScene::calculationFinished);
        scene.beginCalculation();
        QVERIFY(scene.calculationRunning());
        // Nothing is replaced before the result arrives.
        QCOMPARE(started.size(), 0);
        QVERIFY(sameBits(scene.probeItem()->pathPositions(), here.positions));
        QVERIFY(waitForCalculation(&scene));
        QCOMPARE(started.size(), 1);
        QCOMPARE(finished.size(), 1);
        const QString diff = difference(flightOf(scene), here);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // The drawn path item shows the new points, as the scene's own run
        // draws them.
        QVERIFY(path->hasComputedPath());
        QCOMPARE(path->path(), here.drawn);
        QVERIFY(sameBits(path->boundingRect(), bounds));
        QCOMPARE(paintedPoints(*path, 1.0), painted.at(0));
        QCOMPARE(paintedPoints(*path, 0.5), painted.at(1));
        QCOMPARE(paintedPoints(*path, 0.25), painted.at(2));
    }

    // Edits after the start change nothing of what is computed; a second
    // request replaces the first, which delivers nothing.
    void editsAndNewRequests()
    {
        SimulScene scene;
        build(scene, Exact::Method::Simple, 0, true, 200000);
        scene.startCalculation();
        const Flight before = flightOf(scene);

        QSignalSpy finished(&scene, &SimulScene::calculationFinished);
        QSignalSpy running(&scene, &SimulScene::calculationRunningChanged);
        scene.beginCalculation();
        // Moved and weakened while it runs: the run keeps its snapshot.
        for (QGraphicsItem *item : scene.items()) {
            if (item->type() == HomoBFieldItem::Type) {
                item->moveBy(50, 0);
                static_cast<HomoBFieldItem *>(item)->setFluxDensity(1e-6);
            }
        }
        scene.probeItem()->setStartSpeedX(3e6);
        QVERIFY(waitForCalculation(&scene));
        QCOMPARE(finished.size(), 1);
        const QString same = difference(flightOf(scene), before);
        QVERIFY2(same.isEmpty(), qPrintable(same));
        QCOMPARE(running.size(), 2);
        QCOMPARE(running.at(0).at(0).toBool(), true);
        QCOMPARE(running.at(1).at(0).toBool(), false);

        // The edited arrangement, on the caller's thread, flies otherwise.
        scene.startCalculation();
        const Flight after = flightOf(scene);
        QVERIFY(!difference(after, before).isEmpty());

        // Two requests in a row: only the second one arrives.
        finished.clear();
        running.clear();
        scene.probeItem()->setStartSpeedX(1e6);
        scene.beginCalculation();
        scene.probeItem()->setStartSpeedX(3e6);
        scene.beginCalculation();
        QVERIFY(waitForCalculation(&scene));
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(running.size(), 2);
        const QString second = difference(flightOf(scene), after);
        QVERIFY2(second.isEmpty(), qPrintable(second));
    }

    // A cancelled run leaves the last flight as it was and says nothing
    // but that it stopped.
    void cancelledRunDeliversNothing()
    {
        SimulScene scene;
        build(scene, Exact::Method::Exact, 0, false, 2000);
        scene.startCalculation();
        const Flight before = flightOf(scene);
        scene.setSteps(5000000);
        QSignalSpy started(&scene, &SimulScene::calculationAboutToStart);
        QSignalSpy finished(&scene, &SimulScene::calculationFinished);
        QSignalSpy running(&scene, &SimulScene::calculationRunningChanged);
        scene.beginCalculation();
        QCOMPARE(scene.calculationStepsTotal(), 5000000);
        scene.cancelCalculation();
        QVERIFY(!scene.calculationRunning());
        QTest::qWait(200);
        QCOMPARE(started.size(), 0);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(running.size(), 2);
        QCOMPARE(running.at(1).at(0).toBool(), false);
        const QString diff = difference(flightOf(scene), before);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // A scene deleted while its run goes on waits for the thread, which
    // stops within a stride.
    void deletedWhileRunning()
    {
        auto scene = std::make_unique<SimulScene>();
        build(*scene, Exact::Method::Simple, 0, false, 5000000);
        scene->beginCalculation();
        QTest::qWait(20);
        QVERIFY(scene->calculationRunning());
        scene.reset();
        QVERIFY(!scene);
    }
};

VEMO_TEST_MAIN(TestFlightWorker)
#include "tst_flightworker.moc"

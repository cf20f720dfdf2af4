// The beam computed on the worker thread against the one on the caller's:
// every particle's drawn points, speeds, times, end and plate hit bit for
// bit, the paths and dots drawn and the plates' hits, for both methods and a
// mix of two particles; a run keeps the beam and plates it was started with,
// and a cancelled beam delivers nothing.

#include "testsupport.h"

#include "core/beam.h"
#include "core/exactstep.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/beampaths.h"
#include "scene/simulscene.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QSignalSpy>

#include <cstring>

namespace {

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template<class T> bool sameBits(const QList<T> &a, const QList<T> &b)
{
    return a.size() == b.size()
        && (a.isEmpty() || std::memcmp(a.constData(), b.constData(), a.size() * sizeof(T)) == 0);
}

// What the scene shows of its beam.
struct Shown
{
    QList<Beam::Flight> flights;
    QList<QPainterPath> paths;
    QList<QPointF> dots;
    QList<QList<double>> plateHits;
    int duration = 0;
};

Shown shownOf(const SimulScene &scene)
{
    Shown shown;
    const BeamPaths *beam = scene.beamPaths();
    shown.flights = beam->flights();
    for (const QGraphicsPathItem *item : beam->pathItems())
        shown.paths.append(item->path());
    for (qsizetype i = 0; i < shown.flights.size(); ++i)
        shown.dots.append(beam->dotPosition(int(i)));
    for (const StopperItem *plate : scene.stopperItems())
        shown.plateHits.append(plate->hasBeamHits() ? plate->beamHits() : QList<double> { -1 });
    shown.duration = scene.timeLineDuration();
    return shown;
}

// Where the two differ; empty when they agree bit for bit.
QString difference(const Shown &a, const Shown &b)
{
    if (a.flights.size() != b.flights.size())
        return QStringLiteral("particle count");
    for (qsizetype i = 0; i < a.flights.size(); ++i) {
        const Beam::Flight &f = a.flights.at(i);
        const Beam::Flight &g = b.flights.at(i);
        const QString at = QStringLiteral(" of particle %1").arg(i + 1);
        if (f.member.number != g.member.number || f.member.second != g.member.second
            || !sameBits(f.member.s, g.member.s))
            return QStringLiteral("member") + at;
        if (!sameBits(f.positions, g.positions) || f.points != g.points)
            return QStringLiteral("points") + at;
        if (!sameBits(f.speedsX, g.speedsX) || !sameBits(f.speedsY, g.speedsY)
            || !sameBits(f.times, g.times))
            return QStringLiteral("speeds or times") + at;
        if (f.end != g.end || f.hit.plate != g.hit.plate || f.hit.point != g.hit.point
            || !sameBits(f.hit.along, g.hit.along))
            return QStringLiteral("end or hit") + at;
    }
    if (a.paths != b.paths)
        return QStringLiteral("drawn paths");
    if (a.dots != b.dots)
        return QStringLiteral("dots");
    if (a.plateHits.size() != b.plateHits.size())
        return QStringLiteral("plates");
    for (qsizetype i = 0; i < a.plateHits.size(); ++i) {
        if (!sameBits(a.plateHits.at(i), b.plateHits.at(i)))
            return QStringLiteral("hits on plate %1").arg(i + 1);
    }
    if (a.duration != b.duration)
        return QStringLiteral("duration");
    return QString();
}

StopperItem *addPlate(SimulScene &scene, QRectF rect, QPointF pos)
{
    auto *plate = new StopperItem(rect.topLeft(), rect.bottomRight());
    scene.addItem(plate);
    plate->setPos(pos);
    return plate;
}

// A Wien filter for electrons (E/B = 1e7 m/s) with a slit of two plates and
// a screen behind it; the beam spread in speed and direction.
void build(SimulScene &scene, Exact::Method method, int particles, double share, int steps)
{
    scene.setIntegrationMethod(method);
    scene.setSteps(steps);
    scene.setTimePerStep(1e-10);
    scene.setMeterPerPx(0.0005);
    GraphicsEllipseItem *probe = scene.probeItem();
    probe->setMasse(9.10938188e-31);
    probe->setCharge(-1.6e-19);
    probe->setStartSpeedX(1e7);
    probe->setStartSpeedY(0);
    probe->setAdaptiveStepControl(true);
    probe->setAdaptiveStepLength(0.5);
    auto *e = new HomoEFieldItem(QRectF(0, 0, 198, 98));
    scene.addItem(e);
    e->setPos(50, -50);
    e->setFieldPower(1e4);
    auto *b = new HomoBFieldItem(QRectF(0, 0, 198, 98));
    scene.addItem(b);
    b->setPos(50, -50);
    b->setFluxDensity(1e-3);
    addPlate(scene, QRectF(0, 0, 10, 78), QPointF(260, -80));
    addPlate(scene, QRectF(0, 0, 10, 78), QPointF(260, 2));
    addPlate(scene, QRectF(0, 0, 10, 160), QPointF(330, -80));
    Beam::Settings beam;
    beam.particles = particles;
    beam.speedSpread = 20;
    beam.angleSpread = 3;
    if (share > 0) {
        beam.secondMasse = 4 * 9.10938188e-31;
        beam.secondCharge = -1.6e-19;
        beam.secondShare = share;
    }
    probe->setBeamSettings(beam);
}

int hitsOn(const Shown &shown)
{
    int hits = 0;
    for (const QList<double> &h : shown.plateHits)
        hits += h.size() == 1 && h.first() < 0 ? 0 : int(h.size());
    return hits;
}

} // namespace

class TestBeamWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsOnTheCallersThread_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("particles");
        QTest::addColumn<double>("share");
        const int einfach = int(Exact::Method::Simple);
        const int genau = int(Exact::Method::Exact);
        QTest::newRow("einfach") << einfach << 41 << 0.0;
        QTest::newRow("einfach, mix") << einfach << 40 << 25.0;
        QTest::newRow("genau") << genau << 41 << 0.0;
        QTest::newRow("genau, mix") << genau << 40 << 25.0;
    }

    // The window's run gives the beam the scene's own run gives, drawn and
    // handed to the plates alike; edits made while it runs (a plate moved,
    // the beam changed) change nothing of what arrives.
    void sameAsOnTheCallersThread()
    {
        QFETCH(int, method);
        QFETCH(int, particles);
        QFETCH(double, share);
        SimulScene here;
        build(here, Exact::Method(method), particles, share, 20000);
        here.startCalculation();
        const Shown expected = shownOf(here);
        QCOMPARE(expected.flights.size(), particles);
        QCOMPARE(expected.paths.size(), particles - (particles % 2));
        QCOMPARE(expected.plateHits.size(), 3);
        // Particles on the slit's plates and on the screen.
        QVERIFY(hitsOn(expected) >= particles / 2);

        SimulScene there;
        build(there, Exact::Method(method), particles, share, 20000);
        QSignalSpy finished(&there, &SimulScene::calculationFinished);
        there.beginCalculation();
        QVERIFY(there.calculationRunning());
        QCOMPARE(there.calculationParticlesTotal(), particles);
        for (QGraphicsItem *item : there.items()) {
            if (item->type() == StopperItem::Type)
                item->moveBy(0, 30);
        }
        Beam::Settings other = there.probeItem()->beamSettings();
        other.particles = 7;
        there.probeItem()->setBeamSettings(other);
        QVERIFY(waitForCalculation(&there));
        QCOMPARE(finished.size(), 1);
        const QString diff = difference(shownOf(there), expected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        // The edited arrangement computed afterwards differs.
        there.startCalculation();
        QVERIFY(!difference(shownOf(there), expected).isEmpty());
    }

    // A beam stopped while its particles fly delivers nothing and leaves the
    // last beam as it was; a new request replaces a running beam.
    void cancelledAndReplacedBeams()
    {
        SimulScene scene;
        build(scene, Exact::Method::Exact, 1000, 0, 200000);
        Beam::Settings small = scene.probeItem()->beamSettings();
        small.particles = 5;
        Beam::Settings large = small;
        large.particles = 1000;
        // Slow particles that leave the field late.
        scene.probeItem()->setStartSpeedX(1e5);
        scene.probeItem()->setBeamSettings(small);
        scene.startCalculation();
        const Shown before = shownOf(scene);
        QCOMPARE(before.flights.size(), 5);

        scene.probeItem()->setBeamSettings(large);
        QSignalSpy started(&scene, &SimulScene::calculationAboutToStart);
        QSignalSpy finished(&scene, &SimulScene::calculationFinished);
        QCOMPARE(scene.calculationParticlesDone(), -1);
        scene.beginCalculation();
        QCOMPARE(scene.calculationParticlesTotal(), 1000);
        QTRY_VERIFY(scene.calculationParticlesDone() >= 0);
        QVERIFY(scene.calculationParticlesDone() < 1000);
        scene.cancelCalculation();
        QVERIFY(!scene.calculationRunning());
        QTest::qWait(200);
        QCOMPARE(started.size(), 0);
        QCOMPARE(finished.size(), 0);
        const QString same = difference(shownOf(scene), before);
        QVERIFY2(same.isEmpty(), qPrintable(same));

        // Replaced during its beam: only the second request's arrives.
        scene.beginCalculation();
        QTRY_VERIFY(scene.calculationParticlesDone() >= 0);
        scene.probeItem()->setBeamSettings(small);
        scene.beginCalculation();
        QVERIFY(waitForCalculation(&scene));
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
        const QString second = difference(shownOf(scene), before);
        QVERIFY2(second.isEmpty(), qPrintable(second));
    }

    // A scene deleted while its beam runs waits for the beam's threads,
    // which stop within a stride.
    void deletedWhileTheBeamRuns()
    {
        auto scene = std::make_unique<SimulScene>();
        build(*scene, Exact::Method::Simple, 1000, 0, 200000);
        scene->probeItem()->setStartSpeedX(1e5);
        scene->beginCalculation();
        QTRY_VERIFY(scene->calculationParticlesDone() >= 0);
        scene.reset();
        QVERIFY(!scene);
    }
};

VEMO_TEST_MAIN(TestBeamWorker)
#include "tst_beamworker.moc"

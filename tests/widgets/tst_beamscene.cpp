#include "testsupport.h"

#include "core/arrangementfile.h"
#include "core/beam.h"
#include "fields/homobfielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/beampaths.h"
#include "scene/simulscene.h"
#include "widgets/evaluationgroup.h"
#include "widgets/hithistogram.h"

#include <QGraphicsPathItem>
#include <QLabel>
#include <QPen>
#include <QTimeLine>

#include <cmath>

// The beam in the scene: computed with the probe's flight, drawn thin and
// coloured, its particles moved by the animation on the probe's clock, and
// the plates as detectors in their editor and the Auswertung.
class TestBeamScene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void straightParticlesMoveWithTheProbe()
    {
        // Without fields each particle flies straight: at time t it stands at
        // start + v t, in pixels start + v t / (m per px).
        SimulScene scene;
        GraphicsEllipseItem *probe = scene.probeItem();
        probe->setStartSpeedX(2e5);
        probe->setStartSpeedY(-1e5);
        probe->setAdaptiveStepControl(false);
        scene.setTimePerStep(1e-9);
        scene.setSteps(2000);
        Beam::Settings beam;
        beam.particles = 5;
        beam.speedSpread = 40;
        beam.angleSpread = 30;
        probe->setBeamSettings(beam);
        scene.startCalculation();
        const BeamPaths *paths = scene.beamPaths();
        QCOMPARE(paths->flights().size(), qsizetype(5));
        // The middle one is the probe's own flight path: four thin paths.
        QCOMPARE(paths->pathItems().size(), qsizetype(4));
        for (const QGraphicsPathItem *item : paths->pathItems()) {
            QVERIFY(item->pen().isCosmetic());
            QCOMPARE(item->pen().widthF(), 1.0);
        }
        const double mpp = scene.meterPerPx();
        const QPointF start = probe->pos();
        const double total = probe->pathTimes().last();
        for (double value : { 0.0, 0.25, 0.5, 1.0 }) {
            scene.timeLine()->setCurrentTime(int(std::lround(value * scene.timeLineDuration())));
            const double shown = scene.timeLine()->currentValue();
            const double t = shown * total;
            for (int i = 0; i < 5; ++i) {
                const Beam::Member &m = paths->flights().at(i).member;
                const QPointF expected
                    = start + QPointF(m.in.path.startSpeedX, m.in.path.startSpeedY) * (t / mpp);
                const QPointF d = paths->dotPosition(i) - expected;
                QVERIFY2(std::hypot(d.x(), d.y()) < 1e-6,
                    qPrintable(QStringLiteral("particle %1 at %2: off by %3, %4")
                                   .arg(i + 1)
                                   .arg(value)
                                   .arg(d.x())
                                   .arg(d.y())));
            }
            // The probe's own particle stands where the probe does.
            const QPointF d = paths->dotPosition(2) - probe->pos();
            QVERIFY(std::hypot(d.x(), d.y()) < 1e-6);
        }
        // Leaving the flight takes the beam away.
        scene.clearFlightPath();
        QVERIFY(scene.beamPaths()->flights().isEmpty());
        QVERIFY(scene.beamPaths()->pathItems().isEmpty());
    }

    void everyParticleReachesItsEnd()
    {
        // Two particles slower than the probe in a magnetic field: the clock
        // runs until the slowest has flown its steps, the probe waits at its
        // end, and the duration grows by the same factor.
        SimulScene scene;
        auto *field = new HomoBFieldItem(QRectF(0, 0, 4000, 4000));
        scene.connectFieldItem(field);
        scene.addItem(field);
        field->setPos(-2000, -2000);
        field->setFluxDensity(1e-4);
        GraphicsEllipseItem *probe = scene.probeItem();
        probe->setStartSpeedX(1e7);
        probe->setAdaptiveStepLength(0.5);
        scene.setMeterPerPx(0.001);
        scene.setSteps(3000);
        Beam::Settings beam;
        beam.particles = 3;
        beam.speedSpread = 50;
        probe->setBeamSettings(beam);

        // The same flight alone gives the probe's own duration.
        SimulScene alone;
        auto *same = new HomoBFieldItem(QRectF(0, 0, 4000, 4000));
        alone.connectFieldItem(same);
        alone.addItem(same);
        same->setPos(-2000, -2000);
        same->setFluxDensity(1e-4);
        alone.probeItem()->setStartSpeedX(1e7);
        alone.probeItem()->setAdaptiveStepLength(0.5);
        alone.setMeterPerPx(0.001);
        alone.setSteps(3000);
        alone.startCalculation();
        const double probeTime = alone.probeItem()->pathTimes().last();

        scene.startCalculation();
        const QList<Beam::Flight> &flights = scene.beamPaths()->flights();
        // With steps of equal length the slowest particle flies longest.
        const double slowest = flights.first().times.last();
        QVERIFY(slowest > 1.5 * probeTime);
        QCOMPARE(probe->pathTimes().last(), probeTime);
        const double stretch = slowest / probeTime;
        QVERIFY(std::abs(scene.timeLineDuration() - alone.timeLineDuration() * stretch) <= 1.0);
        // At the end every particle stands at its end, the probe at its own.
        scene.timeLine()->setCurrentTime(scene.timeLineDuration());
        for (int i = 0; i < flights.size(); ++i) {
            const QPointF d = scene.beamPaths()->dotPosition(i) - flights.at(i).endPosition();
            QVERIFY2(std::hypot(d.x(), d.y()) < 1e-9, qPrintable(QString::number(i)));
        }
        QCOMPARE(probe->pos(), probe->pathPositions().last());
        // Three quarters on (the slowest flies twice as long) the probe has
        // arrived; the slowest is three quarters through its time.
        scene.timeLine()->setCurrentTime(scene.timeLineDuration() * 3 / 4);
        const double t = scene.timeLine()->currentValue() * slowest;
        QCOMPARE(probe->pos(), probe->pathPositions().last());
        const QPointF d = scene.beamPaths()->dotPosition(0)
            - positionAtTime(flights.first().positions, flights.first().times, t);
        QVERIFY(std::hypot(d.x(), d.y()) < 1e-9);
    }

    void coloursTellSpeedOrParticle()
    {
        Beam::Member slow, middle, fast;
        slow.s = -1;
        fast.s = 1;
        // Blue for the slowest, red for the fastest, between them neither.
        QVERIFY(beamColour(slow, false).blue() > 2 * beamColour(slow, false).red());
        QVERIFY(beamColour(fast, false).red() > 2 * beamColour(fast, false).blue());
        QVERIFY(beamColour(middle, false) != beamColour(slow, false));
        QVERIFY(beamColour(middle, false) != beamColour(fast, false));
        // In a mix the particle decides, not the speed.
        Beam::Member second = slow;
        second.second = true;
        QCOMPARE(beamColour(slow, true), beamColour(fast, true));
        QVERIFY(beamColour(second, true) != beamColour(slow, true));
    }

    void positionBetweenDrawnPoints_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("before the start") << -1.0 << QPointF(0, 0);
        QTest::newRow("on a point") << 1.0 << QPointF(10, 0);
        QTest::newRow("between") << 2.5 << QPointF(10, 7.5);
        QTest::newRow("after the end") << 9.0 << QPointF(10, 20);
    }
    void positionBetweenDrawnPoints()
    {
        QFETCH(double, t);
        QFETCH(QPointF, expected);
        const QList<QPointF> points { QPointF(0, 0), QPointF(10, 0), QPointF(10, 20) };
        const QList<double> times { 0, 1, 5 };
        QCOMPARE(positionAtTime(points, times, t), expected);
    }

    void platesCountTheirHits()
    {
        // Electrons circling in a magnetic field onto a wide plate: every
        // particle hits it; the plate's editor and the Auswertung say how many.
        SimulScene scene;
        auto *field = new HomoBFieldItem(QRectF(0, 0, 600, 600));
        scene.connectFieldItem(field);
        scene.addItem(field);
        field->setPos(-300, -300);
        field->setZValue(10);
        field->setFluxDensity(1e-3);
        auto *plate = new StopperItem(QPointF(0, 0), QPointF(400, 0));
        scene.connectFieldItem(plate);
        scene.addItem(plate);
        plate->setPos(-200, 120);
        plate->setZValue(11);
        GraphicsEllipseItem *probe = scene.probeItem();
        probe->setStartSpeedX(1e7);
        scene.setMeterPerPx(0.001);
        scene.setSteps(20000);
        probe->setAdaptiveStepLength(0.5);
        Beam::Settings beam;
        beam.particles = 7;
        beam.speedSpread = 10;
        probe->setBeamSettings(beam);

        auto *editor = plate->editorWidget();
        auto *hits = editor->findChild<QLabel *>(QStringLiteral("plateHitsLabel"));
        QVERIFY(hits);
        QCOMPARE(hits->text(), QStringLiteral("kein Strahl"));
        EvaluationGroup evaluation(&scene);

        scene.startCalculation();
        const QList<Beam::Flight> &flights = scene.beamPaths()->flights();
        int ended = 0;
        for (const Beam::Flight &f : flights)
            ended += f.end == Integration::PathEnd::Stopper ? 1 : 0;
        QVERIFY(ended > 0);
        QCOMPARE(plate->beamHits().size(), qsizetype(ended));
        QCOMPARE(hits->text(), QString::number(ended));
        const auto *histogram = editor->findChild<HitHistogram *>();
        QVERIFY(histogram);
        int counted = 0;
        for (int c : histogram->counts())
            counted += c;
        QCOMPARE(counted, ended);
        // Each hit lies on the plate's face: its x from the plate's corner.
        for (const Beam::Flight &f : flights) {
            if (f.end != Integration::PathEnd::Stopper)
                continue;
            QVERIFY(std::abs(f.hit.along - (f.hit.point.x() - plate->scenePos().x())) < 1e-9);
        }
        auto *row = evaluation.findChild<QLabel *>(QStringLiteral("evaluationPlateHits"));
        QVERIFY(row);
        QCOMPARE(row->text(), QStringLiteral("Feld 2: %1, ohne Treffer: %2")
                                  .arg(ended)
                                  .arg(flights.size() - ended));

        // Back in edit mode the paths go, the plate keeps what it counted.
        scene.clearFlightPath();
        QVERIFY(scene.beamPaths()->pathItems().isEmpty());
        QCOMPARE(hits->text(), QString::number(ended));
        // One particle alone: no beam, and the plates say so again.
        probe->setBeamParticles(1);
        scene.startCalculation();
        QVERIFY(scene.beamPaths()->flights().isEmpty());
        QCOMPARE(hits->text(), QStringLiteral("kein Strahl"));
        QCOMPARE(row->text(), QStringLiteral("kein Strahl"));
    }

    void openAndSaveKeepTheBeam()
    {
        SimulScene scene;
        ArrangementRecords records = recordsOfScene(&scene);
        QVERIFY(records.beam.isEmpty());
        Beam::Settings beam;
        beam.particles = 21;
        beam.speedSpread = 20;
        beam.secondMasse = 3.6516643172072545e-26;
        beam.secondCharge = 1.602176634e-19;
        beam.secondShare = 10;
        records.beam = Beam::record(beam);
        openArrangement(&scene, records);
        QVERIFY(scene.probeItem()->beamSettings() == beam);
        QCOMPARE(recordsOfScene(&scene).beam, records.beam);
        // A file without it sends no beam, whatever was open before.
        records.beam.clear();
        openArrangement(&scene, records);
        QVERIFY(scene.probeItem()->beamSettings() == Beam::Settings());
        QVERIFY(recordsOfScene(&scene).beam.isEmpty());
    }
};

VEMO_TEST_MAIN(TestBeamScene)
#include "tst_beamscene.moc"

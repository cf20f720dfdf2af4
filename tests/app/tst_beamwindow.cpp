// A beam of 1000 particles through the real window: the Wien filter with its
// slit and screen, fine steps, so that the beam alone takes seconds. The
// event loop keeps turning while the particles fly (the longest pause
// between two ticks of a 10 ms timer stays below 100 ms), the progress bar
// counts the particles, and Escape stops the beam and returns to edit mode
// with nothing changed.

#include "testsupport.h"
#include "gapmeter.h"

#include "app/vemo.h"
#include "core/beam.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/beampaths.h"
#include "scene/simulscene.h"
#include "scene/undocommands.h"

#include <QAction>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

#include <memory>

namespace {

constexpr int kParticles = 1000;

void addField(SimulScene *scene, FieldItem *item, QPointF pos)
{
    scene->connectFieldItem(item);
    scene->addItem(item);
    item->setPos(pos);
}

// The Wien filter of the examples (E/B = 1e7 m/s, a slit of two plates and
// a screen, "genau") with 1000 electrons and steps over a hundred times finer.
void buildWienBeam(vemo &window)
{
    SimulScene *scene = window.simulScene();
    scene->setTimePerStep(1e-10);
    scene->setSteps(1000000);
    scene->setMeterPerPx(0.0005);
    scene->setIntegrationMethod(Exact::Method::Exact);
    GraphicsEllipseItem *probe = scene->probeItem();
    probe->setMasse(9.10938188e-31);
    probe->setCharge(-1.6e-19);
    probe->setStartSpeedX(1e7);
    probe->setStartSpeedY(0);
    probe->setAdaptiveStepLength(0.003);
    probe->setAdaptiveStepControl(true);
    auto *e = new HomoEFieldItem(QRectF(0, 0, 198, 98));
    addField(scene, e, QPointF(50, -50));
    e->setFieldPower(1e4);
    auto *b = new HomoBFieldItem(QRectF(0, 0, 198, 98));
    addField(scene, b, QPointF(50, -50));
    b->setFluxDensity(1e-3);
    b->setIsDirectionIntoPlane(true);
    addField(scene, new StopperItem(QPointF(0, 0), QPointF(10, 78)), QPointF(260, -80));
    addField(scene, new StopperItem(QPointF(0, 0), QPointF(10, 78)), QPointF(260, 2));
    addField(scene, new StopperItem(QPointF(0, 0), QPointF(10, 160)), QPointF(330, -80));
    Beam::Settings beam;
    beam.particles = kParticles;
    beam.speedSpread = 20;
    probe->setBeamSettings(beam);
}

QAction *action(vemo &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

int plateHits(const SimulScene *scene)
{
    int hits = 0;
    for (const StopperItem *plate : scene->stopperItems())
        hits += int(plate->beamHits().size());
    return hits;
}

} // namespace

class TestBeamWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<vemo>();
        m_window->resize(1200, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        buildWienBeam(*m_window);
        m_window->setArrangementModified(false);
    }
    void cleanup() { m_window.reset(); }

    // Entering simulation mode until the beam is drawn: the event loop
    // never pauses for 100 ms, the progress bar counts the particles, and
    // every particle arrives, on the plates.
    void windowStaysResponsive()
    {
        vemo &window = *m_window;
        SimulScene *scene = window.simulScene();
        auto *progress = window.findChild<QProgressBar *>(QStringLiteral("calculationProgress"));
        QVERIFY(progress);
        int particlesShown = -1;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (progress->isVisible() && progress->maximum() == kParticles
                && progress->text().endsWith(QStringLiteral("Teilchen")))
                particlesShown = std::max(particlesShown, progress->value());
        });
        watch.start();
        QSignalSpy finished(scene, &SimulScene::calculationFinished);
        GapMeter gaps;
        QElapsedTimer clock;
        gaps.start();
        clock.start();
        action(window, "simulModeAct")->trigger();
        QVERIFY(!finished.isEmpty() || finished.wait(180000));
        // The paths are painted too.
        QTest::qWait(300);
        const double runMs = clock.nsecsElapsed() / 1e6;
        const double longest = gaps.longestMs();
        qInfo("a beam of %d particles until drawn: %.0f ms, longest pause of the event loop: "
              "%.1f ms",
            kParticles, runMs, longest);
        QCOMPARE(scene->beamPaths()->flights().size(), qsizetype(kParticles));
        QCOMPARE(plateHits(scene), kParticles);
        QVERIFY2(particlesShown >= 0 && particlesShown <= kParticles,
            qPrintable(QString::number(particlesShown)));
        QVERIFY(!progress->isVisible());
        if (kSanitized)
            QSKIP("the sanitizer slows every pause by a large factor");
        QVERIFY2(longest < 100, qPrintable(QStringLiteral("%1 ms").arg(longest)));
    }

    // Escape while the particles fly: edit mode at once, the arrangement,
    // its unsaved state and the undo steps as they were, no beam drawn nor
    // handed to the plates, and nothing arrives later.
    void escapeStopsTheBeam()
    {
        vemo &window = *m_window;
        SimulScene *scene = window.simulScene();
        scene->probeItem()->setStartSpeedY(1e3);
        window.history()->commit();
        const bool modified = window.isArrangementModified();
        const int count = window.undoStack()->count();
        const int index = window.undoStack()->index();
        const QList<QVariant> sceneRecord = scene->toData();
        const QList<QVariant> probeRecord = scene->probeItem()->toData();
        QSignalSpy finished(scene, &SimulScene::calculationFinished);

        action(window, "simulModeAct")->trigger();
        QCOMPARE(window.windowMode(), vemo::SimulMode);
        auto *progress = window.findChild<QProgressBar *>(QStringLiteral("calculationProgress"));
        QTRY_VERIFY(scene->calculationParticlesDone() >= 0);
        QTRY_COMPARE(progress->maximum(), kParticles);
        QVERIFY(scene->calculationRunning());
        QVERIFY(scene->calculationParticlesDone() < kParticles);
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(window.windowMode(), vemo::EditMode);
        QVERIFY(!scene->calculationRunning());
        QVERIFY(!progress->isVisible());
        QTest::qWait(300);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(window.isArrangementModified(), modified);
        QCOMPARE(window.undoStack()->count(), count);
        QCOMPARE(window.undoStack()->index(), index);
        QCOMPARE(scene->toData(), sceneRecord);
        QCOMPARE(scene->probeItem()->toData(), probeRecord);
        QVERIFY(scene->beamPaths()->flights().isEmpty());
        QVERIFY(scene->beamPaths()->pathItems().isEmpty());
        QCOMPARE(plateHits(scene), 0);
        QVERIFY(scene->flightPathItem()->path().isEmpty());
    }

private:
    std::unique_ptr<vemo> m_window;
};

VEMO_TEST_MAIN(TestBeamWindow)
#include "tst_beamwindow.moc"

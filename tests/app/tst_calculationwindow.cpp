// A long calculation through the real window: the fine-beam tube at
// 5,000,000 steps. The event loop keeps turning while it runs (the longest
// pause between two ticks of a 10 ms timer stays below 100 ms), the status
// bar shows the steps done, Escape or the cancel button stop it and return
// to edit mode with nothing changed, a second request replaces the first,
// and closing the window while it runs neither hangs nor crashes.

#include "testsupport.h"

#include "app/vemo.h"
#include "fields/homobfielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "scene/undocommands.h"

#include <QAction>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <memory>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr int kSteps = 5000000;

// The fine-beam tube of the examples: an electron at 1e7 m/s circling in a
// magnetic region, with the method "genau".
void buildFineBeam(vemo &window)
{
    SimulScene *scene = window.simulScene();
    scene->setTimePerStep(1e-10);
    scene->setSteps(kSteps);
    scene->setMeterPerPx(0.0005);
    scene->setIntegrationMethod(Exact::Method::Exact);
    GraphicsEllipseItem *probe = scene->probeItem();
    probe->setMasse(9.10938188e-31);
    probe->setCharge(-1.6e-19);
    probe->setStartSpeedX(1e7);
    probe->setStartSpeedY(0);
    probe->setAdaptiveStepLength(0.2);
    probe->setAdaptiveStepControl(true);
    auto *field = new HomoBFieldItem(QRectF(0, 0, 320, 320));
    scene->connectFieldItem(field);
    scene->addItem(field);
    field->setPos(-160, -60);
    field->setFluxDensity(1.1386727e-3);
    field->setIsDirectionIntoPlane(true);
}

// The longest pause between two ticks of a 10 ms timer while it runs.
class GapMeter : public QObject
{
public:
    GapMeter()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_timer.start();
    }
    double longestMs() const { return m_longest / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

QAction *action(vemo &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

} // namespace

class TestCalculationWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<vemo>();
        m_window->resize(1200, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        buildFineBeam(*m_window);
        m_window->setArrangementModified(false);
    }
    void cleanup() { m_window.reset(); }

    // Entering simulation mode until the path is drawn: the event loop
    // never pauses for 100 ms, and the progress bar counts the steps.
    void windowStaysResponsive()
    {
        vemo &window = *m_window;
        SimulScene *scene = window.simulScene();
        auto *progress = window.findChild<QProgressBar *>(QStringLiteral("calculationProgress"));
        QVERIFY(progress);
        int largestShown = 0;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this,
            [&] { largestShown = std::max(largestShown, progress->value()); });
        watch.start();
        QSignalSpy finished(scene, &SimulScene::calculationFinished);
        GapMeter gaps;
        QElapsedTimer clock;
        gaps.start();
        clock.start();
        action(window, "simulModeAct")->trigger();
        QVERIFY(!finished.isEmpty() || finished.wait(180000));
        // The path is painted too.
        QTest::qWait(300);
        const double runMs = clock.nsecsElapsed() / 1e6;
        const double longest = gaps.longestMs();
        qInfo("entering simulation mode until drawn: %.0f ms, longest pause of the event loop: "
              "%.1f ms",
            runMs, longest);
        QCOMPARE(scene->probeItem()->pathPositions().size(), qsizetype(kSteps));
        QVERIFY(!scene->flightPathItem()->path().isEmpty());
        QVERIFY2(largestShown > 0 && largestShown <= kSteps, qPrintable(QString::number(largestShown)));
        QVERIFY(!progress->isVisible());
        if (kSanitized)
            QSKIP("the sanitizer slows every pause by a large factor");
        QVERIFY2(longest < 100, qPrintable(QStringLiteral("%1 ms").arg(longest)));
    }

    void cancelReturnsToEditMode_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("cancel button") << false;
    }

    // Stopped halfway: edit mode again, the arrangement, its unsaved state
    // and the undo steps as they were, and no result arrives later.
    void cancelReturnsToEditMode()
    {
        QFETCH(bool, byEscape);
        vemo &window = *m_window;
        SimulScene *scene = window.simulScene();
        // A change, so the history has a step to keep.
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
        QTRY_VERIFY(progress->value() > 0);
        QVERIFY(scene->calculationRunning());
        QCOMPARE(window.statusBar()->currentMessage(),
            QStringLiteral("Berechne Flugbahn. Bitte Warten ..."));
        if (byEscape) {
            QTest::keyClick(&window, Qt::Key_Escape);
        } else {
            auto *cancel
                = window.findChild<QToolButton *>(QStringLiteral("cancelCalculationButton"));
            QVERIFY(cancel->isVisible());
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        QCOMPARE(window.windowMode(), vemo::EditMode);
        QVERIFY(!scene->calculationRunning());
        QVERIFY(!progress->isVisible());
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
        QTest::qWait(300);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(window.isArrangementModified(), modified);
        QCOMPARE(window.undoStack()->count(), count);
        QCOMPARE(window.undoStack()->index(), index);
        QCOMPARE(scene->toData(), sceneRecord);
        QCOMPARE(scene->probeItem()->toData(), probeRecord);
        QVERIFY(scene->flightPathItem()->path().isEmpty());
    }

    // "Berechnen" while a run goes on starts afresh: one flight arrives,
    // the second one's.
    void secondRequestReplacesTheFirst()
    {
        vemo &window = *m_window;
        SimulScene *scene = window.simulScene();
        QSignalSpy finished(scene, &SimulScene::calculationFinished);
        action(window, "simulModeAct")->trigger();
        QTRY_VERIFY(scene->calculationStepsDone() > 0);
        scene->setSteps(1000);
        action(window, "calculateAct")->trigger();
        QVERIFY(finished.wait(60000));
        QTest::qWait(300);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(scene->probeItem()->pathPositions().size(), qsizetype(1000));
        QCOMPARE(window.windowMode(), vemo::SimulMode);
    }

    // Closed and deleted mid-run: the thread stops, nothing is left waiting.
    void closedWhileRunning()
    {
        vemo &window = *m_window;
        action(window, "simulModeAct")->trigger();
        QTRY_VERIFY(window.simulScene()->calculationStepsDone() > 0);
        window.close();
        QElapsedTimer clock;
        clock.start();
        m_window.reset();
        qInfo("deleted mid-run in %.0f ms", clock.nsecsElapsed() / 1e6);
        QVERIFY(!m_window);
    }

private:
    std::unique_ptr<vemo> m_window;
};

VEMO_TEST_MAIN(TestCalculationWindow)
#include "tst_calculationwindow.moc"

// The status message of the calculation is painted before the synchronous
// run starts, with the wait cursor set.

#include "testsupport.h"

#include "app/vemo.h"
#include "core/exactstep.h"
#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QAction>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>

class TestCalculationNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The run goes on beside the window: while it runs, the status bar
    // says so beside the progress bar and its cancel button, with no wait
    // cursor; once it is done, all of that goes.
    void messageBesideTheProgressWhileRunning()
    {
        vemo window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *progress = window.findChild<QProgressBar *>(QStringLiteral("calculationProgress"));
        auto *cancel = window.findChild<QToolButton *>(QStringLiteral("cancelCalculationButton"));
        QVERIFY(progress && cancel);
        QVERIFY(!progress->isVisible());
        window.findChild<QAction *>(QStringLiteral("calculateAct"))->trigger();
        QVERIFY(window.simulScene()->calculationRunning());
        QCOMPARE(window.statusBar()->currentMessage(),
            QStringLiteral("Berechne Flugbahn. Bitte Warten ..."));
        QVERIFY(progress->isVisible());
        QVERIFY(cancel->isVisible());
        QCOMPARE(progress->maximum(), window.simulScene()->steps());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(waitForCalculation(window.simulScene()));
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
        QVERIFY(!progress->isVisible());
        QVERIFY(!cancel->isVisible());
        QVERIFY(window.simulScene()->probeItem()->pathPositions().size() > 1);
    }

    void startSpeedAtLightSpeedIsSaid_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("vx");
        QTest::addColumn<double>("vy");
        QTest::addColumn<QString>("message");
        const QString exact = QStringLiteral(
            "Die Startgeschwindigkeit liegt nicht unter der Lichtgeschwindigkeit: gerechnet wird "
            "mit der größten Geschwindigkeit unter c in derselben Richtung.");
        const QString simple = QStringLiteral(
            "Die Startgeschwindigkeit liegt nicht unter der Lichtgeschwindigkeit: die Masse wird "
            "mit der größten Geschwindigkeit unter c gerechnet, die Geschwindigkeit selbst nicht "
            "begrenzt.");
        const int genau = int(Exact::Method::Exact);
        const int einfach = int(Exact::Method::Simple);
        const double c = 299792458.0;
        QTest::newRow("genau, c") << genau << c << 0.0 << exact;
        QTest::newRow("genau, both components 0.8 c") << genau << 0.8 * c << -0.8 * c << exact;
        QTest::newRow("einfach, c") << einfach << 0.0 << -c << simple;
        QTest::newRow("einfach, both components 0.8 c") << einfach << 0.8 * c << 0.8 * c << simple;
        QTest::newRow("genau, below c") << genau << 0.99 * c << 0.0 << QString();
        QTest::newRow("einfach, below c") << einfach << 0.6 * c << 0.6 * c << QString();
    }

    // A start speed the calculation cannot take as it is: the status bar
    // says what became of it.
    void startSpeedAtLightSpeedIsSaid()
    {
        QFETCH(int, method);
        QFETCH(double, vx);
        QFETCH(double, vy);
        QFETCH(QString, message);
        vemo window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SimulScene *scene = window.simulScene();
        scene->setIntegrationMethod(Exact::Method(method));
        scene->setSteps(200);
        scene->probeItem()->setStartSpeedX(vx);
        scene->probeItem()->setStartSpeedY(vy);
        window.findChild<QAction *>(QStringLiteral("calculateAct"))->trigger();
        QVERIFY(waitForCalculation(scene));
        QCOMPARE(window.statusBar()->currentMessage(), message);
    }

    // A run that uses up its steps because an alternating region held each
    // step to a fiftieth of its period says so; the same run at a frequency
    // that does not limit the steps, or ending on a plate, says nothing.
    void stepLimitOfAnAlternatingRegionIsNamed_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("message");
        QTest::newRow("1e30 Hz")
            << 1e30 << 2000
            << "Die Schritte wurden in einem Wechselfeld auf ein Fünfzigstel der Periode begrenzt "
               "(2e-32 s je Schritt).";
        QTest::newRow("50 Hz, steps of 1e-10 s") << 50.0 << 2000 << QString();
        QTest::newRow("static") << 0.0 << 2000 << QString();
    }
    void stepLimitOfAnAlternatingRegionIsNamed()
    {
        QFETCH(double, frequency);
        QFETCH(int, steps);
        QFETCH(QString, message);
        vemo window;
        SimulScene *scene = window.simulScene();
        scene->setSteps(steps);
        scene->setTimePerStep(1e-10);
        scene->probeItem()->setAdaptiveStepControl(false);
        scene->probeItem()->setStartSpeedX(1e6);
        auto *field = new HomoEFieldItem(QRectF(0, 0, 400, 200));
        field->setPos(-100, -100);
        field->setFieldPower(100);
        field->setFrequency(frequency);
        scene->addItem(field);
        window.findChild<QAction *>(QStringLiteral("calculateAct"))->trigger();
        QVERIFY(waitForCalculation(scene));
        QCOMPARE(scene->probeItem()->stopReason(), GraphicsEllipseItem::StopReason::MaxSteps);
        QCOMPARE(window.statusBar()->currentMessage(), message);
    }
};

VEMO_TEST_MAIN(TestCalculationNotice)
#include "tst_calculationnotice.moc"

// The settings and data forms of the docks as widgets of their own, bound
// to a scene without a window: what the user types reaches the scene and
// its probe, and what they announce reaches the form.

#include "testsupport.h"

#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/animationsettingswidget.h"
#include "widgets/calculationsettingswidget.h"
#include "widgets/probedatawidget.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

// Finds a child by its object name at any depth of the form. A missing name ends the whole test
// run through qFatal, so callers use the result without a null check.
template<typename T> T *child(QWidget *form, const char *name)
{
    T *found = form->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Replaces the box's text as a user would and confirms it with Enter.
void type(QAbstractSpinBox *box, const QString &text)
{
    // The keys go to the box's inner line edit. With everything selected first, they replace the
    // old number instead of being inserted into it.
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// In each test the scene is declared before the form that points to it, so the form is destroyed
// first.
class TestDockForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calculationSettingsBothWays()
    {
        SimulScene scene;
        CalculationSettingsWidget form(&scene);
        form.show();
        // The simulated clicks below aim at a child's centre, so the form has to be shown and laid
        // out before they are sent.
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        auto *steps = child<QSpinBox>(&form, "stepsField");
        QCOMPARE(steps->value(), scene.steps());
        QSignalSpy stepsSpy(&scene, &SimulScene::stepsChanged);
        type(steps, QStringLiteral("1234"));
        QCOMPARE(scene.steps(), 1234);
        // One signal for four digits and Enter: 1, 12 and 123 must not reach the scene on the way
        // to 1234.
        QCOMPARE(stepsSpy.count(), 1);
        scene.setSteps(77);
        QCOMPARE(steps->value(), 77);

        auto *meter = child<QDoubleSpinBox>(&form, "meterPerPxField");
        scene.setMeterPerPx(2.5e-3);
        // A double spin box rounds to its decimals, so this also needs a field with at least four
        // of them; with Qt's default of two, 0.0025 would read back as 0.
        QCOMPARE(meter->value(), 2.5e-3);
        type(meter, QStringLiteral("4e-2"));
        QCOMPARE(scene.meterPerPx(), 4e-2);

        auto *adaptive = child<QCheckBox>(&form, "adaptiveStepControlField");
        auto *length = child<QDoubleSpinBox>(&form, "adaptiveStepLengthField");
        GraphicsEllipseItem *probe = scene.probeItem();
        QCOMPARE(adaptive->isChecked(), probe->adaptiveStepControl());
        QVERIFY(length->isEnabled());
        QTest::mouseClick(adaptive, Qt::LeftButton);
        QCOMPARE(probe->adaptiveStepControl(), adaptive->isChecked());
        QCOMPARE(length->isEnabled(), adaptive->isChecked());
        // Negating the present state makes this a real change whatever the click left behind, so
        // the check box can only match by following the probe.
        probe->setAdaptiveStepControl(!adaptive->isChecked());
        QCOMPARE(adaptive->isChecked(), probe->adaptiveStepControl());
        probe->setAdaptiveStepLength(0.5);
        QCOMPARE(length->value(), 0.5);
    }

    // The duration goes out as a signal (the window turns it into
    // milliseconds and stops the animation) and comes back through
    // setDuration; the speed field passes every keystroke on.
    void animationSettingsBothWays()
    {
        SimulScene scene;
        AnimationSettingsWidget form(&scene, 12.5);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        auto *duration = child<QDoubleSpinBox>(&form, "durationField");
        QCOMPARE(duration->value(), 12.5);
        QSignalSpy durationSpy(&form, &AnimationSettingsWidget::durationChanged);
        form.setDuration(3);
        QCOMPARE(duration->value(), 3.0);
        // setDuration announces the new value through the same signal. Taking the entry out
        // empties the spy, so the count of 1 after the Up key belongs to the key alone: one step
        // from 3 to 4.
        QCOMPARE(durationSpy.count(), 1);
        QCOMPARE(durationSpy.takeFirst().at(0).toDouble(), 3.0);
        QTest::keyClick(duration, Qt::Key_Up);
        QCOMPARE(durationSpy.count(), 1);
        QCOMPARE(durationSpy.takeFirst().at(0).toDouble(), 4.0);

        auto *speed = child<QDoubleSpinBox>(&form, "pxPerSecField");
        QSignalSpy speedSpy(&scene, &SimulScene::pxPerSecChanged);
        QLineEdit *edit = speed->findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("42"));
        // Keyboard tracking: "4", then "42", without Enter.
        QCOMPARE(scene.pxPerSec(), 42.0);
        QCOMPARE(speedSpy.count(), 2);
        scene.setPxPerSec(7);
        QCOMPARE(speed->value(), 7.0);

        auto *path = child<QCheckBox>(&form, "flightPathVisibleField");
        QTest::mouseClick(path, Qt::LeftButton);
        QCOMPARE(scene.isFlightPathVisible(), path->isChecked());

        auto *realTime = child<QLabel>(&form, "realSimulTimeLabel");
        QCOMPARE(realTime->text(), QStringLiteral("keine Daten"));
        // Emitting the scene's signal from here spares the test a calculation; the label must
        // replace its placeholder with the text as given.
        Q_EMIT scene.realSimulTimeChanged(QStringLiteral("1,5 s"));
        QCOMPARE(realTime->text(), QStringLiteral("1,5 s"));
    }

    void probeDataFollowsTheSwitch()
    {
        SimulScene scene;
        ProbeDataWidget form(&scene);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        auto *active = child<QCheckBox>(&form, "scenePosLablesActiveField");
        auto *position = child<QGroupBox>(&form, "positionGroup");
        auto *speed = child<QGroupBox>(&form, "speedGroup");
        // The two groups are enabled only while the switch is on, from the start and after each
        // change.
        QCOMPARE(active->isChecked(), scene.scenePosLablesActive());
        QCOMPARE(position->isEnabled(), scene.scenePosLablesActive());
        QCOMPARE(speed->isEnabled(), scene.scenePosLablesActive());

        QTest::mouseClick(active, Qt::LeftButton);
        QCOMPARE(scene.scenePosLablesActive(), active->isChecked());
        QCOMPARE(position->isEnabled(), active->isChecked());
        QCOMPARE(speed->isEnabled(), active->isChecked());
        scene.setScenePosLablesActive(!active->isChecked());
        QCOMPARE(active->isChecked(), scene.scenePosLablesActive());

        // The texts arrive ready formatted, unit included, so the labels have to show them
        // unchanged.
        Q_EMIT scene.probeItem()->ScenePosXChangedPixel(QStringLiteral("12,00 px"));
        Q_EMIT scene.probeSpeedChanged(QStringLiteral("3,00 m/s"));
        QCOMPARE(child<QLabel>(&form, "posXPixelLabel")->text(), QStringLiteral("12,00 px"));
        QCOMPARE(child<QLabel>(&form, "speedLabel")->text(), QStringLiteral("3,00 m/s"));
    }
};

VEMO_TEST_MAIN(TestDockForms)
#include "tst_dockforms.moc"

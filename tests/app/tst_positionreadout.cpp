// The position read-out of the data dock shows where the probe is drawn:
// paused, after Stop and after a reset; and every new run puts the whole
// read-out on that run's start. Driven by clicks on the tool bar, the dock's
// check box, typed values and the window's keys.

#include "testsupport.h"

#include "app/dialogs.h"
#include "app/vemo.h"
#include "core/numbertext.h"
#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

// Each test gets its own window, already in simulation mode with a calculated path and the
// read-out switched on by init. The checks compare the text of the dock's labels with text
// formatted here from the probe's values.
class TestPositionReadout : public QObject
{
    Q_OBJECT

    std::unique_ptr<vemo> m_window;

    // Finds an action by its object name; an unknown name gives a null pointer, which the callers
    // use unchecked.
    QAction *act(const char *name) { return m_window->findChild<QAction *>(QLatin1String(name)); }

    QString label(const char *name)
    {
        return m_window->findChild<QLabel *>(QLatin1String(name))->text();
    }

    // Clicks the tool button that a user would see for the action. An action can sit in several
    // bars or in a hidden one, so the first visible button is taken; without one the test fails
    // with the action's name.
    void click(const char *actionName)
    {
        QAction *action = act(actionName);
        for (QToolBar *bar : m_window->findChildren<QToolBar *>()) {
            if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action))) {
                if (button->isVisible()) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
        }
        QFAIL(actionName);
    }

    // The expected texts use formatGeneral with the same unit suffix as the labels, so a
    // comparison covers number format and unit as well as the value.
    static QString px(double v) { return formatGeneral(v, 3) + QStringLiteral(" px"); }
    static QString mps(double v) { return formatGeneral(v, 3) + QStringLiteral(" m/s"); }

    // The probe editor's field in the row labelled so.
    QDoubleSpinBox *probeField(const QString &rowLabel)
    {
        // Looks through every group box of the probe dock for a grid row whose column 0 holds the
        // label text, and returns the spin box in column 1. The result is null if no row matches
        // or the widget there is of another type.
        auto *dock = m_window->findChild<QDockWidget *>(QStringLiteral("probeDock"));
        for (QGroupBox *group : dock->findChildren<QGroupBox *>()) {
            auto *grid = qobject_cast<QGridLayout *>(group->layout());
            // A group without a grid layout is skipped by the test of grid; empty cells give null
            // items, which the checks below allow for.
            for (int row = 0; grid && row < grid->rowCount(); ++row) {
                QLayoutItem *label = grid->itemAtPosition(row, 0);
                QLayoutItem *field = grid->itemAtPosition(row, 1);
                auto *text = label ? qobject_cast<QLabel *>(label->widget()) : nullptr;
                if (text && field && text->text() == rowLabel)
                    return qobject_cast<QDoubleSpinBox *>(field->widget());
            }
        }
        return nullptr;
    }

    // Window shortcuts only fire in the active window, so the window is activated and waited for
    // before the keys are sent.
    void pressKeys(QKeySequence keys)
    {
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keySequence(m_window.get(), keys);
    }

    GraphicsEllipseItem *probe() { return m_window->simulScene()->probeItem(); }

    void expectShown(QPointF p)
    {
        QCOMPARE(label("posXPixelLabel"), px(p.x()));
        QCOMPARE(label("posYPixelLabel"), px(p.y()));
    }

private Q_SLOTS:
    // Answers every question at once, since a modal box would block the run: Yes where that button
    // is offered, otherwise Discard.
    void initTestCase()
    {
        Dialogs::current().question = [](QWidget *, const QString &, const QString &,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton) {
            return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Discard;
        };
    }

    void init()
    {
        m_window = std::make_unique<vemo>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // A probe that flies to the right and down.
        probe()->setPos(-20, 10);
        probe()->setStartSpeedX(3e5);
        probe()->setStartSpeedY(1e5);
        // Without a charge the speed stays at its start values during the flight, which
        // newRunShowsItsStart relies on when it expects 3e5 after a pause.
        probe()->setCharge(0);
        m_window->simulScene()->setTimeLineDuration(2000);
        act("simulModeAct")->trigger();
        QVERIFY(waitForCalculation(m_window->simulScene()));
        QVERIFY(probe()->pathPositions().size() > 10);
        auto *active
            = m_window->findChild<QCheckBox *>(QStringLiteral("scenePosLablesActiveField"));
        QVERIFY(active);
        // The click toggles the box, so the check that follows also proves that it was off in a
        // new window.
        active->click();
        QVERIFY(active->isChecked());
    }
    void cleanup() { m_window.reset(); }

    void followsTheDrawnProbe()
    {
        const QPointF start = probe()->pos();
        click("playPauseAct");
        // Waits until the probe has really moved, so that a read-out stuck at the start cannot
        // pass.
        QTRY_VERIFY(probe()->pos().x() > start.x() + 5);
        click("playPauseAct");
        QVERIFY(!act("playPauseAct")->isChecked());
        // Paused: the read-out names the point where the probe stands.
        expectShown(probe()->scenePos());
        // Looks again a little later, in case an update still pending from the flight changes the
        // labels after the pause.
        QTest::qWait(50);
        expectShown(probe()->scenePos());

        click("stopAct");
        QCOMPARE(probe()->pos(), start);
        expectShown(start);
    }

    // A new run shows its own start at once, the speed with the position,
    // whether the read-out is switched on or greyed; not the previous run's
    // last values until Play or Stop.
    void newRunShowsItsStart_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("active");
        QTest::newRow("start speed typed, read-out on") << false << true;
        QTest::newRow("start speed typed, read-out off") << false << false;
        QTest::newRow("reset, read-out on") << true << true;
        QTest::newRow("reset, read-out off") << true << false;
    }
    void newRunShowsItsStart()
    {
        QFETCH(bool, reset);
        QFETCH(bool, active);
        // Plays the first run past x = -10 and pauses, so the labels hold values that differ from
        // the start at x = -20. Without this, left-over values could not be told from the new
        // run's start.
        click("playPauseAct");
        QTRY_VERIFY(probe()->pos().x() > -10);
        click("playPauseAct");
        QCOMPARE(label("speedXLabel"), mps(3e5));
        if (!active)
            m_window->findChild<QCheckBox *>(QStringLiteral("scenePosLablesActiveField"))->click();

        pressKeys(QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(m_window->windowMode(), vemo::EditMode);
        QPointF start(-20, 10);
        double vx = 0;
        double vy = 0;
        if (reset) {
            // Reset puts the probe at the origin with no speed, so vx and vy keep their zeros.
            act("resetAllAct")->trigger();
            start = QPointF(0, 0);
        } else {
            // Only the x speed is typed below; 1e5 is the y speed that init has set.
            vx = -4.5e5;
            vy = 1e5;
            QDoubleSpinBox *field = probeField(QStringLiteral("Startgeschwindigkeit x:"));
            QVERIFY(field);
            field->setFocus();
            // Selecting everything makes the typed text replace the old value, and Return commits
            // it; the comparison after that confirms that the probe took it over.
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("-4.5e+5"));
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(probe()->startSpeedX(), vx);
        }
        pressKeys(QKeySequence(Qt::CTRL | Qt::Key_R));
        QVERIFY(waitForCalculation(m_window->simulScene()));
        QCOMPARE(m_window->windowMode(), vemo::SimulMode);
        QCOMPARE(probe()->pathSpeedsX().first(), vx);

        // Plain comparisons without a retry: the labels must be right as soon as the calculation
        // is done.
        expectShown(start);
        QCOMPARE(label("speedXLabel"), mps(vx));
        QCOMPARE(label("speedYLabel"), mps(vy));
        // The total is the length of the speed vector; for -4.5e5 and 1e5 that is about 4.61e5
        // m/s.
        QCOMPARE(label("speedLabel"), mps(std::hypot(vx, vy)));
    }

    // Stop after the read-out was switched off mid-flight: the greyed
    // read-out shows the start, its speed with its place.
    void stopWithReadOutOff()
    {
        pressKeys(QKeySequence(Qt::CTRL | Qt::Key_E));
        // A field that speeds the electron up, so the speed changes in flight.
        auto *field = new HomoEFieldItem(QRectF(0, 0, 400, 200));
        m_window->simulScene()->connectFieldItem(field);
        m_window->simulScene()->addItem(field);
        // The field now covers x from -100 to 300 and y from -100 to 100, so the probe starts
        // inside it at (-20, 10).
        field->setPos(-100, -100);
        field->setFieldPower(-1e3);
        probe()->setCharge(-1.6e-19);
        pressKeys(QKeySequence(Qt::CTRL | Qt::Key_R));
        QVERIFY(waitForCalculation(m_window->simulScene()));
        QCOMPARE(m_window->windowMode(), vemo::SimulMode);
        auto *active
            = m_window->findChild<QCheckBox *>(QStringLiteral("scenePosLablesActiveField"));
        QVERIFY(active->isChecked());
        const QPointF start = probe()->pos();

        click("playPauseAct");
        QTRY_VERIFY(probe()->pos().x() > start.x() + 5);
        click("playPauseAct");
        // Proves that the flight has changed the y speed; otherwise the check for 1e5 after Stop
        // would hold even if the label were never updated.
        QVERIFY(label("speedYLabel") != mps(1e5));
        active->click();
        QVERIFY(!active->isChecked());
        click("stopAct");
        QCOMPARE(probe()->pos(), start);
        expectShown(start);
        QCOMPARE(label("speedXLabel"), mps(3e5));
        QCOMPARE(label("speedYLabel"), mps(1e5));
        // The start values 3e5 and 1e5 give about 3.16e5 m/s.
        QCOMPARE(label("speedLabel"), mps(std::hypot(3e5, 1e5)));
    }

    void afterReset()
    {
        click("playPauseAct");
        QTRY_VERIFY(probe()->pos().x() > -15);
        // Resets the scene while the probe is still in flight, without a pause or Stop before it.
        m_window->simulScene()->resetScene();
        QCOMPARE(probe()->pos(), QPointF(0, 0));
        expectShown(QPointF(0, 0));
    }
};

VEMO_TEST_MAIN(TestPositionReadout)
#include "tst_positionreadout.moc"

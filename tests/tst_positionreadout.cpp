// The position read-out of the data dock shows where the probe is drawn:
// paused, after Stop and after a reset. Driven by clicks on the tool bar
// and the dock's check box.

#include "testsupport.h"

#include "app/vemo.h"
#include "core/numbertext.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

class TestPositionReadout : public QObject
{
    Q_OBJECT

    std::unique_ptr<vemo> m_window;

    QAction *act(const char *name) { return m_window->findChild<QAction *>(QLatin1String(name)); }

    QString label(const char *name)
    {
        return m_window->findChild<QLabel *>(QLatin1String(name))->text();
    }

    void click(const char *actionName)
    {
        QAction *action = act(actionName);
        // The action may sit on several bars; the first visible button is clicked, so a hidden one
        // cannot swallow the click.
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

    static QString px(double v) { return formatGeneral(v, 3) + QStringLiteral(" px"); }

    GraphicsEllipseItem *probe() { return m_window->simulScene()->probeItem(); }

    void expectShown(QPointF p)
    {
        QCOMPARE(label("posXPixelLabel"), px(p.x()));
        QCOMPARE(label("posYPixelLabel"), px(p.y()));
    }

private Q_SLOTS:
    // Runs before each test: a fresh window, shown because click() accepts visible buttons only,
    // then a calculated flight and the read-out switched on.
    void init()
    {
        m_window = std::make_unique<vemo>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // A probe that flies to the right and down.
        probe()->setPos(-20, 10);
        // Both speeds are positive, so x and y grow from (-20, 10); the waits in the tests rely on
        // x growing.
        probe()->setStartSpeedX(3e5);
        probe()->setStartSpeedY(1e5);
        probe()->setCharge(0);
        m_window->simulScene()->setTimeLineDuration(2000);
        // The path is checked right after the trigger, without waiting: the calculation has to be
        // done when trigger() returns.
        act("simulModeAct")->trigger();
        QVERIFY(probe()->pathPositions().size() > 10);
        auto *active
            = m_window->findChild<QCheckBox *>(QStringLiteral("scenePosLablesActiveField"));
        QVERIFY(active);
        active->click();
        QVERIFY(active->isChecked());
    }
    void cleanup() { m_window.reset(); }

    void followsTheDrawnProbe()
    {
        const QPointF start = probe()->pos();
        click("playPauseAct");
        QTRY_VERIFY(probe()->pos().x() > start.x() + 5);
        click("playPauseAct");
        QVERIFY(!act("playPauseAct")->isChecked());
        // Paused: the read-out names the point where the probe stands.
        expectShown(probe()->scenePos());
        // Lets the event loop run for 50 ms, so a late timer or queued update that moves the probe
        // or the label would show.
        QTest::qWait(50);
        expectShown(probe()->scenePos());

        // Stop comes while paused and must take effect at once: position and labels are compared
        // without a wait.
        click("stopAct");
        QCOMPARE(probe()->pos(), start);
        expectShown(start);
    }

    void afterReset()
    {
        click("playPauseAct");
        QTRY_VERIFY(probe()->pos().x() > -15);
        // Reset in mid-play, with no pause first. The probe goes to the origin, not back to the
        // start of the flight as after Stop.
        m_window->simulScene()->resetScene();
        QCOMPARE(probe()->pos(), QPointF(0, 0));
        expectShown(QPointF(0, 0));
    }
};

VEMO_TEST_MAIN(TestPositionReadout)
#include "tst_positionreadout.moc"

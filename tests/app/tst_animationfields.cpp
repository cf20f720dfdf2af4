// Decimals typed into "Dauer der Animation:" and "Simulationsgeschwindigkeit:"
// (keyboard tracking on): the scene's echo never rewrites the text under the
// cursor, and a running animation that the typing stops leaves the focus in
// the field.

#include "testsupport.h"

#include "app/vemo.h"
#include "scene/simulscene.h"

#include <QAction>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QLineEdit>

// Types into two spin boxes of a real window with key events, then checks both the text on display
// and the value that reaches the scene. Each test row gets its own window from init(), which makes
// it active and waits in simulation mode for the calculation to finish; the focus checks need that
// active window. Tests look a field up by object name, pass it to focus() and only then send keys.
class TestAnimationFields : public QObject
{
    Q_OBJECT

    std::unique_ptr<vemo> m_window;

    QDoubleSpinBox *field(const char *name)
    {
        return m_window->findChild<QDoubleSpinBox *>(QLatin1String(name));
    }

    QAction *act(const char *name) { return m_window->findChild<QAction *>(QLatin1String(name)); }

    // Reads the inner line edit, so the unit is included and a text not yet committed by Return is
    // seen as it stands.
    static QString text(QDoubleSpinBox *box) { return box->findChild<QLineEdit *>()->text(); }

    void focus(QDoubleSpinBox *box)
    {
        // A dock tabbed behind another hides its fields, and a hidden field cannot take the focus.
        m_window->findChild<QDockWidget *>(QStringLiteral("simulSettingsDock"))->raise();
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
        // Selects the number without its suffix, so typing replaces the value and keeps the unit.
        box->selectAll();
    }

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<vemo>();
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        act("simulModeAct")->trigger();
        QVERIFY(waitForCalculation(m_window->simulScene()));
    }
    void cleanup() { m_window.reset(); }

    void typedDecimals_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<QString>("afterEnter");
        QTest::newRow("duration") << QByteArray("durationField") << "2.5"
                                  << "2.5 s"
                                  << "2.500 s";
        QTest::newRow("speed") << QByteArray("pxPerSecField") << "12.25"
                               << "12.25 px/s"
                               << "12.250 px/s";
    }
    void typedDecimals()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, keys);
        QFETCH(QString, whileTyping);
        QFETCH(QString, afterEnter);
        QDoubleSpinBox *box = field(name.constData());
        QVERIFY(box);
        focus(box);
        // A failed check inside focus() returns from that helper only, so the test must end itself
        // here.
        if (QTest::currentTestFailed())
            return;
        QTest::keyClicks(box, keys);
        // Not yet padded to three decimals: a rewrite after the "2" would give "2.000 s" and
        // misplace the keys that follow.
        QCOMPARE(text(box), whileTyping);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(text(box), afterEnter);
        SimulScene *scene = m_window->simulScene();
        // The field shows seconds, the time line counts milliseconds: 2.5 s becomes 2500.
        if (name == "durationField")
            QCOMPARE(scene->timeLineDuration(), 2500);
        else
            QCOMPARE(scene->pxPerSec(), 12.25);
    }

    void typingWhileTheAnimationRuns()
    {
        SimulScene *scene = m_window->simulScene();
        act("playPauseAct")->trigger();
        QVERIFY(act("playPauseAct")->isChecked());
        QDoubleSpinBox *box = field("durationField");
        focus(box);
        if (QTest::currentTestFailed())
            return;
        QTest::keyClicks(box, QStringLiteral("4"));
        // The first key stopped the animation; the field keeps the focus.
        QVERIFY(!act("playPauseAct")->isChecked());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
        // Continues behind the "4" without selecting again, so 4.5 s, or 4500 ms, results only if
        // text and cursor survived the stop.
        QTest::keyClicks(box, QStringLiteral(".5"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(scene->timeLineDuration(), 4500);
        QCOMPARE(text(box), QStringLiteral("4.500 s"));
    }
};

VEMO_TEST_MAIN(TestAnimationFields)
#include "tst_animationfields.moc"

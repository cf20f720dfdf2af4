#include "app/vemo.h"
#include "testsupport.h"

#include <QDebug>
#include <QDockWidget>
#include <QTabBar>
#include <QWindow>

// The tabs of the tabified docks under a window manager: every switch into
// a window mode leaves tabs that answer a click, however often the modes
// change. The clicks go to the window, which hands them to whatever widget
// stands at the point, as a real click would.
class TestXvfbDockTabs : public QObject
{
    Q_OBJECT

    std::unique_ptr<vemo> m_window;

    QAction *act(const char *name) { return m_window->findChild<QAction *>(QLatin1String(name)); }

    void shortcut(Qt::Key key)
    {
        QTest::keyClick(m_window->windowHandle(), key, Qt::ControlModifier);
        QTest::qWait(100);
    }

    // The visible tab bar that holds a tab with this title.
    QTabBar *tabBarWith(const QString &title)
    {
        for (QTabBar *bar : m_window->findChildren<QTabBar *>()) {
            if (!bar->isVisible())
                continue;
            for (int i = 0; i < bar->count(); ++i) {
                if (bar->tabText(i) == title)
                    return bar;
            }
        }
        return nullptr;
    }

    void clickTab(QTabBar *bar, int index)
    {
        const QPoint inWindow = bar->mapTo(m_window.get(), bar->tabRect(index).center());
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
        QTest::qWait(100);
    }

    // Clicks each tab of the bar that shows 'title' in turn: each click makes
    // that tab current and its dock the one on top.
    void tabsAnswer(const QString &title, int round)
    {
        // A relayout (the window resized) must not bring a stale bar back.
        m_window->resize(m_window->size() + QSize(round % 2 ? 10 : -10, 0));
        QTest::qWait(100);
        QTabBar *bar = tabBarWith(title);
        QVERIFY2(bar, qPrintable(QStringLiteral("round %1: no tab bar").arg(round)));
        for (int k = 0; k < 2 * bar->count(); ++k) {
            const int target = (bar->currentIndex() + 1) % bar->count();
            clickTab(bar, target);
            if (bar->currentIndex() != target) {
                for (QTabBar *b : m_window->findChildren<QTabBar *>()) {
                    QStringList tabs;
                    for (int i = 0; i < b->count(); ++i)
                        tabs << b->tabText(i);
                    qWarning() << b << b->isVisible() << b->geometry() << tabs << b->currentIndex()
                               << m_window->childAt(
                                      b->mapTo(m_window.get(), b->tabRect(0).center()));
                }
            }
            QVERIFY2(bar->currentIndex() == target,
                qPrintable(QStringLiteral("round %1: the tab \"%2\" did not answer")
                               .arg(round)
                               .arg(bar->tabText(target))));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        initVemoResources();
        m_window = std::make_unique<vemo>();
        m_window->resize(1100, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanupTestCase() { m_window.reset(); }

    void tabsAnswerAfterEverySwitch()
    {
        for (int round = 1; round <= 4; ++round) {
            shortcut(Qt::Key_R);
            QVERIFY(act("simulModeAct")->isChecked());
            tabsAnswer(QStringLiteral("Daten"), round);
            if (QTest::currentTestFailed())
                return;
            shortcut(Qt::Key_E);
            QVERIFY(act("editModeAct")->isChecked());
            tabsAnswer(QStringLiteral("Probleladung"), round);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

VEMO_TEST_MAIN(TestXvfbDockTabs)
#include "xvfb_docktabs.moc"

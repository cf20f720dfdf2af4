#include "app/vemo.h"
#include "testsupport.h"
#include "widgets/dockform.h"

#include <QDockWidget>
#include <QScreen>
#include <QWindow>

// A 1024x768 projector under a window manager: the window starts maximized
// and both window modes fit the screen, however often they change, also
// with the large texts of projector mode.
class TestXvfbSmallScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<vemo> m_window;

    QAction *act(const char *name) { return m_window->findChild<QAction *>(QLatin1String(name)); }

    void shortcut(Qt::Key key)
    {
        QTest::keyClick(m_window->windowHandle(), key, Qt::ControlModifier);
        QTest::qWait(200);
    }

    // The window is maximized, its frame inside the screen, and every dock
    // that can be seen lies wholly inside the window.
    void fitsTheScreen(const char *where)
    {
        const QRect screen = m_window->screen()->geometry();
        QVERIFY2(m_window->isMaximized(), where);
        QVERIFY2(screen.contains(m_window->frameGeometry()),
            qPrintable(QStringLiteral("%1: frame %2,%3 %4x%5 leaves the screen")
                           .arg(QLatin1String(where))
                           .arg(m_window->frameGeometry().x())
                           .arg(m_window->frameGeometry().y())
                           .arg(m_window->frameGeometry().width())
                           .arg(m_window->frameGeometry().height())));
        for (QDockWidget *dock : m_window->findChildren<QDockWidget *>()) {
            // A covered dock tab is kept away from the window's area.
            if (!dock->isVisible() || dock->isFloating() || dock->visibleRegion().isEmpty())
                continue;
            const QRect inWindow(dock->mapTo(m_window.get(), QPoint(0, 0)), dock->size());
            QVERIFY2(m_window->rect().contains(inWindow),
                qPrintable(QStringLiteral("%1: dock %2 reaches out of the window")
                               .arg(QLatin1String(where), dock->objectName())));
        }
    }

    // Both modes in turn, by their keys, three times over.
    void switchModes()
    {
        for (int round = 1; round <= 3; ++round) {
            shortcut(Qt::Key_R);
            QVERIFY(act("simulModeAct")->isChecked());
            fitsTheScreen("simulation mode");
            if (QTest::currentTestFailed())
                return;
            shortcut(Qt::Key_E);
            QVERIFY(act("editModeAct")->isChecked());
            fitsTheScreen("edit mode");
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Every dock's form keeps the large projector text, however little room
    // the screen leaves it.
    void textsAreLarge()
    {
        const int normal = QFontInfo(m_window->font()).pixelSize();
        for (QDockWidget *dock : m_window->findChildren<QDockWidget *>()) {
            QWidget *form = dockForm(dock);
            QVERIFY2(form, qPrintable(dock->objectName()));
            QVERIFY2(QFontInfo(form->font()).pixelSize() >= normal * 3 / 2,
                qPrintable(dock->objectName()));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
        initVemoResources();
        m_window = std::make_unique<vemo>();
        placeAndShowMainWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTRY_VERIFY(m_window->isMaximized());
        QTest::qWait(200);
    }
    void cleanupTestCase() { m_window.reset(); }

    void bothModesFit()
    {
        fitsTheScreen("start");
        switchModes();
    }

    void bothModesFitInProjectorMode()
    {
        QVERIFY(act("editModeAct")->isChecked());
        act("presentationModeAct")->trigger();
        QVERIFY(act("presentationModeAct")->isChecked());
        QTest::qWait(200);
        fitsTheScreen("edit mode, projector mode switched on");
        textsAreLarge();
        switchModes();
        if (QTest::currentTestFailed())
            return;
        textsAreLarge();
        act("presentationModeAct")->trigger();
        QTest::qWait(200);
        fitsTheScreen("projector mode switched off");
        switchModes();
    }
};

VEMO_TEST_MAIN(TestXvfbSmallScreen)
#include "xvfb_smallscreen.moc"

#include "app/vemo.h"
#include "testsupport.h"

#include "fields/fielditem.h"
#include "scene/simulscene.h"
#include "view/graphicsview.h"

#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <QWindow>

// Keys from the X server itself (xdotool): the context-menu key, which the
// toolkit turns into a context-menu event only on its way from the window
// system, opens the selected field's menu, once, wherever the pointer is.
class TestXvfbKeyboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<vemo> m_window;

    static void xkey(const QString &keys)
    {
        QProcess xdotool;
        xdotool.start(qEnvironmentVariable("VEMO_XDOTOOL"), { QStringLiteral("key"), keys });
        QVERIFY(xdotool.waitForFinished(10000));
        QCOMPARE(xdotool.exitCode(), 0);
        QTest::qWait(300);
    }
    int fieldCount() const
    {
        int n = 0;
        for (QGraphicsItem *item : m_window->simulScene()->items())
            n += isFieldItem(item);
        return n;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(!qEnvironmentVariable("VEMO_XDOTOOL").isEmpty());
        initVemoResources();
        m_window = std::make_unique<vemo>();
        m_window->resize(1100, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanupTestCase() { m_window.reset(); }

    void contextMenuKeyOpensTheFieldMenu()
    {
        xkey(QStringLiteral("ctrl+shift+e"));
        QCOMPARE(fieldCount(), 1);
        GraphicsView *view = m_window->graphicsView();
        view->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(view->hasFocus());
        // The pointer far from the field.
        QCursor::setPos(m_window->mapToGlobal(QPoint(5, m_window->height() - 5)));

        QStringList entries;
        int menus = 0;
        // The menu runs its own loop: it is looked at and closed from a timer.
        QTimer::singleShot(800, this, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                ++menus;
                for (QAction *action : menu->actions())
                    entries << action->text();
                menu->close();
            }
        });
        xkey(QStringLiteral("Menu"));
        QTest::qWait(1200);
        QCOMPARE(entries, QStringList({ "Löschen", "Abwählen" }));
        QCOMPARE(menus, 1);
        // No second menu follows the first.
        QTest::qWait(300);
        QVERIFY(!QApplication::activePopupWidget());

        // Chosen by keys: Return on "Löschen" deletes the field. The keys
        // go while the menu's own loop runs.
        QTimer::singleShot(800, this, [] {
            QProcess::execute(qEnvironmentVariable("VEMO_XDOTOOL"),
                { QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return") });
        });
        xkey(QStringLiteral("Menu"));
        QTRY_COMPARE(fieldCount(), 0);
        QVERIFY(!QApplication::activePopupWidget());
    }
};

VEMO_TEST_MAIN(TestXvfbKeyboard)
#include "xvfb_keyboard.moc"

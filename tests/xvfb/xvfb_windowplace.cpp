#include "app/usersettings.h"
#include "app/vemo.h"
#include "testsupport.h"

#include <QDockWidget>
#include <QScreen>
#include <QWindow>

// Size, place and docks between two starts, under a window manager: what
// the user left is what the next start shows, but a place on a screen that
// is gone, or one the screen no longer holds, gives the first size and place.
class TestXvfbWindowPlace : public QObject
{
    Q_OBJECT

    QDockWidget *dock(vemo *w, const char *name)
    {
        return w->findChild<QDockWidget *>(QLatin1String(name));
    }
    void shortcut(vemo *w, Qt::Key key)
    {
        QTest::keyClick(w->windowHandle(), key, Qt::ControlModifier);
        QTest::qWait(150);
    }
    // The program's start: built, placed and shown.
    std::unique_ptr<vemo> start()
    {
        auto w = std::make_unique<vemo>();
        placeAndShowMainWindow(w.get());
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("window not active");
        QTest::qWait(200);
        return w;
    }
    // Where a first start puts the window under this window manager.
    QRect m_firstFrame;

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1280, 1024));
        initVemoResources();
    }
    void init() { userSettings().clear(); }

    void firstStartHasTheFirstPlace()
    {
        std::unique_ptr<vemo> w = start();
        QVERIFY(!w->isMaximized());
        // 90 % of the screen, centred; the manager's frame comes on top of
        // the size the window asked for before it had one.
        QTRY_VERIFY(std::abs(w->frameGeometry().center().x() - 640) <= 2);
        m_firstFrame = w->frameGeometry();
        QCOMPARE(w->geometry().size(), QSize(1152, 921));
        QVERIFY(std::abs(m_firstFrame.center().y() - 512) <= 30);
    }

    void placeAndDocksComeBack()
    {
        QRect left;
        {
            std::unique_ptr<vemo> w = start();
            w->setGeometry(QRect(120, 90, 900, 700));
            QTest::qWait(300);
            // The probe's editor moved to the right; in simulation mode the
            // data too.
            w->addDockWidget(Qt::RightDockWidgetArea, dock(w.get(), "probeDock"));
            shortcut(w.get(), Qt::Key_R);
            w->addDockWidget(Qt::RightDockWidgetArea, dock(w.get(), "dataDock"));
            shortcut(w.get(), Qt::Key_E);
            QTest::qWait(200);
            left = w->normalGeometry();
            QCOMPARE(left.topLeft(), QPoint(120, 90));
            // Closed with Ctrl+Q, as a user ends the program.
            QTest::keyClick(w->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
            QTRY_VERIFY(!w->isVisible());
        }
        std::unique_ptr<vemo> w = start();
        QVERIFY(!w->isMaximized());
        QTRY_COMPARE(w->normalGeometry(), left);
        QCOMPARE(w->dockWidgetArea(dock(w.get(), "probeDock")), Qt::RightDockWidgetArea);
        QCOMPARE(w->dockWidgetArea(dock(w.get(), "editSettingsDock")), Qt::LeftDockWidgetArea);
        QVERIFY(dock(w.get(), "probeDock")->isVisible());
        QVERIFY(!dock(w.get(), "dataDock")->isVisible());
        shortcut(w.get(), Qt::Key_R);
        QCOMPARE(w->dockWidgetArea(dock(w.get(), "dataDock")), Qt::RightDockWidgetArea);
        QCOMPARE(w->dockWidgetArea(dock(w.get(), "simulSettingsDock")), Qt::LeftDockWidgetArea);
        QVERIFY(dock(w.get(), "dataDock")->isVisible());
        QVERIFY(!dock(w.get(), "probeDock")->isVisible());
    }

    void maximizedComesBack()
    {
        {
            std::unique_ptr<vemo> w = start();
            w->showMaximized();
            QTRY_VERIFY(w->isMaximized());
            QVERIFY(w->close());
        }
        std::unique_ptr<vemo> w = start();
        QTRY_VERIFY(w->isMaximized());
    }

    // A place that the screens of this start cannot show is not taken.
    void unusablePlaceGivesTheFirstPlace_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QRect>("geometry");
        const QString here = QGuiApplication::primaryScreen()->name();
        QTest::newRow("screen gone") << "a projector long gone" << QRect(100, 100, 800, 600);
        QTest::newRow("beyond the screen") << here << QRect(1500, 100, 800, 600);
        QTest::newRow("larger than the screen") << here << QRect(0, 0, 1600, 1200);
    }
    void unusablePlaceGivesTheFirstPlace()
    {
        QFETCH(QString, screen);
        QFETCH(QRect, geometry);
        {
            QSettings settings = userSettings();
            settings.setValue(QStringLiteral("window/screen"), screen);
            settings.setValue(QStringLiteral("window/geometry"), geometry);
            settings.setValue(QStringLiteral("window/maximized"), false);
        }
        std::unique_ptr<vemo> w = start();
        QVERIFY(!w->isMaximized());
        QVERIFY(m_firstFrame.isValid());
        QTRY_COMPARE(w->frameGeometry(), m_firstFrame);
    }
};

VEMO_TEST_MAIN(TestXvfbWindowPlace)
#include "xvfb_windowplace.moc"

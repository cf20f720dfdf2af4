/*
 * Checks the size, place and state that placeAndShowMainWindow gives a new main window. The data
 * rows cover two screen sizes but a run has one screen, so a row that does not match it is
 * skipped. The environment tells which size the run is meant for, and a different screen fails
 * before any row is tried.
 */
#include "app/vemo.h"
#include "testsupport.h"

#include <QScreen>

// The start-up function on a real X server: the window manager is absent,
// so frame margins are 0 and the window state is what the program set.
class TestXvfbStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        initVemoResources();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        // An unset variable gives an empty text, which fails the comparison.
        const QString wanted = qEnvironmentVariable("VEMO_XVFB_SCREEN");
        QCOMPARE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), wanted);
        QCOMPARE(
            QGuiApplication::primaryScreen()->availableGeometry(), QRect(QPoint(0, 0), screen));
    }

    void firstSizeAndPlace_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<QRect>("normalFrame");
        // 90 % of the screen, truncated, centred with truncated offsets.
        QTest::newRow("1280x1024") << QSize(1280, 1024) << false << QRect(64, 51, 1152, 921);
        // 1024 * 0.9 = 921.6 gives 921 and (1024 - 921) / 2 gives 51; 768 * 0.9 = 691.2 gives 691
        // and (768 - 691) / 2 gives 38.
        QTest::newRow("1024x768") << QSize(1024, 768) << true << QRect(51, 38, 921, 691);
    }
    void firstSizeAndPlace()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, maximized);
        QFETCH(QRect, normalFrame);
        if (QGuiApplication::primaryScreen()->size() != screen)
            QSKIP("row for the other screen size");

        vemo window;
        placeAndShowMainWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.isMaximized(), maximized);
        QVERIFY(!window.isFullScreen());
        // A maximized window fills the screen, so its size for later restoring is compared
        // instead.
        if (maximized)
            QCOMPARE(window.normalGeometry(), normalFrame);
        else
            QTRY_COMPARE(window.frameGeometry(), normalFrame);
        QVERIFY(window.isVisible());
    }
};

VEMO_TEST_MAIN(TestXvfbStartup)
#include "xvfb_startup.moc"

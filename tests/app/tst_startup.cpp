/*
 * Checks four pure computations with tables of rows and opens no window. Qt Test pairs the slots
 * by name: the one ending in _data fills the table, and its partner runs once per row, fetching
 * the columns by the names given there. The expected numbers are worked out by hand, so they pin
 * down truncation, limits and the width of the integers.
 */
#include "app/versioncheck.h"
#include "app/windowgeometry.h"
#include "testsupport.h"

// The start-up computations of the program entry: toolkit version check and
// the first size and place of the main window.
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Versions are compared as folded numbers, with 4.4.0 as the minimum: 4 * 65536 + 4 * 256 =
    // 263168. 4.10.0 gives 264704 and passes, though as text it would sort before 4.4.0; 4.x.9
    // gives 262153 and fails.
    void versionCheck_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("sufficient");
        QTest::newRow("same") << "4.4.0" << true;
        QTest::newRow("older patch level of older minor") << "4.3.5" << false;
        QTest::newRow("numeric, not textual") << "4.10.0" << true;
        QTest::newRow("qt6") << "6.4.2" << true;
        QTest::newRow("missing pieces count 0") << "4.4" << true;
        QTest::newRow("missing minor") << "4" << false;
        QTest::newRow("non-numeric piece counts 0") << "4.x.9" << false;
        QTest::newRow("empty") << "" << false;
        // 65536 * 65536 is 2^32, which 32 bits would cut to 0, turning a far newer version into
        // one that is too old.
        QTest::newRow("a major that overflows an int when folded") << "65536.0.0" << true;
    }
    void versionCheck()
    {
        QFETCH(QString, found);
        QFETCH(bool, sufficient);
        QCOMPARE(versionSufficient(QStringLiteral("4.4.0"), found), sufficient);
    }

    void foldedVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<qint64>("folded");
        QTest::newRow("4.4.0") << "4.4.0" << qint64(4 * 65536 + 4 * 256);
        QTest::newRow("4.10.0") << "4.10.0" << qint64(4 * 65536 + 10 * 256);
        QTest::newRow("1.2.3") << "1.2.3" << qint64(65536 + 512 + 3);
        QTest::newRow("junk") << "a.b.c" << qint64(0);
        // The pieces are not capped, so the largest sum is about 1.4e14 and needs the 64-bit type.
        QTest::newRow("largest pieces")
            << "2147483647.2147483647.2147483647" << qint64(2147483647) * (65536 + 256 + 1);
    }
    void foldedVersion()
    {
        QFETCH(QString, version);
        QFETCH(qint64, folded);
        // The leading :: selects the function under test; without it the name would mean this
        // slot.
        QCOMPARE(::foldedVersion(version), folded);
    }

    // The client area is nine tenths of the available one, cut to whole pixels, minus the frame:
    // 1280 * 0.9 = 1152, less 10 gives 1142. Taking the frame off first would give 1143. A width
    // of up to 1024 asks for a maximized window, and the size is computed all the same.
    void initialSize_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("fw");
        QTest::addColumn<int>("fh");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("1024 wide is maximized")
            << QRect(0, 0, 1024, 768) << 0 << 0 << QSize(921, 691) << true;
        QTest::newRow("1025 wide is normal")
            << QRect(0, 0, 1025, 768) << 0 << 0 << QSize(922, 691) << false;
        QTest::newRow("frame margins subtracted")
            << QRect(0, 0, 1280, 1000) << 10 << 30 << QSize(1142, 870) << false;
        QTest::newRow("products truncated")
            << QRect(0, 0, 1366, 768) << 0 << 0 << QSize(1229, 691) << false;
        QTest::newRow("width decides, not height")
            << QRect(0, 0, 1024, 2000) << 0 << 0 << QSize(921, 1800) << true;
    }
    void initialSize()
    {
        QFETCH(QRect, available);
        QFETCH(int, fw);
        QFETCH(int, fh);
        QFETCH(QSize, client);
        QFETCH(bool, maximized);
        const InitialWindowGeometry g = initialWindowSize(available, fw, fh);
        QCOMPARE(g.clientSize, client);
        QCOMPARE(g.maximized, maximized);
    }

    // Half of the free space goes before the frame, counted from the area's own corner: 60 + (1220
    // - 1098) / 2 = 121. Integer division cuts toward zero, so -3 / 2 gives -1 and not -2.
    void centredPosition_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("plain") << QRect(0, 0, 1280, 1000) << QSize(1152, 900) << QPoint(64, 50);
        QTest::newRow("task bar at the left")
            << QRect(60, 0, 1220, 1024) << QSize(1098, 921) << QPoint(60 + 61, 51);
        QTest::newRow("task bar at the top")
            << QRect(0, 40, 1280, 984) << QSize(1152, 885) << QPoint(64, 40 + 49);
        QTest::newRow("screen left of the primary")
            << QRect(-1280, 0, 1280, 1024) << QSize(1152, 921) << QPoint(-1216, 51);
        QTest::newRow("frame wider than the area truncates toward zero")
            << QRect(0, 0, 1000, 800) << QSize(1003, 805) << QPoint(-1, -2);
    }
    void centredPosition()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QPoint, topLeft);
        QCOMPARE(centredFramePosition(available, frame), topLeft);
    }

    // A remembered place is taken only on its own screen, and only if that
    // screen's available area holds the whole window.
    void savedPlace_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("usable");
        // This window fits on the first screen, so in the rows that reuse it with another screen
        // name only the name decides.
        const QRect window(100, 80, 800, 600);
        QTest::newRow("on its screen") << "DP-1" << window << true;
        QTest::newRow("on the second screen") << "HDMI-1" << QRect(1400, 100, 800, 600) << true;
        QTest::newRow("filling the area") << "DP-1" << QRect(0, 30, 1280, 994) << true;
        QTest::newRow("screen gone") << "VGA-1" << window << false;
        QTest::newRow("no screen saved") << "" << window << false;
        QTest::newRow("under the task bar") << "DP-1" << QRect(0, 0, 800, 600) << false;
        // The limits are exact: 1280 pixels fill the area and are accepted, 1281 are not.
        QTest::newRow("one pixel too wide") << "DP-1" << QRect(0, 30, 1281, 600) << false;
        QTest::newRow("on the other screen's part")
            << "DP-1" << QRect(1400, 100, 800, 600) << false;
        QTest::newRow("nothing saved") << "DP-1" << QRect() << false;
    }
    void savedPlace()
    {
        QFETCH(QString, screen);
        QFETCH(QRect, geometry);
        QFETCH(bool, usable);
        // Two screens side by side; the first has a task bar at the top.
        const QList<ScreenArea> screens { { QStringLiteral("DP-1"), QRect(0, 30, 1280, 994) },
            { QStringLiteral("HDMI-1"), QRect(1280, 0, 1920, 1080) } };
        SavedWindowPlace saved;
        saved.screenName = screen;
        saved.normalGeometry = geometry;
        QCOMPARE(savedPlaceUsable(saved, screens), usable);
    }
};

VEMO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"

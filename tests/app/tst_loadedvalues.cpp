/*
 * Feeds arrangement files with numbers that the controls cannot show to the program and checks
 * what it makes of them. Helper functions build records, which are turned into bytes, written to a
 * temporary file, opened in a real window through a replaced file dialog and passed to vemo-cli as
 * a separate process; both flights and the loaded records must agree. The fitting rule is also
 * compared directly with a real spin box and applied to whole records. The replaced dialogs are
 * shared state, set before the tests and put back after them.
 */
#include "testsupport.h"

#include "app/dialogs.h"
#include "app/vemo.h"
#include "core/arrangementfile.h"
#include "core/controlranges.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QStatusBar>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

// Values from a file that a control cannot show: one rule for the window and
// vemo-cli, so that both compute the same flight.
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Records are compared entry by entry, so this order matters. The duration is an int in
// milliseconds, and the sixth entry is fixed at true.
QList<QVariant> sceneRecord(
    double timePerStep, int steps, double meterPerPx, double pxPerSec, int duration)
{
    return { timePerStep, steps, meterPerPx, pxPerSec, duration, true };
}

QList<QVariant> probeRecord(double masse, double charge, double vx, double vy, QPointF pos,
    double stepLength, bool adaptive)
{
    return { masse, charge, vx, vy, pos, stepLength, adaptive };
}

QList<QVariant> eField(QPointF pos, QRectF rect, double z, int angle, double power)
{
    return { kEFieldKind, pos, rect, z, angle, power };
}

QList<QVariant> bField(QPointF pos, QRectF rect, double z, bool into, double flux)
{
    return { kBFieldKind, pos, rect, z, into, flux };
}

QList<QVariant> plate(QPointF pos, QRectF rect, double z, int angle)
{
    return { kStopperKind, pos, rect, z, angle };
}

// Gives an empty array when writing fails, so a test can stop on emptiness before it opens an
// unusable file.
QByteArray fileBytes(const ArrangementRecords &records)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return writeArrangementRecords(&buffer, records) ? buffer.data() : QByteArray();
}

// The four lists run in parallel: index j in each of them belongs to the same point of the path.
struct Flight
{
    QList<QPointF> positions;
    QList<double> vx, vy, t;
};

// The members are filled by position. vx and vy have the same type, so swapping them here would
// still compile and only show up as a wrong comparison.
Flight flightOf(const GraphicsEllipseItem *probe)
{
    return { probe->pathPositions(), probe->pathSpeedsX(), probe->pathSpeedsY(),
        probe->pathTimes() };
}

// The table vemo-cli writes, read back: t, x, y, (x, y in metres), vx, vy.
bool parseCsv(const QByteArray &csv, Flight *flight)
{
    // The text must end in a newline, which leaves an empty piece after the split: a header and
    // one row give three pieces, and dropping the first and last leaves the row. A header alone
    // passes and gives an empty flight.
    QList<QByteArray> rows = csv.split('\n');
    if (rows.size() < 2 || !rows.last().isEmpty())
        return false;
    rows.removeFirst();
    rows.removeLast();
    for (const QByteArray &row : rows) {
        const QList<QByteArray> cells = row.split(',');
        if (cells.size() != 8)
            return false;
        double v[8];
        for (int c = 0; c < 8; ++c) {
            bool ok = false;
            v[c] = cells.at(c).toDouble(&ok);
            if (!ok && cells.at(c) != "nan" && cells.at(c) != "inf" && cells.at(c) != "-inf")
                return false;
        }
        flight->t << v[0];
        flight->positions << QPointF(v[1], v[2]);
        flight->vx << v[5];
        flight->vy << v[6];
    }
    return true;
}

// Two NaNs count as equal here, which plain == would deny. If either side is a double, both are
// compared as doubles, exactly, so an int 1 matches 1.0. Other types use QVariant's comparison,
// and for QPointF and QRectF that is Qt's approximate one.
bool sameRecord(const QList<QVariant> &a, const QList<QVariant> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).typeId() == QMetaType::Double || b.at(i).typeId() == QMetaType::Double) {
            const double x = a.at(i).toDouble();
            const double y = b.at(i).toDouble();
            if (!(x == y || (std::isnan(x) && std::isnan(y))))
                return false;
        } else if (a.at(i) != b.at(i)) {
            return false;
        }
    }
    return true;
}

} // namespace

class TestLoadedValues : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    Dialogs m_saved;
    // What the replaced open dialog returns; it has to be set before openFile runs.
    QString m_openName;

    void addFiles()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QRectF box(0, 0, 80, 60);
        {
            ArrangementRecords r;
            r.scene = sceneRecord(1e-10, 4000, 0.0005, 90, 30000);
            // NaN mass and charge, a speed of -inf, a probe beyond the
            // position range and a negative step length.
            r.probe = probeRecord(
                kNaN, kNaN, -kInf, 3.14159265e5, QPointF(7000.125, -6000), -0.5, true);
            r.fields << eField(QPointF(4900, -5030), box, 10, 0, 1e4);
            QTest::newRow("probe") << fileBytes(r);
        }
        {
            ArrangementRecords r;
            r.scene = sceneRecord(1e-10, 3000, 0.0005, 90, 30000);
            r.probe = probeRecord(
                9.10938188e-31, -1.6e-19, 2e7, 1e5, QPointF(0.123456, -0.5), 0.5, true);
            // These fields mix several cases: positions with more decimals than the control keeps,
            // a height of 1e6 where 5000 is the limit, NaN, negative and infinite strengths,
            // positions outside the range, and turned items with angles of 30, 45 and 400. Rising
            // z values keep their order unambiguous.
            r.fields << eField(QPointF(20.3333, -30.7777), QRectF(0, 0, 60, 40), 10, 0, kNaN)
                     << eField(QPointF(60, -20.004), QRectF(0, 0, 5, 1e6), 10.1, 0, -2e4)
                     << eField(QPointF(100.005, 10), box, 10.2, 30, 5e3)
                     << bField(QPointF(140, -40), QRectF(0, 0, 40, 2), 10.3, true, kNaN)
                     << bField(QPointF(180.5555, -40), box, 10.4, false, -1e-3)
                     << bField(QPointF(6000, 9000), box, 10.5, true, kInf)
                     << plate(QPointF(330.3333, -20.125), QRectF(0, 0, 10, 10), 10.6, 45)
                     << eField(QPointF(250, 5), box, 10.7, 400, 1e3);
            QTest::newRow("fields") << fileBytes(r);
        }
        {
            ArrangementRecords r;
            // Settings beyond their controls: no steps, a time step and a
            // pixel length that are not numbers or negative, negative
            // animation values; the probe without adaptive steps.
            r.scene = sceneRecord(kNaN, 2500, kNaN, -90, -5);
            // The position lies at the edge of the range. With two decimals, -5000.004 becomes
            // -5000 and 4999.996 becomes 5000.
            r.probe = probeRecord(
                1.67262e-27, 1.6e-19, 1e5, -kInf, QPointF(-5000.004, 4999.996), kNaN, false);
            r.fields << bField(QPointF(-100, -100), QRectF(0, 0, 300, 300), 10, true, 0.01);
            QTest::newRow("settings") << fileBytes(r);
        }
        {
            ArrangementRecords r;
            // Zero steps are raised to 1, so the row still yields a flight to compare.
            r.scene = sceneRecord(-1e-3, 0, -1, kNaN, std::numeric_limits<int>::min());
            r.probe = probeRecord(kInf, -kInf, 1, 1, QPointF(1, 1), 0, true);
            QTest::newRow("no steps") << fileBytes(r);
        }
    }

    // Opens the file the way the menu does, with the replaced dialog supplying the name. The
    // direct call returns after loading, so the status message can be read at once. The caller
    // owns the window; null means that openFile could not be invoked.
    vemo *openInWindow(const QString &name)
    {
        auto *window = new vemo;
        window->show();
        m_openName = name;
        if (!QMetaObject::invokeMethod(window, "openFile", Qt::DirectConnection)) {
            delete window;
            return nullptr;
        }
        return window;
    }

    // A failing QVERIFY leaves just this helper, so the caller has to ask currentTestFailed before
    // it goes on.
    static void enterSimulationMode(vemo *window)
    {
        auto *action = window->findChild<QAction *>(QStringLiteral("simulModeAct"));
        QVERIFY(action);
        action->trigger();
        QVERIFY(waitForCalculation(window->simulScene()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_saved = Dialogs::current();
        Dialogs::current().getOpenFileName
            = [this](QWidget *, const QString &, const QString &) { return m_openName; };
        // Adjusted values are announced in the status bar, so a warning or refusal during loading
        // counts as a failure.
        Dialogs::current().warning = [](QWidget *, const QString &title, const QString &) {
            QFAIL(qPrintable(QStringLiteral("unexpected warning: ") + title));
        };
        Dialogs::current().critical = [](QWidget *, const QString &title, const QString &text) {
            QFAIL(qPrintable(QStringLiteral("unexpected refusal: ") + title + text));
        };
    }

    void cleanupTestCase() { Dialogs::current() = m_saved; }

    // The rule gives what a spin box of that range holds after setValue, so
    // no control changes a fitted value again; only a value that is not a
    // number takes the fallback instead of the spin box's maximum.
    void fitEqualsTheControl_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<double>("value");
        const QList<double> values { 0.0, -0.0, 1.23456789012345678, -7777.777, 5000.004999,
            -5000.005, 12345.678, 1e-31, 9.10938188e-31, 1.23456789e-45, 1.5e-100, -1.5e-100,
            3e-120, 299792458.0, -299792457.123456, 1e66, 1e67, 2e200, -2e200, kInf, -kInf };
        const char *names[] = { "position", "speed", "charge", "masse", "width", "height", "power",
            "flux", "time per step", "step length", "duration", "px per sec" };
        // The index r selects the entry of the same place in the ranges array of the test, so
        // names and ranges must keep the same order.
        for (int r = 0; r < 12; ++r) {
            for (double v : values)
                QTest::addRow("%s %.17g", names[r], v) << r << v;
            // Every magnitude: powers of two (whose gap below is half the gap
            // above) and their neighbours, where the last kept decimal comes
            // near the gap between doubles.
            for (int e = -360; e <= 700; e += 9) {
                const double p = std::ldexp(1.0, e);
                for (double v :
                    { p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL), -1.7 * p })
                    QTest::addRow("%s %.17g", names[r], v) << r << v;
            }
        }
    }

    void fitEqualsTheControl()
    {
        using namespace ControlRanges;
        const ControlRange ranges[] = { kProbePosition, kStartSpeed, kCharge, kMasse, kFieldWidth,
            kFieldHeight, kFieldPower, kFluxDensity, kTimePerStep, kAdaptiveStepLength,
            kDurationSec, kPxPerSec };
        QFETCH(int, range);
        QFETCH(double, value);
        const ControlRange &r = ranges[range];
        QDoubleSpinBox box;
        // The decimals go first because setRange rounds its limits to the decimals in force: with
        // the default of two, a minimum of 1e-100 would become 0.
        box.setDecimals(r.decimals);
        box.setRange(r.minimum, r.maximum);
        box.setValue(value);
        bool outOfRange = false;
        // The fallback 42 plays no part here, since the data holds no NaN. If it ever came back,
        // the comparison with the box would fail.
        const double fitted = fitToControl(value, r, 42, &outOfRange);
        // Bit for bit: QCOMPARE of doubles would let a last-digit difference pass.
        QVERIFY2(fitted == box.value(),
            qPrintable(
                QStringLiteral("%1 != %2").arg(fitted, 0, 'g', 17).arg(box.value(), 0, 'g', 17)));
        // 0.0 == -0.0 is true, so the sign of zero needs its own check.
        QCOMPARE(std::signbit(fitted), std::signbit(box.value()));
        // The flag judges the raw value, not the rounded one: 5000.004999 is outside a limit of
        // 5000 although it rounds to 5000.00.
        QCOMPARE(outOfRange, value < r.minimum || value > r.maximum);
    }

    void notANumberTakesTheFallback()
    {
        bool outOfRange = false;
        // NaN compares false with both limits, so a plain range test would let it through; it must
        // still be reported as out of range.
        QCOMPARE(fitToControl(kNaN, ControlRanges::kCharge, -1.6e-19, &outOfRange), -1.6e-19);
        QVERIFY(outOfRange);
    }

    // What the rule makes of each kind of value in a record.
    void fittedRecords()
    {
        ArrangementRecords r;
        r.scene = sceneRecord(kNaN, 0, -1, 1e11, 500);
        r.probe = probeRecord(kNaN, kNaN, -kInf, 5.5, QPointF(7000, -0.125), -0.5, true);
        r.fields << eField(QPointF(1.005, 2), QRectF(3, 4, 5, 1e6), 10, 0, -1)
                 << bField(QPointF(-9000, 0), QRectF(0, 0, 100, 100), 11, false, kNaN)
                 << plate(QPointF(10, 10), QRectF(0, 0, 1, 1), 12, 370)
                 << eField(QPointF(10.125, 10), QRectF(0, 0, 100, 100), 13, 30, kInf);
        QVERIFY(fitRecordsToControls(&r));
        // The missing time step takes its fallback of 1e-10, 0 steps become 1, a scale of -1
        // becomes 1e-100, a speed of 1e11 is cut to 1e10, and 500 ms are raised to the minimum of
        // one second.
        QVERIFY(sameRecord(r.scene, sceneRecord(1e-10, 1, 1e-100, 1e10, 1000)));
        QVERIFY(sameRecord(r.probe,
            probeRecord(
                9.10938188e-31, -1.6e-19, -299792458.0, 5.5, QPointF(5000, -0.13), 1e-100, true)));
        // The double nearest to 1.005 lies slightly below it, so two decimals give 1.0 and not
        // 1.01. The height drops from 1e6 to 5000 and the power from -1 to 0.
        QVERIFY(
            sameRecord(r.fields.at(0), eField(QPointF(1.0, 2), QRectF(3, 4, 5, 5000), 10, 0, 0)));
        QVERIFY(sameRecord(
            r.fields.at(1), bField(QPointF(-5000, 0), QRectF(0, 0, 100, 100), 11, false, 2e-5)));
        // Sizes below the minimum are kept; a plate shows no height; angles
        // are not this rule's business.
        QVERIFY(sameRecord(r.fields.at(2), plate(QPointF(10, 10), QRectF(0, 0, 1, 1), 12, 370)));
        // A turned item's control shows its turned corner: the record keeps the position.
        QVERIFY(sameRecord(
            r.fields.at(3), eField(QPointF(10.125, 10), QRectF(0, 0, 100, 100), 13, 30, 1e200)));

        ArrangementRecords fits;
        fits.scene = sceneRecord(1e-10, 300000, 0.01, 90, 30000);
        fits.probe = probeRecord(9.10938188e-31, -1.6e-19, 1e5, 0, QPointF(1.5, -2.25), 0.01, true);
        fits.fields << eField(QPointF(1, 2), QRectF(0, 0, 50, 50), 10, 90, 1e4);
        // A false result alone would not prove that nothing was touched, so the records are
        // compared with a copy taken beforehand.
        const ArrangementRecords before = fits;
        QVERIFY(!fitRecordsToControls(&fits));
        QVERIFY(sameRecord(fits.scene, before.scene));
        QVERIFY(sameRecord(fits.probe, before.probe));
        QVERIFY(sameRecord(fits.fields.at(0), before.fields.at(0)));
    }

    // The window opens the file, notes the adjustment in the status bar and
    // computes; vemo-cli computes the same points from the same file, and
    // both hold the same values afterwards.
    void windowAndCliComputeTheSameFlight_data() { addFiles(); }

    void windowAndCliComputeTheSameFlight()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!bytes.isEmpty());
        const QString file = m_dir.filePath(QStringLiteral("werte.vmo"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(bytes), bytes.size());
        }

        std::unique_ptr<vemo> window(openInWindow(file));
        QVERIFY(window);
        QCOMPARE(window->statusBar()->currentMessage(),
            QStringLiteral("Werte außerhalb des Bereichs wurden angepasst"));
        // The user looks at the forms before switching: the event loop runs.
        QTest::qWait(50);
        // Taken after the event loop ran, so a control that changes a value late would show up in
        // the comparison at the end.
        const ArrangementRecords shown = recordsOfScene(window->simulScene());
        enterSimulationMode(window.get());
        if (QTest::currentTestFailed())
            return;
        const Flight inWindow = flightOf(window->simulScene()->probeItem());
        QVERIFY(!inWindow.positions.isEmpty());

        QProcess cli;
        // The table goes to standard output and the note to standard error, so the note cannot
        // disturb the parsing.
        cli.start(QStringLiteral(VEMO_CLI_PATH),
            { QStringLiteral("run"), file, QStringLiteral("--csv"), QStringLiteral("-") });
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QByteArray note = cli.readAllStandardError();
        Flight inCli;
        QVERIFY(parseCsv(cli.readAllStandardOutput(), &inCli));

        QCOMPARE(inCli.positions.size(), inWindow.positions.size());
        for (int j = 0; j < inWindow.positions.size(); ++j) {
            // Speeds and times must match exactly, and a NaN in them would count as a difference.
            // QPointF's == allows a tiny tolerance for the positions.
            const bool same = inCli.positions.at(j) == inWindow.positions.at(j)
                && inCli.vx.at(j) == inWindow.vx.at(j) && inCli.vy.at(j) == inWindow.vy.at(j)
                && inCli.t.at(j) == inWindow.t.at(j);
            if (!same)
                QFAIL(qPrintable(QStringLiteral("point %1 differs").arg(j)));
        }

        QVERIFY(note.contains("Werte außerhalb des Bereichs wurden angepasst"));

        // What the window shows after opening is what vemo-cli uses.
        SimulScene scene;
        ArrangementRecords read;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QVERIFY(readArrangement(&buffer, &read));
        QVERIFY(openArrangement(&scene, read));
        const ArrangementRecords direct = recordsOfScene(&scene);
        // Compares the time step, steps, scale and animation speed; the duration and the last flag
        // are left out.
        QVERIFY(sameRecord(direct.scene.mid(0, 4), shown.scene.mid(0, 4)));
        QVERIFY(sameRecord(direct.probe, shown.probe));
        QCOMPARE(direct.fields.size(), shown.fields.size());
        for (int i = 0; i < direct.fields.size(); ++i)
            QVERIFY2(sameRecord(direct.fields.at(i), shown.fields.at(i)),
                qPrintable(QString::number(i)));
    }

    // A file that every control can show opens without a note and unchanged.
    void valuesThatFitStayAsTheyAre()
    {
        // The numbers avoid rounding: positions need at most two decimals and lie within 5000 of
        // the origin. Here the whole scene record is compared, including the duration of 12000 ms.
        ArrangementRecords r;
        r.scene = sceneRecord(2e-10, 1234, 0.002, 45.5, 12000);
        r.probe = probeRecord(
            1.67262192e-27, 3.2e-19, 1.5e5, -2.5e4, QPointF(-12.25, 33.5), 0.25, false);
        r.fields << eField(QPointF(10.5, -20.25), QRectF(0, 0, 100, 50), 10, 0, 1234.5)
                 << bField(QPointF(-300, 40), QRectF(0, 0, 200, 30), 10.5, false, 0.0125)
                 << plate(QPointF(400, -5), QRectF(0, 0, 300, 10), 11, 0);
        const QString file = m_dir.filePath(QStringLiteral("passt.vmo"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            const QByteArray bytes = fileBytes(r);
            QCOMPARE(out.write(bytes), bytes.size());
        }
        std::unique_ptr<vemo> window(openInWindow(file));
        QVERIFY(window);
        QTest::qWait(50);
        QVERIFY(window->statusBar()->currentMessage()
            != QStringLiteral("Werte außerhalb des Bereichs wurden angepasst"));
        const ArrangementRecords shown = recordsOfScene(window->simulScene());
        QVERIFY(sameRecord(shown.scene, r.scene));
        QVERIFY(sameRecord(shown.probe, r.probe));
        QCOMPARE(shown.fields.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(sameRecord(shown.fields.at(i), r.fields.at(i)));
    }
};

VEMO_TEST_MAIN(TestLoadedValues)
#include "tst_loadedvalues.moc"

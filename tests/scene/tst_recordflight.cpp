/*
 * Runs one arrangement along two ways and demands identical results. The arrangements come from
 * the example files and from hand-made records with turned, stacked, zero-sized and non-numeric
 * values. For each, the opened records are compared first, then the field snapshot built from
 * them, then the whole flight, so the earliest failing stage shows where the ways part. The scene
 * side opens the records and reads its state back; the record side goes through FlightRun. The
 * remaining tests start the command-line program and compare its output with and without a usable
 * display platform and with toolkit options added.
 */
#include "clirunner.h"
#include "testsupport.h"

#include "core/arrangementfile.h"
#include "core/exactstep.h"
#include "core/flightrun.h"
#include "core/integration.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/flightreport.h"
#include "scene/simulscene.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstring>
#include <optional>

// The calculation from records alone (what vemo-cli computes without a
// scene) against the window's scene that opens the same records: the
// records it holds, its field snapshot and its flight, bit for bit.
namespace {

using Integration::FieldSnapshot;
using Integration::PathEnd;

// Copies the bytes, so equality means the same representation. -0.0 and 0.0, which == calls equal,
// differ here in the sign bit, while a NaN equals an identical NaN, which == would deny.
quint64 bits(double v)
{
    quint64 b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Bitwise equality of two variants, so that -0 and 0 or a changed type count.
bool sameVariant(const QVariant &a, const QVariant &b)
{
    // QVariant's own comparison can convert between number types and take an int 10 for a double
    // 10.0; a record that changed its type has to fail.
    if (a.typeId() != b.typeId())
        return false;
    switch (a.typeId()) {
    case QMetaType::Double:
        return bits(a.toDouble()) == bits(b.toDouble());
    // Points and rectangles are taken apart because their own == allows a small tolerance.
    case QMetaType::QPointF:
        return bits(a.toPointF().x()) == bits(b.toPointF().x())
            && bits(a.toPointF().y()) == bits(b.toPointF().y());
    case QMetaType::QRectF: {
        const QRectF r = a.toRectF(), s = b.toRectF();
        return bits(r.x()) == bits(s.x()) && bits(r.y()) == bits(s.y())
            && bits(r.width()) == bits(s.width()) && bits(r.height()) == bits(s.height());
    }
    // Whole numbers, booleans and the like have no hidden difference, so their normal comparison
    // is exact.
    default:
        return a == b;
    }
}

// Names the type next to each value, since an int 10 and a double 10 would otherwise print alike
// in a failure message.
QString recordText(const QList<QVariant> &record)
{
    QStringList parts;
    for (const QVariant &v : record)
        parts << QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), v.toString());
    return parts.join(QLatin1Char(' '));
}

void compareRecord(const QList<QVariant> &got, const QList<QVariant> &want, const char *what)
{
    // The size decides first, so the loop never reads past the end of the shorter record, and it
    // stops at the first difference.
    bool same = got.size() == want.size();
    for (qsizetype i = 0; same && i < got.size(); ++i)
        same = sameVariant(got.at(i), want.at(i));
    QVERIFY2(same,
        qPrintable(QStringLiteral("%1: %2 instead of %3")
                       .arg(QLatin1String(what), recordText(got), recordText(want))));
}

bool sameTransform(const QTransform &a, const QTransform &b)
{
    // All nine elements, so that a sign of zero in any of them counts as well.
    const double x[]
        = { a.m11(), a.m12(), a.m13(), a.m21(), a.m22(), a.m23(), a.m31(), a.m32(), a.m33() };
    const double y[]
        = { b.m11(), b.m12(), b.m13(), b.m21(), b.m22(), b.m23(), b.m31(), b.m32(), b.m33() };
    for (int i = 0; i < 9; ++i) {
        if (bits(x[i]) != bits(y[i]))
            return false;
    }
    return true;
}

bool sameRect(const QRectF &r, const QRectF &s)
{
    // Goes through the QRectF case of sameVariant and so compares position and size bit by bit.
    return sameVariant(QVariant(r), QVariant(s));
}

bool sameRegion(const Integration::RegionSample &a, const Integration::RegionSample &b)
{
    return sameTransform(a.toItem, b.toItem) && a.mapKind == b.mapKind
        && bits(a.width) == bits(b.width) && bits(a.height) == bits(b.height);
}

bool sameReach(const Integration::RegionReach &a, const Integration::RegionReach &b)
{
    // The rectangle has to agree even where anywhere is set on both sides.
    return a.anywhere == b.anywhere && sameRect(a.rect, b.rect);
}

bool samePath(const QPainterPath &a, const QPainterPath &b)
{
    // Equal element counts make every index of the loop valid in both paths.
    if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element e = a.elementAt(i), f = b.elementAt(i);
        if (e.type != f.type || bits(e.x) != bits(f.x) || bits(e.y) != bits(f.y))
            return false;
    }
    return true;
}

void compareSnapshots(const FieldSnapshot &got, const FieldSnapshot &want)
{
    // The counts come first, since a failed QCOMPARE leaves the function before a loop could index
    // a shorter list. The lists are then compared place by place, so a different order of the same
    // items fails too.
    QCOMPARE(got.eFields.size(), want.eFields.size());
    QCOMPARE(got.bFields.size(), want.bFields.size());
    QCOMPARE(got.stoppers.size(), want.stoppers.size());
    for (qsizetype i = 0; i < got.eFields.size(); ++i) {
        const Integration::EFieldSample &a = got.eFields.at(i), &b = want.eFields.at(i);
        QVERIFY2(sameRegion(a.region, b.region), qPrintable(QStringLiteral("E region %1").arg(i)));
        QCOMPARE(a.direction.rotation, b.direction.rotation);
        QCOMPARE(bits(a.direction.sinTheta), bits(b.direction.sinTheta));
        QCOMPARE(bits(a.direction.cosTheta), bits(b.direction.cosTheta));
        QCOMPARE(bits(a.fieldPower), bits(b.fieldPower));
        QCOMPARE(bits(a.frequency), bits(b.frequency));
        QCOMPARE(bits(a.phase), bits(b.phase));
        QVERIFY(sameReach(a.reach, b.reach));
    }
    for (qsizetype i = 0; i < got.bFields.size(); ++i) {
        const Integration::BFieldSample &a = got.bFields.at(i), &b = want.bFields.at(i);
        QVERIFY2(sameRegion(a.region, b.region), qPrintable(QStringLiteral("B region %1").arg(i)));
        QCOMPARE(bits(a.fluxDensity), bits(b.fluxDensity));
        QCOMPARE(a.intoPlane, b.intoPlane);
        QVERIFY(sameReach(a.reach, b.reach));
    }
    for (qsizetype i = 0; i < got.stoppers.size(); ++i) {
        const Integration::StopperSample &a = got.stoppers.at(i), &b = want.stoppers.at(i);
        // The plate's own box, its box in the scene and its reach are separate stored values. Each
        // is compared, because a flight may still come out equal when one of them differs.
        QCOMPARE(a.plate.translateOnly, b.plate.translateOnly);
        QCOMPARE(bits(a.plate.offset.x()), bits(b.plate.offset.x()));
        QCOMPARE(bits(a.plate.offset.y()), bits(b.plate.offset.y()));
        QVERIFY2(sameTransform(a.plate.toItem, b.plate.toItem),
            qPrintable(QStringLiteral("plate %1").arg(i)));
        QVERIFY(sameRect(a.plate.bounds, b.plate.bounds));
        QVERIFY(samePath(a.plate.shape, b.plate.shape));
        QVERIFY(sameRect(a.sceneBounds, b.sceneBounds));
        QVERIFY(sameRect(a.reach, b.reach));
    }
}

template<typename T> void compareBits(const QList<T> &got, const QList<T> &want, const char *what)
{
    QCOMPARE(got.size(), want.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        bool same;
        // Chosen at compile time, as bits takes a double and the other branch would not compile
        // for a QPointF.
        if constexpr (std::is_same_v<T, QPointF>)
            same = bits(got.at(i).x()) == bits(want.at(i).x())
                && bits(got.at(i).y()) == bits(want.at(i).y());
        else
            same = bits(got.at(i)) == bits(want.at(i));
        QVERIFY2(same, qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(i)));
    }
}

// The records of a new arrangement with a moving probe, for the odd cases.
ArrangementRecords plainRecords(int steps)
{
    // Takes the records from a real scene, so they are complete and the cases only replace what
    // they test. Without a force the probe gains 0.15 px in y for each px in x (3e5 / 2e6).
    SimulScene scene;
    scene.setSteps(steps);
    scene.probeItem()->setStartSpeedX(2e6);
    scene.probeItem()->setStartSpeedY(3e5);
    return recordsOfScene(&scene);
}

QList<QVariant> eField(QPointF pos, QRectF rect, double z, int rotation, double power)
{
    // The order is that of the record, and the types count: the rotation stays an int, the rest
    // are doubles, a point and a rectangle.
    return { kEFieldKind, pos, rect, z, rotation, power };
}

QList<QVariant> bField(QPointF pos, QRectF rect, double z, bool into, double flux)
{
    // Where the E record and the plate hold a rotation, this one holds the direction into the
    // plane as a bool.
    return { kBFieldKind, pos, rect, z, into, flux };
}

QList<QVariant> plate(QPointF pos, QRectF rect, double z, int rotation)
{
    return { kStopperKind, pos, rect, z, rotation };
}

// The arrangement read from a file, or null when it cannot be read.
std::optional<ArrangementRecords> readFile(const QString &path)
{
    QFile file(path);
    ArrangementRecords records;
    if (!file.open(QIODevice::ReadOnly) || !readArrangement(&file, &records))
        return std::nullopt;
    return records;
}

} // namespace

// Lets a test column carry a whole arrangement through addColumn and QFETCH. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(ArrangementRecords)

class TestRecordFlight : public QObject
{
    Q_OBJECT

    static void arrangements()
    {
        // These rows serve all three comparisons below, so an arrangement added here is tested as
        // records, as snapshot and as flight.
        QTest::addColumn<ArrangementRecords>("records");
        const QDir examples(QStringLiteral(VEMO_EXAMPLES_DIR));
        const QStringList names = examples.entryList({ QStringLiteral("*.vmo") }, QDir::Files);
        // A wrong or empty directory would otherwise just add no example rows and go unnoticed.
        QVERIFY(names.size() >= 11);
        for (const QString &name : names) {
            const std::optional<ArrangementRecords> read = readFile(examples.filePath(name));
            QVERIFY(read);
            QTest::newRow(qPrintable(name)) << *read;
        }

        // Turned regions and plates about their centres, a whole turn and
        // more, and plates near the start, so the flight meets them.
        ArrangementRecords turned = plainRecords(4000);
        // 400 degrees is a whole turn plus 40, and 360 brings the region back to where it was. The
        // first plate turns about (20, 5); a probe starting at the origin without a force would be
        // at (20, 3), inside the plate.
        turned.fields << eField(QPointF(120.5, -40.25), QRectF(0, 0, 80, 40), 10, 37, 5e3)
                      << eField(QPointF(20, 10), QRectF(0, 0, 200, 60), 10.5, -90, 2e3)
                      << eField(QPointF(-30, -30), QRectF(0, 0, 300, 300), 11, 400, 1e3)
                      << eField(QPointF(0, 0), QRectF(0, 0, 90, 50), 10.25, 360, 4e3)
                      << bField(QPointF(-100, -100), QRectF(0, 0, 500, 400), 10.75, false, 1e-3)
                      << plate(QPointF(0, 0), QRectF(0, 0, 40, 10), 10.125, 45)
                      << plate(QPointF(-0.0, 35), QRectF(-5, 0, 30, 10), 10.5, 200)
                      << plate(QPointF(300, 60), QRectF(0, 0, 120, 10), 10, 73);
        QTest::newRow("turned regions and plates") << turned;

        // Stacking values out of order and equal ones, -0 among them: the
        // scene sorts them stably and lists the topmost first.
        ArrangementRecords stacked = plainRecords(2000);
        // All six cover the same area, x from 0 to 400 and y from -50 to 50. The value 10.5 occurs
        // twice, with strengths 100 and 7e3 that tell the two apart, and -0.0 and 0 are equal for
        // sorting yet differ in their bits.
        stacked.fields << eField(QPointF(0, -50), QRectF(0, 0, 400, 100), 10.5, 0, 100)
                       << eField(QPointF(0, -50), QRectF(0, 0, 400, 100), 10, 0, 1e-3)
                       << eField(QPointF(0, -50), QRectF(0, 0, 400, 100), 10.5, 10, 7e3)
                       << bField(QPointF(0, -50), QRectF(0, 0, 400, 100), -0.0, true, 2e-3)
                       << bField(QPointF(0, -50), QRectF(0, 0, 400, 100), 10.25, false, 3e-3)
                       << eField(QPointF(0, -50), QRectF(0, 0, 400, 100), 0, 0, 3.3);
        QTest::newRow("stacking order") << stacked;

        // -0 where a new object holds 0, positions and sizes within the
        // toolkit's tolerance of the new item's, and alternating regions.
        ArrangementRecords odd = plainRecords(3000);
        odd.probe[Record::Probe::StartSpeedY] = -0.0;
        odd.probe[Record::Probe::Pos] = QPointF(-0.0, -0.0);
        QList<QVariant> alternating
            = eField(QPointF(-0.0, 0), QRectF(-0.0, 0, 250, 80), -0.0, 15, 2e4);
        // The two extra values make the longer form of an E record, eight values instead of six.
        // The static one below has the same length with two zeros, one of them negative, so length
        // alone does not make a field alternate.
        alternating << 1e6 << 30.0;
        QList<QVariant> staticExtended = eField(QPointF(10, 5), QRectF(0, 0, 50, 50), 10, 0, 9);
        staticExtended << -0.0 << 0.0;
        // 10.000000000001 differs from 10 by one part in 1e13, less than the 1e-12 that Qt's
        // tolerant comparison allows, so a setter using it can take the two for equal. The records
        // have to end up with the value the scene really holds.
        odd.fields << alternating << staticExtended
                   << eField(QPointF(1e-13, -1e-13), QRectF(0, 0, 1e-14, 0), 10, 30, 50)
                   << plate(QPointF(2e-13, 0), QRectF(0, 0, 1e-300, 10), 10, 0)
                   << plate(QPointF(-60, 0), QRectF(-0.0, 0, 0, 10.000000000001), 10, 0)
                   << bField(QPointF(40, -20), QRectF(0, 0, 60, 60), 10, true, -0.0);
        QTest::newRow("zeros and tolerances") << odd;

        // Out of range: a turned corner beyond the position controls, values
        // that are no number.
        ArrangementRecords wide = plainRecords(500);
        // A NaN mass and field strength can be compared only by their bits, as a NaN is unequal to
        // itself.
        wide.probe[Record::Probe::Masse] = qQNaN();
        // Turned by 90 degrees about its centre (5190, 20), the corner at (4990, 0) moves to
        // (5210, -180), so only the turn carries it that far out.
        wide.fields << eField(QPointF(4990, 0), QRectF(0, 0, 400, 40), 10, 90, qQNaN());
        QTest::newRow("out of range") << wide;
    }

private Q_SLOTS:
    void openedRecordsAreTheScenes_data() { arrangements(); }
    void openedRecordsAreTheScenes()
    {
        QFETCH(ArrangementRecords, records);
        // The odd rows have to be acceptable records too, or the comparison would cover something
        // that could not be opened.
        QVERIFY(checkArrangementRecords(records));
        SimulScene scene;
        const bool sceneOutOfRange = openArrangement(&scene, records);
        bool outOfRange = false;
        const ArrangementRecords opened = FlightRun::openedRecords(records, &outOfRange);
        QCOMPARE(outOfRange, sceneOutOfRange);
        // Read back from the scene, so this holds what the items kept and not what they were
        // given.
        const ArrangementRecords held = recordsOfScene(&scene);
        compareRecord(opened.scene, held.scene, "scene");
        compareRecord(opened.probe, held.probe, "probe");
        compareRecord(opened.settings, held.settings, "settings");
        QCOMPARE(opened.fields.size(), held.fields.size());
        for (qsizetype i = 0; i < opened.fields.size(); ++i)
            compareRecord(opened.fields.at(i), held.fields.at(i), "field");
    }

    void snapshotFromRecordsIsTheItems_data() { arrangements(); }
    void snapshotFromRecordsIsTheItems()
    {
        QFETCH(ArrangementRecords, records);
        SimulScene scene;
        openArrangement(&scene, records);
        // No calculation runs in this test, so the items are collected by hand before the snapshot
        // is asked for.
        scene.collectFieldItems();
        compareSnapshots(
            FlightRun::fieldSnapshotOf(FlightRun::openedRecords(records)), scene.fieldSnapshot());
    }

    // Both methods, from the records alone and through the scene's run.
    void flightFromRecordsIsTheScenes_data() { arrangements(); }
    void flightFromRecordsIsTheScenes()
    {
        QFETCH(ArrangementRecords, records);
        const ArrangementRecords opened = FlightRun::openedRecords(records);
        for (const Exact::Method method : { Exact::Method::Simple, Exact::Method::Exact }) {
            // A new scene for each method, so the second flight cannot carry over results or
            // settings from the first.
            SimulScene scene;
            openArrangement(&scene, records);
            scene.setIntegrationMethod(method);
            scene.startCalculation();
            const GraphicsEllipseItem *probe = scene.probeItem();

            ArrangementRecords chosen = opened;
            // The record side chooses the method through its settings record, in a copy, so that
            // opened stays unchanged for the next round.
            chosen.settings = settingsRecord(method);
            QList<QPointF> positions;
            QList<double> speedsX, speedsY, times;
            // The four lists are handed over in this order and filled by the run: positions, both
            // speed components, times.
            const PathEnd end = FlightRun::runFlight(FlightRun::inputsOf(chosen),
                FlightRun::fieldSnapshotOf(chosen), { positions, speedsX, speedsY, times });
            // Two empty flights would also compare as equal, so at least the start point is
            // required.
            QVERIFY(positions.size() >= 1);
            compareBits(positions, probe->pathPositions(), "position");
            compareBits(speedsX, probe->pathSpeedsX(), "speed x");
            compareBits(speedsY, probe->pathSpeedsY(), "speed y");
            compareBits(times, probe->pathTimes(), "time");
            // The two sides report the end in different types, so their texts are compared.
            QCOMPARE(FlightRun::endText(end), stopReasonText(probe->stopReason()));
            QCOMPARE(probe->lastMethod(), method);
        }
    }

    // info, run and convert start no display platform: they work where
    // none can be loaded, and say the same as with one.
    void commandsWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        const QString file = QStringLiteral(VEMO_EXAMPLES_DIR "/zyklotron.vmo");
        QTest::newRow("info") << QStringList { QStringLiteral("info"), file };
        QTest::newRow("info --json")
            << QStringList { QStringLiteral("info"), file, QStringLiteral("--json") };
        QTest::newRow("run --csv -")
            << QStringList { QStringLiteral("run"), file, QStringLiteral("--csv"),
                   QStringLiteral("-"), QStringLiteral("--every"), QStringLiteral("50") };
        QTest::newRow("run --lang en") << QStringList { QStringLiteral("--lang"),
            QStringLiteral("en"), QStringLiteral("run"), file };
        QTest::newRow("convert") << QStringList { QStringLiteral("convert"), file,
            QStringLiteral("-") };
    }
    void commandsWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        CliSetup withDisplay;
        // The setup keeps its own copy, so the platform inserted below does not reach the run with
        // the display.
        withDisplay.environment = environment;
        const CliResult shown
            = runCliProgram(QStringLiteral(VEMO_CLI_PATH), arguments, withDisplay);
        // No plugin has this name, so a program that starts a window-system application fails
        // right at its start.
        environment.insert(
            QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("vemo-no-such-platform"));
        CliSetup without;
        without.environment = environment;
        const CliResult bare = runCliProgram(QStringLiteral(VEMO_CLI_PATH), arguments, without);
        QCOMPARE(shown.status, 0);
        QCOMPARE(bare.status, 0);
        // Guards against two runs that agree only because both print nothing.
        QVERIFY(!bare.out.isEmpty());
        QCOMPARE(bare.out, shown.out);
        // A complaint about the platform would show up here even if the command still succeeded.
        QCOMPARE(bare.err, shown.err);
    }

    // The toolkit's own options mean nothing to vemo-cli and are taken out,
    // also by the commands that start no window system, as its window-system
    // application takes them out.
    void toolkitOptionsAreTakenOut_data()
    {
        QTest::addColumn<QStringList>("options");
        // Whether they may stand before the command word (a missing value
        // would take the word).
        QTest::addColumn<bool>("before");
        QTest::newRow("flags") << QStringList { QStringLiteral("-reverse"),
            QStringLiteral("--widgetcount"), QStringLiteral("-qdevel") }
                               << true;
        QTest::newRow("values") << QStringList { QStringLiteral("-style"), QStringLiteral("fusion"),
            QStringLiteral("--platform"), QStringLiteral("offscreen"),
            QStringLiteral("-qwindowtitle"), QStringLiteral("x"), QStringLiteral("-session"),
            QStringLiteral("y") }
                                << true;
        QTest::newRow("joined values") << QStringList { QStringLiteral("-style=fusion"),
            QStringLiteral("--stylesheet=none.qss") }
                                       << true;
        QTest::newRow("a value that may be missing")
            << QStringList { QStringLiteral("-platform") } << false;
    }
    void toolkitOptionsAreTakenOut()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, before);
        const QString file = QStringLiteral(VEMO_EXAMPLES_DIR "/wienfilter.vmo");
        // The output without options is the measure; the same command with the options behind the
        // file has to print exactly this.
        const CliResult plain
            = runCliProgram(QStringLiteral(VEMO_CLI_PATH), { QStringLiteral("info"), file });
        const CliResult with = runCliProgram(
            QStringLiteral(VEMO_CLI_PATH), QStringList { QStringLiteral("info"), file } + options);
        QCOMPARE(plain.status, 0);
        QCOMPARE(with.status, 0);
        QCOMPARE(with.out, plain.out);
        if (!before)
            return;
        // Before the command word as well, where it decides the application.
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("w.png"));
        // The result of render is a file, so success is read from the exit status and the picture.
        // The temporary directory removes it afterwards.
        const CliResult render = runCliProgram(QStringLiteral(VEMO_CLI_PATH),
            options + QStringList { QStringLiteral("render"), file, picture });
        QCOMPARE(render.status, 0);
        QVERIFY(QFile::exists(picture));
    }

    // A picture still needs the platform: render keeps the window's drawing.
    void renderNeedsTheDisplay()
    {
        QTemporaryDir dir;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(
            QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("vemo-no-such-platform"));
        CliSetup without;
        without.environment = environment;
        const CliResult bare = runCliProgram(QStringLiteral(VEMO_CLI_PATH),
            { QStringLiteral("render"), QStringLiteral(VEMO_EXAMPLES_DIR "/zyklotron.vmo"),
                dir.filePath(QStringLiteral("z.png")) },
            without);
        // Any failure status will do, since how a program ends without its platform plugin depends
        // on the system.
        QVERIFY(bare.status != 0);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("z.png"))));
    }
};

VEMO_TEST_MAIN(TestRecordFlight)
#include "tst_recordflight.moc"

/*
 * Starts the command-line program once per command and judges it from outside, by its exit status,
 * standard output, standard error and the files it leaves. Rows of the data tables supply
 * arguments and expected text, which the test bodies apply. The CSV test alone also runs the
 * series in this process, through opened() and Series::run, and holds the program's numbers
 * against it. The JSON test chains conversions, each reading what the step before has written.
 * Expected texts are German or English literals, so new wording in the program needs the same
 * change here.
 */
#include "testsupport.h"

#include "clirunner.h"
#include "core/arrangementfile.h"
#include "core/flightrun.h"
#include "core/series.h"
#include "filecontents.h"

#include <QFile>
#include <QTemporaryDir>

// vemo-cli series: its table and fit, both CSV forms against the series the
// core computes, the same output for any number of jobs, and a clear refusal
// for every wrong option.
class TestCliSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs these slots by name: the one ending in _data fills the table, then its partner
    // runs once for each row. Renaming only one of a pair cuts the link, and the QFETCH calls of
    // the other find no data.
    void csvFormsHoldTheSeries_data();
    void csvFormsHoldTheSeries();
    void tableAndFit_data();
    void tableAndFit();
    void jobsChangeNothing();
    void beamIsNamed_data();
    void beamIsNamed();
    void refusals_data();
    void refusals();
    void seriesInTheJsonForm_data();
    void seriesInTheJsonForm();
};

namespace {

const QString kFineBeam = QStringLiteral(VEMO_EXAMPLES_DIR "/fadenstrahlrohr.vmo");
const QString kBraun = QStringLiteral(VEMO_EXAMPLES_DIR "/braunsche-roehre.vmo");

CliResult cli(const QStringList &arguments)
{
    return runCliProgram(QStringLiteral(VEMO_CLI_PATH), arguments);
}

// Brings the file through FlightRun::openedRecords instead of handing the raw records to the
// series. A file that cannot be opened or parsed gives empty records and no failure at this point,
// so the trouble shows only in the caller.
ArrangementRecords opened(const QString &path)
{
    QFile file(path);
    ArrangementRecords read;
    if (!file.open(QIODevice::ReadOnly) || !readArrangement(&file, &read))
        return {};
    return FlightRun::openedRecords(read);
}

} // namespace

// Each row ties a form to its separator and its header, so that one body can check both. The
// header is compared whole, including the note about the direction of y in the spreadsheet form.
void TestCliSeries::csvFormsHoldTheSeries_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("header");
    QTest::newRow("plain") << "plain"
                           << ","
                           << "U_V,y_hit_m";
    QTest::newRow("spreadsheet") << "spreadsheet"
                                 << ";"
                                 << "U_V;y_hit_m (y down, as on screen)";
}

void TestCliSeries::csvFormsHoldTheSeries()
{
    QFETCH(QString, form);
    QFETCH(QString, separator);
    QFETCH(QString, header);
    // Declared before the QFile below and so destroyed after it: the file is closed before the
    // folder is removed.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("series.csv"));
    const CliResult result = cli(
        { "series", kBraun, "--vary", "plate-voltage:1", "--from", "-300", "--to", "300", "--count",
            "7", "--measure", "hit-y", "--plate", "2", "--csv", out, "--csv-form", form });
    QCOMPARE(result.status, 0);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 9); // header, 7 rows, the final line break
    QCOMPARE(lines.first(), header);
    QVERIFY(lines.last().isEmpty());

    // The numbers are those of the core's series, to the last digit.
    Series::Setup setup;
    setup.varied = Series::Varied::PlateVoltage;
    // The core counts from 0 where the command line counts from 1: "plate-voltage:1" becomes
    // region 0 here, and "--plate 2" becomes plate 1 further down. Every other setting must repeat
    // the command above, or the two series differ for a reason that is none of the program's.
    setup.region = 0;
    setup.from = -300;
    setup.to = 300;
    setup.count = 7;
    setup.measured = Series::Measured::HitY;
    setup.plate = 1;
    const Series::Result series = Series::run(opened(kBraun), setup, {});
    for (int i = 0; i < 7; ++i) {
        QStringList cells = lines.at(i + 1).split(separator);
        QCOMPARE(cells.size(), 2);
        if (form == QLatin1String("spreadsheet")) {
            QVERIFY(!cells.join(QString()).contains(QLatin1Char('.')));
            cells.replaceInStrings(QStringLiteral(","), QStringLiteral("."));
        }
        // QCOMPARE takes doubles as equal within a relative difference of about 1e-12, but a zero
        // matches nothing except zero. The cells therefore need nearly all digits of a double; six
        // significant ones would not do in general.
        QCOMPARE(cells.at(0).toDouble(), series.points.at(i).x);
        QVERIFY(series.points.at(i).valid);
        QCOMPARE(cells.at(1).toDouble(), series.points.at(i).y);
    }
}

void TestCliSeries::tableAndFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fit");
    QTest::addColumn<QStringList>("lines");
    // The exponent lies a little above 0.5 because the momentum is relativistic. For a kinetic
    // energy T the local exponent is about 0.5 + T / (4 m c²); with T = 215 eV, inside the range
    // of 100 to 400 V, and m c² = 511 keV this gives 0.500105.
    QTest::newRow("power, German")
        << "de"
        << "power"
        << QStringList { "Ausgleich: Potenzgesetz, r = a·U^n", "  Exponent n = 0.500105" };
    QTest::newRow("power, English")
        << "en"
        << "power" << QStringList { "Fit: power law, r = a·U^n", "  exponent n = 0.500105" };
    QTest::newRow("linear, German") << "de"
                                    << "linear" << QStringList { "Ausgleich: linear, r = a·U + b" };
}

void TestCliSeries::tableAndFit()
{
    QFETCH(QString, language);
    QFETCH(QString, fit);
    QFETCH(QStringList, lines);
    const CliResult result
        = cli({ "series", kFineBeam, "--vary", "voltage", "--from", "100", "--to", "400", "--count",
            "7", "--measure", "radius", "--fit", fit, "--method", "genau", "--lang", language });
    QCOMPARE(result.status, 0);
    // Split into lines, because contains() on a string list matches whole entries: a line with
    // other padding or extra text behind the number does not count as found.
    const QStringList out = QString::fromUtf8(result.out).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(out.contains(line), qPrintable(line + QStringLiteral("\n") + out.join('\n')));
    // One row per value, the radius in the C locale the tests run in:
    // r = p / (|q| B) for 100 V is 0.0296361 m.
    QVERIFY(out.contains(QStringLiteral("U (V)           r (m)")));
    // The first column is 16 characters wide, here three digits and 13 spaces. Four times the
    // voltage gives a radius ratio of 0.059281 / 0.0296361 = 2.0003, just over 2 for the same
    // relativistic reason as the exponent.
    QVERIFY(out.contains(QStringLiteral("100             0.0296361")));
    QVERIFY(out.contains(QStringLiteral("400             0.059281")));
}

// The first run, with one job, sets the reference for the runs with 2 and 5 jobs. Nine values do
// not divide evenly among either number, so uneven shares are covered too.
void TestCliSeries::jobsChangeNothing()
{
    QByteArray first;
    for (const char *jobs : { "1", "2", "5" }) {
        const CliResult result = cli({ "series", kFineBeam, "--vary", "bfield:1", "--from", "1e-3",
            "--to", "2e-3", "--count", "9", "--log", "--measure", "radius", "--fit", "power",
            "--jobs", jobs, "--csv", "-" });
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.startsWith("B_T,r_m\n"));
        // Both streams are joined, so the comparison covers the CSV and the fit wherever each is
        // written. The check of the header above ensures that the first output is not empty, hence
        // only the first pass can take this branch.
        if (first.isEmpty())
            first = result.out + result.err;
        else
            QCOMPARE(result.out + result.err, first);
    }
    // r ~ 1/B: the exponent -1.
    QVERIFY2(first.contains("Exponent n = -1\n"), first.constData());
}

void TestCliSeries::beamIsNamed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    const QString beam = QStringLiteral(VEMO_EXAMPLES_DIR "/wienfilter-strahl.vmo");
    QTest::newRow("German") << beam << "de"
                            << "Jeder Wert der Messreihe ist ein Flug der Probeladung allein; den "
                               "Teilchenstrahl der Anordnung rechnet die Messreihe nicht.";
    QTest::newRow("English") << beam << "en"
                             << "Each value of the series is a flight of the test charge alone; "
                                "the series does not compute the arrangement's particle beam.";
    QTest::newRow("no beam")
        << QStringLiteral(VEMO_EXAMPLES_DIR "/wienfilter.vmo") << "de" << QString();
}

// A series on an arrangement with a beam measures the probe's own flight
// and says so.
void TestCliSeries::beamIsNamed()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(QString, line);
    const CliResult result = cli({ "series", file, "--vary", "efield:1", "--from", "1e4", "--to",
        "2e4", "--count", "3", "--measure", "end-y", "--lang", language });
    QCOMPARE(result.status, 0);
    const QStringList out = QString::fromUtf8(result.out).split(QLatin1Char('\n'));
    // The note is expected at a fixed place, the fifth line of the output. In the row without a
    // beam that line must be empty; value() also returns an empty string when there are fewer
    // lines, so a short output passes as well.
    if (line.isEmpty()) {
        QVERIFY(!result.out.contains("Teilchenstrahl"));
        QCOMPARE(out.value(4), QString());
    } else {
        QCOMPARE(out.value(4), line);
    }
}

// Status 2 stands for a wrong option and status 1 for a file that cannot be opened. The messages
// are fragments, so a row pins down which rule refused the command without fixing the whole
// sentence.
void TestCliSeries::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QStringList base { "series", kFineBeam, "--vary", "voltage", "--from", "100", "--to",
        "400", "--count", "3", "--measure", "radius" };
    // Replaces one word of the base command by its position: 1 is the file, 3 the quantity, 5 the
    // start, 9 the count and 11 the measurement. Inserting a word into base shifts these numbers
    // in every row that uses them.
    const auto with = [&base](int index, const char *value) {
        QStringList arguments = base;
        arguments[index] = QLatin1String(value);
        return arguments;
    };
    QTest::newRow("no --vary") << (QStringList {
        "series", kFineBeam, "--from", "1", "--to", "2", "--count", "3", "--measure", "time" })
                               << 2 << "„series“ braucht „--vary“";
    QTest::newRow("unknown quantity") << with(3, "pressure") << 2 << "„--vary“ braucht voltage";
    QTest::newRow("region without number")
        << with(3, "efield") << 2 << "„--vary efield“ braucht die Nummer des Felds";
    QTest::newRow("number for the probe") << with(3, "speed:1") << 2 << "nimmt keine Feldnummer";
    QTest::newRow("no such field") << with(3, "bfield:2") << 2 << "kein Feld Nummer 2";
    // Fields are numbered in one common list, not by kind. The tube's only field is magnetic, so
    // "efield:1" names an existing field of the wrong kind, whereas "bfield:2" in the row above
    // names none.
    QTest::newRow("not electric") << with(3, "efield:1") << 2 << "ist kein elektrisches Feld";
    QTest::newRow("from not a number") << with(5, "abc") << 2 << "„--from“ braucht eine Zahl";
    // Counts 1 and 1001 are the nearest values outside the range of 2 to 1000, so a limit moved by
    // one shows up.
    QTest::newRow("count 1") << with(9, "1") << 2
                             << "„--count“ braucht eine ganze Zahl von 2 bis 1000";
    QTest::newRow("count 1001") << with(9, "1001") << 2 << "von 2 bis 1000";
    QTest::newRow("unknown measurement") << with(11, "colour") << 2 << "„--measure“ braucht radius";
    QTest::newRow("negative voltage") << with(5, "-1") << 2 << "nicht negativ";
    QTest::newRow("unknown fit") << (base + QStringList { "--fit", "cubic" }) << 2
                                 << "„--fit“ braucht „proportional“, „linear“ oder „power“";
    QTest::newRow("jobs 0") << (base + QStringList { "--jobs", "0" }) << 2 << "„--jobs“ braucht";
    QTest::newRow("plate without hit")
        << (base + QStringList { "--plate", "1" }) << 2 << "„--plate“ gilt nur zusammen mit";
    // Needs "hit-x" in place of "radius"; otherwise the rule of the "plate without hit" row would
    // refuse the command before the plate number itself matters.
    QTest::newRow("plate that is none")
        << (with(11, "hit-x") + QStringList { "--plate", "1" }) << 2 << "ist keine Metallplatte";
    QTest::newRow("csv form without csv")
        << (base + QStringList { "--csv-form", "plain" }) << 2 << "gilt nur zusammen mit „--csv“";
    // A start of 0 V is not negative, so the refusal here comes from "--log": no constant factor
    // leads from 0 to 400.
    QTest::newRow("log from 0") << (with(5, "0") + QStringList { "--log" }) << 2
                                << "Logarithmische Schritte";
    QTest::newRow("missing file") << with(1, "/nonexistent/x.vmo") << 1
                                  << "konnte leider nicht geöffnet werden";
}

void TestCliSeries::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const CliResult result = cli(arguments + QStringList { "--lang", "de" });
    QCOMPARE(result.status, status);
    // A refused command must leave standard output empty, so that a script reading it never takes
    // part of a table for a result.
    QVERIFY(result.out.isEmpty());
    QVERIFY2(QString::fromUtf8(result.err).contains(message), result.err.constData());
}

// The rows without a refusal must be spelled just as the program writes them, with the same order
// of keys, spacing and number format, since the round trip compares text. A row with a refusal
// needs only the fragment of its message.
void TestCliSeries::seriesInTheJsonForm_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("kept") << R"({"vary": "bfield", "region": 1, "from": 0.001, "to": 0.002, )"
                             R"("count": 9, "log": true, "measure": "hit-y", "plate": null, )"
                             R"("fit": "power", "linearised": false})"
                          << QString();
    QTest::newRow("no fit") << R"({"vary": "voltage", "region": null, "from": 100, "to": 400, )"
                               R"("count": 7, "log": false, "measure": "radius", "plate": null, )"
                               R"("fit": "none", "linearised": true})"
                            << QString();
    QTest::newRow("unknown quantity")
        << R"({"vary": "colour", "region": null, "from": 1, "to": 2, "count": 7, "log": false, )"
           R"("measure": "radius", "plate": null, "fit": "none", "linearised": false})"
        << "„series.vary“ ist keine Größe";
    QTest::newRow("field 2 of 1")
        << R"({"vary": "bfield", "region": 2, "from": 1, "to": 2, "count": 7, "log": false, )"
           R"("measure": "radius", "plate": null, "fit": "none", "linearised": false})"
        << "„series.region“ ist keine Nummer eines Felds";
    QTest::newRow("count missing")
        << R"({"vary": "bfield", "region": 1, "from": 1, "to": 2, "log": false, )"
           R"("measure": "radius", "plate": null, "fit": "none", "linearised": false})"
        << "„series.count“ fehlt";
    QTest::newRow("unknown key")
        << R"({"vary": "bfield", "region": 1, "from": 1, "to": 2, "count": 3, "log": false, )"
           R"("measure": "radius", "plate": null, "fit": "none", "linearised": false, "x": 1})"
        << "„series.x“ ist unbekannt";
}

void TestCliSeries::seriesInTheJsonForm()
{
    QFETCH(QString, series);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    // The fine-beam tube's JSON form, from vemo-cli itself: without a series
    // it is of the form before series (2).
    const CliResult plain = cli({ "convert", kFineBeam, dir.filePath("tube.json") });
    QCOMPARE(plain.status, 0);
    QFile file(dir.filePath("tube.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString json = QString::fromUtf8(file.readAll());
    file.close();
    QVERIFY(json.startsWith(QStringLiteral("{\n  \"format\": 2,\n")));
    QVERIFY(json.endsWith(QStringLiteral("]\n}\n")));
    // Cuts the closing "\n}\n" and leaves the "]" of the last entry, so the series can follow as
    // one more member before the object is closed again. The endsWith check above guarantees that
    // exactly these three characters go.
    json.chop(3);
    json += QStringLiteral(",\n  \"series\": ") + series + QStringLiteral("\n}\n");
    // The number of the form has to rise with the added member, and the text read back at the end
    // carries 3 as well.
    json.replace(QStringLiteral("\"format\": 2"), QStringLiteral("\"format\": 3"));
    QVERIFY(writeFileContent(dir.filePath("s.json"), json.toUtf8()));
    const CliResult toFile
        = cli({ "convert", dir.filePath("s.json"), dir.filePath("s.vmo"), "--lang", "de" });
    // Here the options are right and the content of the file is not, hence status 1 and not the 2
    // of a wrong option. Nothing was converted, so the way back is left out.
    if (!refusal.isEmpty()) {
        QCOMPARE(toFile.status, 1);
        QVERIFY2(QString::fromUtf8(toFile.err).contains(refusal), toFile.err.constData());
        return;
    }
    QCOMPARE(toFile.status, 0);
    // Back to the same text, and the file holds the series record.
    const CliResult back = cli({ "convert", dir.filePath("s.vmo"), "-" });
    QCOMPARE(back.status, 0);
    QCOMPARE(QString::fromUtf8(back.out), json);
    QFile vmo(dir.filePath("s.vmo"));
    QVERIFY(vmo.open(QIODevice::ReadOnly));
    ArrangementRecords records;
    QVERIFY(readArrangement(&vmo, &records));
    QCOMPARE(records.series.size(), int(Record::SeriesSettings::Count));
    // Both accepted rows expect this same number although they differ in quantity, measurement and
    // fit, so Kind does not depend on those settings.
    QCOMPARE(records.series.at(Record::SeriesSettings::Kind).toInt(), 65793);
}

VEMO_TEST_MAIN(TestCliSeries)
#include "tst_cliseries.moc"

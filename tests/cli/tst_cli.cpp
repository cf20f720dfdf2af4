/*
 * Runs the command-line program with chosen arguments and checks its exit status, both output
 * streams and the files it leaves behind. Inputs are shipped examples, edited copies of their JSON
 * sources, or binary files written from a default scene's records with single values replaced. For
 * calculated results, a test loads the same example into a scene here, computes the flight and
 * compares the printed text, CSV cells or picture with it. The expected status is 0 for success, 1
 * for a file that cannot be read or written, and 2 for wrong usage or a refused calculation. The
 * tests share one temporary folder and reuse file names in it, so several checks depend on a file
 * having been removed or overwritten before.
 */
#include "clirunner.h"
#include "scenefiles.h"
#include "testsupport.h"

#include "app/calculationcheck.h"
#include "core/numbertext.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

// vemo-cli run as a process, against arrangements computed in this process
// with the same library.
namespace {

// These paths come in as macros, and since QStringLiteral accepts only a literal, the build has to
// define each as a quoted string. The second folder holds the binary examples, the third the JSON
// texts that describe the same arrangements.
const QString kCli = QStringLiteral(VEMO_CLI_PATH);
const QString kExamples = QStringLiteral(VEMO_EXAMPLES_DIR);
const QString kExampleSources = QStringLiteral(VEMO_EXAMPLE_SOURCES_DIR);

// The default argument is evaluated anew at each call, so a test that passes no environment gives
// the child the variables this process has at that moment. Tests about locale or display hand in
// an edited copy and leave their own process untouched.
CliResult runCli(const QStringList &arguments,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    CliSetup setup;
    setup.environment = environment;
    return runCliProgram(kCli, arguments, setup);
}

QString example(const QString &name)
{
    return kExamples + QLatin1Char('/') + name + QStringLiteral(".vmo");
}

// A file that cannot be opened gives the same empty array as an empty file. Where that could make
// a comparison pass by accident, the tests also check the exit status or the parsed content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so a shorter input leaves no tail of an earlier one behind.
// The QFile closes and flushes when it goes out of scope, before the caller starts the child that
// reads the path.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The default arrangement's records with a few values changed.
ArrangementRecords defaultRecords()
{
    // The records are returned as the fresh scene holds them; it is the callers that overwrite
    // single entries. The scene lives only for this call.
    SimulScene scene;
    return recordsOfScene(&scene);
}

// Serialises records without passing them through a scene's setters, so that values the setters
// would adjust or drop still reach the file. The buffer writes straight into the array, which is
// declared first and therefore outlives it.
QByteArray fileOf(const ArrangementRecords &records)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeArrangementRecords(&buffer, records);
    return bytes;
}

// Skipping empty parts drops the piece after the final newline, so one message counts as one line
// and a silent run gives an empty list.
QStringList stderrLines(const CliResult &r)
{
    return QString::fromUtf8(r.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The order matters: the first name is the arrangement whose flight ends at the step limit, and
// runSummary_data takes the rest with mid(1) as those ending at a metal plate. A new example
// belongs after the first, and only fits that test if a plate absorbs its probe.
const QStringList kExampleNames { QStringLiteral("fadenstrahlrohr"),
    QStringLiteral("braunsche-roehre"), QStringLiteral("wienfilter"),
    QStringLiteral("wienfilter-langsam"), QStringLiteral("wienfilter-schnell"),
    QStringLiteral("massenspektrometer-neon20"), QStringLiteral("massenspektrometer-neon22"),
    QStringLiteral("zyklotron"), QStringLiteral("exb-drift") };

} // namespace

// Qt Test runs every private slot as a test, and a slot named like another with _data added
// supplies its rows. The helpers above the slots section are not slots and so are not run by
// themselves.
class TestCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Only builds the path; nothing is created.
    QString temp(const QString &name) const { return m_dir.filePath(name); }

    // A scene loaded from an example and calculated as entering simulation
    // mode does.
    void calculated(const QString &name, SimulScene *scene)
    {
        // A failing QVERIFY returns from this helper alone, not from the test that called it.
        // Callers therefore ask QTest::currentTestFailed() afterwards and leave, as otherwise they
        // would go on to read the last point of a path that may be empty.
        QVERIFY2(loadInto(example(name), scene), qPrintable(name));
        QVERIFY(calculationRefusal(scene).isEmpty());
        // The path is read right after this call, so the helper counts on the calculation being
        // complete when it returns. The refusal check comes first, as a calculation is only meant
        // to start when that text is empty.
        scene->startCalculation();
        QVERIFY2(scene->probeItem()->pathPositions().size() > 1, "no flight was computed");
    }

private Q_SLOTS:
    // Qt Test runs this before the other slots and skips them if it fails, so a missing program or
    // example shows up once here and not as a string of confusing failures later.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QFile::exists(kCli), qPrintable(kCli));
        for (const QString &name : kExampleNames)
            QVERIFY2(QFile::exists(example(name)), qPrintable(example(name)));
    }

    // ---- the shared check before a calculation ---------------------------

    void calculationCheck_data()
    {
        // An empty message means that the calculation is allowed. The rows with several zeros fix
        // the order of the checks: length scale, then mass, then step length, with only the first
        // hit reported.
        QTest::addColumn<double>("meterPerPx");
        QTest::addColumn<double>("masse");
        QTest::addColumn<double>("stepLength");
        QTest::addColumn<QString>("message");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("defaults") << 0.01 << 9.1e-31 << 0.01 << QString();
        QTest::newRow("length scale 0")
            << 0.0 << 9.1e-31 << 0.01 << "Die Weglänge pro Pixel darf nicht 0 sein!";
        QTest::newRow("mass 0") << 0.01 << 0.0 << 0.01
                                << "Die Masse der Probeladung darf nicht 0 sein!";
        QTest::newRow("step length 0")
            << 0.01 << 9.1e-31 << 0.0 << "Die Schrittweite darf nicht 0 sein!";
        QTest::newRow("all 0: the length scale first")
            << 0.0 << 0.0 << 0.0 << "Die Weglänge pro Pixel darf nicht 0 sein!";
        QTest::newRow("mass and step 0: the mass first")
            << 0.01 << 0.0 << 0.0 << "Die Masse der Probeladung darf nicht 0 sein!";
        // -0.0 == 0.0 holds for doubles, so a comparison with 0 catches this row too.
        QTest::newRow("negative zero is 0")
            << -0.0 << 9.1e-31 << 0.01 << "Die Weglänge pro Pixel darf nicht 0 sein!";
        // The check refuses nothing but zero. NaN compares unequal to 0, and negative values are
        // let through, so all three odd values together still give an empty message.
        QTest::newRow("negative and non-number values pass") << -0.01 << nan << -1.0 << QString();
    }
    // Calls the check directly in this process, without the program. This is the one place where a
    // zero length scale or step length is put to it, because values read from a file are raised
    // above 0 first.
    void calculationCheck()
    {
        QFETCH(double, meterPerPx);
        QFETCH(double, masse);
        QFETCH(double, stepLength);
        QFETCH(QString, message);
        SimulScene scene;
        scene.setMeterPerPx(meterPerPx);
        scene.probeItem()->setMasse(masse);
        scene.probeItem()->setAdaptiveStepLength(stepLength);
        QCOMPARE(calculationRefusal(&scene), message);
    }

    // ---- command line ------------------------------------------------------

    void wrongUsage_data()
    {
        // Each row names an input that exists, where it names one at all, so a failure stems from
        // the arguments and not from the file. The fragment is the part of the message that must
        // name the offending command, option or count.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fragment");
        const QString file = example(QStringLiteral("wienfilter"));
        QTest::newRow("nothing") << QStringList() << "kein Befehl";
        QTest::newRow("unknown command")
            << QStringList { "zeige", file } << "unbekannter Befehl „zeige“";
        // The option itself exists, but belongs to run. The message has to name both the option
        // and the command that does not take it.
        QTest::newRow("option of another command") << QStringList { "info", file, "--csv", "a.csv" }
                                                   << "„--csv“ ist keine Option von „info“";
        QTest::newRow("flag with a value")
            << QStringList { "info", file, "--json=ja" } << "--json=ja";
        // The option is the last argument, so nothing is left to serve as its value.
        QTest::newRow("value missing")
            << QStringList { "run", file, "--csv" } << "„--csv“ braucht einen Wert";
        QTest::newRow("two files for info")
            << QStringList { "info", file, file } << "„info“ erwartet 1";
        QTest::newRow("one file for render")
            << QStringList { "render", file } << "„render“ erwartet 2";
        QTest::newRow("no file for convert") << QStringList { "convert" } << "„convert“ erwartet 2";
        QTest::newRow("every 0") << QStringList { "run", file, "--csv", "-", "--every", "0" }
                                 << "--every";
        // Uses the form with an equals sign, where the row before gives the value as a separate
        // argument; both spellings have to reach the same check of the number.
        QTest::newRow("every not a number")
            << QStringList { "run", file, "--csv", "-", "--every=zwei" } << "--every";
        // The expected fragment is the option that is missing, not the one given: thinning out
        // rows makes no sense without a CSV output.
        QTest::newRow("every without csv")
            << QStringList { "run", file, "--every", "5" } << "--csv";
        QTest::newRow("csv form unknown") << QStringList { "run", file, "--csv", "-", "--csv-form",
            "excel" } << "„--csv-form“ braucht „plain“ oder „spreadsheet“";
        QTest::newRow("csv form without csv") << QStringList { "run", file, "--csv-form",
            "spreadsheet" } << "„--csv-form“ gilt nur zusammen mit „--csv“";
        // Three ways for a size to fail: no height after the x, a width of 0, and a width above
        // the accepted range. The last one is to be rejected as wrong usage and not silently
        // reduced.
        QTest::newRow("size without height")
            << QStringList { "render", file, "b.png", "--size", "12x" } << "--size";
        QTest::newRow("size 0 wide")
            << QStringList { "render", file, "b.png", "--size", "0x10" } << "--size";
        QTest::newRow("size too large")
            << QStringList { "render", file, "b.png", "--size=9000x10" } << "--size";
    }
    void wrongUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, fragment);
        const CliResult r = runCli(arguments);
        // Wrong usage gives 2, distinct from the 1 for unusable files, so a calling script can
        // tell the two apart. Standard output has to stay empty, as it may be piped onwards as
        // data.
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.startsWith("vemo-cli: "), r.err.constData());
        QVERIFY2(QString::fromUtf8(r.err).contains(fragment), r.err.constData());
        // The render rows name b.png without a folder, so it is looked up in this process's
        // working directory. A file of that name already lying there would fail the test.
        QVERIFY(!QFile::exists(QStringLiteral("b.png")));
    }

    void help_data()
    {
        // The last row asks for help after a command that otherwise needs a file: help has to win
        // over the check for missing arguments.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList { "--help" };
        QTest::newRow("-h") << QStringList { "-h" };
        QTest::newRow("after a command") << QStringList { "run", "--help" };
    }
    void help()
    {
        QFETCH(QStringList, arguments);
        const CliResult r = runCli(arguments);
        // Requested help is a result and not an error, hence status 0, text on standard output and
        // nothing on standard error.
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        const QString text = QString::fromUtf8(r.out);
        QVERIFY(text.startsWith(QStringLiteral("Aufruf: vemo-cli")));
        // The loop holds plain C strings so that each can serve as the failure message itself.
        // They go through fromUtf8 because one of them contains an umlaut.
        for (const char *usage :
            { "info DATEI.vmo [--json]", "run DATEI.vmo [--csv AUSGABE.csv] [--every N]",
                "[--csv-form plain|spreadsheet]", "--csv-form spreadsheet",
                "render DATEI.vmo BILD.png [--size BREITExHOEHE] [--no-path] [--caption]",
                "convert EIN.json AUS.vmo", "convert EIN.vmo AUS.json", "Rückgabewerte" })
            QVERIFY2(text.contains(QString::fromUtf8(usage)), usage);
    }

    // Without a platform set it must not need a display.
    void choosesOffscreenItself()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removing all three leaves the child neither a chosen Qt platform nor a display server to
        // connect to. It has to pick a platform that works without a screen before it sets up its
        // graphics.
        for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
            environment.remove(QString::fromLatin1(name));
        const CliResult r
            = runCli({ QStringLiteral("render"), example(QStringLiteral("wienfilter")),
                         temp(QStringLiteral("ohne-anzeige.png")) },
                environment);
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        // Without --size the picture has the default 1200 by 800 pixels. A missing or broken file
        // would load as a null image of size 0 by 0, so this also proves that a readable picture
        // was written.
        QCOMPARE(QImage(temp(QStringLiteral("ohne-anzeige.png"))).size(), QSize(1200, 800));
    }

    // ---- files that cannot be used ----------------------------------------

    void unreadableInput_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        // Four commands times five kinds of bad input give 20 rows: the error handling has to be
        // the same whichever command does the reading.
        for (const char *command : { "info", "run", "render", "convert" }) {
            for (const char *kind : { "missing", "folder", "text", "short header", "version 2" })
                QTest::addRow("%s, %s", command, kind) << command << kind;
        }
    }
    void unreadableInput()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        QString path = temp(QStringLiteral("eingabe-") + command + QStringLiteral(".vmo"));
        // The rows of one command share this path. The kind "missing" writes nothing further
        // below, so it is this removal that makes the file absent.
        QFile::remove(path);
        // Apart from the one changed byte this is a complete, valid example, so the rejection can
        // only come from that byte and not from damaged content. Indexing offset 7 needs the
        // example to have been read, which initTestCase makes likely by checking that it exists.
        QByteArray version2 = readAll(example(QStringLiteral("wienfilter")));
        version2[7] = 2;
        if (kind == QLatin1String("folder"))
            path = m_dir.path();
        else if (kind == QLatin1String("text"))
            QVERIFY(writeBytes(path, "Das ist keine Anordnung.\n"));
        else if (kind == QLatin1String("short header"))
            QVERIFY(writeBytes(path, QByteArray::fromHex("1f20d4")));
        else if (kind == QLatin1String("version 2"))
            QVERIFY(writeBytes(path, version2));

        // render and convert expect two files. Without the output name they would stop at the
        // usage check with status 2 and never get to the bad input.
        QStringList arguments { command, path };
        const QString output = temp(QStringLiteral("ausgabe-") + command);
        if (command == QLatin1String("render") || command == QLatin1String("convert"))
            arguments << output;
        const CliResult r = runCli(arguments);
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        const QStringList lines = stderrLines(r);
        // Exactly one line is allowed: the message must not be followed by a second one from a
        // later stage that tried to go on with nothing loaded.
        QCOMPARE(lines.size(), 1);
        const QString prefix = QStringLiteral("vemo-cli: ") + path + QStringLiteral(": ");
        QVERIFY2(lines.first().startsWith(prefix), qPrintable(lines.first()));
        // The line needs some explanation after the path; more than five further characters is a
        // rough guard against an empty reason.
        QVERIFY(lines.first().size() > prefix.size() + 5);
        // Only these two kinds fail at opening. The others open normally and are rejected by their
        // content, so their wording is left open here.
        if (kind == QLatin1String("missing") || kind == QLatin1String("folder"))
            QVERIFY(lines.first().contains(
                QStringLiteral("Die Datei konnte leider nicht geöffnet werden")));
        // A failed read must not leave an empty or partial output file.
        QVERIFY(!QFile::exists(output));
    }

    void badJson_data()
    {
        // Each row damages a valid source text in one spot: the first occurrence of "from" is
        // replaced by "to". The fragment holds the path of the faulty entry, such as scene.steps
        // or fields[0].type, so the message must lead the user to the right place.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<bool>("toEnd"); // replace from the match to the end of the text
        QTest::newRow("not JSON") << "\"scene\": {"
                                  << ""
                                  << "kein gültiges JSON" << false;
        // The added brace opens an object inside which the next field's own brace follows, where
        // JSON requires a key. The text thus breaks in the middle although its end is intact.
        QTest::newRow("truncated") << "\"fields\": ["
                                   << "\"fields\": [ {"
                                   << "kein gültiges JSON" << false;
        QTest::newRow("key missing") << "\"steps\": 4000,"
                                     << ""
                                     << "„scene.steps“ fehlt" << false;
        // After this edit "masse" is missing and "mass" is unknown at once. The single message has
        // to report the unknown key, which shows the user the typing error itself.
        QTest::newRow("misspelt key") << "\"masse\":"
                                      << "\"mass\":"
                                      << "„probe.mass“ ist unbekannt" << false;
        QTest::newRow("steps not whole") << "\"steps\": 4000"
                                         << "\"steps\": 4000.5"
                                         << "„scene.steps“" << false;
        // 3000000000 is a whole number but larger than 2147483647, the largest 32-bit int. It has
        // to be refused and not wrapped around to a negative count.
        QTest::newRow("steps beyond int") << "\"steps\": 4000"
                                          << "\"steps\": 3000000000"
                                          << "„scene.steps“" << false;
        QTest::newRow("number as text") << "\"charge\": -1.6e-19"
                                        << "\"charge\": \"-1.6e-19\""
                                        << "„probe.charge“ ist keine Zahl" << false;
        QTest::newRow("bool as number") << "\"adaptiveStepControl\": true"
                                        << "\"adaptiveStepControl\": 1"
                                        << "„probe.adaptiveStepControl“" << false;
        QTest::newRow("point of three") << "\"pos\": [0, 0]"
                                        << "\"pos\": [0, 0, 0]"
                                        << "„probe.pos“" << false;
        // The kinds in use are 65537 to 65539, so 65540 is the first number past them.
        QTest::newRow("unknown kind") << "\"type\": 65538"
                                      << "\"type\": 65540"
                                      << "„fields[0].type“" << false;
        // "rotation" is a valid key for other kinds of field but not for 65538, so the set of
        // allowed keys has to depend on the type of the entry.
        QTest::newRow("key of another kind") << "\"directionIntoPlane\""
                                             << "\"rotation\""
                                             << "„fields[0].rotation“ ist unbekannt" << false;
        // Replacing only the opening bracket would leave the list's content behind and make the
        // text invalid JSON. Cutting to the end and closing the outer object with the brace keeps
        // it parseable, so the complaint is about the type and not the syntax.
        QTest::newRow("fields not a list") << "\"fields\": ["
                                           << "\"fields\": 3}"
                                           << "„fields“ ist keine Liste" << true;
        QTest::newRow("unknown top-level key") << "\"fields\": ["
                                               << "\"x\": 1, \"fields\": ["
                                               << "„x“ ist unbekannt" << false;
    }
    void badJson()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, fragment);
        QFETCH(bool, toEnd);
        QString json
            = QString::fromUtf8(readAll(kExampleSources + QStringLiteral("/fadenstrahlrohr.json")));
        const int at = json.indexOf(from);
        // Guards the rows against changes to the source file: if the passage is no longer there,
        // the test stops here and does not convert an undamaged text.
        QVERIFY(at >= 0);
        // Position and length are given so that only this one match is replaced; the overload
        // taking two strings would change every occurrence. With toEnd the length runs from the
        // match to the end of the text.
        json.replace(at, toEnd ? json.size() - at : from.size(), to);
        const QString in = temp(QStringLiteral("fehler.json"));
        const QString out = temp(QStringLiteral("fehler.vmo"));
        QVERIFY(writeBytes(in, json.toUtf8()));
        const CliResult r = runCli({ QStringLiteral("convert"), in, out });
        QCOMPARE(r.status, 1);
        const QStringList lines = stderrLines(r);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QStringLiteral("vemo-cli: ") + in + QStringLiteral(": ")),
            qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(fragment), qPrintable(lines.first()));
        // All rows share this output name and all of them must fail, so the file may not exist
        // after any of them.
        QVERIFY(!QFile::exists(out));
    }

    void unwritableOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        const QString file = example(QStringLiteral("wienfilter"));
        // The folder is absent, so creating the file fails whatever the permissions of the user
        // running the tests. The input is valid, which moves the failure to the writing step.
        const QString nowhere = QStringLiteral("/nonexistent-folder/ausgabe");
        QTest::newRow("convert") << QStringList { "convert", file, nowhere };
        QTest::newRow("render") << QStringList { "render", file, nowhere };
        QTest::newRow("run --csv") << QStringList { "run", file, "--csv", nowhere };
    }
    void unwritableOutput()
    {
        QFETCH(QStringList, arguments);
        const CliResult r = runCli(arguments);
        QCOMPARE(r.status, 1);
        // For run this means that the summary is not printed either when the CSV file could not be
        // written: there is no output that looks like success.
        QVERIFY(r.out.isEmpty());
        // The whole line is compared, so the three commands have to share one wording, including
        // the reason in brackets.
        QCOMPARE(stderrLines(r),
            QStringList { "vemo-cli: /nonexistent-folder/ausgabe: Die Datei konnte leider nicht "
                          "gespeichert werden (der Ordner ist nicht vorhanden)" });
    }

    // A file may ask for any number of steps; the companion computes at most
    // what the window's settings field lets through.
    void stepsLimitedAsInTheWindow()
    {
        ArrangementRecords records = defaultRecords();
        // The largest int, asked for by the file. The count printed below is the cap of 5000000,
        // so the number is reduced and the run succeeds instead of being refused.
        records.scene[1] = 2147483647;
        records.probe[6] = false; // fixed steps, the probe at rest: no stop before
        const QString path = temp(QStringLiteral("schritte.vmo"));
        QVERIFY(writeBytes(path, fileOf(records)));
        const CliResult r = runCli({ QStringLiteral("run"), path });
        QCOMPARE(r.status, 0);
        // The newline belongs to the pattern: without it, 50000000 would match as well.
        QVERIFY2(r.out.contains("Berechnete Punkte: 5000000\n"), r.out.constData());
    }

    void refusedCalculation_data()
    {
        // The two integers are positions in the scene and probe records that are set to 0, with -1
        // for leaving the records as they are. Scene entry 2 is the length scale and probe entry 0
        // the mass.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("sceneIndex");
        QTest::addColumn<int>("probeIndex");
        QTest::addColumn<QString>("message");
        // A length scale or step length of 0 from a file becomes the least
        // value of its control, 1e-100, as in the window, which computes with
        // it; a mass of 0 is in range and refused.
        for (const char *command : { "run", "render" }) {
            QTest::addRow("%s, mass 0", command)
                << command << -1 << 0 << "Die Masse der Probeladung darf nicht 0 sein!";
            QTest::addRow("%s, length scale and mass 0", command)
                << command << 2 << 0 << "Die Masse der Probeladung darf nicht 0 sein!";
        }
    }
    void refusedCalculation()
    {
        QFETCH(QString, command);
        QFETCH(int, sceneIndex);
        QFETCH(int, probeIndex);
        QFETCH(QString, message);
        // Starting from the defaults keeps every other value acceptable, so the entries zeroed
        // here are the sole cause of the refusal.
        ArrangementRecords records = defaultRecords();
        if (sceneIndex >= 0)
            records.scene[sceneIndex] = 0.0;
        if (probeIndex >= 0)
            records.probe[probeIndex] = 0.0;
        const QString path = temp(QStringLiteral("verweigert.vmo"));
        const QString image = temp(QStringLiteral("verweigert.png"));
        QVERIFY(writeBytes(path, fileOf(records)));
        QStringList arguments { command, path };
        if (command == QLatin1String("render"))
            arguments << image;
        const CliResult r = runCli(arguments);
        // A refused calculation gives 2 although the file was read without trouble; status 1 is
        // kept for files that cannot be used.
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QStringList expected;
        // The loader's notice about adjusted values comes before the refusal, and the lists are
        // compared in order. With length scale and mass both 0, two lines are expected, and the
        // second is about the mass because the length scale is no longer 0 by then.
        if (sceneIndex >= 0)
            expected << QStringLiteral("vemo-cli: ") + path
                    + QStringLiteral(": Werte außerhalb des Bereichs wurden angepasst");
        expected << QStringLiteral("vemo-cli: ") + path + QStringLiteral(": ") + message;
        QCOMPARE(stderrLines(r), expected);
        QVERIFY(!QFile::exists(image));
        // Drawing without a path needs no calculation.
        if (command == QLatin1String("render")) {
            // The same file that was just refused, with the mass still 0. Removing the picture
            // afterwards is needed because the next render row checks that this very name does not
            // exist.
            QCOMPARE(runCli({ command, path, image, QStringLiteral("--no-path") }).status, 0);
            QVERIFY(QFile::remove(image));
        }
    }

    void startSpeedAtLightSpeed_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("vx");
        QTest::addColumn<double>("vy");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("energy");
        // The speed of light in m/s, an exact whole number that a double holds without rounding,
        // so the first rows start precisely at the limit and not just beside it.
        const double c = 299792458.0;
        const QString exact = QStringLiteral(
            "Die Startgeschwindigkeit liegt nicht unter der Lichtgeschwindigkeit: gerechnet wird "
            "mit der größten Geschwindigkeit unter c in derselben Richtung.");
        const QString simple = QStringLiteral(
            "Die Startgeschwindigkeit liegt nicht unter der Lichtgeschwindigkeit: die Masse wird "
            "mit der größten Geschwindigkeit unter c gerechnet, die Geschwindigkeit selbst nicht "
            "begrenzt.");
        // The recorded start speed is the one given: at c and beyond its
        // kinetic energy is not finite.
        QTest::newRow("genau, c") << "genau" << c << 0.0 << exact
                                  << "Änderung der kinetischen Energie: nicht bestimmbar (Start "
                                     "nicht unter der Lichtgeschwindigkeit)";
        QTest::newRow("einfach, c") << "einfach" << c << 0.0 << simple
                                    << "Änderung der kinetischen Energie: nicht bestimmbar (Start "
                                       "nicht unter der Lichtgeschwindigkeit)";
        // Each component alone is below c, but the speed is 0.8 times the square root of 2, about
        // 1.13 c. A check that looked at the components one by one would miss this row.
        QTest::newRow("einfach, both components 0.8 c")
            << "einfach" << 0.8 * c << 0.8 * c << simple
            << "Änderung der kinetischen Energie: nicht bestimmbar (Start nicht unter der "
               "Lichtgeschwindigkeit)";
        // The opposite case: a speed of 0 is allowed and gives no notice, yet the energy line
        // still has no value and must state a different reason.
        QTest::newRow("at rest") << "einfach" << 0.0 << 0.0 << QString()
                                 << "Änderung der kinetischen Energie: nicht bestimmbar (Start in "
                                    "Ruhe)";
    }
    void startSpeedAtLightSpeed()
    {
        QFETCH(QString, method);
        QFETCH(double, vx);
        QFETCH(double, vy);
        QFETCH(QString, notice);
        QFETCH(QString, energy);
        ArrangementRecords records = defaultRecords();
        // A short flight is enough, as the notice and the energy line depend on the start speed.
        records.scene[Record::Scene::Steps] = 100;
        records.probe[Record::Probe::StartSpeedX] = vx;
        records.probe[Record::Probe::StartSpeedY] = vy;
        const QString path = temp(QStringLiteral("lichtgeschwindigkeit.vmo"));
        QVERIFY(writeBytes(path, fileOf(records)));
        const CliResult r
            = runCli({ QStringLiteral("run"), path, QStringLiteral("--method"), method });
        // The notice is a remark and not a failure: the run goes through with status 0 and prints
        // its summary.
        QCOMPARE(r.status, 0);
        QStringList expected;
        if (!notice.isEmpty())
            expected << QStringLiteral("vemo-cli: ") + path + QStringLiteral(": ") + notice;
        // With an empty notice the expected list is empty too, so the row at rest also proves that
        // nothing was written to standard error.
        QCOMPARE(stderrLines(r), expected);
        const QString out = QString::fromUtf8(r.out);
        // The appended newline pins the end of the line, so nothing may follow the reason.
        QVERIFY2(out.contains(energy + QLatin1Char('\n')), qPrintable(out));
    }

    // ---- info and convert ----------------------------------------------------

    void infoJsonEqualsSource_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : kExampleNames)
            QTest::newRow(qPrintable(name)) << name;
    }
    void infoJsonEqualsSource()
    {
        QFETCH(QString, name);
        const CliResult r
            = runCli({ QStringLiteral("info"), example(name), QStringLiteral("--json") });
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        QJsonParseError error;
        const QJsonDocument printed = QJsonDocument::fromJson(r.out, &error);
        // Output that does not parse would give a null document; this check reports it as a syntax
        // error and not as a puzzling difference further down.
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonDocument source = QJsonDocument::fromJson(
            readAll(kExampleSources + QLatin1Char('/') + name + QStringLiteral(".json")));
        // Two null documents would compare equal, so the source must be known to hold an object
        // before the comparison means anything.
        QVERIFY(source.isObject());
        // Parsed values are compared, so spacing and the order of keys do not matter, while the
        // order of the entries in a list does.
        QCOMPARE(printed, source);
    }

    // info lists what vemo loads, in ascending z order and through the setters;
    // convert keeps the file as it is.
    void infoShowsTheLoadedArrangement()
    {
        ArrangementRecords records = defaultRecords();
        records.probe[2] = -0.0;
        // The file order is 65539, 65538, 65537 with z values 10.2, 10.0 and 10.1. Sorted by
        // ascending z this becomes 65538, 65537, 65539, which differs from the file order and from
        // ordering by type, so neither can pass for it.
        records.fields << QList<QVariant> { 65539, QPointF(5, 6), QRectF(0, 0, 40, 10), 10.2,
            -30 } << QList<QVariant> { 65538, QPointF(-1, 2), QRectF(0, 0, 7, 8), 10.0, false, 0.5 }
                       << QList<QVariant> { 65537, QPointF(3, 4), QRectF(1, 2, 3, 4), 10.1, 45,
                              -7.5 };
        const QString path = temp(QStringLiteral("ungeordnet.vmo"));
        QVERIFY(writeBytes(path, fileOf(records)));

        const CliResult info = runCli({ QStringLiteral("info"), path, QStringLiteral("--json") });
        QCOMPARE(info.status, 0);
        const QJsonObject shown = QJsonDocument::fromJson(info.out).object();
        QList<int> kinds;
        for (const QJsonValue &field : shown.value(QStringLiteral("fields")).toArray())
            kinds << field.toObject().value(QStringLiteral("type")).toInt();
        QCOMPARE(kinds, (QList<int> { 65538, 65537, 65539 }));
        // The probe's setter takes -0 as no change from 0.
        QCOMPARE(
            shown.value(QStringLiteral("probe")).toObject().value(QStringLiteral("startSpeedX")),
            QJsonValue(0));

        const QString json = temp(QStringLiteral("ungeordnet.json"));
        QCOMPARE(runCli({ QStringLiteral("convert"), path, json }).status, 0);
        const QJsonObject kept = QJsonDocument::fromJson(readAll(json)).object();
        kinds.clear();
        for (const QJsonValue &field : kept.value(QStringLiteral("fields")).toArray())
            kinds << field.toObject().value(QStringLiteral("type")).toInt();
        // Converting does not go through a scene, hence the order of the file and, below, the
        // negative zero survive. JSON output writes that zero as the text "-0" and not as a
        // number.
        QCOMPARE(kinds, (QList<int> { 65539, 65538, 65537 }));
        QCOMPARE(
            kept.value(QStringLiteral("probe")).toObject().value(QStringLiteral("startSpeedX")),
            QJsonValue(QStringLiteral("-0")));
    }

    void infoText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lines");
        // The labels are German in both rows; only the numbers follow the locale, as in 0.0005
        // against 0,0005.
        QTest::newRow("C") << "C.UTF-8"
                           << QStringList { "  Maximale Schrittanzahl: 4000",
                                  "  Ein Pixel entspricht: 0.0005 m", "  Masse: 9.10938188e-31 kg",
                                  "  Startgeschwindigkeit x: 10000000 m/s", "Felder: 1",
                                  "  1. Magnetfeld (65538)", "     Position: x: -160 px, y: -60 px",
                                  "     Rechteck: x: 0 px, y: 0 px, Breite: 320 px, Höhe: 320 px",
                                  "     Feldrichtung: in die Ebene hinein",
                                  "     Flussdichte(B): 0.0011386727 T",
                                  "  Automatische Schrittlänge: ja" };
        QTest::newRow("German") << "de_DE.UTF-8"
                                << QStringList { "  Ein Pixel entspricht: 0,0005 m",
                                       "  Ladung: -1,6e-19 As", "  Schrittlänge: 0,2 px",
                                       "     Flussdichte(B): 0,0011386727 T" };
    }
    void infoText()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, lines);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides LANG. Both are set so that a value inherited from the shell running the
        // tests cannot decide the number format.
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
        const QString file = example(QStringLiteral("fadenstrahlrohr"));
        const CliResult r = runCli({ QStringLiteral("info"), file }, environment);
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        const QStringList printed = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
        QCOMPARE(printed.first(), QStringLiteral("Anordnung: ") + file);
        // Each expected line must appear as a complete line, indentation included, but its
        // position is not checked. The lists in the rows therefore need not follow the printed
        // order.
        for (const QString &line : lines)
            QVERIFY2(printed.contains(line), qPrintable(line + QStringLiteral("\n---\n") + r.out));
    }

    void convertRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The rows carry the bytes themselves and not a name, so shipped examples and files made
        // up in memory go through the same test.
        for (const QString &name : kExampleNames)
            QTest::newRow(qPrintable(name)) << readAll(example(name));

        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // Collects numbers that text formats tend to lose: NaN, the infinities, negative zero, the
        // smallest positive double 5e-324, and 1/3, which needs 17 digits to come back exactly.
        // The least int is written as -2147483647 - 1 because the literal 2147483648 does not fit
        // an int; the expression would get a wider type, and QVariant would store that type.
        ArrangementRecords odd = defaultRecords();
        odd.scene = { nan, -7, 5e-324, -inf, 0, false };
        odd.probe = { std::numeric_limits<double>::max(), -0.0, inf, 0.1, QPointF(-0.0, 1e9),
            1.0 / 3.0, false };
        // Geometry stays within what the reader accepts; every other number
        // may be anything.
        odd.fields << QList<QVariant> { 65537, QPointF(-1e9, 5e-324), QRectF(-1, -2, -3, -4), -0.0,
            -2147483647 - 1, 1e-310 }
                   << QList<QVariant> { 65538, QPointF(0.1, 0.2), QRectF(0, 0, 0, 0), 1e17, false,
                          nan }
                   << QList<QVariant> { 65539, QPointF(1, 2), QRectF(0.5, 0.25, 1e-5, 10), 10.0,
                          2147483647 };
        QTest::newRow("unusual values") << fileOf(odd);
        QTest::newRow("no field items") << fileOf(defaultRecords());
    }
    void convertRoundTrip()
    {
        // The way is vmo to JSON to vmo and once more to JSON. The first comparison shows that
        // nothing is lost in the text form, the second that the text form itself is stable.
        QFETCH(QByteArray, file);
        const QString vmo = temp(QStringLiteral("hin.vmo"));
        const QString json = temp(QStringLiteral("hin.json"));
        const QString vmoBack = temp(QStringLiteral("zurueck.vmo"));
        const QString jsonBack = temp(QStringLiteral("zurueck.json"));
        QVERIFY(writeBytes(vmo, file));
        QCOMPARE(runCli({ QStringLiteral("convert"), vmo, json }).status, 0);
        QCOMPARE(runCli({ QStringLiteral("convert"), json, vmoBack }).status, 0);
        // Bytes are compared and not numbers: NaN is unequal to itself and -0 equals 0, so a
        // comparison of values would fail on the one and overlook the other.
        QCOMPARE(readAll(vmoBack), file);
        QCOMPARE(runCli({ QStringLiteral("convert"), vmoBack, jsonBack }).status, 0);
        QCOMPARE(readAll(jsonBack), readAll(json));
    }

    // The special texts of the JSON form are the values themselves.
    void specialNumbersReachTheFile()
    {
        // The edits below replace every occurrence of their passage and do not check that there
        // was one. A passage no longer in the source shows up only when the value read back at the
        // end is wrong.
        QString json
            = QString::fromUtf8(readAll(kExampleSources + QStringLiteral("/wienfilter.json")));
        json.replace(
            QStringLiteral("\"startSpeedY\": 0"), QStringLiteral("\"startSpeedY\": \"-inf\""));
        json.replace(
            QStringLiteral("\"fieldPower\": 2000"), QStringLiteral("\"fieldPower\": \"nan\""));
        json.replace(
            QStringLiteral("\"timePerStep\": 1e-10"), QStringLiteral("\"timePerStep\": \"inf\""));
        json.replace(QStringLiteral("\"pos\": [0, 0]"), QStringLiteral("\"pos\": [\"-0\", 0]"));
        const QString in = temp(QStringLiteral("besonders.json"));
        const QString out = temp(QStringLiteral("besonders.vmo"));
        QVERIFY(writeBytes(in, json.toUtf8()));
        QCOMPARE(runCli({ QStringLiteral("convert"), in, out }).status, 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Read back with the library's reader and checked by position: scene entry 0 is
        // timePerStep, probe entry 3 startSpeedY, probe entry 4 the position, and entry 5 of these
        // field records the field strength.
        ArrangementRecords records;
        QVERIFY(readArrangement(&file, &records));
        QCOMPARE(records.scene.at(0).toDouble(), std::numeric_limits<double>::infinity());
        QCOMPARE(records.probe.at(3).toDouble(), -std::numeric_limits<double>::infinity());
        // The sign bit has to be asked for, since -0.0 == 0.0 would be true for an ordinary zero
        // as well.
        QVERIFY(std::signbit(records.probe.at(4).toPointF().x()));
        QCOMPARE(records.fields.size(), 3);
        // NaN is unequal to everything including itself, so QCOMPARE with a NaN is no substitute
        // for asking isnan.
        QVERIFY(std::isnan(records.fields.at(0).at(5).toDouble()));
        // The second field keeps its 2e-4, so the edit changed the intended field and no other.
        QCOMPARE(records.fields.at(1).at(5).toDouble(), 2e-4);
    }

    // ---- run -------------------------------------------------------------------

    void runSummary_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        const QString absorbed = QStringLiteral("von einer Metallplatte absorbiert");
        QTest::newRow("fadenstrahlrohr") << "fadenstrahlrohr"
                                         << "maximale Schrittanzahl erreicht";
        // Skips the first name, which has its own row above because its probe never meets a plate
        // and runs until the steps are used up.
        for (const QString &name : kExampleNames.mid(1))
            QTest::newRow(qPrintable(name)) << name << absorbed;
    }
    void runSummary()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        SimulScene scene;
        calculated(name, &scene);
        // The helper's failed checks return only from the helper, so the test has to stop itself
        // here; otherwise last() below could be called on an empty list.
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        // The child runs in the C locale (set by the test environment).
        const QLocale c = QLocale::c();

        const CliResult r = runCli({ QStringLiteral("run"), example(name) });
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(QStringLiteral("Ende der Flugbahn: ") + reason), r.out.constData());
        QVERIFY(lines.contains(
            QStringLiteral("Berechnete Punkte: %1").arg(probe->pathPositions().size())));
        // Both sides format with the same function, precision and locale, so the texts agree only
        // if the child computed the same flight as this process.
        QVERIFY(lines.contains(QStringLiteral("Simulierte Flugzeit: ")
            + formatGeneral(probe->pathTimes().last(), 6, c) + QStringLiteral(" s")));
        QVERIFY(lines.contains(
            QStringLiteral("Dauer der Animation: %1 ms").arg(scene.timeLineDuration())));
        const QPointF end = probe->pathPositions().last();
        // One arg() call with four strings fills all places in a single pass. The metre values are
        // the pixel values times the length scale, multiplied before rounding and not from the
        // rounded text.
        QVERIFY(lines.contains(
            QStringLiteral("Endposition: x: %1 px = %2 m, y: %3 px = %4 m")
                .arg(formatGeneral(end.x(), 6, c),
                    formatGeneral(end.x() * scene.meterPerPx(), 6, c), formatGeneral(end.y(), 6, c),
                    formatGeneral(end.y() * scene.meterPerPx(), 6, c))));
    }

    void runCsv_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("every");
        QTest::addColumn<QString>("form");
        // An empty form means that the option is left out. The row "plain named" has to give the
        // same format as the rows without the option, which fixes plain as the default.
        QTest::newRow("circle, every point") << "fadenstrahlrohr" << 1 << "";
        QTest::newRow("circle, every 7th") << "fadenstrahlrohr" << 7 << "";
        QTest::newRow("tube, every 100th") << "braunsche-roehre" << 100 << "";
        // With a step larger than the number of points only the first and the last one are left,
        // so the file has two data rows.
        QTest::newRow("drift, more than there are") << "exb-drift" << 1000000 << "";
        QTest::newRow("circle, plain named") << "fadenstrahlrohr" << 7 << "plain";
        QTest::newRow("circle, spreadsheet") << "fadenstrahlrohr" << 1 << "spreadsheet";
        QTest::newRow("tube, spreadsheet, every 100th")
            << "braunsche-roehre" << 100 << "spreadsheet";
    }
    // Every cell is the recorded value itself. The spreadsheet form holds the
    // same numbers with semicolons and decimal commas, as a German desktop
    // reads them.
    void runCsv()
    {
        QFETCH(QString, name);
        QFETCH(int, every);
        QFETCH(QString, form);
        const bool spreadsheet = form == QLatin1String("spreadsheet");
        SimulScene scene;
        calculated(name, &scene);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        const int n = int(probe->pathPositions().size());
        const double mpp = scene.meterPerPx();

        const QString csv = temp(QStringLiteral("flug.csv"));
        QStringList arguments { QStringLiteral("run"), example(name), QStringLiteral("--csv"),
            csv };
        // The option is left out for 1, so that the default of writing every point is tested; the
        // explicit "--every 1" is used in runCsvToStandardOutput.
        if (every != 1)
            arguments << QStringLiteral("--every") << QString::number(every);
        if (!form.isEmpty())
            arguments << QStringLiteral("--csv-form") << form;
        const CliResult r = runCli(arguments);
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains("Berechnete Punkte: "));

        const QList<QByteArray> rows = readAll(csv).split('\n');
        // The two forms differ in their header as well: the spreadsheet one states at the y
        // columns that y points down, and the plain one has bare names for use by programs.
        QCOMPARE(rows.first(),
            spreadsheet ? QByteArray("t_s;x_px;y_px (y down, as on screen);x_m;y_m (y down, as on "
                                     "screen);vx_m_s;vy_m_s (y down, as on screen);v_m_s")
                        : QByteArray("t_s,x_px,y_px,x_m,y_m,vx_m_s,vy_m_s,v_m_s"));
        const QLocale german(QLocale::German, QLocale::Germany);
        QCOMPARE(rows.last(), QByteArray()); // the last line ends too
        QList<int> indices;
        for (int j = 0; j < n; ++j) {
            // Every every-th point from 0 on, plus the last point in any case. With 10 points and
            // a step of 7 these are 0, 7 and 9; with 8 points they are 0 and 7, the last one not
            // being listed twice.
            if (j % every == 0 || j == n - 1)
                indices << j;
        }
        // Two of the split pieces are not data: the header and the empty piece after the final
        // newline.
        QCOMPARE(rows.size() - 2, indices.size());
        for (int k = 0; k < indices.size(); ++k) {
            const int j = indices.at(k);
            const QList<QByteArray> cells = rows.at(k + 1).split(spreadsheet ? ';' : ',');
            QCOMPARE(cells.size(), 8);
            const QPointF p = probe->pathPositions().at(j);
            const double vx = probe->pathSpeedsX().at(j);
            const double vy = probe->pathSpeedsY().at(j);
            // The speed has to be worked out by the same expression as in the program, because the
            // comparison below is exact. Another formula, such as std::hypot, may differ in the
            // last bit.
            const double expected[8] = { probe->pathTimes().at(j), p.x(), p.y(), p.x() * mpp,
                p.y() * mpp, vx, vy, std::sqrt(vx * vx + vy * vy) };
            for (int c = 0; c < 8; ++c) {
                bool ok = false;
                const double value = spreadsheet
                    ? german.toDouble(QString::fromLatin1(cells.at(c)), &ok)
                    : cells.at(c).toDouble(&ok);
                QVERIFY(ok);
                // A point would read as a German group separator.
                QVERIFY(!spreadsheet || !cells.at(c).contains('.'));
                // Compared without tolerance: the file has to carry enough digits for each double
                // to be read back exactly. The failure text prints 17 significant digits, since
                // fewer could show two different numbers as the same.
                if (value != expected[c])
                    QFAIL(qPrintable(QStringLiteral("row %1 column %2: %3 instead of %4")
                                         .arg(j)
                                         .arg(c)
                                         .arg(QString::fromLatin1(cells.at(c)))
                                         .arg(expected[c], 0, 'g', 17)));
            }
        }
    }

    void runCsvToStandardOutput()
    {
        const QString file = example(QStringLiteral("braunsche-roehre"));
        const QString csv = temp(QStringLiteral("datei.csv"));
        QCOMPARE(runCli({ QStringLiteral("run"), file, QStringLiteral("--csv"), csv }).status, 0);
        // With "-" as the file name the table goes to standard output, and the summary moves to
        // standard error so that it does not mix with the data.
        const CliResult r = runCli({ QStringLiteral("run"), file, QStringLiteral("--csv=-"),
            QStringLiteral("--every"), QStringLiteral("1") });
        QCOMPARE(r.status, 0);
        // Byte for byte the same as the file written above without --every, which shows both that
        // the destination changes nothing and that 1 is the default step.
        QCOMPARE(r.out, readAll(csv));
        QVERIFY(r.err.startsWith("Anordnung: "));
        QVERIFY(r.err.contains("Ende der Flugbahn: von einer Metallplatte absorbiert"));
    }

    // ---- render ----------------------------------------------------------------

    void render_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("circle, default size") << "fadenstrahlrohr" << QString() << QSize(1200, 800);
        // The sizes differ strongly in shape from one another, so the framing has to fit the
        // content into wide, tall and square pictures.
        QTest::newRow("spectrometer, wide") << "massenspektrometer-neon22"
                                            << "640x200" << QSize(640, 200);
        // The capital X is deliberate: it must be accepted as separator like the small one.
        QTest::newRow("drift, tall") << "exb-drift"
                                     << "300X700" << QSize(300, 700);
        QTest::newRow("cyclotron") << "zyklotron"
                                   << "800x800" << QSize(800, 800);
    }
    void render()
    {
        QFETCH(QString, name);
        QFETCH(QString, size);
        QFETCH(QSize, expected);
        SimulScene scene;
        calculated(name, &scene);
        if (QTest::currentTestFailed())
            return;

        const QString png = temp(name + QStringLiteral(".png"));
        QStringList arguments { QStringLiteral("render"), example(name), png };
        if (!size.isEmpty())
            arguments << QStringLiteral("--size") << size;
        const CliResult r = runCli(arguments);
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        const QImage image(png, "PNG");
        QCOMPARE(image.size(), expected);

        static const QRegularExpression area(QStringLiteral(
            "Sichtbarer Bereich: x von (\\S+) bis (\\S+) px, y von (\\S+) bis (\\S+) px"));
        const QRegularExpressionMatch m = area.match(QString::fromUtf8(r.out));
        QVERIFY2(m.hasMatch(), r.out.constData());
        // The program prints which part of the scene it drew. The test relies on that for turning
        // scene coordinates into pixels, so a wrongly printed area makes the search for the path
        // below fail.
        const QRectF shown(QPointF(m.captured(1).toDouble(), m.captured(3).toDouble()),
            QPointF(m.captured(2).toDouble(), m.captured(4).toDouble()));
        // Scales the position within the visible area to the picture. With an area from -100 to
        // 100 and 400 pixels of width, x = 0 gives 100 / 200 * 400 = 200. floor is used because a
        // plain cast rounds -0.3 to 0 and would hide a point just outside the left or top edge.
        auto pixelOf = [&](QPointF p) {
            return QPoint(int(std::floor((p.x() - shown.left()) / shown.width() * image.width())),
                int(std::floor((p.y() - shown.top()) / shown.height() * image.height())));
        };

        // Every field and the whole path are in the picture.
        for (const QGraphicsItem *item : scene.items()) {
            // The types 65537 to 65539 are the field kinds. The probe and other items of the scene
            // are left out, as the promise of being fully visible is tested for fields here and
            // for the path below.
            if (item->type() >= QGraphicsItem::UserType + 1
                && item->type() <= QGraphicsItem::UserType + 3)
                QVERIFY(shown.contains(item->sceneBoundingRect()));
        }
        // The search is for exactly this opaque colour, so blended pixels at the edge of the line
        // do not count. A change of the path colour has to be repeated here.
        const QRgb pathColour = qRgb(255, 137, 11);
        const QList<QPointF> &points = scene.probeItem()->pathPositions();
        const QPointF start = points.first();
        int checked = 0;
        // Looks at some 300 points spread over the path and not at all of them: 4000 points give a
        // stride of 13. Short paths give 0 in the division, which max raises to 1 so that the loop
        // advances.
        const int stride = std::max<int>(1, int(points.size() / 300));
        for (int j = 0; j < points.size(); j += stride) {
            const QPoint pixel = pixelOf(points.at(j));
            QVERIFY(QRect(QPoint(0, 0), image.size()).contains(pixel));
            // Near the start the probe is drawn over the path, so the colour cannot be expected
            // there. The distance is in pixels, which makes the limit independent of the scale.
            if (QLineF(pixelOf(start), pixel).length() < 6)
                continue; // under the probe
            bool found = false;
            // Searches a square of 5 by 5 pixels, because rounding and smoothing can shift the
            // line's full colour a pixel or so from the calculated place. valid() guards points at
            // the border, where part of the square lies outside the picture.
            for (int dy = -2; dy <= 2 && !found; ++dy) {
                for (int dx = -2; dx <= 2 && !found; ++dx)
                    found = image.valid(pixel + QPoint(dx, dy))
                        && image.pixel(pixel + QPoint(dx, dy)) == pathColour;
            }
            QVERIFY2(found, qPrintable(QStringLiteral("no path colour near point %1").arg(j)));
            ++checked;
        }
        // Points under the probe are skipped, so without this the test would pass for a path that
        // hardly leaves its start.
        QVERIFY(checked > 50);

        // Without the path the colour is nowhere.
        QCOMPARE(runCli({ QStringLiteral("render"), example(name), png, QStringLiteral("--no-path"),
                            QStringLiteral("--size"),
                            QStringLiteral("%1x%2").arg(expected.width()).arg(expected.height()) })
                     .status,
            0);
        // The second run has written over the same file. Its size is always passed explicitly,
        // also for the row that used the default, so that both pictures are alike apart from the
        // path.
        const QImage bare(png, "PNG");
        QCOMPARE(bare.size(), expected);
        // Counts over all pixels, the comparison adding 0 or 1. This also shows that nothing else
        // in the picture has the path's colour, without which the search above would prove little.
        int pathPixels = 0;
        for (int y = 0; y < bare.height(); ++y) {
            for (int x = 0; x < bare.width(); ++x)
                pathPixels += bare.pixel(x, y) == pathColour;
        }
        QCOMPARE(pathPixels, 0);
    }

    // Arrangements that cannot be framed as a whole still give a picture of
    // what can be shown.
    void renderOddArrangements_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("status");
        QTest::newRow("flight of two billion pixels") << 0 << 0;
        // Geometry the scene cannot hold is refused as the window's Open does.
        QTest::newRow("field far beyond the coordinate range") << 1 << 1;
        QTest::newRow("field of infinite width") << 2 << 1;
        QTest::newRow("probe at a non-number") << 3 << 1;
    }
    void renderOddArrangements()
    {
        QFETCH(int, variant);
        ArrangementRecords records = defaultRecords();
        // Probe entry 2 is the start speed in x, so the probe flies to the right, the side on
        // which the plate below is placed.
        records.probe[2] = 1e7; // along +x
        const QList<QVariant> plate { 65539, QPointF(200, -50), QRectF(0, 0, 10, 100), 10.0, 0 };
        records.fields << plate;
        if (variant == 0) {
            // Takes the plate out again so that no metal ends the flight early. At 1e7 m/s and one
            // second per step, each step covers about 1e7 m, and with fixed steps nothing shortens
            // them.
            records.fields.clear();
            records.scene[0] = 1.0; // one second per step
            records.probe[6] = false; // no adaptive step
        } else if (variant == 1) {
            // Finite but absurdly far away, unlike the next two variants, which put an infinity
            // and a NaN into the geometry. In each case one value alone makes the file unusable.
            records.fields << QList<QVariant> { 65537, QPointF(1e300, -1e300), QRectF(0, 0, 50, 50),
                10.1, 0, 1.0 };
        } else if (variant == 2) {
            records.fields << QList<QVariant> { 65538, QPointF(0, 0), QRectF(0, 0, qInf(), 50),
                10.1, true, 0.0 };
        } else {
            records.probe[4] = QPointF(qQNaN(), 0);
        }
        const QString path = temp(QStringLiteral("seltsam.vmo"));
        const QString png = temp(QStringLiteral("seltsam.png"));
        QVERIFY(writeBytes(path, fileOf(records)));
        const CliResult r = runCli({ QStringLiteral("render"), path, png, QStringLiteral("--size"),
            QStringLiteral("400x300") });
        QFETCH(int, status);
        QCOMPARE(r.status, status);
        // For refused files the message must name the file; there is no picture or printed area to
        // look at, so the test ends here.
        if (status != 0) {
            QVERIFY(r.err.contains("seltsam.vmo"));
            return;
        }
        QCOMPARE(QImage(png, "PNG").size(), QSize(400, 300));
        static const QRegularExpression area(
            QStringLiteral("x von (\\S+) bis (\\S+) px, y von (\\S+) bis (\\S+) px"));
        const QRegularExpressionMatch m = area.match(QString::fromUtf8(r.out));
        QVERIFY(m.hasMatch());
        const QRectF shown(QPointF(m.captured(1).toDouble(), m.captured(3).toDouble()),
            QPointF(m.captured(2).toDouble(), m.captured(4).toDouble()));
        if (variant == 0)
            QVERIFY2(shown.right() > 1e9, qPrintable(m.captured(0)));
        else
            QVERIFY2(shown.contains(QRectF(200, -50, 10, 100)), qPrintable(m.captured(0)));
        // Keeps the area in the order of magnitude of the flight itself: it has to reach past 1e9
        // pixels but may not grow without limit.
        QVERIFY(shown.width() < 1e10);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it has to be included below, after the definition. Without it the class's
// meta-object would be missing when linking.
VEMO_TEST_MAIN(TestCli)
#include "tst_cli.moc"

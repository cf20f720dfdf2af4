/*
 * Runs the command line program as a child process under different language choices and checks the
 * exit status and what it writes to standard output and standard error. Setups describe a choice
 * of language and samples a message in both languages; the message test crosses the two, sets the
 * remembered language in this process, starts the program and searches one stream for the expected
 * line. Further tests compare data output between languages, check refused --lang values word for
 * word and treat option-like words after "--" as file names. The tests share one temporary folder,
 * which is filled once at the start and is also the working folder, so the relative file names
 * depend on that first step.
 */
#include "clirunner.h"
#include "filecontents.h"
#include "testsupport.h"

#include "app/language.h"
#include "core/arrangementfile.h"
#include "core/recordlayout.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

// The language of vemo-cli's messages, chosen as the window's: --lang over
// the language remembered from the window's menu over the system's. What it
// writes as data never changes with it.
namespace {

const QString kCli = QStringLiteral(VEMO_CLI_PATH);
const QString kExamples = QStringLiteral(VEMO_EXAMPLES_DIR);

// Turns a bare name into the path of a shipped arrangement: "zyklotron" gives the examples folder
// followed by "/zyklotron.vmo".
QString example(const char *name)
{
    return kExamples + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".vmo");
}

// How the language is chosen: the locale environment, and --lang.
struct Setup
{
    const char *name;
    const char *language; // LANGUAGE; nullptr: unset
    const char *lcAll; // LC_ALL; nullptr: unset
    const char *lcMessages; // LC_MESSAGES; nullptr: unset
    QStringList languageArguments; // put before the command ...
    bool argumentsAtEnd; // ... or after its arguments
    // Empty means that nothing is remembered. It is not part of the environment, so messages() has
    // to store it separately before it starts the program.
    std::optional<Languages::Language> remembered; // the window's menu
    // The language the messages are expected in: true picks a sample's English text, false its
    // German one.
    bool english;
};

// Hands out a reference to one list built on first use, so an index stored in a test row by
// messages_data() still means the same setup when messages() looks it up.
const QList<Setup> &setups()
{
    using Languages::Language;
    // The rows pit the sources against each other, with the stronger one naming the other
    // language: in "remembered en over LANGUAGE=de" English can only come from the remembered
    // choice. "LANGUAGE=fr" expects English, the result for a system language that is neither
    // German nor English.
    static const QList<Setup> list {
        { "LANGUAGE=en", "en", "C.UTF-8", nullptr, {}, false, {}, true },
        { "LANGUAGE=fr", "fr", "C.UTF-8", nullptr, {}, false, {}, true },
        { "C locale, LANGUAGE unset", nullptr, "C", nullptr, {}, false, {}, true },
        { "--lang en over LANGUAGE=de", "de", "C.UTF-8", nullptr, { "--lang", "en" }, false, {},
            true },
        { "--lang=en after the command over LANGUAGE=de", "de", "C.UTF-8", nullptr, { "--lang=en" },
            true, {}, true },
        { "remembered en over LANGUAGE=de", "de", "C.UTF-8", nullptr, {}, false, Language::English,
            true },
        { "LANGUAGE=de", "de", "C.UTF-8", nullptr, {}, false, {}, false },
        { "LC_MESSAGES=de_DE, LANGUAGE unset", nullptr, nullptr, "de_DE.UTF-8", {}, false, {},
            false },
        { "--lang de over LANGUAGE=en", "en", "C.UTF-8", nullptr, { "--lang", "de" }, false, {},
            false },
        { "--lang de over remembered en", "en", "C.UTF-8", nullptr, { "--lang", "de" }, true,
            Language::English, false },
        { "remembered de over LANGUAGE=en", "en", "C.UTF-8", nullptr, {}, false, Language::German,
            false },
    };
    return list;
}

// Builds the child's environment from the setup's three locale variables. The remembered language
// and the --lang arguments are not applied here; callers have to see to them.
QProcessEnvironment environmentOf(const Setup &setup)
{
    // Starting from the inherited environment keeps everything the program may need to start at
    // all; the locale variables alone are then overwritten or removed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto set = [&environment](const char *name, const char *value) {
        // A null value removes the variable instead of leaving the inherited one, so the locale of
        // the machine running the tests cannot leak into a setup that wants it unset.
        if (value)
            environment.insert(QLatin1String(name), QLatin1String(value));
        else
            environment.remove(QLatin1String(name));
    };
    set("LANGUAGE", setup.language);
    set("LC_ALL", setup.lcAll);
    set("LC_MESSAGES", setup.lcMessages);
    // LANG is the fallback behind LC_ALL and LC_MESSAGES and belongs to no setup. With it gone, a
    // row such as "LC_MESSAGES=de_DE, LANGUAGE unset" depends on LC_MESSAGES alone.
    environment.remove(QStringLiteral("LANG"));
    return environment;
}

// One representative message: where it appears and its two texts, whole
// lines (ending in "…": the line's beginning); %1 stands for the argument
// file, %2 for the second one.
struct Sample
{
    const char *name;
    QStringList arguments;
    // The expected exit status. In the samples, 0 goes with success, even if values were adjusted,
    // 1 with a file that cannot be read or understood, and 2 with a usage error or a refused
    // calculation.
    int status;
    // Picks the one stream that is searched for the text; the other is not looked at.
    bool onStandardError;
    const char *german;
    const char *english;
};

// Splits output into lines without their line feeds, so a whole line can be compared with a
// sample. Output ending in a line feed yields one more, empty, entry at the end, which matches no
// sample.
QStringList linesOf(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'));
}

} // namespace

// Qt Test calls the private slots: initTestCase() once before all others, then for each test its
// _data() function, and init() and cleanup() around every row. The temporary folder is a member,
// so it lives as long as the test object and is deleted with it.
class TestCliLanguage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString temp(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    CliResult run(const QStringList &arguments, const QProcessEnvironment &environment)
    {
        CliSetup setup;
        setup.environment = environment;
        return runCliProgram(kCli, arguments, setup);
    }

    // Runs with LANGUAGE as the only varying part of the environment. The value-initialised setup
    // leaves LC_MESSAGES null and therefore unset. The pointer is needed only until this call
    // returns, so a caller may pass the data of a local byte array.
    CliResult runIn(const char *language, const QStringList &arguments)
    {
        Setup setup {};
        setup.language = language;
        setup.lcAll = "C.UTF-8";
        return run(arguments, environmentOf(setup));
    }

    // Lists the messages with their arguments. It only builds paths and touches no file; the
    // faulty input files it names are written by initTestCase().
    QList<Sample> samples() const
    {
        // The first three names must be the same as in initTestCase(), which writes those files;
        // the picture is written by the "render" sample itself.
        const QString adjusted = temp("angepasst.vmo");
        const QString json = temp("ohne-szene.json");
        const QString unknownKind = temp("unbekannte-art.json");
        const QString png = temp("bild.png");
        return {
            { "help, first line", { "--help" }, 0, false,
                "Aufruf: vemo-cli BEFEHL ARGUMENTE [--lang de|en]",
                "Usage: vemo-cli COMMAND ARGUMENTS [--lang de|en]" },
            { "help, the --lang option", { "-h" }, 0, false,
                "      Sprache der Meldungen (sonst die im Fenster gewählte oder die des",
                "      Language of the messages (otherwise the one chosen in the window, or" },
            { "usage error", { "info" }, 2, true, "vemo-cli: „info“ erwartet 1 Dateinamen",
                "vemo-cli: “info” expects 1 file name" },
            { "usage error, plural", { "convert", "a.json" }, 2, true,
                "vemo-cli: „convert“ erwartet 2 Dateinamen",
                "vemo-cli: “convert” expects 2 file names" },
            { "usage error, the hint", { "zeige", example("zyklotron") }, 2, true,
                "Hilfe: vemo-cli --help", "Help: vemo-cli --help" },
            { "refusal", { "run", example("zyklotron"), "--csv", "-", "--every", "0" }, 2, true,
                "vemo-cli: „--every“ braucht eine ganze Zahl ab 1",
                "vemo-cli: “--every” needs a whole number of 1 or more" },
            { "summary label", { "run", example("zyklotron") }, 0, false, "Anordnung: %1",
                "Arrangement: %1" },
            { "summary, end velocity", { "run", example("zyklotron") }, 0, false,
                "Endgeschwindigkeit: x: …", "End velocity: x: …" },
            { "summary, flight time", { "run", example("zyklotron") }, 0, false,
                "Simulierte Flugzeit: …", "Flight time: …" },
            { "summary, evaluation", { "run", example("zyklotron") }, 0, false, "Weglänge: …",
                "Path length: …" },
            { "info label", { "info", example("zyklotron") }, 0, false,
                "  Maximale Schrittanzahl: 300000", "  Maximum number of steps: 300000" },
            { "info, yes and no", { "info", example("zyklotron") }, 0, false,
                "  Flugbahn anzeigen: ja", "  Show flight path: yes" },
            // The charge in coulombs in English, in ampere-seconds in German.
            { "info, the charge's unit", { "info", example("zyklotron") }, 0, false,
                "  Ladung: 1.6e-19 As", "  Charge: 1.6e-19 C" },
            { "info, the test charge", { "info", example("zyklotron") }, 0, false, "Probeladung",
                "Test charge" },
            { "info, a field's kind", { "info", example("zyklotron") }, 0, false,
                "  1. Magnetfeld (65538)", "  1. Magnetic field (65538)" },
            { "info, a field's label", { "info", example("zyklotron") }, 0, false,
                "     Flussdichte(B): 0.5 T", "     Flux density (B): 0.5 T" },
            { "values adjusted", { "info", adjusted }, 0, true,
                "vemo-cli: %1: Werte außerhalb des Bereichs wurden angepasst",
                "vemo-cli: %1: Values out of range were adjusted" },
            { "file error", { "info", temp("fehlt.vmo") }, 1, true,
                "vemo-cli: %1: Die Datei konnte leider nicht geöffnet werden (nicht vorhanden)",
                "vemo-cli: %1: The file could not be opened (it does not exist)" },
            // Texts of the file reader and the window's check, shown by vemo-cli.
            { "file reader's error", { "info", temp("keine.vmo") }, 1, true,
                "vemo-cli: %1: keine vemo-Datei", "vemo-cli: %1: not a vemo file" },
            { "calculation refused", { "run", temp("ohne-masse.vmo") }, 2, true,
                "vemo-cli: %1: Die Masse der Probeladung darf nicht 0 sein!",
                "vemo-cli: %1: The mass of the test charge must not be 0!" },
            { "JSON form error", { "convert", json, temp("aus.vmo") }, 1, true,
                "vemo-cli: %1: „scene“ fehlt", "vemo-cli: %1: “scene” is missing" },
            // The kinds listed are those of the field kinds' table.
            { "JSON form, a field of no kind", { "convert", unknownKind, temp("aus.vmo") }, 1,
                true,
                "vemo-cli: %1: „fields[0].type“ ist keine der Arten 65537, 65538 und 65539",
                "vemo-cli: %1: “fields[0].type” is none of the kinds 65537, 65538 and 65539" },
            { "render", { "render", example("zyklotron"), png, "--size", "40x30" }, 0, false,
                "Bild: %2 (40x30 Bildpunkte)", "Picture: %2 (40x30 pixels)" },
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QFile::exists(kCli), qPrintable(kCli));
        QVERIFY(QFile::exists(example("zyklotron")));
        // A length scale of 0 is out of its control's range.
        SimulScene scene;
        ArrangementRecords records = recordsOfScene(&scene);
        // Serialises the records in memory first and then stores the bytes as a file. The result
        // is false if either step fails, and no file is written when the first one does.
        const auto write = [](const ArrangementRecords &r, const QString &path) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            return writeArrangementRecords(&buffer, r) && writeFileContent(path, bytes);
        };
        // The copy has to be taken before the length scale is changed below. Thus one file is
        // wrong only in its mass, which refuses the calculation, and the other only in its scale,
        // which is adjusted with a message.
        ArrangementRecords withoutMass = records;
        withoutMass.probe[Record::Probe::Masse] = 0.0;
        QVERIFY(write(withoutMass, temp("ohne-masse.vmo")));
        records.scene[Record::Scene::MeterPerPx] = 0.0;
        QVERIFY(write(records, temp("angepasst.vmo")));
        QVERIFY(writeFileContent(temp("keine.vmo"), "keine Anordnung"));
        // A valid but empty JSON object: it parses, so the error reported is the missing "scene"
        // and not a syntax error.
        QVERIFY(writeFileContent(temp("ohne-szene.json"), "{}\n"));
        // The cyclotron's first field, a magnetic one, of a kind that is none.
        QByteArray source = fileContent(QStringLiteral(VEMO_EXAMPLE_SOURCES_DIR "/zyklotron.json"));
        // Finds the first occurrence of the digits in the text, without parsing the JSON. If the
        // example no longer contained them, indexOf() would give -1 and the next check would stop
        // the run before replace() got a bad position.
        const qsizetype at = source.indexOf("65538");
        QVERIFY(at > 0);
        // 65540 lies just past the listed kinds 65537 to 65539 and also has five digits. The input
        // stays well-formed JSON, so the field's kind is what gets refused.
        source.replace(at, 5, "65540");
        QVERIFY(writeFileContent(temp("unbekannte-art.json"), source));
        // Relative names below are the temporary folder's.
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    // Runs before every row, so a language remembered by an earlier row, or before the tests
    // began, cannot decide the next one.
    void init() { Languages::rememberLanguage(std::nullopt); }

    // Qt Test calls this even when a check has failed and left the test function early, so the
    // last row leaves no remembered language behind either.
    void cleanup() { Languages::rememberLanguage(std::nullopt); }

    // Crosses every setup with every sample: 11 setups and 23 samples make 253 rows, each one run
    // of the program.
    void messages_data()
    {
        QTest::addColumn<int>("setupIndex");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("onStandardError");
        QTest::addColumn<QString>("expected");
        for (int i = 0; i < setups().size(); ++i) {
            const Setup &setup = setups().at(i);
            for (const Sample &sample : samples()) {
                QStringList arguments = sample.arguments;
                // The option is tried in both places. The "info label" sample becomes "--lang en
                // info FILE" in one setup and "info FILE --lang=en" in another.
                if (setup.argumentsAtEnd)
                    arguments << setup.languageArguments;
                else
                    arguments = setup.languageArguments + arguments;
                QString expected
                    = QString::fromUtf8(setup.english ? sample.english : sample.german);
                // Positions count in the sample's own arguments, where 0 is the command, so a
                // --lang put in front does not shift them. For "render", %2 becomes the picture's
                // path. value() gives an empty string for a missing position, as with "--help"
                // alone.
                expected = expected.replace(QStringLiteral("%1"), sample.arguments.value(1))
                               .replace(QStringLiteral("%2"), sample.arguments.value(2));
                // The row carries the setup's index, and messages() fetches the setup itself from
                // setups().
                QTest::addRow("%s: %s", setup.name, sample.name)
                    << i << arguments << sample.status << sample.onStandardError << expected;
            }
        }
    }
    void messages()
    {
        QFETCH(int, setupIndex);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(bool, onStandardError);
        QFETCH(QString, expected);
        const Setup &setup = setups().at(setupIndex);
        // Must come before the run, because the child process looks for the remembered language
        // when it starts. An empty value clears it.
        Languages::rememberLanguage(setup.remembered);
        const CliResult r = run(arguments, environmentOf(setup));
        QCOMPARE(r.status, status);
        const QByteArray &stream = onStandardError ? r.err : r.out;
        const QString ellipsis = QStringLiteral("…");
        bool found = false;
        for (const QString &line : linesOf(stream)) {
            // Without an ellipsis the whole line must be equal. With one, chopped(1) drops that
            // single character and the rest must begin the line: "Path length: …" accepts any line
            // starting with "Path length: ", whatever number follows.
            found = found || line == expected
                || (expected.endsWith(ellipsis) && line.startsWith(expected.chopped(1)));
        }
        // Passing both texts to one arg() call fills them in a single pass, so a "%2" inside the
        // expected text is not mistaken for a place to fill.
        QVERIFY2(found,
            qPrintable(QStringLiteral("expected the line\n%1\nin\n%2")
                           .arg(expected, QString::fromUtf8(stream))));
    }

    // The table, the JSON form and the file bytes are data: the same in
    // both languages, while the messages beside them do change.
    void dataIndependentOfLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("outputFile"); // empty: standard output is compared
        QTest::newRow("run --csv -")
            << QStringList { "run", example("wienfilter"), "--csv", "-" } << QString();
        QTest::newRow("run --csv - --every 7 --method einfach") << QStringList { "run",
            example("zyklotron"), "--csv", "-", "--every", "7", "--method", "einfach" }
                                                                << QString();
        QTest::newRow("info --json")
            << QStringList { "info", example("zyklotron"), "--json" } << QString();
        // The target is given twice, as the program's last argument and as the file to compare,
        // and the two must stay the same.
        QTest::newRow("convert to .vmo") << QStringList { "convert",
            QStringLiteral(VEMO_EXAMPLE_SOURCES_DIR "/zyklotron.json"), temp("umgewandelt.vmo") }
                                         << temp("umgewandelt.vmo");
        QTest::newRow("convert to JSON") << QStringList { "convert", example("wienfilter"),
            temp("umgewandelt.json") } << temp("umgewandelt.json");
    }
    void dataIndependentOfLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, outputFile);
        QByteArray data[2];
        QByteArray messages[2];
        // The index is also the language: 0 is the German run and 1 the English one, for data as
        // well as messages.
        for (int english = 0; english < 2; ++english) {
            // Without this, the file of the first run would still be there in the second, and a
            // run that wrote nothing would pass as producing the same data.
            QFile::remove(outputFile);
            // The environment names the opposite language to --lang, so each run also depends on
            // the option winning: index 0 runs with LANGUAGE=en and "--lang de".
            const CliResult r = runIn(english ? "de" : "en",
                QStringList { QStringLiteral("--lang"), QLatin1String(english ? "en" : "de") }
                    + arguments);
            QCOMPARE(r.status, 0);
            QVERIFY(outputFile.isEmpty() || QFile::exists(outputFile));
            data[english] = outputFile.isEmpty() ? r.out : fileContent(outputFile);
            // With data on standard output, the messages are what is on standard error. With data
            // in a file, standard output holds messages too and is added.
            messages[english] = r.err + (outputFile.isEmpty() ? QByteArray() : r.out);
        }
        // Two empty results would compare equal, so the data must first be shown to exist.
        QVERIFY(!data[0].isEmpty());
        QCOMPARE(data[1], data[0]);
        if (arguments.contains(QStringLiteral("--csv"))) {
            // The column names are part of the data and stay the same in both languages. Checking
            // one run is enough, since both were found equal above.
            QVERIFY2(data[0].startsWith("t_s,x_px,y_px,x_m,y_m,vx_m_s,vy_m_s,v_m_s\n"),
                data[0].left(80).constData());
            // The summary went to standard error, in each language its own.
            QVERIFY2(messages[0].startsWith("Anordnung: "), messages[0].constData());
            QVERIFY2(messages[1].startsWith("Arrangement: "), messages[1].constData());
        }
        // The keys are fixed names, whatever mix of languages they come from; they are not
        // translated with the labels of the plain "info" output.
        if (arguments.contains(QStringLiteral("--json")))
            QVERIFY(data[0].contains("\"fluxDensity\": ") && data[0].contains("\"masse\": "));
    }

    // A missing or unknown language is a usage error, told in the language
    // the rest of the choice gives; nothing else happens.
    void refusedLanguage_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("refusal");
        const QString file = example("zyklotron");
        // Named as the target in the "render" rows, and must not exist after any of them.
        const QString png = temp("nie.png");
        struct Case
        {
            const char *name;
            QStringList arguments;
            const char *german;
            const char *english;
        };
        // "--lang=" has a value, the empty one, and is refused as an unknown language with nothing
        // between the quotes. A bare "--lang" as the last word has no value and gets the other
        // message. The row with "--help" shows that asking for help does not hide the refusal.
        const QList<Case> cases {
            { "--lang xx", { "--lang", "xx", "info", file }, "unbekannte Sprache „xx“ (de oder en)",
                "unknown language “xx” (de or en)" },
            { "--lang=fr after the arguments", { "render", file, png, "--lang=fr" },
                "unbekannte Sprache „fr“ (de oder en)", "unknown language “fr” (de or en)" },
            { "--lang= empty", { "--lang=", "run", file }, "unbekannte Sprache „“ (de oder en)",
                "unknown language “” (de or en)" },
            { "bare --lang at the end", { "render", file, png, "--lang" },
                "--lang braucht eine Sprache: de oder en", "--lang needs a language: de or en" },
            { "bare --lang after --help", { "--help", "--lang" },
                "--lang braucht eine Sprache: de oder en", "--lang needs a language: de or en" },
        };
        // Each case makes two rows, one for each language of the environment. The refused option
        // cannot choose the language, so LANGUAGE decides which text is expected.
        for (const Case &c : cases) {
            QTest::addRow("%s, LANGUAGE=de", c.name)
                << QByteArray("de") << c.arguments
                << QStringLiteral("vemo-cli: %1\nHilfe: vemo-cli --help\n")
                       .arg(QString::fromUtf8(c.german));
            QTest::addRow("%s, LANGUAGE=en", c.name)
                << QByteArray("en") << c.arguments
                << QStringLiteral("vemo-cli: %1\nHelp: vemo-cli --help\n")
                       .arg(QString::fromUtf8(c.english));
        }
    }
    void refusedLanguage()
    {
        QFETCH(QByteArray, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, refusal);
        const CliResult r = runIn(language.constData(), arguments);
        QCOMPARE(r.status, 2);
        // No summary, and no help text either, may be printed once the language is refused.
        QVERIFY(r.out.isEmpty());
        // Compared as a whole, so nothing may stand before, between or after the refusal and the
        // hint.
        QCOMPARE(QString::fromUtf8(r.err), refusal);
        // The "render" rows name this picture; its absence shows that the command was not carried
        // out.
        QVERIFY(!QFile::exists(temp("nie.png")));
    }

    // After "--" every word is a file name: --lang and --help too; a
    // --lang before it still counts.
    void afterDoubleDash_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("name");
        QTest::newRow("info -- --lang")
            << QByteArray("en") << QStringList { "info", "--", "--lang" } << "--lang";
        QTest::newRow("--lang en info -- --lang, LANGUAGE=de")
            << QByteArray("de") << QStringList { "--lang", "en", "info", "--", "--lang" }
            << "--lang";
        QTest::newRow("info -- --help")
            << QByteArray("en") << QStringList { "info", "--", "--help" } << "--help";
        QTest::newRow("info -- --lang=de")
            << QByteArray("en") << QStringList { "info", "--", "--lang=de" } << "--lang=de";
    }
    void afterDoubleDash()
    {
        QFETCH(QByteArray, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, name);
        // Missing, the file error names it ...
        const CliResult missing = runIn(language.constData(), arguments);
        // Status 1 is that of a file that cannot be opened; had the word been taken for an option,
        // this would be a usage error with 2 or the help with 0.
        QCOMPARE(missing.status, 1);
        QVERIFY(missing.out.isEmpty());
        QCOMPARE(QString::fromUtf8(missing.err),
            QStringLiteral("vemo-cli: %1: The file could not be opened (it does not exist)\n")
                .arg(name));
        // ... and present, it is read.
        QVERIFY(QFile::copy(example("zyklotron"), name));
        const CliResult present = runIn(language.constData(), arguments);
        // Removed before the checks, which may leave the function early. Two rows use the name
        // "--lang", and a leftover file would spoil the second one's run without a file.
        QFile::remove(name);
        QCOMPARE(present.status, 0);
        QVERIFY2(present.out.startsWith("Arrangement: " + name.toUtf8() + "\nSettings\n"),
            present.out.constData());
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the code moc
// generates for it has to be included after it.
VEMO_TEST_MAIN(TestCliLanguage)
#include "tst_clilanguage.moc"

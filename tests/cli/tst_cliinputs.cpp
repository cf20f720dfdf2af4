/*
 * Runs vemo-cli as a child process and checks its exit status, its two output streams and the
 * files it writes. Inputs come from the wienfilter.json example, changed as text where a test
 * needs it, or from records built in this process and turned into bytes by fileOf. The tests
 * expect status 0 for success, 1 for input that is refused or cannot be read, and 2 for a
 * conversion onto its own input. They share one temporary directory, so a file left by one row is
 * still there for the next, and a test that checks for a missing output has to clear that name
 * first or use one that no earlier test writes.
 */
#include "clirunner.h"
#include "filecontents.h"
#include "testsupport.h"

#include "core/arrangementfile.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// What vemo-cli reads: JSON in the encodings editors save, messages that
// name the problem, a file never converted onto itself, equal stacking
// values in file order, and the reader's largest arrangements in linear time.
namespace {

const QString kCli = QStringLiteral(VEMO_CLI_PATH);
const QString kExampleSources = QStringLiteral(VEMO_EXAMPLE_SOURCES_DIR);

// For runs that need nothing but arguments. Tests that feed standard input, set the environment or
// act in the child call runCliProgram with a CliSetup instead.
CliResult runCli(const QStringList &arguments)
{
    return runCliProgram(kCli, arguments);
}

// Returns an empty array if writing fails, so a caller that depends on the bytes can check for
// that.
QByteArray fileOf(const ArrangementRecords &records)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return writeArrangementRecords(&buffer, records) ? buffer.data() : QByteArray();
}

// n field items of the three kinds, z values given by zOf(i).
template<typename Z> ArrangementRecords manyItems(int n, Z zOf)
{
    SimulScene scene;
    // The step count goes into the records taken on the next line, so it has to be set first.
    // largestArrangement expects the run to compute exactly this many points.
    scene.setSteps(300000);
    ArrangementRecords records = recordsOfScene(&scene);
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<FieldItem> item;
        switch (i % 3) {
        case 0:
            item = std::make_unique<HomoEFieldItem>(QRectF(0, 0, 20, 30));
            break;
        case 1:
            item = std::make_unique<HomoBFieldItem>(QRectF(0, 0, 20, 30));
            break;
        default:
            item = std::make_unique<StopperItem>(QPointF(0, 0), QPointF(20, 0));
        }
        // Columns are 3 pixels apart, with a new row after 100 items. Item 205 is a magnetic field
        // at x = 50 + 5 * 3 = 65 and y = -50 + 2 * 3 = -44. Stoppers start at y = 4000 instead,
        // far below the last field row at y = -50 + 99 * 3 = 247 for 10000 items, so the two
        // groups stay apart.
        item->setPos(50 + (i % 100) * 3, (i % 3 == 2 ? 4000 : -50) + (i / 100) * 3);
        item->setZValue(zOf(i));
        // Just the data is kept. The item itself is not added to the scene and is destroyed at the
        // end of this pass.
        records.fields.append(item->toData());
    }
    return records;
}

} // namespace

class TestCliInputs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QByteArray exampleJson() const
    {
        return fileContent(kExampleSources + QStringLiteral("/wienfilter.json"));
    }

private Q_SLOTS:
    // A failure here keeps the other tests from running without a directory to write to.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray json = exampleJson();
        const QString text = QString::fromUtf8(json);
        QTest::newRow("UTF-8") << json;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + json;
        // The encoder leaves the byte order mark out unless the flag asks for it, which the last
        // row makes use of.
        QStringEncoder le(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16 LE with mark") << QByteArray(le(text));
        QStringEncoder be(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16 BE with mark") << QByteArray(be(text));
        // Without a mark the byte order has to be told from the text itself: an ASCII character
        // such as { is stored as 7B 00 in this encoding.
        QStringEncoder bare(QStringConverter::Utf16LE);
        QTest::newRow("UTF-16 LE without mark") << QByteArray(bare(text));
    }

    // Every encoding gives the same .vmo file.
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        // The reference is converted anew for each row from the unchanged example, so a row can
        // also be run alone.
        QVERIFY(writeFileContent(path(QStringLiteral("plain.json")), exampleJson()));
        QCOMPARE(runCli({ "convert", path("plain.json"), path("plain.vmo") }).status, 0);
        QVERIFY(writeFileContent(path(QStringLiteral("in.json")), bytes));
        const CliResult r = runCli({ "convert", path("in.json"), path("out.vmo") });
        // Checked before the status, so that a failure shows the program's message. It also rules
        // out a warning on a successful conversion.
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(fileContent(path("out.vmo")), fileContent(path("plain.vmo")));
    }

    void namedProblems_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        // Each row swaps one piece of the example's text for a bad value. The first two go past
        // the bound of 1e9 in both directions: 5e9 as a position and -2e9 as a width.
        QTest::newRow("field position beyond 1e9") << "\"pos\": [50, -50]"
                                                   << "\"pos\": [5e9, -50]"
                                                   << "„fields[0].pos“ liegt nicht im Bereich von "
                                                      "-1e9 bis 1e9 Pixeln";
        QTest::newRow("rectangle beyond 1e9") << "\"rect\": [0, 0, 198, 98]"
                                              << "\"rect\": [0, 0, -2e9, 98]"
                                              << "„fields[0].rect“ liegt nicht im Bereich von "
                                                 "-1e9 bis 1e9 Pixeln";
        // JSON has no literal for infinity or for a value that is not a number, so this row and
        // the next give them as strings.
        QTest::newRow("probe position infinite") << "\"pos\": [0, 0]"
                                                 << "\"pos\": [\"inf\", 0]"
                                                 << "„probe.pos“ liegt nicht im Bereich von -1e9 "
                                                    "bis 1e9 Pixeln";
        QTest::newRow("z not a number") << "\"z\": 10,"
                                        << "\"z\": \"nan\","
                                        << "„fields[0].z“ ist keine endliche Zahl";
        // The largest double is about 1.8e308, so 1e400 has no finite value. The message has to
        // repeat the number as it was written.
        QTest::newRow("too large for a double") << "\"fieldPower\": 2000"
                                                << "\"fieldPower\": 1e400"
                                                << "die Zahl 1e400 vor Zeichen";
        // The smallest double above zero is about 4.9e-324, so this number would silently become
        // zero if it were not refused.
        QTest::newRow("too small for a double") << "\"fluxDensity\": 2e-4"
                                                << "\"fluxDensity\": -3e-999"
                                                << "die Zahl -3e-999 vor Zeichen";
    }

    // A refused JSON file names the key or the number at fault, and nothing
    // is written.
    void namedProblems()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QString text = QString::fromUtf8(exampleJson());
        // If the example no longer held this text, the row would have nothing to replace and
        // indexOf would give -1 as the position below.
        QVERIFY(text.contains(from));
        // Replaces the first occurrence alone, since a piece such as the z value may appear in
        // several fields and the message names one of them.
        text.replace(text.indexOf(from), from.size(), to);
        QVERIFY(writeFileContent(path(QStringLiteral("bad.json")), text.toUtf8()));
        // Clears what an earlier row may have left, otherwise the last check could fail for a file
        // this run did not write.
        QFile::remove(path(QStringLiteral("bad.vmo")));
        const CliResult r = runCli({ "convert", path("bad.json"), path("bad.vmo") });
        QCOMPARE(r.status, 1);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        QVERIFY(!QFile::exists(path(QStringLiteral("bad.vmo"))));
    }

    void convertOntoItself_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("same name") << "self.json"
                                   << "self.json";
        // The names differ as text but lead to the same file, so comparing the two arguments as
        // strings would not be enough to notice it.
        QTest::newRow("another spelling") << "self.json"
                                          << "./sub/../self.json";
        QTest::newRow("through a link") << "self.json"
                                        << "link.json";
    }

    // The input is never overwritten by its own conversion.
    void convertOntoItself()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        // The folder has to exist, as the system looks up sub before it follows the two dots back
        // out of it.
        QDir(m_dir.path()).mkpath(QStringLiteral("sub"));
        const QByteArray json = exampleJson();
        QVERIFY(writeFileContent(path(in), json));
        // QFile::link fails if the name is taken, and an earlier row has made the link already.
        // Removing it leaves the file it points to alone.
        QFile::remove(path(QStringLiteral("link.json")));
        QVERIFY(QFile::link(path(in), path(QStringLiteral("link.json"))));
        const CliResult r = runCli({ "convert", path(in), path(out) });
        QCOMPARE(r.status, 2);
        // The message shows the output path in the spelling of the command line, not the resolved
        // one.
        QCOMPARE(QString::fromUtf8(r.err),
            QStringLiteral("vemo-cli: %1: ist die Eingabedatei und wird nicht überschrieben\n")
                .arg(path(out)));
        QCOMPARE(fileContent(path(in)), json);
    }

    // Equal z values are listed, and converted back, in file order, so a
    // round trip gives the same file.
    void equalZInFileOrder()
    {
        // Items 0 to 5 share z = 10 and items 6 to 8 share 10.5. The values rise along the file,
        // so sorting by z must leave the order as it is, provided that equal values are not
        // swapped.
        const ArrangementRecords records = manyItems(9, [](int i) { return i < 6 ? 10.0 : 10.5; });
        const QByteArray bytes = fileOf(records);
        QVERIFY(writeFileContent(path(QStringLiteral("gleich.vmo")), bytes));
        const CliResult info = runCli({ "info", path("gleich.vmo"), "--json" });
        QCOMPARE(info.status, 0);
        const QJsonArray fields
            = QJsonDocument::fromJson(info.out).object().value("fields").toArray();
        QCOMPARE(fields.size(), 9);
        for (int i = 0; i < 9; ++i) {
            const QJsonArray pos = fields.at(i).toObject().value("pos").toArray();
            // The x position tells which item this is: 50 for item 0, 53 for item 1, up to 74 for
            // item 8.
            QCOMPARE(pos.at(0).toDouble(), 50.0 + i * 3);
        }
        QCOMPARE(runCli({ "convert", path("gleich.vmo"), path("gleich.json") }).status, 0);
        QCOMPARE(runCli({ "convert", path("gleich.json"), path("wieder.vmo") }).status, 0);
        QCOMPARE(fileContent(path("wieder.vmo")), bytes);
    }

    // The reader's largest arrangement through every command; quadratic work
    // in the item count would take minutes per command and run into the
    // test's time limit.
    void largestArrangement()
    {
        // Unlike in equalZInFileOrder the z values all differ, from 10 for the first item to
        // 10.009999 for the last.
        const ArrangementRecords records = manyItems(10000, [](int i) { return 10 + i * 1e-6; });
        const QByteArray bytes = fileOf(records);
        QVERIFY(writeFileContent(path(QStringLiteral("gross.vmo")), bytes));
        const CliResult info = runCli({ "info", path("gross.vmo") });
        QCOMPARE(info.status, 0);
        QVERIFY(info.out.contains("Felder: 10000"));
        const CliResult run = runCli({ "run", path("gross.vmo") });
        QCOMPARE(run.status, 0);
        // The count equals the step limit set in manyItems, so the flight must not end early and
        // the run does its full work.
        QVERIFY2(run.out.contains("Berechnete Punkte: 300000"), run.out.constData());
        QCOMPARE(runCli({ "render", path("gross.vmo"), path("gross.png") }).status, 0);
        QCOMPARE(runCli({ "convert", path("gross.vmo"), path("gross.json") }).status, 0);
        QCOMPARE(runCli({ "convert", path("gross.json"), path("wieder.vmo") }).status, 0);
        // The way through JSON must give back the same bytes, so no field may be lost or reordered
        // and no z value rounded.
        QCOMPARE(fileContent(path("wieder.vmo")), bytes);
    }

    // "-" as input is standard input, for every command that reads: the
    // output is that of the same file named (but for the name shown).
    void standardInput_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("output"); // a file the command writes, or empty
        // The words beginning with @ are placeholders that the test fills in twice, once with file
        // names and once with the dash.
        QTest::newRow("info") << QStringList { "info", "@in" } << QString();
        QTest::newRow("info --json") << QStringList { "info", "@in", "--json" } << QString();
        QTest::newRow("run") << QStringList { "run", "@in" } << QString();
        QTest::newRow("render") << QStringList { "render", "@in", "@out", "--size", "60x40" }
                                << "@out";
        QTest::newRow("convert to JSON") << QStringList { "convert", "@in", "@out" } << "@out";
        QTest::newRow("convert from JSON") << QStringList { "convert", "@json", "@out" } << "@out";
    }
    void standardInput()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, output);
        const QString file = path(QStringLiteral("eingabe.vmo"));
        QVERIFY(runCli({ "convert", kExampleSources + QStringLiteral("/wienfilter.json"), file })
                    .status
            == 0);
        // Both input placeholders become the same argument. Which of them a row uses matters just
        // for the choice of the source file below.
        const auto filled = [&](const QString &in, const QString &out) {
            QStringList arguments;
            for (const QString &word : command) {
                if (word == QLatin1String("@in"))
                    arguments << in;
                else if (word == QLatin1String("@json"))
                    arguments << in;
                else if (word == QLatin1String("@out"))
                    arguments << out;
                else
                    arguments << word;
            }
            return arguments;
        };
        const bool fromJson = command.contains(QStringLiteral("@json"));
        const QString source = fromJson ? kExampleSources + QStringLiteral("/wienfilter.json") : file;
        // Neither output name has an ending, so the commands cannot take the output format from
        // it.
        const CliResult named = runCli(filled(source, path(QStringLiteral("benannt"))));
        QCOMPARE(named.status, 0);
        // Standard input through a pipe, as "cat datei | vemo-cli ..." gives it.
        CliSetup setup;
        // The child gets the very bytes of the file used in the named run, so differences can come
        // from the way of reading alone.
        setup.standardInput = fileContent(source);
        const CliResult piped
            = runCliProgram(kCli, filled(QStringLiteral("-"), path(QStringLiteral("aus-pipe"))), setup);
        QCOMPARE(piped.status, 0);
        QVERIFY2(piped.err.isEmpty(), piped.err.constData());
        QByteArray expected = named.out;
        // The input name and the output name differ between the two runs by design. They are
        // swapped in the expected text, and the rest has to agree exactly.
        expected.replace(("Anordnung: " + source).toUtf8(), "Anordnung: -");
        expected.replace(path(QStringLiteral("benannt")).toUtf8(), path(QStringLiteral("aus-pipe")).toUtf8());
        QCOMPARE(piped.out, expected);
        // Just whether the column is empty counts here. The names of the files compared are those
        // passed to filled above.
        if (!output.isEmpty()) {
            const QByteArray bytes = fileContent(path(QStringLiteral("benannt")));
            // Two missing or empty files would compare equal too, so the reference must have real
            // content.
            QVERIFY(bytes.size() > 100);
            QCOMPARE(fileContent(path(QStringLiteral("aus-pipe"))), bytes);
        }
    }

    // An input that cannot be read is named with the real reason.
    void unreadableInputs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << "nicht vorhanden";
        QTest::newRow("a folder") << "folder" << "ist ein Ordner";
        // Nobody writes to this pipe, so a command that simply opened it for reading would wait
        // for a writer instead of reporting an error.
        QTest::newRow("a named pipe") << "pipe" << "ist keine gewöhnliche Datei";
        QTest::newRow("a loop of links") << "loop" << "die Verknüpfungen bilden eine Schleife";
        QTest::newRow("through a file") << "through" << "ein Teil des Pfads ist kein Ordner";
    }
    void unreadableInputs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // Each row gets a directory of its own, because all kinds create their input under the
        // same name. The kind "missing" creates nothing and matches no branch below.
        QTemporaryDir dir;
        QString input = dir.filePath(QStringLiteral("eingabe.vmo"));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(input));
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(input).constData(), 0644), 0);
        else if (kind == QLatin1String("loop"))
            QVERIFY(QFile::link(input, input));
        else if (kind == QLatin1String("through")) {
            QVERIFY(writeFileContent(input, QByteArray("x")));
            // The path now goes on below a plain file, which the system reports differently from a
            // name that does not exist.
            input += QStringLiteral("/mehr.vmo");
        }
        // The three commands must give the same message for the same input. Just convert needs an
        // output name as well.
        for (const char *command : { "info", "run", "convert" }) {
            QStringList arguments { QString::fromLatin1(command), input };
            if (qstrcmp(command, "convert") == 0)
                arguments << dir.filePath(QStringLiteral("aus.json"));
            const CliResult r = runCli(arguments);
            QCOMPARE(r.status, 1);
            QCOMPARE(QString::fromUtf8(r.err),
                QStringLiteral("vemo-cli: %1: Die Datei konnte leider nicht geöffnet werden (%2)\n")
                    .arg(input, reason));
        }
    }

    // A run that used up its steps because an alternating region held each
    // step to a fiftieth of its period says so in the summary.
    void stepLimitIsNamed()
    {
        CliSetup setup;
        // A frequency of 1e30 has a period of 1e-30 s, and a fiftieth of that is the 2e-32 s
        // expected below, far less than the 1e-10 s per step asked for. The region spans -100 to
        // 300 by -100 to 100 pixels and holds the probe at its start. In 3000 such steps the probe
        // covers next to no distance, so the steps run out before it can leave.
        setup.standardInput = R"({
  "scene": {"timePerStep": 1e-10, "steps": 3000, "meterPerPx": 0.0005, "pxPerSec": 90,
            "timeLineDuration": 30000, "flightPathVisible": true},
  "probe": {"masse": 9.1e-31, "charge": -1.6e-19, "startSpeedX": 1e6, "startSpeedY": 0,
            "pos": [0, 0], "adaptiveStepLength": 0.5, "adaptiveStepControl": false},
  "fields": [{"type": 65537, "pos": [-100, -100], "rect": [0, 0, 400, 200], "z": 10,
              "rotation": 0, "fieldPower": 100, "frequency": 1e30}]})";
        const QString file = path(QStringLiteral("grenze.vmo"));
        QCOMPARE(runCliProgram(kCli, { "convert", "-", file }, setup).status, 0);
        const CliResult r = runCli({ "run", file });
        QCOMPARE(r.status, 0);
        const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
        const qsizetype end = lines.indexOf(
            QStringLiteral("Ende der Flugbahn: maximale Schrittanzahl erreicht"));
        // A missing line gives -1 and fails here, with the whole output shown.
        QVERIFY2(end > 0, r.out.constData());
        // The explanation must follow directly after the reason for the end. value gives an empty
        // string past the last line, so a missing explanation fails the comparison without an
        // access out of range.
        QCOMPARE(lines.value(end + 1),
            QStringLiteral("Die Schritte wurden in einem Wechselfeld auf ein Fünfzigstel der "
                           "Periode begrenzt (2e-32 s je Schritt)."));
    }

    // A name that is no valid text in the system's encoding (the byte 0xFF
    // in UTF-8) is read and written under its own bytes. A shell passes the
    // bytes, which a QString argument could not.
    void nameOfTheSystemsOwnBytes()
    {
        const QString file = path(QStringLiteral("gut.vmo"));
        QCOMPARE(runCli({ "convert", kExampleSources + QStringLiteral("/wienfilter.json"), file })
                     .status,
            0);
        const QByteArray folder = QFile::encodeName(m_dir.path());
        // The literal is split because b is a hexadecimal digit too: written in one piece, the
        // escape would swallow it. The same holds for the d in the next name.
        const QByteArray odd = folder + "/a\xff" "b.vmo";
        const QByteArray oddJson = folder + "/c\xfe" "d.json";
        QVERIFY(QFile::copy(file, path(QStringLiteral("kopie.vmo"))));
        // Qt can make the copy just under a name that a QString holds, so the odd name is given
        // afterwards by the system call, which takes raw bytes.
        QCOMPARE(::rename(QFile::encodeName(path(QStringLiteral("kopie.vmo"))).constData(),
                     odd.constData()),
            0);
        CliSetup setup;
        setup.environment.insert(QStringLiteral("VEMO_CLI"), kCli);
        // The word after the script becomes $0 and the directory $1. printf turns the octal
        // escapes 377 and 376 into the bytes FF and FE. The names are relative, so the shell
        // changes into the directory first.
        const CliResult r = runCliProgram(QStringLiteral("/bin/sh"),
            { QStringLiteral("-c"),
                QStringLiteral("cd \"$1\" && \"$VEMO_CLI\" convert \"$(printf 'a\\377b.vmo')\" "
                               "\"$(printf 'c\\376d.json')\""),
                QStringLiteral("sh"), m_dir.path() },
            setup);
        QVERIFY2(r.status == 0, r.err.constData());
        // Opened by the system call, because a file name given as a QString could not carry the
        // byte FE.
        const int fd = ::open(oddJson.constData(), O_RDONLY);
        QVERIFY2(fd >= 0, "the JSON file is written under the name's own bytes");
        ::close(fd);
        QCOMPARE(runCli({ "convert", file, path(QStringLiteral("gut.json")) }).status, 0);
        QFile written;
        // The file takes over the descriptor and closes it when it is destroyed.
        QVERIFY(written.open(::open(oddJson.constData(), O_RDONLY), QIODevice::ReadOnly,
            QFileDevice::AutoCloseHandle));
        QCOMPARE(written.readAll(), fileContent(path(QStringLiteral("gut.json"))));
        // The odd names are removed by their bytes here, rather than left to the directory's own
        // cleanup, which works with QString paths.
        QCOMPARE(::unlink(odd.constData()), 0);
        QCOMPARE(::unlink(oddJson.constData()), 0);
    }

    // Memory that runs out while an input within the bound is read ends the
    // command with a message and status 1, never with an abort: tried under
    // a range of address-space limits around what the program needs.
    void memoryExhaustionIsReported()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("a sanitizer reserves far more address space than it uses");
#endif
        SimulScene scene;
        QByteArray input = fileOf(recordsOfScene(&scene));
        // Zeros pad a valid arrangement to 15 MB. That stays below the 16 MB at which
        // boundedInputs expects a refusal by size, so the program has to read all of it.
        input.resize(15 * 1024 * 1024, '\0');
        bool reported = false;
        // Where memory runs out depends on the system and its libraries, so 19 limits from 70 to
        // 250 MB are tried instead of one fixed value.
        for (rlim_t megabytes = 70; megabytes <= 250; megabytes += 10) {
            CliSetup setup;
            setup.standardInput = input;
            // The limit belongs in the child, as it would otherwise bind the test program too. The
            // shift turns megabytes into bytes, 70 << 20 being 73400320, and the value serves as
            // both soft and hard limit.
            setup.inChild = [megabytes] {
                rlimit limit { megabytes << 20, megabytes << 20 };
                setrlimit(RLIMIT_AS, &limit);
            };
            const CliResult r = runCliProgram(kCli, { "info", "-" }, setup);
            // Too little to start at all: the system's loader says so.
            if (r.status == 127)
                continue;
            // The padded input has to be refused even where memory is plentiful, so status 1 is
            // right at any limit that lets the program start.
            QVERIFY2(r.status == 1, qPrintable(QStringLiteral("%1 MB: status %2: %3")
                                                   .arg(megabytes)
                                                   .arg(r.status)
                                                   .arg(QString::fromUtf8(r.err))));
            QVERIFY2(r.err.startsWith("vemo-cli: "), r.err.constData());
            // One limit that leads to the message about memory is enough. At the others the
            // program may refuse the input for its padding.
            reported = reported || r.err == "vemo-cli: nicht genug Arbeitsspeicher\n";
        }
        QVERIFY2(reported, "no limit met the reading");
    }

    // The JSON form's version: a text without it (as written before it had
    // one) is read as ever, a later version is refused with the reason.
    void formatVersion_data()
    {
        QTest::addColumn<QString>("format"); // the value's JSON text, empty: no key
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // The example without its version key, and with versions 1 to 3, has to give the same
        // file. From 4 on the form counts as newer than the program.
        QTest::newRow("without the key") << QString() << 0 << QString();
        QTest::newRow("1") << "1" << 0 << QString();
        QTest::newRow("2") << "2" << 0 << QString();
        QTest::newRow("3") << "3" << 0 << QString();
        QTest::newRow("4") << "4" << 1
                           << "„format“ ist 4: eine neuere JSON-Form, als dieses vemo-cli kennt (bis 3)";
        // A quoted number is refused even though its text would be a valid version.
        QTest::newRow("text") << "\"2\"" << 1 << "„format“ ist keine ganze Zahl ab 1";
        QTest::newRow("1.5") << "1.5" << 1 << "„format“ ist keine ganze Zahl ab 1";
        QTest::newRow("0") << "0" << 1 << "„format“ ist keine ganze Zahl ab 1";
    }
    void formatVersion()
    {
        QFETCH(QString, format);
        QFETCH(int, status);
        QFETCH(QString, message);
        QJsonObject root = QJsonDocument::fromJson(exampleJson()).object();
        // Makes sure that the key is there to remove. Otherwise the first row would not show that
        // a text without it is accepted.
        QCOMPARE(root.value(QStringLiteral("format")).toInt(), 2);
        root.remove(QStringLiteral("format"));
        QByteArray json = QJsonDocument(root).toJson();
        // Puts the value in as raw text in place of the opening brace, so that "{" becomes
        // "{"format": 4,". The comma needs a key after it, which the rest of the example provides.
        if (!format.isEmpty())
            json.replace(0, 1, "{\"format\": " + format.toUtf8() + ",");
        CliSetup setup;
        setup.standardInput = json;
        const QString out = path(QStringLiteral("version.vmo"));
        QFile::remove(out);
        const CliResult r = runCliProgram(kCli, { "convert", "-", out }, setup);
        QCOMPARE(r.status, status);
        if (status == 0) {
            QVERIFY(r.err.isEmpty());
            // The result is compared with the .vmo file among the examples, so the accepted
            // versions agree with that file and with each other.
            QCOMPARE(fileContent(out),
                fileContent(QStringLiteral(VEMO_EXAMPLES_DIR "/wienfilter.vmo")));
        } else {
            // Standard input has no name, so the message shows the dash given as the argument.
            QCOMPARE(QString::fromUtf8(r.err), QStringLiteral("vemo-cli: -: %1\n").arg(message));
            QVERIFY(!QFile::exists(out));
        }
    }

    void version()
    {
        const CliResult r = runCli({ "--version" });
        QCOMPARE(r.status, 0);
        // The pattern covers the whole output: the program's name, three numbers with dots and one
        // line end.
        QVERIFY2(QRegularExpression(QStringLiteral("^vemo-cli \\d+\\.\\d+\\.\\d+\n$"))
                     .match(QString::fromUtf8(r.out))
                     .hasMatch(),
            r.out.constData());
        QVERIFY(r.err.isEmpty());
    }

    // Any input is refused or read within bounds: a file far beyond the
    // largest arrangement is refused by its size (or, not being one, by its
    // first bytes) without being read, standard input is read no further
    // than the bound, and a JSON text with more values than the largest
    // arrangement is refused before it is parsed.
    void boundedInputs_data()
    {
        // Holds the way of input and the command, joined by a colon, as in "file:info".
        // boundedInputs takes it apart again.
        QTest::addColumn<QString>("how"); // file, pipe
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message");
        const QString tooLarge = QStringLiteral("Datei ist zu groß (mehr als 16 MB)");
        SimulScene scene;
        QByteArray valid = fileOf(recordsOfScene(&scene));
        // Stops before any row is made if fileOf failed and returned nothing, or if the size of an
        // arrangement without fields has changed.
        QVERIFY(valid.size() == 171);
        // The cast comes before the shift because the result, 2147483648, is one more than a
        // 32-bit int can hold.
        const qint64 twoGigabytes = qint64(2) << 30;
        for (const char *command : { "info", "convert" }) {
            const QString c = QString::fromLatin1(command);
            // The first eight bytes must be enough for the input to count as a vemo file, since
            // the message expected is the one about size and not the one about the kind of file.
            QTest::newRow(qPrintable(c + QStringLiteral(": header, then 2 GB of zeros")))
                << QStringLiteral("file:") + c << valid.left(8) << twoGigabytes << tooLarge;
            QTest::newRow(qPrintable(c + QStringLiteral(": an arrangement, then 2 GB of zeros")))
                << QStringLiteral("file:") + c << valid << twoGigabytes << tooLarge;
            // Nothing but zeros, so the first bytes already settle it and the size is not
            // mentioned.
            QTest::newRow(qPrintable(c + QStringLiteral(": 2 GB of zeros")))
                << QStringLiteral("file:") + c << QByteArray() << twoGigabytes
                << QStringLiteral("keine vemo-Datei");
            QTest::newRow(qPrintable(c + QStringLiteral(": 20 MB through a pipe")))
                << QStringLiteral("pipe:") + c << valid << qint64(20) * 1024 * 1024 << tooLarge;
        }
        QTest::newRow("convert: JSON, 2 GB of white space")
            << QStringLiteral("file:convert") << QByteArray("{") << twoGigabytes << tooLarge;
        // The text holds 400001 zeros in 800014 bytes, far below the bound on size, so the number
        // of values alone can be the reason for the refusal.
        QByteArray manyValues("{\"scene\": [");
        for (int i = 0; i < 400000; ++i)
            manyValues += "0,";
        manyValues += "0]}";
        QTest::newRow("convert: JSON with 400000 values")
            << QStringLiteral("file:convert") << manyValues << qint64(manyValues.size())
            << QStringLiteral("die JSON-Form hat mehr Werte als eine Anordnung mit 10000 Feldern");
    }
    void boundedInputs()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, start);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        // Takes what follows the colon, so "file:convert" gives "convert".
        const QString command = how.section(QLatin1Char(':'), 1);
        const QString input = path(QStringLiteral("gross.vmo"));
        {
            // The block closes the file, and so flushes it, before the child reads it.
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(start), start.size());
            // Sparse beyond the start: the file takes no room on the disk.
            QVERIFY(file.resize(size));
            // Concerns the white space row alone: 4096 blanks follow the brace, so the beginning
            // looks like JSON while the remainder stays sparse.
            if (start == "{") {
                QVERIFY(file.seek(1));
                QCOMPARE(file.write(QByteArray(4096, ' ')), 4096);
            }
        }
        QStringList arguments { command };
        CliSetup setup;
        if (how.startsWith(QLatin1String("pipe"))) {
            arguments << QStringLiteral("-");
            // Loads the whole file into memory, which is fine for the 20 MB of the pipe rows. The
            // 2 GB rows go by file name.
            setup.standardInput = fileContent(input);
        } else {
            arguments << input;
        }
        if (command == QLatin1String("convert"))
            arguments << path(QStringLiteral("aus.json"));
        const CliResult r = runCliProgram(kCli, arguments, setup);
        // Removed before the checks, since a failed one leaves the function at once and the file
        // would stay behind.
        QVERIFY(QFile::remove(input));
        QCOMPARE(r.status, 1);
        const QString shown = how.startsWith(QLatin1String("pipe")) ? QStringLiteral("-") : input;
        QCOMPARE(QString::fromUtf8(r.err), QStringLiteral("vemo-cli: %1: %2\n").arg(shown, message));
        QVERIFY(!QFile::exists(path(QStringLiteral("aus.json"))));
    }

    // An electric record that ends inside its extension (a frequency and no
    // phase, as a file may hold it) converts to JSON and back to the same
    // file, whatever type the frequency is stored with; the field reads the
    // missing phase as 0.
    void partialExtensionRoundTrips_data()
    {
        QTest::addColumn<QVariant>("frequency");
        // False for the whole numbers and the bool: JSON has a single kind of number, so the
        // stored type is not expected to come back. Those rows are compared by what info prints.
        QTest::addColumn<bool>("sameBytes");
        QTest::addColumn<bool>("alternating"); // as the window takes it
        QTest::newRow("double 50") << QVariant(50.0) << true << true;
        // Zero and negative frequencies do not count as alternating, though the value must still
        // survive the round trip.
        QTest::newRow("double 0") << QVariant(0.0) << true << false;
        QTest::newRow("double -2.5e6") << QVariant(-2.5e6) << true << false;
        QTest::newRow("double 1e30") << QVariant(1e30) << true << true;
        QTest::newRow("int 50") << QVariant(50) << false << true;
        QTest::newRow("long long 7") << QVariant(qlonglong(7)) << false << true;
        QTest::newRow("unsigned 3") << QVariant(3u) << false << true;
        QTest::newRow("bool true") << QVariant(true) << false << true;
    }
    void partialExtensionRoundTrips()
    {
        QFETCH(QVariant, frequency);
        QFETCH(bool, sameBytes);
        QFETCH(bool, alternating);
        SimulScene scene;
        ArrangementRecords records = recordsOfScene(&scene);
        HomoEFieldItem field(QRectF(0, 0, 100, 60));
        field.setPos(20, -30);
        field.setZValue(10);
        QList<QVariant> record = field.toData();
        // The field has no frequency set, so its record stops before the extension. The value
        // appended next is then the first entry of the extension, with no phase after it.
        QCOMPARE(record.size(), int(Record::EField::Count));
        record << frequency;
        records.fields << record;
        const QByteArray bytes = fileOf(records);
        QVERIFY(!bytes.isEmpty());
        const QString file = path(QStringLiteral("sieben.vmo"));
        const QString json = path(QStringLiteral("sieben.json"));
        const QString back = path(QStringLiteral("wieder.vmo"));
        QVERIFY(writeFileContent(file, bytes));
        const CliResult toJson = runCli({ "convert", file, json });
        QCOMPARE(toJson.status, 0);
        const QJsonObject converted
            = QJsonDocument::fromJson(fileContent(json)).object()[QStringLiteral("fields")]
                  .toArray()
                  .at(0)
                  .toObject();
        QVERIFY(converted.contains(QStringLiteral("frequency")));
        // The missing phase must stay missing in the JSON text. Written out as 0 it would make the
        // record longer on the way back.
        QVERIFY(!converted.contains(QStringLiteral("phase")));
        const CliResult fromJson = runCli({ "convert", json, back });
        QVERIFY2(fromJson.status == 0, fromJson.err.constData());
        if (sameBytes)
            QCOMPARE(fileContent(back), bytes);
        // Both files show the same arrangement, phase 0 included.
        const CliResult first = runCli({ "info", file });
        const CliResult second = runCli({ "info", back });
        QCOMPARE(first.status, 0);
        // Compares from the first line end on, since the two runs name different files.
        QCOMPARE(second.out.mid(second.out.indexOf('\n')), first.out.mid(first.out.indexOf('\n')));
        // The phase is printed for an alternating field alone, and there the value that the file
        // lacks must show as 0.
        QCOMPARE(first.out.contains("Phase(φ): 0 °"), alternating);
    }
};

VEMO_TEST_MAIN(TestCliInputs)
#include "tst_cliinputs.moc"

/*
 * Drives vemo-cli as a child process and checks its exit status, its messages and the files it
 * leaves behind. The inputs are either an example JSON text, re-encoded or altered in one place,
 * or arrangements generated by manyItems() and serialized by fileOf(). Conversions are judged by
 * comparing whole files byte by byte, against a reference or the original after a round trip. The
 * tests share one temporary folder and reuse file names in it, so a test whose result depends on a
 * file being absent or new removes it first.
 */
#include "clirunner.h"
#include "testfiles.h"
#include "testsupport.h"

#include "core/arrangementfile.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>
#include <QTemporaryDir>

// What vemo-cli reads: JSON in the encodings editors save, messages that
// name the problem, a file never converted onto itself, equal stacking
// values in file order, and the reader's largest arrangements in linear time.
namespace {

const QString kCli = QStringLiteral(VEMO_CLI_PATH);
const QString kExampleSources = QStringLiteral(VEMO_EXAMPLE_SOURCES_DIR);

CliResult runCli(const QStringList &arguments)
{
    return runCliProgram(kCli, arguments);
}

// Gives an empty array when writing fails. The tests then write an empty file, so the failure
// shows up in the status of the first command that reads it.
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
    // Sets the step limit that largestArrangement() later expects back as the number of calculated
    // points.
    scene.setSteps(300000);
    ArrangementRecords records = recordsOfScene(&scene);
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<FieldItem> item;
        // The kinds alternate with the index: 0 gives an electric field, 1 a magnetic field, 2 a
        // stopper, 3 an electric field again.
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
        // Items stand in rows of 100, 3 pixels apart both ways, and stoppers lie 4050 pixels below
        // the fields of the same row. Item 205 is a magnetic field at x = 50 + 5 * 3 = 65 and y =
        // -50 + 2 * 3 = -44; item 101 is a stopper at x = 53, y = 4003.
        item->setPos(50 + (i % 100) * 3, (i % 3 == 2 ? 4000 : -50) + (i / 100) * 3);
        item->setZValue(zOf(i));
        // Only the item's data goes into the records. The item itself is never added to the scene
        // and is deleted at the end of each pass.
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
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray json = exampleJson();
        const QString text = QString::fromUtf8(json);
        QTest::newRow("UTF-8") << json;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + json;
        // Each row has its own encoder, because an encoder writes the mark only at the start of
        // its stream. The call returns a proxy that encodes when converted, hence the explicit
        // QByteArray.
        QStringEncoder le(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16 LE with mark") << QByteArray(le(text));
        QStringEncoder be(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16 BE with mark") << QByteArray(be(text));
        // Without the flag nothing at the start announces the encoding, so the program has to
        // recognise it from the text's own bytes.
        QStringEncoder bare(QStringConverter::Utf16LE);
        QTest::newRow("UTF-16 LE without mark") << QByteArray(bare(text));
    }

    // Every encoding gives the same .vmo file.
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeFileContent(path(QStringLiteral("plain.json")), exampleJson()));
        QCOMPARE(runCli({ "convert", path("plain.json"), path("plain.vmo") }).status, 0);
        QVERIFY(writeFileContent(path(QStringLiteral("in.json")), bytes));
        const CliResult r = runCli({ "convert", path("in.json"), path("out.vmo") });
        // Compared before the status, so that a failing row shows the program's message and not
        // just a number.
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(fileContent(path("out.vmo")), fileContent(path("plain.vmo")));
    }

    void namedProblems_data()
    {
        // The first column must match the example's text to the letter, spaces included, and its
        // first occurrence must be the one the message names.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("field position beyond 1e9") << "\"pos\": [50, -50]"
                                                   << "\"pos\": [5e9, -50]"
                                                   << "„fields[0].pos“ liegt nicht im Bereich von "
                                                      "-1e9 bis 1e9 Pixeln";
        // A negative width counts by its size too: -2e9 lies below the lower limit of -1e9.
        QTest::newRow("rectangle beyond 1e9") << "\"rect\": [0, 0, 198, 98]"
                                              << "\"rect\": [0, 0, -2e9, 98]"
                                              << "„fields[0].rect“ liegt nicht im Bereich von "
                                                 "-1e9 bis 1e9 Pixeln";
        QTest::newRow("probe position infinite") << "\"pos\": [0, 0]"
                                                 << "\"pos\": [\"inf\", 0]"
                                                 << "„probe.pos“ liegt nicht im Bereich von -1e9 "
                                                    "bis 1e9 Pixeln";
        QTest::newRow("z not a number") << "\"z\": 10,"
                                        << "\"z\": \"nan\","
                                        << "„fields[0].z“ ist keine endliche Zahl";
        // The largest double is about 1.8e308, so 1e400 has no finite value. The message quotes
        // the number as written and gives its place in the text, not a key.
        QTest::newRow("too large for a double") << "\"fieldPower\": 2000"
                                                << "\"fieldPower\": 1e400"
                                                << "die Zahl 1e400 vor Zeichen";
        // This is the opposite end: -3e-999 is closer to zero than any nonzero double and would
        // turn into 0, which is refused and not rounded.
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
        // If the example changes and the text is gone, the row fails here; otherwise indexOf()
        // would give -1 and the replacement would have no valid place.
        QVERIFY(text.contains(from));
        // Replaces the first occurrence only, so later fields with the same text stay valid and
        // the index 0 in the expected keys holds.
        text.replace(text.indexOf(from), from.size(), to);
        QVERIFY(writeFileContent(path(QStringLiteral("bad.json")), text.toUtf8()));
        // An output left by an earlier row would look like one written by this run.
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
        // The spelling "./sub/../self.json" leads back to the input only if the folder "sub"
        // exists.
        QDir(m_dir.path()).mkpath(QStringLiteral("sub"));
        const QByteArray json = exampleJson();
        QVERIFY(writeFileContent(path(in), json));
        // QFile::link() does not replace an existing entry, so the link of the previous row has to
        // go first.
        QFile::remove(path(QStringLiteral("link.json")));
        QVERIFY(QFile::link(path(in), path(QStringLiteral("link.json"))));
        const CliResult r = runCli({ "convert", path(in), path(out) });
        QCOMPARE(r.status, 2);
        // The message repeats the output name as it was given, for instance ending in "link.json",
        // not the file it leads to.
        QCOMPARE(QString::fromUtf8(r.err),
            QStringLiteral("vemo-cli: %1: ist die Eingabedatei und wird nicht überschrieben\n")
                .arg(path(out)));
        QCOMPARE(fileContent(path(in)), json);
    }

    // Equal z values are listed, and converted back, in file order, so a
    // round trip gives the same file.
    void equalZInFileOrder()
    {
        // Items 0 to 5 share z = 10 and items 6 to 8 share 10.5, giving two groups of ties whose z
        // values are already ascending in file order.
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
            // The x position identifies the item: with fewer than 100 items it is 50 + 3i, running
            // from 50 to 74, so any swap within a group shows.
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
        // Here each item has its own z value, from 10 to 10.009999 in steps of a millionth,
        // ascending in file order.
        const ArrangementRecords records = manyItems(10000, [](int i) { return 10 + i * 1e-6; });
        const QByteArray bytes = fileOf(records);
        QVERIFY(writeFileContent(path(QStringLiteral("gross.vmo")), bytes));
        const CliResult info = runCli({ "info", path("gross.vmo") });
        QCOMPARE(info.status, 0);
        QVERIFY(info.out.contains("Felder: 10000"));
        const CliResult run = runCli({ "run", path("gross.vmo") });
        QCOMPARE(run.status, 0);
        // The count equals the step limit set in manyItems(), so the flight used all its steps and
        // did not end early.
        QVERIFY2(run.out.contains("Berechnete Punkte: 300000"), run.out.constData());
        QCOMPARE(runCli({ "render", path("gross.vmo"), path("gross.png") }).status, 0);
        QCOMPARE(runCli({ "convert", path("gross.vmo"), path("gross.json") }).status, 0);
        QCOMPARE(runCli({ "convert", path("gross.json"), path("wieder.vmo") }).status, 0);
        QCOMPARE(fileContent(path("wieder.vmo")), bytes);
    }
};

VEMO_TEST_MAIN(TestCliInputs)
#include "tst_cliinputs.moc"

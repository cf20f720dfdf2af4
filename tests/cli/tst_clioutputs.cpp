#include "clirunner.h"
#include "filecontents.h"
#include "filesizelimit.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// What vemo-cli writes either arrives whole or the command fails with a
// message: files on a full disk and a standard output that cannot take it.
namespace {

const QString kCli = QStringLiteral(VEMO_CLI_PATH);
const QString kExamples = QStringLiteral(VEMO_EXAMPLES_DIR);
const QString kExampleSources = QStringLiteral(VEMO_EXAMPLE_SOURCES_DIR);

// A file size limit (bytes, 0 for none) stands for a full disk, and the
// standard output may go to a file such as /dev/full.
CliResult runCli(const QStringList &arguments, rlim_t fileSizeLimit = 0,
    const QString &standardOutput = QString())
{
    CliSetup setup;
    if (fileSizeLimit > 0)
        setup.inChild = [fileSizeLimit]() { applyFileSizeLimit(fileSizeLimit); };
    setup.standardOutputFile = standardOutput;
    return runCliProgram(kCli, arguments, setup);
}

QString example(const QString &name)
{
    return kExamples + QLatin1Char('/') + name + QStringLiteral(".vmo");
}

} // namespace

class TestCliOutputs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    QStringList folderEntries() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // Fills the placeholders "@out" and "@wien" (an example) of a command.
    QStringList command(const QStringList &pattern) const
    {
        QStringList arguments;
        for (const QString &word : pattern) {
            if (word == QLatin1String("@out"))
                arguments << path(QStringLiteral("ausgabe"));
            else if (word == QLatin1String("@wien"))
                arguments << example(QStringLiteral("wienfilter"));
            else if (word == QLatin1String("@wienjson"))
                arguments << kExampleSources + QStringLiteral("/wienfilter.json");
            else
                arguments << word;
        }
        return arguments;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        for (const QString &name : folderEntries())
            QVERIFY(QFile::remove(path(name)));
    }

    void commandsThatWrite_data()
    {
        QTest::addColumn<QStringList>("pattern");
        QTest::newRow("convert to JSON") << QStringList { "convert", "@wien", "@out" };
        QTest::newRow("convert to vmo") << QStringList { "convert", "@wienjson", "@out" };
        QTest::newRow("render") << QStringList { "render", "@wien", "@out", "--size", "40x30" };
        QTest::newRow("run --csv, small")
            << QStringList { "run", "@wien", "--csv", "@out", "--every", "100000000" };
        QTest::newRow("run --csv") << QStringList { "run", "@wien", "--csv", "@out" };
    }

    // Each command writes its output whole when there is room; on a full
    // disk it fails with the file's name, and an older file of that name is
    // kept as it was, with no temporary file left beside it.
    void commandsThatWrite()
    {
        QFETCH(QStringList, pattern);
        const QStringList arguments = command(pattern);
        const QString out = path(QStringLiteral("ausgabe"));

        const CliResult fine = runCli(arguments);
        QCOMPARE(fine.status, 0);
        const QByteArray complete = fileContent(out);
        QVERIFY(complete.size() > 64);

        const QByteArray old("eine ältere Datei\n");
        QVERIFY(writeFileContent(out, old));
        const CliResult full = runCli(arguments, 64);
        QCOMPARE(full.status, 1);
        QCOMPARE(QString::fromUtf8(full.err),
            QStringLiteral("vemo-cli: %1: Die Datei konnte leider nicht gespeichert werden (die "
                           "Datei wird größer als erlaubt)\n")
                .arg(out));
        QCOMPARE(fileContent(out), old);
        QCOMPARE(folderEntries(), QStringList { QStringLiteral("ausgabe") });
    }

    void standardOutputThatFails_data()
    {
        QTest::addColumn<QStringList>("pattern");
        QTest::newRow("info") << QStringList { "info", "@wien" };
        QTest::newRow("info --json") << QStringList { "info", "@wien", "--json" };
        QTest::newRow("run") << QStringList { "run", "@wien" };
        QTest::newRow("run --csv -") << QStringList { "run", "@wien", "--csv", "-" };
        QTest::newRow("convert to -") << QStringList { "convert", "@wien", "-" };
        QTest::newRow("render") << QStringList { "render", "@wien", "@out", "--size", "40x30" };
        QTest::newRow("help") << QStringList { "--help" };
    }

    // A standard output on a full device (/dev/full) fails the command with
    // one line that says so; the same command succeeds on a working one.
    void standardOutputThatFails()
    {
        QFETCH(QStringList, pattern);
        if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
            QSKIP("/dev/full is not available here");
        const QStringList arguments = command(pattern);
        const CliResult fine = runCli(arguments);
        QCOMPARE(fine.status, 0);
        QVERIFY(!fine.out.isEmpty());

        const CliResult full = runCli(arguments, 0, QStringLiteral("/dev/full"));
        QCOMPARE(full.status, 1);
        QVERIFY2(QString::fromUtf8(full.err).endsWith(QStringLiteral(
                     "vemo-cli: Standardausgabe: Die Ausgabe konnte leider nicht geschrieben "
                     "werden\n")),
            full.err.constData());
    }
};

VEMO_TEST_MAIN(TestCliOutputs)
#include "tst_clioutputs.moc"

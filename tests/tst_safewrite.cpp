/*
 * Checks writeFileSafely by what is left on disk after success, a failed write, a writer that
 * gives up and a target that cannot be opened. Both ways of calling it are used, with finished
 * bytes and with a function that writes to the device. The tests that use the shared temporary
 * folder compare the content of the target and the list of files beside it; init() empties the
 * folder first, because leftovers of an earlier row would spoil that list.
 */
#include "filesizelimit.h"
#include "testsupport.h"

#include "core/safewrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The one way every output of the program is written: complete or not at all.
class TestSafeWrite : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A file that cannot be opened gives the text "missing", so an absent file is not mistaken for
    // an empty one. The row "empty content" depends on this difference.
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }

    // Only the target may be left in the folder: no temporary file.
    QStringList folderEntries() const
    {
        // Hidden and system files are listed too, since a temporary file may well have a name that
        // a plain listing leaves out.
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

private slots:
    // Runs before every row of every test, not just once per test function.
    void init()
    {
        QVERIFY(m_dir.isValid());
        for (const QString &name : folderEntries())
            QVERIFY(QFile::remove(path(name)));
    }

    void writesNewAndReplacesOld_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("new file") << QByteArray() << QByteArray("neu\n");
        QTest::newRow("replaces longer file") << QByteArray(100000, 'a') << QByteArray("kurz");
        QTest::newRow("empty content") << QByteArray("alt") << QByteArray();
        QTest::newRow("beyond the buffer") << QByteArray("alt") << QByteArray(300000, 'z');
    }
    void writesNewAndReplacesOld()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, bytes);
        const QString target = path(QStringLiteral("out.dat"));
        // An empty old value means that no file exists beforehand. Otherwise the block closes the
        // file at its end, so the old content is on disk before it is replaced.
        if (!old.isEmpty()) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        QString reason = QStringLiteral("unchanged");
        QVERIFY(writeFileSafely(target, bytes, &reason));
        QCOMPARE(readAll(target), bytes);
        QCOMPARE(folderEntries(), QStringList { QStringLiteral("out.dat") });
    }

    // A size limit stands for a full disk: the write fails, says so, and the
    // old file is kept whole, for outputs that fit the file's buffer (the
    // failure is only seen when flushing) and for larger ones.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("small, still in the buffer") << 200;
        QTest::newRow("larger than the buffer") << 100000;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(int, size);
        const QString target = path(QStringLiteral("out.dat"));
        // At 26 bytes the old file stays below the limit of 64 set later, while both new sizes,
        // 200 and 100000, exceed it.
        const QByteArray old("alte Datei, 26 Bytes lang.");
        QVERIFY(writeFileSafely(target, old));
        bool written = true;
        QString reason;
        {
            // The inner block ends the limit's lifetime before the checks, so only the one write
            // runs under it.
            FileSizeLimit limit(64);
            if (!limit.active())
                QSKIP("the file size limit cannot be set here");
            written = writeFileSafely(target, QByteArray(size, 'x'), &reason);
        }
        QVERIFY(!written);
        QVERIFY2(!reason.isEmpty(), "the system's reason is handed on");
        QCOMPARE(readAll(target), old);
        QCOMPARE(folderEntries(), QStringList { QStringLiteral("out.dat") });
    }

    // A writer that gives up leaves nothing behind, even after writing part.
    void refusingWriterKeepsTheOldFile()
    {
        const QString target = path(QStringLiteral("out.dat"));
        QVERIFY(writeFileSafely(target, QByteArray("alt")));
        int calls = 0;
        // The writer has already put four bytes into the device when it returns false. The old
        // content must survive nevertheless, and the single call shows that the writer is not
        // tried again.
        QVERIFY(!writeFileSafely(target, [&calls](QIODevice *device) {
            ++calls;
            device->write("halb");
            return false;
        }));
        QCOMPARE(calls, 1);
        QCOMPARE(readAll(target), QByteArray("alt"));
        QCOMPARE(folderEntries(), QStringList { QStringLiteral("out.dat") });
    }

    void unwritablePlaces_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << QStringLiteral("/nonexistent-folder/out.dat");
        // A folder that is sure to exist, so the target is present but cannot be opened as a file.
        QTest::newRow("a folder") << QDir::tempPath();
    }
    void unwritablePlaces()
    {
        QFETCH(QString, target);
        int calls = 0;
        QString reason;
        QVERIFY(!writeFileSafely(
            target,
            [&calls](QIODevice *) {
                ++calls;
                return true;
            },
            &reason));
        // The target is found unusable before the writer is asked for anything, so the writer's
        // true cannot turn the failure into a success.
        QCOMPARE(calls, 0);
        QVERIFY(!reason.isEmpty());
        // Covers both rows: the folder must still be a folder, and the path in the missing folder
        // must not have been created.
        QVERIFY(QFileInfo(target).isDir() || !QFileInfo::exists(target));
    }
};

VEMO_TEST_MAIN(TestSafeWrite)
#include "tst_safewrite.moc"

#include "coretestsupport.h"
#include "filesizelimit.h"

#include "core/safewrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

// The one way every output of the program is written: complete or not at all.
class TestSafeWrite : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }

    // Only the target may be left in the folder: no temporary file.
    QStringList folderEntries() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    void removeEntries() const
    {
        for (const QString &name : folderEntries())
            QFile::remove(path(name));
    }

private slots:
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
        const QByteArray old("alte Datei, 26 Bytes lang.");
        QVERIFY(writeFileSafely(target, old));
        bool written = true;
        QString reason;
        {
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
        QVERIFY(!writeFileSafely(target, [&calls](QIODevice *device) {
            ++calls;
            device->write("halb");
            return false;
        }));
        QCOMPARE(calls, 1);
        QCOMPARE(readAll(target), QByteArray("alt"));
        QCOMPARE(folderEntries(), QStringList { QStringLiteral("out.dat") });
    }

    // A named pipe is written into, never replaced: its reader gets every
    // byte, and the write succeeds once they are all taken.
    void pipeWithReaderGetsEveryByte()
    {
        const QString fifo = path(QStringLiteral("pipe.csv"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        const QByteArray bytes(300000, 'p');
        // Held open for reading and writing, the pipe has a reader before
        // the write starts, and its reader below sees the end once this is
        // closed, whatever the write did.
        const int holder = ::open(QFile::encodeName(fifo).constData(), O_RDWR);
        QVERIFY(holder >= 0);
        QByteArray received;
        std::thread reader([&fifo, &received] {
            QFile in(fifo);
            if (in.open(QIODevice::ReadOnly))
                received = in.readAll();
        });
        QString reason;
        const bool written = writeFileSafely(fifo, bytes, &reason);
        ::close(holder);
        reader.join();
        QVERIFY2(written, qPrintable(reason));
        QCOMPARE(received.size(), bytes.size());
        QCOMPARE(received, bytes);
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY2(S_ISFIFO(status.st_mode), "the pipe is still a pipe");
    }

    // Nobody reads: reported at once, never waited for, the pipe kept.
    void pipeWithoutReaderIsReported()
    {
        const QString fifo = path(QStringLiteral("pipe.csv"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        QString reason;
        int calls = 0;
        QVERIFY(!writeFileSafely(
            fifo,
            [&calls](QIODevice *device) {
                ++calls;
                return device->write("a,b\n") == 4;
            },
            &reason));
        QCOMPARE(calls, 1);
        QCOMPARE(reason, QStringLiteral("die Pipe hat keinen Leser"));
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    // A character device node made here (as root only; never the system's
    // own entries): the null device takes everything and stays a device,
    // the full device's ENOSPC is reported as a full disk.
    void characterDeviceIsWrittenInto_data()
    {
        QTest::addColumn<unsigned>("minorNumber");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("reason");
        QTest::newRow("null device") << 3u << true << QString();
        QTest::newRow("full device") << 7u << false << QStringLiteral("der Datenträger ist voll");
    }
    void characterDeviceIsWrittenInto()
    {
        QFETCH(unsigned, minorNumber);
        QFETCH(bool, written);
        QFETCH(QString, reason);
        const QString node = path(QStringLiteral("geraet"));
        if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, minorNumber))
            != 0)
            QSKIP("device nodes can be made by root only");
        QString got;
        QCOMPARE(writeFileSafely(node, QByteArray(5000, 'x'), &got), written);
        QCOMPARE(got, reason);
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(node).constData(), &status), 0);
        QVERIFY2(S_ISCHR(status.st_mode), "the device node is still a device node");
        QVERIFY(QFile::remove(node));
    }

    // A link to a regular file replaces the file it points to, which keeps
    // its permissions; the link stays a link.
    void linkReplacesItsTarget()
    {
        const QString target = path(QStringLiteral("ziel.dat"));
        const QString link = path(QStringLiteral("verweis.dat"));
        QVERIFY(writeFileSafely(target, QByteArray("alt")));
        QVERIFY(QFile::setPermissions(
            target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        QVERIFY(QFile::link(target, link));
        QVERIFY(writeFileSafely(link, QByteArray("neu")));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(target), QByteArray("neu"));
        QCOMPARE(QFile::permissions(target),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                | QFileDevice::WriteUser | QFileDevice::ReadGroup);
    }

    // A new file gets the permissions the user's file-creation mask gives;
    // a replaced one keeps its own.
    void permissions()
    {
        const mode_t mask = ::umask(022);
        const QString target = path(QStringLiteral("rechte.dat"));
        QVERIFY(writeFileSafely(target, QByteArray("neu")));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 07777), 0644);
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0600), 0);
        QVERIFY(writeFileSafely(target, QByteArray("wieder")));
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 07777), 0600);
        ::umask(mask);
        QCOMPARE(readAll(target), QByteArray("wieder"));
    }

    // A name that is no valid text in the system's encoding is written
    // under its own bytes.
    void nameOfTheSystemsOwnBytes()
    {
        const QByteArray native = QFile::encodeName(m_dir.path()) + "/a\xff" "b.csv";
        QVERIFY(writeNativeFileSafely(native, QByteArray("x,y\n")));
        const int fd = ::open(native.constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        char buffer[16] = {};
        QCOMPARE(::read(fd, buffer, sizeof(buffer)), ssize_t(4));
        ::close(fd);
        QCOMPARE(QByteArray(buffer), QByteArray("x,y\n"));
        QCOMPARE(::unlink(native.constData()), 0);
    }

    void unwritablePlaces_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing folder")
            << QStringLiteral("/nonexistent-folder/out.dat") << "der Ordner ist nicht vorhanden";
        QTest::newRow("a folder") << QDir::tempPath() << "ist ein Ordner";
        QTest::newRow("a socket") << QStringLiteral("@socket") << "ist ein Socket";
        QTest::newRow("a loop of links")
            << QStringLiteral("@loop") << "die Verknüpfungen bilden eine Schleife";
        QTest::newRow("through a file")
            << QStringLiteral("@file/out.dat") << "ein Teil des Pfads ist kein Ordner";
    }
    void unwritablePlaces()
    {
        QFETCH(QString, target);
        QFETCH(QString, expected);
        int socketFd = -1;
        if (target == QLatin1String("@socket")) {
            target = path(QStringLiteral("s.sock"));
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            const QByteArray native = QFile::encodeName(target);
            QVERIFY(size_t(native.size()) < sizeof(address.sun_path));
            std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
            QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        } else if (target == QLatin1String("@loop")) {
            target = path(QStringLiteral("schleife"));
            QVERIFY(QFile::link(target, target));
        } else if (target.startsWith(QLatin1String("@file"))) {
            QVERIFY(writeFileSafely(path(QStringLiteral("datei")), QByteArray("x")));
            target = path(QStringLiteral("datei/out.dat"));
        }
        int calls = 0;
        QString reason;
        QVERIFY(!writeFileSafely(
            target,
            [&calls](QIODevice *) {
                ++calls;
                return true;
            },
            &reason));
        if (socketFd >= 0)
            ::close(socketFd);
        QCOMPARE(calls, 0);
        QCOMPARE(reason, expected);
        QVERIFY(QFileInfo(target).isDir() || !QFileInfo(target).isFile());
    }
};

VEMO_CORE_TEST_MAIN(TestSafeWrite)
#include "tst_safewrite.moc"

#include "core/safewrite.h"

#include "core/filereasons.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

QString writingReason(int error)
{
    return FileReasons::ofSystemError(error, FileReasons::Access::Writing);
}

// While writing into a pipe, a reader that goes away is an error to report,
// not a signal that ends the program.
class IgnoredBrokenPipe
{
public:
    IgnoredBrokenPipe()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        m_active = sigaction(SIGPIPE, &ignore, &m_saved) == 0;
    }
    ~IgnoredBrokenPipe()
    {
        if (m_active)
            sigaction(SIGPIPE, &m_saved, nullptr);
    }
    IgnoredBrokenPipe(const IgnoredBrokenPipe &) = delete;
    IgnoredBrokenPipe &operator=(const IgnoredBrokenPipe &) = delete;

private:
    struct sigaction m_saved {};
    bool m_active = false;
};

// Writes into an existing pipe or character device, which cannot be
// replaced: the bytes go to whatever is behind it.
bool writeIntoSpecialFile(
    const QByteArray &native, bool isPipe, const QByteArray &bytes, QString *reason)
{
    // Opening a pipe for writing waits until someone reads it; without
    // waiting, the system answers ENXIO when nobody does.
    int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    if (isPipe)
        flags |= O_NONBLOCK;
    const int fd = ::open(native.constData(), flags);
    if (fd < 0) {
        setReason(reason, writingReason(errno));
        return false;
    }
    // A reader is there: from now on it sets the pace.
    if (isPipe)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    IgnoredBrokenPipe brokenPipe;
    qint64 done = 0;
    int error = 0;
    while (done < bytes.size()) {
        const ssize_t step = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0) {
            error = step < 0 ? errno : EIO;
            break;
        }
        done += step;
    }
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0) {
        setReason(reason, writingReason(error));
        return false;
    }
    return true;
}

bool writeRegularFile(const QString &path, const DeviceWriter &write, QString *reason)
{
    // QSaveFile writes beside the file a link points to and keeps the
    // permissions of the file it replaces.
    QSaveFile file(path);
    // The system's reason is taken at once, before cleaning up can change it.
    const auto fail = [&file, reason](int error) {
        if (file.error() == QFileDevice::NoError)
            setReason(reason, QString());
        else
            setReason(reason, error != 0 ? writingReason(error) : file.errorString());
        file.cancelWriting();
        return false;
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(errno);
    if (!write(&file))
        return fail(errno);
    // A file buffers what it is given and meets a full disk or a size limit
    // only when it hands the data on; commit() alone does not report that
    // for data still in the buffer, so flush and check first.
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(errno);
    errno = 0;
    if (!file.commit()) {
        const int error = errno;
        setReason(reason, error != 0 ? writingReason(error) : file.errorString());
        return false;
    }
    return true;
}

// What an existing target is, and what is done with it.
enum class Target { Regular, Special, Refused };

Target targetOf(const QByteArray &native, bool *isPipe, QString *reason)
{
    struct stat status {};
    if (native.isEmpty() || ::stat(native.constData(), &status) != 0) {
        if (native.isEmpty() || errno == ENOENT)
            return Target::Regular; // a new file
        // A loop of links, a path through a file, no permission to look:
        // the real reason, not "does not exist".
        setReason(reason, writingReason(errno));
        return Target::Refused;
    }
    *isPipe = S_ISFIFO(status.st_mode);
    if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode))
        return Target::Special;
    if (S_ISREG(status.st_mode))
        return Target::Regular;
    setReason(reason,
        S_ISDIR(status.st_mode)        ? FileReasons::isFolder()
            : S_ISSOCK(status.st_mode) ? FileReasons::isSocket()
                                       : FileReasons::isNoRegularFile());
    return Target::Refused;
}

} // namespace

bool writeFileSafely(const QString &path, const DeviceWriter &write, QString *reason)
{
    const QByteArray native = QFile::encodeName(path);
    bool isPipe = false;
    switch (targetOf(native, &isPipe, reason)) {
    case Target::Refused:
        return false;
    case Target::Regular:
        return writeRegularFile(path, write, reason);
    case Target::Special:
        break;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(&buffer)) {
        setReason(reason, QString());
        return false;
    }
    return writeIntoSpecialFile(native, isPipe, bytes, reason);
}

bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *reason)
{
    bool isPipe = false;
    const QByteArray native = QFile::encodeName(path);
    if (targetOf(native, &isPipe, nullptr) == Target::Special)
        return writeIntoSpecialFile(native, isPipe, bytes, reason);
    return writeFileSafely(
        path,
        [&bytes](QIODevice *device) {
            // A short write is retried so that the device meets, and names,
            // the error that stopped it.
            qint64 done = 0;
            while (done < bytes.size()) {
                const qint64 step = device->write(bytes.constData() + done, bytes.size() - done);
                if (step <= 0)
                    return false;
                done += step;
            }
            return true;
        },
        reason);
}

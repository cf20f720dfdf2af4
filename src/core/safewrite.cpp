#include "core/safewrite.h"

#include "core/filereasons.h"
#include "core/nativenames.h"

#include <QBuffer>
#include <QFile>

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
        const int error = errno;
        setReason(reason,
            isPipe && error == ENXIO ? FileReasons::pipeWithoutReader() : writingReason(error));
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

// The file a name stands for: the end of a chain of links (a link to a file
// that does not exist yet names where the new file goes), so that the file
// is replaced and the link stays.
QByteArray resolvedTarget(const QByteArray &native)
{
    QByteArray name = native;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return name;
        QByteArray target(4096, '\0');
        const ssize_t length = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (length <= 0 || length >= target.size())
            return name;
        target.truncate(length);
        const qsizetype slash = name.lastIndexOf('/');
        if (!target.startsWith('/') && slash >= 0)
            target.prepend(name.left(slash + 1));
        name = target;
    }
    return name;
}

// Writes a regular file: into a new temporary file beside it, which takes
// the permissions of the file it replaces (or those a new file gets), is
// flushed to the disk and then renamed over the target.
bool writeRegularFile(const QByteArray &native, const DeviceWriter &write, QString *reason)
{
    const QByteArray target = resolvedTarget(native);
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".")
        : slash == 0                    ? QByteArray("/")
                                        : target.left(slash);
    struct stat existing {};
    mode_t mode = 0;
    if (::stat(target.constData(), &existing) == 0) {
        // An existing file that may not be written stays as it is.
        if (::access(target.constData(), W_OK) != 0) {
            setReason(reason, writingReason(errno));
            return false;
        }
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    QByteArray temporary = folder + "/.vemo-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        setReason(reason, writingReason(errno));
        return false;
    }
    int error = 0;
    bool ok = ::fchmod(fd, mode) == 0 || (error = errno, false);
    if (ok) {
        QFile file;
        ok = file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
        errno = 0;
        ok = ok && write(&file);
        // A file buffers what it is given and meets a full disk or a size
        // limit only when it hands the data on: flush and check.
        ok = ok && file.flush() && file.error() == QFileDevice::NoError;
        // The system's reason is taken at once, before cleaning up can change
        // it; a writer that refused by itself has none.
        if (!ok)
            error = file.error() == QFileDevice::NoError ? 0 : (errno != 0 ? errno : EIO);
        file.close();
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        setReason(reason, error != 0 ? writingReason(error) : QString());
    }
    return ok;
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

bool writeNativeFileSafely(const QByteArray &native, const DeviceWriter &write, QString *reason)
{
    bool isPipe = false;
    switch (targetOf(native, &isPipe, reason)) {
    case Target::Refused:
        return false;
    case Target::Regular:
        return writeRegularFile(native, write, reason);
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

bool writeNativeFileSafely(const QByteArray &native, const QByteArray &bytes, QString *reason)
{
    bool isPipe = false;
    if (targetOf(native, &isPipe, nullptr) == Target::Special)
        return writeIntoSpecialFile(native, isPipe, bytes, reason);
    return writeNativeFileSafely(
        native,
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

bool writeFileSafely(const QString &path, const DeviceWriter &write, QString *reason)
{
    return writeNativeFileSafely(NativeNames::of(path), write, reason);
}

bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *reason)
{
    return writeNativeFileSafely(NativeNames::of(path), bytes, reason);
}

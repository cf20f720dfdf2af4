/*
 * Turns errno values and file types into short German phrases, translatable through one shared
 * tr() context. The readability check encodes the path, asks stat() what it leads to and only then
 * tries open(). A failure of either call is worded by the errno switch, and an empty string means
 * that the file opened.
 */
#include "core/filereasons.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FileReasonTexts
{
    // Translations are looked up under this string, not the struct's name, so changing it detaches
    // existing ones.
    Q_DECLARE_TR_FUNCTIONS(FileReasons)
};

} // namespace

namespace FileReasons {

QString isFolder()
{
    return FileReasonTexts::tr("ist ein Ordner");
}

QString isSocket()
{
    return FileReasonTexts::tr("ist ein Socket");
}

QString isNoRegularFile()
{
    return FileReasonTexts::tr("ist keine gewöhnliche Datei");
}

QString pipeWithoutReader()
{
    return FileReasonTexts::tr("die Pipe hat keinen Leser");
}

QString severalEntries()
{
    return FileReasonTexts::tr("mehrere Einträge des Ordners tragen diesen Namen");
}

QString ofSystemError(int error, Access access)
{
    switch (error) {
    case ENOENT:
        return access == Access::Reading ? FileReasonTexts::tr("nicht vorhanden")
                                         : FileReasonTexts::tr("der Ordner ist nicht vorhanden");
    case ENOTDIR:
        return FileReasonTexts::tr("ein Teil des Pfads ist kein Ordner");
    case EACCES:
    case EPERM:
        return FileReasonTexts::tr("keine Berechtigung");
    case EROFS:
        return FileReasonTexts::tr("der Datenträger ist schreibgeschützt");
    case ENOSPC:
#ifdef EDQUOT
    // An exhausted quota reads like a full disk; the guard is for systems that don't define this
    // number.
    case EDQUOT:
#endif
        return FileReasonTexts::tr("der Datenträger ist voll");
    case EFBIG:
        return FileReasonTexts::tr("die Datei wird größer als erlaubt");
    case ELOOP:
        return FileReasonTexts::tr("die Verknüpfungen bilden eine Schleife");
    case EISDIR:
        return isFolder();
    case EPIPE:
        return FileReasonTexts::tr("der Leser hat die Pipe geschlossen");
    case ENAMETOOLONG:
        return FileReasonTexts::tr("der Name ist zu lang");
    case EIO:
        return FileReasonTexts::tr("Ein-/Ausgabefehler des Datenträgers");
    default:
        // strerror() answers in the locale's encoding, and its text bypasses tr().
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString whyNotReadable(const QString &path)
{
    return whyNotReadableNative(QFile::encodeName(path));
}

QString whyNotReadableNative(const QByteArray &native)
{
    struct stat status {};
    // An empty name skips stat(), so errno would be stale and ENOENT stands in. Links are
    // followed: one to a folder counts as a folder.
    if (native.isEmpty() || ::stat(native.constData(), &status) != 0)
        return ofSystemError(native.isEmpty() ? ENOENT : errno, Access::Reading);
    if (S_ISDIR(status.st_mode))
        return isFolder();
    if (S_ISSOCK(status.st_mode))
        return isSocket();
    // Must precede open(), which would block on a pipe without a writer.
    if (!S_ISREG(status.st_mode))
        return isNoRegularFile();
    // stat() succeeds even without read permission; only opening reveals EACCES.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ofSystemError(errno, Access::Reading);
    ::close(fd);
    return QString();
}

} // namespace FileReasons

/*
 * Keeps one table for the whole program, from the text of a file name to its raw bytes, for names
 * that do not survive the way through QString. remember and lookUpChosen fill it; of reads it and
 * falls back to QFile::encodeName, and shown, isFile and exists go through of. A name has to be
 * remembered or looked up before it is used, or the fallback bytes count.
 */
#include "core/nativenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QStringList>

#include <dirent.h>
#include <sys/stat.h>

namespace {

QHash<QString, QByteArray> &rememberedBytes()
{
    static QHash<QString, QByteArray> bytes;
    return bytes;
}

void keep(const QString &text, const QByteArray &raw)
{
    rememberedBytes().insert(text, raw);
    // A relative name needs its folder here: in /home/u the bytes 61 FF are kept as /home/u/
    // followed by 61 FF.
    rememberedBytes().insert(QFileInfo(text).absoluteFilePath(),
        raw.startsWith('/') ? raw : QFile::encodeName(QDir::currentPath()) + '/' + raw);
}

// The entries of a folder (given by its bytes) whose text is 'text'.
QList<QByteArray> entriesNamed(const QByteArray &folder, const QString &text)
{
    // A folder that cannot be opened gives the same empty list as one without a match. Two entries
    // can share a text, as 61 FE and 61 FF do in UTF-8.
    QList<QByteArray> found;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return found;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != ".." && QFile::decodeName(name) == text)
            found << name;
    }
    ::closedir(dir);
    return found;
}

} // namespace

namespace NativeNames {

QString remember(const QByteArray &raw)
{
    const QString text = QFile::decodeName(raw);
    if (QFile::encodeName(text) != raw)
        keep(text, raw);
    return text;
}

void rememberArguments(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        remember(QByteArray(argv[i]));
}

bool lookUpChosen(const QString &name)
{
    const QString absolute = QDir::cleanPath(QFileInfo(name).absoluteFilePath());
    // Dropped first, so that bytes kept for an earlier file of the same text do not outlive a new
    // choice, even when the lookup ends in false.
    rememberedBytes().remove(name);
    rememberedBytes().remove(absolute);
    QByteArray bytes;
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return true;
    for (const QString &part : parts) {
        const QByteArray plain = bytes + '/' + QFile::encodeName(part);
        struct stat status;
        // lstat does not follow links, so a dangling link counts as present.
        if (!part.contains(QChar::ReplacementCharacter) && ::lstat(plain.constData(), &status) == 0) {
            bytes = plain;
            continue;
        }
        const QList<QByteArray> entries = entriesNamed(bytes.isEmpty() ? "/" : bytes, part);
        if (entries.size() > 1)
            return false;
        bytes = entries.isEmpty() ? plain : bytes + '/' + entries.first();
    }
    if (bytes != QFile::encodeName(absolute))
        keep(name, bytes);
    return true;
}

QByteArray of(const QString &name)
{
    return rememberedBytes().value(name, QFile::encodeName(name));
}

QString shown(const QString &name)
{
    const QByteArray raw = of(name);
    if (raw == QFile::encodeName(name))
        return name;
    // The bytes that are text are decoded one character at a time; a byte
    // that starts no valid sequence is written out.
    QString text;
    // For 61 FF in UTF-8, "a" fits at length 1, but no piece starting at FF survives the round
    // trip, which gives a\xff.
    for (qsizetype i = 0; i < raw.size();) {
        qsizetype length = 1;
        for (; length <= 4 && i + length <= raw.size(); ++length) {
            const QByteArray piece = raw.mid(i, length);
            if (QFile::encodeName(QFile::decodeName(piece)) == piece)
                break;
        }
        if (length <= 4 && i + length <= raw.size()) {
            text += QFile::decodeName(raw.mid(i, length));
            i += length;
        } else {
            text += QStringLiteral("\\x%1").arg(uchar(raw.at(i)), 2, 16, QLatin1Char('0'));
            ++i;
        }
    }
    return text;
}

bool isFile(const QString &name)
{
    struct stat status;
    return ::stat(of(name).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool exists(const QString &name)
{
    struct stat status;
    return ::stat(of(name).constData(), &status) == 0;
}

void forgetAll()
{
    rememberedBytes().clear();
}

} // namespace NativeNames

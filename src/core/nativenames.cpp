#include "core/nativenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

QHash<QString, QByteArray> &rememberedBytes()
{
    static QHash<QString, QByteArray> bytes;
    return bytes;
}

} // namespace

namespace NativeNames {

QString remember(const QByteArray &raw)
{
    const QString text = QFile::decodeName(raw);
    if (QFile::encodeName(text) == raw)
        return text;
    rememberedBytes().insert(text, raw);
    rememberedBytes().insert(QFileInfo(text).absoluteFilePath(),
        raw.startsWith('/') ? raw : QFile::encodeName(QDir::currentPath()) + '/' + raw);
    return text;
}

void rememberArguments(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        remember(QByteArray(argv[i]));
}

QByteArray of(const QString &name)
{
    return rememberedBytes().value(name, QFile::encodeName(name));
}

} // namespace NativeNames

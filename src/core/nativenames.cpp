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

void rememberArguments(int argc, char **argv)
{
    const QByteArray folder = QFile::encodeName(QDir::currentPath());
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        const QString text = QFile::decodeName(raw);
        if (QFile::encodeName(text) == raw)
            continue;
        rememberedBytes().insert(text, raw);
        rememberedBytes().insert(
            QFileInfo(text).absoluteFilePath(), raw.startsWith('/') ? raw : folder + '/' + raw);
    }
}

QByteArray of(const QString &name)
{
    return rememberedBytes().value(name, QFile::encodeName(name));
}

} // namespace NativeNames

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whole files for tests: read (a marker for a missing file, so that it never
// equals real content) and written in one go.
inline QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

inline bool writeFileContent(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

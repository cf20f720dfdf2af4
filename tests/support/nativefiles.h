#pragma once

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <dirent.h>

// Files named by the system's own bytes, which need not be valid text (0xFF
// in a UTF-8 system): made, read and listed without going through QString.
inline bool writeNativeFile(const QByteArray &path, const QByteArray &bytes)
{
    FILE *file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file)
        == size_t(bytes.size());
    return std::fclose(file) == 0 && written;
}

inline QByteArray readNativeFile(const QByteArray &path)
{
    FILE *file = std::fopen(path.constData(), "rb");
    if (!file)
        return QByteArray("missing");
    QByteArray out;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        out.append(buffer, qsizetype(n));
    std::fclose(file);
    return out;
}

// The entries of a folder, sorted, without "." and "..".
inline QList<QByteArray> folderEntries(const QByteArray &folder)
{
    QList<QByteArray> entries;
    if (DIR *dir = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                entries << name;
        }
        ::closedir(dir);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

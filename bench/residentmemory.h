#pragma once

// The process's resident memory, for the benchmarks that report it.

#include <QByteArray>
#include <QFile>

namespace benchmemory {

// VmRSS from /proc/self/status in kB; -1 where there is none.
inline long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace benchmemory

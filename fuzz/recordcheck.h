#pragma once

// The record-level check both fuzz targets run on every input: whatever the
// reader accepts must be writable again and read back to the same records;
// whatever it refuses must come with a reason.

#include "core/arrangementfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <cstddef>
#include <cstdint>

namespace FuzzCheck {

[[noreturn]] inline void fail(const char *what)
{
    qFatal("fuzz: %s", what);
}

// Bit-exact comparison: QVariant's own may compare numbers across types.
inline bool sameRecord(const QList<QVariant> &a, const QList<QVariant> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).typeId() != b.at(i).typeId())
            return false;
        QByteArray x, y;
        QDataStream sx(&x, QIODevice::WriteOnly), sy(&y, QIODevice::WriteOnly);
        sx << a.at(i);
        sy << b.at(i);
        if (x != y)
            return false;
    }
    return true;
}

inline bool sameRecords(const ArrangementRecords &a, const ArrangementRecords &b)
{
    if (!sameRecord(a.scene, b.scene) || !sameRecord(a.probe, b.probe)
        || !sameRecord(a.settings, b.settings) || !sameRecord(a.beam, b.beam)
        || a.fields.size() != b.fields.size())
        return false;
    for (int i = 0; i < a.fields.size(); ++i) {
        if (!sameRecord(a.fields.at(i), b.fields.at(i)))
            return false;
    }
    return true;
}

// Reads the input; true with the records when the reader accepts it.
inline bool readAndRoundTrip(
    const std::uint8_t *data, std::size_t size, ArrangementRecords *records)
{
    QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer input(&bytes);
    input.open(QIODevice::ReadOnly);
    QString reason;
    if (!readArrangement(&input, records, &reason)) {
        if (reason.isEmpty())
            fail("refused without a reason");
        return false;
    }

    QBuffer written;
    written.open(QIODevice::WriteOnly);
    if (!writeArrangementRecords(&written, *records))
        fail("accepted records cannot be written");
    written.close();
    written.open(QIODevice::ReadOnly);
    ArrangementRecords again;
    if (!readArrangement(&written, &again) || !sameRecords(*records, again))
        fail("written records do not read back unchanged");
    return true;
}

} // namespace FuzzCheck

/*
 * Moves an arrangement between a binary stream and a scene, with ArrangementRecords as the stage
 * in between. Reading parses the header and records by hand and hands over the result only on
 * success; applying then turns the records into scene settings and items. Writing collects the
 * same records from the scene and streams them through one shared function, so both write entry
 * points produce one format.
 */
#include "arrangementfile.h"
#include "fielditem.h"
#include "graphicsellipseitem.h"
#include "homobfielditem.h"
#include "homoefielditem.h"
#include "simulscene.h"
#include "stopperitem.h"

#include <QDataStream>
#include <QIODevice>
#include <QPointF>
#include <QRectF>

namespace {

constexpr qint32 kMagic = 522245254;
constexpr qint32 kVersion = 1;
// The longest layout accepted here has 7 elements; the limit stops a corrupt count from driving a
// long loop.
constexpr quint32 kMostElements = 16;

// Reads one record element by element; only the five value types of the
// layouts are accepted, and a count larger than any layout is refused.
bool readRecord(QDataStream &in, QList<QVariant> *record)
{
    record->clear();
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > kMostElements)
        return false;
    // Data that ends between two elements yields a shorter record and still returns true, so
    // callers must compare the size with the layout they expect.
    for (quint32 i = 0; i < count && !in.atEnd(); ++i) {
        quint32 type = 0;
        qint8 isNull = 0;
        in >> type >> isNull;
        switch (type) {
        case 1: { bool b; in >> b; record->append(b); break; }
        case 2: { qint32 v; in >> v; record->append(v); break; }
        case 6: { double v; in >> v; record->append(v); break; }
        case 20: { double x, y, w, h; in >> x >> y >> w >> h; record->append(QRectF(x, y, w, h)); break; }
        case 26: { double x, y; in >> x >> y; record->append(QPointF(x, y)); break; }
        // The length of an unknown type's value is unknown too, so the position of the next
        // element could not be found.
        default: return false;
        }
        if (in.status() != QDataStream::Ok)
            return false;
    }
    return true;
}

// Returns -1 for unknown kinds, which equals no list size, so the reader drops such records with
// the same comparison that checks the length.
int layoutSize(const QVariant &kind)
{
    if (kind == QVariant(65537) || kind == QVariant(65538))
        return 6;
    if (kind == QVariant(65539))
        return 5;
    return -1;
}

bool writeHeaderAndRecords(QIODevice *device, const ArrangementRecords &records)
{
    QDataStream out(device);
    // Must match the version set in readArrangement, since readRecord relies on this encoding: a
    // count, then type number, null flag and value for each element.
    out.setVersion(QDataStream::Qt_4_4);
    out << kMagic << kVersion << records.scene << records.probe;
    for (const QList<QVariant> &field : records.fields)
        out << field;
    return out.status() == QDataStream::Ok;
}

} // namespace

bool readArrangement(QIODevice *device, ArrangementRecords *records, QString *reason)
{
    auto fail = [reason](const QString &text) {
        if (reason)
            *reason = text;
        return false;
    };
    QDataStream in(device);
    in.setVersion(QDataStream::Qt_4_4);
    qint32 magic = 0;
    qint32 version = 0;
    in >> magic >> version;
    // An empty or cut-off header leaves zeros here and so fails the same test.
    if (magic != kMagic || version != kVersion)
        return fail(QStringLiteral("keine vemo-Anordnung (Kennung oder Version falsch)"));
    // Filled locally, so a refused file leaves the caller's records untouched.
    ArrangementRecords read;
    if (!readRecord(in, &read.scene) || read.scene.size() != 6
        || !readRecord(in, &read.probe) || read.probe.size() != 7)
        return fail(QStringLiteral("Einstellungen oder Probeladung unvollständig"));
    while (!in.atEnd()) {
        QList<QVariant> record;
        if (!readRecord(in, &record))
            return fail(QStringLiteral("Feldeintrag beschädigt"));
        // A well-formed record of unknown kind or other length is skipped and reading goes on,
        // whereas one that cannot be parsed refuses the whole file.
        if (!record.isEmpty() && layoutSize(record.at(0)) == record.size())
            read.fields.append(record);
    }
    *records = read;
    return true;
}

void applyArrangement(SimulScene *scene, const ArrangementRecords &records)
{
    scene->fromData(records.scene);
    scene->probeItem()->fromData(records.probe);
    for (const QList<QVariant> &record : records.fields) {
        FieldItem *item = nullptr;
        // value(0) gives an invalid variant for an empty record, which matches no kind and is
        // passed over.
        const QVariant kind = record.value(0);
        // The items start with empty geometry because fromData supplies it from the record.
        if (kind == QVariant(65537))
            item = new HomoEFieldItem(QRectF(0, 0, 0, 0));
        else if (kind == QVariant(65538))
            item = new HomoBFieldItem(QRectF(0, 0, 0, 0));
        else if (kind == QVariant(65539))
            item = new StopperItem(QPointF(0, 0), QPointF(0, 0));
        else
            continue;
        scene->connectFieldItem(item);
        scene->addItem(item);
        item->fromData(record);
    }
}

bool writeArrangement(QIODevice *device, SimulScene *scene)
{
    ArrangementRecords records;
    records.scene = scene->toData();
    records.probe = scene->probeItem()->toData();
    const QList<QGraphicsItem *> items = scene->sortedFieldItems();
    // The cast is unchecked and relies on sortedFieldItems returning nothing but FieldItem
    // objects.
    for (QGraphicsItem *item : items)
        records.fields.append(static_cast<FieldItem *>(item)->toData());
    return writeHeaderAndRecords(device, records);
}

bool writeArrangementRecords(QIODevice *device, const ArrangementRecords &records)
{
    return writeHeaderAndRecords(device, records);
}

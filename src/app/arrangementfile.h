#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QIODevice;
class SimulScene;

// One arrangement file, read and checked completely before anything is applied.
struct ArrangementRecords
{
    QList<QVariant> scene; // 6 elements
    QList<QVariant> probe; // 7 elements
    QList<QList<QVariant>> fields; // records of the three kinds, complete layouts only, file order
};

// Reads a whole file from the device (already open for reading). On failure returns false and,
// if reason is given, sets a short German reason (e.g. "keine vemo-Datei", "unbekannte Version 2",
// "Datei ist unvollständig"); nothing is applied.
bool readArrangement(QIODevice *device, ArrangementRecords *records, QString *reason = nullptr);
// Applies checked records to a scene (scene record, probe record, then each field item: create,
// connectFieldItem, addItem, fromData). Does not reset the scene; the caller resets first when the
// scene is not fresh.
void applyArrangement(SimulScene *scene, const ArrangementRecords &records);
// Writes the whole arrangement of the scene (header, scene, probe, field records in
// sortedFieldItems() order) to the device (already open for writing). Returns false when the stream
// or device reported an error, and also, writing nothing, when the arrangement holds values that
// the reader would refuse (see checkArrangementRecords), so every saved file opens again.
bool writeArrangement(QIODevice *device, SimulScene *scene);
// Record-level writing/reading at stream version Qt_4_4, for tools and tests. Writes nothing and
// returns false for records that checkArrangementRecords refuses.
bool writeArrangementRecords(QIODevice *device, const ArrangementRecords &records);
// The records that saving the scene writes: settings, probe and the field
// items in sortedFieldItems() order.
ArrangementRecords recordsOfScene(SimulScene *scene);

// The header of every arrangement file.
constexpr qint32 kArrangementMagic = 522245254; // 0x1F20D486
constexpr qint32 kArrangementVersion = 1;

// The kind tag of a field record (element 0 compared as a variant with the
// three kinds): 65537, 65538 or 65539, or 0 for anything else.
int fieldRecordKind(const QList<QVariant> &record);

// Whether records could be written and read back unchanged: the scene and
// probe records and every field record have their complete layout, and every
// number is finite (coordinates also within +-1e9 pixels, whole-number
// elements within the int range). Sets a short German reason otherwise.
bool checkArrangementRecords(const ArrangementRecords &records, QString *reason = nullptr);

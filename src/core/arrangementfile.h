#pragma once

#include "core/calculationmethod.h"
#include "core/recordlayout.h"

#include <QList>
#include <QString>
#include <QVariant>

class QIODevice;

// One arrangement file, read and checked completely before anything is applied.
struct ArrangementRecords
{
    QList<QVariant> scene; // Record::Scene::Count elements
    QList<QVariant> probe; // Record::Probe::Count elements
    QList<QList<QVariant>> fields; // records of the three kinds, complete layouts only, file order
    // The settings record (settingsRecord), written after the field records; empty when every
    // setting it holds has its default, and then the file is exactly the described one.
    QList<QVariant> settings;
    // The beam's record (Record::Beam, kind kBeamKind), written after the settings record; empty
    // when no beam is set, and then the file is exactly the one without it.
    QList<QVariant> beam;
    // The series record (isSeriesRecord), written after the settings record; empty until the
    // user sets up a measurement series, and then the file is as it was without one.
    QList<QVariant> series;
};

// Reads a whole file from the device (already open for reading). On failure returns false and,
// if reason is given, sets a short German reason (e.g. "keine vemo-Datei", "unbekannte Version 2",
// "Datei ist unvollständig"); nothing is applied. The first bytes decide whether it is a vemo
// file; then at most kMaxArrangementBytes are read, from a file or a pipe alike.
bool readArrangement(QIODevice *device, ArrangementRecords *records, QString *reason = nullptr);

// The most field records an arrangement may have.
constexpr int kMaxFieldRecords = 10000;
// The largest arrangement file (or JSON form) that is read: far above any real arrangement (the
// reader's largest, 10 000 fields, takes about 1.3 MB), small enough to be read in a moment.
constexpr qint64 kMaxArrangementBytes = 16 * 1024 * 1024;
// Reads from the device's position to its end, but never more than limit + 1 bytes: false when
// the device holds more than limit bytes (bytes then holds the first limit + 1).
bool readAtMost(QIODevice *device, qint64 limit, QByteArray *bytes);
// The reason for an input beyond kMaxArrangementBytes.
QString tooLargeReason();
// Record-level writing/reading at stream version Qt_4_4, for tools and tests. Writes nothing and
// returns false for records that checkArrangementRecords refuses.
bool writeArrangementRecords(QIODevice *device, const ArrangementRecords &records);

// The header of every arrangement file.
constexpr qint32 kArrangementMagic = 522245254; // 0x1F20D486
constexpr qint32 kArrangementVersion = 1;

// The kind tags of the field records (recordlayout.h).
using Record::kBFieldKind;
using Record::kEFieldKind;
using Record::kStopperKind;

// The record of the arrangement's further settings: Int kind, Int format version, Int
// integration method (0 the described one, 1 "genau"). Its kind is none of the field kinds, so a
// reader that knows only those skips it. Later versions only append elements.
using Record::kSettingsKind;
constexpr int kSettingsVersion = 1;
// The settings record for an integration method; empty for the described method (Simple).
QList<QVariant> settingsRecord(Exact::Method method);
// The integration method a settings record names: Simple for an empty record or an unknown
// method.
Exact::Method methodOfSettings(const QList<QVariant> &record);
// Whether a record read from a file is a usable settings record: the kind, a version of at least
// 1 and the method, all whole numbers.
bool isSettingsRecord(const QList<QVariant> &record);

// The beam's record: Int kind, Int version, Int particles, Double speed spread (%), Double
// direction spread (°), Double mass and charge of the second particle and Double its share (%).
// Written after the settings record, only when a beam is set. Later versions only append.
using Record::kBeamKind;
constexpr int kBeamVersion = 1;
// The bounds a beam record's values keep: what the probe editor lets the user enter.
constexpr int kMaxBeamParticles = 1000;
constexpr double kMaxSpeedSpread = 100; // %
constexpr double kMaxAngleSpread = 180; // °
// Whether a record is a beam record at all (its kind and length), and whether its values are
// within bounds (the version at least 1, 1 to kMaxBeamParticles particles, the spreads and the
// share from 0 to their bounds, the second particle's values finite).
bool isBeamRecordKind(const QList<QVariant> &record);
bool isValidBeamRecord(const QList<QVariant> &record);
// The record of a measurement series' settings (Record::SeriesSettings), after the settings
// record; a reader that knows only the described records skips it. Later versions only append
// elements.
using Record::kSeriesKind;
constexpr int kSeriesVersion = 1;
// The largest choice numbers of the series record: Series::Varied, Series::Measured and
// Series::Fit have this many values less one.
constexpr int kSeriesVariedCount = 9;
constexpr int kSeriesMeasuredCount = 9;
constexpr int kSeriesFitCount = 4;
// Whether a record is a usable series record: the kind, a version of at least 1, each element of
// its type (whole numbers, finite numbers, flags), the choices among the known ones, the count
// within 2 .. 1000 and the region and plate -1 or a field's index.
bool isSeriesRecord(const QList<QVariant> &record);
// Whether a record read from a file claims the series kind.
bool claimsSeriesKind(const QList<QVariant> &record);

// The kind tag of a field record (element 0 compared as a variant with the
// three kinds): 65537, 65538 or 65539, or 0 for anything else.
int fieldRecordKind(const QList<QVariant> &record);

// Whether records could be written and read back unchanged: the scene and
// probe records and every field record have their complete layout, and every
// number is finite (coordinates also within +-1e9 pixels, whole-number
// elements within the int range). Sets a short German reason otherwise.
bool checkArrangementRecords(const ArrangementRecords &records, QString *reason = nullptr);
// The coordinate rule of those checks: finite and within +-1e9 pixels.
bool isFileCoordinate(double v);

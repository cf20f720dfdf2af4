#include "core/arrangementfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFileDevice>
#include <QIODevice>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Files come from anywhere: these bounds keep a forged file from making the
// reader allocate without limit or from bringing coordinates that overflow
// when the scene adds widths to positions.
constexpr quint32 kMaxRecordElements = 1024;
constexpr double kMaxCoordinate = 1e9;
// A number written as text needs a few dozen characters; more is not a number.
constexpr quint32 kMaxStringBytes = 4096;

// Variant type ids in stream version 10. Only plain values are decoded; the
// decoders of every other type (strings, images, pixmaps, user types ...)
// never see file data.
enum VariantTypeId : quint32 {
    TypeBool = 1,
    TypeInt = 2,
    TypeUInt = 3,
    TypeLongLong = 4,
    TypeULongLong = 5,
    TypeDouble = 6,
    TypeString = 10,
    TypeRectF = 20,
    TypePointF = 26
};

using Record::ElementType;
using Record::Layout;

const Layout *layoutOfKind(int kind)
{
    return Record::fieldLayout(kind);
}

// The reasons reach the user in the window's message and in vemo-cli.
struct ArrangementFile
{
    Q_DECLARE_TR_FUNCTIONS(ArrangementFile)
};

enum class ReadStatus { Ok, Truncated, Unsupported };

ReadStatus readVariant(QDataStream &in, QVariant *value)
{
    quint32 typeId = 0;
    qint8 isNull = 0;
    in >> typeId >> isNull;
    if (in.status() != QDataStream::Ok)
        return ReadStatus::Truncated;
    // The null flag is 0 for everything vemo writes; the value bytes follow
    // in either case, so it does not change how the element is read.
    switch (typeId) {
    case TypeBool: {
        bool v = false;
        in >> v;
        *value = QVariant(v);
        break;
    }
    case TypeInt: {
        qint32 v = 0;
        in >> v;
        *value = QVariant(int(v));
        break;
    }
    case TypeUInt: {
        quint32 v = 0;
        in >> v;
        *value = QVariant(uint(v));
        break;
    }
    case TypeLongLong: {
        qint64 v = 0;
        in >> v;
        *value = QVariant(qlonglong(v));
        break;
    }
    case TypeULongLong: {
        quint64 v = 0;
        in >> v;
        *value = QVariant(qulonglong(v));
        break;
    }
    case TypeDouble: {
        double v = 0;
        in >> v;
        *value = QVariant(v);
        break;
    }
    case TypePointF: {
        double x = 0, y = 0;
        in >> x >> y;
        *value = QVariant(QPointF(x, y));
        break;
    }
    case TypeRectF: {
        double x = 0, y = 0, w = 0, h = 0;
        in >> x >> y >> w >> h;
        *value = QVariant(QRectF(x, y, w, h));
        break;
    }
    case TypeString: {
        // Length in bytes (0xFFFFFFFF: a null string), then UTF-16, big-endian.
        // Decoded here within bounds rather than by the toolkit, which would
        // reserve whatever length the file claims.
        quint32 bytes = 0;
        in >> bytes;
        if (in.status() != QDataStream::Ok)
            return ReadStatus::Truncated;
        if (bytes == 0xFFFFFFFFu) {
            *value = QVariant(QString());
            break;
        }
        if (bytes % 2 != 0 || bytes > kMaxStringBytes)
            return ReadStatus::Unsupported;
        if (qint64(bytes) > in.device()->bytesAvailable())
            return ReadStatus::Truncated;
        QByteArray raw(int(bytes), Qt::Uninitialized);
        if (in.readRawData(raw.data(), int(bytes)) != int(bytes))
            return ReadStatus::Truncated;
        QString text(int(bytes / 2), Qt::Uninitialized);
        for (int i = 0; i < text.size(); ++i)
            text[i] = QChar(ushort((uchar(raw.at(2 * i)) << 8) | uchar(raw.at(2 * i + 1))));
        *value = QVariant(text);
        break;
    }
    default:
        return ReadStatus::Unsupported;
    }
    return in.status() == QDataStream::Ok ? ReadStatus::Ok : ReadStatus::Truncated;
}

// A record in the toolkit's list form (count, then the elements), read one
// element at a time: nothing is reserved for the claimed count.
ReadStatus readRecord(QDataStream &in, QList<QVariant> *record)
{
    record->clear();
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return ReadStatus::Truncated;
    if (count > kMaxRecordElements)
        return ReadStatus::Unsupported;
    for (quint32 i = 0; i < count; ++i) {
        QVariant value;
        const ReadStatus status = readVariant(in, &value);
        if (status != ReadStatus::Ok)
            return status;
        record->append(value);
    }
    return ReadStatus::Ok;
}

bool writeVariant(QDataStream &out, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        out << quint32(TypeBool) << qint8(0) << value.toBool();
        return true;
    case QMetaType::Int:
        out << quint32(TypeInt) << qint8(0) << qint32(value.toInt());
        return true;
    case QMetaType::UInt:
        out << quint32(TypeUInt) << qint8(0) << quint32(value.toUInt());
        return true;
    case QMetaType::LongLong:
        out << quint32(TypeLongLong) << qint8(0) << qint64(value.toLongLong());
        return true;
    case QMetaType::ULongLong:
        out << quint32(TypeULongLong) << qint8(0) << quint64(value.toULongLong());
        return true;
    case QMetaType::Double:
        out << quint32(TypeDouble) << qint8(0) << value.toDouble();
        return true;
    case QMetaType::QPointF: {
        const QPointF p = value.toPointF();
        out << quint32(TypePointF) << qint8(0) << p.x() << p.y();
        return true;
    }
    case QMetaType::QRectF: {
        const QRectF r = value.toRectF();
        out << quint32(TypeRectF) << qint8(0) << r.x() << r.y() << r.width() << r.height();
        return true;
    }
    default:
        return false;
    }
}

bool writeRecord(QDataStream &out, const QList<QVariant> &record)
{
    out << quint32(record.size());
    for (const QVariant &value : record) {
        if (!writeVariant(out, value))
            return false;
    }
    return true;
}

bool isCoordinate(double v)
{
    return isFileCoordinate(v);
}

bool inIntRange(double v)
{
    return v >= double(std::numeric_limits<int>::min())
        && v <= double(std::numeric_limits<int>::max());
}

bool readAsInt(ElementType type)
{
    return type == ElementType::Kind || type == ElementType::Integer;
}

// Geometry (positions, rectangles, stacking values) is finite and within the
// bound, since the toolkit's item index and sorting cannot cope with anything
// else; an element that the layout reads as int fits into one (the variant's
// own conversion of a larger number would be meaningless). Physical values
// and settings may be any number: the setters take them as they are, and the
// calculation ends on a value that is not finite.
bool isPlausibleElement(const QVariant &value, ElementType type)
{
    switch (value.typeId()) {
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (readAsInt(type))
            return inIntRange(d);
        if (type == ElementType::Stacking || type == ElementType::Finite)
            return std::isfinite(d);
        return true;
    }
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return !readAsInt(type) || inIntRange(value.toDouble());
    case QMetaType::QPointF: {
        const QPointF p = value.toPointF();
        return isCoordinate(p.x()) && isCoordinate(p.y());
    }
    case QMetaType::QRectF: {
        const QRectF r = value.toRectF();
        return isCoordinate(r.x()) && isCoordinate(r.y()) && isCoordinate(r.width())
            && isCoordinate(r.height());
    }
    default:
        return true;
    }
}

// An element stored as text becomes the slot's type, as the variant's own
// conversion gives it (a text that is no number gives 0, a point or a
// rectangle cannot come from text and is empty), so that the rest of the
// program only meets the plain types.
void convertStrings(QList<QVariant> *record, const Layout &layout)
{
    for (int i = 0; i < record->size() && i < Record::knownCount(layout); ++i) {
        const QVariant &value = record->at(i);
        if (value.typeId() != QMetaType::QString)
            continue;
        switch (layout.elements[i].type) {
        case ElementType::Kind:
        case ElementType::Integer:
            (*record)[i] = QVariant(value.toInt());
            break;
        case ElementType::Flag:
        case ElementType::Direction:
            (*record)[i] = QVariant(value.toBool());
            break;
        case ElementType::Point:
            (*record)[i] = QVariant(value.toPointF());
            break;
        case ElementType::Rect:
            (*record)[i] = QVariant(value.toRectF());
            break;
        case ElementType::Number:
        case ElementType::Stacking:
        case ElementType::Finite:
            (*record)[i] = QVariant(value.toDouble());
            break;
        }
    }
}

bool isPlausibleRecord(const QList<QVariant> &record, const Layout &layout)
{
    for (int i = 0; i < record.size() && i < Record::knownCount(layout); ++i) {
        if (!isPlausibleElement(record.at(i), layout.elements[i].type))
            return false;
    }
    return true;
}

void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

QString reasonForStatus(ReadStatus status)
{
    return status == ReadStatus::Truncated ? ArrangementFile::tr("Datei ist unvollständig")
                                           : ArrangementFile::tr("Datei enthält unbekannte Daten");
}

// Reads the scene or probe record: it must be readable and complete.
bool readFixedRecord(QDataStream &in, const Layout &layout, const char *shortReason,
    QList<QVariant> *record, QString *reason)
{
    const ReadStatus status = readRecord(in, record);
    if (status != ReadStatus::Ok) {
        setReason(reason, reasonForStatus(status));
        return false;
    }
    const int size = layout.count;
    if (record->size() < size) {
        setReason(reason, ArrangementFile::tr(shortReason));
        return false;
    }
    // Elements beyond the layout are never applied.
    *record = record->mid(0, size);
    convertStrings(record, layout);
    if (!isPlausibleRecord(*record, layout)) {
        setReason(reason, ArrangementFile::tr("Datei enthält ungültige Zahlen"));
        return false;
    }
    return true;
}

} // namespace

QList<QVariant> settingsRecord(Exact::Method method)
{
    if (method == Exact::Method::Simple)
        return {};
    QList<QVariant> record(Record::Settings::Count);
    record[Record::Settings::Kind] = kSettingsKind;
    record[Record::Settings::Version] = kSettingsVersion;
    record[Record::Settings::Method] = int(method);
    return record;
}

bool isSettingsRecord(const QList<QVariant> &record)
{
    using S = Record::Settings;
    if (record.size() < S::Count || record.at(S::Kind) != QVariant(kSettingsKind))
        return false;
    for (int i = S::Kind + 1; i < S::Count; ++i) {
        if (record.at(i).typeId() != QMetaType::Int)
            return false;
    }
    return record.at(S::Version).toInt() >= 1;
}

bool claimsSeriesKind(const QList<QVariant> &record)
{
    return !record.isEmpty() && record.at(0) == QVariant(kSeriesKind);
}

bool isSeriesRecord(const QList<QVariant> &record)
{
    using S = Record::SeriesSettings;
    if (record.size() < S::Count || !claimsSeriesKind(record))
        return false;
    // Each element has the very type the writer gives it.
    for (int i = S::Kind + 1; i < S::Count; ++i) {
        const QMetaType::Type wanted = Record::streamType(Record::kSeriesElements[i].type);
        if (record.at(i).typeId() != wanted)
            return false;
    }
    const auto whole = [&record](int slot) { return record.at(slot).toInt(); };
    const auto within = [&](int slot, int low, int high) {
        return whole(slot) >= low && whole(slot) <= high;
    };
    return whole(S::Version) >= 1 && within(S::Varied, 0, kSeriesVariedCount - 1)
        && within(S::Measured, 0, kSeriesMeasuredCount - 1)
        && within(S::Fit, 0, kSeriesFitCount - 1) && within(S::Steps, 2, 1000)
        && within(S::Region, -1, kMaxFieldRecords - 1) && within(S::Plate, -1, kMaxFieldRecords - 1)
        && std::isfinite(record.at(S::From).toDouble())
        && std::isfinite(record.at(S::To).toDouble());
}

namespace {

// A series record's region and plate name fields of the arrangement.
bool seriesFitsFields(const QList<QVariant> &series, qsizetype fields)
{
    using S = Record::SeriesSettings;
    return series.isEmpty()
        || (series.at(S::Region).toInt() < fields && series.at(S::Plate).toInt() < fields);
}

} // namespace

Exact::Method methodOfSettings(const QList<QVariant> &record)
{
    if (!isSettingsRecord(record))
        return Exact::Method::Simple;
    const int method = record.at(Record::Settings::Method).toInt();
    // A method this program does not know (from a later version) falls back
    // to the described one.
    return method == int(Exact::Method::Exact) ? Exact::Method::Exact : Exact::Method::Simple;
}

bool isBeamRecordKind(const QList<QVariant> &record)
{
    return record.size() >= Record::Beam::Count
        && record.at(Record::Beam::Kind) == QVariant(kBeamKind);
}

bool isValidBeamRecord(const QList<QVariant> &record)
{
    using B = Record::Beam;
    if (record.size() != B::Count || !isBeamRecordKind(record))
        return false;
    for (int i = B::Version; i < B::Count; ++i) {
        const QMetaType::Type wanted = Record::streamType(Record::kBeamElements[i].type);
        if (record.at(i).typeId() != wanted)
            return false;
    }
    const auto within = [&](int slot, double high) {
        const double v = record.at(slot).toDouble();
        return v >= 0 && v <= high; // false for NaN
    };
    const int particles = record.at(B::Particles).toInt();
    return record.at(B::Version).toInt() >= 1 && particles >= 1 && particles <= kMaxBeamParticles
        && within(B::SpeedSpread, kMaxSpeedSpread) && within(B::AngleSpread, kMaxAngleSpread)
        && within(B::SecondShare, 100) && std::isfinite(record.at(B::SecondMasse).toDouble())
        && std::isfinite(record.at(B::SecondCharge).toDouble());
}

int fieldRecordKind(const QList<QVariant> &record)
{
    if (record.isEmpty())
        return 0;
    const QVariant &kind = record.at(Record::Field::Kind);
    for (const Layout *layout : Record::kFieldLayouts) {
        if (kind == QVariant(layout->kind))
            return layout->kind;
    }
    return 0;
}

bool isFileCoordinate(double v)
{
    return std::isfinite(v) && std::abs(v) <= kMaxCoordinate;
}

bool checkArrangementRecords(const ArrangementRecords &records, QString *reason)
{
    if (records.scene.size() != Record::kSceneLayout.count
        || records.probe.size() != Record::kProbeLayout.count) {
        setReason(reason, ArrangementFile::tr("Datensatz hat nicht die richtige Länge"));
        return false;
    }
    if (!isPlausibleRecord(records.scene, Record::kSceneLayout)
        || !isPlausibleRecord(records.probe, Record::kProbeLayout)) {
        setReason(reason, ArrangementFile::tr("Datei enthält ungültige Zahlen"));
        return false;
    }
    if (records.fields.size() > kMaxFieldRecords) {
        setReason(reason, ArrangementFile::tr("Datei enthält zu viele Felder"));
        return false;
    }
    if (!records.settings.isEmpty() && !isSettingsRecord(records.settings)) {
        setReason(reason, ArrangementFile::tr("Datensatz hat nicht die richtige Länge"));
        return false;
    }
    if (!records.beam.isEmpty() && !isValidBeamRecord(records.beam)) {
        setReason(reason, ArrangementFile::tr("Datensatz des Teilchenstrahls ist ungültig"));
        return false;
    }
    if ((!records.series.isEmpty() && !isSeriesRecord(records.series))
        || !seriesFitsFields(records.series, records.fields.size())) {
        setReason(reason, ArrangementFile::tr("Datensatz der Messreihe ist ungültig"));
        return false;
    }
    for (const QList<QVariant> &field : records.fields) {
        const Layout *layout = layoutOfKind(fieldRecordKind(field));
        if (!layout) {
            setReason(reason, ArrangementFile::tr("Feld unbekannter Art"));
            return false;
        }
        if (field.size() < layout->count || field.size() > Record::knownCount(*layout)) {
            setReason(reason, ArrangementFile::tr("Datensatz hat nicht die richtige Länge"));
            return false;
        }
        if (!isPlausibleRecord(field, *layout)) {
            setReason(reason, ArrangementFile::tr("Datei enthält ungültige Zahlen"));
            return false;
        }
    }
    return true;
}

bool readArrangement(QIODevice *device, ArrangementRecords *records, QString *reason)
{
    if (!device || !device->isReadable()) {
        setReason(reason, ArrangementFile::tr("Datei ist nicht lesbar"));
        return false;
    }
    QDataStream in(device);
    in.setVersion(QDataStream::Qt_4_4);

    qint32 magic = 0;
    qint32 version = 0;
    in >> magic >> version;
    if (in.status() != QDataStream::Ok || magic != kArrangementMagic) {
        setReason(reason, ArrangementFile::tr("keine vemo-Datei"));
        return false;
    }
    if (version != kArrangementVersion) {
        setReason(reason, ArrangementFile::tr("unbekannte Version %1").arg(version));
        return false;
    }
    // The rest is read whole, within the bound, and the records are taken
    // from memory: a forged size is refused before it is read, and a pipe
    // that never ends is read only as far as the bound.
    const qint64 restLimit = kMaxArrangementBytes - 2 * qint64(sizeof(qint32));
    QByteArray rest;
    if ((!device->isSequential() && device->size() - device->pos() > restLimit)
        || !readAtMost(device, restLimit, &rest)) {
        setReason(reason, tooLargeReason());
        return false;
    }
    QBuffer restBuffer(&rest);
    restBuffer.open(QIODevice::ReadOnly);
    in.setDevice(&restBuffer);

    ArrangementRecords read;
    if (!readFixedRecord(in, Record::kSceneLayout,
            QT_TRANSLATE_NOOP("ArrangementFile", "Datensatz der Szene ist zu kurz"), &read.scene,
            reason)
        || !readFixedRecord(in, Record::kProbeLayout,
            QT_TRANSLATE_NOOP("ArrangementFile", "Datensatz der Probeladung ist zu kurz"),
            &read.probe, reason)) {
        return false;
    }

    // Field records up to the end. A readable record of an unknown kind or
    // shorter than its kind's layout is skipped; a record that cannot be read
    // leaves no way to find the next one, so the file counts as damaged.
    while (!in.atEnd()) {
        QList<QVariant> record;
        const ReadStatus status = readRecord(in, &record);
        if (status != ReadStatus::Ok) {
            setReason(reason, reasonForStatus(status));
            return false;
        }
        // The settings record: the last one counts; elements that a later
        // version appended are not kept.
        if (isSettingsRecord(record)) {
            read.settings = record.mid(0, Record::Settings::Count);
            continue;
        }
        // The beam's record: its values are whole numbers and doubles (or
        // text of them) within the editor's bounds, else the file is refused;
        // the last one counts, elements a later version appended are not kept.
        if (isBeamRecordKind(record)) {
            record = record.mid(0, Record::Beam::Count);
            convertStrings(&record, Record::kBeamLayout);
            if (!isValidBeamRecord(record)) {
                setReason(reason, ArrangementFile::tr("Datensatz des Teilchenstrahls ist ungültig"));
                return false;
            }
            read.beam = record;
            continue;
        }
        // The series record likewise; one that claims the kind but does not
        // hold what this program writes is damaged or forged.
        if (claimsSeriesKind(record)) {
            using S = Record::SeriesSettings;
            // A later version may offer choices this one does not know: its
            // series is left out, the arrangement read.
            const bool later = record.size() > S::Version
                && record.at(S::Version).typeId() == QMetaType::Int
                && record.at(S::Version).toInt() > kSeriesVersion;
            if (isSeriesRecord(record))
                read.series = record.mid(0, S::Count);
            else if (!later) {
                setReason(reason, ArrangementFile::tr("Datensatz der Messreihe ist ungültig"));
                return false;
            }
            continue;
        }
        const Layout *layout = layoutOfKind(fieldRecordKind(record));
        if (!layout || record.size() < layout->count)
            continue;
        // The extension elements this program knows are kept, later ones not.
        record = record.mid(0, Record::knownCount(*layout));
        convertStrings(&record, *layout);
        if (!isPlausibleRecord(record, *layout)) {
            setReason(reason, ArrangementFile::tr("Datei enthält ungültige Zahlen"));
            return false;
        }
        if (read.fields.size() >= kMaxFieldRecords) {
            setReason(reason, ArrangementFile::tr("Datei enthält zu viele Felder"));
            return false;
        }
        read.fields.append(record);
    }

    if (!seriesFitsFields(read.series, read.fields.size())) {
        setReason(reason, ArrangementFile::tr("Datensatz der Messreihe ist ungültig"));
        return false;
    }
    if (records)
        *records = read;
    return true;
}

bool readAtMost(QIODevice *device, qint64 limit, QByteArray *bytes)
{
    bytes->clear();
    constexpr qint64 kChunk = 1 << 16;
    while (bytes->size() <= limit) {
        const QByteArray chunk = device->read(std::min(kChunk, limit + 1 - bytes->size()));
        if (chunk.isEmpty())
            break;
        bytes->append(chunk);
    }
    return bytes->size() <= limit;
}

QString tooLargeReason()
{
    return ArrangementFile::tr("Datei ist zu groß (mehr als %1 MB)")
        .arg(kMaxArrangementBytes / (1024 * 1024));
}

bool writeArrangementRecords(QIODevice *device, const ArrangementRecords &records)
{
    // Only what the reader accepts is written, so that every saved file can
    // be opened again; nothing is written otherwise.
    if (!device || !device->isWritable() || !checkArrangementRecords(records))
        return false;
    QDataStream out(device);
    out.setVersion(QDataStream::Qt_4_4);
    out << kArrangementMagic << kArrangementVersion;
    bool ok = writeRecord(out, records.scene) && writeRecord(out, records.probe);
    for (int i = 0; ok && i < records.fields.size(); ++i)
        ok = writeRecord(out, records.fields.at(i));
    if (ok && !records.settings.isEmpty())
        ok = writeRecord(out, records.settings);
    if (ok && !records.beam.isEmpty())
        ok = writeRecord(out, records.beam);
    if (ok && !records.series.isEmpty())
        ok = writeRecord(out, records.series);
    if (!ok || out.status() != QDataStream::Ok)
        return false;
    // A file buffers what it is given and meets a full disk only when it
    // hands the data on; QSaveFile::commit() would not notice that.
    if (auto *file = qobject_cast<QFileDevice *>(device))
        return file->flush();
    return true;
}

/*
 * Turns the records of an arrangement into JSON text, reads that text back into records, and lists
 * the same records as readable lines in the user's language. The layout tables in Record drive all
 * three: writer, reader and listing walk the same elements and choose by ElementType, so names,
 * order and types come from one place. Reading first counts the text's structure, then parses it,
 * then looks up the keys through one JsonReader that keeps the first fault and goes on with
 * harmless values. The fields are read before the series, which refers to them by number. The
 * caller's records are replaced only when no fault was found.
 */
#include "arrangementjson.h"
#include "clitexts.h"
#include "core/exactnumber.h"
#include "core/exactstep.h"
#include "core/fieldkinds.h"
#include "core/numbertext.h"
#include "core/recordlayout.h"
#include "core/series.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using Record::Element;
using Record::ElementType;
using Record::Layout;

// A field record of no known kind is shown as a plate, the kind made of the
// elements all kinds share and an angle.
const FieldKinds::FieldKind &kindOfField(const QList<QVariant> &record)
{
    // A record too short to hold a kind yields an invalid QVariant here, whose toInt() is 0, so
    // the look-up is still made with a defined number.
    const FieldKinds::FieldKind *kind
        = FieldKinds::fieldKind(record.value(Record::Field::Kind).toInt());
    // The fallback is dereferenced without a test, so the table must keep an entry for
    // kStopperKind.
    return kind ? *kind : *FieldKinds::fieldKind(Record::kStopperKind);
}

// "„%1“ ist keine der Arten 65537, 65538 und 65539", the kinds taken from
// the table; %1 stays for the place.
QString unknownKindMessage()
{
    QStringList numbers;
    for (const FieldKinds::FieldKind &kind : FieldKinds::kFieldKinds)
        numbers << QString::number(kind.layout->kind);
    // Taken off so that it can follow the "und": of three numbers the first two are joined with a
    // comma and the third is passed separately. takeLast() needs a non-empty list, so the table
    // must have at least one kind.
    const QString last = numbers.takeLast();
    // The three texts go into one arg() call, which replaces all places in a single pass. The "%1"
    // put in for the first place therefore survives as text, and JsonReader::fail() later fills it
    // with the key's path.
    return VemoCli::tr("„%1“ ist keine der Arten %2 und %3")
        .arg(QStringLiteral("%1"), numbers.join(QStringLiteral(", ")), last);
}

// ---- writing ---------------------------------------------------------------

QString jsonNumber(double value)
{
    // JSON numbers have no form for infinities or NaN, so a text that specialNumber() recognises
    // is written in quotes. JsonReader::number() and numbers() accept the same words back as
    // strings; all other values stay bare numbers.
    const QString text = exactNumber(value);
    double special;
    if (specialNumber(text, &special))
        return QLatin1Char('"') + text + QLatin1Char('"');
    return text;
}

QString jsonBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString jsonPoint(const QPointF &p)
{
    return QStringLiteral("[%1, %2]").arg(jsonNumber(p.x()), jsonNumber(p.y()));
}

QString jsonRect(const QRectF &r)
{
    // The order x, y, width, height is the one JsonReader::rect() expects; the two must change
    // together.
    return QStringLiteral("[%1, %2, %3, %4]")
        .arg(jsonNumber(r.x()), jsonNumber(r.y()), jsonNumber(r.width()), jsonNumber(r.height()));
}

// The value must already be JSON text, quotes included, and neither part is escaped here. Callers
// pass fixed key names and values made by the functions above or from fixed words.
QString member(const char *key, const QString &value)
{
    return QStringLiteral("\"%1\": %2").arg(QLatin1String(key), value);
}

// Stacking and Finite are written just like Number; the difference counts only in readElement(),
// which refuses non-finite values for them. The switch has no default, so a compiler that checks
// enum switches can point out a new ElementType not handled here.
QString elementJson(const Element &e, const QVariant &v)
{
    switch (e.type) {
    case ElementType::Kind:
    case ElementType::Integer:
        return QString::number(v.toInt());
    case ElementType::Number:
    case ElementType::Stacking:
    case ElementType::Finite:
        return jsonNumber(v.toDouble());
    case ElementType::Flag:
    case ElementType::Direction:
        return jsonBool(v.toBool());
    case ElementType::Point:
        return jsonPoint(v.toPointF());
    case ElementType::Rect:
        return jsonRect(v.toRectF());
    }
    return QString();
}

// The described elements, and those of an extension the record has.
int shownCount(const Layout &layout, const QList<QVariant> &r)
{
    // With count 6 and knownCount 8, a record of 4 values shows 6 elements, one of 7 shows 7, and
    // one of 12 shows 8. The outer max keeps short records complete, the inner min keeps the index
    // within the known elements.
    return std::max(layout.count, std::min(int(r.size()), Record::knownCount(layout)));
}

// Gives one member per shown element, with or without a label, so an index into the result is an
// element index; arrangementToJson() relies on this to cut off the head of the beam's members. A
// slot the record lacks reads as an invalid QVariant and is written as 0, false or a list of
// zeros.
QStringList recordMembers(const Layout &layout, const QList<QVariant> &r)
{
    QStringList members;
    for (int i = 0; i < shownCount(layout, r); ++i) {
        const Element &e = layout.elements[i];
        members << member(e.jsonName, elementJson(e, r.value(e.slot)));
    }
    return members;
}

QString fieldJson(const QList<QVariant> &r)
{
    return QLatin1Char('{') + recordMembers(*kindOfField(r).layout, r).join(QStringLiteral(", "))
        + QLatin1Char('}');
}

// A field's index as info numbers it (from 1), null for none.
QString fieldNumberJson(int index)
{
    // Index 0 becomes 1 and -1 becomes null; the fieldNumber lambda in readSeries() undoes exactly
    // this.
    return index < 0 ? QStringLiteral("null") : QString::number(index + 1);
}

// The series record as its own object, its choices by their vemo-cli words.
QString seriesJson(const QList<QVariant> &record)
{
    Series::Setup setup;
    Series::Fit fit = Series::Fit::None;
    bool linearised = false;
    if (!Series::fromSettingsRecord(record, &setup, &fit, &linearised))
        return QStringLiteral("null");
    const auto quoted
        = [](const QString &word) { return QLatin1Char('"') + word + QLatin1Char('"'); };
    // readSeries() demands each of these ten keys and refuses others, so a key added, renamed or
    // dropped here needs the same change there, or text written here can no longer be read.
    const QStringList members { member("vary", quoted(Series::keyOf(setup.varied))),
        member("region", fieldNumberJson(setup.region)), member("from", jsonNumber(setup.from)),
        member("to", jsonNumber(setup.to)), member("count", QString::number(setup.count)),
        member("log", jsonBool(setup.logarithmic)),
        member("measure", quoted(Series::keyOf(setup.measured))),
        member("plate", fieldNumberJson(setup.plate)),
        member(
            "fit", quoted(fit == Series::Fit::None ? QStringLiteral("none") : Series::keyOf(fit))),
        member("linearised", jsonBool(linearised)) };
    return QLatin1Char('{') + members.join(QStringLiteral(", ")) + QLatin1Char('}');
}

// ---- reading ---------------------------------------------------------------

// Collects the first fault; later look-ups still return harmless values.
class JsonReader
{
public:
    // Empty means that no fault has been found so far; the reading functions and
    // arrangementFromJson() use this as their only success test.
    QString error;

    // Joins the place and the key with a dot: "series" and "vary" give "series.vary", while an
    // empty place, the root object, gives the bare key.
    static QString keyPath(const QString &where, const char *key)
    {
        return where.isEmpty() ? QString::fromLatin1(key)
                               : where + QLatin1Char('.') + QLatin1String(key);
    }

    // The message names the key as %1: "„%1“ fehlt".
    void fail(const QString &where, const QString &message)
    {
        // Only the first fault is kept, because later ones may merely follow from the default
        // values used after it. Any other places in the message must be filled before it comes
        // here, as arg() fills the lowest-numbered one left.
        if (error.isEmpty())
            error = message.arg(where);
    }

    // Reports a missing key and still returns the undefined value. Callers take undefined as
    // already reported and go on with a default instead of adding a fault about the type.
    QJsonValue take(const QJsonObject &object, const QString &where, const char *key)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined())
            fail(keyPath(where, key), VemoCli::tr("„%1“ fehlt"));
        return value;
    }

    void refuseUnknownKeys(
        const QJsonObject &object, const QString &where, std::initializer_list<const char *> known)
    {
        refuseKeysOtherThan(object, where, [&known](const QString &key) {
            for (const char *k : known) {
                if (key == QLatin1String(k))
                    return true;
            }
            return false;
        });
    }

    // Keys other than the JSON names of the layout's elements.
    void refuseUnknownKeys(const QJsonObject &object, const QString &where, const Layout &layout)
    {
        refuseKeysOtherThan(object, where, [&layout](const QString &key) {
            // Runs to knownCount, not count, so that the keys of an extension are accepted too;
            // how many of them are read is decided in readField().
            for (int i = 0; i < Record::knownCount(layout); ++i) {
                if (key == QLatin1String(layout.elements[i].jsonName))
                    return true;
            }
            return false;
        });
    }

    template<typename IsKnown>
    void refuseKeysOtherThan(const QJsonObject &object, const QString &where, IsKnown isKnownKey)
    {
        // QJsonObject keeps its keys sorted, so of several unknown keys the first in sorted order
        // is named, not the first in the text.
        for (auto it = object.begin(); it != object.end(); ++it) {
            const bool isKnown = isKnownKey(it.key());
            if (!isKnown)
                fail(where.isEmpty() ? it.key() : where + QLatin1Char('.') + it.key(),
                    VemoCli::tr("„%1“ ist unbekannt"));
        }
    }

    // Accepts a JSON number or one of the quoted words jsonNumber() writes, so the result can be
    // non-finite; callers that cannot use such a value go through finiteNumber(). An undefined
    // value gives 0 without a fault, since take() has already reported it.
    double number(const QJsonValue &value, const QString &where)
    {
        double special = 0;
        if (value.isDouble())
            return value.toDouble();
        if (value.isString() && specialNumber(value.toString(), &special))
            return special;
        if (!value.isUndefined())
            fail(where, VemoCli::tr("„%1“ ist keine Zahl"));
        return 0;
    }

    double number(const QJsonObject &object, const QString &where, const char *key)
    {
        return number(take(object, where, key), keyPath(where, key));
    }

    int integer(const QJsonObject &object, const QString &where, const char *key)
    {
        const QJsonValue value = take(object, where, key);
        if (value.isUndefined())
            return 0;
        // JSON numbers arrive as doubles, which hold every 32-bit integer exactly, so the checks
        // can run before the cast: 3.0 passes as 3, while 3.5 and 2147483648 are refused. Casting
        // a double outside the range of int would be undefined behaviour.
        const double d = value.toDouble(0.5);
        if (!value.isDouble() || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) {
            fail(keyPath(where, key),
                VemoCli::tr("„%1“ ist keine ganze Zahl von -2147483648 bis 2147483647"));
            return 0;
        }
        return int(d);
    }

    // Only true and false are accepted; 0 and 1 are refused like other types. After a fault the
    // result is false, as toBool() gives for values that are not booleans.
    bool boolean(const QJsonObject &object, const QString &where, const char *key)
    {
        const QJsonValue value = take(object, where, key);
        if (!value.isUndefined() && !value.isBool())
            fail(keyPath(where, key), VemoCli::tr("„%1“ ist nicht true oder false"));
        return value.toBool();
    }

    // The result has exactly count entries even after a fault, which lets point() and rect() index
    // it without a test. The text in what serves for a wrong type, a wrong length and a wrong
    // element alike.
    QList<double> numbers(const QJsonObject &object, const QString &where, const char *key,
        int count, const QString &what)
    {
        const QString path = keyPath(where, key);
        const QJsonValue value = take(object, where, key);
        QList<double> result(count, 0.0);
        if (value.isUndefined())
            return result;
        const QJsonArray array = value.toArray();
        if (!value.isArray() || array.size() != count) {
            fail(path, what);
            return result;
        }
        for (int i = 0; i < count; ++i) {
            const QJsonValue element = array.at(i);
            double special = 0;
            if (element.isDouble())
                result[i] = element.toDouble();
            else if (element.isString() && specialNumber(element.toString(), &special))
                result[i] = special;
            else
                fail(path, what);
        }
        return result;
    }

    // Geometry that the file reader would refuse is named here, by its key.
    void requireCoordinates(const QList<double> &values, const QString &where, const char *key)
    {
        // The zeros that numbers() leaves after a fault cannot hide that fault here, since fail()
        // keeps the earlier message.
        for (double v : values) {
            if (!isFileCoordinate(v))
                fail(keyPath(where, key),
                    VemoCli::tr("„%1“ liegt nicht im Bereich von -1e9 bis 1e9 Pixeln"));
        }
    }

    QPointF point(const QJsonObject &object, const QString &where, const char *key)
    {
        const QList<double> v
            = numbers(object, where, key, 2, VemoCli::tr("„%1“ ist keine Liste aus zwei Zahlen"));
        requireCoordinates(v, where, key);
        return QPointF(v[0], v[1]);
    }

    QRectF rect(const QJsonObject &object, const QString &where, const char *key)
    {
        const QList<double> v
            = numbers(object, where, key, 4, VemoCli::tr("„%1“ ist keine Liste aus vier Zahlen"));
        requireCoordinates(v, where, key);
        return QRectF(v[0], v[1], v[2], v[3]);
    }

    // The quoted words for non-finite values pass number() and are stopped here. After a fault in
    // number() the value is 0, which is finite, so nothing further is reported.
    double finiteNumber(const QJsonObject &object, const QString &where, const char *key)
    {
        const double v = number(object, where, key);
        if (!std::isfinite(v))
            fail(keyPath(where, key), VemoCli::tr("„%1“ ist keine endliche Zahl"));
        return v;
    }

    // Looks up an object directly under the root, hence the empty path. After a fault it returns
    // an empty object; look-ups in it then find keys missing, but the first message stays.
    QJsonObject object(const QJsonObject &parent, const char *key)
    {
        const QJsonValue value = take(parent, QString(), key);
        if (!value.isUndefined() && !value.isObject())
            fail(QLatin1String(key), VemoCli::tr("„%1“ ist kein Objekt"));
        return value.toObject();
    }
};

// The series object: every key, the choices by their words, the region and
// the plate as field numbers of the arrangement (null for none).
QList<QVariant> readSeries(JsonReader &in, const QJsonValue &value, int fieldCount)
{
    const QString w = QStringLiteral("series");
    if (!value.isObject()) {
        in.fail(w, VemoCli::tr("„%1“ ist kein Objekt"));
        return {};
    }
    const QJsonObject o = value.toObject();
    in.refuseUnknownKeys(o, w,
        { "vary", "region", "from", "to", "count", "log", "measure", "plate", "fit",
            "linearised" });
    // Returns an empty text when the value is missing or no string. Whatever the look-up of that
    // text yields afterwards, the fault recorded here is the one that is told.
    const auto word = [&](const char *key) {
        const QJsonValue v = in.take(o, w, key);
        if (!v.isUndefined() && !v.isString())
            in.fail(JsonReader::keyPath(w, key), VemoCli::tr("„%1“ ist kein Text"));
        return v.toString();
    };
    const auto fieldNumber = [&](const char *key) {
        // Read with value() and not take(), because null is a valid answer here. A missing key is
        // undefined, not null, so it falls through to integer(), which reports it.
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isNull())
            return -1;
        const int n = in.integer(o, w, key);
        // With 3 fields the numbers 1 to 3 pass and become the indexes 0 to 2. In an arrangement
        // without fields only null is accepted.
        if (n < 1 || n > fieldCount)
            in.fail(JsonReader::keyPath(w, key),
                VemoCli::tr("„%1“ ist keine Nummer eines Felds der Anordnung (oder null)"));
        return n - 1;
    };
    Series::Setup setup;
    Series::Fit fit = Series::Fit::None;
    if (!Series::variedFromKey(word("vary"), &setup.varied))
        in.fail(
            QStringLiteral("series.vary"), VemoCli::tr("„%1“ ist keine Größe von „series --vary“"));
    setup.region = fieldNumber("region");
    setup.from = in.finiteNumber(o, w, "from");
    setup.to = in.finiteNumber(o, w, "to");
    setup.count = in.integer(o, w, "count");
    // The message spells out 2 and 1000 instead of taking them from the constants, so it must be
    // changed along with kMinCount or kMaxCount.
    if (setup.count < Series::kMinCount || setup.count > Series::kMaxCount)
        in.fail(
            QStringLiteral("series.count"), VemoCli::tr("„%1“ liegt nicht zwischen 2 und 1000"));
    setup.logarithmic = in.boolean(o, w, "log");
    if (!Series::measuredFromKey(word("measure"), &setup.measured))
        in.fail(QStringLiteral("series.measure"),
            VemoCli::tr("„%1“ ist kein Messwert von „series --measure“"));
    setup.plate = fieldNumber("plate");
    // The word "none" is handled here because it leaves fit at its initial Fit::None; seriesJson()
    // treats it apart in the same way. Other words must be known to fitFromKey().
    const QString fitWord = word("fit");
    if (fitWord != QLatin1String("none") && !Series::fitFromKey(fitWord, &fit))
        in.fail(QStringLiteral("series.fit"),
            VemoCli::tr("„%1“ ist nicht „none“, „proportional“, „linear“ oder „power“"));
    const bool linearised = in.boolean(o, w, "linearised");
    // The record is built only from values that were all read without a fault; otherwise the empty
    // list is returned and in.error tells the caller why.
    return in.error.isEmpty() ? Series::settingsRecord(setup, fit, linearised) : QList<QVariant>();
}

// Counterpart of elementJson(): each type must be read in the form written there. Number lets the
// quoted non-finite words through, while Stacking and Finite refuse them.
QVariant readElement(JsonReader &in, const QJsonObject &o, const QString &where, const Element &e)
{
    switch (e.type) {
    case ElementType::Kind:
    case ElementType::Integer:
        return in.integer(o, where, e.jsonName);
    case ElementType::Number:
        return in.number(o, where, e.jsonName);
    case ElementType::Stacking:
    case ElementType::Finite:
        return in.finiteNumber(o, where, e.jsonName);
    case ElementType::Flag:
    case ElementType::Direction:
        return in.boolean(o, where, e.jsonName);
    case ElementType::Point:
        return in.point(o, where, e.jsonName);
    case ElementType::Rect:
        return in.rect(o, where, e.jsonName);
    }
    return QVariant();
}

// Elements first .. last - 1 of the layout, appended in slot order.
void readElements(JsonReader &in, const QJsonObject &o, const QString &where, const Layout &layout,
    int first, int last, QList<QVariant> &record)
{
    // Values are appended, not stored by slot, so the record must already hold first entries.
    // Otherwise each value lands in a wrong slot and is later written under another element's
    // name.
    for (int i = first; i < last; ++i)
        record << readElement(in, o, where, layout.elements[i]);
}

QList<QVariant> readRecord(
    JsonReader &in, const QJsonObject &o, const QString &where, const Layout &layout)
{
    // Unknown keys are refused before the elements are read, so a misspelt key is named itself;
    // the other way round, the correct key would be reported as missing.
    in.refuseUnknownKeys(o, where, layout);
    QList<QVariant> record;
    readElements(in, o, where, layout, 0, layout.count, record);
    return record;
}

QList<QVariant> readField(JsonReader &in, const QJsonValue &value, const QString &where)
{
    if (!value.isObject()) {
        in.fail(where, VemoCli::tr("„%1“ ist kein Objekt"));
        return {};
    }
    const QJsonObject o = value.toObject();
    // The kind is read first because it selects the layout by which all the other keys are read
    // and judged.
    const int kind = in.integer(o, where, Record::kKindJsonName);
    const Layout *known = Record::fieldLayout(kind);
    // After a missing or malformed kind a fault is already recorded and the number is just the
    // default 0, so the list of valid kinds is only offered for a readable but unknown number.
    if (in.error.isEmpty() && !known)
        in.fail(where + QStringLiteral(".type"), unknownKindMessage());
    // An unknown kind is read on with the stopper's layout only so that there is a layout to work
    // with; the recorded fault keeps the result from reaching the caller.
    const Layout &layout = known ? *known : Record::kStopperLayout;
    // The elements every kind has come first, then the kind's own.
    QList<QVariant> record { kind };
    readElements(in, o, where, layout, Record::Field::Pos, Record::Field::CommonCount, record);
    // Comes after the common elements, so a misspelt common key is reported as the missing correct
    // one, while a misspelt key of the kind's own elements is named as unknown.
    in.refuseUnknownKeys(o, where, layout);
    readElements(in, o, where, layout, Record::Field::CommonCount, layout.count, record);
    // An extension is carried as far as its last given element, as a file
    // record may end anywhere within it (a frequency without a phase: the
    // field reads a missing phase as 0); a record without it stays the
    // described one, and an element before the last given one is needed.
    int end = layout.count;
    // With count 6 and knownCount 8, giving only element 7 sets end to 8; element 6 is then read
    // as well and reported as missing. Giving only element 6 sets end to 7, and with neither the
    // loop leaves end at 6.
    for (int i = layout.count; i < Record::knownCount(layout); ++i) {
        if (o.contains(QLatin1String(layout.elements[i].jsonName)))
            end = i + 1;
    }
    readElements(in, o, where, layout, layout.count, end, record);
    return record;
}

// The beam's record from its object: every value given and within the
// probe editor's bounds.
QList<QVariant> readBeam(JsonReader &in, const QJsonObject &root)
{
    const QJsonObject o = in.object(root, "beam");
    const QString where = QStringLiteral("beam");
    const Layout &layout = Record::kBeamLayout;
    // Starts at Particles, so the names of the kind and version elements are refused as keys
    // although the layout has them; they are not part of the JSON form.
    in.refuseKeysOtherThan(o, where, [&layout](const QString &key) {
        for (int i = Record::Beam::Particles; i < layout.count; ++i) {
            if (key == QLatin1String(layout.elements[i].jsonName))
                return true;
        }
        return false;
    });
    // These two entries fill the slots before Particles, which readElements() needs in place
    // before it appends. arrangementToJson() leaves the same two out when writing.
    QList<QVariant> record { kBeamKind, kBeamVersion };
    readElements(in, o, where, layout, Record::Beam::Particles, layout.count, record);
    // The bounds are judged only when every value was read, since the zeros standing in for
    // missing values would otherwise be judged as if they had been given.
    if (in.error.isEmpty() && !isValidBeamRecord(record))
        in.fail(where,
            VemoCli::tr("„%1“ hält Werte außerhalb der Grenzen (1 bis %2 Teilchen, Streuung der "
                        "Geschwindigkeit 0 bis %3 %, der Richtung 0 bis %4 °, Anteil 0 bis 100 %)")
                .arg(QStringLiteral("%1"))
                .arg(kMaxBeamParticles)
                .arg(kMaxSpeedSpread)
                .arg(kMaxAngleSpread));
    return record;
}

// The shortest text that reads back as the same double, in the default
// locale without group separators; plain decimals for everyday magnitudes,
// exponent notation for the very small and very large.
QString text(double value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const double magnitude = std::abs(value);
    // Zero needs its own test, as it lies below 1e-4 but is to be shown plainly. So 0, 0.0001 and
    // 999999999 appear as decimals, 0.00005 and 1e9 with an exponent.
    const bool plain = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e9);
    return formatFixedOrExp(value, plain ? 'f' : 'e', QLocale::FloatingPointShortest, locale);
}

QString yesNo(bool value)
{
    return value ? VemoCli::tr("ja") : VemoCli::tr("nein");
}

} // namespace

QByteArray arrangementToJson(const ArrangementRecords &records)
{
    // The method is no element of the scene record (it travels in the
    // settings record) but shows with the scene's settings.
    const QStringList sceneLines = recordMembers(Record::kSceneLayout, records.scene)
        << member("method",
               QLatin1Char('"') + Exact::methodKey(methodOfSettings(records.settings))
                   + QLatin1Char('"'));
    const QStringList probeLines = recordMembers(Record::kProbeLayout, records.probe);
    QStringList fieldLines;
    for (const QList<QVariant> &field : records.fields)
        fieldLines << fieldJson(field);

    // Puts each member of the scene, the probe and the beam, and each whole field, on a line of
    // its own, indented by four spaces.
    const QString inner = QStringLiteral(",\n    ");
    // A text without a beam or a series is of the form before they existed,
    // byte for byte as that form wrote it.
    const int format = records.beam.isEmpty() && records.series.isEmpty()
        ? kArrangementJsonFormatWithoutExtras
        : kArrangementJsonFormat;
    // The text is joined by hand, which keeps the elements in slot order; a QJsonObject would sort
    // its keys. arg() applies to the first literal alone, before the values are appended, so their
    // text is not searched for places.
    QString json = QStringLiteral("{\n  \"format\": %1,\n  \"scene\": {\n    ").arg(format)
        + sceneLines.join(inner) + QStringLiteral("\n  },\n  \"probe\": {\n    ")
        + probeLines.join(inner) + QStringLiteral("\n  },\n  \"fields\": [");
    // Without fields the brackets stay together as "[]"; the line breaks are added only around
    // existing entries.
    if (!fieldLines.isEmpty())
        json += QStringLiteral("\n    ") + fieldLines.join(inner) + QStringLiteral("\n  ");
    json += QLatin1Char(']');
    if (!records.beam.isEmpty()) {
        // Kind and version are the record's own, not the form's.
        const QStringList beamLines
            = recordMembers(Record::kBeamLayout, records.beam).mid(Record::Beam::Particles);
        json += QStringLiteral(",\n  \"beam\": {\n    ") + beamLines.join(inner)
            + QStringLiteral("\n  }");
    }
    if (!records.series.isEmpty())
        json += QStringLiteral(",\n  \"series\": ") + seriesJson(records.series);
    json += QStringLiteral("\n}\n");
    return json.toUtf8();
}

namespace {

// The number literal that ends where the parser stopped, if it is one that a
// double cannot hold (too large, or too small but not 0).
QString numberBeyondDoubles(const QByteArray &json, qsizetype offset)
{
    // The offset comes from the parser's error and is clamped so that every json.at() below stays
    // within the text.
    const qsizetype end = std::clamp<qsizetype>(offset, 0, json.size());
    qsizetype start = end;
    // Walks back over the characters a number can consist of. The test for 0 is needed because
    // strchr() also finds the terminating null of its string, so a null byte in the text would
    // count as part of a number.
    while (
        start > 0 && json.at(start - 1) != 0 && std::strchr("0123456789+-.eE", json.at(start - 1)))
        --start;
    const QByteArray literal = json.mid(start, end - start);
    // An empty or very long literal is not tried; the caller then gives the general message with
    // the position, as for other syntax errors.
    if (literal.isEmpty() || literal.size() > 400)
        return QString();
    char *stop = nullptr;
    // strtod() sets errno on a range error but does not clear it on success, so an old ERANGE
    // would otherwise be taken for a result of this call.
    errno = 0;
    std::strtod(literal.constData(), &stop);
    // The whole literal must have been consumed, which rules out pieces such as "1-2". For "1e999"
    // strtod() stops at the end with ERANGE, and the literal is returned for the message.
    if (stop != literal.constData() + literal.size() || errno != ERANGE)
        return QString();
    return QString::fromLatin1(literal);
}

} // namespace

namespace {

// Whether the JSON text has no more objects, lists and values than the form
// of the largest arrangement (kMaxFieldRecords fields): counted outside
// strings before anything is parsed, since the parser's memory grows with
// them, many times the text's size.
bool withinArrangementBounds(const QByteArray &json)
{
    // One object per field, plus room for the root, scene, probe, beam and series objects.
    constexpr qint64 kMaxObjects = kMaxFieldRecords + 16;
    constexpr qint64 kMaxLists = 2 * qint64(kMaxFieldRecords) + 16;
    // A field with n plain members costs n colons and, counting the one before the next field, n
    // commas; a point adds one comma inside its list and a rectangle three. A field layout that
    // outgrows 24 of these would need a larger factor, or a full arrangement would be refused.
    constexpr qint64 kMaxSeparators = 24 * qint64(kMaxFieldRecords) + 64;
    qint64 objects = 0, lists = 0, separators = 0;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string and
            // expose its contents to the count. A backslash at the very end merely ends the loop.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '{':
            ++objects;
            break;
        case '[':
            ++lists;
            break;
        case ',':
        case ':':
            ++separators;
            break;
        default:
            break;
        }
    }
    // This is only a limit on amounts; whether the text is valid JSON is left to the parser.
    return objects <= kMaxObjects && lists <= kMaxLists && separators <= kMaxSeparators;
}

} // namespace

// On success *records is replaced and *reason left alone; on failure it is the other way round.
// Both pointers are used without a test and must not be null.
bool arrangementFromJson(const QByteArray &json, ArrangementRecords *records, QString *reason)
{
    if (!withinArrangementBounds(json)) {
        *reason = VemoCli::tr("die JSON-Form hat mehr Werte als eine Anordnung mit %1 Feldern")
                      .arg(kMaxFieldRecords);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const QString number = numberBeyondDoubles(json, parseError.offset);
        *reason = number.isEmpty()
            ? VemoCli::tr("kein gültiges JSON (Fehler bei Zeichen %1)").arg(parseError.offset)
            : VemoCli::tr(
                "die Zahl %1 vor Zeichen %2 liegt außerhalb des Zahlenbereichs (Beträge von "
                "4.9e-324 bis 1.8e308 und 0)")
                  .arg(number)
                  .arg(parseError.offset);
        return false;
    }
    if (!document.isObject()) {
        *reason = VemoCli::tr("kein JSON-Objekt mit „scene“, „probe“ und „fields“");
        return false;
    }
    const QJsonObject root = document.object();
    JsonReader in;
    // "format", "beam" and "series" may be missing; "scene", "probe" and "fields" are required,
    // which the take() calls further down enforce.
    in.refuseUnknownKeys(root, QString(), { "format", "scene", "probe", "fields", "beam", "series" });
    // Without the key: the form before it had a version, read as ever.
    const QJsonValue format = root.value(QLatin1String("format"));
    if (!format.isUndefined()) {
        // The version only decides whether the text is accepted: each whole number from 1 to
        // kArrangementJsonFormat is then read by the same code.
        const double version = format.toDouble(-1);
        if (!format.isDouble() || version != std::floor(version) || version < 1)
            in.fail(QStringLiteral("format"), VemoCli::tr("„%1“ ist keine ganze Zahl ab 1"));
        else if (version > kArrangementJsonFormat)
            in.fail(QStringLiteral("format"),
                VemoCli::tr(
                    "„%1“ ist %2: eine neuere JSON-Form, als dieses vemo-cli kennt (bis %3)")
                    .arg(QStringLiteral("%1"), QString::number(version),
                        QString::number(kArrangementJsonFormat)));
    }
    const QJsonObject scene = in.object(root, "scene");
    const QJsonObject probe = in.object(root, "probe");
    const QString sw = QStringLiteral("scene");
    const QString pw = QStringLiteral("probe");

    ArrangementRecords read;
    // Without the key the arrangement uses the described method.
    QJsonObject sceneValues = scene;
    // Taken out of the copy before readRecord() sees it, because "method" is no element of the
    // scene layout and would be refused as an unknown key.
    const QJsonValue method = sceneValues.take(QLatin1String("method"));
    Exact::Method methodValue = Exact::Method::Simple;
    if (!method.isUndefined() && !Exact::methodFromKey(method.toString(), &methodValue))
        in.fail(
            QStringLiteral("scene.method"), VemoCli::tr("„%1“ ist nicht „einfach“ oder „genau“"));
    // Made even when the key is missing, so a successfully read arrangement has a settings record,
    // with Method::Simple as the default.
    read.settings = settingsRecord(methodValue);
    read.scene = readRecord(in, sceneValues, sw, Record::kSceneLayout);
    read.probe = readRecord(in, probe, pw, Record::kProbeLayout);

    const QJsonValue fields = in.take(root, QString(), "fields");
    if (!fields.isUndefined() && !fields.isArray())
        in.fail(QStringLiteral("fields"), VemoCli::tr("„%1“ ist keine Liste"));
    const QJsonArray fieldArray = fields.toArray();
    // Stops at the first fault, so the rest of a long list is not read in vain. If "fields" is no
    // list, toArray() is empty and the loop does not run.
    for (int i = 0; i < fieldArray.size() && in.error.isEmpty(); ++i)
        read.fields << readField(in, fieldArray.at(i), QStringLiteral("fields[%1]").arg(i));

    if (in.error.isEmpty() && root.contains(QLatin1String("beam")))
        read.beam = readBeam(in, root);
    const QJsonValue series = root.value(QLatin1String("series"));
    // Must follow the loop over the fields, because the region and plate numbers are checked
    // against how many were read. A "series" of null counts as given and is refused by
    // readSeries() as no object.
    if (!series.isUndefined() && in.error.isEmpty())
        read.series = readSeries(in, series, int(read.fields.size()));

    // Everything so far went into the local read, so returning here leaves the caller's records as
    // they were.
    if (!in.error.isEmpty()) {
        *reason = in.error;
        return false;
    }
    *records = read;
    return true;
}

QString arrangementToText(const ArrangementRecords &records)
{
    auto pointText = [](const QPointF &pt) {
        return QStringLiteral("x: %1 px, y: %2 px").arg(text(pt.x()), text(pt.y()));
    };
    // Parallel to elementJson(), but for people: numbers in the default locale, words for flags
    // and the unit behind the value. Points and rectangles carry their own "px" and do not use the
    // element's unit.
    auto elementText = [&](const Element &e, const QVariant &v) {
        // Units follow the language where it names them differently (C for As).
        const QString unit = VemoCli::tr(e.unit);
        switch (e.type) {
        case ElementType::Kind:
        case ElementType::Integer:
            return QString::number(v.toInt()) + unit;
        case ElementType::Number:
        case ElementType::Stacking:
        case ElementType::Finite:
            return text(v.toDouble()) + unit;
        case ElementType::Flag:
            return yesNo(v.toBool());
        case ElementType::Direction:
            return v.toBool() ? VemoCli::tr("in die Ebene hinein")
                              : VemoCli::tr("aus der Ebene heraus");
        case ElementType::Point:
            return pointText(v.toPointF());
        case ElementType::Rect: {
            const QRectF r = v.toRectF();
            return QStringLiteral("x: %1 px, y: %2 px, %3 %4 px, %5 %6 px")
                .arg(text(r.x()), text(r.y()), VemoCli::tr("Breite:"), text(r.width()),
                    VemoCli::tr("Höhe:"), text(r.height()));
        }
        }
        return QString();
    };
    // One line per element that has a label, in slot order.
    auto recordText = [&](int indent, const Layout &layout, const QList<QVariant> &r) {
        QString lines;
        for (int i = 0; i < shownCount(layout, r); ++i) {
            const Element &e = layout.elements[i];
            // An element without a label is left out of this listing, although recordMembers()
            // still writes it to the JSON form.
            if (!e.label)
                continue;
            lines += QString(indent, QLatin1Char(' ')) + VemoCli::tr(e.label) + QLatin1Char(' ')
                + elementText(e, r.value(e.slot)) + QLatin1Char('\n');
        }
        return lines;
    };

    QString out = VemoCli::tr("Einstellungen") + QLatin1Char('\n');
    out += recordText(2, Record::kSceneLayout, records.scene);
    out += QStringLiteral("  ") + VemoCli::tr("Rechenverfahren:") + QLatin1Char(' ')
        + Exact::methodLabel(methodOfSettings(records.settings)) + QLatin1Char('\n');
    out += VemoCli::tr("Probeladung") + QLatin1Char('\n');
    out += recordText(2, Record::kProbeLayout, records.probe);

    out += VemoCli::tr("Felder: %1").arg(records.fields.size()) + QLatin1Char('\n');
    // Counts from 1, so the numbers listed here are those that the region and plate of a series
    // use in the JSON form.
    int number = 0;
    for (const QList<QVariant> &f : records.fields) {
        // For an unknown kind this gives the stopper's name and layout, but the number in brackets
        // below is taken from the record itself and still shows what it really holds.
        const FieldKinds::FieldKind &kind = kindOfField(f);
        out += QStringLiteral("  %1. %2 (%3)\n")
                   .arg(++number)
                   .arg(FieldKinds::name(kind))
                   .arg(f.value(Record::Field::Kind).toInt());
        // Five spaces place the elements under the field's name, which follows "  1. "; from the
        // tenth field on the name starts one column further right.
        out += recordText(5, *kind.layout, f);
    }
    if (!records.beam.isEmpty()) {
        out += VemoCli::tr("Teilchenstrahl") + QLatin1Char('\n');
        out += recordText(2, Record::kBeamLayout, records.beam);
    }
    return out;
}

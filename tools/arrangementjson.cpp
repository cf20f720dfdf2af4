#include "arrangementjson.h"
#include "core/exactstep.h"
#include "core/numbertext.h"
#include "core/exactnumber.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QPointF>
#include <QRectF>

#include <cmath>

namespace {

constexpr int kEField = 65537;
constexpr int kBField = 65538;
constexpr int kStopper = 65539;

// ---- writing ---------------------------------------------------------------

QString jsonNumber(double value)
{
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
    return QStringLiteral("[%1, %2, %3, %4]")
        .arg(jsonNumber(r.x()), jsonNumber(r.y()), jsonNumber(r.width()), jsonNumber(r.height()));
}

QString member(const char *key, const QString &value)
{
    return QStringLiteral("\"%1\": %2").arg(QLatin1String(key), value);
}

QString fieldJson(const QList<QVariant> &r)
{
    const int kind = r.value(0).toInt();
    QStringList parts { member("type", QString::number(kind)),
        member("pos", jsonPoint(r.value(1).toPointF())),
        member("rect", jsonRect(r.value(2).toRectF())),
        member("z", jsonNumber(r.value(3).toDouble())) };
    if (kind == kEField) {
        parts << member("rotation", QString::number(r.value(4).toInt()))
              << member("fieldPower", jsonNumber(r.value(5).toDouble()));
    } else if (kind == kBField) {
        parts << member("directionIntoPlane", jsonBool(r.value(4).toBool()))
              << member("fluxDensity", jsonNumber(r.value(5).toDouble()));
    } else {
        parts << member("rotation", QString::number(r.value(4).toInt()));
    }
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

// ---- reading ---------------------------------------------------------------

// Collects the first fault; later look-ups still return harmless values.
class JsonReader
{
public:
    QString error;

    static QString keyPath(const QString &where, const char *key)
    {
        return where.isEmpty() ? QString::fromLatin1(key)
                               : where + QLatin1Char('.') + QLatin1String(key);
    }

    void fail(const QString &where, const char *what)
    {
        if (error.isEmpty())
            error = QStringLiteral("„%1“ %2").arg(
                where, QCoreApplication::translate("vemo-cli", what));
    }

    QJsonValue take(const QJsonObject &object, const QString &where, const char *key)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined())
            fail(keyPath(where, key), "fehlt");
        return value;
    }

    void refuseUnknownKeys(
        const QJsonObject &object, const QString &where, std::initializer_list<const char *> known)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool isKnown = false;
            for (const char *key : known)
                isKnown = isKnown || it.key() == QLatin1String(key);
            if (!isKnown)
                fail(where.isEmpty() ? it.key() : where + QLatin1Char('.') + it.key(),
                    "ist unbekannt");
        }
    }

    double number(const QJsonValue &value, const QString &where)
    {
        double special = 0;
        if (value.isDouble())
            return value.toDouble();
        if (value.isString() && specialNumber(value.toString(), &special))
            return special;
        if (!value.isUndefined())
            fail(where, "ist keine Zahl");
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
        const double d = value.toDouble(0.5);
        if (!value.isDouble() || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) {
            fail(keyPath(where, key), "ist keine ganze Zahl von -2147483648 bis 2147483647");
            return 0;
        }
        return int(d);
    }

    bool boolean(const QJsonObject &object, const QString &where, const char *key)
    {
        const QJsonValue value = take(object, where, key);
        if (!value.isUndefined() && !value.isBool())
            fail(keyPath(where, key), "ist nicht true oder false");
        return value.toBool();
    }

    QList<double> numbers(const QJsonObject &object, const QString &where, const char *key,
        int count, const char *what)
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

    QPointF point(const QJsonObject &object, const QString &where, const char *key)
    {
        const QList<double> v = numbers(object, where, key, 2, "ist keine Liste aus zwei Zahlen");
        return QPointF(v[0], v[1]);
    }

    QRectF rect(const QJsonObject &object, const QString &where, const char *key)
    {
        const QList<double> v = numbers(object, where, key, 4, "ist keine Liste aus vier Zahlen");
        return QRectF(v[0], v[1], v[2], v[3]);
    }

    QJsonObject object(const QJsonObject &parent, const char *key)
    {
        const QJsonValue value = take(parent, QString(), key);
        if (!value.isUndefined() && !value.isObject())
            fail(QLatin1String(key), "ist kein Objekt");
        return value.toObject();
    }
};

QList<QVariant> readField(JsonReader &in, const QJsonValue &value, const QString &where)
{
    if (!value.isObject()) {
        in.fail(where, "ist kein Objekt");
        return {};
    }
    const QJsonObject o = value.toObject();
    const int kind = in.integer(o, where, "type");
    if (in.error.isEmpty() && kind != kEField && kind != kBField && kind != kStopper)
        in.fail(where + QStringLiteral(".type"), "ist keine der Arten 65537, 65538 und 65539");
    QList<QVariant> record { kind, in.point(o, where, "pos"), in.rect(o, where, "rect"),
        in.number(o, where, "z") };
    if (kind == kEField) {
        in.refuseUnknownKeys(o, where, { "type", "pos", "rect", "z", "rotation", "fieldPower" });
        record << in.integer(o, where, "rotation") << in.number(o, where, "fieldPower");
    } else if (kind == kBField) {
        in.refuseUnknownKeys(
            o, where, { "type", "pos", "rect", "z", "directionIntoPlane", "fluxDensity" });
        record << in.boolean(o, where, "directionIntoPlane") << in.number(o, where, "fluxDensity");
    } else {
        in.refuseUnknownKeys(o, where, { "type", "pos", "rect", "z", "rotation" });
        record << in.integer(o, where, "rotation");
    }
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
    const bool plain = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e9);
    return formatFixedOrExp(value, plain ? 'f' : 'e', QLocale::FloatingPointShortest, locale);
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("ja") : QStringLiteral("nein");
}

QString tr(const char *text)
{
    return QCoreApplication::translate("vemo-cli", text);
}

} // namespace

QByteArray arrangementToJson(const ArrangementRecords &records)
{
    const QList<QVariant> &s = records.scene;
    const QList<QVariant> &p = records.probe;
    QStringList sceneLines { member("timePerStep", jsonNumber(s.value(0).toDouble())),
        member("steps", QString::number(s.value(1).toInt())),
        member("meterPerPx", jsonNumber(s.value(2).toDouble())),
        member("pxPerSec", jsonNumber(s.value(3).toDouble())),
        member("timeLineDuration", QString::number(s.value(4).toInt())),
        member("flightPathVisible", jsonBool(s.value(5).toBool())),
        member("method",
            QLatin1Char('"') + Exact::methodKey(methodOfSettings(records.settings))
                + QLatin1Char('"')) };
    QStringList probeLines { member("masse", jsonNumber(p.value(0).toDouble())),
        member("charge", jsonNumber(p.value(1).toDouble())),
        member("startSpeedX", jsonNumber(p.value(2).toDouble())),
        member("startSpeedY", jsonNumber(p.value(3).toDouble())),
        member("pos", jsonPoint(p.value(4).toPointF())),
        member("adaptiveStepLength", jsonNumber(p.value(5).toDouble())),
        member("adaptiveStepControl", jsonBool(p.value(6).toBool())) };
    QStringList fieldLines;
    for (const QList<QVariant> &field : records.fields)
        fieldLines << fieldJson(field);

    const QString inner = QStringLiteral(",\n    ");
    QString json = QStringLiteral("{\n  \"scene\": {\n    ") + sceneLines.join(inner)
        + QStringLiteral("\n  },\n  \"probe\": {\n    ") + probeLines.join(inner)
        + QStringLiteral("\n  },\n  \"fields\": [");
    if (!fieldLines.isEmpty())
        json += QStringLiteral("\n    ") + fieldLines.join(inner) + QStringLiteral("\n  ");
    json += QStringLiteral("]\n}\n");
    return json.toUtf8();
}

bool arrangementFromJson(const QByteArray &json, ArrangementRecords *records, QString *reason)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *reason = tr("kein gültiges JSON (Fehler bei Zeichen %1)").arg(parseError.offset);
        return false;
    }
    if (!document.isObject()) {
        *reason = tr("kein JSON-Objekt mit „scene“, „probe“ und „fields“");
        return false;
    }
    const QJsonObject root = document.object();
    JsonReader in;
    in.refuseUnknownKeys(root, QString(), { "scene", "probe", "fields" });
    const QJsonObject scene = in.object(root, "scene");
    const QJsonObject probe = in.object(root, "probe");
    const QString sw = QStringLiteral("scene");
    const QString pw = QStringLiteral("probe");

    ArrangementRecords read;
    in.refuseUnknownKeys(scene, sw,
        { "timePerStep", "steps", "meterPerPx", "pxPerSec", "timeLineDuration", "flightPathVisible",
            "method" });
    read.scene = { in.number(scene, sw, "timePerStep"), in.integer(scene, sw, "steps"),
        in.number(scene, sw, "meterPerPx"), in.number(scene, sw, "pxPerSec"),
        in.integer(scene, sw, "timeLineDuration"), in.boolean(scene, sw, "flightPathVisible") };
    // Without the key the arrangement uses the described method.
    const QJsonValue method = scene.value(QLatin1String("method"));
    int methodValue = 0;
    if (!method.isUndefined() && !Exact::methodFromKey(method.toString(), &methodValue))
        in.fail(QStringLiteral("scene.method"), "ist nicht „einfach“ oder „genau“");
    read.settings = settingsRecord(methodValue);
    in.refuseUnknownKeys(probe, pw,
        { "masse", "charge", "startSpeedX", "startSpeedY", "pos", "adaptiveStepLength",
            "adaptiveStepControl" });
    read.probe = { in.number(probe, pw, "masse"), in.number(probe, pw, "charge"),
        in.number(probe, pw, "startSpeedX"), in.number(probe, pw, "startSpeedY"),
        in.point(probe, pw, "pos"), in.number(probe, pw, "adaptiveStepLength"),
        in.boolean(probe, pw, "adaptiveStepControl") };

    const QJsonValue fields = in.take(root, QString(), "fields");
    if (!fields.isUndefined() && !fields.isArray())
        in.fail(QStringLiteral("fields"), "ist keine Liste");
    const QJsonArray fieldArray = fields.toArray();
    for (int i = 0; i < fieldArray.size() && in.error.isEmpty(); ++i)
        read.fields << readField(in, fieldArray.at(i), QStringLiteral("fields[%1]").arg(i));

    if (!in.error.isEmpty()) {
        *reason = in.error;
        return false;
    }
    *records = read;
    return true;
}

QString arrangementToText(const ArrangementRecords &records)
{
    const QList<QVariant> &s = records.scene;
    const QList<QVariant> &p = records.probe;
    const QString px = QStringLiteral(" px");
    auto line = [](int indent, const QString &label, const QString &value) {
        return QString(indent, QLatin1Char(' ')) + label + QLatin1Char(' ') + value
            + QLatin1Char('\n');
    };
    auto pointText = [&](const QPointF &pt) {
        return QStringLiteral("x: %1 px, y: %2 px").arg(text(pt.x()), text(pt.y()));
    };

    QString out = tr("Einstellungen") + QLatin1Char('\n');
    out += line(2, tr("Zeit pro Schritt:"), text(s.value(0).toDouble()) + QStringLiteral(" s"));
    out += line(2, tr("Maximale Schrittanzahl:"), QString::number(s.value(1).toInt()));
    out += line(2, tr("Ein Pixel entspricht:"), text(s.value(2).toDouble()) + QStringLiteral(" m"));
    out += line(2, tr("Simulationsgeschwindigkeit:"),
        text(s.value(3).toDouble()) + QStringLiteral(" px/s"));
    out += line(
        2, tr("Dauer der Animation:"), QString::number(s.value(4).toInt()) + QStringLiteral(" ms"));
    out += line(2, tr("Flugbahn anzeigen:"), yesNo(s.value(5).toBool()));
    out += line(2, tr("Rechenverfahren:"), Exact::methodLabel(methodOfSettings(records.settings)));

    out += tr("Probeladung") + QLatin1Char('\n');
    out += line(2, tr("Masse:"), text(p.value(0).toDouble()) + QStringLiteral(" kg"));
    out += line(2, tr("Ladung:"), text(p.value(1).toDouble()) + QStringLiteral(" As"));
    out += line(
        2, tr("Startgeschwindigkeit x:"), text(p.value(2).toDouble()) + QStringLiteral(" m/s"));
    out += line(
        2, tr("Startgeschwindigkeit y:"), text(p.value(3).toDouble()) + QStringLiteral(" m/s"));
    out += line(2, tr("Position:"), pointText(p.value(4).toPointF()));
    out += line(2, tr("Schrittlänge:"), text(p.value(5).toDouble()) + px);
    out += line(2, tr("Automatische Schrittlänge:"), yesNo(p.value(6).toBool()));

    out += tr("Felder: %1").arg(records.fields.size()) + QLatin1Char('\n');
    int number = 0;
    for (const QList<QVariant> &f : records.fields) {
        const int kind = f.value(0).toInt();
        const QString name = kind == kEField ? tr("Elektrisches Feld")
            : kind == kBField                ? tr("Magnetfeld")
                                             : tr("Metallplatte");
        out += QStringLiteral("  %1. %2 (%3)\n").arg(++number).arg(name).arg(kind);
        const QRectF r = f.value(2).toRectF();
        out += line(5, tr("Position:"), pointText(f.value(1).toPointF()));
        out += line(5, tr("Rechteck:"),
            QStringLiteral("x: %1 px, y: %2 px, %3 %4 px, %5 %6 px")
                .arg(text(r.x()), text(r.y()), tr("Breite:"), text(r.width()), tr("Höhe:"),
                    text(r.height())));
        out += line(5, QStringLiteral("z:"), text(f.value(3).toDouble()));
        if (kind == kBField) {
            out += line(5, tr("Feldrichtung:"),
                f.value(4).toBool() ? tr("in die Ebene hinein") : tr("aus der Ebene heraus"));
            out += line(
                5, tr("Flussdichte(B):"), text(f.value(5).toDouble()) + QStringLiteral(" T"));
        } else {
            out += line(
                5, tr("Rotation:"), QString::number(f.value(4).toInt()) + QStringLiteral("°"));
            if (kind == kEField)
                out += line(
                    5, tr("Feldstärke(E):"), text(f.value(5).toDouble()) + QStringLiteral(" V/m"));
        }
    }
    return out;
}

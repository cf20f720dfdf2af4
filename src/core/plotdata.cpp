#include "core/plotdata.h"
#include "core/apparatus.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace PlotData {

QList<Quantity> quantities()
{
    return { Quantity::X, Quantity::Y, Quantity::SpeedX, Quantity::SpeedY, Quantity::Speed,
        Quantity::KineticEnergy };
}

QString symbol(Quantity q)
{
    switch (q) {
    case Quantity::X:
        return QStringLiteral("x");
    case Quantity::Y:
        return QStringLiteral("y");
    case Quantity::SpeedX:
        return QStringLiteral("vx");
    case Quantity::SpeedY:
        return QStringLiteral("vy");
    case Quantity::Speed:
        return QStringLiteral("|v|");
    case Quantity::KineticEnergy:
        return QStringLiteral("E_kin");
    }
    return QString();
}

QString unit(Quantity q)
{
    switch (q) {
    case Quantity::X:
    case Quantity::Y:
        return QStringLiteral("m");
    case Quantity::SpeedX:
    case Quantity::SpeedY:
    case Quantity::Speed:
        return QStringLiteral("m/s");
    case Quantity::KineticEnergy:
        return QStringLiteral("J");
    }
    return QString();
}

QString choiceText(Quantity q)
{
    const char *names[] = { QT_TRANSLATE_NOOP("PlotData", "Ort"),
        QT_TRANSLATE_NOOP("PlotData", "Ort"), QT_TRANSLATE_NOOP("PlotData", "Geschwindigkeit"),
        QT_TRANSLATE_NOOP("PlotData", "Geschwindigkeit"),
        QT_TRANSLATE_NOOP("PlotData", "Geschwindigkeit"),
        QT_TRANSLATE_NOOP("PlotData", "kinetische Energie") };
    // |v| is a speed where other languages tell it from the velocity.
    const QString name = q == Quantity::Speed
        ? QCoreApplication::translate("PlotData", "Geschwindigkeit", "the magnitude |v|")
        : QCoreApplication::translate("PlotData", names[int(q)]);
    return QStringLiteral("%1 (%2)").arg(symbol(q), name);
}

double value(const Flight &flight, Quantity q, qsizetype i)
{
    switch (q) {
    case Quantity::X:
        return flight.positions.at(i).x() * flight.meterPerPx;
    case Quantity::Y:
        return flight.positions.at(i).y() * flight.meterPerPx;
    case Quantity::SpeedX:
        return flight.speedsX.at(i);
    case Quantity::SpeedY:
        return flight.speedsY.at(i);
    case Quantity::Speed:
        return std::hypot(flight.speedsX.at(i), flight.speedsY.at(i));
    case Quantity::KineticEnergy:
        return Apparatus::kineticEnergy(
            std::hypot(flight.speedsX.at(i), flight.speedsY.at(i)), flight.restMass);
    }
    return 0;
}

QList<double> values(const Flight &flight, Quantity q)
{
    const qsizetype n = flight.positions.size();
    QList<double> out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        out.append(value(flight, q, i));
    return out;
}

QList<qsizetype> thinnedIndices(const QList<double> &values, qsizetype maxPoints)
{
    const qsizetype n = values.size();
    QList<qsizetype> out;
    if (n == 0)
        return out;
    if (n <= std::max<qsizetype>(maxPoints, 2)) {
        out.reserve(n);
        for (qsizetype i = 0; i < n; ++i)
            out.append(i);
        return out;
    }
    // Room for the first and last point besides two per bucket.
    const qsizetype buckets = std::max<qsizetype>((maxPoints - 2) / 2, 1);
    out.reserve(2 * buckets + 2);
    out.append(0);
    for (qsizetype b = 0; b < buckets; ++b) {
        const qsizetype from = 1 + (n - 2) * b / buckets;
        const qsizetype to = 1 + (n - 2) * (b + 1) / buckets; // exclusive
        if (from >= to)
            continue;
        qsizetype lo = from;
        qsizetype hi = from;
        for (qsizetype i = from + 1; i < to; ++i) {
            if (values.at(i) < values.at(lo))
                lo = i;
            if (values.at(i) > values.at(hi))
                hi = i;
        }
        out.append(std::min(lo, hi));
        if (hi != lo)
            out.append(std::max(lo, hi));
    }
    out.append(n - 1);
    return out;
}

Curve curve(const Flight &flight, Quantity q, qsizetype maxPoints)
{
    Curve c;
    c.quantity = q;
    const QList<double> all = values(flight, q);
    for (double v : all) {
        if (!std::isfinite(v))
            continue;
        c.lo = c.any ? std::min(c.lo, v) : v;
        c.hi = c.any ? std::max(c.hi, v) : v;
        c.any = true;
    }
    c.indices = thinnedIndices(all, maxPoints);
    c.values.reserve(c.indices.size());
    for (qsizetype j : std::as_const(c.indices))
        c.values.append(all.at(j));
    return c;
}

Scale scaleFor(double maxAbs)
{
    static const struct
    {
        int power;
        const char *prefix;
    } prefixes[] = { { -21, "z" }, { -18, "a" }, { -15, "f" }, { -12, "p" }, { -9, "n" },
        { -6, "µ" }, { -3, "m" }, { 0, "" }, { 3, "k" }, { 6, "M" }, { 9, "G" }, { 12, "T" },
        { 15, "P" } };
    Scale scale;
    if (!(maxAbs > 0) || !std::isfinite(maxAbs))
        return scale;
    const int power = int(std::floor(std::log10(maxAbs) / 3)) * 3;
    const int clamped = std::clamp(power, -21, 15);
    for (const auto &p : prefixes) {
        if (p.power == clamped) {
            scale.factor = std::pow(10.0, p.power);
            scale.prefix = QString::fromUtf8(p.prefix);
        }
    }
    return scale;
}

AxisRange axisRange(double lo, double hi)
{
    const double magnitude = std::max(std::abs(lo), std::abs(hi));
    const double least = magnitude > 0 ? kFlatShare * magnitude : 2.0;
    const double span = hi - lo;
    if (span * 1.1 >= least)
        return { lo - 0.05 * span, hi + 0.05 * span };
    const double centre = lo + span / 2;
    return { centre - least / 2, centre + least / 2 };
}

} // namespace PlotData

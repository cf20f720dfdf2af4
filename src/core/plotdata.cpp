/*
 * Turns a recorded flight into what a plot needs: names and units of the quantities, a thinned
 * curve with its value range, a decimal prefix and the limits of an axis. withValuesOf picks the
 * formula for a quantity and hands it as an accessor to thin, which visits the values once and
 * reports both the seen and the kept ones. curve joins the two, so its range covers dropped points
 * as well; thinnedIndices runs the same thinning on a ready list.
 */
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
    // Reached only by a value outside the listed quantities; the switch has no default, so a
    // compiler can warn when a new one is left out.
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
    // Indexed by int(q), so the order must follow the numeric values of Quantity. The entry for
    // Speed is not read, as that case is translated separately with its own context note, but it
    // holds the place for the one after it.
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

namespace {

    // Calls f with the values of q as a function of the recorded index, the
    // quantity chosen once rather than per value.
    template<class F> auto withValuesOf(const Flight &flight, Quantity q, F &&f)
    {
        // The accessors copy these pointers, not the data: they hold only while the flight is
        // alive and unchanged, and they check no index. Each case passes f a different lambda
        // type, so f has to be generic and return the same type for all of them.
        const QPointF *p = flight.positions.constData();
        const double *vx = flight.speedsX.constData();
        const double *vy = flight.speedsY.constData();
        const double mpp = flight.meterPerPx;
        const double restMass = flight.restMass;
        switch (q) {
        case Quantity::X:
            return f([=](qsizetype i) { return p[i].x() * mpp; });
        case Quantity::Y:
            return f([=](qsizetype i) { return p[i].y() * mpp; });
        case Quantity::SpeedX:
            return f([=](qsizetype i) { return vx[i]; });
        case Quantity::SpeedY:
            return f([=](qsizetype i) { return vy[i]; });
        case Quantity::Speed:
            return f([=](qsizetype i) { return std::hypot(vx[i], vy[i]); });
        case Quantity::KineticEnergy:
            break;
        }
        return f([=](qsizetype i) {
            return Apparatus::kineticEnergy(std::hypot(vx[i], vy[i]), restMass);
        });
    }

    // The thinning of n values at(0) .. at(n - 1): each value is looked at
    // once, in order (seen), and the kept ones are handed on in ascending
    // order (kept(index, value)).
    template<class At, class Seen, class Kept>
    void thin(qsizetype n, qsizetype maxPoints, At at, Seen seen, Kept kept)
    {
        if (n == 0)
            return;
        // Short input is kept whole; below a limit of 2 the first and last point still stay.
        if (n <= std::max<qsizetype>(maxPoints, 2)) {
            for (qsizetype i = 0; i < n; ++i) {
                const double v = at(i);
                seen(v);
                kept(i, v);
            }
            return;
        }
        const double first = at(0);
        seen(first);
        // The first value stands outside the buckets, so the curve starts exactly where the
        // recording does; the last one is treated likewise after the loop.
        kept(0, first);
        // Room for the first and last point besides two per bucket.
        const qsizetype buckets = std::max<qsizetype>((maxPoints - 2) / 2, 1);
        for (qsizetype b = 0; b < buckets; ++b) {
            // The buckets share the n - 2 inner values without gap or overlap. With n = 12 and
            // maxPoints = 10 there are 4 buckets, [1, 3), [3, 6), [6, 8) and [8, 11), and at most
            // 2 + 4 * 2 = 10 points are kept.
            const qsizetype from = 1 + (n - 2) * b / buckets;
            const qsizetype to = 1 + (n - 2) * (b + 1) / buckets; // exclusive
            if (from >= to)
                continue;
            qsizetype lo = from;
            qsizetype hi = from;
            double vLo = at(from);
            seen(vLo);
            double vHi = vLo;
            for (qsizetype i = from + 1; i < to; ++i) {
                const double v = at(i);
                seen(v);
                // Strict comparisons keep the earliest of equal extremes, so in a flat bucket lo
                // and hi stay the same index.
                if (v < vLo)
                    lo = i, vLo = v;
                if (v > vHi)
                    hi = i, vHi = v;
            }
            // Both extremes survive, so a narrow peak is not lost. They are handed on by index
            // rather than by size, and a single index only once.
            if (lo < hi) {
                kept(lo, vLo);
                kept(hi, vHi);
            } else {
                kept(hi, vHi);
                if (hi != lo)
                    kept(lo, vLo);
            }
        }
        const double last = at(n - 1);
        seen(last);
        kept(n - 1, last);
    }

} // namespace

double value(const Flight &flight, Quantity q, qsizetype i)
{
    return withValuesOf(flight, q, [i](auto at) { return at(i); });
}

QList<double> values(const Flight &flight, Quantity q)
{
    // The positions set the count, so both speed lists must be at least as long.
    const qsizetype n = flight.positions.size();
    QList<double> out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        out.append(value(flight, q, i));
    return out;
}

QList<qsizetype> thinnedIndices(const QList<double> &values, qsizetype maxPoints)
{
    QList<qsizetype> out;
    const double *v = values.constData();
    thin(
        values.size(), maxPoints, [v](qsizetype i) { return v[i]; }, [](double) {},
        [&out](qsizetype i, double) { out.append(i); });
    return out;
}

Curve curve(const Flight &flight, Quantity q, qsizetype maxPoints)
{
    Curve c;
    c.quantity = q;
    // One look at each value: no list of all of them is made.
    const auto seen = [&c](double v) {
        // Values that are not finite would spoil the range, so they are left out of it, though
        // thin may still keep them as points. Without a finite value any stays false, and lo and
        // hi mean nothing.
        if (!std::isfinite(v))
            return;
        c.lo = c.any ? std::min(c.lo, v) : v;
        c.hi = c.any ? std::max(c.hi, v) : v;
        c.any = true;
    };
    const auto kept = [&c](qsizetype i, double v) {
        // Both lists grow together: values[k] belongs to the recorded index indices[k].
        c.indices.append(i);
        c.values.append(v);
    };
    // thin runs inside the callback, where the type of the accessor is known, so the switch over q
    // happens once for the whole curve.
    withValuesOf(flight, q, [&](auto at) { thin(flight.positions.size(), maxPoints, at, seen, kept); });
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
    // Zero, negative, NaN and infinite input has no usable logarithm and gets the default Scale.
    if (!(maxAbs > 0) || !std::isfinite(maxAbs))
        return scale;
    // Rounds down to a multiple of 3: 4.5e-7 has the logarithm -6.35, a third of it is -2.12, the
    // floor is -3, and the power -9 gives the prefix n and the number 450.
    const int power = int(std::floor(std::log10(maxAbs) / 3)) * 3;
    // The table has a row for each multiple of 3 from -21 to 15, so the clamped power always finds
    // one; 5e19 is shown with P.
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
    // The least height of the axis, which keeps rounding noise on a constant value from filling
    // the plot. When all is 0 there is no magnitude to take a share of, and the axis runs from -1
    // to 1.
    const double least = magnitude > 0 ? kFlatShare * magnitude : 2.0;
    const double span = hi - lo;
    // The factor 1.1 is the span with its 5 % margin on either side: 0 to 10 becomes -0.5 to 10.5
    // if that height of 11 reaches the least one.
    if (span * 1.1 >= least)
        return { lo - 0.05 * span, hi + 0.05 * span };
    const double centre = lo + span / 2;
    return { centre - least / 2, centre + least / 2 };
}

} // namespace PlotData

#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// The quantities of the last flight that the diagrams plot over time, and
// the thinning that keeps a plot of many recorded points interactive.
namespace PlotData {

enum class Quantity { X, Y, SpeedX, SpeedY, Speed, KineticEnergy };

// The quantities in the order of the choice.
QList<Quantity> quantities();
// "x", "y", "vx", "vy", "|v|", "E_kin": the symbol on the axis.
QString symbol(Quantity q);
// "m", "m/s" or "J".
QString unit(Quantity q);
// The name in the choice, e.g. "x (Ort)".
QString choiceText(Quantity q);

// One recorded flight, as the probe holds it.
struct Flight
{
    const QList<QPointF> &positions; // scene pixels
    const QList<double> &speedsX; // m/s
    const QList<double> &speedsY;
    const QList<double> &times; // s
    double meterPerPx;
    double restMass; // kg
};

// The value of q at recorded index i, in SI units (positions in m).
double value(const Flight &flight, Quantity q, qsizetype i);
// All values of q, one per recorded point.
QList<double> values(const Flight &flight, Quantity q);

// Indices of the points to plot for a series of n values: all of them when
// n <= maxPoints; else the points are split into maxPoints / 2 buckets and
// each keeps its smallest and its largest value (in their order), so peaks
// survive. Always keeps the first and the last index; ascending.
QList<qsizetype> thinnedIndices(const QList<double> &values, qsizetype maxPoints);

// What a diagram plots of q: the thinned indices (thinnedIndices of all
// values), the values at them, and the smallest and largest finite value of
// all (any: whether there is one). Worked out wherever the flight is at hand,
// also on another thread.
struct Curve
{
    Quantity quantity = Quantity::X;
    QList<qsizetype> indices;
    QList<double> values;
    double lo = 0;
    double hi = 0;
    bool any = false;
};
Curve curve(const Flight &flight, Quantity q, qsizetype maxPoints);

// A power of 1000 and its SI prefix for showing values up to maxAbs, so that
// the shown numbers lie between 1 and 1000 ("z" .. "P"; "" for 0).
struct Scale
{
    double factor = 1; // shown value = value / factor
    QString prefix;
};
Scale scaleFor(double maxAbs);

// The value axis for values from lo to hi: a margin of 5 % of their span on
// either side, but never narrower than kFlatShare of their magnitude, so
// that a quantity that hardly changes (constant up to round-off) is a flat
// line, not its noise blown up to the whole height. Values of 0 only get
// -1 .. 1.
constexpr double kFlatShare = 0.02;
struct AxisRange
{
    double min = 0;
    double max = 0;
};
AxisRange axisRange(double lo, double hi);

} // namespace PlotData

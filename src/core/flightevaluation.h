#pragma once

#include <QList>
#include <QPointF>

namespace Integration {
class FieldSnapshot;
struct PathTally;
}

// The evaluation of the last flight that a pupil would do by hand: how long
// and how far it flew, where it ended, how far it was deflected and, for a
// circle in a magnetic field, its radius.
namespace FlightEvaluation {

// A circle through recorded points, fitted by least squares.
struct Circle
{
    bool valid = false;
    QPointF centre; // scene pixels
    double radius = 0; // scene pixels
};

// About how many points of a long run the circle is fitted through: enough
// that the fitted radius of a recorded flight keeps far more than its shown
// digits, few enough that the fit costs next to nothing beside the
// calculation.
constexpr qsizetype kFitPoints = 20000;

// Least-squares circle through points[first .. last] (inclusive): the
// algebraic fit (x^2 + y^2 + D x + E y + F = 0) as the start, then the sum of
// squared distances from the circle made smallest by Gauss-Newton steps.
// Beyond about maxPoints points the sums over all of them are taken from
// every k-th point, weighted by the trapezoid rule (the first and the last
// among them), and from the few after the last multiple of k. Invalid for
// fewer than three points or points on one line.
Circle fitCircle(const QList<QPointF> &points, qsizetype first, qsizetype last,
    qsizetype maxPoints = kFitPoints);

// The part of the flight inside a magnetic region, when there is one: the
// points first .. last all lie in the same single magnetic region and in no
// electric region, no point outside that run lies in a magnetic region.
struct MagneticRun
{
    bool valid = false;
    qsizetype first = 0;
    qsizetype last = 0;
    double fluxDensity = 0; // T
};
MagneticRun singleMagneticRun(
    const QList<QPointF> &positions, const Integration::FieldSnapshot &fields);

struct Result
{
    qsizetype points = 0;
    double flightTime = 0; // s
    double pathLength = 0; // scene pixels
    QPointF endPoint; // the last recorded point, scene pixels
    // Largest distance of a recorded point from the straight line through
    // the start point along the start velocity; none without a start speed.
    bool hasDeflection = false;
    double maxDeflection = 0; // scene pixels
    // Only for a flight with a magnetic run of at least 5 points.
    bool hasCircle = false;
    double fittedRadius = 0; // m
    double textbookRadius = 0; // m, gamma m v / (|q| B) at the run's first point
    double differencePercent = 0; // (fitted - textbook) / textbook * 100
};

// Evaluates the recorded lists (of equal length; empty gives an empty
// result). restMass in kg, charge in As, meterPerPx in m. The path length
// and the deflection are taken from the run's tally when it covers the
// lists, else from a pass over them: the same numbers either way.
Result evaluate(const QList<QPointF> &positions, const QList<double> &speedsX,
    const QList<double> &speedsY, const QList<double> &times, double meterPerPx, double restMass,
    double charge, const Integration::FieldSnapshot &fields,
    const Integration::PathTally *tally = nullptr);

} // namespace FlightEvaluation

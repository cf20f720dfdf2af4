#pragma once

// Small fixtures of the method "genau" over plain values: regions, plates and
// one run into fresh lists, shared by the core's tests of the exact method.

#include "core/exactstep.h"
#include "core/integration.h"

#include <QList>
#include <QPointF>
#include <QTransform>

#include <cmath>
#include <vector>

namespace ExactFixtures {

inline constexpr double kElectronMass = 9.10938188e-31;
inline constexpr double kProtonMass = 1.67262192e-27;
inline constexpr double kE = 1.6e-19;
inline constexpr double kC = Exact::c;
inline const double kPi = std::acos(-1.0);

// A region of size w x h whose item origin stands at pos, optionally turned
// by 'degrees' about that origin.
inline Exact::Region region(QPointF pos, double w, double h, double degrees = 0)
{
    QTransform t;
    t.translate(pos.x(), pos.y());
    t.rotate(degrees);
    Exact::Region r;
    r.toItem = t.inverted();
    r.mapKind = Integration::mapKind(r.toItem);
    r.width = w;
    r.height = h;
    return r;
}

inline Exact::Region eRegion(QPointF pos, double w, double h, double ex, double ey)
{
    Exact::Region r = region(pos, w, h);
    r.ex = ex;
    r.ey = ey;
    return r;
}

inline Exact::Region bRegion(QPointF pos, double w, double h, double bz)
{
    Exact::Region r = region(pos, w, h);
    r.bz = bz;
    return r;
}

struct Run
{
    QList<QPointF> positions;
    QList<double> speedsX;
    QList<double> speedsY;
    QList<double> times;
    Exact::PathResult result;

    Integration::PathLists lists() { return { positions, speedsX, speedsY, times }; }
    double speed(qsizetype i) const { return std::hypot(speedsX.at(i), speedsY.at(i)); }
};

inline Exact::PathInputs inputs(double mass, double charge, double mpp, QPointF v0, int steps,
    double stepLength, double timePerStep = 1e-10)
{
    Exact::PathInputs in;
    in.startSpeedX = v0.x();
    in.startSpeedY = v0.y();
    in.steps = steps;
    in.timePerStep = timePerStep;
    in.particle = { mass, charge, mpp };
    in.adaptiveStepControl = stepLength > 0;
    in.adaptiveStepLength = stepLength;
    return in;
}

inline Run run(const Exact::PathInputs &in, const std::vector<Exact::Region> &regions,
    const std::vector<Exact::Plate> &plates = {})
{
    Run r;
    r.result = Exact::integratePath(in, regions, plates, r.lists());
    return r;
}

inline double relative(double value, double expected)
{
    return std::abs(value - expected) / std::abs(expected);
}

} // namespace ExactFixtures

#pragma once

// The motion of one step of the method "genau" under constant uniform
// fields (E in the drawing plane, B perpendicular to it), in closed form:
// a straight line, a circle, hyperbolic motion, or, where both fields act,
// the exponential of the field tensor in proper time. Besides the state at
// the step's end it tells where along the step the motion turns with
// respect to a direction, so that the whole curved path of a step, not only
// its end, can be tested against region edges and plates.

#include <QPointF>

#include <cmath>

namespace Exact {

// The speed of light in m/s.
constexpr double c = 299792458.0;

struct Fields
{
    double ex = 0; // V/m, scene axes
    double ey = 0;
    double bz = 0; // T along the third axis, into the drawing plane positive
};

struct Particle
{
    double restMass = 0; // kg
    double charge = 0; // As
    double meterPerPx = 0; // m per pixel
};

struct State
{
    QPointF p; // scene pixels
    double ux = 0; // gamma * velocity, m/s
    double uy = 0;
};

inline double gammaOf(double ux, double uy)
{
    return std::sqrt(1.0 + (ux * ux + uy * uy) / (c * c));
}

// sqrt(x^2 + y^2) without hypot's cost where the squares cannot overflow or
// lose digits in the subnormal range.
inline double norm(double x, double y)
{
    const double s = x * x + y * y;
    if (s < 1e300 && s > 1e-300)
        return std::sqrt(s);
    return std::hypot(x, y);
}

// One step's motion from a start state under constant fields. Positions
// along the step are given by a parameter: the lab time, or, where both
// fields act, the proper time.
class Motion
{
public:
    enum class Kind { Free, Magnetic, Electric, Crossed };

    // 'keepMagnitude' > 0: a magnetic step ends with |u| rescaled to it (the
    // magnitude at the region's entry), so that rounding cannot add up.
    // 'gamma' > 0 is the start state's gamma, when the caller has it.
    Motion(const State &s, const Fields &f, const Particle &particle, double keepMagnitude = 0,
        double gamma = 0);

    Kind kind() const { return m_kind; }
    // The parameter at which lab time h has passed.
    double parameterAt(double h) const;
    // The state at a parameter, and its position.
    State stateAt(double parameter) const;
    QPointF positionAt(double parameter) const;
    // The parameters in (0, end) where the velocity is perpendicular to
    // (nx, ny), ascending; at most 'room' of them. Between two of them
    // nx x + ny y changes monotonically.
    int turningParameters(double nx, double ny, double end, double *out, int room) const;
    // The part of a step up to 'end' whose points are all the points of the
    // whole step: a circle once round.
    double coveringEnd(double end) const;
    // No point of the step to lab time h lies farther than this (px) from
    // its start.
    double reach(double h) const;

private:
    State freeAt(double t) const;
    State magneticAt(double t) const;
    State electricAt(double t) const;
    State crossedAt(double tau) const;

    Kind m_kind = Kind::Free;
    State m_s;
    double m_mpp = 0;
    double m_gamma = 1;
    double m_keep = 0;
    // Magnetic: the turning rate (rad/s).
    double m_omega = 0;
    // Electric: du/dt.
    double m_ax = 0;
    double m_ay = 0;
    // Crossed: the field tensor G on (gamma c, ux, uy) per unit proper time,
    // G u0 and G^2 u0, and kappa with G^3 = kappa G.
    double m_g01 = 0, m_g02 = 0, m_g12 = 0;
    double m_a0 = 0, m_a1 = 0, m_a2 = 0;
    double m_b0 = 0, m_b1 = 0, m_b2 = 0;
    double m_kappa = 0;
    double m_w0 = 0; // gamma c
    double m_fieldAccel = 0; // |q E| / m
};

} // namespace Exact

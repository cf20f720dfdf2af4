#include "core/exactmotion.h"

#include <algorithm>
#include <cmath>

namespace Exact {

namespace {

    const double kPi = std::acos(-1.0);
    const double kTwoPi = 2 * kPi;
    const double kHalfPi = 0.5 * kPi;

    // Stumpff's functions c_n(z) = sum_j (-z)^j / (2j + n)!, n = 1, 2, 3:
    // sin sqrt z / sqrt z, (1 - cos sqrt z) / z, (sqrt z - sin sqrt z) / z^1.5
    // for z > 0 and their hyperbolic forms for z < 0, without the
    // cancellation of those forms near z = 0.
    struct Stumpff
    {
        double c1, c2, c3;
    };

    // 1 / ((2j + n - 1)(2j + n)) for j = 1 .. 12, n = 1, 2, 3.
    struct SeriesFactors
    {
        double f[3][13];
        SeriesFactors()
        {
            for (int n = 1; n <= 3; ++n)
                for (int j = 1; j <= 12; ++j)
                    f[n - 1][j] = 1.0 / double((2 * j + n - 1) * (2 * j + n));
        }
    };
    const SeriesFactors kFactors;

    // n! c_n(z) for |z| < 1, summed until the terms no longer count.
    inline double stumpffSeries(double z, int n)
    {
        const double *f = kFactors.f[n - 1];
        double term = 1;
        double sum = 1;
        for (int j = 1; j <= 12; ++j) {
            term *= -z * f[j];
            sum += term;
            if (std::abs(term) <= 1e-17 * sum)
                break;
        }
        return sum;
    }

    inline Stumpff stumpff(double z)
    {
        if (std::abs(z) < 1)
            return { stumpffSeries(z, 1), stumpffSeries(z, 2) * 0.5,
                stumpffSeries(z, 3) * (1.0 / 6.0) };
        if (z > 0) {
            const double s = std::sqrt(z);
            const double sn = std::sin(s);
            const double h = std::sin(0.5 * s);
            return { sn / s, 2 * h * h / z, (s - sn) / (z * s) };
        }
        const double s = std::sqrt(-z);
        const double sh = std::sinh(s);
        const double h = std::sinh(0.5 * s);
        return { sh / s, 2 * h * h / -z, (sh - s) / (-z * s) };
    }

    // The real roots of a x^2 + b x + c = 0 without cancellation; how many.
    int quadraticRoots(double a, double b, double c, double *roots)
    {
        if (a == 0) {
            if (b == 0)
                return 0;
            roots[0] = -c / b;
            return 1;
        }
        const double d = b * b - 4 * a * c;
        if (d < 0 || !std::isfinite(d))
            return 0;
        const double q = -0.5 * (b + std::copysign(std::sqrt(d), b));
        if (q == 0) {
            roots[0] = 0;
            return 1;
        }
        roots[0] = q / a;
        roots[1] = c / q;
        return 2;
    }

    // Appends the times start + k * period in (0, end), as long as there is room.
    void addPeriodic(double start, double period, double end, double *out, int &n, int room)
    {
        for (double t = start; t < end && n < room; t += period) {
            if (t > 0)
                out[n++] = t;
            if (!(period > 0))
                break;
        }
    }

} // namespace

Motion::Motion(
    const State &s, const Fields &f, const Particle &pt, double keepMagnitude, double gamma)
    : m_s(s)
    , m_mpp(pt.meterPerPx)
    , m_gamma(gamma > 0 ? gamma : gammaOf(s.ux, s.uy))
    , m_keep(keepMagnitude)
{
    const double k = pt.charge / pt.restMass;
    const double ax = k * f.ex;
    const double ay = k * f.ey;
    const bool electric = ax != 0 || ay != 0;
    const bool magnetic = pt.charge * f.bz != 0;
    if (electric && magnetic) {
        m_kind = Kind::Crossed;
        m_g01 = ax / c;
        m_g02 = ay / c;
        m_g12 = k * f.bz;
        m_w0 = m_gamma * c;
        m_a0 = m_g01 * s.ux + m_g02 * s.uy;
        m_a1 = m_g01 * m_w0 + m_g12 * s.uy;
        m_a2 = m_g02 * m_w0 - m_g12 * s.ux;
        m_b0 = m_g01 * m_a1 + m_g02 * m_a2;
        m_b1 = m_g01 * m_a0 + m_g12 * m_a2;
        m_b2 = m_g02 * m_a0 - m_g12 * m_a1;
        m_kappa = m_g01 * m_g01 + m_g02 * m_g02 - m_g12 * m_g12;
        m_fieldAccel = norm(ax, ay);
    } else if (electric) {
        m_kind = Kind::Electric;
        m_ax = ax;
        m_ay = ay;
    } else if (magnetic && (s.ux != 0 || s.uy != 0)) {
        // (At rest, a magnetic field does nothing.)
        m_omega = pt.charge * f.bz / (pt.restMass * m_gamma);
        m_kind = std::isfinite(m_omega) ? Kind::Magnetic : Kind::Free;
    }
}

double Motion::parameterAt(double h) const
{
    if (m_kind != Kind::Crossed)
        return h;
    // c t(tau) = tau w0 + S2 a0 + S3 b0, rising with slope w(tau) >= c: so
    // tau lies in (0, h], and Newton's steps from the second-order guess
    // reach it. Their convergence is quadratic with a factor of the change of
    // gamma over the step: once a correction is below 1e-8 of tau, the error
    // left is below round-off.
    const double target = c * h;
    double tau = h / m_gamma;
    tau -= 0.5 * tau * tau * m_a0 / m_w0;
    if (!(tau > 0 && tau <= h))
        tau = h / m_gamma;
    for (int i = 0; i < 60; ++i) {
        const double z = -m_kappa * tau * tau;
        const Stumpff s = stumpff(z);
        const double s1 = tau * s.c1;
        const double s2 = tau * tau * s.c2;
        const double s3 = tau * tau * tau * s.c3;
        const double f = tau * m_w0 + s2 * m_a0 + s3 * m_b0 - target;
        const double slope = m_w0 + s1 * m_a0 + s2 * m_b0;
        double next = tau - f / slope;
        if (!(next > 0))
            next = 0.5 * tau;
        if (next > h)
            next = h;
        const double change = std::abs(next - tau);
        tau = next;
        if (!(change > 1e-8 * tau))
            break;
    }
    return tau;
}

State Motion::freeAt(double t) const
{
    State r = m_s;
    r.p = QPointF(
        m_s.p.x() + m_s.ux / m_gamma * t / m_mpp, m_s.p.y() + m_s.uy / m_gamma * t / m_mpp);
    return r;
}

// A circle at the constant gamma: the velocity turns by theta = omega t, the
// position moves along the exact arc.
State Motion::magneticAt(double t) const
{
    const double theta = m_omega * t;
    if (theta == 0 || !std::isfinite(theta))
        return freeAt(t);
    const double sh = std::sin(0.5 * theta);
    const double ch = std::cos(0.5 * theta);
    const double sn = 2 * sh * ch;
    const double cm1 = 2 * sh * sh;
    const double cs = 1 - cm1;
    State r;
    r.ux = m_s.ux * cs + m_s.uy * sn;
    r.uy = -m_s.ux * sn + m_s.uy * cs;
    // The turn keeps |u|: the magnitude is set back to the one the motion
    // keeps, so that the rounding of many turns cannot add up.
    const double keep = (m_keep > 0 ? m_keep : norm(m_s.ux, m_s.uy)) / norm(r.ux, r.uy);
    r.ux *= keep;
    r.uy *= keep;
    const double k1 = t * sn / theta;
    const double k2 = t * cm1 / theta;
    const double dx = (m_s.ux * k1 + m_s.uy * k2) / m_gamma;
    const double dy = (-m_s.ux * k2 + m_s.uy * k1) / m_gamma;
    r.p = QPointF(m_s.p.x() + dx / m_mpp, m_s.p.y() + dy / m_mpp);
    return r;
}

// Hyperbolic motion: the momentum grows linearly, the displacement along the
// force is h (u0 + u1) / (gamma0 + gamma1) (the energy gained over the force,
// free of cancellation), across it an asinh difference.
State Motion::electricAt(double h) const
{
    const double a = norm(m_ax, m_ay);
    const double ex = m_ax / a;
    const double ey = m_ay / a;
    const double nx = -ey;
    const double ny = ex;
    const double par0 = m_s.ux * ex + m_s.uy * ey;
    const double perp = m_s.ux * nx + m_s.uy * ny;
    const double par1 = par0 + a * h;
    State r;
    r.ux = m_s.ux + m_ax * h;
    r.uy = m_s.uy + m_ay * h;
    const double g0 = m_gamma;
    const double g1 = gammaOf(r.ux, r.uy);
    const double dPar = h * (par0 + par1) / (g0 + g1);
    double dPerp = 0;
    if (perp != 0) {
        const double A = std::sqrt(c * c + perp * perp);
        const double x0 = par0 / A;
        const double x1 = par1 / A;
        double S;
        if (x0 * x1 > 0) {
            // asinh x1 - asinh x0 = asinh(x1 sqrt(1 + x0^2) - x0 sqrt(1 + x1^2)),
            // the argument written without the difference of near numbers.
            const double D = (a * h / A) * (x1 + x0)
                / (x1 * std::sqrt(1 + x0 * x0) + x0 * std::sqrt(1 + x1 * x1));
            // Small steps: the series, exact to round-off below 1e-3.
            const double D2 = D * D;
            S = std::abs(D) < 1e-3 ? D * (1 - D2 * (1.0 / 6 - D2 * (3.0 / 40))) : std::asinh(D);
        } else {
            S = std::asinh(x1) - std::asinh(x0);
        }
        dPerp = perp * c * S / a;
    }
    r.p = QPointF(
        m_s.p.x() + (dPar * ex + dPerp * nx) / m_mpp, m_s.p.y() + (dPar * ey + dPerp * ny) / m_mpp);
    return r;
}

// u(tau) = exp(G tau) u0 = u0 + S1 G u0 + S2 G^2 u0 and its integral, the
// displacement tau u0 + S2 G u0 + S3 G^2 u0, with S_n = tau^n c_n(-kappa tau^2):
// circular (E < c B), parabolic (E = c B) or hyperbolic (E > c B) in one form.
State Motion::crossedAt(double tau) const
{
    const Stumpff s = stumpff(-m_kappa * tau * tau);
    const double s1 = tau * s.c1;
    const double s2 = tau * tau * s.c2;
    const double s3 = tau * tau * tau * s.c3;
    State r;
    r.ux = m_s.ux + s1 * m_a1 + s2 * m_b1;
    r.uy = m_s.uy + s1 * m_a2 + s2 * m_b2;
    r.p = QPointF(m_s.p.x() + (tau * m_s.ux + s2 * m_a1 + s3 * m_b1) / m_mpp,
        m_s.p.y() + (tau * m_s.uy + s2 * m_a2 + s3 * m_b2) / m_mpp);
    return r;
}

State Motion::stateAt(double parameter) const
{
    switch (m_kind) {
    case Kind::Free:
        return freeAt(parameter);
    case Kind::Magnetic:
        return magneticAt(parameter);
    case Kind::Electric:
        return electricAt(parameter);
    case Kind::Crossed:
        return crossedAt(parameter);
    }
    return m_s;
}

QPointF Motion::positionAt(double parameter) const
{
    return stateAt(parameter).p;
}

int Motion::turningParameters(double nx, double ny, double end, double *out, int room) const
{
    int n = 0;
    switch (m_kind) {
    case Kind::Free:
        break;
    case Kind::Magnetic: {
        // n . u(theta) = A cos theta + B sin theta vanishes at
        // theta = atan2(B, A) + pi / 2 + k pi.
        const double A = nx * m_s.ux + ny * m_s.uy;
        const double B = nx * m_s.uy - ny * m_s.ux;
        if (A == 0 && B == 0)
            break;
        const double base = std::atan2(B, A) + kHalfPi;
        const double span = std::abs(m_omega) * end;
        double theta = std::fmod(m_omega > 0 ? base : -base, kPi);
        if (theta <= 0)
            theta += kPi;
        for (; theta < span && n < room; theta += kPi)
            out[n++] = theta / std::abs(m_omega);
        break;
    }
    case Kind::Electric: {
        const double along = nx * m_ax + ny * m_ay;
        if (along != 0) {
            const double t = -(nx * m_s.ux + ny * m_s.uy) / along;
            if (t > 0 && t < end && room > 0)
                out[n++] = t;
        }
        break;
    }
    case Kind::Crossed: {
        // n . u(tau) = alpha + beta S1 + gamma S2; with tan (or tanh) of half
        // the phase as the unknown it becomes the quadratic
        // (gamma / 2 - alpha kappa / 4) s^2 + beta s + alpha = 0, tau = s where
        // kappa = 0.
        const double alpha = nx * m_s.ux + ny * m_s.uy;
        const double beta = nx * m_a1 + ny * m_a2;
        const double gam = nx * m_b1 + ny * m_b2;
        const double lead = 0.5 * gam - 0.25 * alpha * m_kappa;
        double roots[2];
        const int count = quadraticRoots(lead, beta, alpha, roots);
        if (m_kappa < 0) {
            const double omega = std::sqrt(-m_kappa);
            const double period = kTwoPi / omega;
            for (int i = 0; i < count; ++i) {
                double tau = 2 * std::atan(0.5 * omega * roots[i]) / omega;
                if (tau <= 0)
                    tau += period;
                addPeriodic(tau, period, end, out, n, room);
            }
            if (lead == 0 && count < 2)
                addPeriodic(0.5 * period, period, end, out, n, room);
        } else if (m_kappa > 0) {
            const double k = std::sqrt(m_kappa);
            for (int i = 0; i < count; ++i) {
                const double x = 0.5 * k * roots[i];
                if (std::abs(x) < 1) {
                    const double tau = 2 * std::atanh(x) / k;
                    if (tau > 0 && tau < end && n < room)
                        out[n++] = tau;
                }
            }
        } else {
            for (int i = 0; i < count; ++i) {
                if (roots[i] > 0 && roots[i] < end && n < room)
                    out[n++] = roots[i];
            }
        }
        std::sort(out, out + n);
        break;
    }
    }
    return n;
}

double Motion::coveringEnd(double end) const
{
    if (m_kind == Kind::Magnetic)
        return std::min(end, kTwoPi / std::abs(m_omega));
    return end;
}

double Motion::reach(double h) const
{
    const double u0 = norm(m_s.ux, m_s.uy);
    double speed = u0 / m_gamma;
    if (m_kind == Kind::Electric) {
        const double ux = m_s.ux + m_ax * h;
        const double uy = m_s.uy + m_ay * h;
        // |u| is convex along the step: its largest value is at an end.
        speed = std::max(speed, norm(ux, uy) / gammaOf(ux, uy));
    } else if (m_kind == Kind::Crossed) {
        // gamma changes by q E . dx / (m c^2), at most |q E| / m * h / c.
        const double gm1 = (u0 / c) * (u0 / c) / (m_gamma + 1) + m_fieldAccel * h / c;
        speed = c * std::sqrt(gm1 * (gm1 + 2)) / (gm1 + 1);
        speed = std::min(speed, c);
    }
    return speed * h / m_mpp * (1 + 1e-9) + 1e-12;
}

} // namespace Exact

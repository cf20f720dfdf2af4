/*
 * Turns a field snapshot into flat arrays and steps one charged particle through them, either by
 * an Euler-like rule or by the step function of Exact. The arrangement has to be built first, and
 * the Record has to be reserved for at least in.steps points, because the loops write through raw
 * pointers with no bounds check. Both loops sum the fields at the current point, choose a time
 * step and work out the next point. They end early when that point is not finite, is out of range
 * or lies across a plate. On request the stored points are then thinned into a drawable path.
 */
#include "minimal_loop.h"
#include "core/pathgeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Floor {

namespace {

    // Copies the six affine terms only. A General map aborts the run, since contains() has no
    // perspective divide and would give wrong answers for it.
    Region plainRegion(const Integration::RegionSample &r)
    {
        if (r.mapKind == Integration::MapKind::General) {
            std::fprintf(stderr, "minimal loop: only affine regions\n");
            std::abort();
        }
        Region p;
        p.translateOnly = r.mapKind == Integration::MapKind::Translate;
        p.m11 = r.toItem.m11();
        p.m12 = r.toItem.m12();
        p.m21 = r.toItem.m21();
        p.m22 = r.toItem.m22();
        p.dx = r.toItem.dx();
        p.dy = r.toItem.dy();
        p.width = r.width;
        p.height = r.height;
        return p;
    }

    // Maps the scene point into the region's own coordinates and compares it there, edges
    // included. With dx = -100 and width 50, x = 150 gives lx = 50 and is inside, while x = 151 is
    // outside.
    inline bool contains(const Region &r, double x, double y)
    {
        double lx, ly;
        if (r.translateOnly) {
            lx = x + r.dx;
            ly = y + r.dy;
        } else {
            lx = r.m11 * x + r.m21 * y + r.dx;
            ly = r.m12 * x + r.m22 * y + r.dy;
        }
        return lx >= 0 && lx <= r.width && ly >= 0 && ly <= r.height;
    }

    // Keeps 10 px clear of the int range: 2147483637 still passes, 2147483638 does not. A NaN
    // makes every comparison false, so callers test for finite values first.
    inline bool leaves(double x, double y)
    {
        return x + 10 > 2147483647.0 || x - 10 < -2147483648.0 || y + 10 > 2147483647.0
            || y - 10 < -2147483648.0;
    }

    // The plate test for the plates whose scene bounds the step's box meets.
    bool plateHit(const Arrangement &a, double x0, double y0, double x1, double y1)
    {
        if (a.plates.empty())
            return false;
        const double minX = std::min(x0, x1), maxX = std::max(x0, x1);
        const double minY = std::min(y0, y1), maxY = std::max(y0, y1);
        // The slack grows with the coordinates to absorb rounding: at 2e6 px it is 0.001 + 0.002 =
        // 0.003 px.
        const double margin = 1e-3
            + 1e-9
                * std::max(std::max(std::abs(minX), std::abs(maxX)),
                    std::max(std::abs(minY), std::abs(maxY)));
        for (const Plate &p : a.plates) {
            if (maxX < p.left - margin || minX > p.right + margin || maxY < p.top - margin
                || minY > p.bottom + margin)
                continue;
            // The path is built only for plates that survive the box check, which spares most of
            // the cost in a step far from them.
            QPainterPath segment(QPointF(x0, y0));
            segment.lineTo(x1, y1);
            if (Integration::plateTouchesScenePath(*p.sample, segment))
                return true;
        }
        return false;
    }

    // Reads the first out.n points, so n must be set before the call. The path is replaced, not
    // extended.
    void thin(Record &out)
    {
        const double *x = out.x.data();
        const double *y = out.y.data();
        out.path = QPainterPath();
        out.path.addPolygon(PathGeometry::simplified(
            out.n, [x, y](qsizetype j) { return QPointF(x[j], y[j]); },
            PathGeometry::levelTolerance(0)));
    }

} // namespace

Arrangement plainArrangement(const Integration::FieldSnapshot &snapshot)
{
    Arrangement a;
    for (const Integration::EFieldSample &e : snapshot.eFields) {
        a.electric.push_back({ plainRegion(e.region), e.direction.rotation, e.direction.sinTheta,
            e.direction.cosTheta, e.fieldPower });
        a.exactRegions.push_back(Exact::electricRegion(e));
    }
    for (const Integration::BFieldSample &b : snapshot.bFields) {
        a.magnetic.push_back({ plainRegion(b.region), b.fluxDensity, b.intoPlane });
        a.exactRegions.push_back(Exact::magneticRegion(b));
    }
    // The loop variable is a reference, so &s.plate points into the snapshot itself and not into a
    // temporary copy.
    for (const Integration::StopperSample &s : snapshot.stoppers)
        a.plates.push_back(
            { s.reach.left(), s.reach.top(), s.reach.right(), s.reach.bottom(), &s.plate });
    return a;
}

// Allocates at least one element, so the start point can be stored even for n = 0. Unlike a
// vector's reserve, a second call discards the contents.
void Array::reserve(qsizetype n)
{
    m_data.reset(new double[size_t(std::max<qsizetype>(n, 1))]);
    Integration::adviseHugePages(m_data.get(), size_t(std::max<qsizetype>(n, 1)) * sizeof(double));
}

void Record::reserve(qsizetype points)
{
    for (Array *a : { &x, &y, &vx, &vy, &t })
        a->reserve(points);
}

// A step that fails a stop test is not stored, so the record ends at the last accepted point.
// Without 'drawn', out.path keeps whatever it held before.
void describedPath(const Integration::PathInputs &in, double restMass, const Arrangement &a,
    Record &out, bool drawn)
{
    double *X = out.x.data(), *Y = out.y.data(), *VX = out.vx.data(), *VY = out.vy.data(),
           *T = out.t.data();
    double x = in.start.x(), y = in.start.y(), vx = in.startSpeedX, vy = in.startSpeedY, t = 0;
    X[0] = x;
    Y[0] = y;
    VX[0] = vx;
    VY[0] = vy;
    T[0] = t;
    qsizetype n = 1;
    double dt = in.timePerStep;
    const double mpp = in.meterPerPx;
    const double s = in.adaptiveStepLength * mpp;
    const double q = in.charge;
    const double pi = Integration::pi;
    double length = 0, maxCross = 0;
    for (int i = 1; i < in.steps; ++i) {
        const double v = std::sqrt(vx * vx + vy * vy);
        double m = restMass;
        if (v >= 29979245.8) {
            // Euler steps can push v past the speed of light. The cap, the next double below c,
            // keeps beta under 1 and the root above zero.
            const double beta = std::min(v, 299792457.99999994) / 299792458.0;
            m = restMass / std::sqrt(1 - beta * beta);
        }
        double fx = 0, fy = 0;
        for (const Electric &e : a.electric) {
            if (!contains(e.region, x, y))
                continue;
            const double f = e.fieldPower * q;
            // At 180 the x part is left out, and at 90 and 270 the y part, so a rounding residue
            // in the stored sine or cosine cannot add a small false force.
            if (e.rotation != 180)
                fx -= f * e.sinTheta;
            if (e.rotation != 90 && e.rotation != 270)
                fy += f * e.cosTheta;
        }
        // The direction terms depend on the velocity only: worked out once
        // per step and direction, when a region needs them.
        bool havePhi = false, haveIn = false, haveOut = false;
        double phi = 0, cosIn = 0, sinIn = 0, cosOut = 0, sinOut = 0;
        for (const Magnetic &b : a.magnetic) {
            if (!contains(b.region, x, y))
                continue;
            if (!havePhi) {
                phi = std::atan2(vy, vx);
                havePhi = true;
            }
            // The force stands at a right angle to the velocity. For a positive charge moving
            // along +x, phi is 0 and a field into the plane pushes towards -y, one out of the
            // plane towards +y.
            const double f = q * v * b.fluxDensity;
            if (b.intoPlane) {
                if (!haveIn) {
                    cosIn = std::cos(phi - pi * 0.5);
                    sinIn = std::sin(phi - pi * 0.5);
                    haveIn = true;
                }
                fx += f * cosIn;
                fy += f * sinIn;
            } else {
                if (!haveOut) {
                    cosOut = std::cos(pi * 0.5 + phi);
                    sinOut = std::sin(pi * 0.5 + phi);
                    haveOut = true;
                }
                fx += f * cosOut;
                fy += f * sinOut;
            }
        }
        const double force = std::sqrt(fx * fx + fy * fy);
        // The root is the speed reached after distance s under the present acceleration, so a step
        // covers at most s. At v = 1e6 without force, s = 1e-3 gives dt = 1e-9. With neither speed
        // nor force the root would be 0, so the previous dt stays.
        if (in.adaptiveStepControl && (force != 0 || v != 0))
            dt = s / std::sqrt(v * v + 2 * (force / m) * s);
        const double nvx = vx + (fx / m) * dt;
        const double nvy = vy + (fy / m) * dt;
        // Uses the old velocity plus the acceleration term, not nvx; dividing by mpp turns metres
        // into pixels.
        const double nx = x + (dt * vx + (0.5 * fx / m) * dt * dt) / mpp;
        const double ny = y + (dt * vy + (0.5 * fy / m) * dt * dt) / mpp;
        if (!std::isfinite(nx) || !std::isfinite(ny) || !std::isfinite(nvx) || !std::isfinite(nvy)
            || leaves(nx, ny) || plateHit(a, x, y, nx, ny))
            break;
        const double sx = nx - x, sy = ny - y;
        length += std::sqrt(sx * sx + sy * sy);
        // Divided by the start speed, this is the sideways distance from the initial direction:
        // with start speed (2e6, 0), a point 3 px off gives 6e6.
        const double cross
            = std::abs(in.startSpeedX * (ny - in.start.y()) - in.startSpeedY * (nx - in.start.x()));
        if (cross > maxCross)
            maxCross = cross;
        x = nx;
        y = ny;
        vx = nvx;
        vy = nvy;
        t = t + dt;
        X[n] = x;
        Y[n] = y;
        VX[n] = vx;
        VY[n] = vy;
        T[n] = t;
        ++n;
    }
    out.n = n;
    out.length = length;
    out.maxCross = maxCross;
    if (drawn)
        thin(out);
}

// Runs the same loop on a state that carries gamma times velocity. It does not write out.length or
// out.maxCross, so values from an earlier describedPath stay there.
void exactPath(const Exact::PathInputs &in, const Arrangement &a, Record &out, bool drawn)
{
    double *X = out.x.data(), *Y = out.y.data(), *VX = out.vx.data(), *VY = out.vy.data(),
           *T = out.t.data();
    Exact::State s = Exact::stateFromVelocity(in.start, in.startSpeedX, in.startSpeedY);
    double t = 0;
    X[0] = in.start.x();
    Y[0] = in.start.y();
    VX[0] = in.startSpeedX;
    VY[0] = in.startSpeedY;
    T[0] = t;
    qsizetype n = 1;
    double dt = in.timePerStep;
    const Exact::Particle &pt = in.particle;
    const double stepLength = in.adaptiveStepLength * pt.meterPerPx;
    for (int i = 1; i < in.steps; ++i) {
        Exact::Fields f;
        for (const Exact::Region &r : a.exactRegions) {
            if (!Exact::contains(r, s.p))
                continue;
            f.ex += r.ex;
            f.ey += r.ey;
            f.bz += r.bz;
        }
        const double g = Exact::gammaOf(s.ux, s.uy);
        const double vx = s.ux / g;
        const double vy = s.uy / g;
        const double v = std::hypot(vx, vy);
        // This force only sets the adaptive dt; Exact::step receives the fields themselves.
        const double fx = pt.charge * (f.ex + vy * f.bz);
        const double fy = pt.charge * (f.ey - vx * f.bz);
        const double force = std::hypot(fx, fy);
        if (in.adaptiveStepControl && (force != 0 || v != 0))
            dt = stepLength / std::sqrt(v * v + 2 * (force / (g * pt.restMass)) * stepLength);
        const Exact::State next = Exact::step(s, f, pt, dt);
        if (!std::isfinite(next.p.x()) || !std::isfinite(next.p.y()) || !std::isfinite(next.ux)
            || !std::isfinite(next.uy) || leaves(next.p.x(), next.p.y())
            || plateHit(a, s.p.x(), s.p.y(), next.p.x(), next.p.y()))
            break;
        s = next;
        t = t + dt;
        // Converted back from the state so that the lists hold velocities, as describedPath stores
        // them.
        const QPointF vNext = Exact::velocityOf(s);
        X[n] = s.p.x();
        Y[n] = s.p.y();
        VX[n] = vNext.x();
        VY[n] = vNext.y();
        T[n] = t;
        ++n;
    }
    out.n = n;
    if (drawn)
        thin(out);
}

} // namespace Floor

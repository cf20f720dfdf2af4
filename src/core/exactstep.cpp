#include "core/exactstep.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Exact {

namespace {

    // A step ends this far (pixels) past the edge it meets, so that the
    // point where it ends lies on the new side and the next step starts
    // with the right fields.
    constexpr double kEdgeBand = 1e-10;
    // Bisection stops when the two candidate end points are this close.
    constexpr double kResolution = 5e-11;
    constexpr int kMaxBisections = 200;

    inline QPointF toItem(const QTransform &t, Integration::MapKind kind, QPointF p)
    {
        return Integration::mapToItem(t, kind, p);
    }

    inline double distance(QPointF a, QPointF b)
    {
        return std::hypot(a.x() - b.x(), a.y() - b.y());
    }

    // Whether both ends lie clearly beyond one edge line of [l, r] x [t, b]:
    // the segment then misses the rectangle, as clip() below would find,
    // without its divisions. The band keeps rounding out of the answer.
    inline bool clearlyApart(QPointF a, QPointF b, double l, double t, double r, double bottom)
    {
        const double band = 1e-9
            * std::max(std::max(std::max(std::abs(a.x()), std::abs(b.x())),
                           std::max(std::abs(a.y()), std::abs(b.y()))),
                std::max(
                    std::max(std::abs(l), std::abs(r)), std::max(std::abs(t), std::abs(bottom))));
        return std::max(a.x(), b.x()) < l - band || std::min(a.x(), b.x()) > r + band
            || std::max(a.y(), b.y()) < t - band || std::min(a.y(), b.y()) > bottom + band;
    }

    // Liang-Barsky against the closed rectangle [l, r] x [t, b].
    bool clip(
        QPointF a, QPointF b, double l, double t, double r, double bottom, double *s0, double *s1)
    {
        double t0 = 0;
        double t1 = 1;
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        const auto edge = [&](double p, double q) {
            if (p == 0)
                return q >= 0;
            const double ratio = q / p;
            if (p < 0) {
                if (ratio > t1)
                    return false;
                t0 = std::max(t0, ratio);
            } else {
                if (ratio < t0)
                    return false;
                t1 = std::min(t1, ratio);
            }
            return true;
        };
        if (!(edge(-dx, a.x() - l) && edge(dx, r - a.x()) && edge(-dy, a.y() - t)
                && edge(dy, bottom - a.y())))
            return false;
        if (s0)
            *s0 = t0;
        if (s1)
            *s1 = t1;
        return true;
    }

    // The fields at time t; a static region adds its field unchanged.
    Fields fieldsOf(const std::vector<Region> &regions, const std::vector<char> &inside, double t)
    {
        Fields f;
        for (size_t i = 0; i < regions.size(); ++i) {
            if (!inside[i])
                continue;
            const Region &r = regions[i];
            if (r.frequency == 0) {
                f.ex += r.ex;
                f.ey += r.ey;
            } else {
                const double k = Integration::fieldPowerAt(1.0, r.frequency, r.phase, t);
                f.ex += r.ex * k;
                f.ey += r.ey * k;
            }
            f.bz += r.bz;
        }
        return f;
    }

    // The longest step the alternating regions holding the point allow (0
    // for none).
    double stepLimitOf(const std::vector<Region> &regions, const std::vector<char> &inside)
    {
        double limit = 0;
        for (size_t i = 0; i < regions.size(); ++i) {
            if (inside[i])
                limit = Integration::tighterStepLimit(
                    limit, Integration::alternatingStepLimit(regions[i].frequency));
        }
        return limit;
    }

    State stepFree(const State &s, const Particle &pt, double h)
    {
        const double g = gammaOf(s.ux, s.uy);
        State r = s;
        r.p = QPointF(
            s.p.x() + s.ux / g * h / pt.meterPerPx, s.p.y() + s.uy / g * h / pt.meterPerPx);
        return r;
    }

    // Hyperbolic motion: the momentum grows linearly, the displacement along
    // the force is h (u0 + u1) / (gamma0 + gamma1) (the energy gained over the
    // force, free of cancellation), across it an asinh difference.
    State stepElectric(const State &s, double ax, double ay, const Particle &pt, double h)
    {
        const double a = std::hypot(ax, ay);
        const double ex = ax / a;
        const double ey = ay / a;
        const double nx = -ey;
        const double ny = ex;
        const double par0 = s.ux * ex + s.uy * ey;
        const double perp = s.ux * nx + s.uy * ny;
        const double par1 = par0 + a * h;
        State r;
        r.ux = s.ux + ax * h;
        r.uy = s.uy + ay * h;
        const double g0 = gammaOf(s.ux, s.uy);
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
                S = std::asinh(D);
            } else {
                S = std::asinh(x1) - std::asinh(x0);
            }
            dPerp = perp * c * S / a;
        }
        r.p = QPointF(s.p.x() + (dPar * ex + dPerp * nx) / pt.meterPerPx,
            s.p.y() + (dPar * ey + dPerp * ny) / pt.meterPerPx);
        return r;
    }

    // A circle at the constant gamma: the velocity turns by theta = omega h,
    // the position moves along the exact arc.
    State stepMagnetic(const State &s, double bz, const Particle &pt, double h)
    {
        const double g = gammaOf(s.ux, s.uy);
        const double omega = pt.charge * bz / (pt.restMass * g);
        const double theta = omega * h;
        if (theta == 0 || !std::isfinite(theta))
            return stepFree(s, pt, h);
        const double sh = std::sin(0.5 * theta);
        const double ch = std::cos(0.5 * theta);
        const double sn = 2 * sh * ch;
        const double cm1 = 2 * sh * sh;
        const double cs = 1 - cm1;
        State r;
        r.ux = s.ux * cs + s.uy * sn;
        r.uy = -s.ux * sn + s.uy * cs;
        // The turn keeps |u|; its rounding would add up over many steps.
        const double keep = std::hypot(s.ux, s.uy) / std::hypot(r.ux, r.uy);
        r.ux *= keep;
        r.uy *= keep;
        const double k1 = h * sn / theta;
        const double k2 = h * cm1 / theta;
        const double dx = (s.ux * k1 + s.uy * k2) / g;
        const double dy = (-s.ux * k2 + s.uy * k1) / g;
        r.p = QPointF(s.p.x() + dx / pt.meterPerPx, s.p.y() + dy / pt.meterPerPx);
        return r;
    }

    // Relativistic Boris push between two half drifts.
    State stepBoris(const State &s, double ax, double ay, double bz, const Particle &pt, double h)
    {
        const double half = 0.5 * h;
        const double g0 = gammaOf(s.ux, s.uy);
        const double xh = s.p.x() + s.ux / g0 * half / pt.meterPerPx;
        const double yh = s.p.y() + s.uy / g0 * half / pt.meterPerPx;
        const double umx = s.ux + ax * half;
        const double umy = s.uy + ay * half;
        const double gm = gammaOf(umx, umy);
        const double tau = pt.charge * bz / (pt.restMass * gm) * half;
        const double upx = umx + umy * tau;
        const double upy = umy - umx * tau;
        const double sigma = 2 * tau / (1 + tau * tau);
        State r;
        r.ux = umx + upy * sigma + ax * half;
        r.uy = umy - upx * sigma + ay * half;
        const double g1 = gammaOf(r.ux, r.uy);
        r.p = QPointF(xh + r.ux / g1 * half / pt.meterPerPx, yh + r.uy / g1 * half / pt.meterPerPx);
        return r;
    }

    struct Violation
    {
        bool any = false;
        int plate = -1; // the plate whose touch comes first along the step
        double plateAt = 2;
    };

    // Whether the step from p to q leaves a region it started in, reaches
    // into one it did not start in, or touches a plate.
    Violation check(const std::vector<Region> &regions, const std::vector<QPointF> &localStart,
        const std::vector<char> &inside, const std::vector<Plate> &plates, QPointF p, QPointF q)
    {
        Violation v;
        for (size_t i = 0; i < regions.size(); ++i) {
            const Region &r = regions[i];
            const QPointF lq = toItem(r.toItem, r.mapKind, q);
            if (inside[i]) {
                if (lq.x() < -kEdgeBand || lq.x() > r.width + kEdgeBand || lq.y() < -kEdgeBand
                    || lq.y() > r.height + kEdgeBand) {
                    v.any = true;
                    break;
                }
            } else {
                // A region narrower than the band counts as its centre line.
                const double bx = std::min(kEdgeBand, 0.5 * r.width);
                const double by = std::min(kEdgeBand, 0.5 * r.height);
                if (!clearlyApart(localStart[i], lq, bx, by, r.width - bx, r.height - by)
                    && clip(
                        localStart[i], lq, bx, by, r.width - bx, r.height - by, nullptr, nullptr)) {
                    v.any = true;
                    break;
                }
            }
        }
        for (size_t i = 0; i < plates.size(); ++i) {
            const Plate &pl = plates[i];
            double s0 = 0;
            const QPointF lp = toItem(pl.toItem, pl.mapKind, p);
            const QPointF lq = toItem(pl.toItem, pl.mapKind, q);
            const double l = pl.rect.left(), t = pl.rect.top();
            const double r = pl.rect.right(), b = pl.rect.bottom();
            if (!clearlyApart(lp, lq, l, t, r, b) && clip(lp, lq, l, t, r, b, &s0, nullptr)
                && s0 < v.plateAt) {
                v.any = true;
                v.plate = int(i);
                v.plateAt = s0;
            }
        }
        return v;
    }

    bool finiteState(const State &s)
    {
        return std::isfinite(s.p.x()) && std::isfinite(s.p.y()) && std::isfinite(s.ux)
            && std::isfinite(s.uy);
    }

} // namespace

namespace {
    Region regionOf(const Integration::RegionSample &sample)
    {
        Region r;
        r.toItem = sample.toItem;
        r.mapKind = sample.mapKind;
        r.width = sample.width;
        r.height = sample.height;
        return r;
    }
} // namespace

QString methodKey(int method)
{
    return method == int(Method::Exact) ? QStringLiteral("genau") : QStringLiteral("einfach");
}

QString methodLabel(int method)
{
    return method == int(Method::Exact)
        ? QCoreApplication::translate("SimulScene", "genau")
        : QCoreApplication::translate("SimulScene", "einfach (Euler)");
}

bool methodFromKey(const QString &key, int *method)
{
    for (int m : { int(Method::Simple), int(Method::Exact) }) {
        if (key == methodKey(m)) {
            *method = m;
            return true;
        }
    }
    return false;
}

Region electricRegion(const Integration::EFieldSample &e)
{
    Region r = regionOf(e.region);
    // The field strength is the force law's for a unit charge, with its
    // exact zeros at 90, 180 and 270 degrees.
    r.ex = 0.0;
    r.ey = 0.0;
    Integration::addElectricForce(e.direction, e.fieldPower, 1.0, r.ex, r.ey);
    r.frequency = e.frequency;
    r.phase = e.phase;
    return r;
}

Region magneticRegion(const Integration::BFieldSample &b)
{
    Region r = regionOf(b.region);
    r.bz = b.intoPlane ? b.fluxDensity : -b.fluxDensity;
    return r;
}

Plate plateOf(const QTransform &sceneTransform, const QRectF &boundingRect)
{
    Plate p;
    p.toItem = sceneTransform.inverted();
    p.mapKind = Integration::mapKind(p.toItem);
    p.rect = boundingRect.normalized();
    return p;
}

Plate plateOf(const Integration::PlateSample &sample)
{
    Plate p;
    p.toItem = sample.toItem;
    p.mapKind = Integration::mapKind(p.toItem);
    p.rect = sample.bounds.normalized();
    return p;
}

std::vector<Region> regionsOf(const Integration::FieldSnapshot &snapshot)
{
    std::vector<Region> regions;
    regions.reserve(size_t(snapshot.eFields.size() + snapshot.bFields.size()));
    for (const Integration::EFieldSample &e : snapshot.eFields)
        regions.push_back(electricRegion(e));
    for (const Integration::BFieldSample &b : snapshot.bFields)
        regions.push_back(magneticRegion(b));
    return regions;
}

std::vector<Plate> platesOf(const Integration::FieldSnapshot &snapshot)
{
    std::vector<Plate> plates;
    plates.reserve(size_t(snapshot.stoppers.size()));
    for (const Integration::StopperSample &s : snapshot.stoppers)
        plates.push_back(plateOf(s.plate));
    return plates;
}

State stateFromVelocity(QPointF p, double vx, double vy)
{
    State s;
    s.p = p;
    double speed = std::hypot(vx, vy);
    if (speed == 0)
        return s;
    if (speed >= c) {
        // Faster than light: the same direction at the largest speed below c.
        vx = vx / speed * kMaxSpeed;
        vy = vy / speed * kMaxSpeed;
        speed = kMaxSpeed;
    }
    const double beta = speed / c;
    const double g = 1 / std::sqrt((1 - beta) * (1 + beta));
    s.ux = g * vx;
    s.uy = g * vy;
    return s;
}

QPointF velocityOf(const State &s)
{
    const double g = gammaOf(s.ux, s.uy);
    return QPointF(s.ux / g, s.uy / g);
}

double kineticEnergy(double restMass, double speed)
{
    const double beta = std::abs(speed) / c;
    if (beta >= 1)
        return std::numeric_limits<double>::infinity();
    const double root = std::sqrt((1 - beta) * (1 + beta));
    // gamma - 1 = beta^2 / (root (1 + root)).
    return restMass * c * c * (beta * beta / (root * (1 + root)));
}

State step(const State &s, const Fields &f, const Particle &pt, double h)
{
    const double k = pt.charge / pt.restMass;
    const double ax = k * f.ex;
    const double ay = k * f.ey;
    const bool electric = ax != 0 || ay != 0;
    const bool magnetic = pt.charge * f.bz != 0;
    if (electric && magnetic)
        return stepBoris(s, ax, ay, f.bz, pt, h);
    if (electric)
        return stepElectric(s, ax, ay, pt, h);
    if (magnetic)
        return stepMagnetic(s, f.bz, pt, h);
    return stepFree(s, pt, h);
}

bool contains(const Region &r, QPointF scenePoint)
{
    return Integration::inRegion(toItem(r.toItem, r.mapKind, scenePoint), r.width, r.height);
}

bool clipSegment(QPointF a, QPointF b, const QRectF &rect, double *s0, double *s1)
{
    const QRectF n = rect.normalized();
    return clip(a, b, n.left(), n.top(), n.right(), n.bottom(), s0, s1);
}

bool plateEntry(const Plate &plate, QPointF from, QPointF to, QPointF *entry)
{
    double s0 = 0;
    if (!clip(toItem(plate.toItem, plate.mapKind, from), toItem(plate.toItem, plate.mapKind, to),
            plate.rect.left(), plate.rect.top(), plate.rect.right(), plate.rect.bottom(), &s0,
            nullptr))
        return false;
    if (entry)
        *entry = from + s0 * (to - from);
    return true;
}

namespace {
    double distanceToRectEdge(QPointF l, double left, double top, double right, double bottom)
    {
        const bool inside = l.x() >= left && l.x() <= right && l.y() >= top && l.y() <= bottom;
        if (inside)
            return std::min(
                std::min(l.x() - left, right - l.x()), std::min(l.y() - top, bottom - l.y()));
        const double dx = std::max(std::max(left - l.x(), l.x() - right), 0.0);
        const double dy = std::max(std::max(top - l.y(), l.y() - bottom), 0.0);
        return std::hypot(dx, dy);
    }
} // namespace

double distanceToPlateEdge(const Plate &plate, QPointF scenePoint)
{
    return distanceToRectEdge(toItem(plate.toItem, plate.mapKind, scenePoint), plate.rect.left(),
        plate.rect.top(), plate.rect.right(), plate.rect.bottom());
}

double distanceToRegionEdge(const Region &r, QPointF scenePoint)
{
    return distanceToRectEdge(toItem(r.toItem, r.mapKind, scenePoint), 0, 0, r.width, r.height);
}

namespace {

    // A square around a point that no region edge and no plate comes near:
    // every point in it lies in the same regions, and a step from one of its
    // points to another meets no edge and no plate.
    struct QuietBox
    {
        bool valid = false;
        double left = 0, top = 0, right = 0, bottom = 0;
        bool holds(QPointF p) const
        {
            return valid && left <= p.x() && p.x() <= right && top <= p.y() && p.y() <= bottom;
        }
    };

    // How far (item units) a scene displacement of 1 along both axes can
    // move a point after the map: at most the Frobenius norm times sqrt 2.
    double stretch(const QTransform &m)
    {
        return std::sqrt(
            2 * (m.m11() * m.m11() + m.m12() * m.m12() + m.m21() * m.m21() + m.m22() * m.m22()));
    }

    // The room a distance needs for the rounding of the maps, for item
    // coordinates of the given magnitude.
    double roundingRoom(double magnitude)
    {
        return 1e-6 + 1e-9 * magnitude;
    }

    QuietBox quietBoxAround(
        QPointF c, const std::vector<Region> &regions, const std::vector<Plate> &plates)
    {
        // Wide enough for hundreds of small steps; found again on leaving.
        constexpr double kHalf = 64;
        QuietBox box;
        if (!std::isfinite(c.x()) || !std::isfinite(c.y()))
            return box;
        const double reach = std::abs(c.x()) + std::abs(c.y()) + 2 * kHalf;
        double half = kHalf;
        for (const Region &r : regions) {
            if (r.mapKind == Integration::MapKind::General)
                return box;
            const double k = stretch(r.toItem);
            const double room = roundingRoom(reach * k + std::abs(r.toItem.dx())
                + std::abs(r.toItem.dy()) + std::abs(r.width) + std::abs(r.height));
            half = std::min(half, (distanceToRegionEdge(r, c) - kEdgeBand - room) / k);
        }
        for (const Plate &p : plates) {
            if (p.mapKind == Integration::MapKind::General)
                return box;
            const double k = stretch(p.toItem);
            const double room = roundingRoom(reach * k + std::abs(p.toItem.dx())
                + std::abs(p.toItem.dy()) + std::abs(p.rect.left()) + std::abs(p.rect.right())
                + std::abs(p.rect.top()) + std::abs(p.rect.bottom()));
            half = std::min(half, (distanceToPlateEdge(p, c) - room) / k);
        }
        // Not for a point on an edge, nor for numbers that are not finite.
        if (!(half > 0))
            return box;
        box.valid = true;
        box.left = c.x() - half;
        box.right = c.x() + half;
        box.top = c.y() - half;
        box.bottom = c.y() + half;
        return box;
    }

} // namespace

PathResult integratePath(const PathInputs &in, const std::vector<Region> &regions,
    const std::vector<Plate> &plates, Integration::PathLists out)
{
    using Integration::PathEnd;
    PathResult result;
    Integration::PathWriter writer(out, in.steps);
    const Particle &pt = in.particle;
    State s = stateFromVelocity(in.start, in.startSpeedX, in.startSpeedY);
    double t = 0.0;
    writer.append(in.start, in.startSpeedX, in.startSpeedY, t);

    double dt = in.timePerStep;
    const double stepLength = in.adaptiveStepLength * pt.meterPerPx;
    std::vector<char> inside(regions.size(), 0);
    std::vector<QPointF> localStart(regions.size());
    const auto mapStart = [&] {
        for (size_t r = 0; r < regions.size(); ++r)
            localStart[r] = toItem(regions[r].toItem, regions[r].mapKind, s.p);
    };
    QuietBox quiet;
    // gamma and the velocity of the current state: those of the step's end
    // are those of the next step's start.
    double g = gammaOf(s.ux, s.uy);
    double vx = s.ux / g;
    double vy = s.uy / g;
    Fields f;
    // Inside an alternating region the fields change with time: a step
    // takes them at its middle time, and is at most stepLimit long.
    double stepLimit = 0;
    const auto fieldsFor
        = [&](double h) { return stepLimit > 0 ? fieldsOf(regions, inside, t + 0.5 * h) : f; };
    for (int i = 1; i < in.steps; ++i) {
        // Inside the quiet box the regions holding the point stay the same.
        const bool startsQuiet = quiet.holds(s.p);
        if (!startsQuiet) {
            mapStart();
            for (size_t r = 0; r < regions.size(); ++r)
                inside[r]
                    = Integration::inRegion(localStart[r], regions[r].width, regions[r].height);
            stepLimit = stepLimitOf(regions, inside);
            f = fieldsOf(regions, inside, t);
            quiet = quietBoxAround(s.p, regions, plates);
        }
        if (stepLimit > 0)
            f = fieldsOf(regions, inside, t);

        const double v = std::hypot(vx, vy);
        // The Lorentz force q (E + v x B), by components.
        const double fx = pt.charge * (f.ex + vy * f.bz);
        const double fy = pt.charge * (f.ey - vx * f.bz);
        const double force = std::hypot(fx, fy);
        if (in.adaptiveStepControl && (force != 0 || v != 0))
            dt = Integration::adaptiveTimeStep(stepLength, force, g * pt.restMass, v);

        double h = stepLimit > 0 && !(dt <= stepLimit) ? stepLimit : dt;
        State next = step(s, fieldsFor(h), pt, h);
        if (!finiteState(next)) {
            result.end = PathEnd::NotFinite;
            break;
        }
        // A step within the quiet box meets no edge and no plate.
        Violation violation;
        if (!(quiet.holds(s.p) && quiet.holds(next.p))) {
            if (startsQuiet)
                mapStart();
            violation = check(regions, localStart, inside, plates, s.p, next.p);
        }
        if (violation.any) {
            // The step ends where it first meets an edge or a plate: lo is a
            // duration that meets nothing, hi one that does.
            double lo = 0;
            double hi = h;
            QPointF loPoint = s.p;
            for (int k = 0; k < kMaxBisections && distance(loPoint, next.p) > kResolution; ++k) {
                const double mid = 0.5 * (lo + hi);
                if (!(mid > lo && mid < hi))
                    break;
                const State trial = step(s, fieldsFor(mid), pt, mid);
                const Violation v = check(regions, localStart, inside, plates, s.p, trial.p);
                if (v.any) {
                    hi = mid;
                    next = trial;
                    violation = v;
                } else {
                    lo = mid;
                    loPoint = trial.p;
                }
            }
            h = hi;
            if (violation.plate < 0)
                ++result.edgeSteps;
        }
        if (Integration::leavesRange(next.p.x(), next.p.y())) {
            result.end = PathEnd::OutOfRange;
            break;
        }
        const double gNext = gammaOf(next.ux, next.uy);
        const QPointF vNext(next.ux / gNext, next.uy / gNext); // velocityOf(next)
        if (violation.plate >= 0) {
            QPointF hit = s.p;
            plateEntry(plates[size_t(violation.plate)], s.p, next.p, &hit);
            if (hit != s.p)
                writer.append(hit, vNext.x(), vNext.y(), t + h);
            result.end = PathEnd::Stopper;
            break;
        }
        s = next;
        g = gNext;
        vx = vNext.x();
        vy = vNext.y();
        t = t + h;
        writer.append(s.p, vNext.x(), vNext.y(), t);
    }
    writer.finish();
    return result;
}

double relativeEnergyChange(
    double restMass, const QList<double> &speedsX, const QList<double> &speedsY)
{
    if (speedsX.isEmpty() || speedsX.size() != speedsY.size())
        return std::numeric_limits<double>::quiet_NaN();
    const double e0 = kineticEnergy(restMass, std::hypot(speedsX.first(), speedsY.first()));
    const double e1 = kineticEnergy(restMass, std::hypot(speedsX.last(), speedsY.last()));
    if (e0 == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return (e1 - e0) / e0;
}

double magneticSpeedChange(const std::vector<Region> &regions, const QList<QPointF> &positions,
    const QList<double> &speedsX, const QList<double> &speedsY,
    const Integration::FieldSnapshot *snapshot)
{
    const qsizetype n = std::min(positions.size(), std::min(speedsX.size(), speedsY.size()));
    const bool near
        = snapshot && regions.size() == size_t(snapshot->eFields.size() + snapshot->bFields.size());
    // Over a chain of such steps, one after the other, the speed ratios
    // multiply to the ratio of its last and first speed: one logarithm per
    // chain instead of one per step.
    double logRatio = 0;
    double chainFirst = 0;
    double chainLast = 0;
    qsizetype chainLastAt = -1; // the point chainLast belongs to; -1: no chain
    const auto closeChain = [&] {
        if (chainLastAt >= 0)
            logRatio += std::log(chainLast / chainFirst);
        chainLastAt = -1;
    };
    for (qsizetype k = 0; k + 1 < n; ++k) {
        bool magnetic = false;
        bool electric = false;
        const auto take = [&](const Region &r) {
            if ((r.bz == 0 && r.ex == 0 && r.ey == 0) || !contains(r, positions.at(k)))
                return;
            magnetic = magnetic || r.bz != 0;
            electric = electric || r.ex != 0 || r.ey != 0;
        };
        if (near) {
            // regionsOf lists the electric regions first, then the magnetic.
            for (const qsizetype i : snapshot->nearEFields(positions.at(k)))
                take(regions[size_t(i)]);
            const size_t offset = size_t(snapshot->eFields.size());
            for (const qsizetype i : snapshot->nearBFields(positions.at(k)))
                take(regions[offset + size_t(i)]);
        } else {
            for (const Region &r : regions)
                take(r);
        }
        if (!magnetic || electric)
            continue;
        const double v0 = chainLastAt == k ? chainLast : std::hypot(speedsX.at(k), speedsY.at(k));
        const double v1 = std::hypot(speedsX.at(k + 1), speedsY.at(k + 1));
        if (v0 > 0 && v1 > 0 && std::isfinite(v0) && std::isfinite(v1)) {
            if (chainLastAt != k) {
                closeChain();
                chainFirst = v0;
            }
            chainLast = v1;
            chainLastAt = k + 1;
        }
    }
    closeChain();
    return std::expm1(logRatio);
}

} // namespace Exact

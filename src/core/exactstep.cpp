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

    struct Violation
    {
        bool any = false;
        int plate = -1; // a plate the step touches
    };

    // Room for the turning parameters of one direction.
    constexpr int kTurnRoom = 64;

    bool outsideRect(QPointF l, double left, double top, double right, double bottom)
    {
        return l.x() < left || l.x() > right || l.y() < top || l.y() > bottom;
    }

    bool insideRect(QPointF l, double left, double top, double right, double bottom)
    {
        return l.x() >= left && l.x() <= right && l.y() >= top && l.y() <= bottom;
    }

    // The two directions in the scene along which a map's item x and item y
    // grow: local = (m11 x + m21 y + dx, m12 x + m22 y + dy).
    void itemAxes(const QTransform &t, Integration::MapKind kind, double *ax, double *ay)
    {
        if (kind == Integration::MapKind::Translate) {
            ax[0] = 1, ax[1] = 0, ay[0] = 0, ay[1] = 1;
            return;
        }
        ax[0] = t.m11(), ax[1] = t.m21(), ay[0] = t.m12(), ay[1] = t.m22();
    }

    // The parameters where the step turns with respect to either item axis,
    // ascending, then 'end': between two of them both item coordinates
    // change monotonically. A circle is followed once round only; the rest
    // of the step goes over the same points again. -1 when there are too
    // many.
    int pieceEnds(
        const Motion &m, const QTransform &t, Integration::MapKind kind, double end, double *out)
    {
        double ax[2], ay[2];
        itemAxes(t, kind, ax, ay);
        end = m.coveringEnd(end);
        const int nx = m.turningParameters(ax[0], ax[1], end, out, kTurnRoom);
        const int ny = m.turningParameters(ay[0], ay[1], end, out + nx, kTurnRoom);
        // More turns than room (a step over dozens of turns in crossed
        // fields): not told here; the caller shortens the step.
        if (nx == kTurnRoom || ny == kTurnRoom)
            return -1;
        int n = nx + ny;
        std::sort(out, out + n);
        out[n++] = end;
        return n;
    }

    // Whether the part of the path between parameters a and b, along which
    // both item coordinates are monotone, meets the closed rectangle. Its
    // ends' box bounds it; where that cannot tell, the part is halved.
    bool pieceMeets(const Motion &m, const QTransform &t, Integration::MapKind kind, double a,
        QPointF la, double b, QPointF lb, double left, double top, double right, double bottom,
        int &budget)
    {
        if (insideRect(la, left, top, right, bottom) || insideRect(lb, left, top, right, bottom))
            return true;
        const double minX = std::min(la.x(), lb.x()), maxX = std::max(la.x(), lb.x());
        const double minY = std::min(la.y(), lb.y()), maxY = std::max(la.y(), lb.y());
        if (maxX < left || minX > right || maxY < top || minY > bottom)
            return false;
        // Both ends outside, one coordinate within the rectangle's range all
        // along: the other one runs across the whole rectangle.
        if ((minX >= left && maxX <= right) || (minY >= top && maxY <= bottom))
            return true;
        // Halved down to round-off, within a bound on the points computed
        // (a path grazing a corner needs some 40 levels).
        const double mid = 0.5 * (a + b);
        if (--budget < 0 || !(mid > a && mid < b) || distance(la, lb) <= 1e-12)
            return false;
        const QPointF lm = toItem(t, kind, m.positionAt(mid));
        return pieceMeets(m, t, kind, a, la, mid, lm, left, top, right, bottom, budget)
            || pieceMeets(m, t, kind, mid, lm, b, lb, left, top, right, bottom, budget);
    }

    // Whether the path of the step up to parameter 'end' (ending at
    // 'to', its start given in item coordinates) meets the closed rectangle
    // of item coordinates.
    bool pathMeets(const Motion &m, double end, QPointF to, const QTransform &t,
        Integration::MapKind kind, QPointF localFrom, double left, double top, double right,
        double bottom)
    {
        const QPointF localTo = toItem(t, kind, to);
        if (m.kind() == Motion::Kind::Free || kind == Integration::MapKind::General)
            return !clearlyApart(localFrom, localTo, left, top, right, bottom)
                && clip(localFrom, localTo, left, top, right, bottom, nullptr, nullptr);
        double ends[2 * kTurnRoom + 1];
        const int n = pieceEnds(m, t, kind, end, ends);
        if (n < 0)
            return true;
        double a = 0;
        QPointF la = localFrom;
        int budget = 4096;
        for (int i = 0; i < n; ++i) {
            const double b = ends[i];
            const QPointF lb = b == end ? localTo : toItem(t, kind, m.positionAt(b));
            if (pieceMeets(m, t, kind, a, la, b, lb, left, top, right, bottom, budget))
                return true;
            a = b;
            la = lb;
        }
        return false;
    }

    // Whether the path of the step up to parameter 'end' leaves the closed
    // rectangle it starts in: its end, or where it turns, lies outside.
    bool pathLeaves(const Motion &m, double end, QPointF to, const QTransform &t,
        Integration::MapKind kind, double left, double top, double right, double bottom)
    {
        if (outsideRect(toItem(t, kind, to), left, top, right, bottom))
            return true;
        if (m.kind() == Motion::Kind::Free || kind == Integration::MapKind::General)
            return false;
        double ends[2 * kTurnRoom + 1];
        const int n = pieceEnds(m, t, kind, end, ends) - 1;
        if (n < 0)
            return true;
        for (int i = 0; i < n; ++i) {
            if (outsideRect(toItem(t, kind, m.positionAt(ends[i])), left, top, right, bottom))
                return true;
        }
        return false;
    }

    // How far (item units) a scene displacement of length 1 can move a
    // point after the map: at most the Frobenius norm.
    double lengthStretch(const QTransform &m)
    {
        return std::sqrt(
            m.m11() * m.m11() + m.m12() * m.m12() + m.m21() * m.m21() + m.m22() * m.m22());
    }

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

    // Whether a path that stays within 'reach' px of its start cannot come
    // to the rectangle's edge: the start lies farther from it, with room for
    // the rounding of the map.
    bool outOfReach(const QTransform &t, Integration::MapKind kind, QPointF local, double reach,
        double left, double top, double right, double bottom)
    {
        if (kind == Integration::MapKind::General)
            return false;
        const double k = kind == Integration::MapKind::Translate ? 1.0 : lengthStretch(t);
        const double room = 1e-9
                * (std::abs(local.x()) + std::abs(local.y()) + std::abs(left) + std::abs(right)
                    + std::abs(top) + std::abs(bottom))
            + 1e-12;
        return distanceToRectEdge(local, left, top, right, bottom) > k * reach + room;
    }

    // Whether the step's path up to parameter 'end' leaves a region it
    // started in, reaches into one it did not start in, or touches a plate.
    // The path lies within 'reach' px of its start p.
    Violation check(const Motion &m, double end, double reach, const std::vector<Region> &regions,
        const std::vector<QPointF> &localStart, const std::vector<char> &inside,
        const std::vector<Plate> &plates, QPointF p, QPointF q)
    {
        Violation v;
        for (size_t i = 0; i < regions.size(); ++i) {
            const Region &r = regions[i];
            if (inside[i]) {
                const double l = -kEdgeBand, t = -kEdgeBand;
                const double rr = r.width + kEdgeBand, b = r.height + kEdgeBand;
                if (outOfReach(r.toItem, r.mapKind, localStart[i], reach, l, t, rr, b))
                    continue;
                if (pathLeaves(m, end, q, r.toItem, r.mapKind, l, t, rr, b)) {
                    v.any = true;
                    return v;
                }
            } else {
                // A region narrower than the band counts as its centre line.
                const double bx = std::min(kEdgeBand, 0.5 * r.width);
                const double by = std::min(kEdgeBand, 0.5 * r.height);
                const double l = bx, t = by, rr = r.width - bx, b = r.height - by;
                if (outOfReach(r.toItem, r.mapKind, localStart[i], reach, l, t, rr, b))
                    continue;
                if (pathMeets(m, end, q, r.toItem, r.mapKind, localStart[i], l, t, rr, b)) {
                    v.any = true;
                    return v;
                }
            }
        }
        for (size_t i = 0; i < plates.size(); ++i) {
            const Plate &pl = plates[i];
            const QPointF lp = toItem(pl.toItem, pl.mapKind, p);
            const double l = pl.rect.left(), t = pl.rect.top();
            const double r = pl.rect.right(), b = pl.rect.bottom();
            if (outOfReach(pl.toItem, pl.mapKind, lp, reach, l, t, r, b))
                continue;
            if (pathMeets(m, end, q, pl.toItem, pl.mapKind, lp, l, t, r, b)) {
                v.any = true;
                v.plate = int(i);
                return v;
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

QString methodKey(Method method)
{
    return method == Method::Exact ? QStringLiteral("genau") : QStringLiteral("einfach");
}

QString methodLabel(Method method)
{
    return method == Method::Exact ? QCoreApplication::translate("SimulScene", "genau")
                                   : QCoreApplication::translate("SimulScene", "einfach (Euler)");
}

bool methodFromKey(const QString &key, Method *method)
{
    for (Method m : { Method::Simple, Method::Exact }) {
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
    const Motion m(s, f, pt);
    return m.stateAt(m.parameterAt(h));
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
        // Whether every point within 'reach' of p lies in the box.
        bool holds(QPointF p, double reach) const
        {
            return valid && left + reach <= p.x() && p.x() <= right - reach && top + reach <= p.y()
                && p.y() <= bottom - reach;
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

namespace {

    // Where the chord from a point whose path did not reach the plate to one
    // whose did enters the plate. The chord is a round-off long; the point is
    // put on the edge it enters by (in the scene for a plate that is only
    // moved, so that it lies on its scene rectangle's edge, else in the
    // plate's coordinates).
    QPointF plateHitPoint(const Plate &plate, QPointF lo, QPointF hi)
    {
        const bool moved = plate.mapKind == Integration::MapKind::Translate;
        const QPointF shift = moved ? QPointF(plate.toItem.dx(), plate.toItem.dy()) : QPointF();
        const QRectF r = moved ? plate.rect.translated(-shift) : plate.rect;
        const QPointF a = moved ? lo : toItem(plate.toItem, plate.mapKind, lo);
        const QPointF b = moved ? hi : toItem(plate.toItem, plate.mapKind, hi);
        double s0 = 0;
        if (!clip(a, b, r.left(), r.top(), r.right(), r.bottom(), &s0, nullptr))
            return hi;
        QPointF e = a + s0 * (b - a);
        const auto onEdge = [](double from, double value, double low, double high) {
            if (from < low && std::abs(value - low) <= 1e-9)
                return low;
            if (from > high && std::abs(value - high) <= 1e-9)
                return high;
            return value;
        };
        e = QPointF(
            onEdge(a.x(), e.x(), r.left(), r.right()), onEdge(a.y(), e.y(), r.top(), r.bottom()));
        return moved ? e : plate.toItem.inverted().map(e);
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
    // |u| at the entry into the fields acting now: a magnetic step keeps it.
    double keep = norm(s.ux, s.uy);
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

        const double v = norm(vx, vy);
        // The Lorentz force q (E + v x B), by components.
        const double fx = pt.charge * (f.ex + vy * f.bz);
        const double fy = pt.charge * (f.ey - vx * f.bz);
        const double force = norm(fx, fy);
        if (in.adaptiveStepControl && (force != 0 || v != 0))
            dt = Integration::adaptiveTimeStep(stepLength, force, g * pt.restMass, v);

        double h = stepLimit > 0 && !(dt <= stepLimit) ? stepLimit : dt;
        if (f.ex == 0 && f.ey == 0 && f.bz == 0 && stepLimit == 0) {
            // No field: a straight step (Motion's free one, term for term);
            // within the quiet box nothing else is to be done.
            const QPointF q(s.p.x() + vx * h / pt.meterPerPx, s.p.y() + vy * h / pt.meterPerPx);
            const double reach = v * h / pt.meterPerPx * (1 + 1e-9) + 1e-12;
            if (quiet.holds(s.p, reach) && std::isfinite(q.x()) && std::isfinite(q.y())
                && !Integration::leavesRange(q.x(), q.y())) {
                s.p = q;
                t = t + h;
                writer.append(q, vx, vy, t);
                continue;
            }
        }
        const Motion motion(s, fieldsFor(h), pt, keep, g);
        double end = motion.parameterAt(h);
        State next = motion.stateAt(end);
        if (!finiteState(next)) {
            result.end = PathEnd::NotFinite;
            break;
        }
        // A step whose path stays within the quiet box meets no edge and no
        // plate.
        Violation violation;
        const double reach = motion.reach(h);
        if (!quiet.holds(s.p, reach)) {
            if (startsQuiet)
                mapStart();
            violation = check(motion, end, reach, regions, localStart, inside, plates, s.p, next.p);
        }
        QPointF loPoint = s.p;
        if (violation.any) {
            // The step ends where its path first meets an edge or a plate:
            // lo is a duration whose path meets nothing, hi one whose does.
            double lo = 0;
            double hi = h;
            for (int k = 0; k < kMaxBisections && distance(loPoint, next.p) > kResolution; ++k) {
                const double mid = 0.5 * (lo + hi);
                if (!(mid > lo && mid < hi))
                    break;
                // Alternating fields are taken at the middle of the shorter
                // step; static ones are the same motion.
                const Motion shorter
                    = stepLimit > 0 ? Motion(s, fieldsFor(mid), pt, keep, g) : motion;
                const double midEnd = shorter.parameterAt(mid);
                const State trial = shorter.stateAt(midEnd);
                const Violation v = check(shorter, midEnd, shorter.reach(mid), regions, localStart,
                    inside, plates, s.p, trial.p);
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
            // The path first touches the plate between the last point that
            // does not reach it and the end: on that tiny chord.
            const QPointF hit = plateHitPoint(plates[size_t(violation.plate)], loPoint, next.p);
            if (hit != s.p)
                writer.append(hit, vNext.x(), vNext.y(), t + h);
            result.end = PathEnd::Stopper;
            break;
        }
        // Only an electric field changes |u|; a magnetic one keeps the
        // magnitude it had since.
        if (motion.kind() == Motion::Kind::Electric || motion.kind() == Motion::Kind::Crossed)
            keep = norm(next.ux, next.uy);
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

#include "core/flightevaluation.h"
#include "core/apparatus.h"
#include "core/integration.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace FlightEvaluation {

namespace {

    // Solves the 3 x 3 system a x = b by Gaussian elimination with pivoting;
    // false when it is singular.
    bool solve3(double a[3][3], double b[3], double x[3])
    {
        for (int col = 0; col < 3; ++col) {
            int pivot = col;
            for (int row = col + 1; row < 3; ++row) {
                if (std::abs(a[row][col]) > std::abs(a[pivot][col]))
                    pivot = row;
            }
            // Written as a negated comparison so that a NaN pivot also counts as singular.
            if (!(std::abs(a[pivot][col]) > 1e-300))
                return false;
            if (pivot != col) {
                for (int k = 0; k < 3; ++k)
                    std::swap(a[col][k], a[pivot][k]);
                std::swap(b[col], b[pivot]);
            }
            for (int row = col + 1; row < 3; ++row) {
                // The factor is taken before the row changes, because the first pass of the loop
                // below overwrites a[row][col]. Both a and b are used up by the elimination.
                const double f = a[row][col] / a[col][col];
                for (int k = col; k < 3; ++k)
                    a[row][k] -= f * a[col][k];
                b[row] -= f * b[col];
            }
        }
        for (int row = 2; row >= 0; --row) {
            double s = b[row];
            for (int k = row + 1; k < 3; ++k)
                s -= a[row][k] * x[k];
            x[row] = s / a[row][row];
        }
        return std::isfinite(x[0]) && std::isfinite(x[1]) && std::isfinite(x[2]);
    }

    // Only the regions near the point are asked (the snapshot's near lists),
    // so that a path through thousands of regions is evaluated in linear time.
    int regionOf(const Integration::FieldSnapshot &fields, QPointF p, int &count)
    {
        // The index returned is the last match in list order, or -1, so it identifies the region
        // only when count comes out as 1.
        count = 0;
        int found = -1;
        // The list belongs to the snapshot and is valid only until its next near query, so the
        // loop body must not ask for another point.
        for (const qsizetype i : fields.nearBFields(p)) {
            if (Integration::regionContains(fields.bFields.at(i).region, p)) {
                ++count;
                found = int(i);
            }
        }
        return found;
    }

    bool inElectricRegion(const Integration::FieldSnapshot &fields, QPointF p)
    {
        for (const qsizetype i : fields.nearEFields(p)) {
            const Integration::EFieldSample &e = fields.eFields.at(i);
            // A region with a field power of 0 cannot bend the path and does not spoil a run.
            if (e.fieldPower != 0 && Integration::regionContains(e.region, p))
                return true;
        }
        return false;
    }

} // namespace

Circle fitCircle(const QList<QPointF> &points, qsizetype first, qsizetype last, qsizetype maxPoints)
{
    Circle circle;
    if (first < 0 || last >= points.size() || last - first + 1 < 3)
        return circle;
    // Every k-th point stands for the k points around it, the ends for half
    // of theirs and themselves (the trapezoid rule of the sums over all
    // points), and the few beyond the last multiple of k for themselves: the
    // sums are those over every point but for a remainder that falls with
    // k squared. With k = 1 every weight is 1 and the fit is the plain one.
    const qsizetype count = last - first + 1;
    const qsizetype k = std::max<qsizetype>(1, (count - 1) / std::max<qsizetype>(maxPoints - 1, 2));
    const qsizetype gridEnd = first + (count - 1) / k * k;
    struct Weighted
    {
        double x, y, w;
    };
    std::vector<Weighted> sample;
    sample.reserve(size_t((gridEnd - first) / k + 1 + (last - gridEnd)));
    const double endWeight = double(k + 1) / 2;
    for (qsizetype i = first; i <= gridEnd; i += k) {
        const bool end = i == first || i == gridEnd;
        sample.push_back({ points.at(i).x(), points.at(i).y(), end ? endWeight : double(k) });
    }
    for (qsizetype i = gridEnd + 1; i <= last; ++i)
        sample.push_back({ points.at(i).x(), points.at(i).y(), 1.0 });

    double n = 0;
    // Centred coordinates keep the sums well conditioned.
    double mx = 0, my = 0;
    for (const Weighted &p : sample) {
        mx += p.w * p.x;
        my += p.w * p.y;
        n += p.w;
    }
    mx /= n;
    my /= n;
    for (Weighted &p : sample) {
        p.x = p.x - mx;
        p.y = p.y - my;
    }
    double sxx = 0, sxy = 0, syy = 0, sxz = 0, syz = 0, sz = 0;
    for (const Weighted &p : sample) {
        const double x = p.x;
        const double y = p.y;
        const double z = x * x + y * y;
        sxx += p.w * (x * x);
        sxy += p.w * (x * y);
        syy += p.w * (y * y);
        sxz += p.w * (x * z);
        syz += p.w * (y * z);
        sz += p.w * z;
    }
    // Normal equations of x^2 + y^2 + D x + E y + F = 0 (sum x = sum y = 0).
    double a[3][3] = { { sxx, sxy, 0 }, { sxy, syy, 0 }, { 0, 0, n } };
    double b[3] = { -sxz, -syz, -sz };
    double s[3];
    if (!solve3(a, b, s))
        return circle;
    double cx = -s[0] / 2;
    double cy = -s[1] / 2;
    const double r2 = cx * cx + cy * cy - s[2];
    if (!(r2 > 0))
        return circle;
    double r = std::sqrt(r2);

    // Geometric refinement: minimise sum w (|p - c| - r)^2.
    for (int iteration = 0; iteration < 20; ++iteration) {
        double mm[3][3] = {};
        double g[3] = {};
        for (const Weighted &p : sample) {
            const double dx = p.x - cx;
            const double dy = p.y - cy;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (!(d > 0))
                continue;
            const double j[3] = { -dx / d, -dy / d, -1 };
            const double res = d - r;
            for (int u = 0; u < 3; ++u) {
                g[u] -= p.w * j[u] * res;
                for (int v = 0; v < 3; ++v)
                    mm[u][v] += p.w * j[u] * j[v];
            }
        }
        double step[3];
        if (!solve3(mm, g, step))
            break;
        cx += step[0];
        cy += step[1];
        r += step[2];
        if (std::abs(step[0]) + std::abs(step[1]) + std::abs(step[2]) <= 1e-13 * r)
            break;
    }
    if (!std::isfinite(r) || !(r > 0))
        return circle;
    circle.valid = true;
    circle.centre = QPointF(cx + mx, cy + my);
    circle.radius = r;
    return circle;
}

namespace {

    // The magnetic regions holding p (how many, and the last of them) and
    // whether a live electric region holds it. Few regions are tested
    // directly, which is cheaper than finding the near ones; many through the
    // snapshot's near lists. Either way the same regions answer.
    struct PointRegions
    {
        int count = 0;
        int region = -1;
    };

    // A region that is only moved, as plain numbers: its offset into item
    // coordinates and its size, tested as regionContains tests it.
    struct Box
    {
        double dx = 0, dy = 0, width = 0, height = 0;
        bool contains(QPointF p) const
        {
            return Integration::inRegion(QPointF(p.x() + dx, p.y() + dy), width, height);
        }
    };

    Box boxOf(const Integration::RegionSample &r)
    {
        return { r.toItem.dx(), r.toItem.dy(), r.width, r.height };
    }

    // The first..last run of points in exactly one magnetic region, walked
    // once: magneticAt(p) gives the regions holding p, electricAt(p) whether
    // a live electric region does.
    template<typename Magnetic, typename Electric>
    MagneticRun magneticRunOf(const QList<QPointF> &positions,
        const Integration::FieldSnapshot &fields, Magnetic &&magneticAt, Electric &&electricAt)
    {
        MagneticRun run;
        int region = -1;
        bool inRun = false;
        bool runEnded = false;
        const QPointF *points = positions.constData();
        const qsizetype n = positions.size();
        for (qsizetype i = 0; i < n; ++i) {
            const PointRegions here = magneticAt(points[i]);
            if (here.count == 0) {
                if (inRun) {
                    inRun = false;
                    runEnded = true;
                }
                continue;
            }
            // Overlapping magnetic regions, a second visit or a second
            // region: no single circle to speak of.
            if (here.count > 1 || runEnded || (region >= 0 && here.region != region))
                return MagneticRun();
            if (electricAt(points[i]))
                return MagneticRun();
            if (!inRun) {
                run.first = i;
                region = here.region;
                inRun = true;
            }
            run.last = i;
        }
        if (region < 0)
            return MagneticRun();
        run.fluxDensity = fields.bFields.at(region).fluxDensity;
        run.valid = true;
        return run;
    }

} // namespace

MagneticRun singleMagneticRun(
    const QList<QPointF> &positions, const Integration::FieldSnapshot &fields)
{
    // No region, no run: nothing to look at point by point.
    if (fields.bFields.isEmpty())
        return MagneticRun();
    QList<const Integration::RegionSample *> live;
    for (const Integration::EFieldSample &e : fields.eFields) {
        if (e.fieldPower != 0)
            live.append(&e.region);
    }
    // The common apparatus, one moved magnetic region and no live electric
    // one: a plain box test per point.
    const Integration::RegionSample &first = fields.bFields.first().region;
    if (fields.bFields.size() == 1 && live.isEmpty()
        && first.mapKind == Integration::MapKind::Translate) {
        const Box box = boxOf(first);
        return magneticRunOf(
            positions, fields,
            [box](QPointF p) {
                PointRegions r;
                if (box.contains(p)) {
                    r.count = 1;
                    r.region = 0;
                }
                return r;
            },
            [](QPointF) { return false; });
    }
    if (fields.bFields.size() + fields.eFields.size() <= 8) {
        return magneticRunOf(
            positions, fields,
            [&fields](QPointF p) {
                PointRegions r;
                for (qsizetype i = 0; i < fields.bFields.size(); ++i) {
                    if (Integration::regionContains(fields.bFields.at(i).region, p)) {
                        ++r.count;
                        r.region = int(i);
                    }
                }
                return r;
            },
            [&live](QPointF p) {
                for (const Integration::RegionSample *r : live) {
                    if (Integration::regionContains(*r, p))
                        return true;
                }
                return false;
            });
    }
    return magneticRunOf(
        positions, fields,
        [&fields](QPointF p) {
            PointRegions r;
            r.region = regionOf(fields, p, r.count);
            return r;
        },
        [&fields](QPointF p) { return inElectricRegion(fields, p); });
}

Result evaluate(const QList<QPointF> &positions, const QList<double> &speedsX,
    const QList<double> &speedsY, const QList<double> &times, double meterPerPx, double restMass,
    double charge, const Integration::FieldSnapshot &fields, const Integration::PathTally *tally)
{
    Result result;
    const qsizetype n = positions.size();
    if (n == 0 || speedsX.size() != n || speedsY.size() != n || times.size() != n)
        return result;
    result.points = n;
    result.flightTime = times.last();
    result.endPoint = positions.last();

    const double vx0 = speedsX.first();
    const double vy0 = speedsY.first();
    const double v0 = std::sqrt(vx0 * vx0 + vy0 * vy0);
    double maxCross = 0;
    if (tally && tally->points == n) {
        result.pathLength = tally->length;
        maxCross = tally->maxCross;
    } else {
        const QPointF start = positions.first();
        for (qsizetype i = 1; i < n; ++i) {
            const QPointF d = positions.at(i) - positions.at(i - 1);
            result.pathLength += std::sqrt(d.x() * d.x() + d.y() * d.y());
            const QPointF s = positions.at(i) - start;
            const double cross = std::abs(vx0 * s.y() - vy0 * s.x());
            if (cross > maxCross)
                maxCross = cross;
        }
    }
    if (v0 > 0) {
        // Dividing by the same positive number keeps the order, so the
        // largest quotient is the quotient of the largest.
        result.hasDeflection = true;
        result.maxDeflection = maxCross / v0;
    }

    const MagneticRun run = singleMagneticRun(positions, fields);
    if (run.valid && run.last - run.first + 1 >= 5 && charge != 0 && run.fluxDensity != 0) {
        const Circle circle = fitCircle(positions, run.first, run.last);
        const double vx = speedsX.at(run.first);
        const double vy = speedsY.at(run.first);
        const double v = std::sqrt(vx * vx + vy * vy);
        const double textbook = Apparatus::lorentzFactor(v) * restMass * v
            / (std::abs(charge) * std::abs(run.fluxDensity));
        if (circle.valid && std::isfinite(textbook) && textbook > 0) {
            result.hasCircle = true;
            result.fittedRadius = circle.radius * meterPerPx;
            result.textbookRadius = textbook;
            result.differencePercent = (result.fittedRadius - textbook) / textbook * 100;
        }
    }
    return result;
}

} // namespace FlightEvaluation

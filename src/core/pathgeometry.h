#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>

// The drawn form of a computed flight: a polyline through some of the
// computed points, thinned by geometry rather than by count. At a tolerance
// e (in the points' units) every computed point lies within e of the drawn
// segment that stands for it, and every drawn segment within e of the
// computed points it replaces. A painter picks the level whose tolerance is
// at most half a device pixel at its zoom.
namespace PathGeometry {

// Half a device pixel: what a drawn segment may be off the computed points.
constexpr double kDeviceTolerance = 0.5;

// The tolerance of level k in the points' units: 0.5 * 2^-k. Level 0 is
// half a pixel at zoom 1; each level deeper halves it.
double levelTolerance(int level);
// The coarsest level whose tolerance is at most half a device pixel when
// one unit spans 'stretch' device pixels (the smallest stretch of the
// painter's transform), kept between kMinLevel and kMaxLevel.
int levelFor(double stretch);
constexpr int kMinLevel = -24;
constexpr int kMaxLevel = 24;

// Sum of the straight pieces between consecutive finite points.
double polylineLength(const QList<QPointF> &points);
// The same sum, the points added in pieces.
class LengthSum
{
public:
    void add(const QPointF *points, qsizetype n);
    double length() const { return m_length; }

private:
    double m_length = 0;
    QPointF m_previous;
    bool m_any = false;
};

// The thinned polyline at 'tolerance'. It starts at the first finite point,
// ends at the last one and goes through computed points only, in their
// order. Points that are not finite are left out, as a painter path leaves
// them out.
//
// Greedy, one pass: from an anchor, the segment reaches on to the next
// point as long as every point passed lies within 'tolerance' of it. That
// is kept exactly by the directions from the anchor that pass every point
// close enough (a wedge, narrowed by each point farther than the
// tolerance), together with the rule that the end lies at least as far from
// the anchor as every point passed. Then the computed stretch, which runs
// continuously from the anchor to the end inside the segment's
// tolerance band, also lies within the tolerance of every part of the
// segment. Cost: a few multiplications and one square root per point.
//
// The points may come in pieces, as a run records them: each anchor is
// final once it is in points(), so a coarser thinning can take them on at
// once; the last point follows at finish(). In pieces or at once, the
// polyline is the same.
class Thinning
{
public:
    explicit Thinning(double tolerance)
        : m_e(tolerance > 0 && std::isfinite(tolerance) ? tolerance : 0)
        , m_e2(m_e * m_e)
    { }

    // The next n points, at(0) .. at(n - 1).
    template<class PointAt> void add(qsizetype n, PointAt at);
    void add(const QPointF *points, qsizetype n)
    {
        add(n, [points](qsizetype i) { return points[i]; });
    }
    // After the last point.
    void finish()
    {
        if (m_started && !m_lastIsAnchor)
            m_out.append(m_last);
        m_lastIsAnchor = true;
    }
    // The polyline so far: its anchors, and after finish() its end.
    const QPolygonF &points() const { return m_out; }
    QPolygonF takePoints() { return std::move(m_out); }

private:
    const double m_e, m_e2;
    QPolygonF m_out;
    bool m_started = false;
    QPointF m_anchor;
    QPointF m_last; // the farthest point reached from the anchor
    bool m_lastIsAnchor = true;
    bool m_narrowed = false; // whether the wedge is narrower than all directions
    bool m_empty = false;
    double m_loX = 0, m_loY = 0, m_hiX = 0, m_hiY = 0; // the wedge, anticlockwise lo -> hi
    double m_reach2 = 0; // largest squared distance of a passed point beyond e
};

template<class PointAt> void Thinning::add(qsizetype n, PointAt at)
{
    qsizetype i = 0;
    if (!m_started) {
        while (i < n && !(std::isfinite(at(i).x()) && std::isfinite(at(i).y())))
            ++i;
        if (i >= n)
            return;
        m_started = true;
        m_anchor = m_last = at(i);
        m_out.append(m_anchor);
        m_lastIsAnchor = true;
        ++i;
    }
    // The state in locals for the loop, written back after it.
    const double e = m_e, e2 = m_e2;
    QPointF anchor = m_anchor, last = m_last;
    bool lastIsAnchor = m_lastIsAnchor, narrowed = m_narrowed, empty = m_empty;
    double loX = m_loX, loY = m_loY, hiX = m_hiX, hiY = m_hiY, reach2 = m_reach2;
    for (; i < n; ++i) {
        const QPointF p = at(i);
        if (!(std::isfinite(p.x()) && std::isfinite(p.y())))
            continue;
        double dx = p.x() - anchor.x();
        double dy = p.y() - anchor.y();
        double r2 = dx * dx + dy * dy;
        bool fits = !empty && r2 >= reach2;
        if (fits && narrowed)
            fits = loX * dy - loY * dx >= 0 && dx * hiY - dy * hiX >= 0;
        if (!fits) {
            // The segment ends at the point before; it is the next anchor.
            anchor = last;
            m_out.append(anchor);
            lastIsAnchor = true;
            narrowed = false;
            empty = false;
            reach2 = 0;
            dx = p.x() - anchor.x();
            dy = p.y() - anchor.y();
            r2 = dx * dx + dy * dy;
        }
        last = p;
        lastIsAnchor = false;
        if (r2 <= e2)
            continue;
        reach2 = std::max(reach2, r2);
        // The directions within asin(e / r) of this point's.
        const double r = std::sqrt(r2);
        const double s = e / r;
        const double c = std::sqrt(std::max(0.0, 1 - s * s));
        const double ux = dx / r, uy = dy / r;
        const double pLoX = ux * c + uy * s, pLoY = uy * c - ux * s;
        const double pHiX = ux * c - uy * s, pHiY = uy * c + ux * s;
        if (!narrowed) {
            loX = pLoX, loY = pLoY, hiX = pHiX, hiY = pHiY;
            narrowed = true;
            continue;
        }
        if (loX * pLoY - loY * pLoX > 0)
            loX = pLoX, loY = pLoY;
        if (pHiX * hiY - pHiY * hiX > 0)
            hiX = pHiX, hiY = pHiY;
        if (loX * hiY - loY * hiX < 0)
            empty = true;
    }
    m_anchor = anchor, m_last = last;
    m_lastIsAnchor = lastIsAnchor, m_narrowed = narrowed, m_empty = empty;
    m_loX = loX, m_loY = loY, m_hiX = hiX, m_hiY = hiY, m_reach2 = reach2;
}

template<class PointAt> QPolygonF simplified(qsizetype n, PointAt at, double tolerance)
{
    Thinning thinning(tolerance);
    thinning.add(n, at);
    thinning.finish();
    return thinning.takePoints();
}

QPolygonF simplified(const QList<QPointF> &points, double tolerance);

// The distance of p from the segment ab.
double distanceToSegment(QPointF p, QPointF a, QPointF b);

} // namespace PathGeometry

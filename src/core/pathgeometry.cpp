/*
 * Turns a zoom into a thinning level and a level into a tolerance, sums the length of a polyline
 * and measures the distance to a segment. The list form of simplified only wraps its points in an
 * accessor and leaves the work to the Thinning template.
 */
#include "core/pathgeometry.h"

#include <algorithm>
#include <cmath>

namespace PathGeometry {

double levelTolerance(int level)
{
    return std::ldexp(kDeviceTolerance, -level);
}

int levelFor(double stretch)
{
    // NaN, zero and negative values take the coarsest level, +infinity the finest.
    if (!(stretch > 0) || !std::isfinite(stretch))
        return stretch > 0 ? kMaxLevel : kMinLevel;
    // 0.5 * 2^-k <= 0.5 / stretch  <=>  2^k >= stretch.
    const int k = int(std::ceil(std::log2(stretch) - 1e-12));
    // A stretch of 3 gives ceil(1.585) = 2, a tolerance of 0.125 where 0.167 is allowed.
    return std::clamp(k, kMinLevel, kMaxLevel);
}

double polylineLength(const QList<QPointF> &points)
{
    LengthSum sum;
    sum.add(points.constData(), points.size());
    return sum.length();
}

void LengthSum::add(const QPointF *points, qsizetype n)
{
    // The last point outlives the call, so the stretch between two pieces is counted too.
    double length = m_length;
    QPointF previous = m_previous;
    bool any = m_any;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p = points[i];
        if (!(std::isfinite(p.x()) && std::isfinite(p.y())))
            continue;
        if (any) {
            const double dx = p.x() - previous.x(), dy = p.y() - previous.y();
            length += std::sqrt(dx * dx + dy * dy);
        }
        previous = p;
        any = true;
    }
    m_length = length;
    m_previous = previous;
    m_any = any;
}

QPolygonF simplified(const QList<QPointF> &points, double tolerance)
{
    const QPointF *p = points.constData();
    return simplified(
        points.size(), [p](qsizetype i) { return p[i]; }, tolerance);
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len2 = dx * dx + dy * dy;
    double t = 0;
    if (len2 > 0)
        t = std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / len2, 0.0, 1.0);
    const double ex = p.x() - (a.x() + t * dx), ey = p.y() - (a.y() + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

} // namespace PathGeometry

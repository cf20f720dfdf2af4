#include "scene/tiledpathitem.h"
#include "core/pathgeometry.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace {

// The smallest stretch the transform gives any direction: one device pixel
// is at most 1/this item units long.
qreal smallestStretch(const QTransform &t)
{
    const qreal a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    const qreal sum = a * a + b * b + c * c + d * d;
    const qreal det = a * d - b * c;
    const qreal root = std::sqrt(std::max(sum * sum - 4 * det * det, qreal(0)));
    return std::sqrt(std::max((sum - root) / 2, qreal(0)));
}

// How far from its line a stroke of 'pen' can reach, in item units, with
// two device pixels added for smoothing and rounding.
qreal strokeReach(const QPen &pen, qreal stretch)
{
    const bool cosmetic = pen.isCosmetic() || pen.widthF() == 0;
    const qreal width = cosmetic ? std::max(pen.widthF(), qreal(1)) / stretch : pen.widthF();
    qreal corner = std::sqrt(qreal(2)); // a square cap's corner
    if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
        corner = std::max(corner, pen.miterLimit());
    return width / 2 * corner + 2 / stretch;
}

} // namespace

TiledPathItem::TiledPathItem(const QPainterPath &path, QGraphicsItem *parent)
    : QGraphicsPathItem(path, parent)
{
    // The view then tells the painted area in the item's coordinates.
    setFlag(ItemUsesExtendedStyleOption);
}

void TiledPathItem::setComputedPath(const QList<QPointF> &points, const QPainterPath &path)
{
    prepareGeometryChange();
    m_levels.clear();
    m_computed = points;
    m_computedFor = path;
    m_computedBounds = QRectF();
    if (!m_computed.isEmpty()) {
        qreal left = 0, right = 0, top = 0, bottom = 0;
        bool any = false;
        for (const QPointF &p : std::as_const(m_computed)) {
            if (!(std::isfinite(p.x()) && std::isfinite(p.y())))
                continue;
            if (!any) {
                left = right = p.x();
                top = bottom = p.y();
                any = true;
                continue;
            }
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        if (any)
            m_computedBounds = QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    setPath(path);
}

bool TiledPathItem::computedIsCurrent()
{
    if (m_computed.isEmpty())
        return false;
    const QPainterPath current = path();
    if (current == m_computedFor) {
        // Shared, so the next comparison is a pointer's.
        m_computedFor = current;
        return true;
    }
    // The path was set anew: the computed points no longer stand behind it.
    prepareGeometryChange();
    m_computed.clear();
    m_computedFor = QPainterPath();
    m_computedBounds = QRectF();
    m_levels.clear();
    return false;
}

bool TiledPathItem::hasComputedPath() const
{
    return !m_computed.isEmpty() && path() == m_computedFor;
}

QRectF TiledPathItem::boundingRect() const
{
    const QRectF own = QGraphicsPathItem::boundingRect();
    if (m_computedBounds.isNull() || !hasComputedPath())
        return own;
    // A deeper level may reach a little beyond the drawn form at zoom 1.
    const qreal half = pen().style() == Qt::NoPen ? 0 : std::max(pen().widthF(), qreal(1)) / 2;
    return own | m_computedBounds.adjusted(-half, -half, half, half);
}

void TiledPathItem::cut(Runs &runs)
{
    const int n = int(runs.points.size());
    runs.bounds.clear();
    runs.bounds.reserve((n - 1) / runLength + 1);
    for (int first = 0; first < n - 1; first += runLength) {
        const int last = std::min(first + runLength, n - 1);
        const QPointF &start = runs.points.at(first);
        qreal left = start.x(), right = start.x(), top = start.y(), bottom = start.y();
        for (int i = first + 1; i <= last; ++i) {
            const QPointF &p = runs.points.at(i);
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        runs.bounds.append(QRectF(QPointF(left, top), QPointF(right, bottom)));
    }
}

bool TiledPathItem::cutPath()
{
    const QPainterPath current = path();
    if (current == m_cut) {
        // Equal paths may have been built apart: share this one, so the
        // next comparison is a pointer's.
        m_cut = current;
        return m_tiled;
    }
    m_cut = current;
    m_pathRuns = Runs();
    const int n = current.elementCount();
    m_tiled = n > runLength;
    for (int i = 0; m_tiled && i < n; ++i)
        m_tiled = !current.elementAt(i).isCurveTo();
    if (!m_tiled)
        return false;
    m_pathRuns.points.reserve(n);
    m_pathRuns.startsSubpath.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element &e = current.elementAt(i);
        m_pathRuns.points.append(QPointF(e.x, e.y));
        m_pathRuns.startsSubpath.append(e.isMoveTo());
    }
    cut(m_pathRuns);
    return true;
}

const TiledPathItem::Runs *TiledPathItem::runsFor(qreal stretch)
{
    if (!computedIsCurrent())
        return cutPath() ? &m_pathRuns : nullptr;
    const int level = PathGeometry::levelFor(stretch);
    for (int i = 0; i < m_levels.size(); ++i) {
        if (m_levels.at(i).level == level) {
            if (i > 0)
                m_levels.move(i, 0);
            return &m_levels.first().runs;
        }
    }
    Level made { level, {} };
    made.runs.points = PathGeometry::simplified(m_computed, PathGeometry::levelTolerance(level));
    made.runs.startsSubpath.fill(false, made.runs.points.size());
    if (!made.runs.startsSubpath.isEmpty())
        made.runs.startsSubpath.first() = true;
    cut(made.runs);
    m_levels.prepend(std::move(made));
    while (m_levels.size() > keptLevels)
        m_levels.removeLast();
    return &m_levels.first().runs;
}

QPolygonF TiledPathItem::drawnPolyline(double stretch)
{
    if (!computedIsCurrent())
        return QPolygonF();
    return runsFor(stretch)->points;
}

void TiledPathItem::paint(
    QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const qreal stretch = smallestStretch(painter->worldTransform());
    const Runs *runs = nullptr;
    if (brush().style() == Qt::NoBrush && !(option->state & QStyle::State_Selected))
        runs = runsFor(stretch);
    if (!runs) {
        QGraphicsPathItem::paint(painter, option, widget);
        return;
    }
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    const int n = int(runs->points.size());
    QPainterPath pieces;
    QPolygonF points;
    // Builds pieces from the points first .. last, split where a subpath
    // starts. A polygon adds a moveTo and its lineTos in one call, the same
    // elements as one by one at a fraction of the cost.
    const auto addStretch = [&](int first, int last) {
        int from = first;
        for (int i = first + 1; i <= last + 1; ++i) {
            if (i <= last && !runs->startsSubpath.at(i))
                continue;
            points.resize(0);
            for (int j = from; j < i; ++j)
                points.append(runs->points.at(j));
            pieces.addPolygon(points);
            from = i;
        }
    };
    if (!(stretch > 1e-9) || option->exposedRect.contains(boundingRect())) {
        if (n > 0)
            addStretch(0, n - 1);
        if (!pieces.isEmpty())
            painter->drawPath(pieces);
        return;
    }
    const qreal reach = strokeReach(pen(), stretch);
    const QRectF area = option->exposedRect.adjusted(-reach, -reach, reach, reach);
    const int count = int(runs->bounds.size());
    const qreal left = area.left(), right = area.right(), top = area.top(), bottom = area.bottom();
    // Closed bounds, so a run or a segment along a straight line (no width
    // or height) still meets the area.
    const auto meets = [&](qreal x0, qreal x1, qreal y0, qreal y1) {
        return x0 <= right && x1 >= left && y0 <= bottom && y1 >= top;
    };
    // Only the segments near the area are stroked, each piece reaching one
    // segment beyond them on either side: the stroker treats a segment that
    // starts or ends a path otherwise along its whole length, so those ends
    // go to segments that keep their distance from the area. Pieces that
    // meet make one, so no join near the area is lost. All pieces are
    // stroked in one go, so where they cross, a smoothed stroke is blended
    // once, as in the whole path.
    int pieceFirst = -1;
    int pieceLast = -1;
    for (int r = 0; r < count; ++r) {
        const QRectF &b = runs->bounds.at(r);
        if (!meets(b.left(), b.right(), b.top(), b.bottom()))
            continue;
        const int first = r * runLength;
        const int last = std::min(first + runLength, n - 1);
        for (int k = first; k < last; ++k) {
            const QPointF &p = runs->points.at(k);
            const QPointF &q = runs->points.at(k + 1);
            if (!meets(std::min(p.x(), q.x()), std::max(p.x(), q.x()), std::min(p.y(), q.y()),
                    std::max(p.y(), q.y())))
                continue;
            const int from = std::max(k - 1, 0);
            const int to = std::min(k + 2, n - 1);
            if (pieceFirst >= 0 && from <= pieceLast) {
                pieceLast = std::max(pieceLast, to);
            } else {
                if (pieceFirst >= 0)
                    addStretch(pieceFirst, pieceLast);
                pieceFirst = from;
                pieceLast = to;
            }
        }
    }
    if (pieceFirst >= 0)
        addStretch(pieceFirst, pieceLast);
    if (!pieces.isEmpty())
        painter->drawPath(pieces);
}

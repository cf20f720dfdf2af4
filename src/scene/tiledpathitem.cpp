#include "scene/tiledpathitem.h"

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
    m_runBounds.clear();
    m_points.clear();
    m_startsSubpath.clear();
    const int n = current.elementCount();
    m_tiled = n > runLength;
    for (int i = 0; m_tiled && i < n; ++i)
        m_tiled = !current.elementAt(i).isCurveTo();
    if (!m_tiled)
        return false;
    m_points.reserve(n);
    m_startsSubpath.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element &e = current.elementAt(i);
        m_points.append(QPointF(e.x, e.y));
        m_startsSubpath.append(e.isMoveTo());
    }
    m_runBounds.reserve((n - 1) / runLength + 1);
    for (int first = 0; first < n - 1; first += runLength) {
        const int last = std::min(first + runLength, n - 1);
        const QPointF &start = m_points.at(first);
        qreal left = start.x(), right = start.x(), top = start.y(), bottom = start.y();
        for (int i = first + 1; i <= last; ++i) {
            const QPointF &p = m_points.at(i);
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        m_runBounds.append(QRectF(QPointF(left, top), QPointF(right, bottom)));
    }
    return true;
}

void TiledPathItem::paint(
    QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const qreal stretch = smallestStretch(painter->worldTransform());
    const bool whole = !cutPath() || brush().style() != Qt::NoBrush
        || (option->state & QStyle::State_Selected) || !(stretch > 1e-9)
        || option->exposedRect.contains(boundingRect());
    if (whole) {
        QGraphicsPathItem::paint(painter, option, widget);
        return;
    }
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    const qreal reach = strokeReach(pen(), stretch);
    const QRectF area = option->exposedRect.adjusted(-reach, -reach, reach, reach);
    const int n = int(m_points.size());
    const int runs = int(m_runBounds.size());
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
    QPainterPath pieces;
    int pieceFirst = -1;
    int pieceLast = -1;
    QPolygonF points;
    const auto addPiece = [&] {
        if (pieceFirst < 0)
            return;
        // A polygon adds a moveTo and its lineTos in one call, the same
        // elements as one by one at a fraction of the cost.
        int from = pieceFirst;
        for (int i = pieceFirst + 1; i <= pieceLast + 1; ++i) {
            if (i <= pieceLast && !m_startsSubpath.at(i))
                continue;
            points.resize(0);
            for (int j = from; j < i; ++j)
                points.append(m_points.at(j));
            pieces.addPolygon(points);
            from = i;
        }
    };
    for (int r = 0; r < runs; ++r) {
        const QRectF &b = m_runBounds.at(r);
        if (!meets(b.left(), b.right(), b.top(), b.bottom()))
            continue;
        const int first = r * runLength;
        const int last = std::min(first + runLength, n - 1);
        for (int k = first; k < last; ++k) {
            const QPointF &p = m_points.at(k);
            const QPointF &q = m_points.at(k + 1);
            if (!meets(std::min(p.x(), q.x()), std::max(p.x(), q.x()), std::min(p.y(), q.y()),
                    std::max(p.y(), q.y())))
                continue;
            const int from = std::max(k - 1, 0);
            const int to = std::min(k + 2, n - 1);
            if (pieceFirst >= 0 && from <= pieceLast) {
                pieceLast = std::max(pieceLast, to);
            } else {
                addPiece();
                pieceFirst = from;
                pieceLast = to;
            }
        }
    }
    addPiece();
    if (!pieces.isEmpty())
        painter->drawPath(pieces);
}

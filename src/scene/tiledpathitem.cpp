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
    const int n = current.elementCount();
    m_tiled = n > runLength;
    for (int i = 0; m_tiled && i < n; ++i)
        m_tiled = !current.elementAt(i).isCurveTo();
    if (!m_tiled)
        return false;
    m_runBounds.reserve((n - 1) / runLength + 1);
    for (int first = 0; first < n - 1; first += runLength) {
        const int last = std::min(first + runLength, n - 1);
        const QPainterPath::Element &e = current.elementAt(first);
        qreal left = e.x, right = e.x, top = e.y, bottom = e.y;
        for (int i = first + 1; i <= last; ++i) {
            const QPainterPath::Element &p = current.elementAt(i);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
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
    const int n = m_cut.elementCount();
    const int runs = int(m_runBounds.size());
    // Neighbouring runs near the area make one piece, so no join inside the
    // area is lost. A piece reaches one point beyond the runs on either side:
    // the stroker treats a segment that starts or ends a path otherwise
    // along its whole length, so those ends go to segments of runs that keep
    // their distance from the area. All pieces are stroked in one go, so
    // where they cross, a smoothed stroke is blended once, as in the whole
    // path.
    QPainterPath pieces;
    for (int r = 0; r < runs; ++r) {
        if (!m_runBounds.at(r).intersects(area))
            continue;
        int end = r;
        while (end + 1 < runs && m_runBounds.at(end + 1).intersects(area))
            ++end;
        const int first = std::max(r * runLength - 1, 0);
        const int last = std::min((end + 1) * runLength + 1, n - 1);
        pieces.moveTo(m_cut.elementAt(first));
        for (int i = first + 1; i <= last; ++i) {
            const QPainterPath::Element &e = m_cut.elementAt(i);
            if (e.isMoveTo())
                pieces.moveTo(e);
            else
                pieces.lineTo(e);
        }
        r = end;
    }
    if (!pieces.isEmpty())
        painter->drawPath(pieces);
}

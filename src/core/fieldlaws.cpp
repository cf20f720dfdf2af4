#include "core/fieldlaws.h"

#include <algorithm>
#include <cmath>

namespace Integration {

MapKind mapKind(const QTransform &t)
{
    switch (t.type()) {
    case QTransform::TxNone:
    case QTransform::TxTranslate:
        return MapKind::Translate;
    case QTransform::TxRotate:
    case QTransform::TxShear:
        return MapKind::Affine;
    default:
        return MapKind::General;
    }
}

RegionSample makeRegionSample(const QTransform &sceneTransform, const QRectF &boundingRect)
{
    RegionSample r;
    r.toItem = sceneTransform.inverted();
    r.mapKind = mapKind(r.toItem);
    r.width = boundingRect.width();
    r.height = boundingRect.height();
    return r;
}

namespace {

    // A rectangle of zero width or height intersects nothing; the toolkit
    // widens such a side by 1e-5 on both ends before comparing.
    void widenFlat(QRectF &r)
    {
        if (!r.width())
            r.adjust(-0.00001, 0, 0.00001, 0);
        if (!r.height())
            r.adjust(0, -0.00001, 0, 0.00001);
    }

    // Whether the straight segment from p to q meets the closed rectangle r:
    // the parameter range of the segment is cut down axis by axis, bounds
    // included, so a segment that ends on an edge or runs along one counts.
    bool segmentMeetsClosedRect(QPointF p, QPointF q, const QRectF &r)
    {
        double t0 = 0;
        double t1 = 1;
        const auto cut = [&t0, &t1](double from, double delta, double low, double high) {
            if (delta == 0)
                return from >= low && from <= high;
            double a = (low - from) / delta;
            double b = (high - from) / delta;
            if (a > b)
                std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            return t0 <= t1;
        };
        const QRectF n = r.normalized();
        return cut(p.x(), q.x() - p.x(), n.left(), n.right())
            && cut(p.y(), q.y() - p.y(), n.top(), n.bottom());
    }

    bool isSegment(const QPainterPath &path)
    {
        return path.elementCount() == 2 && path.elementAt(0).isMoveTo()
            && path.elementAt(1).isLineTo();
    }

} // namespace

bool plateTouches(const QRectF &bounds, const QPainterPath &shape, const QPainterPath &local)
{
    if (local.isEmpty())
        return false;
    if (shape == QPainterPath())
        return false;
    // A plate's shape is its bounding rectangle. The toolkit's test needs a
    // real overlap; a step that ends exactly on the edge touches the plate
    // and is caught here.
    if (isSegment(local)) {
        const QPointF p = local.elementAt(0);
        const QPointF q = local.elementAt(1);
        const bool finite = std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(q.x())
            && std::isfinite(q.y());
        if (finite && segmentMeetsClosedRect(p, q, bounds))
            return true;
    }
    QRectF a = bounds;
    widenFlat(a);
    QRectF b = local.controlPointRect();
    widenFlat(b);
    if (!a.intersects(b))
        return false;
    return local.intersects(shape);
}

bool plateMayTouch(const QRectF &bounds, const QPainterPath &local)
{
    if (local.isEmpty())
        return false;
    if (!std::isfinite(bounds.x()) || !std::isfinite(bounds.y()) || !std::isfinite(bounds.width())
        || !std::isfinite(bounds.height()))
        return true;
    // A pixel of room covers both the widening of flat rectangles and a step
    // that only meets an edge; an overlap with the smaller rectangle is one
    // with this one.
    const QRectF near = bounds.normalized().adjusted(-1, -1, 1, 1);
    QRectF b = local.controlPointRect();
    widenFlat(b);
    return near.intersects(b);
}

PlateSample makePlateSample(
    const QTransform &sceneTransform, const QRectF &boundingRect, const QPainterPath &shape)
{
    PlateSample p;
    p.translateOnly = sceneTransform.type() <= QTransform::TxTranslate;
    p.offset = QPointF(-sceneTransform.dx(), -sceneTransform.dy());
    p.toItem = sceneTransform.inverted();
    p.bounds = boundingRect;
    p.shape = shape;
    return p;
}

bool plateTouchesScenePath(const PlateSample &plate, const QPainterPath &scenePath)
{
    const QPainterPath local = plate.translateOnly
        ? scenePath.translated(plate.offset.x(), plate.offset.y())
        : plate.toItem.map(scenePath);
    return plateTouches(plate.bounds, plate.shape, local);
}

} // namespace Integration

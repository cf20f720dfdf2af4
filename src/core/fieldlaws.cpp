#include "core/fieldlaws.h"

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

} // namespace

bool plateTouches(const QRectF &bounds, const QPainterPath &shape, const QPainterPath &local)
{
    if (local.isEmpty())
        return false;
    QRectF a = bounds;
    widenFlat(a);
    QRectF b = local.controlPointRect();
    widenFlat(b);
    if (!a.intersects(b))
        return false;
    if (shape == QPainterPath())
        return false;
    return local.intersects(shape);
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

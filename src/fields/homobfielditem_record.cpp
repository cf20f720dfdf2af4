#include "fields/homobfielditem.h"

QList<QVariant> HomoBFieldItem::toData()
{
    // A magnetic region is not turned: its record has no angle.
    return { QVariant(int(Type)), QVariant(pos()), QVariant(rectF()), QVariant(zValue()),
        QVariant(isDirectionIntoPlane()), QVariant(fluxDensity()) };
}

void HomoBFieldItem::fromData(QList<QVariant> record)
{
    setPos(record.value(1).toPointF());
    setRectF(record.value(2).toRectF());
    setZValue(record.value(3).toDouble());
    setIsDirectionIntoPlane(record.value(4).toBool());
    setFluxDensity(record.value(5).toDouble());
}

#include "fields/stopperitem.h"

QList<QVariant> StopperItem::toData()
{
    return { QVariant(int(Type)), QVariant(pos()), QVariant(rectF()), QVariant(zValue()),
        QVariant(rotation()) };
}

void StopperItem::fromData(QList<QVariant> record)
{
    setPos(record.value(1).toPointF());
    setRectF(record.value(2).toRectF());
    setZValue(record.value(3).toDouble());
    setRotation(record.value(4).toInt());
}

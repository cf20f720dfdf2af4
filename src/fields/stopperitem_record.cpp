#include "stopperitem.h"

namespace {

QVariant element(const QList<QVariant> &record, int i)
{
    return i < record.size() ? record.at(i) : QVariant();
}

} // namespace

QList<QVariant> StopperItem::toData()
{
    return { QVariant(int(Type)), QVariant(pos()), QVariant(rectF()), QVariant(zValue()),
        QVariant(rotation()) };
}

void StopperItem::fromData(QList<QVariant> record)
{
    setPos(element(record, 1).toPointF());
    setRectF(element(record, 2).toRectF());
    setZValue(element(record, 3).toDouble());
    setRotation(element(record, 4).toInt());
}

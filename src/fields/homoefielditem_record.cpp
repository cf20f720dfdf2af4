#include "fields/homoefielditem.h"

QList<QVariant> HomoEFieldItem::toData()
{
    return { QVariant(int(Type)), QVariant(pos()), QVariant(rectF()), QVariant(zValue()),
        QVariant(rotation()), QVariant(fieldPower()) };
}

void HomoEFieldItem::fromData(QList<QVariant> record)
{
    // Element 0, the kind, is the reader's business.
    setPos(record.value(1).toPointF());
    setRectF(record.value(2).toRectF());
    setZValue(record.value(3).toDouble());
    setRotation(record.value(4).toInt());
    setFieldPower(record.value(5).toDouble());
}

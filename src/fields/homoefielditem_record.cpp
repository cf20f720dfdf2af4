#include "homoefielditem.h"

QList<QVariant> HomoEFieldItem::toData()
{
    return {int(Type), pos(), rectF(), zValue(), rotation(), m_fieldPower};
}

void HomoEFieldItem::fromData(QList<QVariant> record)
{
    setPos(record.value(1).toPointF());
    setRectF(record.value(2).toRectF());
    setZValue(record.value(3).toDouble());
    setRotation(record.value(4).toInt());
    setFieldPower(record.value(5).toDouble());
}

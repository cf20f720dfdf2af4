#include "core/recordlayout.h"
#include "fields/homoefielditem.h"

using R = Record::EField;

QList<QVariant> HomoEFieldItem::toData()
{
    QList<QVariant> record(R::Count);
    record[R::Kind] = int(Type);
    record[R::Pos] = pos();
    record[R::Rect] = rectF();
    record[R::Z] = zValue();
    record[R::Rotation] = rotation();
    record[R::FieldPower] = fieldPower();
    return record;
}

void HomoEFieldItem::fromData(QList<QVariant> record)
{
    // The kind is the reader's business.
    setPos(record.value(R::Pos).toPointF());
    setRectF(record.value(R::Rect).toRectF());
    setZValue(record.value(R::Z).toDouble());
    setRotation(record.value(R::Rotation).toInt());
    setFieldPower(record.value(R::FieldPower).toDouble());
}

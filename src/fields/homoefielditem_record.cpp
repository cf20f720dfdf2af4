#include "homoefielditem.h"

namespace {

QVariant element(const QList<QVariant> &record, int i)
{
    return i < record.size() ? record.at(i) : QVariant();
}

} // namespace

QList<QVariant> HomoEFieldItem::toData()
{
    return { QVariant(int(Type)), QVariant(pos()), QVariant(rectF()), QVariant(zValue()),
        QVariant(rotation()), QVariant(fieldPower()) };
}

void HomoEFieldItem::fromData(QList<QVariant> record)
{
    // Element 0, the kind, is the reader's business.
    setPos(element(record, 1).toPointF());
    setRectF(element(record, 2).toRectF());
    setZValue(element(record, 3).toDouble());
    setRotation(element(record, 4).toInt());
    setFieldPower(element(record, 5).toDouble());
}

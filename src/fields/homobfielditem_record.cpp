#include "homobfielditem.h"

QList<QVariant> HomoBFieldItem::toData()
{
    return {int(Type), pos(), rectF(), zValue(), m_directionIntoPlane, m_fluxDensity};
}

void HomoBFieldItem::fromData(QList<QVariant> record)
{
    setPos(record.value(1).toPointF());
    setRectF(record.value(2).toRectF());
    setZValue(record.value(3).toDouble());
    setIsDirectionIntoPlane(record.value(4).toBool());
    setFluxDensity(record.value(5).toDouble());
}

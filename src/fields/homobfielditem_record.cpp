#include "homobfielditem.h"

namespace {

QVariant element(const QList<QVariant> &record, int i)
{
    return i < record.size() ? record.at(i) : QVariant();
}

} // namespace

QList<QVariant> HomoBFieldItem::toData()
{
    // A magnetic region is not turned: its record has no angle.
    return { QVariant(int(Type)), QVariant(pos()), QVariant(rectF()), QVariant(zValue()),
        QVariant(isDirectionIntoPlane()), QVariant(fluxDensity()) };
}

void HomoBFieldItem::fromData(QList<QVariant> record)
{
    setPos(element(record, 1).toPointF());
    setRectF(element(record, 2).toRectF());
    setZValue(element(record, 3).toDouble());
    setIsDirectionIntoPlane(element(record, 4).toBool());
    setFluxDensity(element(record, 5).toDouble());
}

#include "graphicsellipseitem.h"

namespace {

QVariant element(const QList<QVariant> &record, int i)
{
    return i < record.size() ? record.at(i) : QVariant();
}

} // namespace

QList<QVariant> GraphicsEllipseItem::toData()
{
    // The rest mass, whatever speed the last calculation reached.
    return { QVariant(masse(0)), QVariant(charge()), QVariant(startSpeedX()),
        QVariant(startSpeedY()), QVariant(scenePos()), QVariant(adaptiveStepLength()),
        QVariant(adaptiveStepControl()) };
}

void GraphicsEllipseItem::fromData(QList<QVariant> record)
{
    setMasse(element(record, 0).toDouble());
    setCharge(element(record, 1).toDouble());
    setStartSpeedX(element(record, 2).toDouble());
    setStartSpeedY(element(record, 3).toDouble());
    setPos(element(record, 4).toPointF());
    setAdaptiveStepLength(element(record, 5).toDouble());
    setAdaptiveStepControl(element(record, 6).toBool());
}

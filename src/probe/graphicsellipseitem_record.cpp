#include "probe/graphicsellipseitem.h"

QList<QVariant> GraphicsEllipseItem::toData()
{
    // The rest mass, whatever speed the last calculation reached.
    return { QVariant(masse(0)), QVariant(charge()), QVariant(startSpeedX()),
        QVariant(startSpeedY()), QVariant(scenePos()), QVariant(adaptiveStepLength()),
        QVariant(adaptiveStepControl()) };
}

void GraphicsEllipseItem::fromData(QList<QVariant> record)
{
    setMasse(record.value(0).toDouble());
    setCharge(record.value(1).toDouble());
    setStartSpeedX(record.value(2).toDouble());
    setStartSpeedY(record.value(3).toDouble());
    setPos(record.value(4).toPointF());
    setAdaptiveStepLength(record.value(5).toDouble());
    setAdaptiveStepControl(record.value(6).toBool());
}

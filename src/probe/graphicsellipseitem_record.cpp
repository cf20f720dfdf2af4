#include "graphicsellipseitem.h"

QList<QVariant> GraphicsEllipseItem::toData()
{
    return {m_masse, m_charge, m_startSpeedX, m_startSpeedY, scenePos(), m_adaptiveStepLength,
            m_adaptiveStepControl};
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

#include "simulscene.h"

QList<QVariant> SimulScene::toData()
{
    return {m_timePerStep, m_steps, m_meterPerPx, m_pxPerSec, timeLineDuration(),
            isFlightPathVisible()};
}

void SimulScene::fromData(QList<QVariant> record)
{
    setTimePerStep(record.value(0).toDouble());
    setSteps(record.value(1).toInt());
    setMeterPerPx(record.value(2).toDouble());
    setPxPerSec(record.value(3).toDouble());
    setTimeLineDuration(record.value(4).toInt());
    setFlightPathVisible(record.value(5).toBool());
}

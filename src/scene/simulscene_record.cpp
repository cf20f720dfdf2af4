#include "scene/simulscene.h"

QList<QVariant> SimulScene::toData()
{
    return { QVariant(timePerStep()), QVariant(steps()), QVariant(meterPerPx()),
        QVariant(pxPerSec()), QVariant(timeLineDuration()), QVariant(isFlightPathVisible()) };
}

void SimulScene::fromData(QList<QVariant> record)
{
    // An element beyond the end of a short record reads as an invalid
    // variant, which converts to 0 or false. The duration is applied after
    // pxPerSec, so the stored duration wins over the one setPxPerSec computes
    // from the current path.
    setTimePerStep(record.value(0).toDouble());
    setSteps(record.value(1).toInt());
    setMeterPerPx(record.value(2).toDouble());
    setPxPerSec(record.value(3).toDouble());
    setTimeLineDuration(record.value(4).toInt());
    setFlightPathVisible(record.value(5).toBool());
}

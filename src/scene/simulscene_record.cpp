#include "core/recordlayout.h"
#include "scene/simulscene.h"

using R = Record::Scene;

QList<QVariant> SimulScene::toData()
{
    QList<QVariant> record(R::Count);
    record[R::TimePerStep] = timePerStep();
    record[R::Steps] = steps();
    record[R::MeterPerPx] = meterPerPx();
    record[R::PxPerSec] = pxPerSec();
    record[R::TimeLineDuration] = timeLineDuration();
    record[R::FlightPathVisible] = isFlightPathVisible();
    return record;
}

void SimulScene::fromData(QList<QVariant> record)
{
    // An element beyond the end of a short record reads as an invalid
    // variant, which converts to 0 or false. The duration is applied after
    // pxPerSec, so the stored duration wins over the one setPxPerSec computes
    // from the current path.
    setTimePerStep(record.value(R::TimePerStep).toDouble());
    setSteps(record.value(R::Steps).toInt());
    setMeterPerPx(record.value(R::MeterPerPx).toDouble());
    setPxPerSec(record.value(R::PxPerSec).toDouble());
    setTimeLineDuration(record.value(R::TimeLineDuration).toInt());
    setFlightPathVisible(record.value(R::FlightPathVisible).toBool());
}

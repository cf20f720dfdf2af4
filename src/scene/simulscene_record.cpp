#include "simulscene.h"

namespace {

// Element i of a record; an element beyond the end reads as an invalid
// variant, which converts to 0 or false.
QVariant element(const QList<QVariant> &record, int i)
{
    return i < record.size() ? record.at(i) : QVariant();
}

} // namespace

QList<QVariant> SimulScene::toData()
{
    return { QVariant(timePerStep()), QVariant(steps()), QVariant(meterPerPx()),
        QVariant(pxPerSec()), QVariant(timeLineDuration()), QVariant(isFlightPathVisible()) };
}

void SimulScene::fromData(QList<QVariant> record)
{
    // The duration is applied after pxPerSec, so the stored duration wins
    // over the one setPxPerSec computes from the current path.
    setTimePerStep(element(record, 0).toDouble());
    setSteps(element(record, 1).toInt());
    setMeterPerPx(element(record, 2).toDouble());
    setPxPerSec(element(record, 3).toDouble());
    setTimeLineDuration(element(record, 4).toInt());
    setFlightPathVisible(element(record, 5).toBool());
}

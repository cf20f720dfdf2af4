/*
 * Writes the probe's constants, start state and step settings into a list and reads them back
 * through the ordinary setters, with fitting to the editor switched off meanwhile.
 */
#include "core/recordlayout.h"
#include "probe/graphicsellipseitem.h"

#include <QScopedValueRollback>

using R = Record::Probe;

QList<QVariant> GraphicsEllipseItem::toData()
{
    QList<QVariant> record(R::Count);
    // The rest mass, whatever speed the last calculation reached.
    record[R::Masse] = masse(0);
    record[R::Charge] = charge();
    record[R::StartSpeedX] = startSpeedX();
    record[R::StartSpeedY] = startSpeedY();
    // The probe is built without a parent item, so fromData can pass this scene position to
    // setPos.
    record[R::Pos] = scenePos();
    record[R::AdaptiveStepLength] = adaptiveStepLength();
    record[R::AdaptiveStepControl] = adaptiveStepControl();
    return record;
}

// Missing elements read as 0 or false. The setters announce what changed, but the new position
// stays unannounced until announceScenePos or handleSceneChange runs.
void GraphicsEllipseItem::fromData(QList<QVariant> record)
{
    const QScopedValueRollback<bool> applying(m_applyingRecord, true);
    setMasse(record.value(R::Masse).toDouble());
    setCharge(record.value(R::Charge).toDouble());
    setStartSpeedX(record.value(R::StartSpeedX).toDouble());
    setStartSpeedY(record.value(R::StartSpeedY).toDouble());
    setPos(record.value(R::Pos).toPointF());
    setAdaptiveStepLength(record.value(R::AdaptiveStepLength).toDouble());
    setAdaptiveStepControl(record.value(R::AdaptiveStepControl).toBool());
}

/*
 * Turns a plate into a flat list of values and back; both methods address the elements through the
 * same index names, so they must change together.
 */
#include "core/recordlayout.h"
#include "fields/stopperitem.h"

#include <QScopedValueRollback>

using R = Record::Stopper;

QList<QVariant> StopperItem::toData()
{
    QList<QVariant> record(R::Count);
    record[R::Kind] = int(Type);
    record[R::Pos] = pos();
    record[R::Rect] = rectF();
    record[R::Z] = zValue();
    record[R::Rotation] = rotation();
    return record;
}

// Elements missing from a short record read as zeros. The one at Kind is not looked at.
void StopperItem::fromData(QList<QVariant> record)
{
    // A record's values are kept as they are, whatever the editor would show.
    const QScopedValueRollback<bool> applying(m_applyingRecord, true);
    setPos(record.value(R::Pos).toPointF());
    setRectF(record.value(R::Rect).toRectF());
    setZValue(record.value(R::Z).toDouble());
    setRotation(record.value(R::Rotation).toInt());
}

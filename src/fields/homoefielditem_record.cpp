#include "core/recordlayout.h"
#include "fields/homoefielditem.h"

#include <QScopedValueRollback>

using R = Record::EField;

QList<QVariant> HomoEFieldItem::toData()
{
    // Only an alternating region (or one with a phase set) carries the two
    // further elements; a static one is the described record.
    const bool extended = m_frequency != 0 || m_phase != 0;
    QList<QVariant> record(extended ? R::ExtendedCount : R::Count);
    record[R::Kind] = int(Type);
    record[R::Pos] = pos();
    record[R::Rect] = rectF();
    record[R::Z] = zValue();
    record[R::Rotation] = rotation();
    record[R::FieldPower] = fieldPower();
    if (extended) {
        record[R::Frequency] = m_frequency;
        record[R::Phase] = m_phase;
    }
    return record;
}

void HomoEFieldItem::fromData(QList<QVariant> record)
{
    // The kind is the reader's business. A record's values are kept as
    // they are, whatever the editor would show.
    const QScopedValueRollback<bool> applying(m_applyingRecord, true);
    setPos(record.value(R::Pos).toPointF());
    setRectF(record.value(R::Rect).toRectF());
    setZValue(record.value(R::Z).toDouble());
    setRotation(record.value(R::Rotation).toInt());
    setFieldPower(record.value(R::FieldPower).toDouble());
    // A record without them is a static field.
    setFrequency(record.value(R::Frequency, 0.0).toDouble());
    setPhase(record.value(R::Phase, 0.0).toDouble());
}

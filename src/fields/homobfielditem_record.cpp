/*
 * Writes a magnetic field region to a list of values and applies such a list to an item, both
 * through the Record::BField indices so that the two directions agree.
 */
#include "core/recordlayout.h"
#include "fields/homobfielditem.h"

#include <QScopedValueRollback>

using R = Record::BField;

QList<QVariant> HomoBFieldItem::toData()
{
    QList<QVariant> record(R::Count);
    record[R::Kind] = int(Type);
    record[R::Pos] = pos();
    record[R::Rect] = rectF();
    record[R::Z] = zValue();
    record[R::DirectionIntoPlane] = isDirectionIntoPlane();
    record[R::FluxDensity] = fluxDensity();
    return record;
}

void HomoBFieldItem::fromData(QList<QVariant> record)
{
    // A record's values are kept as they are, whatever the editor would show.
    const QScopedValueRollback<bool> applying(m_applyingRecord, true);
    // value() returns an invalid QVariant for an index beyond the list, so a short record yields
    // zeros and false instead of failing.
    setPos(record.value(R::Pos).toPointF());
    setRectF(record.value(R::Rect).toRectF());
    setZValue(record.value(R::Z).toDouble());
    setIsDirectionIntoPlane(record.value(R::DirectionIntoPlane).toBool());
    setFluxDensity(record.value(R::FluxDensity).toDouble());
}

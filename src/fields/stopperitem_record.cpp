#include "stopperitem.h"

QList<QVariant> StopperItem::toData() { return {}; }
void StopperItem::fromData(QList<QVariant>) {}

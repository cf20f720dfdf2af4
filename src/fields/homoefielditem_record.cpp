#include "homoefielditem.h"

QList<QVariant> HomoEFieldItem::toData() { return {}; }
void HomoEFieldItem::fromData(QList<QVariant>) {}

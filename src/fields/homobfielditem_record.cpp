#include "homobfielditem.h"

QList<QVariant> HomoBFieldItem::toData() { return {}; }
void HomoBFieldItem::fromData(QList<QVariant>) {}

#include "graphicsellipseitem.h"

QList<QVariant> GraphicsEllipseItem::toData() { return {}; }
void GraphicsEllipseItem::fromData(QList<QVariant>) {}

#include "graphicsellipseitem.h"

void GraphicsEllipseItem::calculateProbePath(QPointF) {}

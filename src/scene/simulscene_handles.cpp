#include "simulscene.h"

void SimulScene::createResizeHandles() {}
void SimulScene::displayResizeRects(bool) {}
void SimulScene::moveResizeRects() {}
double SimulScene::highestVisibleZValue() const { return 0; }
void SimulScene::resizeWithHandle(QGraphicsSceneMouseEvent *, QGraphicsItem *, QRectF &, QPointF &,
                                  double, double)
{
}

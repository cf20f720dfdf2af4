#include "simulscene.h"

double SimulScene::fieldForce(QPointF, double, double, double, char) const { return 0; }
bool SimulScene::stopperHit(QPointF, QPointF) const { return false; }

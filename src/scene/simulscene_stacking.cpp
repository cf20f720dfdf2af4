#include "simulscene.h"

QList<QGraphicsItem *> SimulScene::sortedFieldItems() const { return {}; }
double SimulScene::lowestFieldZValue() const { return 10; }
double SimulScene::highestFieldZValue() const { return 10; }
void SimulScene::moveFieldItemDown(QGraphicsItem *) {}
void SimulScene::moveSelectedFieldItemDown() {}
void SimulScene::moveFieldItemUp(QGraphicsItem *) {}
void SimulScene::moveSelectedFieldItemUp() {}
void SimulScene::moveFieldItemOnTop(QGraphicsItem *) {}
void SimulScene::moveSelectedFieldItemOnTop() {}
void SimulScene::moveFieldItemOnBottom(QGraphicsItem *) {}
void SimulScene::moveSelectedFieldItemOnBottom() {}
void SimulScene::deleteSelectedFieldItems() {}

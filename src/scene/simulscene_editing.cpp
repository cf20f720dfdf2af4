#include "simulscene.h"

void SimulScene::connectFieldItem(FieldItem *) {}
void SimulScene::keyPressEvent(QKeyEvent *) {}
void SimulScene::mousePressEvent(QGraphicsSceneMouseEvent *e) { QGraphicsScene::mousePressEvent(e); }
void SimulScene::mouseMoveEvent(QGraphicsSceneMouseEvent *e) { QGraphicsScene::mouseMoveEvent(e); }
void SimulScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *e) { QGraphicsScene::mouseReleaseEvent(e); }

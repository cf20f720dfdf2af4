#include "simulscene.h"

QList<QVariant> SimulScene::toData() { return {}; }
void SimulScene::fromData(QList<QVariant>) {}

#include "simulscene.h"

void SimulScene::startCalculation() {}
void SimulScene::startTimer() {}
void SimulScene::stopTimer() {}
void SimulScene::pauseTimer(bool) {}
void SimulScene::startPauseTimer(bool) {}
void SimulScene::handleTimeLineValueChange(qreal) {}

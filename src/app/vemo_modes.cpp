#include "vemo.h"

void vemo::setWindowMode(WindowMode mode) { m_windowMode = mode; }
void vemo::goToFullscreen(bool) {}
void vemo::actModeSwitcher(QAction *) {}
void vemo::actWindowModeSwitcher(QAction *) {}
void vemo::setSceneMode(int) {}
void vemo::startCalculation() {}
void vemo::handleUpDownActionChanges() {}
void vemo::initWindowMode(vemo::WindowMode) {}
void vemo::clearAnyFocus() {}
void vemo::resetAll() {}
void vemo::resetAllActionSlot() {}
void vemo::timeLineDurationChangeWrapperToSec(int) {}
void vemo::timeLineDurationSetWrapperToMsec(double) {}

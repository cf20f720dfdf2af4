#include "vemo.h"

void vemo::createDockWindows() {}
void vemo::updateDockFieldWidget() {}

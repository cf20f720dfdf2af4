#include "vemo.h"

void vemo::createActions() {}
void vemo::createMenus() {}
void vemo::createToolBars() {}

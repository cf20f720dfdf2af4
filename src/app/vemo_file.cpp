#include "vemo.h"

void vemo::about() {}
void vemo::saveFileAs() {}
void vemo::openFile() {}

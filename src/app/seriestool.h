#pragma once

class vemo;

// Puts the measurement series into a freshly built main window: the action
// "Messreihe…" (menu Ansicht and the timer tool bar, simulation mode only)
// and the dock "Messreihe" it shows, tabbed with the diagrams. Called once,
// after the measuring tools.
void installSeriesTool(vemo *window);

#pragma once

class vemo;

// Puts the tools for seeing and measuring the physics into a freshly built
// main window: the "Messen" tool in the "Modus" tool bar, the vectors and
// the evaluation in the "Daten" dock, the comparison paths in the simulation
// "Allgemeines" dock and the "Diagramme" dock of simulation mode. Called
// once, after the docks are built.
void installMeasuringTools(vemo *window);

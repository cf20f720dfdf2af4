#pragma once

#include <QString>

class SimulScene;

// Why a flight-path calculation must not start for this arrangement, as the
// German message shown to the user; empty when it can start. The three
// values would divide by zero in the integration; they are compared with 0
// exactly, so negative and non-number values pass.
QString calculationRefusal(const SimulScene *scene);

class GraphicsEllipseItem;

// The status-bar line after a calculation with the described method whose
// speed changed by more than 1 % over the steps in which only magnetic
// fields acted; empty otherwise.
QString methodHint(const GraphicsEllipseItem *probe);

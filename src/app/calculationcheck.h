#pragma once

#include <QString>

class SimulScene;

// Why a flight-path calculation must not start for this arrangement, as the
// German message shown to the user; empty when it can start. The three
// values would divide by zero in the integration; they are compared with 0
// exactly, so negative and non-number values pass.
QString calculationRefusal(const SimulScene *scene);

// After a calculation with the described method: the relative change of the
// speed over the steps in which only magnetic fields acted (0 when there
// were none, or after "genau"). Worked out from the recorded lists and the
// scene's field items, so the calculation itself pays nothing for it.
double magneticSpeedChange(const SimulScene *scene);
// The status-bar line after a calculation with the described method whose
// speed changed by more than 1 % that way; empty otherwise.
QString methodHint(const SimulScene *scene);
// The calculation that entering simulation mode performs, for a scene that
// no window shows (vemo-cli, the window's export): refused as above, or run
// with the steps taken as the window's "Maximale Schrittanzahl:" field holds
// them (1 to 5,000,000; a file could otherwise ask for two billion points
// and exhaust the memory). Returns the refusal, empty when calculated.
QString calculateDetached(SimulScene *scene);

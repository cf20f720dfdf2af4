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
// field snapshot after the flight (FlightJob::finishFlight), so the loop
// itself pays nothing for it.
double magneticSpeedChange(const SimulScene *scene);
// The status-bar line after a calculation with the described method whose
// speed changed by more than 1 % that way; empty otherwise.
QString methodHint(const SimulScene *scene);
// Whether the probe's start speed is at or above the speed of light: the
// calculation then cannot take it as it is.
bool startSpeedLimited(const SimulScene *scene);
// After a calculation from such a start speed: what the method made of it
// (the method "genau" starts at the largest speed below c, the described one
// takes that speed for the mass only); empty otherwise.
QString speedLimitNotice(const SimulScene *scene);
// The status-bar line after a calculation: the notices above, one after the
// other; empty when there is none.
QString calculationNotice(const SimulScene *scene);
// The calculation that entering simulation mode performs, for a scene that
// no window shows (vemo-cli, the window's export): refused as above, or run
// with the steps taken as the window's "Maximale Schrittanzahl:" field holds
// them (1 to 5,000,000; a file could otherwise ask for two billion points
// and exhaust the memory). Returns the refusal, empty when calculated.
QString calculateDetached(SimulScene *scene);

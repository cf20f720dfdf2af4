#pragma once

#include "core/flightevaluation.h"
#include "probe/graphicsellipseitem.h"

#include <QString>

class SimulScene;

// The user's words for why the last flight ended.
QString stopReasonText(GraphicsEllipseItem::StopReason reason);

// When the last flight used up its steps while an alternating region held
// each step to a fiftieth of its period: a sentence that says so, with the
// step's duration; empty otherwise. A user who sees only "maximale
// Schrittanzahl erreicht" after 1e-25 s learns here why.
QString stepLimitNote(const SimulScene *scene);

// The evaluation of the probe's last flight against the scene's current
// field items.
FlightEvaluation::Result evaluateLastFlight(SimulScene *scene);

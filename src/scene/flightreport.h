#pragma once

#include "core/flightevaluation.h"
#include "probe/graphicsellipseitem.h"

#include <QString>

class SimulScene;

// The user's words for why the last flight ended.
QString stopReasonText(GraphicsEllipseItem::StopReason reason);

// The evaluation of the probe's last flight against the scene's current
// field items.
FlightEvaluation::Result evaluateLastFlight(SimulScene *scene);

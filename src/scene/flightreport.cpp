#include "scene/flightreport.h"
#include "core/flightrun.h"
#include "core/integration.h"
#include "scene/simulscene.h"

#include <QCoreApplication>

namespace {

struct FlightReport
{
    Q_DECLARE_TR_FUNCTIONS(FlightReport)
};

} // namespace

QString stopReasonText(GraphicsEllipseItem::StopReason reason)
{
    switch (reason) {
    case GraphicsEllipseItem::StopReason::MaxSteps:
        return FlightRun::endText(Integration::PathEnd::MaxSteps);
    case GraphicsEllipseItem::StopReason::Stopper:
        return FlightRun::endText(Integration::PathEnd::Stopper);
    case GraphicsEllipseItem::StopReason::OutOfRange:
        return FlightRun::endText(Integration::PathEnd::OutOfRange);
    case GraphicsEllipseItem::StopReason::NotFinite:
        return FlightRun::endText(Integration::PathEnd::NotFinite);
    case GraphicsEllipseItem::StopReason::None:
        break;
    }
    return FlightReport::tr("nicht berechnet");
}

FlightEvaluation::Result evaluateLastFlight(SimulScene *scene)
{
    scene->collectFieldItems();
    const GraphicsEllipseItem *probe = scene->probeItem();
    return FlightEvaluation::evaluate(probe->pathPositions(), probe->pathSpeedsX(),
        probe->pathSpeedsY(), probe->pathTimes(), scene->meterPerPx(), probe->masse(0),
        probe->charge(), scene->fieldSnapshot());
}

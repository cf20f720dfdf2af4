#include "scene/flightreport.h"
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
        return FlightReport::tr("maximale Schrittanzahl erreicht");
    case GraphicsEllipseItem::StopReason::Stopper:
        return FlightReport::tr("von einer Metallplatte absorbiert");
    case GraphicsEllipseItem::StopReason::OutOfRange:
        return FlightReport::tr("Koordinatenbereich verlassen");
    case GraphicsEllipseItem::StopReason::NotFinite:
        return FlightReport::tr("keine endliche Zahl");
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
        probe->charge(), scene->fieldSnapshot(), &probe->pathTally());
}

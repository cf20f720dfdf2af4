#include "scene/flightreport.h"
#include "core/integration.h"
#include "scene/simulscene.h"

#include <QCoreApplication>

QString stopReasonText(GraphicsEllipseItem::StopReason reason)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("vemo", text); };
    switch (reason) {
    case GraphicsEllipseItem::StopReason::MaxSteps:
        return tr("maximale Schrittanzahl erreicht");
    case GraphicsEllipseItem::StopReason::Stopper:
        return tr("von einer Metallplatte absorbiert");
    case GraphicsEllipseItem::StopReason::OutOfRange:
        return tr("Koordinatenbereich verlassen");
    case GraphicsEllipseItem::StopReason::NotFinite:
        return tr("keine endliche Zahl");
    case GraphicsEllipseItem::StopReason::None:
        break;
    }
    return tr("nicht berechnet");
}

FlightEvaluation::Result evaluateLastFlight(SimulScene *scene)
{
    scene->collectFieldItems();
    const GraphicsEllipseItem *probe = scene->probeItem();
    return FlightEvaluation::evaluate(probe->pathPositions(), probe->pathSpeedsX(),
        probe->pathSpeedsY(), probe->pathTimes(), scene->meterPerPx(), probe->masse(0),
        probe->charge(), scene->fieldSnapshot());
}

#include "scene/flightreport.h"
#include "core/integration.h"
#include "core/numbertext.h"
#include "fields/homoefielditem.h"
#include "scene/simulscene.h"

#include <QCoreApplication>
#include <QLocale>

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

QString stepLimitNote(const SimulScene *scene)
{
    const GraphicsEllipseItem *probe = scene->probeItem();
    const QList<double> &times = probe->pathTimes();
    if (probe->stopReason() != GraphicsEllipseItem::StopReason::MaxSteps || times.size() < 2)
        return QString();
    double limit = 0;
    for (const QGraphicsItem *item : scene->items()) {
        if (item->type() == HomoEFieldItem::Type)
            limit = Integration::tighterStepLimit(limit,
                Integration::alternatingStepLimit(
                    static_cast<const HomoEFieldItem *>(item)->frequency()));
    }
    // The last step was as long as the limit allows (not shorter for another
    // reason, nor longer because the charge was outside the region).
    const double lastStep = times.at(times.size() - 1) - times.at(times.size() - 2);
    if (!(limit > 0) || !(lastStep <= limit * (1 + 1e-9)) || !(lastStep >= limit * (1 - 1e-9)))
        return QString();
    return FlightReport::tr("Die Schritte wurden in einem Wechselfeld auf ein Fünfzigstel der "
                            "Periode begrenzt (%1 s je Schritt).")
        .arg(formatGeneral(limit, 3, QLocale()));
}

FlightEvaluation::Result evaluateLastFlight(SimulScene *scene)
{
    scene->collectFieldItems();
    const GraphicsEllipseItem *probe = scene->probeItem();
    return FlightEvaluation::evaluate(probe->pathPositions(), probe->pathSpeedsX(),
        probe->pathSpeedsY(), probe->pathTimes(), scene->meterPerPx(), probe->masse(0),
        probe->charge(), scene->fieldSnapshot());
}

/*
 * Describes the last flight for display: why it ended, whether alternating fields held its steps
 * short, and its evaluation. FlightRun words the ends and the note, so the code here maps the
 * state of probe and scene onto its parameters. The recorded lists come from the probe, while
 * field items are read from the scene as it stands at the call.
 */
#include "scene/flightreport.h"
#include "core/flightrun.h"
#include "core/integration.h"
#include "fields/homoefielditem.h"
#include "scene/simulscene.h"

#include <QCoreApplication>

namespace {

// Gives the free functions below a tr() with its own translation context; renaming it would detach
// existing translations.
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

QString stepLimitNote(const SimulScene *scene)
{
    const GraphicsEllipseItem *probe = scene->probeItem();
    const QList<double> &times = probe->pathTimes();
    // A step's duration needs at least two recorded times.
    if (probe->stopReason() != GraphicsEllipseItem::StopReason::MaxSteps || times.size() < 2)
        return QString();
    // Stays 0 when the scene holds no HomoEFieldItem.
    double limit = 0;
    for (const QGraphicsItem *item : scene->items()) {
        if (item->type() == HomoEFieldItem::Type)
            limit = Integration::tighterStepLimit(limit,
                Integration::alternatingStepLimit(
                    static_cast<const HomoEFieldItem *>(item)->frequency()));
    }
    return FlightRun::stepLimitNote(Integration::PathEnd::MaxSteps, times, limit);
}

FlightEvaluation::Result evaluateLastFlight(SimulScene *scene)
{
    // Must come before fieldSnapshot() below, so that the evaluation sees the current items.
    scene->collectFieldItems();
    const GraphicsEllipseItem *probe = scene->probeItem();
    return FlightEvaluation::evaluate(probe->pathPositions(), probe->pathSpeedsX(),
        probe->pathSpeedsY(), probe->pathTimes(), scene->meterPerPx(), probe->masse(0),
        probe->charge(), scene->fieldSnapshot(), &probe->pathTally());
}

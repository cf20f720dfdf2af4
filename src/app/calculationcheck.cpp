/*
 * Decides whether a scene can be calculated, starts the calculation and gathers the remarks to
 * show about it. Refusals are checked before the start, and an empty string means there is no
 * objection. The method hint rests on values the scene and probe keep from the last calculation.
 */
#include "app/calculationcheck.h"
#include "core/controlranges.h"
#include "core/exactstep.h"
#include "core/flightrun.h"
#include "core/integration.h"
#include "probe/graphicsellipseitem.h"
#include "scene/flightreport.h"
#include "scene/simulscene.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

QString calculationRefusal(const SimulScene *scene)
{
    const GraphicsEllipseItem *probe = scene->probeItem();
    // The beam's own check runs only when this one passes and a beam is sent, so the first refusal
    // found is the one reported.
    const QString refusal
        = FlightRun::refusal(scene->meterPerPx(), probe->masse(0), probe->adaptiveStepLength());
    if (!refusal.isEmpty() || !Beam::sendsBeam(probe->beamSettings()))
        return refusal;
    return Beam::refusal(probe->beamSettings());
}

double magneticSpeedChange(const SimulScene *scene)
{
    // Worked out with the calculation, on its thread.
    return scene->lastMagneticSpeedChange();
}

QString methodHint(const SimulScene *scene)
{
    if (scene->probeItem()->lastMethod() != Exact::Method::Simple)
        return QString();
    const double change = magneticSpeedChange(scene);
    // Written as a negation so that a NaN also gives no hint. A change of 0.034 is shown as +3.4
    // in the locale's form; a negative one brings its own sign.
    if (!(std::abs(change) > 0.01))
        return QString();
    const QString percent = QLocale().toString(100 * change, 'f', 1);
    return QCoreApplication::translate("vemo",
        "Die Geschwindigkeit hat sich im Magnetfeld um %1 % geändert, obwohl es keine Arbeit "
        "verrichtet: das Rechenverfahren „genau“ rechnet hier richtig.")
        .arg(change > 0 ? QLatin1Char('+') + percent : percent);
}

bool startSpeedLimited(const SimulScene *scene)
{
    const GraphicsEllipseItem *probe = scene->probeItem();
    return FlightRun::startSpeedLimited(probe->startSpeedX(), probe->startSpeedY());
}

QString speedLimitNotice(const SimulScene *scene)
{
    const GraphicsEllipseItem *probe = scene->probeItem();
    return FlightRun::speedLimitNotice(
        probe->startSpeedX(), probe->startSpeedY(), probe->lastMethod());
}

QString calculationNotice(const SimulScene *scene)
{
    QStringList notices;
    for (const QString &notice :
        { stepLimitNote(scene), speedLimitNotice(scene), methodHint(scene) }) {
        // Skipping empty notices keeps stray blanks out of the joined text.
        if (!notice.isEmpty())
            notices << notice;
    }
    return notices.join(QLatin1Char(' '));
}

QString calculateDetached(SimulScene *scene)
{
    const QString refusal = calculationRefusal(scene);
    if (!refusal.isEmpty())
        return refusal;
    // Runs after the refusal check, so a refused scene keeps its step count, and before the start,
    // so the calculation sees the bounded value.
    scene->setSteps(
        qBound(ControlRanges::kMinimumSteps, scene->steps(), ControlRanges::kMaximumSteps));
    scene->startCalculation();
    return QString();
}

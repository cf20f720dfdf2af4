#include "app/calculationcheck.h"
#include "core/controlranges.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QCoreApplication>

QString calculationRefusal(const SimulScene *scene)
{
    if (scene->meterPerPx() == 0)
        return QCoreApplication::translate("vemo", "Die Weglänge pro Pixel darf nicht 0 sein!");
    const GraphicsEllipseItem *probe = scene->probeItem();
    if (probe->masse(0) == 0)
        return QCoreApplication::translate("vemo", "Die Masse der Probeladung darf nicht 0 sein!");
    if (probe->adaptiveStepLength() == 0)
        return QCoreApplication::translate("vemo", "Die Schrittweite darf nicht 0 sein!");
    return QString();
}

QString calculateDetached(SimulScene *scene)
{
    const QString refusal = calculationRefusal(scene);
    if (!refusal.isEmpty())
        return refusal;
    scene->setSteps(
        qBound(ControlRanges::kMinimumSteps, scene->steps(), ControlRanges::kMaximumSteps));
    scene->startCalculation();
    return QString();
}

/*
 * Works out what the fields and plates of the scene do to the probe: the force at a point, a hit
 * on a plate during a step, and the probe's cyclotron frequency. fieldForce and stopperHit ask the
 * items directly, mapping scene coordinates into those of each item. fieldSnapshot instead gathers
 * the same item lists into samples that carry their scene transforms. The methods only read the
 * scene.
 */
#include "core/integration.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

// The item mapping of the direct form: each item maps the point (or the
// step) itself; the laws are the ones the snapshot uses.
double SimulScene::fieldForce(
    QPointF point, double charge, double speedX, double speedY, char axis) const
{
    if (axis != 'x' && axis != 'y')
        return 0;
    // Both sums are needed whichever axis is asked for: overlapping fields add up, and the
    // magnetic force stands at right angles to the velocity, so each component depends on the
    // speed along the other axis.
    double sumX = 0;
    double sumY = 0;
    for (const HomoEFieldItem *item : m_eFieldItems) {
        if (item->isInField(item->mapFromScene(point)))
            Integration::addElectricForce(Integration::electricDirection(item->rotation()),
                item->fieldPower(), charge, sumX, sumY);
    }
    Integration::MagneticForce magnetic(charge, speedX, speedY);
    for (const HomoBFieldItem *item : m_bFieldItems) {
        if (item->isInField(item->mapFromScene(point)))
            magnetic.add(item->fluxDensity(), item->isDirectionIntoPlane(), sumX, sumY);
    }
    return axis == 'x' ? sumX : sumY;
}

// fieldForce takes no time and passes on neither frequency nor phase; the samples of fieldSnapshot
// carry both.
bool SimulScene::hasAlternatingFields() const
{
    for (const HomoEFieldItem *item : m_eFieldItems) {
        if (item->isAlternating())
            return true;
    }
    return false;
}

// Uses f = |q| * B / (2 * pi * m), so charge 2, flux pi and mass 1 give 1. A result of 0 also
// stands for a mass or flux that allows no answer.
double SimulScene::cyclotronFrequency() const
{
    const QPointF start = m_probeItem->pos();
    double here = 0;
    bool anyHere = false;
    double strongest = 0;
    for (QGraphicsItem *graphicsItem : items()) {
        if (graphicsItem->type() != HomoBFieldItem::Type)
            continue;
        const auto *item = static_cast<const HomoBFieldItem *>(graphicsItem);
        const double b = item->isDirectionIntoPlane() ? item->fluxDensity() : -item->fluxDensity();
        strongest = std::max(strongest, std::abs(b));
        if (item->isInField(item->mapFromScene(start))) {
            here += b;
            anyHere = true;
        }
    }
    // Fields over the probe are summed with their sign: 2 into the plane and 0.5 out of it leave
    // 1.5. If they cancel, the flux is 0; the strongest field of the scene counts only when none
    // covers the probe.
    const double flux = anyHere ? std::abs(here) : strongest;
    const double mass = m_probeItem->masse(0);
    // The negated comparison also refuses a mass that is not a number.
    if (!(mass > 0) || !std::isfinite(flux))
        return 0;
    const double f = std::abs(m_probeItem->charge()) * flux / (2 * Integration::pi * mass);
    // A tiny mass can make the quotient overflow.
    return std::isfinite(f) ? f : 0;
}

// Tests the whole step, not just its end, so a long step cannot jump over a thin plate.
bool SimulScene::stopperHit(QPointF from, QPointF to) const
{
    QPainterPath segment(from);
    segment.lineTo(to);
    for (const StopperItem *item : m_stopperItems) {
        // The shape is built only for a plate the step comes near.
        const QPainterPath local = item->mapFromScene(segment);
        const QRectF bounds = item->boundingRect();
        if (Integration::plateMayTouch(bounds, local)
            && Integration::plateTouches(bounds, item->shape(), local))
            return true;
    }
    return false;
}

// Describes the items as they are at the time of the call, in the order of the scene's lists;
// after a field or plate has changed, a new snapshot is needed.
Integration::FieldSnapshot SimulScene::fieldSnapshot() const
{
    Integration::FieldSnapshot snapshot;
    snapshot.eFields.reserve(m_eFieldItems.size());
    for (const HomoEFieldItem *item : m_eFieldItems) {
        snapshot.eFields.append(
            Integration::makeEFieldSample(item->sceneTransform(), item->boundingRect(),
                item->fieldPower(), item->rotation(), item->frequency(), item->phase()));
    }
    snapshot.bFields.reserve(m_bFieldItems.size());
    for (const HomoBFieldItem *item : m_bFieldItems) {
        snapshot.bFields.append(Integration::makeBFieldSample(item->sceneTransform(),
            item->boundingRect(), item->fluxDensity(), item->isDirectionIntoPlane()));
    }
    snapshot.stoppers.reserve(m_stopperItems.size());
    for (const StopperItem *item : m_stopperItems) {
        snapshot.stoppers.append(Integration::makeStopperSample(
            item->sceneTransform(), item->boundingRect(), item->shape()));
    }
    return snapshot;
}

#include "core/integration.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "scene/simulscene.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

double SimulScene::fieldForce(
    QPointF point, double charge, double speedX, double speedY, char axis) const
{
    if (axis != 'x' && axis != 'y')
        return 0;
    const double pi = Integration::pi;
    double sum = 0;
    for (const HomoEFieldItem *item : m_eFieldItems) {
        if (!item->isInField(item->mapFromScene(point)))
            continue;
        const double f = item->fieldPower() * charge;
        const int angle = item->rotation();
        const double theta = angle / 180.0 * pi;
        // Exactly 180, 90 and 270 degrees contribute an exact 0 where the
        // sine or cosine would leave a rounding residue.
        if (axis == 'x') {
            if (angle != 180)
                sum -= f * std::sin(theta);
        } else if (angle != 90 && angle != 270) {
            sum += f * std::cos(theta);
        }
    }
    for (const HomoBFieldItem *item : m_bFieldItems) {
        if (!item->isInField(item->mapFromScene(point)))
            continue;
        const double v = std::sqrt(speedX * speedX + speedY * speedY);
        const double f = charge * v * item->fluxDensity();
        const double phi = std::atan2(speedY, speedX);
        // q v x B with x right, y down and "into the plane" as the third axis.
        const double angle = item->isDirectionIntoPlane() ? phi - pi * 0.5 : pi * 0.5 + phi;
        if (axis == 'x')
            sum += f * std::cos(angle);
        else
            sum += f * std::sin(angle);
    }
    return sum;
}

bool SimulScene::stopperHit(QPointF from, QPointF to) const
{
    QPainterPath segment(from);
    segment.lineTo(to);
    for (const StopperItem *item : m_stopperItems) {
        if (Integration::segmentTouchesItem(item, segment))
            return true;
    }
    return false;
}

Integration::FieldSnapshot SimulScene::fieldSnapshot() const
{
    Integration::FieldSnapshot snapshot;
    snapshot.eFields.reserve(m_eFieldItems.size());
    for (const HomoEFieldItem *item : m_eFieldItems) {
        snapshot.eFields.append(Integration::makeEFieldSample(
            item->sceneTransform(), item->boundingRect(), item->fieldPower(), item->rotation()));
    }
    snapshot.bFields.reserve(m_bFieldItems.size());
    for (const HomoBFieldItem *item : m_bFieldItems) {
        snapshot.bFields.append(Integration::makeBFieldSample(item->sceneTransform(),
            item->boundingRect(), item->fluxDensity(), item->isDirectionIntoPlane()));
    }
    snapshot.stoppers.reserve(m_stopperItems.size());
    for (const StopperItem *item : m_stopperItems) {
        // The corners' hull, whatever the sign of the rectangle's size.
        snapshot.stoppers.append(Integration::makeStopperSample(
            item, item->sceneTransform().map(QPolygonF(item->boundingRect())).boundingRect()));
    }
    return snapshot;
}

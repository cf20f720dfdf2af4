/*
 * Splits the force on a charge into its electric and magnetic parts and prepares them, with the
 * velocity, for drawing as arrows. The field snapshot is divided into two, one per kind of region,
 * and each is asked for its force at the same point and velocity. For a whole run this is repeated
 * at every recorded point while the largest length of each kind is tracked, which can then serve
 * as the reference for scaling arrows.
 */
#include "core/probevectors.h"
#include "core/integration.h"

#include <cmath>

namespace ProbeVectors {

namespace {

    double length(QPointF p)
    {
        return std::hypot(p.x(), p.y());
    }

    // The snapshot's own force sum over one kind of region only, so that the
    // arrows show exactly the forces the integration used.
    Integration::FieldSnapshot electricOnly(const Integration::FieldSnapshot &fields)
    {
        Integration::FieldSnapshot s;
        s.eFields = fields.eFields;
        return s;
    }

    Integration::FieldSnapshot magneticOnly(const Integration::FieldSnapshot &fields)
    {
        Integration::FieldSnapshot s;
        s.bFields = fields.bFields;
        return s;
    }

    Forces forcesWith(const Integration::FieldSnapshot &e, const Integration::FieldSnapshot &b,
        QPointF point, double charge, double vx, double vy)
    {
        Forces f;
        double fx = 0, fy = 0;
        e.forces(point, charge, vx, vy, fx, fy);
        f.electric = QPointF(fx, fy);
        b.forces(point, charge, vx, vy, fx, fy);
        f.lorentz = QPointF(fx, fy);
        return f;
    }

} // namespace

Forces forcesAt(
    const Integration::FieldSnapshot &fields, QPointF point, double charge, double vx, double vy)
{
    return forcesWith(electricOnly(fields), magneticOnly(fields), point, charge, vx, vy);
}

Run computeRun(const Integration::FieldSnapshot &fields, const QList<QPointF> &positions,
    const QList<double> &speedsX, const QList<double> &speedsY, double charge)
{
    Run run;
    // The three lists are read with one common index; if their lengths differ, the run stays
    // empty.
    const qsizetype n = positions.size();
    if (speedsX.size() != n || speedsY.size() != n)
        return run;
    // Split once before the loop, since the fields are the same for every point of the run.
    const Integration::FieldSnapshot e = electricOnly(fields);
    const Integration::FieldSnapshot b = magneticOnly(fields);
    run.velocity.reserve(n);
    run.electric.reserve(n);
    run.lorentz.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF v(speedsX.at(i), speedsY.at(i));
        const Forces f = forcesWith(e, b, positions.at(i), charge, v.x(), v.y());
        run.velocity.append(v);
        run.electric.append(f.electric);
        run.lorentz.append(f.lorentz);
        run.maxVelocity = std::max(run.maxVelocity, length(v));
        run.maxElectric = std::max(run.maxElectric, length(f.electric));
        run.maxLorentz = std::max(run.maxLorentz, length(f.lorentz));
    }
    return run;
}

// The vector as long as 'largest' gets maxArrowLength and one half as long gets half of it, with
// the direction kept. A zero, negative or non-finite 'largest' yields a null arrow instead of a
// division by zero.
QPointF arrow(QPointF vector, double largest)
{
    if (!(largest > 0) || !std::isfinite(largest))
        return QPointF();
    return vector * (maxArrowLength / largest);
}

} // namespace ProbeVectors

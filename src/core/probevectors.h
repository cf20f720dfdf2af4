#pragma once

#include <QList>
#include <QPointF>

namespace Integration {
class FieldSnapshot;
}

// The arrows drawn on the probe during the animation: its velocity and the
// electric and the magnetic (Lorentz) force, from the recorded state and the
// fields at the probe's point, on one scale per run.
namespace ProbeVectors {

// Longest arrow in scene pixels: the largest value of a run.
inline constexpr double maxArrowLength = 60;

struct Forces
{
    QPointF electric; // N, scene axes (y downwards)
    QPointF lorentz; // N
};

// The two forces on a charge at a scene point with the velocity (vx, vy).
Forces forcesAt(
    const Integration::FieldSnapshot &fields, QPointF point, double charge, double vx, double vy);

// The vectors of every recorded point of a run and the largest magnitude of
// each kind.
struct Run
{
    QList<QPointF> velocity; // m/s
    QList<QPointF> electric; // N
    QList<QPointF> lorentz; // N
    double maxVelocity = 0;
    double maxElectric = 0;
    double maxLorentz = 0;
};
Run computeRun(const Integration::FieldSnapshot &fields, const QList<QPointF> &positions,
    const QList<double> &speedsX, const QList<double> &speedsY, double charge);

// The arrow in scene pixels for 'vector' on the scale where 'largest' is
// maxArrowLength long; a zero vector, or a run whose largest value is 0,
// gives no arrow.
QPointF arrow(QPointF vector, double largest);

} // namespace ProbeVectors

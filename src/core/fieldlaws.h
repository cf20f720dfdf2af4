#pragma once

// The physics of the field kinds over plain values, written once: where a
// region is (a scene point taken into its coordinates), the force of the
// homogeneous electric and magnetic field, and the plate test. The scene's
// per-step calls and the per-run snapshot both use these, so the two give
// the same numbers bit for bit.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <cmath>

namespace Integration {

// Degrees to radians use this value, computed once.
inline const double pi = std::acos(-1.0);

// How a scene point is taken into an item's coordinates.
enum class MapKind { Translate, Affine, General };

MapKind mapKind(const QTransform &t);

// A rectangular region as the integration sees it: how a scene point reaches
// item coordinates, and the extent [0, width] x [0, height] there (the size
// of the item's bounding rectangle, measured from the item origin).
struct RegionSample
{
    QTransform toItem; // the inverse scene transform, as mapFromScene uses it
    MapKind mapKind = MapKind::Translate;
    double width = 0;
    double height = 0;
};

RegionSample makeRegionSample(const QTransform &sceneTransform, const QRectF &boundingRect);

// mapFromScene of a translate-only item subtracts its scene offset; the
// inverse transform holds the negated offset, and x + (-d) is x - d exactly.
// A turned item's point is mapped as QTransform::map does for an affine
// transform, term by term in the same order; anything else goes through
// QTransform::map itself.
inline QPointF mapToItem(const QTransform &toItem, MapKind kind, QPointF p)
{
    switch (kind) {
    case MapKind::Translate:
        return QPointF(p.x() + toItem.dx(), p.y() + toItem.dy());
    case MapKind::Affine:
        return QPointF(toItem.m11() * p.x() + toItem.m21() * p.y() + toItem.dx(),
            toItem.m12() * p.x() + toItem.m22() * p.y() + toItem.dy());
    case MapKind::General:
        break;
    }
    return toItem.map(p);
}

// The regions' own point test in item coordinates: edges count as inside.
inline bool inRegion(QPointF local, double width, double height)
{
    return local.x() >= 0 && local.x() <= width && local.y() >= 0 && local.y() <= height;
}

inline bool regionContains(const RegionSample &r, QPointF scenePoint)
{
    return inRegion(mapToItem(r.toItem, r.mapKind, scenePoint), r.width, r.height);
}

// The direction of a homogeneous electric field: along +y (down) at 0
// degrees, turned clockwise by 'rotation' degrees.
struct ElectricDirection
{
    int rotation = 0;
    double sinTheta = 0;
    double cosTheta = 1;
};

// The direction of a whole-degree angle as 0 .. 359: 360 gives 0, 400 gives
// 40, -1 gives 359.
inline int fullTurnAngle(int angle)
{
    const int turn = angle % 360;
    return turn < 0 ? turn + 360 : turn;
}

// A region's own turn: about the centre of its bounding rectangle, by the
// angle's direction, so that 360 degrees is exactly no turn and 400 exactly
// 40. The item and the snapshot built from its record both use it.
inline QTransform turnAboutCentre(const QRectF &bounds, int angle)
{
    const double w = bounds.width();
    const double h = bounds.height();
    QTransform transform;
    transform.translate(w / 2, h / 2);
    transform.rotate(fullTurnAngle(angle), Qt::ZAxis);
    transform.translate(-w / 2, -h / 2);
    return transform;
}

// Taken from the angle's direction, so that 400 degrees acts exactly as 40
// and 450 exactly as 90.
inline ElectricDirection electricDirection(int rotation)
{
    const int turn = fullTurnAngle(rotation);
    const double theta = turn / 180.0 * pi;
    return ElectricDirection { turn, std::sin(theta), std::cos(theta) };
}

// An alternating region's field strength at time t in s: E cos(2 pi f t + phi)
// with f in Hz and phi in degrees. A static region (f = 0) gives E itself,
// with no cosine computed, so its flights stay those of a static field.
inline double fieldPowerAt(double fieldPower, double frequency, double phaseDegrees, double t)
{
    if (frequency == 0)
        return fieldPower;
    return fieldPower * std::cos(2 * pi * frequency * t + phaseDegrees / 180.0 * pi);
}

// Inside an alternating region a step lasts at most this part of a period,
// so a change of sign (and the cyclotron resonance) is resolved at any step
// setting.
constexpr double kStepsPerPeriod = 50;

// The longest step in s an alternating region allows; 0 for a static one.
inline double alternatingStepLimit(double frequency)
{
    if (frequency == 0 || !std::isfinite(frequency))
        return 0;
    return 1.0 / (kStepsPerPeriod * std::abs(frequency));
}

// The shorter of two step limits, 0 meaning none.
inline double tighterStepLimit(double limit, double other)
{
    if (other > 0 && (limit == 0 || other < limit))
        return other;
    return limit;
}

// F = q E of one electric region containing the point, added to the sums.
// At exactly 180, 90 and 270 degrees the sine or cosine would leave a
// rounding residue where the force has no component: that component is
// left untouched (not even 0 is added, which would turn -0 into +0).
inline void addElectricForce(
    const ElectricDirection &d, double fieldPower, double charge, double &sumX, double &sumY)
{
    const double f = fieldPower * charge;
    if (d.rotation != 180)
        sumX -= f * d.sinTheta;
    if (d.rotation != 90 && d.rotation != 270)
        sumY += f * d.cosTheta;
}

// F = q v x B of the magnetic regions containing one point, with x right,
// y down and "into the plane" as the third axis. The direction terms depend
// only on the velocity: they are worked out once, for the first region that
// needs them.
class MagneticForce
{
public:
    MagneticForce(double charge, double speedX, double speedY)
        : m_charge(charge)
        , m_speedX(speedX)
        , m_speedY(speedY)
    { }
    // With the speed sqrt(speedX^2 + speedY^2) already worked out.
    MagneticForce(double charge, double speedX, double speedY, double speed)
        : m_charge(charge)
        , m_speedX(speedX)
        , m_speedY(speedY)
        , m_haveSpeed(true)
        , m_v(speed)
    { }

    inline void add(double fluxDensity, bool intoPlane, double &sumX, double &sumY);

private:
    double m_charge;
    double m_speedX;
    double m_speedY;
    bool m_haveSpeed = false;
    double m_v = 0;
    bool m_haveMotion = false;
    double m_phi = 0;
    bool m_haveInto = false;
    bool m_haveOut = false;
    double m_cosInto = 0, m_sinInto = 0, m_cosOut = 0, m_sinOut = 0;
};

inline void MagneticForce::add(double fluxDensity, bool intoPlane, double &sumX, double &sumY)
{
    if (!m_haveMotion) {
        if (!m_haveSpeed)
            m_v = std::sqrt(m_speedX * m_speedX + m_speedY * m_speedY);
        m_phi = std::atan2(m_speedY, m_speedX);
        m_haveMotion = true;
    }
    const double f = m_charge * m_v * fluxDensity;
    if (intoPlane) {
        if (!m_haveInto) {
            const double angle = m_phi - pi * 0.5;
            m_cosInto = std::cos(angle);
            m_sinInto = std::sin(angle);
            m_haveInto = true;
        }
        sumX += f * m_cosInto;
        sumY += f * m_sinInto;
    } else {
        if (!m_haveOut) {
            const double angle = pi * 0.5 + m_phi;
            m_cosOut = std::cos(angle);
            m_sinOut = std::sin(angle);
            m_haveOut = true;
        }
        sumX += f * m_cosOut;
        sumY += f * m_sinOut;
    }
}

// The plate test: whether a path in the plate's own coordinates touches the
// plate, given its bounding rectangle and its shape. This is the toolkit's
// collidesWithPath(path, Qt::IntersectsItemShape) for an item that does not
// clip, step for step: an empty path never touches; bounding rectangles of
// zero width or height are widened by 1e-5 before the quick rejection; an
// empty shape never touches; else the paths' own intersection test. A straight
// step (a path of one line) also touches when it only meets the edge of the
// bounding rectangle, which is the plate's shape: the toolkit's test needs a
// real overlap, so a step ending exactly on the edge would pass through.
bool plateTouches(const QRectF &bounds, const QPainterPath &shape, const QPainterPath &local);

// False only where plateTouches is false whatever the plate's shape: the path
// stays more than a pixel away from the bounding rectangle. It lets a caller
// that has to build the shape first pass most steps over without it.
bool plateMayTouch(const QRectF &bounds, const QPainterPath &local);

// A plate as the plate test sees it.
struct PlateSample
{
    // mapFromScene of a path: a translate-only item moves it by the negated
    // offset, any other maps it with the inverse transform.
    bool translateOnly = true;
    QPointF offset;
    QTransform toItem;
    QRectF bounds; // the bounding rectangle, item coordinates
    QPainterPath shape; // item coordinates
};

PlateSample makePlateSample(
    const QTransform &sceneTransform, const QRectF &boundingRect, const QPainterPath &shape);

// The plate test for a path given in scene coordinates.
bool plateTouchesScenePath(const PlateSample &plate, const QPainterPath &scenePath);

} // namespace Integration

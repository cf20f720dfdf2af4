#include "integration.h"

#include <QGraphicsItem>

#include <algorithm>
#include <cmath>

namespace Integration {

namespace {

// Up to this many points are reserved before a run; a longer run grows its
// lists as it goes.
constexpr qsizetype kReserveLimit = qsizetype(1) << 23;

// mapFromScene of a translate-only item subtracts its scene offset; the
// inverse transform holds the negated offset, and x + (-d) is x - d exactly.
inline QPointF mapToItem(const QTransform &toItem, bool translateOnly, QPointF p)
{
    if (translateOnly)
        return QPointF(p.x() + toItem.dx(), p.y() + toItem.dy());
    return toItem.map(p);
}

// The regions' own point test: edges count as inside.
inline bool inRegion(QPointF local, double width, double height)
{
    return local.x() >= 0 && local.x() <= width && local.y() >= 0 && local.y() <= height;
}

template <typename List>
void trimList(List &list)
{
    if (list.capacity() - list.size() > list.size() / 8)
        list.squeeze();
}

} // namespace

void preparePathLists(PathLists lists, int steps)
{
    // Assigning empty lists frees the previous run's points before the new
    // room is taken, so two runs never sit in memory at once.
    lists.positions = QList<QPointF>();
    lists.speedsX = QList<double>();
    lists.speedsY = QList<double>();
    lists.times = QList<double>();
    const qsizetype room = std::clamp<qsizetype>(steps, 1, kReserveLimit);
    lists.positions.reserve(room);
    lists.speedsX.reserve(room);
    lists.speedsY.reserve(room);
    lists.times.reserve(room);
}

void trimPathLists(PathLists lists)
{
    trimList(lists.positions);
    trimList(lists.speedsX);
    trimList(lists.speedsY);
    trimList(lists.times);
}

int flightPathStride(qsizetype n)
{
    return int(std::max<qsizetype>(n / 5000, 1));
}

QPainterPath thinnedFlightPath(const QList<QPointF> &positions)
{
    if (positions.isEmpty())
        return QPainterPath();
    QPainterPath path(positions.first());
    const qsizetype n = positions.size();
    const int k = flightPathStride(n);
    for (qsizetype j = 1; j < n; ++j) {
        if (j % k == 0 || j == n - 1)
            path.lineTo(positions.at(j));
    }
    return path;
}

int keyFrameStride(qsizetype n)
{
    const double s = std::ceil(double(n) / 2500.0);
    return s < 1 ? 1 : int(s);
}

QList<qsizetype> keyFrameIndices(qsizetype n)
{
    QList<qsizetype> indices;
    if (n <= 0)
        return indices;
    const int s = keyFrameStride(n);
    indices.reserve(n / s + 2);
    for (qsizetype j = 0; j < n; j += s)
        indices.append(j);
    if (indices.last() != n - 1)
        indices.append(n - 1);
    return indices;
}

QList<double> keyFrameSteps(const QList<double> &times, const QList<qsizetype> &indices)
{
    QList<double> steps;
    steps.reserve(indices.size());
    if (times.isEmpty())
        return steps;
    const double total = times.last();
    const bool byTime = total != 0 && std::isfinite(total);
    const qsizetype n = times.size();
    for (qsizetype j : indices) {
        double step = 0;
        if (byTime)
            step = times.at(j) / total;
        else if (n > 1)
            step = double(j) / double(n - 1);
        // The animation accepts steps in 0 .. 1 only.
        steps.append(std::clamp(step, 0.0, 1.0));
    }
    return steps;
}

qsizetype readOutIndex(const QList<double> &keySteps, double value, qsizetype n)
{
    const qsizetype m = keySteps.size();
    if (n <= 0 || m == 0)
        return -1;
    for (qsizetype i = 1; i < m; ++i) {
        if (keySteps.at(i - 1) < value && value < keySteps.at(i))
            return std::min<qsizetype>((qint64(i - 1) * qint64(n)) / qint64(m), n - 1);
    }
    // On a key frame the probe stands exactly at that key frame's point.
    const int s = keyFrameStride(n);
    for (qsizetype i = 0; i < m; ++i) {
        if (value == keySteps.at(i))
            return i == m - 1 ? n - 1 : std::min<qsizetype>(qint64(i) * s, n - 1);
    }
    return value < keySteps.first() ? 0 : n - 1;
}

EFieldSample makeEFieldSample(const QTransform &sceneTransform, const QRectF &boundingRect,
                              double fieldPower, int rotation)
{
    EFieldSample e;
    e.toItem = sceneTransform.inverted();
    e.translateOnly = e.toItem.type() <= QTransform::TxTranslate;
    e.width = boundingRect.width();
    e.height = boundingRect.height();
    e.fieldPower = fieldPower;
    e.rotation = rotation;
    const double theta = rotation / 180.0 * pi;
    e.sinTheta = std::sin(theta);
    e.cosTheta = std::cos(theta);
    return e;
}

BFieldSample makeBFieldSample(const QTransform &sceneTransform, const QRectF &boundingRect,
                              double fluxDensity, bool intoPlane)
{
    BFieldSample b;
    b.toItem = sceneTransform.inverted();
    b.translateOnly = b.toItem.type() <= QTransform::TxTranslate;
    b.width = boundingRect.width();
    b.height = boundingRect.height();
    b.fluxDensity = fluxDensity;
    b.intoPlane = intoPlane;
    return b;
}

void FieldSnapshot::forces(QPointF point, double charge, double speedX, double speedY,
                           double &fx, double &fy) const
{
    double sumX = 0;
    double sumY = 0;
    for (const EFieldSample &e : eFields) {
        if (!inRegion(mapToItem(e.toItem, e.translateOnly, point), e.width, e.height))
            continue;
        const double f = e.fieldPower * charge;
        // At exactly 180, 90 and 270 degrees the sine or cosine would leave a
        // rounding residue where the force has no component.
        if (e.rotation != 180)
            sumX -= f * e.sinTheta;
        if (e.rotation != 90 && e.rotation != 270)
            sumY += f * e.cosTheta;
    }

    // The direction terms depend only on the velocity: worked out once, when
    // the first region contains the point.
    bool haveMotion = false;
    double v = 0;
    double phi = 0;
    bool haveInto = false;
    bool haveOut = false;
    double cosInto = 0, sinInto = 0, cosOut = 0, sinOut = 0;
    for (const BFieldSample &b : bFields) {
        if (!inRegion(mapToItem(b.toItem, b.translateOnly, point), b.width, b.height))
            continue;
        if (!haveMotion) {
            v = std::sqrt(speedX * speedX + speedY * speedY);
            phi = std::atan2(speedY, speedX);
            haveMotion = true;
        }
        const double f = charge * v * b.fluxDensity;
        if (b.intoPlane) {
            if (!haveInto) {
                const double angle = phi - pi * 0.5;
                cosInto = std::cos(angle);
                sinInto = std::sin(angle);
                haveInto = true;
            }
            sumX += f * cosInto;
            sumY += f * sinInto;
        } else {
            if (!haveOut) {
                const double angle = pi * 0.5 + phi;
                cosOut = std::cos(angle);
                sinOut = std::sin(angle);
                haveOut = true;
            }
            sumX += f * cosOut;
            sumY += f * sinOut;
        }
    }
    fx = sumX;
    fy = sumY;
}

bool segmentTouchesItem(const QGraphicsItem *item, const QPainterPath &segment)
{
    return item->collidesWithPath(item->mapFromScene(segment), Qt::IntersectsItemShape);
}

bool FieldSnapshot::stopperHit(QPointF from, QPointF to) const
{
    if (stoppers.isEmpty())
        return false;
    const double minX = std::min(from.x(), to.x());
    const double maxX = std::max(from.x(), to.x());
    const double minY = std::min(from.y(), to.y());
    const double maxY = std::max(from.y(), to.y());
    // Rejection by bounding boxes is only trusted for finite steps; anything
    // else goes to the toolkit's test.
    const bool finite = std::isfinite(from.x()) && std::isfinite(from.y())
        && std::isfinite(to.x()) && std::isfinite(to.y());
    const double segmentScale = std::max(std::max(std::abs(minX), std::abs(maxX)),
                                         std::max(std::abs(minY), std::abs(maxY)));

    QPainterPath segment;
    bool built = false;
    for (const StopperSample &s : stoppers) {
        if (finite) {
            const QRectF &r = s.sceneBounds;
            const double scale = std::max(
                segmentScale,
                std::max(std::max(std::abs(r.left()), std::abs(r.right())),
                         std::max(std::abs(r.top()), std::abs(r.bottom()))));
            // Wide enough to cover the rounding of the mappings both ways.
            const double margin = 1e-3 + 1e-9 * scale;
            if (maxX < r.left() - margin || minX > r.right() + margin
                || maxY < r.top() - margin || minY > r.bottom() + margin)
                continue;
        }
        if (!built) {
            segment = QPainterPath(from);
            segment.lineTo(to);
            built = true;
        }
        if (segmentTouchesItem(s.item, segment))
            return true;
    }
    return false;
}

} // namespace Integration

/*
 * Puts the flights of a beam into the scene as thin path items and dots, and moves the dots with
 * the animation time. show() clears what stood before, takes over the flights and builds the
 * items; showAt() then only shifts the dots. m_dots and m_flights run in parallel, one dot per
 * flight in the same order, while m_paths skips the probe's own flight. The plates told their hits
 * are remembered separately, because clearDrawing() leaves those hits standing until clear().
 */
#include "scene/beampaths.h"

#include "fields/stopperitem.h"
#include "scene/simulscene.h"
#include "widgets/whatsthis.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace {

// Below the probe's own flight path (100), above the fields.
constexpr double kPathZ = 99;
constexpr double kDotZ = 199;
constexpr double kDotRadius = 2.5;

} // namespace

QPointF positionAtTime(const QList<QPointF> &positions, const QList<double> &times, double t)
{
    const qsizetype n = std::min(positions.size(), times.size());
    if (n == 0)
        return QPointF();
    // Written negated so that a NaN time also ends here. Past this test t lies after the first
    // time, so j below is at least 1.
    if (!(t > times.first()))
        return positions.first();
    if (!(t < times.at(n - 1)))
        return positions.at(n - 1);
    // With times 0, 1, 3 and t = 2 this finds j = 2, so f = (2 - 1) / (3 - 1) = 0.5: halfway
    // between points 1 and 2.
    const auto it = std::upper_bound(times.begin(), times.begin() + n, t);
    const qsizetype j = it - times.begin(); // times[j - 1] <= t < times[j]
    const double t0 = times.at(j - 1);
    const double t1 = times.at(j);
    const double f = t1 > t0 ? (t - t0) / (t1 - t0) : 0.0;
    const QPointF a = positions.at(j - 1);
    const QPointF b = positions.at(j);
    return a + (b - a) * f;
}

QColor beamColour(const Beam::Member &member, bool mix)
{
    if (mix)
        return member.second ? QColor(200, 40, 40) : QColor(30, 80, 200);
    // s from -1 (slowest) to 1 (fastest): hue from blue (240) to red (0).
    const double s = std::clamp(member.s, -1.0, 1.0);
    // The middle, s = 0, gives 1 / 2 * 240 / 360 = 1/3, which is green.
    return QColor::fromHsvF(float((1 - s) / 2 * 240.0 / 360.0), 0.85f, 0.85f);
}

BeamPaths::BeamPaths(SimulScene *scene)
    : m_scene(scene)
{ }

BeamPaths::~BeamPaths()
{
    // The scene deletes its items itself when it goes first.
    m_paths.clear();
    m_dots.clear();
}

void BeamPaths::clear()
{
    clearDrawing();
    for (const QPointer<StopperItem> &plate : std::as_const(m_hitPlates)) {
        if (plate)
            plate->setBeamHits({}, false);
    }
    m_hitPlates.clear();
}

void BeamPaths::clearDrawing()
{
    // removeItem() hands the item back to the caller, so it has to be deleted here.
    for (QGraphicsPathItem *item : std::as_const(m_paths)) {
        m_scene->removeItem(item);
        delete item;
    }
    for (QGraphicsEllipseItem *item : std::as_const(m_dots)) {
        m_scene->removeItem(item);
        delete item;
    }
    m_paths.clear();
    m_dots.clear();
    m_flights.clear();
}

void BeamPaths::show(const Beam::Settings &settings, QList<Beam::Flight> flights,
    qsizetype plates, const QList<StopperItem *> &stoppers)
{
    clear();
    if (!Beam::sendsBeam(settings))
        return;
    // Only after clear(), which empties m_flights.
    m_flights = std::move(flights);
    const bool mix = Beam::secondCount(settings) > 0;
    for (const Beam::Flight &f : std::as_const(m_flights)) {
        // The probe's own flight is the scene's flight path.
        if (!f.member.probe) {
            QPainterPath path;
            path.addPolygon(QPolygonF(f.positions));
            auto *item = new QGraphicsPathItem(path);
            QPen pen(beamColour(f.member, mix));
            pen.setCosmetic(true);
            pen.setWidthF(1.0);
            item->setPen(pen);
            item->setZValue(kPathZ);
            item->setAcceptedMouseButtons(Qt::NoButton);
            item->setData(WhatsThis::kSceneItemKey, QStringLiteral("scene:beamPath"));
            m_scene->addItem(item);
            m_paths.append(item);
        }
        auto *dot = new QGraphicsEllipseItem(-kDotRadius, -kDotRadius, 2 * kDotRadius, 2 * kDotRadius);
        dot->setBrush(beamColour(f.member, mix));
        dot->setPen(Qt::NoPen);
        dot->setZValue(kDotZ);
        // Keeps the dot the same size on screen at every zoom.
        dot->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        dot->setAcceptedMouseButtons(Qt::NoButton);
        dot->setData(WhatsThis::kSceneItemKey, QStringLiteral("scene:beamPath"));
        // A flight without points has its dot at the start, and showAt() leaves it there.
        dot->setPos(f.positions.isEmpty() ? f.member.in.path.start : f.positions.first());
        m_scene->addItem(dot);
        m_dots.append(dot);
    }
    // The place in 'stoppers' is the number by which the hits are looked up, so its order must
    // match the one the flights were computed with.
    for (qsizetype i = 0; i < stoppers.size() && i < plates; ++i) {
        StopperItem *plate = stoppers.at(i);
        plate->setBeamHits(Beam::hitPositions(m_flights, int(i)), true);
        m_hitPlates.append(plate);
    }
}

void BeamPaths::showAt(double t)
{
    for (qsizetype i = 0; i < m_dots.size() && i < m_flights.size(); ++i) {
        const Beam::Flight &f = m_flights.at(i);
        if (!f.positions.isEmpty())
            m_dots.at(i)->setPos(positionAtTime(f.positions, f.times, t));
    }
}

QPointF BeamPaths::dotPosition(int index) const
{
    return index >= 0 && index < m_dots.size() ? m_dots.at(index)->pos() : QPointF();
}

/*
 * Leaves earlier flights standing in the scene as dashed, coloured lines with labels, for
 * comparison with the current one. A finished calculation has its points, drawn form and label
 * remembered; they become items only when the next calculation is about to start, and only if
 * m_keepPath is on. The oldest kept path gives way once maxKept are there, and a scene reset drops
 * everything. Labels are placed within the visible area last handed to placeLabels().
 */
#include "scene/comparisonpaths.h"
#include "core/numbertext.h"
#include "core/particles.h"
#include "core/pathgeometry.h"
#include "fields/fielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "scene/tiledpathitem.h"
#include "widgets/whatsthis.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include <cmath>

namespace {

// Distinct from each other and from the orange of the current path.
const QColor kColours[ComparisonPaths::maxKept] = { QColor(31, 119, 180), QColor(44, 160, 44),
    QColor(148, 103, 189), QColor(140, 86, 75), QColor(227, 119, 194), QColor(23, 190, 207) };

// Below the drawn path (100) and the probe, above the fields.
constexpr double kZValue = 99;

} // namespace

ComparisonPaths::ComparisonPaths(SimulScene *scene)
    : QObject(scene)
    , m_scene(scene)
{
    connect(
        scene, &SimulScene::calculationAboutToStart, this, &ComparisonPaths::keepRememberedPath);
    connect(scene, &SimulScene::calculationFinished, this, &ComparisonPaths::rememberFinishedPath);
    connect(scene, &SimulScene::presentationModeChanged, this, [this] {
        for (const Kept &kept : std::as_const(m_kept))
            applyLook(kept);
        // The labels' sizes changed: they find their places again.
        placeLabels(m_visible);
    });
    connect(scene, &SimulScene::sceneReset, this, &ComparisonPaths::forgetAll);
}

// Has to run before placeLabels(), which measures the label in its current font. kept.font holds
// the normal font, so that leaving the presentation mode brings it back.
void ComparisonPaths::applyLook(const Kept &kept) const
{
    const bool large = m_scene->presentationMode();
    QColor faint = kColours[kept.colour];
    faint.setAlpha(150);
    kept.path->setPen(QPen(QBrush(faint), large ? 2 * kLargeLineWidth : 1.5, Qt::DashLine,
        Qt::RoundCap, Qt::RoundJoin));
    // Large, the label is not smaller than the other texts of the scene.
    kept.label->setFont(large ? largeFont(QFont(), true) : kept.font);
}

void ComparisonPaths::forgetAll()
{
    // The last path belongs to the arrangement that is gone as well.
    m_lastPoints.clear();
    m_lastForm = QPainterPath();
    m_lastLabel.clear();
    clear();
}

QPointF ComparisonPaths::keptEnd(int i) const
{
    return m_kept.at(i).end;
}

QRectF ComparisonPaths::keptLabelRect(int i) const
{
    return m_kept.at(i).label->sceneBoundingRect();
}

QRectF ComparisonPaths::keptBounds() const
{
    QRectF bounds;
    for (const Kept &k : m_kept)
        bounds
            = bounds.isNull() ? k.path->sceneBoundingRect() : bounds | k.path->sceneBoundingRect();
    return bounds;
}

// Places the labels greedily, oldest path first: each takes the first free candidate and then
// blocks that spot for the later ones. No label is moved twice within a call, so the result
// depends on the order of m_kept.
void ComparisonPaths::placeLabels(const QRectF &visible)
{
    m_visible = visible;
    // Every path end, the current flight's too, is kept free.
    QList<QRectF> taken;
    const auto endBox = [](QPointF p) { return QRectF(p - QPointF(4, 4), QSizeF(8, 8)); };
    for (const Kept &k : std::as_const(m_kept))
        taken << endBox(k.end);
    // The probe may hold points while no flight path is drawn; its end then blocks nothing.
    const QList<QPointF> &flown = m_scene->probeItem()->pathPositions();
    if (!m_scene->flightPathItem()->path().isEmpty() && !flown.isEmpty())
        taken << endBox(flown.last());
    // Plates too, where the room allows (a label that finds no free place
    // still stands beside its end).
    QList<QRectF> plates;
    const QList<QGraphicsItem *> items = m_scene->items();
    for (const QGraphicsItem *item : items) {
        if (item->type() == StopperItem::Type)
            plates << item->sceneBoundingRect();
    }
    for (const Kept &k : std::as_const(m_kept)) {
        const QPointF end = k.end;
        const QSizeF size = k.label->boundingRect().size();
        // Shifts a rectangle into the visible area. Left and top are corrected last, so a label
        // larger than the area keeps its beginning in view. Without a valid area nothing is
        // shifted.
        const auto inside = [&](QRectF r) {
            if (!visible.isValid())
                return r;
            if (r.right() > visible.right())
                r.moveRight(visible.right());
            if (r.left() < visible.left())
                r.moveLeft(visible.left());
            if (r.bottom() > visible.bottom())
                r.moveBottom(visible.bottom());
            if (r.top() < visible.top())
                r.moveTop(visible.top());
            return r;
        };
        const auto free = [&](const QRectF &r, bool platesToo) {
            for (const QRectF &t : std::as_const(taken)) {
                if (t.intersects(r))
                    return false;
            }
            for (const QRectF &t : std::as_const(plates)) {
                if (platesToo && t.intersects(r))
                    return false;
            }
            return true;
        };
        // Beside the end first, then in rows further down and up.
        QRectF chosen;
        const double step = size.height() + 2;
        // Passes 0 to 39 avoid the plates as well; passes 40 to 79 go through the same rows again
        // with plates allowed.
        for (int pass = 0; pass < 80 && chosen.isNull(); ++pass) {
            const int row = pass % 40;
            const bool platesToo = pass < 40;
            // Rows alternate around the end, negative being upwards: rows 0, 1, 2, 3, 4 give 0,
            // -1, 1, -2, 2 steps.
            const double dy = (row % 2 ? -1 : 1) * ((row + 1) / 2) * step;
            // The gap of 6 at the side clears the end's own box, which reaches out by 4. inside()
            // can still push a label onto that box, and free() then rejects it.
            const QRectF candidates[] = { QRectF(end + QPointF(6, 2 + dy), size),
                QRectF(end + QPointF(6, -size.height() - 2 + dy), size),
                QRectF(end + QPointF(-size.width() - 6, 2 + dy), size),
                QRectF(end + QPointF(-size.width() - 6, -size.height() - 2 + dy), size) };
            for (const QRectF &c : candidates) {
                const QRectF r = inside(c);
                if (free(r, platesToo)) {
                    chosen = r;
                    break;
                }
            }
        }
        if (chosen.isNull())
            chosen = inside(QRectF(end + QPointF(6, 2), size));
        // The text's bounding rectangle need not begin at the item's origin, so its offset is
        // taken off.
        k.label->setPos(chosen.topLeft() - k.label->boundingRect().topLeft());
        taken << chosen;
    }
}

QPainterPath ComparisonPaths::keptPath(int i) const
{
    return m_kept.at(i).path->path();
}

QString ComparisonPaths::keptLabel(int i) const
{
    return m_kept.at(i).label->text();
}

QColor ComparisonPaths::keptColour(int i) const
{
    return kColours[m_kept.at(i).colour];
}

QString ComparisonPaths::labelFor(double mass, double charge, double speed)
{
    const int index = Particles::matching(mass, charge);
    const QString particle = index >= 0
        ? Particles::all().at(index).name()
        : tr("m = %1 kg, q = %2 As").arg(formatGeneral(mass, 3), formatGeneral(charge, 3));
    return tr("%1, %2 m/s").arg(particle, formatGeneral(speed, 3));
}

// Changes nothing drawn: the flag is read when the next calculation starts, so switching it on
// after a flight still keeps that flight.
void ComparisonPaths::setKeepPath(bool keep)
{
    if (keep == m_keepPath)
        return;
    m_keepPath = keep;
    Q_EMIT keepPathChanged(keep);
}

// The remembered last flight survives this and can still be kept at the next start; forgetAll()
// therefore drops it separately.
void ComparisonPaths::clear()
{
    if (m_kept.isEmpty())
        return;
    for (const Kept &k : std::as_const(m_kept)) {
        delete k.label;
        delete k.path;
    }
    m_kept.clear();
    m_nextColour = 0;
    Q_EMIT countChanged(0);
}

// The label is made now, since the probe's values may be edited before the next calculation
// starts.
void ComparisonPaths::rememberFinishedPath()
{
    const GraphicsEllipseItem *probe = m_scene->probeItem();
    m_lastPoints = probe->pathPositions();
    m_lastForm = m_scene->lastKeptForm();
    m_lastLabel = labelFor(
        probe->masse(0), probe->charge(), std::hypot(probe->startSpeedX(), probe->startSpeedY()));
    placeLabels(m_visible);
}

// Tries level 0, then -1, -2 and so on until the form has at most maxKeptPoints elements. If even
// the form at PathGeometry::kMinLevel has more, it is returned all the same.
QPainterPath ComparisonPaths::keptForm(const QList<QPointF> &points)
{
    QPainterPath kept = TiledPathItem::drawnForm(points, 0);
    for (int level = -1; kept.elementCount() > maxKeptPoints && level >= PathGeometry::kMinLevel;
         --level)
        kept = TiledPathItem::drawnForm(points, level);
    return kept;
}

void ComparisonPaths::keepRememberedPath()
{
    // QList shares its data, so this copies no points; the last hold on them ends with this call.
    const QList<QPointF> points = m_lastPoints;
    QPainterPath kept = m_lastForm;
    // Let go before the probe writes its new points.
    m_lastPoints.clear();
    m_lastForm = QPainterPath();
    if (!m_keepPath || points.size() < 2)
        return;
    // Made with the calculation, unless "Bahn behalten" was switched on
    // after it.
    if (kept.isEmpty())
        kept = keptForm(points);
    if (m_kept.size() == maxKept) {
        delete m_kept.first().label;
        delete m_kept.first().path;
        m_kept.removeFirst();
    }
    // The colour of the oldest one still kept is never reused while it shows.
    int colour = m_nextColour;
    // Colours go round in step with the removals: after maxKept paths the next one gets colour 0
    // again, just when the first path, which had it, has gone.
    m_nextColour = (m_nextColour + 1) % maxKept;

    auto *path = new TiledPathItem(kept);
    path->setBrush(Qt::NoBrush);
    path->setZValue(kZValue);
    path->setAcceptedMouseButtons(Qt::NoButton);
    path->setData(WhatsThis::kSceneItemKey, QByteArray("scene:keptPath"));
    m_scene->addItem(path);

    auto *label = new QGraphicsSimpleTextItem(m_lastLabel);
    label->setBrush(kColours[colour].darker(120));
    // Only stored in the entry here; applyLook() sets either this or the large font.
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setZValue(kZValue);
    label->setAcceptedMouseButtons(Qt::NoButton);
    label->setData(WhatsThis::kSceneItemKey, QByteArray("scene:keptPath"));
    m_scene->addItem(label);

    m_kept.append({ path, label, colour, points.last(), font });
    applyLook(m_kept.last());
    placeLabels(m_visible);
    // Also sent when the oldest path made room and the count is unchanged.
    Q_EMIT countChanged(int(m_kept.size()));
}

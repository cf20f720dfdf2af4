/*
 * Draws the arrows that show velocity and forces on the probe while the animation runs.
 * ProbeVectorDisplay owns the state: a finished calculation marks its vectors as outdated, and the
 * first refresh that has to show them computes them for the whole run. Each time line value is
 * then turned into a simulated time and the nearest recorded index, whose vectors are handed to
 * the three items. The items only draw what they are given.
 */
#include "scene/probevectoritems.h"
#include "core/integration.h"
#include "fields/fielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/whatsthis.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTimeLine>

#include <algorithm>
#include <cmath>

namespace {

// The probe's dot is centred half a pixel off its position.
const QPointF kProbeCentre(0.5, 0.5);
// The head's length and its width at the base, in scene pixels; boundingRect() adds it to its
// margin too.
constexpr double kHead = 7;
// Above the probe (200).
constexpr double kZValue = 210;

} // namespace

VectorArrowItem::VectorArrowItem(const QColor &colour, const QString &label)
    : m_colour(colour)
    , m_label(label)
{
    setZValue(kZValue);
    // Mouse presses pass through to the items beneath, such as the probe.
    setAcceptedMouseButtons(Qt::NoButton);
    setData(WhatsThis::kSceneItemKey, QByteArray("scene:vector"));
}

void VectorArrowItem::setVector(QPointF vector)
{
    if (vector == m_vector)
        return;
    // Has to precede the assignment: boundingRect() depends on m_vector, and the scene must still
    // see the old area to update it.
    prepareGeometryChange();
    m_vector = vector;
}

QRectF VectorArrowItem::boundingRect() const
{
    // Room for the head and the label around the line, also for the
    // presentation mode's larger label.
    const QRectF line = QRectF(QPointF(0, 0), m_vector).normalized();
    // The line's rectangle was normalized because a vector pointing left or up gives it a negative
    // width or height.
    return line.adjusted(-kHead - 80, -kHead - 40, kHead + 80, kHead + 40);
}

void VectorArrowItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const double length = std::hypot(m_vector.x(), m_vector.y());
    // Written as a negation so that a NaN length returns as well; it also keeps the division by
    // length below away from zero.
    if (!(length > 0.5))
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const bool large = drawnLarge(this);
    painter->setPen(QPen(m_colour, large ? 2 * kLargeLineWidth : 2, Qt::SolidLine, Qt::RoundCap));
    if (large)
        painter->setFont(largeFont(painter->font(), true));
    painter->drawLine(QPointF(0, 0), m_vector);
    const QPointF along = m_vector / length;
    const QPointF across(-along.y(), along.x());
    // Short arrows get a smaller head, at most half their length. For the vector (30, 40) the
    // length is 50, along is (0.6, 0.8), across is (-0.8, 0.6) and the head 7, so the base corners
    // lie at (23, 36.5) and (28.6, 32.3).
    const double head = std::min(kHead, length * 0.5);
    const QPointF tip = m_vector;
    const QPolygonF arrowHead { tip, tip - along * head + across * head * 0.5,
        tip - along * head - across * head * 0.5 };
    painter->setBrush(m_colour);
    painter->setPen(Qt::NoPen);
    painter->drawPolygon(arrowHead);
    // The label just beyond the tip.
    painter->setPen(m_colour.darker(130));
    const QFontMetricsF metrics(painter->font());
    // drawText() takes the left end of the baseline, so half the text's width is subtracted and
    // half the ascent added to centre the label on the point beyond the tip.
    const QPointF labelPos = tip + along * (metrics.height() * 0.6)
        - QPointF(metrics.horizontalAdvance(m_label) / 2, -metrics.ascent() / 2);
    painter->drawText(labelPos, m_label);
}

ProbeVectorDisplay::ProbeVectorDisplay(SimulScene *scene)
    : QObject(scene)
    , m_scene(scene)
{
    m_arrows[Velocity] = new VectorArrowItem(QColor(0, 130, 60), QStringLiteral("v"));
    m_arrows[Electric] = new VectorArrowItem(QColor(200, 30, 30), QStringLiteral("F_el"));
    m_arrows[Lorentz] = new VectorArrowItem(QColor(30, 70, 200), QStringLiteral("F_L"));
    for (VectorArrowItem *a : m_arrows) {
        a->setVisible(false);
        scene->addItem(a);
    }
    connect(scene, &SimulScene::calculationFinished, this, [this]() {
        // The old vectors belong to the previous run's points; refresh() computes new ones only if
        // the arrows are showing.
        m_runTaken = false;
        m_value = 0;
        refresh();
    });
    // After the animation has moved the probe for the same value.
    connect(scene->timeLine(), &QTimeLine::valueChanged, this, &ProbeVectorDisplay::showAt);
}

void ProbeVectorDisplay::setVectorsVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    refresh();
    Q_EMIT vectorsVisibleChanged(visible);
}

void ProbeVectorDisplay::setActive(bool active)
{
    m_active = active;
    refresh();
}

void ProbeVectorDisplay::showAt(qreal value)
{
    // Stored even while the arrows are hidden, so that they appear at the right moment when
    // switched on in mid-animation.
    m_value = value;
    if (m_visible && m_active)
        refresh();
}

void ProbeVectorDisplay::takeRun()
{
    // Worked out once per run, when the arrows are first wanted.
    m_scene->collectFieldItems();
    const GraphicsEllipseItem *probe = m_scene->probeItem();
    m_run = ProbeVectors::computeRun(m_scene->fieldSnapshot(), probe->pathPositions(),
        probe->pathSpeedsX(), probe->pathSpeedsY(), probe->charge());
    m_runTaken = true;
}

void ProbeVectorDisplay::refresh()
{
    const GraphicsEllipseItem *probe = m_scene->probeItem();
    const QList<double> &times = probe->pathTimes();
    const bool show = m_visible && m_active && !times.isEmpty();
    if (show && !m_runTaken)
        takeRun();
    // Vectors that do not match the recorded times one to one are not shown, since the index found
    // below is used in both lists.
    if (!show || m_run.velocity.size() != times.size()) {
        for (VectorArrowItem *a : m_arrows)
            a->setVisible(false);
        m_index = -1;
        return;
    }
    // The recorded point at the animation's simulated time: the key frames
    // map time linearly onto the time line's value.
    const double t = m_value * times.last();
    // The search relies on the times being in ascending order.
    auto it = std::lower_bound(times.begin(), times.end(), t);
    qsizetype i = it == times.end() ? times.size() - 1 : it - times.begin();
    // Picks the nearer neighbour, the later one on a tie. With times 0, 1, 3 and value 0.6, t is
    // 1.8; the search finds index 2, but 0.8 is less than 1.2, so index 1 is shown.
    if (i > 0 && it != times.end() && (t - times.at(i - 1)) < (times.at(i) - t))
        --i;
    m_index = i;
    const QPointF at = probe->pos() + kProbeCentre;
    // Same order as the enum Kind, because the loop below uses one index for both arrays.
    const QPointF vectors[3] = { ProbeVectors::arrow(m_run.velocity.at(i), m_run.maxVelocity),
        ProbeVectors::arrow(m_run.electric.at(i), m_run.maxElectric),
        ProbeVectors::arrow(m_run.lorentz.at(i), m_run.maxLorentz) };
    for (int k = 0; k < 3; ++k) {
        m_arrows[k]->setPos(at);
        m_arrows[k]->setVector(vectors[k]);
        // A zero vector has no direction to draw, so its arrow is hidden, label included.
        m_arrows[k]->setVisible(vectors[k] != QPointF());
    }
}

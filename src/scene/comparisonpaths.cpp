#include "scene/comparisonpaths.h"
#include "core/numbertext.h"
#include "core/particles.h"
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

void ComparisonPaths::setKeepPath(bool keep)
{
    if (keep == m_keepPath)
        return;
    m_keepPath = keep;
    Q_EMIT keepPathChanged(keep);
}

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

void ComparisonPaths::rememberFinishedPath()
{
    const GraphicsEllipseItem *probe = m_scene->probeItem();
    m_lastPath = probe->flightPath();
    m_lastLabel = labelFor(
        probe->masse(0), probe->charge(), std::hypot(probe->startSpeedX(), probe->startSpeedY()));
}

void ComparisonPaths::keepRememberedPath()
{
    if (!m_keepPath || m_lastPath.elementCount() < 2)
        return;
    if (m_kept.size() == maxKept) {
        delete m_kept.first().label;
        delete m_kept.first().path;
        m_kept.removeFirst();
    }
    // The colour of the oldest one still kept is never reused while it shows.
    int colour = m_nextColour;
    m_nextColour = (m_nextColour + 1) % maxKept;

    QColor faint = kColours[colour];
    faint.setAlpha(150);
    auto *path = new TiledPathItem(m_lastPath);
    path->setPen(QPen(QBrush(faint), 1.5, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    path->setBrush(Qt::NoBrush);
    path->setZValue(kZValue);
    path->setAcceptedMouseButtons(Qt::NoButton);
    path->setData(WhatsThis::kSceneItemKey, QByteArray("scene:keptPath"));
    m_scene->addItem(path);

    auto *label = new QGraphicsSimpleTextItem(m_lastLabel);
    label->setBrush(kColours[colour].darker(120));
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setZValue(kZValue);
    label->setAcceptedMouseButtons(Qt::NoButton);
    label->setData(WhatsThis::kSceneItemKey, QByteArray("scene:keptPath"));
    // At the end of the path, just beside it.
    label->setPos(m_lastPath.currentPosition() + QPointF(4, 2));
    m_scene->addItem(label);

    m_kept.append({ path, label, colour });
    Q_EMIT countChanged(int(m_kept.size()));
}

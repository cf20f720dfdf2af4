#include "scene/simulscene.h"
#include "scene/beampaths.h"
#include "core/flightrun.h"
#include "fields/fielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/flightworker.h"
#include "scene/tiledpathitem.h"
#include "scene/undocommands.h"
#include "widgets/whatsthis.h"

#include <QBrush>
#include <QGraphicsItemAnimation>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QTimeLine>

#include <cmath>
#include <limits>

namespace {

QPen decorationPen(const QColor &color)
{
    return QPen(QBrush(color), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Stores value and tells whether it really changed (exact comparison).
template<typename T> bool storeIfChanged(T &member, T value)
{
    if (value == member)
        return false;
    member = value;
    return true;
}

} // namespace

SimulScene::SimulScene(QObject *parent)
    : QGraphicsScene(parent)
{
    m_beamPaths = std::make_unique<BeamPaths>(this);
    createResizeHandles();

    m_flightPathItem = createFlightPathItem();
    m_flightPathItem->setPen(decorationPen(QColor(255, 137, 11)));
    m_flightPathItem->setBrush(Qt::NoBrush);
    addItem(m_flightPathItem);
    m_flightPathItem->setZValue(100);
    m_flightPathItem->setData(WhatsThis::kSceneItemKey, QByteArray("scene:flightPath"));
    setFlightPathVisible(true);

    const QPen axisPen = decorationPen(Qt::darkMagenta);
    auto axisLine = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
        QGraphicsLineItem *line = addLine(x1, y1, x2, y2, axisPen);
        line->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        line->setData(WhatsThis::kSceneItemKey, QByteArray("scene:axes"));
        m_axisLines.append(line);
    };
    auto axisLabel = [&](const QString &text, qreal x, qreal y) {
        QGraphicsSimpleTextItem *label = addSimpleText(text);
        label->setPos(x, y);
        label->setPen(axisPen);
        label->setData(WhatsThis::kSceneItemKey, QByteArray("scene:axes"));
        m_axisLabels.append(label);
    };
    axisLine(0, 0, 100, 0);
    axisLine(90, -5, 100, 0);
    axisLine(90, 5, 100, 0);
    axisLabel(QStringLiteral("x"), 82, -16);
    axisLine(0, 0, 0, 100);
    axisLine(-5, 90, 0, 100);
    axisLine(5, 90, 0, 100);
    axisLabel(QStringLiteral("y"), -11, 73);

    m_probeItem = new GraphicsEllipseItem;
    m_probeItem->setRect(-2, -2, 5, 5);
    m_probeItem->setPen(Qt::NoPen);
    m_probeItem->setBrush(QBrush(Qt::red));
    m_probeItem->setZValue(200);
    m_probeItem->setData(WhatsThis::kSceneItemKey, QByteArray("scene:probe"));
    connect(this, &QGraphicsScene::changed, m_probeItem, &GraphicsEllipseItem::handleSceneChange);
    addItem(m_probeItem);

    m_timeLine = new QTimeLine(1, this);
    m_timeLine->setEasingCurve(QEasingCurve::Linear);
    // The display's rate (60 frames per second) instead of the toolkit's
    // 25, so the probe and the read-out move smoothly.
    m_timeLine->setUpdateInterval(16);

    m_animation = new QGraphicsItemAnimation(this);
    m_animation->setItem(m_probeItem);
    m_animation->setTimeLine(m_timeLine);
    // The animation holds the key frames and the time line, but the probe is
    // placed by handleTimeLineValueChange, with the animation's rule and a
    // binary search: the animation itself walks all key frames on every tick.
    // That also moves the probe before the read-out runs for the same value.
    disconnect(m_timeLine, SIGNAL(valueChanged(qreal)), m_animation, SLOT(setStep(qreal)));

    connect(m_timeLine, &QTimeLine::finished, this, [this] { Q_EMIT timeLineInRunningState(); });
    connect(m_timeLine, &QTimeLine::valueChanged, this, &SimulScene::handleTimeLineValueChange);

    applyDefaultSettings();
}

SimulScene::~SimulScene()
{
    // A running calculation stops first; its thread reads only its request.
    delete m_worker;
    m_worker = nullptr;
    // Giving up its time line makes the animation delete it, so nothing moves
    // the probe any more. The items go here, while the scene is still whole:
    // removing them reports to the scene's own slots.
    m_animation->setTimeLine(nullptr);
    m_timeLine = nullptr;
    // The beam's items go with the others.
    clear();
}

bool SimulScene::isFlightPathVisible() const
{
    return m_flightPathItem->isVisible();
}

int SimulScene::timeLineDuration() const
{
    return m_timeLine->duration();
}

ProbeChargeWidget *SimulScene::probeChargeWidget() const
{
    return m_probeItem->probeChargeWidget();
}

void SimulScene::clearFlightPath()
{
    static_cast<TiledPathItem *>(m_flightPathItem)->setComputedPath({}, QPainterPath());
    // The plates keep the last beam's hits for their editors.
    m_beamPaths->clearDrawing();
    m_clockTime = 0;
    // Without a flight the alternating regions are drawn as in edit mode.
    showFieldSignsAt(std::numeric_limits<double>::quiet_NaN());
}

void SimulScene::applyDefaultSettings()
{
    setTimePerStep(1e-10);
    setSteps(300000);
    setMeterPerPx(0.01);
    setPxPerSec(90.0);
    m_timeLine->setFrameRange(0, 100);
    m_timeLine->setEasingCurve(QEasingCurve::Linear);
    // The display's rate (60 frames per second) instead of the toolkit's
    // 25, so the probe and the read-out move smoothly.
    m_timeLine->setUpdateInterval(16);
    setTimeLineDuration(30000);
    setFlightPathVisible(true);
    setScenePosLablesActive(false);
    setIntegrationMethod(Exact::Method::Simple);
    setSeriesRecord({});
}

void SimulScene::setSceneMode(SimulScene::SceneMode mode)
{
    if (storeIfChanged(m_sceneMode, mode))
        Q_EMIT sceneModeChanged(mode);
}

void SimulScene::setIntegrationMethod(Exact::Method method)
{
    // Only the two methods there are (a record may hold any number).
    if (method != Exact::Method::Simple && method != Exact::Method::Exact)
        return;
    if (storeIfChanged(m_integrationMethod, method))
        Q_EMIT integrationMethodChanged(method);
}

void SimulScene::setSeriesRecord(const QList<QVariant> &record)
{
    if (!record.isEmpty() && !isSeriesRecord(record))
        return;
    // The fields are named anew even for the same numbers: they may be
    // another arrangement's.
    const bool changed = record != seriesRecord();
    m_seriesRecord = record;
    using S = Record::SeriesSettings;
    const QList<QGraphicsItem *> fields = sortedFieldItems();
    const auto fieldAt = [&](int slot) -> FieldItem * {
        const int index = record.isEmpty() ? -1 : record.at(slot).toInt();
        return index >= 0 && index < fields.size() ? static_cast<FieldItem *>(fields.at(index))
                                                   : nullptr;
    };
    nameSeriesField(&m_seriesRegion, fieldAt(S::Region));
    nameSeriesField(&m_seriesPlate, fieldAt(S::Plate));
    if (changed)
        Q_EMIT seriesRecordChanged(m_seriesRecord);
}

void SimulScene::nameSeriesField(SeriesField *named, FieldItem *item) const
{
    QObject::disconnect(named->watch);
    named->item = item;
    named->historyId = QVariant();
    if (!item)
        return;
    // Undoing a deletion brings back a new item with the deleted one's
    // history id; the id is read as the item goes, when the history has
    // surely given it one.
    named->watch = connect(item, &QObject::destroyed, this,
        [named](QObject *gone) { named->historyId = gone->property(kHistoryIdProperty); });
}

int SimulScene::seriesFieldIndex(SeriesField *named) const
{
    const QList<QGraphicsItem *> fields = sortedFieldItems();
    if (!named->item && named->historyId.isValid()) {
        for (QGraphicsItem *field : fields) {
            auto *item = static_cast<FieldItem *>(field);
            if (item->property(kHistoryIdProperty) == named->historyId) {
                nameSeriesField(named, item);
                break;
            }
        }
    }
    for (int i = 0; i < fields.size(); ++i) {
        if (named->item && static_cast<FieldItem *>(fields.at(i)) == named->item.data())
            return i;
    }
    return -1;
}

QList<QVariant> SimulScene::seriesRecord() const
{
    if (m_seriesRecord.isEmpty())
        return m_seriesRecord;
    using S = Record::SeriesSettings;
    QList<QVariant> record = m_seriesRecord;
    record[S::Region] = seriesFieldIndex(&m_seriesRegion);
    record[S::Plate] = seriesFieldIndex(&m_seriesPlate);
    return record;
}

void SimulScene::setTimePerStep(double time)
{
    if (storeIfChanged(m_timePerStep, time))
        Q_EMIT timePerStepChanged(time);
}

void SimulScene::setSteps(int steps)
{
    if (storeIfChanged(m_steps, steps))
        Q_EMIT stepsChanged(steps);
}

void SimulScene::setMeterPerPx(double theValue)
{
    if (storeIfChanged(m_meterPerPx, theValue))
        Q_EMIT meterPerPxChanged(theValue);
}

int animationDurationMs(double pathLengthPx, double pxPerSec)
{
    return FlightRun::animationDurationMs(pathLengthPx, pxPerSec);
}

void SimulScene::setPxPerSec(double theValue)
{
    if (!storeIfChanged(m_pxPerSec, theValue))
        return;
    setTimeLineDuration(animationDurationMs(m_probeItem->flightPathLength(), m_pxPerSec));
    Q_EMIT pxPerSecChanged(theValue);
}

void SimulScene::setFlightPathVisible(bool visible)
{
    if (visible == m_flightPathItem->isVisible())
        return;
    m_flightPathItem->setVisible(visible);
    Q_EMIT flightPathVisibilityChanged(visible);
}

void SimulScene::setTimeLineDuration(int duration)
{
    if (duration == m_timeLine->duration())
        return;
    // The time line refuses durations of 0 ms or less and keeps its own.
    if (duration > 0)
        m_timeLine->setDuration(duration);
    Q_EMIT timeLineDurationChanged(duration);
}

void SimulScene::resetScene()
{
    // Pick the field items first: deleting an item also deletes its children,
    // so the list of all items would hold freed pointers while deleting.
    QList<QGraphicsItem *> fieldItems;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (isFieldItem(item))
            fieldItems.append(item);
    }
    // Nothing may keep pointing at the deleted items: a gesture in progress
    // ends, and the next calculation sorts the items anew.
    abandonGesture();
    cancelCalculation();
    m_beamPaths->clear();
    m_eFieldItems.clear();
    m_bFieldItems.clear();
    m_stopperItems.clear();
    qDeleteAll(fieldItems);

    applyDefaultSettings();
    m_probeItem->resetProbe();
    showReadoutAt(m_probeItem->startSpeedX(), m_probeItem->startSpeedY());
    Q_EMIT sceneReset();
}

void SimulScene::setScenePosLablesActive(bool theValue)
{
    m_scenePosLablesActive = theValue;
    Q_EMIT scenePosLablesActiveChanged(theValue);
}

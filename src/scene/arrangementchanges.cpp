#include "scene/arrangementchanges.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QDataStream>
#include <QIODevice>
#include <QTimeLine>
#include <QTimer>

ArrangementChanges::ArrangementChanges(SimulScene *scene, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
{
    // Moves, resizes, turns, new and deleted items and stacking all repaint
    // the scene; settings and values that draw nothing announce themselves.
    // The running animation repaints on every tick but changes nothing that
    // is saved; its end is announced below.
    connect(scene, &QGraphicsScene::changed, this, [this] {
        if (m_scene->timeLine()->state() != QTimeLine::Running)
            scheduleCheck();
    });
    connect(scene, &SimulScene::stepsChanged, this, &ArrangementChanges::scheduleCheck);
    connect(scene, &SimulScene::timePerStepChanged, this, &ArrangementChanges::scheduleCheck);
    connect(scene, &SimulScene::meterPerPxChanged, this, &ArrangementChanges::scheduleCheck);
    connect(scene, &SimulScene::pxPerSecChanged, this, &ArrangementChanges::scheduleCheck);
    connect(scene, &SimulScene::timeLineDurationChanged, this, &ArrangementChanges::scheduleCheck);
    connect(scene, &SimulScene::integrationMethodChanged, this, &ArrangementChanges::scheduleCheck);
    connect(
        scene, &SimulScene::flightPathVisibilityChanged, this, &ArrangementChanges::scheduleCheck);
    connect(scene, &SimulScene::timeLineInRunningState, this, &ArrangementChanges::scheduleCheck);
    const GraphicsEllipseItem *probe = scene->probeItem();
    connect(probe, &GraphicsEllipseItem::masseChanged, this, &ArrangementChanges::scheduleCheck);
    connect(probe, &GraphicsEllipseItem::chargeChanged, this, &ArrangementChanges::scheduleCheck);
    connect(
        probe, &GraphicsEllipseItem::startSpeedXChanged, this, &ArrangementChanges::scheduleCheck);
    connect(
        probe, &GraphicsEllipseItem::startSpeedYChanged, this, &ArrangementChanges::scheduleCheck);
    connect(probe, &GraphicsEllipseItem::adaptiveStepControlChanged, this,
        &ArrangementChanges::scheduleCheck);
    connect(probe, &GraphicsEllipseItem::adaptiveStepLengthChanged, this,
        &ArrangementChanges::scheduleCheck);
    m_clean = state();
}

QByteArray ArrangementChanges::state() const
{
    ArrangementRecords records = recordsOfScene(m_scene);
    // While the animation has moved the probe away from its start, the
    // start is what a save writes (saving stops the animation first).
    const QTimeLine *timeLine = m_scene->timeLine();
    const GraphicsEllipseItem *probe = m_scene->probeItem();
    const bool animated
        = timeLine->state() != QTimeLine::NotRunning || timeLine->currentTime() != 0;
    if (animated && !probe->pathPositions().isEmpty() && records.probe.size() > Record::Probe::Pos)
        records.probe[Record::Probe::Pos] = probe->pathPositions().first();
    // The bytes of the records, so that values compare exactly (a NaN
    // equals itself, 0 differs from -0), as the file would.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_4);
    stream << records.scene << records.probe;
    for (const QList<QVariant> &field : std::as_const(records.fields))
        stream << field;
    stream << records.settings;
    return bytes;
}

bool ArrangementChanges::checkNow()
{
    m_checkPending = false;
    watchFieldItems();
    setModified(state() != m_clean);
    return m_modified;
}

void ArrangementChanges::markClean()
{
    m_checkPending = false;
    m_clean = state();
    setModified(false);
}

void ArrangementChanges::markModified()
{
    // No state of the scene serialises to no bytes at all.
    m_clean.clear();
    setModified(true);
}

void ArrangementChanges::scheduleCheck()
{
    // One comparison per turn of the event loop, however many signals a
    // gesture sends.
    if (m_checkPending)
        return;
    m_checkPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_checkPending)
            checkNow();
    });
}

void ArrangementChanges::watchFieldItems()
{
    const QList<QGraphicsItem *> items = m_scene->items();
    for (QGraphicsItem *item : items) {
        if (item->type() == HomoEFieldItem::Type) {
            auto *field = static_cast<HomoEFieldItem *>(item);
            connect(field, &HomoEFieldItem::fieldPowerChanged, this,
                &ArrangementChanges::scheduleCheck, Qt::UniqueConnection);
            connect(field, &HomoEFieldItem::frequencyChanged, this,
                &ArrangementChanges::scheduleCheck, Qt::UniqueConnection);
            connect(field, &HomoEFieldItem::phaseChanged, this, &ArrangementChanges::scheduleCheck,
                Qt::UniqueConnection);
        } else if (item->type() == HomoBFieldItem::Type) {
            auto *field = static_cast<HomoBFieldItem *>(item);
            connect(field, &HomoBFieldItem::fluxDensityChanged, this,
                &ArrangementChanges::scheduleCheck, Qt::UniqueConnection);
            connect(field, &HomoBFieldItem::directionChanged, this,
                &ArrangementChanges::scheduleCheck, Qt::UniqueConnection);
        }
    }
}

void ArrangementChanges::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

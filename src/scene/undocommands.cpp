#include "scene/undocommands.h"
#include "core/arrangementfile.h"
#include "core/fieldkinds.h"
#include "fields/fielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "widgets/editorcommits.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaMethod>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QSignalBlocker>
#include <QTimeLine>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace {

// The dynamic property under which a field item keeps its history id.
const char *const kIdProperty = kHistoryIdProperty;
// At the limit the stack drops its oldest step for each new one. Qt accepts a limit only while the
// stack is empty, so the constructor sets it before anything can be pushed.
constexpr int kUndoLimit = 1000;

bool sameNumber(double a, double b)
{
    // Two NaN values count as the same here; with a plain == a record holding NaN would differ
    // from itself at every check and produce a step each time.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Exact comparison of record elements. QPointF and QRectF compare fuzzily
// and NaN never equals itself; either would make steps vanish or repeat.
bool sameElement(const QVariant &a, const QVariant &b)
{
    // A different type is a change even when the values agree: the int 1 and the double 1.0 are
    // not the same element.
    if (a.typeId() != b.typeId())
        return false;
    switch (a.typeId()) {
    case QMetaType::Double:
        return sameNumber(a.toDouble(), b.toDouble());
    case QMetaType::QPointF: {
        const QPointF p = a.toPointF(), q = b.toPointF();
        return sameNumber(p.x(), q.x()) && sameNumber(p.y(), q.y());
    }
    case QMetaType::QRectF: {
        const QRectF r = a.toRectF(), s = b.toRectF();
        return sameNumber(r.x(), s.x()) && sameNumber(r.y(), s.y())
            && sameNumber(r.width(), s.width()) && sameNumber(r.height(), s.height());
    }
    default:
        return a == b;
    }
}

bool sameRecord(const QList<QVariant> &a, const QList<QVariant> &b)
{
    // An absent object is an empty record, so this also tells a missing object from an existing
    // one, and two missing ones count as equal.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameElement(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

// Indices at which two records of one object differ; every index when one
// side is missing.
QList<int> changedIndices(const QList<QVariant> &before, const QList<QVariant> &after)
{
    QList<int> indices;
    const qsizetype n = qMax(before.size(), after.size());
    for (qsizetype i = 0; i < n; ++i) {
        // The size tests come first so that at(i) is not reached beyond the shorter list. Sizes 2
        // and 4 with equal beginnings give the indices 2 and 3.
        if (i >= before.size() || i >= after.size() || !sameElement(before.at(i), after.at(i)))
            indices.append(int(i));
    }
    return indices;
}

// The record of an object now, with the elements that a step changed set to
// one side of it. Elements the step did not touch keep their current value,
// so undoing an old step never reverts a later change of another value.
QList<QVariant> patchedRecord(QList<QVariant> current, const QList<QVariant> &before,
    const QList<QVariant> &after, const QList<QVariant> &side)
{
    // With different lengths the indices do not match element by element, so the wanted side is
    // taken whole.
    if (current.size() != side.size())
        return side;
    // Example for an undo: before {1, 5}, after {1, 8}, current {3, 8}. Only index 1 differs
    // between before and after, so the result is {3, 5} and the later change from 1 to 3 stays.
    for (int i : changedIndices(before, after))
        current[i] = side.at(i);
    return current;
}

int recordKind(const QList<QVariant> &record)
{
    return fieldRecordKind(record);
}

// The name of a field kind at the start of a step's text ("Magnetfeld:
// Flussdichte ändern") or inside it ("Magnetfeld löschen"), from its row of
// core/fieldkinds.h.
QString kindName(int kind)
{
    const FieldKinds::FieldKind *row = FieldKinds::fieldKind(kind);
    return row ? FieldKinds::name(*row) : ArrangementHistory::tr("Feld");
}

QString kindNameInText(int kind)
{
    const FieldKinds::FieldKind *row = FieldKinds::fieldKind(kind);
    return row ? FieldKinds::nameInText(*row) : ArrangementHistory::tr("Feld", "inside a step's text");
}

// The name a record layout gives a change of its element at 'slot' in a
// step's text; empty where it has none.
QString stepName(const Record::Layout &layout, int slot)
{
    if (slot < 0 || slot >= Record::knownCount(layout) || !layout.elements[slot].step)
        return {};
    return ArrangementHistory::tr(layout.elements[slot].step);
}

// The slots at which two records of one field item differ. An element that
// one side leaves out (a static region has no frequency and phase) holds a
// new item's value there, so typing a frequency changes the frequency only.
QList<int> changedSlots(int kind, const QList<QVariant> &before, const QList<QVariant> &after)
{
    const FieldKinds::FieldKind *row = FieldKinds::fieldKind(kind);
    if (!row || before.isEmpty() || after.isEmpty())
        return changedIndices(before, after);
    const auto valueAt = [row](const QList<QVariant> &record, int slot) {
        if (slot < record.size())
            return record.at(slot);
        for (int i = 0; i < row->valueCount; ++i) {
            if (row->values[i].slot == slot)
                return QVariant(row->values[i].newItemValue);
        }
        return QVariant();
    };
    QList<int> changed;
    for (int i : changedIndices(before, after)) {
        const QVariant b = valueAt(before, i), a = valueAt(after, i);
        if (!b.isValid() || !a.isValid() || !sameElement(b, a))
            changed.append(i);
    }
    return changed;
}

// What changed in one field item that is there before and after. A value of
// the kind's own names the step (the last one in the record when several
// changed), before the size, the angle, the place and the stacking value.
QString itemChangeText(int kind, const QList<int> &indices)
{
    const QString name = kindName(kind);
    const QString inText = kindNameInText(kind);
    const FieldKinds::FieldKind *row = FieldKinds::fieldKind(kind);
    if (row) {
        for (int slot = Record::knownCount(*row->layout) - 1; slot >= Record::Field::CommonCount;
             --slot) {
            const QString value = stepName(*row->layout, slot);
            if (indices.contains(slot) && !value.isEmpty())
                return ArrangementHistory::tr("%1: %2 ändern").arg(name, value);
        }
    }
    if (indices.contains(Record::Field::Rect))
        return ArrangementHistory::tr("%1: Größe ändern").arg(name);
    if (row && row->rotationSlot != FieldKinds::kNoRotation && indices.contains(row->rotationSlot))
        return ArrangementHistory::tr("%1 drehen").arg(inText);
    if (indices.contains(Record::Field::Pos))
        return ArrangementHistory::tr("%1 verschieben").arg(inText);
    if (indices.contains(Record::Field::Z))
        return ArrangementHistory::tr("Stapelreihenfolge ändern");
    return ArrangementHistory::tr("%1 ändern").arg(inText);
}

// The scene's step record (sceneRecord below) is the scene's file record
// followed by the settings record's values from its method on.
QString settingName(int index)
{
    if (index < Record::Scene::Count)
        return stepName(Record::kSceneLayout, index);
    return stepName(Record::kSettingsLayout, index - Record::Scene::Count + Record::Settings::Method);
}

QString settingText(const QList<int> &indices)
{
    // A new speed also sets the duration: the speed is what the user changed.
    if (indices.contains(Record::Scene::PxPerSec))
        return ArrangementHistory::tr("%1 ändern").arg(settingName(Record::Scene::PxPerSec));
    if (indices.size() == 1 && !settingName(indices.first()).isEmpty())
        return ArrangementHistory::tr("%1 ändern").arg(settingName(indices.first()));
    return ArrangementHistory::tr("Einstellungen ändern");
}

QString probeText(const QList<int> &indices)
{
    if (indices == QList<int> { Record::Probe::Pos })
        return ArrangementHistory::tr("Probeladung platzieren");
    // The beam's values stand behind the probe's own.
    if (!indices.isEmpty() && std::all_of(indices.begin(), indices.end(), [](int i) {
            return i >= Record::Probe::Count;
        }))
        return ArrangementHistory::tr("Teilchenstrahl ändern");
    const QString name = indices.size() == 1 ? stepName(Record::kProbeLayout, indices.first())
                                             : QString();
    if (!name.isEmpty())
        return ArrangementHistory::tr("%1 ändern").arg(name);
    return ArrangementHistory::tr("Probeladung ändern");
}

// The scene's file record and, behind it, the integration method, which the
// file keeps in a record of its own.
QList<QVariant> sceneRecord(SimulScene *scene)
{
    QList<QVariant> record = scene->toData();
    record.append(int(scene->integrationMethod()));
    return record;
}

void applySceneRecord(SimulScene *scene, QList<QVariant> record)
{
    const auto method = Exact::Method(record.takeLast().toInt());
    scene->fromData(record);
    scene->setIntegrationMethod(method);
}

// The probe's file record and, behind it, its beam's settings, which the
// file keeps in a record of its own.
constexpr int kBeamValues = 6;

QList<QVariant> withBeam(QList<QVariant> record, const Beam::Settings &b)
{
    record << b.particles << b.speedSpread << b.angleSpread << b.secondMasse << b.secondCharge
           << b.secondShare;
    return record;
}

void applyProbeRecord(GraphicsEllipseItem *probe, QList<QVariant> record)
{
    Beam::Settings b;
    if (record.size() >= Record::Probe::Count + kBeamValues) {
        const QList<QVariant> beam = record.mid(record.size() - kBeamValues);
        record.resize(record.size() - kBeamValues);
        b.particles = beam.at(0).toInt();
        b.speedSpread = beam.at(1).toDouble();
        b.angleSpread = beam.at(2).toDouble();
        b.secondMasse = beam.at(3).toDouble();
        b.secondCharge = beam.at(4).toDouble();
        b.secondShare = beam.at(5).toDouble();
    }
    probe->fromData(record);
    probe->setBeamSettings(b);
}

// The record once, then the scene point of its origin announced at once: the
// item ends exactly as recorded (a record's values are kept as they are, and
// the editor only shows them), and the scene's next change finds nothing new.
void applyItemRecord(FieldItem *item, const QList<QVariant> &record)
{
    item->fromData(record);
    item->announceScenePos();
}

} // namespace

bool ArrangementChange::isEmpty() const
{
    // The item maps need no test of their own: an id is put into itemIds whenever one of them gets
    // an entry.
    return sceneBefore.isEmpty() && sceneAfter.isEmpty() && probeBefore.isEmpty()
        && probeAfter.isEmpty() && itemIds.isEmpty();
}

ArrangementChange arrangementChange(const ArrangementState &before, const ArrangementState &after)
{
    ArrangementChange change;
    if (!sameRecord(before.scene, after.scene)) {
        change.sceneBefore = before.scene;
        change.sceneAfter = after.scene;
    }
    if (!sameRecord(before.probe, after.probe)) {
        change.probeBefore = before.probe;
        change.probeAfter = after.probe;
    }
    // An id present on both sides appears twice in this list. That does no harm, as the second
    // pass writes the same entries again.
    QList<int> ids = before.items.keys();
    ids.append(after.items.keys());
    for (int id : ids) {
        // value() yields an empty list for a missing id, and that stands for "not there". With
        // items 1 and 2 before and 2 and 3 after, 1 gets just a before record, 3 just an after
        // record, and 2 is left out if it is unchanged.
        const QList<QVariant> b = before.items.value(id);
        const QList<QVariant> a = after.items.value(id);
        if (!sameRecord(b, a)) {
            change.itemIds.insert(id);
            if (!b.isEmpty())
                change.itemsBefore.insert(id, b);
            if (!a.isEmpty())
                change.itemsAfter.insert(id, a);
        }
    }
    return change;
}

void mergeChangeInto(ArrangementChange &into, const ArrangementChange &next)
{
    if (!next.sceneAfter.isEmpty()) {
        if (into.sceneBefore.isEmpty())
            into.sceneBefore = next.sceneBefore;
        into.sceneAfter = next.sceneAfter;
    }
    if (!next.probeAfter.isEmpty()) {
        if (into.probeBefore.isEmpty())
            into.probeBefore = next.probeBefore;
        into.probeAfter = next.probeAfter;
    }
    for (int id : next.itemIds) {
        if (!into.itemIds.contains(id)) {
            into.itemIds.insert(id);
            if (next.itemsBefore.contains(id))
                into.itemsBefore.insert(id, next.itemsBefore.value(id));
        }
        into.itemsAfter.remove(id);
        if (next.itemsAfter.contains(id))
            into.itemsAfter.insert(id, next.itemsAfter.value(id));
        // What came back to where it started is no change any more.
        if (sameRecord(into.itemsBefore.value(id), into.itemsAfter.value(id))) {
            into.itemIds.remove(id);
            into.itemsBefore.remove(id);
            into.itemsAfter.remove(id);
        }
    }
    if (sameRecord(into.sceneBefore, into.sceneAfter))
        into.sceneBefore = into.sceneAfter = {};
    if (sameRecord(into.probeBefore, into.probeAfter))
        into.probeBefore = into.probeAfter = {};
}

ArrangementChange mergedChange(const ArrangementChange &first, const ArrangementChange &second)
{
    ArrangementChange merged = first;
    mergeChangeInto(merged, second);
    return merged;
}

ArrangementChange reversedChange(const ArrangementChange &change)
{
    ArrangementChange reversed;
    reversed.sceneBefore = change.sceneAfter;
    reversed.sceneAfter = change.sceneBefore;
    reversed.probeBefore = change.probeAfter;
    reversed.probeAfter = change.probeBefore;
    reversed.itemsBefore = change.itemsAfter;
    reversed.itemsAfter = change.itemsBefore;
    reversed.itemIds = change.itemIds;
    return reversed;
}

namespace {

// A QVariant and the list's slot for it, and what a double, a point or a
// rectangle holds beyond it; strings count their characters.
qint64 recordBytes(const QList<QVariant> &record)
{
    qint64 bytes = 32;
    for (const QVariant &element : record) {
        bytes += qint64(sizeof(QVariant));
        if (element.typeId() == QMetaType::QRectF)
            bytes += qint64(sizeof(QRectF));
        else if (element.typeId() == QMetaType::QString)
            bytes += 24 + 2 * element.toString().size();
    }
    return bytes;
}

} // namespace

qint64 changeBytes(const ArrangementChange &change)
{
    // Each item appears in the id set and in one or two maps.
    constexpr qint64 kPerItem = 3 * 48;
    qint64 bytes = qint64(sizeof(ArrangementChange)) + recordBytes(change.sceneBefore)
        + recordBytes(change.sceneAfter) + recordBytes(change.probeBefore)
        + recordBytes(change.probeAfter);
    for (auto it = change.itemsBefore.cbegin(); it != change.itemsBefore.cend(); ++it)
        bytes += recordBytes(it.value());
    for (auto it = change.itemsAfter.cbegin(); it != change.itemsAfter.cend(); ++it)
        bytes += recordBytes(it.value());
    return bytes + kPerItem * change.itemIds.size();
}

QString arrangementChangeText(const ArrangementChange &change)
{
    const bool settings = !change.sceneAfter.isEmpty();
    const bool probe = !change.probeAfter.isEmpty();
    if (!change.itemIds.isEmpty()) {
        if (settings || probe)
            return ArrangementHistory::tr("Anordnung ändern");
        int added = 0, removed = 0;
        int kind = 0;
        QList<int> indices;
        for (int id : change.itemIds) {
            const bool before = change.itemsBefore.contains(id);
            const bool after = change.itemsAfter.contains(id);
            added += !before && after;
            removed += before && !after;
            kind = recordKind(after ? change.itemsAfter.value(id) : change.itemsBefore.value(id));
            for (int i :
                changedSlots(kind, change.itemsBefore.value(id), change.itemsAfter.value(id))) {
                if (!indices.contains(i))
                    indices.append(i);
            }
        }
        const int n = int(change.itemIds.size());
        if (removed == n)
            return n == 1 ? ArrangementHistory::tr("%1 löschen").arg(kindNameInText(kind))
                          : ArrangementHistory::tr("%1 Felder löschen").arg(n);
        if (added == n)
            return n == 1 ? ArrangementHistory::tr("%1 hinzufügen").arg(kindNameInText(kind))
                          : ArrangementHistory::tr("%1 Felder hinzufügen").arg(n);
        if (added || removed)
            return ArrangementHistory::tr("Anordnung ändern");
        if (indices == QList<int> { Record::Field::Z })
            return ArrangementHistory::tr("Stapelreihenfolge ändern");
        if (n == 1)
            return itemChangeText(kind, indices);
        if (indices == QList<int> { Record::Field::Pos })
            return ArrangementHistory::tr("%1 Felder verschieben").arg(n);
        return ArrangementHistory::tr("%1 Felder ändern").arg(n);
    }
    if (settings && probe)
        return ArrangementHistory::tr("Einstellungen ändern");
    if (probe)
        return probeText(changedIndices(change.probeBefore, change.probeAfter));
    return settingText(changedIndices(change.sceneBefore, change.sceneAfter));
}

ArrangementHistory::ArrangementHistory(SimulScene *scene, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
    , m_stack(new QUndoStack(this))
{
    // Far more steps than a lesson needs; the byte budget bounds them too.
    m_stack->setUndoLimit(kUndoLimit);
    watchSignals(m_scene, this, SLOT(scheduleUnannounced()));
    watchSignals(m_scene->probeItem(), this, SLOT(scheduleUnannounced()));
    // The end of the animation: the probe is back at its start.
    connect(m_scene, &SimulScene::timeLineInRunningState, this,
        &ArrangementHistory::scheduleUnannounced);
    connect(m_scene, &SimulScene::fieldItemConnected, this, &ArrangementHistory::noteItem);
    connect(m_scene, &SimulScene::editGestureBegun, this, [this] { m_held = true; });
    connect(m_scene, &SimulScene::editCommitted, this, [this](bool wheel) {
        m_held = false;
        noteSelected();
        commitInput(wheel ? WheelInput : OtherInput);
    });
    connect(EditorCommits::instance(), &EditorCommits::committed, this,
        [this](QObject *editor, bool step) {
            if (step)
                commitInput(SpinStepInput, editor);
            else
                commit();
        });
    m_last = currentState();
    m_last.probe = probeRecord();
    connect(m_stack, &QUndoStack::canUndoChanged, this, &ArrangementHistory::availabilityChanged);
    connect(m_stack, &QUndoStack::canRedoChanged, this, &ArrangementHistory::availabilityChanged);
    connect(m_stack, &QUndoStack::indexChanged, this, &ArrangementHistory::followIndex);
    connect(m_stack, &QUndoStack::cleanChanged, this, &ArrangementHistory::updateModified);
}

ArrangementHistory::~ArrangementHistory()
{
    // The stack announces its clearing while it goes; nobody may hear that
    // from a history that is half destroyed.
    QObject::disconnect(m_stack, nullptr, nullptr, nullptr);
    m_rebuilding = true;
    delete m_stack;
    m_stack = nullptr;
}

void ArrangementHistory::watchSignals(QObject *object, QObject *receiver, const char *slot)
{
    // Every announced change of a value may belong to a step. Taken from the
    // meta-object, so new values need no wiring here.
    // The signals of a class and the slot are looked up once: a file of
    // thousands of items would otherwise compare their names item by item.
    static QHash<const QMetaObject *, QList<QMetaMethod>> changeSignals;
    static QHash<QPair<const QMetaObject *, QByteArray>, QMetaMethod> slotMethods;
    const QMetaObject *meta = object->metaObject();
    const QMetaObject *receiverMeta = receiver->metaObject();
    const QPair<const QMetaObject *, QByteArray> slotKey(receiverMeta, QByteArray(slot));
    auto target = slotMethods.constFind(slotKey);
    if (target == slotMethods.constEnd()) {
        const int slotIndex
            = receiverMeta->indexOfSlot(QMetaObject::normalizedSignature(slot + 1).constData());
        target = slotMethods.insert(slotKey, receiverMeta->method(slotIndex));
    }
    auto signalsOfClass = changeSignals.constFind(meta);
    if (signalsOfClass == changeSignals.constEnd()) {
        QList<QMetaMethod> found;
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name().endsWith("Changed"))
                found.append(method);
        }
        signalsOfClass = changeSignals.insert(meta, found);
    }
    for (const QMetaMethod &method : *signalsOfClass)
        connect(object, method, receiver, *target);
}

void ArrangementHistory::noteItem(FieldItem *item)
{
    if (!item)
        return;
    QVariant id = item->property(kIdProperty);
    if (!id.isValid()) {
        id = m_nextId++;
        item->setProperty(kIdProperty, id);
    }
    const int key = id.toInt();
    if (m_items.value(key) == item)
        return;
    m_items.insert(key, item);
    m_dirty.insert(key);
    // A relay per item tells which item spoke without asking for the
    // sender, which would search every connected item.
    auto *relay = new ItemChangeRelay(this, key);
    watchSignals(item, relay, SLOT(note()));
    connect(item, &QObject::destroyed, this, [this, key, item, relay] {
        delete relay;
        if (m_items.value(key) == item)
            m_items.remove(key);
        m_dirty.insert(key);
        scheduleUnannounced();
    });
    scheduleUnannounced();
}

ItemChangeRelay::ItemChangeRelay(ArrangementHistory *history, int id)
    : QObject(history)
    , m_history(history)
    , m_id(id)
{ }

void ItemChangeRelay::note()
{
    m_history->noteItemChanged(m_id);
}

void ArrangementHistory::noteItemChanged(int id)
{
    m_dirty.insert(id);
    scheduleUnannounced();
}

void ArrangementHistory::noteSelected()
{
    // A drag moves the selected items, a handle resizes the selected one;
    // their signals come only when the scene next announces its changes.
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        if (isFieldItem(item))
            noteItem(static_cast<FieldItem *>(item));
        const QVariant id = isFieldItem(item)
            ? static_cast<FieldItem *>(item)->property(kIdProperty)
            : QVariant();
        if (id.isValid())
            m_dirty.insert(id.toInt());
    }
}

QList<QVariant> ArrangementHistory::probeRecord() const
{
    QList<QVariant> record
        = withBeam(m_scene->probeItem()->toData(), m_scene->probeItem()->beamSettings());
    // While the animation has moved the probe away from its start, the
    // start is what a save writes (saving stops the animation first).
    const QTimeLine *timeLine = m_scene->timeLine();
    const GraphicsEllipseItem *probe = m_scene->probeItem();
    const bool animated
        = timeLine->state() != QTimeLine::NotRunning || timeLine->currentTime() != 0;
    if (animated && !probe->pathPositions().isEmpty() && record.size() > Record::Probe::Pos)
        record[Record::Probe::Pos] = probe->pathPositions().first();
    return record;
}

ArrangementState ArrangementHistory::currentState()
{
    ArrangementState state;
    state.scene = sceneRecord(m_scene);
    state.probe = withBeam(m_scene->probeItem()->toData(), m_scene->probeItem()->beamSettings());
    const QList<QGraphicsItem *> items = m_scene->items();
    for (QGraphicsItem *graphicsItem : items) {
        if (!isFieldItem(graphicsItem))
            continue;
        auto *item = static_cast<FieldItem *>(graphicsItem);
        noteItem(item);
        state.items.insert(item->property(kIdProperty).toInt(), item->toData());
    }
    return state;
}

FieldItem *ArrangementHistory::itemWithId(int id) const
{
    return m_items.value(id);
}

void ArrangementHistory::scheduleUnannounced()
{
    if (m_unannouncedScheduled || m_applying)
        return;
    // The animation moves the probe on every frame and changes nothing a
    // save writes; its end is announced.
    if (m_scene->timeLine()->state() == QTimeLine::Running)
        return;
    m_unannouncedScheduled = true;
    QMetaObject::invokeMethod(this, &ArrangementHistory::commitUnannounced, Qt::QueuedConnection);
}

void ArrangementHistory::commitUnannounced()
{
    m_unannouncedScheduled = false;
    if (m_applying || m_held || m_stepDepth > 0)
        return;
    if (m_tracking)
        commit();
    else
        updateModified();
}

ArrangementChange ArrangementHistory::takeChange()
{
    // The changed items and the probe announce their place now, so that an
    // editor's answer to it (its rounding) belongs to this step.
    const QSet<int> announced = m_dirty;
    for (int id : announced) {
        if (FieldItem *item = m_items.value(id))
            item->handleSceneChange({});
    }
    m_scene->probeItem()->handleSceneChange({});
    const QSet<int> dirty = m_dirty;
    m_dirty.clear();

    ArrangementChange change;
    const QList<QVariant> scene = sceneRecord(m_scene);
    if (!sameRecord(m_last.scene, scene)) {
        change.sceneBefore = m_last.scene;
        change.sceneAfter = scene;
        m_last.scene = scene;
    }
    const QList<QVariant> probe = probeRecord();
    if (!sameRecord(m_last.probe, probe)) {
        change.probeBefore = m_last.probe;
        change.probeAfter = probe;
        m_last.probe = probe;
    }
    for (int id : dirty) {
        const QList<QVariant> before = m_last.items.value(id);
        FieldItem *item = m_items.value(id);
        // An item taken out of the scene (the end of a drawing too small to
        // keep) is gone.
        const QList<QVariant> after
            = item && item->scene() == m_scene ? item->toData() : QList<QVariant>();
        if (sameRecord(before, after))
            continue;
        change.itemIds.insert(id);
        if (!before.isEmpty())
            change.itemsBefore.insert(id, before);
        if (after.isEmpty()) {
            m_last.items.remove(id);
        } else {
            change.itemsAfter.insert(id, after);
            m_last.items.insert(id, after);
        }
    }
    // Kept for the unsaved-changes question (see updateModified).
    mergeChangeInto(m_sinceClean, change);
    return change;
}

void ArrangementHistory::commit(const QString &text)
{
    if (!m_tracking || m_applying || m_stepDepth > 0 || m_held)
        return;
    const ArrangementChange change = takeChange();
    push(change, text, OtherInput, nullptr);
}

void ArrangementHistory::commitInput(InputKind kind, QObject *source)
{
    if (!m_tracking || m_applying || m_stepDepth > 0 || m_held)
        return;
    const ArrangementChange change = takeChange();
    push(change, QString(), kind, source);
}

void ArrangementHistory::push(
    const ArrangementChange &change, const QString &text, InputKind kind, QObject *source)
{
    if (change.isEmpty()) {
        updateModified();
        return;
    }
    const QString name = text.isEmpty() ? arrangementChangeText(change) : text;
    // The new step stands already: the index follows it without applying.
    m_applying = true;
    m_stack->push(new ArrangementCommand(this, change, name, kind, source));
    m_applying = false;
    keepWithinBudget();
    updateModified();
}

void ArrangementHistory::followIndex()
{
    // Undo and redo already applied their changes, and the net change since
    // the clean arrangement took them in (apply).
    updateModified();
}

void ArrangementHistory::beginStep(const QString &text)
{
    if (m_stepDepth == 0) {
        // Records what changed earlier as a step of its own. This must happen before the depth is
        // raised, since commit does nothing inside a scope.
        commit();
        m_stepText = text;
    }
    ++m_stepDepth;
}

void ArrangementHistory::endStep()
{
    if (m_stepDepth == 0)
        return;
    // The depth drops before the call, otherwise commit would still see an open scope and return.
    // An endStep without a matching beginStep was already ignored above.
    if (--m_stepDepth == 0)
        commit(m_stepText);
}

void ArrangementHistory::setTracking(bool on)
{
    if (on == m_tracking)
        return;
    if (on) {
        // What changed meanwhile is no step, but a change of the file.
        m_tracking = true;
        takeChange();
        updateModified();
    } else {
        m_tracking = false;
    }
    Q_EMIT availabilityChanged();
}

bool ArrangementHistory::canUndo() const
{
    return m_tracking && m_stack->canUndo();
}

bool ArrangementHistory::canRedo() const
{
    return m_tracking && m_stack->canRedo();
}

bool ArrangementHistory::isModified()
{
    if (!m_applying && !m_held && m_stepDepth == 0) {
        if (m_tracking)
            commit();
        else
            takeChange();
    }
    updateModified();
    return m_modified;
}

void ArrangementHistory::markClean()
{
    if (m_tracking)
        commit();
    else
        takeChange();
    m_sinceClean = ArrangementChange();
    m_forcedModified = false;
    m_stack->setClean();
    updateModified();
}

void ArrangementHistory::markModified()
{
    m_forcedModified = true;
    updateModified();
}

void ArrangementHistory::updateModified()
{
    // The stack's clean state, and beside it the net change since then: a
    // step that leads back to the clean arrangement by another way (a
    // value typed back) makes it clean again.
    if (m_sinceClean.isEmpty() && !m_forcedModified && !m_stack->isClean())
        m_stack->setClean();
    const bool modified = m_forcedModified || !m_stack->isClean() || !m_sinceClean.isEmpty();
    if (modified == m_modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

void ArrangementHistory::undo()
{
    // Not in the middle of a gesture: the scene holds pointers to the items
    // it is drawing or resizing.
    if (!m_tracking || m_held || m_stepDepth > 0)
        return;
    // A change still waiting for its check becomes a step first and is then the one undone.
    // Without this, apply would take it into the new snapshot and it could not be undone any more.
    commit();
    m_stack->undo();
}

void ArrangementHistory::redo()
{
    if (!m_tracking || m_held || m_stepDepth > 0)
        return;
    // If this records a waiting change, the push discards the steps that could have been redone,
    // and the redo below finds nothing to do.
    commit();
    m_stack->redo();
}

void ArrangementHistory::setByteBudget(qint64 bytes)
{
    m_byteBudget = bytes;
    keepWithinBudget();
}

void ArrangementHistory::commandGone(qint64 bytes)
{
    m_bytesHeld -= bytes;
}

void ArrangementHistory::keepWithinBudget()
{
    if (m_bytesHeld <= m_byteBudget || m_stack->count() <= 1)
        return;
    // The stack drops steps only by its count limit; the steps kept are
    // moved into a new stack, oldest first, without applying them. A
    // quarter of the budget is freed at once, so this is rare.
    const qint64 target = m_byteBudget - m_byteBudget / 4;
    const int count = m_stack->count();
    const int index = m_stack->index();
    const int cleanIndex = m_stack->cleanIndex();
    qint64 held = m_bytesHeld;
    int first = 0;
    // The newest step always stays.
    while (first < count - 1 && held > target) {
        held -= static_cast<const ArrangementCommand *>(m_stack->command(first))->bytes();
        ++first;
    }
    struct Kept
    {
        ArrangementChange change;
        QString text;
        InputKind kind;
        QPointer<QObject> source;
    };
    QList<Kept> kept;
    for (int i = first; i < count; ++i) {
        const auto *command = static_cast<const ArrangementCommand *>(m_stack->command(i));
        kept.append({ command->m_change, command->text(), command->m_kind, command->m_source });
    }
    m_rebuilding = true;
    m_applying = true;
    m_stack->clear();
    for (int i = 0; i < kept.size(); ++i) {
        if (first + i == cleanIndex)
            m_stack->setClean();
        const Kept &k = kept.at(i);
        m_stack->push(new ArrangementCommand(this, k.change, k.text, k.kind, k.source));
    }
    if (first + int(kept.size()) == cleanIndex)
        m_stack->setClean();
    // Back to where the user stood, without applying anything.
    m_stack->setIndex(qMax(0, index - first));
    m_applying = false;
    m_rebuilding = false;
}

FieldItem *ArrangementHistory::recreateItem(int id, const QList<QVariant> &record)
{
    FieldItem *item = newFieldItemOfKind(recordKind(record));
    if (!item)
        return nullptr;
    item->setProperty(kIdProperty, id);
    m_scene->connectFieldItem(item);
    noteItem(item);
    m_scene->addItem(item);
    applyItemRecord(item, record);
    return item;
}

void ArrangementHistory::apply(const ArrangementChange &change, bool after)
{
    if (m_rebuilding)
        return;
    m_applying = true;
    if (!change.sceneAfter.isEmpty()) {
        applySceneRecord(m_scene,
            patchedRecord(sceneRecord(m_scene), change.sceneBefore, change.sceneAfter,
                after ? change.sceneAfter : change.sceneBefore));
    }
    if (!change.probeAfter.isEmpty()) {
        GraphicsEllipseItem *probe = m_scene->probeItem();
        const QList<QVariant> record
            = patchedRecord(withBeam(probe->toData(), probe->beamSettings()), change.probeBefore,
                change.probeAfter, after ? change.probeAfter : change.probeBefore);
        applyProbeRecord(probe, record);
        probe->announceScenePos();
    }
    if (!change.itemIds.isEmpty()) {
        m_scene->clearSelection();
        QList<FieldItem *> concerned;
        for (int id : change.itemIds) {
            const QList<QVariant> before = change.itemsBefore.value(id);
            const QList<QVariant> afterRecord = change.itemsAfter.value(id);
            const QList<QVariant> side = after ? afterRecord : before;
            FieldItem *item = itemWithId(id);
            if (side.isEmpty()) {
                delete item;
            } else if (!item) {
                concerned.append(recreateItem(id, side));
            } else {
                const QList<QVariant> record = before.isEmpty() || afterRecord.isEmpty()
                    ? side
                    : patchedRecord(item->toData(), before, afterRecord, side);
                applyItemRecord(item, record);
                concerned.append(item);
            }
            m_dirty.insert(id);
        }
        // One announcement of the new selection, not one per item: the
        // window answers each with its editor.
        {
            const QSignalBlocker quiet(m_scene);
            for (FieldItem *item : concerned) {
                if (item)
                    item->setSelected(true);
            }
        }
        Q_EMIT m_scene->selectionChanged();
    }
    // The records as they now stand are the last step's; what undo or redo
    // changed counts against the clean arrangement.
    takeChange();
    m_applying = false;
}

ArrangementCommand::ArrangementCommand(ArrangementHistory *history, const ArrangementChange &change,
    const QString &text, ArrangementHistory::InputKind kind, QObject *source)
    : QUndoCommand(text)
    , m_history(history)
    , m_change(change)
    , m_kind(kind)
    , m_source(source)
    , m_bytes(changeBytes(change))
{
    m_history->m_bytesHeld += m_bytes;
}

ArrangementCommand::~ArrangementCommand()
{
    m_history->commandGone(m_bytes);
}

void ArrangementCommand::undo()
{
    m_history->apply(m_change, false);
}

void ArrangementCommand::redo()
{
    // QUndoStack::push calls redo itself. Applying the change then would needlessly write the
    // records again and alter the selection.
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    m_history->apply(m_change, true);
}

int ArrangementCommand::id() const
{
    // Steps moved into a new stack (the byte budget) keep apart.
    if (m_kind == ArrangementHistory::OtherInput || m_history->m_rebuilding)
        return -1;
    return 1;
}

bool ArrangementCommand::mergesWith(const ArrangementCommand *other) const
{
    if (other->m_kind != m_kind)
        return false;
    const ArrangementChange &a = m_change;
    const ArrangementChange &b = other->m_change;
    // The item must exist before and after the first step and after the second, so creating or
    // deleting it does not disappear into a turn.
    if (m_kind == ArrangementHistory::WheelInput) {
        // Turns of one and the same item, nothing else.
        return a.sceneAfter.isEmpty() && b.sceneAfter.isEmpty() && a.probeAfter.isEmpty()
            && b.probeAfter.isEmpty() && a.itemIds.size() == 1 && a.itemIds == b.itemIds
            && a.itemsBefore.contains(*a.itemIds.begin())
            && a.itemsAfter.contains(*a.itemIds.begin())
            && b.itemsAfter.contains(*a.itemIds.begin());
    }
    if (m_kind == ArrangementHistory::SpinStepInput) {
        // The source pointer becomes null when the spin box is destroyed, and two null sources
        // must not pass as the same box. Both steps must also touch the same parts: scene, probe
        // and the same set of items.
        return m_source && m_source == other->m_source
            && a.sceneAfter.isEmpty() == b.sceneAfter.isEmpty()
            && a.probeAfter.isEmpty() == b.probeAfter.isEmpty() && a.itemIds == b.itemIds;
    }
    return false;
}

bool ArrangementCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const ArrangementCommand *>(other);
    if (!mergesWith(next))
        return false;
    mergeChangeInto(m_change, next->m_change);
    m_history->commandGone(m_bytes);
    m_bytes = changeBytes(m_change);
    m_history->m_bytesHeld += m_bytes;
    if (m_change.isEmpty())
        setObsolete(true);
    return true;
}

#include "scene/undocommands.h"
#include "core/arrangementfile.h"
#include "fields/fielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointF>
#include <QRectF>
#include <QUndoStack>

#include <cmath>

namespace {

// The dynamic property under which a field item keeps its history id.
const char kIdProperty[] = "vemoHistoryId";
constexpr int kUndoLimit = 1000;

bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Exact comparison of record elements. QPointF and QRectF compare fuzzily
// and NaN never equals itself; either would make steps vanish or repeat.
bool sameElement(const QVariant &a, const QVariant &b)
{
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
    if (current.size() != side.size())
        return side;
    for (int i : changedIndices(before, after))
        current[i] = side.at(i);
    return current;
}

int recordKind(const QList<QVariant> &record)
{
    return fieldRecordKind(record);
}

// The name of a field kind at the start of a step's text ("Magnetfeld:
// Flussdichte ändern") or inside it ("Magnetfeld löschen"); German writes
// both alike, other languages may not capitalise the second.
QString kindName(int kind)
{
    switch (kind) {
    case kEFieldKind:
        return ArrangementHistory::tr("Elektrisches Feld");
    case kBFieldKind:
        return ArrangementHistory::tr("Magnetfeld");
    case kStopperKind:
        return ArrangementHistory::tr("Metallplatte");
    default:
        return ArrangementHistory::tr("Feld");
    }
}

QString kindNameInText(int kind)
{
    switch (kind) {
    case kEFieldKind:
        return ArrangementHistory::tr("Elektrisches Feld", "inside a step's text");
    case kBFieldKind:
        return ArrangementHistory::tr("Magnetfeld", "inside a step's text");
    case kStopperKind:
        return ArrangementHistory::tr("Metallplatte", "inside a step's text");
    default:
        return ArrangementHistory::tr("Feld", "inside a step's text");
    }
}

// What changed in one field item that is there before and after.
QString itemChangeText(int kind, const QList<int> &indices)
{
    const QString name = kindName(kind);
    const QString inText = kindNameInText(kind);
    const bool rect = indices.contains(2);
    const bool turned = kind != kBFieldKind && indices.contains(4);
    const bool value = kind == kBFieldKind ? (indices.contains(4) || indices.contains(5))
                                           : (kind == kEFieldKind && indices.contains(5));
    if (value) {
        if (kind == kEFieldKind)
            return ArrangementHistory::tr("%1: Feldstärke ändern").arg(name);
        if (indices.contains(5))
            return ArrangementHistory::tr("%1: Flussdichte ändern").arg(name);
        return ArrangementHistory::tr("%1: Richtung ändern").arg(name);
    }
    if (rect)
        return ArrangementHistory::tr("%1: Größe ändern").arg(name);
    if (turned)
        return ArrangementHistory::tr("%1 drehen").arg(inText);
    if (indices.contains(1))
        return ArrangementHistory::tr("%1 verschieben").arg(inText);
    return ArrangementHistory::tr("Stapelreihenfolge ändern");
}

QString settingText(const QList<int> &indices)
{
    static const char *const names[]
        = { QT_TRANSLATE_NOOP("ArrangementHistory", "Zeit pro Schritt"),
              QT_TRANSLATE_NOOP("ArrangementHistory", "Maximale Schrittanzahl"),
              QT_TRANSLATE_NOOP("ArrangementHistory", "Längenmaßstab"),
              QT_TRANSLATE_NOOP("ArrangementHistory", "Simulationsgeschwindigkeit"),
              QT_TRANSLATE_NOOP("ArrangementHistory", "Dauer der Animation"),
              QT_TRANSLATE_NOOP("ArrangementHistory", "Flugbahn anzeigen"),
              QT_TRANSLATE_NOOP("ArrangementHistory", "Rechenverfahren") };
    // A new speed also sets the duration: the speed is what the user changed.
    if (indices.contains(3))
        return ArrangementHistory::tr("%1 ändern").arg(ArrangementHistory::tr(names[3]));
    if (indices.size() == 1 && indices.first() >= 0 && indices.first() < 7)
        return ArrangementHistory::tr("%1 ändern")
            .arg(ArrangementHistory::tr(names[indices.first()]));
    return ArrangementHistory::tr("Einstellungen ändern");
}

QString probeText(const QList<int> &indices)
{
    static const char *const names[] = { QT_TRANSLATE_NOOP("ArrangementHistory", "Masse"),
        QT_TRANSLATE_NOOP("ArrangementHistory", "Ladung"),
        QT_TRANSLATE_NOOP("ArrangementHistory", "Startgeschwindigkeit x"),
        QT_TRANSLATE_NOOP("ArrangementHistory", "Startgeschwindigkeit y"),
        QT_TRANSLATE_NOOP("ArrangementHistory", "Probeladung platzieren"),
        QT_TRANSLATE_NOOP("ArrangementHistory", "Schrittlänge"),
        QT_TRANSLATE_NOOP("ArrangementHistory", "Automatische Schrittlänge") };
    if (indices.size() == 1 && indices.first() == 4)
        return ArrangementHistory::tr(names[4]);
    if (indices.size() == 1 && indices.first() >= 0 && indices.first() < 7)
        return ArrangementHistory::tr("%1 ändern")
            .arg(ArrangementHistory::tr(names[indices.first()]));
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

// The record once, then the scene point of its origin announced at once: the
// item ends exactly as recorded (a record's values are kept as they are, and
// the editor only shows them), and the scene's next change finds nothing new.
void applyItemRecord(FieldItem *item, const QList<QVariant> &record)
{
    item->fromData(record);
    item->announceScenePos();
}

QAbstractSpinBox *spinBoxOf(QObject *object)
{
    for (QObject *o = object; o; o = o->parent()) {
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(o))
            return spin;
        if (o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            break;
    }
    return nullptr;
}

} // namespace

bool ArrangementChange::isEmpty() const
{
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
    QList<int> ids = before.items.keys();
    ids.append(after.items.keys());
    for (int id : ids) {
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

ArrangementChange mergedChange(const ArrangementChange &first, const ArrangementChange &second)
{
    ArrangementChange merged = first;
    if (!second.sceneAfter.isEmpty()) {
        if (merged.sceneBefore.isEmpty())
            merged.sceneBefore = second.sceneBefore;
        merged.sceneAfter = second.sceneAfter;
    }
    if (!second.probeAfter.isEmpty()) {
        if (merged.probeBefore.isEmpty())
            merged.probeBefore = second.probeBefore;
        merged.probeAfter = second.probeAfter;
    }
    for (int id : second.itemIds) {
        if (!merged.itemIds.contains(id)) {
            merged.itemIds.insert(id);
            if (second.itemsBefore.contains(id))
                merged.itemsBefore.insert(id, second.itemsBefore.value(id));
        }
        merged.itemsAfter.remove(id);
        if (second.itemsAfter.contains(id))
            merged.itemsAfter.insert(id, second.itemsAfter.value(id));
    }
    // What came back to where it started is no change any more.
    if (sameRecord(merged.sceneBefore, merged.sceneAfter))
        merged.sceneBefore = merged.sceneAfter = {};
    if (sameRecord(merged.probeBefore, merged.probeAfter))
        merged.probeBefore = merged.probeAfter = {};
    const QSet<int> ids = merged.itemIds;
    for (int id : ids) {
        if (sameRecord(merged.itemsBefore.value(id), merged.itemsAfter.value(id))) {
            merged.itemIds.remove(id);
            merged.itemsBefore.remove(id);
            merged.itemsAfter.remove(id);
        }
    }
    return merged;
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
                changedIndices(change.itemsBefore.value(id), change.itemsAfter.value(id))) {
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
        if (indices == QList<int> { 3 })
            return ArrangementHistory::tr("Stapelreihenfolge ändern");
        if (n == 1)
            return itemChangeText(kind, indices);
        if (indices == QList<int> { 1 })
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
    // Far more steps than a lesson needs; an opened file's step holds its
    // whole arrangement, so the history does not grow without end.
    m_stack->setUndoLimit(kUndoLimit);
    watchObject(m_scene);
    watchObject(m_scene->probeItem());
    m_last = currentState();
    QCoreApplication::instance()->installEventFilter(this);
    connect(m_stack, &QUndoStack::canUndoChanged, this, &ArrangementHistory::availabilityChanged);
    connect(m_stack, &QUndoStack::canRedoChanged, this, &ArrangementHistory::availabilityChanged);
}

ArrangementHistory::~ArrangementHistory()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // The stack announces its clearing while it goes; nobody may hear that
    // from a history that is half destroyed.
    QObject::disconnect(m_stack, nullptr, nullptr, nullptr);
    delete m_stack;
    m_stack = nullptr;
}

void ArrangementHistory::watchObject(QObject *object)
{
    if (!object || m_watched.contains(object))
        return;
    m_watched.insert(object);
    connect(object, &QObject::destroyed, this, [this, object] { m_watched.remove(object); });
    // Every announced change of a value may be a user's step; the check
    // itself decides. Taken from the meta-object, so new values need no
    // wiring here.
    const QMetaObject *meta = object->metaObject();
    const QMetaMethod poke = metaObject()->method(metaObject()->indexOfSlot("pokeCheck()"));
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name().endsWith("Changed"))
            connect(object, method, this, poke);
    }
    if (object == m_scene)
        connect(m_scene, &QGraphicsScene::changed, this, &ArrangementHistory::scheduleCheck);
}

void ArrangementHistory::pokeCheck()
{
    scheduleCheck();
}

ArrangementState ArrangementHistory::currentState()
{
    ArrangementState state;
    state.scene = sceneRecord(m_scene);
    state.probe = m_scene->probeItem()->toData();
    const QList<QGraphicsItem *> items = m_scene->items();
    for (QGraphicsItem *graphicsItem : items) {
        if (!isFieldItem(graphicsItem))
            continue;
        auto *item = static_cast<FieldItem *>(graphicsItem);
        QVariant id = item->property(kIdProperty);
        if (!id.isValid()) {
            id = m_nextId++;
            item->setProperty(kIdProperty, id);
        }
        watchObject(item);
        state.items.insert(id.toInt(), item->toData());
    }
    return state;
}

FieldItem *ArrangementHistory::itemWithId(int id) const
{
    const QList<QGraphicsItem *> items = m_scene->items();
    for (QGraphicsItem *graphicsItem : items) {
        if (!isFieldItem(graphicsItem))
            continue;
        auto *item = static_cast<FieldItem *>(graphicsItem);
        const QVariant itemId = item->property(kIdProperty);
        if (itemId.isValid() && itemId.toInt() == id)
            return item;
    }
    return nullptr;
}

void ArrangementHistory::scheduleCheck()
{
    if (m_checkScheduled || m_applying || !m_tracking)
        return;
    m_checkScheduled = true;
    QMetaObject::invokeMethod(this, &ArrangementHistory::check, Qt::QueuedConnection);
}

void ArrangementHistory::check()
{
    m_checkScheduled = false;
    if (!m_tracking || m_applying || m_stepDepth > 0 || m_held) {
        m_pending.reset();
        return;
    }
    const ArrangementState state = currentState();
    if (arrangementChange(m_last, state).isEmpty()) {
        m_pending.reset();
        return;
    }
    constexpr int kMaxSettleRounds = 5;
    if ((!m_pending || !arrangementChange(*m_pending, state).isEmpty())
        && m_pendingRounds < kMaxSettleRounds) {
        m_pending = state;
        ++m_pendingRounds;
        scheduleCheck();
        return;
    }
    commit();
}

void ArrangementHistory::commit(const QString &text)
{
    if (!m_tracking || m_applying || m_stepDepth > 0 || m_held)
        return;
    m_pending.reset();
    m_pendingRounds = 0;
    const ArrangementState state = currentState();
    const ArrangementChange change = arrangementChange(m_last, state);
    m_last = state;
    if (change.isEmpty())
        return;
    const QString name = text.isEmpty() ? arrangementChangeText(change) : text;
    const InputKind kind = text.isEmpty() ? m_inputKind : OtherInput;
    m_stack->push(new ArrangementCommand(this, change, name, kind, m_inputSource));
}

void ArrangementHistory::beginStep(const QString &text)
{
    if (m_stepDepth == 0) {
        commit();
        m_stepText = text;
    }
    ++m_stepDepth;
}

void ArrangementHistory::endStep()
{
    if (m_stepDepth == 0)
        return;
    if (--m_stepDepth == 0)
        commit(m_stepText);
}

void ArrangementHistory::setTracking(bool on)
{
    if (on == m_tracking)
        return;
    if (on)
        m_last = currentState();
    m_tracking = on;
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

void ArrangementHistory::undo()
{
    // Not in the middle of a gesture: the scene holds pointers to the items
    // it is drawing or resizing.
    if (!m_tracking || m_held || m_stepDepth > 0)
        return;
    commit();
    m_stack->undo();
}

void ArrangementHistory::redo()
{
    if (!m_tracking || m_held || m_stepDepth > 0)
        return;
    commit();
    m_stack->redo();
}

FieldItem *ArrangementHistory::recreateItem(int id, const QList<QVariant> &record)
{
    FieldItem *item = newFieldItemOfKind(recordKind(record));
    if (!item)
        return nullptr;
    item->setProperty(kIdProperty, id);
    m_scene->connectFieldItem(item);
    m_scene->addItem(item);
    applyItemRecord(item, record);
    return item;
}

void ArrangementHistory::apply(const ArrangementChange &change, bool after)
{
    m_applying = true;
    if (!change.sceneAfter.isEmpty()) {
        applySceneRecord(m_scene,
            patchedRecord(sceneRecord(m_scene), change.sceneBefore, change.sceneAfter,
                after ? change.sceneAfter : change.sceneBefore));
    }
    if (!change.probeAfter.isEmpty()) {
        GraphicsEllipseItem *probe = m_scene->probeItem();
        const QList<QVariant> record = patchedRecord(probe->toData(), change.probeBefore,
            change.probeAfter, after ? change.probeAfter : change.probeBefore);
        probe->fromData(record);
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
        }
        for (FieldItem *item : concerned) {
            if (item)
                item->setSelected(true);
        }
    }
    m_last = currentState();
    m_pending.reset();
    m_pendingRounds = 0;
    m_applying = false;
}

bool ArrangementHistory::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseDoubleClick:
        if (watched == m_scene)
            m_held = true;
        m_inputKind = OtherInput;
        break;
    case QEvent::GraphicsSceneMouseRelease:
        if (watched == m_scene) {
            m_held = static_cast<QGraphicsSceneMouseEvent *>(event)->buttons() != Qt::NoButton;
            scheduleCheck();
        }
        break;
    case QEvent::GraphicsSceneMouseMove:
        // A release that never reached the scene (a popup took it).
        if (watched == m_scene && m_held
            && static_cast<QGraphicsSceneMouseEvent *>(event)->buttons() == Qt::NoButton) {
            m_held = false;
            scheduleCheck();
        }
        break;
    case QEvent::GraphicsSceneContextMenu:
        // The menu runs its own loop and takes the release: the gesture of
        // the press is over.
        if (watched == m_scene)
            m_held = false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (QAbstractSpinBox *spin = spinBoxOf(watched)) {
            m_inputKind = SpinStepInput;
            m_inputSource = spin;
        } else if (watched->isWidgetType()) {
            m_inputKind = OtherInput;
        }
        break;
    case QEvent::Wheel:
        if (QAbstractSpinBox *spin = spinBoxOf(watched)) {
            m_inputKind = SpinStepInput;
            m_inputSource = spin;
        } else if (watched->isWidgetType()) {
            m_inputKind = WheelInput;
            m_inputSource = nullptr;
        }
        scheduleCheck();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Each arrow key that moves fields in the scene is a step of its
        // own, however quickly the next one follows.
        if (watched == m_scene
            && (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up
                || key == Qt::Key_Down))
            commit();
        QAbstractSpinBox *spin = spinBoxOf(watched);
        if (spin
            && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
                || key == Qt::Key_PageDown)) {
            m_inputKind = SpinStepInput;
            m_inputSource = spin;
        } else if (watched->isWidgetType()) {
            m_inputKind = OtherInput;
        }
        scheduleCheck();
        break;
    }
    case QEvent::FocusOut:
        scheduleCheck();
        break;
    default:
        break;
    }
    return false;
}

ArrangementCommand::ArrangementCommand(ArrangementHistory *history, const ArrangementChange &change,
    const QString &text, ArrangementHistory::InputKind kind, QObject *source)
    : QUndoCommand(text)
    , m_history(history)
    , m_change(change)
    , m_kind(kind)
    , m_source(source)
{ }

void ArrangementCommand::undo()
{
    m_history->apply(m_change, false);
}

void ArrangementCommand::redo()
{
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    m_history->apply(m_change, true);
}

int ArrangementCommand::id() const
{
    return m_kind == ArrangementHistory::OtherInput ? -1 : 1;
}

bool ArrangementCommand::mergesWith(const ArrangementCommand *other) const
{
    if (other->m_kind != m_kind)
        return false;
    const ArrangementChange &a = m_change;
    const ArrangementChange &b = other->m_change;
    if (m_kind == ArrangementHistory::WheelInput) {
        // Turns of one and the same item, nothing else.
        return a.sceneAfter.isEmpty() && b.sceneAfter.isEmpty() && a.probeAfter.isEmpty()
            && b.probeAfter.isEmpty() && a.itemIds.size() == 1 && a.itemIds == b.itemIds
            && a.itemsBefore.contains(*a.itemIds.begin())
            && a.itemsAfter.contains(*a.itemIds.begin())
            && b.itemsAfter.contains(*a.itemIds.begin());
    }
    if (m_kind == ArrangementHistory::SpinStepInput) {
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
    m_change = mergedChange(m_change, next->m_change);
    if (m_change.isEmpty())
        setObsolete(true);
    return true;
}

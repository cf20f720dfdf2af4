#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUndoCommand>
#include <QVariant>

#include <optional>

// The dynamic property holding the id the history gives each field item; an
// item it brings back by undo carries the deleted one's id.
inline constexpr char kHistoryIdProperty[] = "vemoHistoryId";

class QUndoStack;
class FieldItem;
class SimulScene;

// The arrangement as the undo history compares it: the scene and probe
// records and the record of every field item, keyed by an id that the item
// keeps for its whole life (and that a re-created item takes over).
struct ArrangementState
{
    QList<QVariant> scene;
    QList<QVariant> probe;
    QMap<int, QList<QVariant>> items;
};

// What one step changed: the scene and probe records before and after (empty
// when untouched) and, per field item, its record before and after (empty:
// the item did not exist on that side).
struct ArrangementChange
{
    QList<QVariant> sceneBefore, sceneAfter;
    QList<QVariant> probeBefore, probeAfter;
    QMap<int, QList<QVariant>> itemsBefore, itemsAfter;
    QSet<int> itemIds;

    bool isEmpty() const;
};

// The difference between two states; unchanged parts are left out.
ArrangementChange arrangementChange(const ArrangementState &before, const ArrangementState &after);
// The German name of a step that made this change ("Magnetfeld löschen").
QString arrangementChangeText(const ArrangementChange &change);
// Two changes one after the other as one (first's before, second's after).
ArrangementChange mergedChange(const ArrangementChange &first, const ArrangementChange &second);

// Brings 'next' into 'into', as if the two were one step (into's before,
// next's after); entries that end where they began go. Costs what 'next'
// holds, however large 'into' is.
void mergeChangeInto(ArrangementChange &into, const ArrangementChange &next);
// The same change the other way round.
ArrangementChange reversedChange(const ArrangementChange &change);
// About how many bytes the change holds (its records and their keys).
qint64 changeBytes(const ArrangementChange &change);

// Records every change the user makes to the arrangement in edit mode as one
// step of a QUndoStack. A step is recorded where a change is committed: the
// scene announces the end of a gesture (a release, a wheel turn, a handle, a
// keyboard move) and its commands, the editors announce a committed value,
// the window wraps its commands (open, reset) in beginStep/endStep. Between
// steps the history only notes which items announced a change; a step then
// compares those items, the scene's and the probe's records with the last
// recorded ones, so it costs what it touches, not the whole arrangement.
// A change no input announces (a program setting a value) becomes a step of
// its own at the next turn of the event loop. Consecutive wheel turns of one
// item and consecutive steps of one spin box merge.
class ArrangementHistory : public QObject
{
    Q_OBJECT

public:
    enum InputKind { OtherInput, WheelInput, SpinStepInput };

    // What the history may hold before it drops its oldest steps.
    static constexpr qint64 kDefaultByteBudget = qint64(256) * 1024 * 1024;

    explicit ArrangementHistory(SimulScene *scene, QObject *parent = nullptr);
    ~ArrangementHistory() override;

    QUndoStack *stack() const { return m_stack; }
    SimulScene *scene() const { return m_scene; }

    // The current arrangement, giving ids to items that have none yet
    // (reads every item: for tests and checks, not for recording).
    ArrangementState currentState();
    // The item that carries this id, or null.
    FieldItem *itemWithId(int id) const;

    // Records the changes since the last step as a new step (named 'text',
    // or after what changed). Does nothing while tracking is off, inside a
    // step scope or during a mouse gesture.
    void commit(const QString &text = QString());
    // The same for an input whose steps may merge with the one before
    // (turns of one item by the wheel, steps of one spin box).
    void commitInput(InputKind kind, QObject *source = nullptr);
    // Several operations as one step (opening a file, the reset): changes in
    // between are not recorded on their own; endStep records them as one
    // step named by the outermost beginStep.
    void beginStep(const QString &text);
    void endStep();

    // Off in simulation mode: nothing is recorded and undo is not offered.
    // Turning it on takes the arrangement as it is now as the last state, so
    // what changed meanwhile becomes no step; it still counts as a change
    // against the saved arrangement.
    void setTracking(bool on);
    bool isTracking() const { return m_tracking; }
    bool canUndo() const;
    bool canRedo() const;

    // Whether the arrangement differs from the clean one (opened, saved,
    // reset): the stack's clean state, a stack that leads back there by
    // other steps, and what changed while tracking was off.
    bool isModified();
    // The arrangement as it is now is the clean one.
    void markClean();
    // The arrangement counts as changed until the next markClean().
    void markModified();

    // The bytes the steps may hold; the oldest steps go beyond it.
    void setByteBudget(qint64 bytes);
    qint64 byteBudget() const { return m_byteBudget; }
    qint64 bytesHeld() const { return m_bytesHeld; }

    // Brings the arrangement to one side of a change (used by the commands).
    void apply(const ArrangementChange &change, bool after);

public Q_SLOTS:
    void undo();
    void redo();

Q_SIGNALS:
    void availabilityChanged();
    void modifiedChanged(bool modified);

private Q_SLOTS:
    void scheduleUnannounced();

private:
    friend class ArrangementCommand;
    friend class ItemChangeRelay;
    void noteItem(FieldItem *item);
    void noteItemChanged(int id);
    void noteSelected();
    void watchSignals(QObject *object, QObject *receiver, const char *slot);
    ArrangementChange takeChange();
    void push(
        const ArrangementChange &change, const QString &text, InputKind kind, QObject *source);
    void commitUnannounced();
    void followIndex();
    void commandGone(qint64 bytes);
    void keepWithinBudget();
    void updateModified();
    QList<QVariant> probeRecord() const;
    FieldItem *recreateItem(int id, const QList<QVariant> &record);

    SimulScene *m_scene;
    QUndoStack *m_stack;
    // The records of the last step, kept up to date item by item.
    ArrangementState m_last;
    // The items that announced a change since the last step.
    QSet<int> m_dirty;
    QHash<int, FieldItem *> m_items;
    // What the arrangement changed since it was clean, item by item; the
    // arrangement is clean where this is empty.
    ArrangementChange m_sinceClean;
    bool m_forcedModified = false;
    bool m_modified = false;
    bool m_tracking = true;
    bool m_unannouncedScheduled = false;
    bool m_applying = false;
    bool m_held = false;
    bool m_rebuilding = false;
    int m_stepDepth = 0;
    QString m_stepText;
    int m_nextId = 1;
    qint64 m_byteBudget = kDefaultByteBudget;
    qint64 m_bytesHeld = 0;
};

// Passes the change signals of one field item on to the history, named by
// the item's id.
class ItemChangeRelay : public QObject
{
    Q_OBJECT

public:
    ItemChangeRelay(ArrangementHistory *history, int id);

public Q_SLOTS:
    void note();

private:
    ArrangementHistory *m_history;
    int m_id;
};

// One recorded step. The state already stands when it is pushed, so the
// first redo does nothing.
class ArrangementCommand : public QUndoCommand
{
public:
    ArrangementCommand(ArrangementHistory *history, const ArrangementChange &change,
        const QString &text, ArrangementHistory::InputKind kind, QObject *source);
    ~ArrangementCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    const ArrangementChange &change() const { return m_change; }
    qint64 bytes() const { return m_bytes; }

private:
    friend class ArrangementHistory;
    bool mergesWith(const ArrangementCommand *other) const;

    ArrangementHistory *m_history;
    ArrangementChange m_change;
    ArrangementHistory::InputKind m_kind;
    QPointer<QObject> m_source;
    qint64 m_bytes = 0;
    bool m_pushed = false;
};

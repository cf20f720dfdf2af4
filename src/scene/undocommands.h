#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUndoCommand>
#include <QVariant>

#include <optional>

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

// Records every change the user makes to the arrangement in edit mode as one
// step of a QUndoStack. Rather than asking each editing path to announce its
// changes, it compares the arrangement with the last recorded state after
// each user input (and after each change signal), so a new editor or gesture
// is covered without further wiring. A mouse gesture in the view (drawing,
// moving, resizing, placing) counts once, at its release; consecutive wheel
// turns of one item and consecutive steps of one spin box merge.
class ArrangementHistory : public QObject
{
    Q_OBJECT

public:
    enum InputKind { OtherInput, WheelInput, SpinStepInput };

    explicit ArrangementHistory(SimulScene *scene, QObject *parent = nullptr);
    ~ArrangementHistory() override;

    QUndoStack *stack() const { return m_stack; }
    SimulScene *scene() const { return m_scene; }

    // The current arrangement, giving ids to items that have none yet.
    ArrangementState currentState();
    // The item that carries this id, or null.
    FieldItem *itemWithId(int id) const;

    // Records the changes since the last step as a new step (named 'text',
    // or after what changed). Does nothing while tracking is off, inside a
    // step scope or during a mouse gesture.
    void commit(const QString &text = QString());
    // Several operations as one step (opening a file, the reset): changes in
    // between are not recorded on their own; endStep records them as one
    // step named by the outermost beginStep.
    void beginStep(const QString &text);
    void endStep();

    // Off in simulation mode: nothing is recorded and undo is not offered.
    // Turning it on takes the arrangement as it is now as the last state, so
    // what changed meanwhile becomes no step.
    void setTracking(bool on);
    bool isTracking() const { return m_tracking; }
    bool canUndo() const;
    bool canRedo() const;

    // Brings the arrangement to one side of a change (used by the commands).
    void apply(const ArrangementChange &change, bool after);

public Q_SLOTS:
    void undo();
    void redo();

Q_SIGNALS:
    void availabilityChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void pokeCheck();

private:
    void scheduleCheck();
    void check();
    void watchObject(QObject *object);
    bool gestureHeld();
    FieldItem *recreateItem(int id, const QList<QVariant> &record);

    SimulScene *m_scene;
    QUndoStack *m_stack;
    ArrangementState m_last;
    // A change seen by the last check, recorded once it stands still: an
    // editor answers an item's announcement one round later (its rounding
    // moves the item), and that answer belongs to the same step.
    std::optional<ArrangementState> m_pending;
    int m_pendingRounds = 0;
    bool m_tracking = true;
    bool m_checkScheduled = false;
    bool m_applying = false;
    bool m_held = false;
    int m_stepDepth = 0;
    QString m_stepText;
    int m_nextId = 1;
    InputKind m_inputKind = OtherInput;
    QPointer<QObject> m_inputSource;
    QSet<QObject *> m_watched;
};

// One recorded step. The state already stands when it is pushed, so the
// first redo does nothing.
class ArrangementCommand : public QUndoCommand
{
public:
    ArrangementCommand(ArrangementHistory *history, const ArrangementChange &change,
        const QString &text, ArrangementHistory::InputKind kind, QObject *source);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    const ArrangementChange &change() const { return m_change; }

private:
    bool mergesWith(const ArrangementCommand *other) const;

    ArrangementHistory *m_history;
    ArrangementChange m_change;
    ArrangementHistory::InputKind m_kind;
    QPointer<QObject> m_source;
    bool m_pushed = false;
};

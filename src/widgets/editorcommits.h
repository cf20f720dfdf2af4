#pragma once

#include <QObject>

class QAbstractSpinBox;

// Where an editor hands a value over to what it edits: a step of its arrows
// (keys, wheel, buttons) or a typed value let go (Enter, leaving the field).
// The undo history records its steps there.
class EditorCommits : public QObject
{
    Q_OBJECT

public:
    static EditorCommits *instance();

    // A step of the box has been handed over.
    static void announceStep(QAbstractSpinBox *box);
    // A value chosen at once (a particle, a computed flux density) has been
    // handed over.
    static void announceValue(QObject *editor);
    // Announces every typed value of the box once it has been handed over.
    static void watch(QAbstractSpinBox *box);

Q_SIGNALS:
    void committed(QObject *editor, bool step);
};

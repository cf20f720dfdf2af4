#include "widgets/editorcommits.h"

#include <QAbstractSpinBox>

EditorCommits *EditorCommits::instance()
{
    static EditorCommits commits;
    return &commits;
}

void EditorCommits::announceStep(QAbstractSpinBox *box)
{
    Q_EMIT instance()->committed(box, true);
}

void EditorCommits::announceValue(QObject *editor)
{
    Q_EMIT instance()->committed(editor, false);
}

void EditorCommits::watch(QAbstractSpinBox *box)
{
    // The box has sent its value (Enter, leaving it) before it says so.
    QObject::connect(box, &QAbstractSpinBox::editingFinished, instance(),
        [box] { Q_EMIT instance()->committed(box, false); });
}

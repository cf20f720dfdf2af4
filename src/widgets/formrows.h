#pragma once

#include <QList>
#include <QPair>
#include <QString>

struct ControlRange;
class DecimalSpinBox;
class ExpDoubleSpinBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;

// Building blocks of the settings and data forms of the docks.
namespace FormRows {

// Lays the groups out top to bottom in 'form', followed by a stretch, so
// that they keep their natural height at the top of the dock.
void stackGroups(QWidget *form, const QList<QGroupBox *> &groups);

// A titled group of fields, one a row, each with its label right-aligned in
// the column before it.
QGroupBox *labelledGroup(const QString &title, const QList<QPair<QString, QWidget *>> &rows);

// A read-out label the user can select text from.
QLabel *valueLabel(const QString &text, const char *name);

// A check box without text.
QCheckBox *checkField(const char *name, bool checked);

// An exponent field (FieldEditorRows::expBox) with its first value.
ExpDoubleSpinBox *expField(
    const char *name, const ControlRange &range, const QString &suffix, double value);

// An animation field: a plain decimal field that passes every keystroke on
// at once (keyboard tracking on).
DecimalSpinBox *plainField(
    const char *name, const ControlRange &range, const QString &suffix, double value);

} // namespace FormRows

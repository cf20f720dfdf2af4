#pragma once

#include <QString>

class QLabel;
class QWidget;

// What a screen reader calls the controls of the forms.
namespace AccessibleNames {

// A label's text as spoken: without its mnemonic marks.
QString plainLabel(const QString &text);

// The control takes its row's label as its name, and the label names the
// control as its buddy. A value label named so keeps its shown text as its
// value (nameValueCell).
void nameAfterLabel(QLabel *label, QWidget *control);

// A label showing a value (a read-out or evaluation cell): 'name' says what
// it shows, its text stays what a screen reader reads as its value.
void nameValueCell(QLabel *cell, const QString &name);

} // namespace AccessibleNames

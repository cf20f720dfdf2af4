#pragma once

#include <QString>

class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QWidget;

// Building blocks shared by the three field editors: one labelled row of a
// group's grid, label right-aligned in column 0, control in column 1.
namespace FieldEditorRows {

// Returns the new label.
QLabel *addRow(QGridLayout *grid, int row, const QString &label, QWidget *control);

// Whole degrees 0 .. 359 that wrap around, suffix "°".
QSpinBox *rotationBox();

// Pixels with two decimals in [minimum, maximum], suffix " px".
QDoubleSpinBox *lengthBox(double minimum, double maximum);

} // namespace FieldEditorRows

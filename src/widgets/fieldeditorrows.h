#pragma once

#include <QString>

class FieldItem;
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

// Binds a rotation box to the item both ways. An angle outside 0 .. 359
// (from the wheel) is shown clamped: a wrapping box would otherwise show the
// opposite end and send that back, turning -1 degrees into 359.
void bindRotation(FieldItem *item, QSpinBox *box);

} // namespace FieldEditorRows

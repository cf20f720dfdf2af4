#pragma once

#include <QString>

class ExpDoubleSpinBox;
struct ControlRange;
class FieldItem;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QWidget;

// Building blocks shared by the editor forms (the three field editors and the
// probe's form): one labelled row of a group's grid, label right-aligned in
// column 0, control in column 1, and the controls the rows hold.
namespace FieldEditorRows {

// Returns the new label.
QLabel *addRow(QGridLayout *grid, int row, const QString &label, QWidget *control);

// Whole degrees 0 .. 359 that wrap around, suffix "°".
QSpinBox *rotationBox();

// Pixels in the range with its decimals, suffix " px".
QDoubleSpinBox *lengthBox(const ControlRange &range);

// A value that may be very small or very large, stored with the range's
// decimals and shown with three; a typed value takes effect on Enter or when
// the box loses focus.
ExpDoubleSpinBox *expBox(const ControlRange &range, const QString &suffix);

// Binds the position boxes and the width box, and the height box where the
// editor has one, to the item both ways; the boxes start with the item's
// values (clamped and rounded by the boxes, nothing sent back).
void bindGeometry(FieldItem *item, QDoubleSpinBox *x, QDoubleSpinBox *y, QDoubleSpinBox *width,
    QDoubleSpinBox *height = nullptr);

// Binds a rotation box to the item both ways, starting with the item's
// angle. The box shows every angle modulo 360 (fullTurnAngle): -1 degrees as
// 359, 400 as 40; what it sends back is the same direction.
void bindRotation(FieldItem *item, QSpinBox *box);

} // namespace FieldEditorRows

#pragma once

#include <QString>

class DecimalSpinBox;
class ExpDoubleSpinBox;
struct ControlRange;
class FieldItem;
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

// Pixels in the range with its decimals, suffix " px". Typed values below
// the range's minimum are refused also where the range reaches lower to show
// a stored size (showLength).
DecimalSpinBox *lengthBox(const ControlRange &range);

// A value that may be very small or very large, stored with the range's
// decimals and shown with three decimals and at least four significant
// digits; a typed value takes effect on Enter or when the box loses focus.
ExpDoubleSpinBox *expBox(const ControlRange &range, const QString &suffix);

// Shows a size in a length box: a size below the box's entry minimum as it
// is (the range reaches down to it), any other within the entry range.
void showLength(DecimalSpinBox *box, double length);

// Binds the position boxes and the width box, and the height box where the
// editor has one, to the item both ways; the boxes start with the item's
// values (clamped and rounded by the boxes, nothing sent back). Sizes are
// shown by showLength, so a size below the editor's minimum stays.
void bindGeometry(FieldItem *item, DecimalSpinBox *x, DecimalSpinBox *y, DecimalSpinBox *width,
    DecimalSpinBox *height = nullptr);

// Binds a rotation box to the item both ways, starting with the item's
// angle. The box shows every angle modulo 360 (fullTurnAngle): -1 degrees as
// 359, 400 as 40; what it sends back is the same direction.
void bindRotation(FieldItem *item, QSpinBox *box);

} // namespace FieldEditorRows

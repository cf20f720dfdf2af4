#pragma once

#include <QObject>
#include <QSignalBlocker>
#include <QString>

#include <functional>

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

// Hands a control what its holder announced ('show' sets it) with the
// control's signals blocked: a control only shows, so a value it clamps or
// rounds never travels back to the holder, which fits its own values as the
// control shows them. Every value a form is handed goes through here.
template<typename Control, typename Show> void showQuietly(Control *control, Show &&show)
{
    const QSignalBlocker quiet(control);
    show();
}

// Shows each value the holder announces by 'signal' in the control, through
// 'set' (a setter of the control, or a callable taking the control and the
// value), quietly (showQuietly).
template<typename Holder, typename Signal, typename Control, typename Set>
void follow(Holder *holder, Signal signal, Control *control, Set set)
{
    QObject::connect(holder, signal, control, [control, set](auto value) {
        showQuietly(control, [&] { std::invoke(set, control, value); });
    });
}

// Binds the position boxes and the width box, and the height box where the
// editor has one, to the item both ways; the boxes start with the item's
// values (clamped and rounded by the boxes, nothing sent back) and show what
// the item announces without sending anything back (follow). Sizes are
// shown by showLength, so a size below the editor's minimum stays.
void bindGeometry(FieldItem *item, DecimalSpinBox *x, DecimalSpinBox *y, DecimalSpinBox *width,
    DecimalSpinBox *height = nullptr);

// Binds a rotation box to the item both ways, starting with the item's
// angle. The box shows every angle modulo 360 (fullTurnAngle): -1 degrees as
// 359, 400 as 40; what it sends back is the same direction.
void bindRotation(FieldItem *item, QSpinBox *box);

} // namespace FieldEditorRows

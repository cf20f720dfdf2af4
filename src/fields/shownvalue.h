#pragma once

#include "core/controlranges.h"

#include <cmath>
#include <limits>

// What an editor's control shows of a value: clamped into the control's range
// and rounded to its decimals (fitToControl); a value that is not a number
// stays one.
inline double shownValue(double value, const ControlRange &range)
{
    if (std::isnan(value))
        return value;
    bool outOfRange = false;
    return fitToControl(value, range, value, &outOfRange);
}

// A length box reaches down to any stored size (FieldEditorRows::showLength):
// only its maximum and decimals fit a length.
inline ControlRange lengthShowRange(const ControlRange &range)
{
    return { std::numeric_limits<double>::lowest(), range.maximum, range.decimals };
}

// A value handed to a holder whose editor shows it: it becomes what the
// control shows whenever that differs from what the control showed before,
// so that item and control agree; a value the control already showed stays
// as it is (a field dragged on beyond x 5000 once its editor shows 5000).
// 'shown' follows either way. With 'fit' false (a record being applied) the
// value is kept and only 'shown' follows.
inline double settledValue(double value, double &shown, const ControlRange &range, bool fit)
{
    const double onControl = shownValue(value, range);
    if (fit && onControl != shown)
        value = onControl;
    shown = onControl;
    return value;
}

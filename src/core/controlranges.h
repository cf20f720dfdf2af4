#pragma once

#include "core/arrangementfile.h"

// What the number controls of the forms can hold: range and stored decimals.
// The forms build their controls from these, and a loaded arrangement is fitted
// to them before it is applied, so that no control has to change a value it is
// shown and the window and vemo-cli compute the same flight.
struct ControlRange
{
    double minimum;
    double maximum;
    int decimals; // as QDoubleSpinBox::decimals(): the stored value is rounded to these
};

namespace ControlRanges {

// The speed of light minus 1e-100, which is the speed of light in double
// precision: start velocities up to c in either direction.
constexpr double kSpeedLimit = 299792458.0 - 1e-100;
// Smallest positive setting of the exponent fields of the settings dock.
constexpr double kTiny = 1e-100;

// Probe editor.
constexpr ControlRange kProbePosition { -5000, 5000, 2 };
constexpr ControlRange kStartSpeed { -kSpeedLimit, kSpeedLimit, 50 };
constexpr ControlRange kCharge { -1e200, 1e200, 50 };
constexpr ControlRange kMasse { 0, 1e200, 50 };

// The beam in the probe editor: spreads either side in % and degrees, the
// second particle's share in %.
constexpr ControlRange kSpeedSpread { 0, kMaxSpeedSpread, 1 };
constexpr ControlRange kAngleSpread { 0, kMaxAngleSpread, 1 };
constexpr ControlRange kSecondShare { 0, 100, 1 };

// Field editors.
constexpr ControlRange kFieldPosition { -5000, 5000, 2 };
constexpr ControlRange kFieldWidth { 20, 5000, 2 };
constexpr ControlRange kFieldHeight { 30, 5000, 2 };
constexpr ControlRange kFieldPower { 0, 1e200, 35 };
constexpr ControlRange kFluxDensity { 0, 1e200, 40 };
// An alternating electric field: frequency in Hz (0 is static) and phase in
// degrees.
constexpr ControlRange kFrequency { 0, 1e30, 35 };
constexpr ControlRange kPhase { -360, 360, 2 };

// Calculation settings ("Allgemeines" in edit mode).
constexpr int kMinimumSteps = 1;
constexpr int kMaximumSteps = 5000000;
constexpr ControlRange kTimePerStep { -kTiny, 1e66, 100 };
constexpr ControlRange kAdaptiveStepLength { kTiny, 1e66, 100 };
constexpr ControlRange kMeterPerPx { kTiny, 1e66, 100 };

// Animation settings ("Allgemeines" in simulation mode).
constexpr ControlRange kDurationSec { 1, 1e10, 3 };
constexpr ControlRange kPxPerSec { 0, 1e10, 3 };

} // namespace ControlRanges

// The value a control with this range ends up holding when it is given
// 'value': rounded to its decimals and clamped into its range, as
// QDoubleSpinBox::setValue does. A value that is not a number cannot be shown
// at all and takes 'fallback' (the value a new object has). Sets *outOfRange
// when the value was not a number or lay outside the range; rounding alone
// does not count.
double fitToControl(double value, const ControlRange &range, double fallback, bool *outOfRange);

// Fits every value of checked records that a control shows to that control
// (see fitToControl; whole-number settings are clamped; sizes below the
// editors' minimum are kept, and their controls show them). Angles are not
// touched, and neither are the positions of turned field items, whose control
// shows the turned corner: the scene side fits those once the items stand in
// the scene. Returns whether a value was out of range or not a number.
bool fitRecordsToControls(ArrangementRecords *records);

#pragma once

#include "widgets/decimalspinbox.h"

// A decimal field for quantities that may be very small or very large:
// fixed notation for magnitudes in [10^-lower, 10^upper), exponent notation
// outside, typed exponents accepted, stepping disabled for tiny values.
class ExpDoubleSpinBox : public DecimalSpinBox
{
    Q_OBJECT

public:
    ExpDoubleSpinBox();
    ~ExpDoubleSpinBox() override;

    void stepBy(int steps) override;
    QString textFromValue(double value) const override;

    void setUpperExpThreshold(int threshold);
    void setLowerExpThreshold(int threshold);
    void setDisplayDecimals(int decimals);
    // At least this many significant digits are shown: a value that the
    // fixed notation with the display decimals would show with fewer is
    // shown in exponent notation (0.0011387 as 1.139e-03, not 0.001). 0, the
    // default, leaves the notation to the thresholds alone.
    void setSignificantDigits(int digits);
    int upperExpThreshold() const { return m_upperExpThreshold; }
    int lowerExpThreshold() const { return m_lowerExpThreshold; }
    int displayDecimals() const { return m_displayDecimals; }
    int significantDigits() const { return m_significantDigits; }

    // 'f' for 0 and for magnitudes in [10^-lower, 10^upper), 'e' otherwise
    // (also for infinities and NaN).
    static char notationFor(double value, int lowerExpThreshold, int upperExpThreshold);
    // As above, and 'e' also where 'f' with 'decimals' decimals would show
    // fewer than 'significant' significant digits.
    static char notationFor(
        double value, int lowerExpThreshold, int upperExpThreshold, int decimals, int significant);

protected:
    StepEnabled stepEnabled() const override;

private:
    void refreshText();

    int m_upperExpThreshold = 4;
    int m_lowerExpThreshold = 3;
    int m_displayDecimals = 2;
    int m_significantDigits = 0;
};

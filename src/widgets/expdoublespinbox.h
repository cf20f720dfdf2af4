#pragma once

#include <QDoubleSpinBox>

// A double spin box for quantities that may be very small or very large:
// fixed notation for magnitudes in [10^-lower, 10^upper), exponent notation
// outside, typed exponents accepted, stepping disabled for tiny values.
class ExpDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    ExpDoubleSpinBox();
    ~ExpDoubleSpinBox() override;

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    void stepBy(int steps) override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;

    void setUpperExpThreshold(int threshold);
    void setLowerExpThreshold(int threshold);
    void setDisplayDecimals(int decimals);
    int upperExpThreshold() const { return m_upperExpThreshold; }
    int lowerExpThreshold() const { return m_lowerExpThreshold; }
    int displayDecimals() const { return m_displayDecimals; }

    // 'f' for 0 and for magnitudes in [10^-lower, 10^upper), 'e' otherwise
    // (also for infinities and NaN).
    static char notationFor(double value, int lowerExpThreshold, int upperExpThreshold);

protected:
    StepEnabled stepEnabled() const override;

private:
    // The text without suffix and prefix.
    QString numberPart(const QString &text) const;
    // Whether the number part is the text shown for the current value.
    bool isShownText(const QString &number) const;
    void refreshText();

    int m_upperExpThreshold = 4;
    int m_lowerExpThreshold = 3;
    int m_displayDecimals = 2;
};

#pragma once

#include <QDoubleSpinBox>

// Every decimal field of the program is one of these (or an ExpDoubleSpinBox,
// which is one too): typed text takes either "." or "," as the decimal point,
// whatever the locale, and never a group separator, so that "3.25" in a
// German locale is 3,25 and not 325. Enter, or leaving the field, with the
// shown text untouched keeps the value itself, with all its digits.
//
// A plain field checks typed values as the toolkit does: more decimals than
// it keeps and values beyond the maximum are refused at the key, values
// below the minimum when the entry is finished. An exponent field accepts an
// exponent ("2,5e3", "2.5e-3", "2,5E+3") and takes out-of-range values as the
// nearest bound.
class DecimalSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    DecimalSpinBox();
    ~DecimalSpinBox() override;

    QValidator::State validate(QString &input, int &pos) const override;
    // Completes a number that ends in its decimal point; nothing else.
    void fixup(QString &input) const override;
    double valueFromText(const QString &text) const override;
    void stepBy(int steps) override;

    // Typed values and steps below this are refused even where the range
    // reaches lower, as it does to show a stored value below what may be
    // entered. -infinity (the default) leaves the range alone to decide.
    void setEntryMinimum(double minimum);
    double entryMinimum() const { return m_entryMinimum; }

    bool acceptsExponent() const { return m_exponent; }

    // The state of a typed number text (no prefix or suffix): the pattern of
    // either decimal point, with an exponent where 'exponent' is set, and
    // for a plain field the toolkit's checks of decimals and range.
    static QValidator::State checkNumber(const QString &number, bool exponent, double minimum,
        double maximum, int decimals, double entryMinimum);
    // A text that checkNumber accepts, read with either decimal point; 0 and
    // *ok false for any other.
    static double readNumber(const QString &number, bool *ok);

protected:
    // For ExpDoubleSpinBox.
    explicit DecimalSpinBox(bool exponent);

    StepEnabled stepEnabled() const override;

    // The text without suffix and prefix.
    QString numberPart(const QString &text) const;
    // Whether the number part is the text shown for the current value.
    bool isShownText(const QString &number) const;

private:
    bool m_exponent = false;
    double m_entryMinimum;
};

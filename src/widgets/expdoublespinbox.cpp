#include "widgets/expdoublespinbox.h"
#include "core/numbertext.h"

#include <QLocale>

#include <cmath>

ExpDoubleSpinBox::ExpDoubleSpinBox()
    : DecimalSpinBox(true)
{
    m_upperExpThreshold = 4;
    m_lowerExpThreshold = 3;
    m_displayDecimals = decimals();
}

ExpDoubleSpinBox::~ExpDoubleSpinBox() { }

void ExpDoubleSpinBox::stepBy(int steps)
{
    DecimalSpinBox::stepBy(steps);
}

QString ExpDoubleSpinBox::textFromValue(double value) const
{
    // Without group separators, as the plain decimal fields show theirs: a
    // typed group separator is never read, so a shown one would make every
    // edit of the text fail, and "1.234,500" read back in a German locale
    // would be 1,234.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return formatFixedOrExp(value,
        notationFor(value, m_lowerExpThreshold, m_upperExpThreshold, m_displayDecimals,
            m_significantDigits),
        m_displayDecimals, locale);
}

char ExpDoubleSpinBox::notationFor(double value, int lowerExpThreshold, int upperExpThreshold)
{
    if (value == 0)
        return 'f';
    const double magnitude = std::abs(value);
    // NaN fails both comparisons and lands in exponent notation with the
    // infinities.
    if (magnitude >= std::pow(10.0, -lowerExpThreshold)
        && magnitude < std::pow(10.0, upperExpThreshold))
        return 'f';
    return 'e';
}

char ExpDoubleSpinBox::notationFor(
    double value, int lowerExpThreshold, int upperExpThreshold, int decimals, int significant)
{
    const char notation = notationFor(value, lowerExpThreshold, upperExpThreshold);
    // 'f' shows the digits from the first non-zero one down to the last
    // decimal: at least 'significant' of them from 10^(significant - 1 -
    // decimals) on.
    if (notation == 'f' && value != 0 && significant > 0
        && std::abs(value) < std::pow(10.0, significant - 1 - decimals))
        return 'e';
    return notation;
}

void ExpDoubleSpinBox::setUpperExpThreshold(int threshold)
{
    if (threshold < 0 || threshold == m_upperExpThreshold)
        return;
    m_upperExpThreshold = threshold;
    refreshText();
}

void ExpDoubleSpinBox::setLowerExpThreshold(int threshold)
{
    if (threshold < 0 || threshold == m_lowerExpThreshold)
        return;
    m_lowerExpThreshold = threshold;
    refreshText();
}

void ExpDoubleSpinBox::setDisplayDecimals(int decimals)
{
    if (decimals == m_displayDecimals)
        return;
    m_displayDecimals = qMin(decimals, this->decimals());
    refreshText();
}

void ExpDoubleSpinBox::setSignificantDigits(int digits)
{
    if (digits < 0 || digits == m_significantDigits)
        return;
    m_significantDigits = digits;
    refreshText();
}

void ExpDoubleSpinBox::refreshText()
{
    // Setting the suffix again is the public way to have the shown text
    // rebuilt from the value.
    setSuffix(suffix());
}

QAbstractSpinBox::StepEnabled ExpDoubleSpinBox::stepEnabled() const
{
    const double magnitude = std::abs(value());
    // Steps of singleStep() make no sense for values far below it.
    if (magnitude > 0 && magnitude < std::pow(10.0, -m_lowerExpThreshold))
        return StepNone;
    return DecimalSpinBox::stepEnabled();
}

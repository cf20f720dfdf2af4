#include "widgets/expdoublespinbox.h"
#include "core/numbertext.h"

#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {

// Typed numbers: optional sign, digits, one decimal point, at least one
// digit, and an optional exponent whose sign is required ("2.5e-3"). The
// decimal point is the locale's or the other one of "." and ",": a teacher
// typing "2.5" in a German locale means 2,5, not 25. No group separators.
QRegularExpression numberPattern(const QLocale &locale)
{
    const QString point = QRegularExpression::escape(locale.decimalPoint());
    return QRegularExpression(QStringLiteral("[-+]?[0-9]*(?:[.,]|") + point
        + QStringLiteral(")?[0-9]+([eE][-+][0-9]+)?"));
}

// A text the pattern accepts, read with every decimal point as ".".
double readNumber(QString text, bool *ok)
{
    text.replace(QLocale().decimalPoint(), QStringLiteral("."));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(c.numberOptions() | QLocale::RejectGroupSeparator);
    const double value = c.toDouble(text, ok);
    return *ok ? value : 0.0;
}

} // namespace

ExpDoubleSpinBox::ExpDoubleSpinBox()
    : QDoubleSpinBox(nullptr)
{
    m_upperExpThreshold = 4;
    m_lowerExpThreshold = 3;
    m_displayDecimals = decimals();
}

ExpDoubleSpinBox::~ExpDoubleSpinBox() { }

QString ExpDoubleSpinBox::numberPart(const QString &text) const
{
    QString number = text;
    number.chop(suffix().size());
    if (number.startsWith(prefix()))
        number.remove(0, prefix().size());
    return number;
}

bool ExpDoubleSpinBox::isShownText(const QString &number) const
{
    return number == textFromValue(value());
}

QValidator::State ExpDoubleSpinBox::validate(QString &input, int &pos) const
{
    QString number = numberPart(input);
    // The untouched text, group separators and all, stands for the value.
    if (isShownText(number))
        return QValidator::Acceptable;
    const QRegularExpressionValidator validator(numberPattern(QLocale()));
    return validator.validate(number, pos);
}

void ExpDoubleSpinBox::fixup(QString &) const
{
    // The toolkit's fixup would drop group separators and so turn a typed
    // "1,234.5" into 1234.5; a text that does not match keeps the value.
}

void ExpDoubleSpinBox::stepBy(int steps)
{
    QDoubleSpinBox::stepBy(steps);
}

double ExpDoubleSpinBox::valueFromText(const QString &text) const
{
    // The shown text holds only a few digits of the value: reading it back
    // unchanged (Enter or leaving the field without an edit) keeps the value
    // itself, so that the electron mass does not turn into 9.109e-31.
    const QString number = numberPart(text);
    if (isShownText(number))
        return value();
    bool ok = false;
    return readNumber(number, &ok);
}

QString ExpDoubleSpinBox::textFromValue(double value) const
{
    return formatFixedOrExp(
        value, notationFor(value, m_lowerExpThreshold, m_upperExpThreshold), m_displayDecimals);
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
    return QDoubleSpinBox::stepEnabled();
}

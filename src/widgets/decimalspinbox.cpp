#include "widgets/decimalspinbox.h"
#include "widgets/editorcommits.h"

#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>
#include <limits>

namespace {

// Optional sign, digits, one decimal point, at least one digit, and where
// allowed an exponent of e or E with an optional sign. The decimal point is
// the locale's or either of "." and ",": a teacher typing "2.5" in a German
// locale means 2,5, not 25. No group separators.
QRegularExpression numberPattern(const QLocale &locale, bool exponent)
{
    const QString point = QRegularExpression::escape(locale.decimalPoint());
    return QRegularExpression(QStringLiteral("[-+]?[0-9]*(?:[.,]|") + point
        + QStringLiteral(")?[0-9]+")
        + (exponent ? QStringLiteral("([eE][-+]?[0-9]+)?") : QString()));
}

// Digits after the decimal point of a text the pattern accepts (so far).
int fractionDigits(const QString &number)
{
    const QString point = QLocale().decimalPoint();
    qsizetype at = -1;
    for (qsizetype i = 0; i < number.size(); ++i) {
        if (number.at(i) == QLatin1Char('.') || number.at(i) == QLatin1Char(',')
            || QStringView(number).mid(i).startsWith(point))
            at = i;
    }
    if (at < 0)
        return 0;
    int digits = 0;
    for (qsizetype i = at + 1; i < number.size() && number.at(i).isDigit(); ++i)
        ++digits;
    return digits;
}

} // namespace

DecimalSpinBox::DecimalSpinBox()
    : DecimalSpinBox(false)
{ }

DecimalSpinBox::DecimalSpinBox(bool exponent)
    : QDoubleSpinBox(nullptr)
    , m_exponent(exponent)
    , m_entryMinimum(-std::numeric_limits<double>::infinity())
{
    EditorCommits::watch(this);
}

DecimalSpinBox::~DecimalSpinBox() { }

QString DecimalSpinBox::numberPart(const QString &text) const
{
    QString number = text;
    if (number.endsWith(suffix()))
        number.chop(suffix().size());
    if (number.startsWith(prefix()))
        number.remove(0, prefix().size());
    return number;
}

bool DecimalSpinBox::isShownText(const QString &number) const
{
    return number == textFromValue(value());
}

QValidator::State DecimalSpinBox::checkNumber(const QString &number, bool exponent, double minimum,
    double maximum, int decimals, double entryMinimum)
{
    QString copy = number;
    int pos = int(copy.size());
    const QRegularExpressionValidator validator(numberPattern(QLocale(), exponent));
    const QValidator::State state = validator.validate(copy, pos);
    if (state == QValidator::Invalid)
        return state;
    if (!exponent) {
        // The toolkit's checks, which its own validation makes for a plain
        // field: a sign the range cannot take and surplus decimals are
        // refused at the key.
        if ((minimum >= 0 && number.startsWith(QLatin1Char('-')))
            || (maximum < 0 && number.startsWith(QLatin1Char('+'))))
            return QValidator::Invalid;
        if (fractionDigits(number) > decimals)
            return QValidator::Invalid;
    }
    if (state != QValidator::Acceptable)
        return state;
    bool ok = false;
    const double value = readNumber(number, &ok);
    if (!ok)
        return QValidator::Invalid;
    if (value < entryMinimum)
        return QValidator::Intermediate;
    // An exponent field takes an out-of-range value as the nearest bound.
    if (exponent || (value >= minimum && value <= maximum))
        return QValidator::Acceptable;
    // Beyond the maximum no further digit can help; below the minimum one can.
    if ((value >= 0 && value > maximum) || (value < 0 && value < minimum))
        return QValidator::Invalid;
    return QValidator::Intermediate;
}

double DecimalSpinBox::readNumber(const QString &number, bool *ok)
{
    QString text = number;
    text.replace(QLocale().decimalPoint(), QStringLiteral("."));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(c.numberOptions() | QLocale::RejectGroupSeparator);
    const double value = c.toDouble(text, ok);
    return *ok ? value : 0.0;
}

QValidator::State DecimalSpinBox::validate(QString &input, int &) const
{
    const QString number = numberPart(input);
    // The untouched text, group separators and all, stands for the value.
    if (isShownText(number))
        return QValidator::Acceptable;
    return checkNumber(number, m_exponent, minimum(), maximum(), decimals(), m_entryMinimum);
}

void DecimalSpinBox::fixup(QString &input) const
{
    // The toolkit's fixup drops the locale's group separators and so turns a
    // typed "3.25" in a German locale into 325. Only a number that ends in
    // its decimal point ("12,") is completed, as the number without it; any
    // other text that does not match keeps the value.
    QString number = numberPart(input);
    for (const QString &point :
        { QStringLiteral("."), QStringLiteral(","), QLocale().decimalPoint() }) {
        if (number.size() > point.size() && number.endsWith(point)) {
            number.chop(point.size());
            input = prefix() + number + suffix();
            return;
        }
    }
}

double DecimalSpinBox::valueFromText(const QString &text) const
{
    // The shown text holds only a few digits of the value: reading it back
    // unchanged (Enter or leaving the field without an edit) keeps the value
    // itself.
    const QString number = numberPart(text);
    if (isShownText(number))
        return value();
    bool ok = false;
    return readNumber(number, &ok);
}

void DecimalSpinBox::setEntryMinimum(double minimum)
{
    m_entryMinimum = minimum;
}

void DecimalSpinBox::stepBy(int steps)
{
    const double target = value() + steps * singleStep();
    if (target < m_entryMinimum) {
        // From below what may be entered a step up goes to the least value
        // that may; a step down stays.
        if (steps > 0 || value() > m_entryMinimum) {
            setValue(m_entryMinimum);
            selectAll();
            EditorCommits::announceStep(this);
        }
        return;
    }
    QDoubleSpinBox::stepBy(steps);
    EditorCommits::announceStep(this);
}

QAbstractSpinBox::StepEnabled DecimalSpinBox::stepEnabled() const
{
    StepEnabled enabled = QDoubleSpinBox::stepEnabled();
    if (value() <= m_entryMinimum)
        enabled &= ~StepDownEnabled;
    return enabled;
}

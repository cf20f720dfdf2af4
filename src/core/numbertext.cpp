#include "core/numbertext.h"

namespace {

// Qt 6 writes the exponent with the locale's exponential symbol (upper case);
// the exponent is the last 'E' of the text, after all digits of the mantissa.
QString lowerExponent(QString text, const QLocale &locale)
{
    const QString symbol = locale.exponential();
    const int at = text.lastIndexOf(symbol);
    if (at >= 0)
        text.replace(at, symbol.size(), QStringLiteral("e"));
    return text;
}

} // namespace

QString formatGeneral(double value, int precision, const QLocale &locale)
{
    return lowerExponent(locale.toString(value, 'g', precision), locale);
}

QString formatFixedOrExp(double value, char format, int decimals, const QLocale &locale)
{
    // QString::arg with %L uses the default locale; go through the locale
    // object directly so that the given locale is the one that counts.
    QString text = locale.toString(value, format, decimals);
    return lowerExponent(text, locale);
}

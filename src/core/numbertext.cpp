#include "core/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

// The signs and the decimal point of a locale whose numbers are written
// with the digits 0-9 and nothing beyond its signs, its decimal point and
// its group separator; 'plain' is false for any other.
struct PlainSymbols
{
    QLocale locale = QLocale::c();
    bool plain = false;
    QString decimalPoint;
    QString minus;
    QString plus;
};

const PlainSymbols &plainSymbols(const QLocale &locale)
{
    // The read-out writes a handful of values with the same locale on every
    // frame; its symbols are looked up once.
    thread_local PlainSymbols symbols;
    thread_local bool known = false;
    if (known && symbols.locale == locale)
        return symbols;
    known = true;
    symbols.locale = locale;
    // Options that change how a number is written (not only how it is read)
    // are left to QLocale.
    const QLocale::NumberOptions writing
        = QLocale::OmitLeadingZeroInExponent | QLocale::IncludeTrailingZeroesAfterDot;
    symbols.plain = locale.zeroDigit() == QLatin1String("0") && !(locale.numberOptions() & writing)
        && locale.decimalPoint().size() <= 4 && locale.negativeSign().size() <= 4
        && locale.positiveSign().size() <= 4;
    symbols.decimalPoint = locale.decimalPoint();
    symbols.minus = locale.negativeSign();
    symbols.plus = locale.positiveSign();
    return symbols;
}

// QLocale's 'g' text with at most three significant digits, written from the
// correctly rounded digits of std::to_chars: the same digits and the same
// choice between the fixed and the exponent form (both follow printf's %g).
// The two differ only on an exact tie (to_chars rounds it to even, QLocale
// up), and at most three digits never need a group separator. Returns false
// where it does not hold: ties and what might be one, zero (its sign),
// infinities and not-a-number, other locales' digits.
bool formatGeneralFast(double value, int precision, const QLocale &locale, QString &text)
{
    if (precision < 1 || precision > 3 || value == 0 || !std::isfinite(value))
        return false;
    const PlainSymbols &symbols = plainSymbols(locale);
    if (!symbols.plain)
        return false;
    // A tie at 'precision' digits has the digit 5 right after them, exactly.
    char probe[40];
    const auto probed = std::to_chars(
        probe, probe + sizeof probe, value, std::chars_format::scientific, precision);
    if (probed.ec != std::errc())
        return false;
    const char *exponent = std::find(probe, probed.ptr, 'e');
    if (exponent == probed.ptr || exponent[-1] == '5')
        return false;
    char digits[40];
    const auto written = std::to_chars(
        digits, digits + sizeof digits, value, std::chars_format::general, precision);
    if (written.ec != std::errc())
        return false;
    // Room for signs and a decimal point of up to four characters each (no
    // plain locale has longer ones).
    QString written16(qsizetype(written.ptr - digits) * 4, Qt::Uninitialized);
    QChar *out = written16.data();
    const auto put = [&out](const QString &symbol) {
        for (QChar c : symbol)
            *out++ = c;
    };
    for (const char *c = digits; c != written.ptr; ++c) {
        switch (*c) {
        case '-':
            put(symbols.minus);
            break;
        case '+':
            put(symbols.plus);
            break;
        case '.':
            put(symbols.decimalPoint);
            break;
        default:
            *out++ = QLatin1Char(*c);
            break;
        }
    }
    written16.truncate(out - written16.constData());
    text = std::move(written16);
    return true;
}

} // namespace

QString formatGeneral(double value, int precision, const QLocale &locale)
{
    QString text;
    if (formatGeneralFast(value, precision, locale, text))
        return text;
    return lowerExponent(locale.toString(value, 'g', precision), locale);
}

QString formatFixedOrExp(double value, char format, int decimals, const QLocale &locale)
{
    // QString::arg with %L uses the default locale; go through the locale
    // object directly so that the given locale is the one that counts.
    QString text = locale.toString(value, format, decimals);
    return lowerExponent(text, locale);
}

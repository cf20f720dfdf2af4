/*
 * Turns doubles into locale-independent text and recognises the four special spellings again;
 * ordinary numbers are left to the caller.
 */
#include "core/exactnumber.h"

#include <cmath>
#include <limits>

QString exactNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // -0.0 == 0 holds, so only the sign bit tells the two zeros apart.
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0") : QStringLiteral("0");
    // 0.1 becomes "0.10000000000000001".
    return QString::number(value, 'g', 17);
}

bool specialNumber(const QString &text, double *value)
{
    // The match is exact: "NaN" or "0" returns false and leaves *value untouched.
    if (text == QLatin1String("nan"))
        *value = std::numeric_limits<double>::quiet_NaN();
    else if (text == QLatin1String("inf"))
        *value = std::numeric_limits<double>::infinity();
    else if (text == QLatin1String("-inf"))
        *value = -std::numeric_limits<double>::infinity();
    else if (text == QLatin1String("-0"))
        *value = -0.0;
    else
        return false;
    return true;
}

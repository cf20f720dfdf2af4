#pragma once

#include <QLocale>
#include <QString>

// Number texts shown to the user. They use the default locale's decimal point
// and group separator but always a lower-case 'e' for the exponent
// (Qt 6 would write the locale's exponent symbol, "E").

// As QLocale::toString(value, 'g', precision).
QString formatGeneral(double value, int precision, const QLocale &locale = QLocale());

// As the "%L1" argument formatting with format 'f' or 'e' and the given
// number of decimals (field width 0).
QString formatFixedOrExp(double value, char format, int decimals,
                         const QLocale &locale = QLocale());

#pragma once

#include <QString>

// Numbers for machines (JSON, CSV): C notation, 17 significant digits, so
// that reading the text back gives the same double bit for bit. The values
// a number literal cannot carry read "nan", "inf", "-inf" and "-0".
QString exactNumber(double value);

// Reads one of the special texts above; false for any other text.
bool specialNumber(const QString &text, double *value);

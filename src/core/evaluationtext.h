#pragma once

#include "core/flightevaluation.h"

#include <QLocale>
#include <QString>

// The evaluation of the last flight as the user reads it, the same in the
// window's data dock and in vemo-cli's summary.
namespace FlightEvaluation {

struct Texts
{
    QString flightTime; // "1.23457e-08 s"
    QString pathLength; // "798.212 px = 0.399106 m"
    QString endPoint; // "x: 12 px = 0.006 m, y: ..."
    QString deflection; // empty without a start direction
    // Empty unless the flight has a magnetic circle.
    QString fittedRadius; // "0.0501986 m"
    QString textbookRadius;
    QString difference; // "0.341 %"
};

Texts texts(const Result &result, double meterPerPx, const QLocale &locale = QLocale());

} // namespace FlightEvaluation

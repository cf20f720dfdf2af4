/*
 * Formats a finished flight evaluation for reading, with numbers in the given locale. A part the
 * result does not have leaves its text empty instead of showing zero.
 */
#include "core/evaluationtext.h"
#include "core/numbertext.h"

namespace FlightEvaluation {

namespace {

    QString lengthText(double px, double meterPerPx, const QLocale &locale)
    {
        // With 0.0005 m per pixel, 798.212 px reads "798.212 px = 0.399106 m".
        return QStringLiteral("%1 px = %2 m")
            .arg(formatGeneral(px, 6, locale), formatGeneral(px * meterPerPx, 6, locale));
    }

} // namespace

Texts texts(const Result &result, double meterPerPx, const QLocale &locale)
{
    Texts t;
    // Without points every text stays empty, not "0 s".
    if (result.points == 0)
        return t;
    t.flightTime = formatGeneral(result.flightTime, 6, locale) + QStringLiteral(" s");
    t.pathLength = lengthText(result.pathLength, meterPerPx, locale);
    t.endPoint = QStringLiteral("x: %1, y: %2")
                     .arg(lengthText(result.endPoint.x(), meterPerPx, locale),
                         lengthText(result.endPoint.y(), meterPerPx, locale));
    if (result.hasDeflection)
        t.deflection = lengthText(result.maxDeflection, meterPerPx, locale);
    // The radii carry metres already, so meterPerPx is not applied to them as it is to the pixel
    // lengths.
    if (result.hasCircle) {
        t.fittedRadius = formatGeneral(result.fittedRadius, 6, locale) + QStringLiteral(" m");
        t.textbookRadius = formatGeneral(result.textbookRadius, 6, locale) + QStringLiteral(" m");
        t.difference = formatGeneral(result.differencePercent, 3, locale) + QStringLiteral(" %");
    }
    return t;
}

} // namespace FlightEvaluation

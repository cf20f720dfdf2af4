#pragma once

#include "core/arrangementfile.h"

#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

// What a hand-out of an arrangement needs besides the picture: the paper
// of the user's country, the caption's lines and a scale bar.
namespace Handout {

// The caption's title: the file's name and the date, "bahn.vmo, 20.12.2026".
QString title(const QString &fileName, const QDate &date);

// The paper most printers of the locale's country hold: Letter in the
// countries that use it (as the common locale data lists them: the United
// States, Canada, Mexico, most of Central America, Chile, Colombia,
// Venezuela, the Philippines, Puerto Rico), A4 everywhere else.
QPageSize paperFor(const QLocale &locale);

// A page of that paper, landscape when the picture is wider than high,
// with margins of 15 mm.
QPageLayout pageFor(const QSizeF &picture, const QLocale &locale);

// The caption's lines after the title: the particle (its name when it is
// one of the listed ones, mass and charge; then its start speed), one line per field
// region in ascending z order with its values, and the calculation method.
QStringList valueLines(const ArrangementRecords &records, const QLocale &locale = QLocale());

// A bar of a round length (1, 2 or 5 times a power of ten metres), the
// longest such that is no longer than 'longest' device pixels (so longer
// than two fifths of it), with its label ("5 cm", "200 µm", "2e+07 m").
struct ScaleBar
{
    double metres = 0;
    double pixels = 0;
    QString label;
};
// metresPerPixel: metres per device pixel of the picture; an invalid
// scale (not positive or not finite) gives a bar of 0 pixels.
ScaleBar scaleBar(double metresPerPixel, double longest, const QLocale &locale = QLocale());

} // namespace Handout

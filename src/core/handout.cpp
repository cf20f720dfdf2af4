/*
 * Turns an arrangement's records, a picture size and a scale into caption text, a page layout and
 * a labelled bar. The functions keep no state between calls and can be called in any order; only
 * the page layout builds on another of them, the choice of paper. Wording comes from the installed
 * translation, while number formatting and paper follow the locale passed in, so the two can
 * differ. Record values are read by position through the indices of the record layout.
 */
#include "core/handout.h"
#include "core/exactstep.h"
#include "core/numbertext.h"
#include "core/particles.h"
#include "core/recordlayout.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Gives the free functions here a tr() with a translation context of its own, since they belong to
// no QObject.
struct HandoutText
{
    Q_DECLARE_TR_FUNCTIONS(HandoutText)
};

// Four significant digits: enough to tell the values of an experiment
// apart, short enough for one line.
QString number(double value, const QLocale &locale)
{
    return formatGeneral(value, 4, locale);
}

} // namespace

namespace Handout {

QString title(const QString &fileName, const QDate &date)
{
    //: The date's format, as QDate::toString reads it.
    const QString format = HandoutText::tr("dd.MM.yyyy");
    // Both values go in with one arg call, so a file name that itself contains "%2" is not filled
    // with the date.
    return HandoutText::tr("%1, %2").arg(fileName, date.toString(format));
}

QPageSize paperFor(const QLocale &locale)
{
    static const QLocale::Territory letter[] = { QLocale::UnitedStates, QLocale::Canada,
        QLocale::Mexico, QLocale::Belize, QLocale::Chile, QLocale::Colombia, QLocale::CostaRica,
        QLocale::Guatemala, QLocale::Nicaragua, QLocale::Panama, QLocale::Philippines,
        QLocale::PuertoRico, QLocale::ElSalvador, QLocale::Venezuela };
    // Only the territory decides, not the language: English for the United States gives Letter,
    // English for Britain A4.
    for (QLocale::Territory t : letter) {
        if (locale.territory() == t)
            return QPageSize(QPageSize::Letter);
    }
    return QPageSize(QPageSize::A4);
}

QPageLayout pageFor(const QSizeF &picture, const QLocale &locale)
{
    // A square picture counts as not wide and gets a portrait page.
    const bool wide = picture.width() > picture.height();
    return QPageLayout(paperFor(locale), wide ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

QStringList valueLines(const ArrangementRecords &records, const QLocale &locale)
{
    QStringList lines;
    const QList<QVariant> &probe = records.probe;
    // value() yields an invalid variant past the end of a record, which reads as 0, so a short
    // record does not stop the caption.
    const double mass = probe.value(Record::Probe::Masse).toDouble();
    const double charge = probe.value(Record::Probe::Charge).toDouble();
    const double vx = probe.value(Record::Probe::StartSpeedX).toDouble();
    const double vy = probe.value(Record::Probe::StartSpeedY).toDouble();
    const int particle = Particles::matching(mass, charge);
    const QString name
        = particle >= 0 ? Particles::all().at(particle).name() : HandoutText::tr("Probeladung");
    lines << HandoutText::tr("%1: Masse %2 kg, Ladung %3 As")
                 .arg(name, number(mass, locale), number(charge, locale));
    lines << HandoutText::tr("Startgeschwindigkeit %1 m/s (x: %2 m/s, y: %3 m/s)")
                 .arg(number(std::sqrt(vx * vx + vy * vy), locale), number(vx, locale),
                     number(vy, locale));

    // The file's order is the ascending stacking order, as vemo-cli's info
    // lists the regions.
    int n = 0;
    // One counter runs over all kinds, so a plate between two fields takes a number too.
    for (const QList<QVariant> &field : records.fields) {
        ++n;
        switch (field.value(Record::Field::Kind).toInt()) {
        case Record::kEFieldKind: {
            QString line
                = HandoutText::tr("%1. Elektrisches Feld: E = %2 V/m, Drehung %3°")
                      .arg(n)
                      .arg(number(field.value(Record::EField::FieldPower).toDouble(), locale),
                          locale.toString(field.value(Record::EField::Rotation).toInt()));
            const double frequency = field.value(Record::EField::Frequency).toDouble();
            // A record that ends before the frequency, or holds 0 there, is described as a
            // constant field.
            if (field.size() > Record::EField::Frequency && frequency != 0) {
                line += HandoutText::tr(", Wechselfeld %1 Hz, Phase %2°")
                            .arg(number(frequency, locale),
                                number(field.value(Record::EField::Phase).toDouble(), locale));
            }
            lines << line;
            break;
        }
        case Record::kBFieldKind:
            lines << HandoutText::tr("%1. Magnetfeld: B = %2 T, %3")
                         .arg(n)
                         .arg(number(field.value(Record::BField::FluxDensity).toDouble(), locale),
                             field.value(Record::BField::DirectionIntoPlane).toBool()
                                 ? HandoutText::tr("in die Ebene hinein")
                                 : HandoutText::tr("aus der Ebene heraus"));
            break;
        // Any kind without a case above is worded as a plate, so a new kind needs its own case.
        default:
            lines << HandoutText::tr("%1. Metallplatte, Drehung %2°")
                         .arg(n)
                         .arg(locale.toString(field.value(Record::Stopper::Rotation).toInt()));
            break;
        }
    }
    lines << HandoutText::tr("Rechenverfahren: %1")
                 .arg(Exact::methodLabel(methodOfSettings(records.settings)));
    return lines;
}

ScaleBar scaleBar(double metresPerPixel, double longest, const QLocale &locale)
{
    ScaleBar bar;
    // The comparisons are negated so that NaN fails them too and returns the empty bar.
    if (!(metresPerPixel > 0) || !std::isfinite(metresPerPixel) || !(longest > 0)
        || !std::isfinite(longest))
        return bar;
    const double most = metresPerPixel * longest;
    double power = std::pow(10.0, std::floor(std::log10(most)));
    // The power itself may come out a step too large by rounding.
    if (power > most)
        power /= 10;
    double metres = power;
    // With 0.002 m per pixel and 350 pixels, most is 0.7 and power 0.1: 0.2 and 0.5 fit, 1 does
    // not, so the bar is 0.5 m or 250 pixels. The step 10 matters only when rounding left the
    // power one step too small.
    for (double step : { 2.0, 5.0, 10.0 }) {
        if (step * power <= most)
            metres = step * power;
    }
    bar.metres = metres;
    bar.pixels = metres / metresPerPixel;
    struct Unit
    {
        double size;
        const char *name;
    };
    // Largest first, because the ranges overlap: 0.5 m would fit mm as well, but cm is met first
    // and gives "50 cm".
    static const Unit units[] = { { 1e3, "km" }, { 1, "m" }, { 1e-2, "cm" }, { 1e-3, "mm" },
        { 1e-6, "µm" }, { 1e-9, "nm" } };
    for (const Unit &unit : units) {
        // The small tolerance keeps a length that rounding left just under a unit in that unit, "1
        // cm" rather than "10 mm".
        if (metres >= unit.size * (1 - 1e-9) && metres < unit.size * 1000 * (1 - 1e-9)) {
            bar.label = number(metres / unit.size, locale) + QLatin1Char(' ')
                + QString::fromUtf8(unit.name);
            return bar;
        }
    }
    // Reached from 1000 km upwards and below 1 nm, where no unit's range fits.
    bar.label = formatGeneral(metres, 3, locale) + QStringLiteral(" m");
    return bar;
}

} // namespace Handout

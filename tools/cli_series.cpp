/*
 * Runs a series of flights in which one quantity of an arrangement varies and another is measured,
 * and reports the result as text and, on request, as a CSV table. The options are turned into a
 * setup first, so a badly formed command is refused before any record is read. The records are
 * then checked against that setup, the flights are run, and the points go on to the optional
 * linearisation, the table and the fit. The helpers above the command only build text or parse
 * single words; the command itself decides the order and the exit code.
 */
#include "cli.h"
#include "clitexts.h"
#include "core/arrangementfile.h"
#include "core/exactstep.h"
#include "core/flighttable.h"
#include "core/numbertext.h"
#include "core/series.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

// Six significant digits in the default locale without group separators,
// as the run's summary shows its numbers.
QString shownNumber(double value)
{
    // The option is added to those the locale already has, so its other number settings stay in
    // force.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return formatGeneral(value, 6, locale);
}

// The unit as the user's language writes it (a charge in As or C).
QString shownUnit(const QString &unit)
{
    // The translated text carries a leading space, which is trimmed because the callers put their
    // own spacing or brackets around the unit.
    if (unit == QLatin1String("As"))
        return VemoCli::tr(" As").trimmed();
    if (unit == QLatin1String("deg"))
        return QStringLiteral("°");
    return unit;
}

// The region is an index from 0 but is shown counting from 1, so region 0 reads as "Feld 1".
// Quantities that belong to no field leave the number unused.
QString variedName(const Series::Setup &setup)
{
    const int n = setup.region + 1;
    switch (setup.varied) {
    case Series::Varied::Voltage:
        return VemoCli::tr("Beschleunigungsspannung");
    case Series::Varied::Speed:
        return VemoCli::tr("Startgeschwindigkeit");
    case Series::Varied::Angle:
        return VemoCli::tr("Startrichtung (im Uhrzeigersinn von +x)");
    case Series::Varied::Mass:
        return VemoCli::tr("Masse");
    case Series::Varied::Charge:
        return VemoCli::tr("Ladung");
    case Series::Varied::EField:
        return VemoCli::tr("Feldstärke von Feld %1").arg(n);
    case Series::Varied::PlateVoltage:
        return VemoCli::tr("Spannung von Feld %1").arg(n);
    case Series::Varied::BField:
        return VemoCli::tr("Flussdichte von Feld %1").arg(n);
    case Series::Varied::Frequency:
        return VemoCli::tr("Frequenz von Feld %1").arg(n);
    }
    // The switch has no default label, so a compiler can warn when an enumerator is added without
    // a name here; the empty string only covers values outside the enumeration.
    return QString();
}

QString measuredName(const Series::Setup &setup)
{
    switch (setup.measured) {
    case Series::Measured::Radius:
        return VemoCli::tr("Radius des Ausgleichskreises");
    case Series::Measured::EndX:
        return VemoCli::tr("x des Endpunkts");
    case Series::Measured::EndY:
        return VemoCli::tr("y des Endpunkts, nach unten");
    case Series::Measured::HitX:
        // A negative plate means that no particular plate was chosen, so the text speaks of any
        // metal plate; plate 0 is named "Feld 1".
        return setup.plate < 0
            ? VemoCli::tr("x des Auftreffpunkts auf einer Metallplatte")
            : VemoCli::tr("x des Auftreffpunkts auf Feld %1").arg(setup.plate + 1);
    case Series::Measured::HitY:
        return setup.plate < 0
            ? VemoCli::tr("y des Auftreffpunkts auf einer Metallplatte, nach unten")
            : VemoCli::tr("y des Auftreffpunkts auf Feld %1, nach unten").arg(setup.plate + 1);
    case Series::Measured::Deflection:
        return VemoCli::tr("Größte Ablenkung von der Startrichtung");
    case Series::Measured::Time:
        return VemoCli::tr("Flugzeit");
    case Series::Measured::Speed:
        return VemoCli::tr("Endgeschwindigkeit");
    case Series::Measured::Energy:
        return VemoCli::tr("Kinetische Energie am Ende");
    }
    return QString();
}

// Pads to 16 characters but never cuts: a longer text keeps all its characters and pushes the rest
// of its row to the right.
QString column(const QString &text)
{
    return text.leftJustified(16);
}

// linearised may be null, which leaves out the third column. Otherwise it needs an entry for every
// point in the same order, because both lists are read with one index. power only labels the
// heading here; the values have already been transformed.
QString seriesTable(const Series::Setup &setup, const QList<Series::Point> &points,
    const QList<Series::Point> *linearised, double power)
{
    const QString xUnit = shownUnit(Series::unitOf(setup.varied));
    const QString yUnit = Series::unitOf(setup.measured);
    QString out = column(QStringLiteral("%1 (%2)").arg(Series::symbolOf(setup.varied), xUnit))
        + column(QStringLiteral("%1 (%2)").arg(Series::symbolOf(setup.measured), yUnit));
    if (linearised)
        out += QStringLiteral("%1%2 (%3%2)")
                   .arg(Series::symbolOf(setup.measured), Series::powerText(power), yUnit);
    // Trimming drops the padding behind the last column, so no line ends in spaces.
    out = out.trimmed() + QLatin1Char('\n');
    const QString none = VemoCli::tr("–");
    for (qsizetype i = 0; i < points.size(); ++i) {
        const Series::Point &p = points.at(i);
        QString line = column(shownNumber(p.x)) + column(p.valid ? shownNumber(p.y) : none);
        // The third column has its own validity check, so a point can show a measured value and
        // still have a dash here.
        if (linearised)
            line += linearised->at(i).valid ? shownNumber(linearised->at(i).y) : none;
        out += line.trimmed() + QLatin1Char('\n');
    }
    return out;
}

// The fit's lines; xUnit and yUnit give a and b their units (the power
// law's a has none that reads well).
QString fitText(const Series::FitResult &fit, const QString &x, const QString &y,
    const QString &xUnit, const QString &yUnit)
{
    QString out;
    switch (fit.fit) {
    case Series::Fit::Proportional:
        out = VemoCli::tr("Ausgleich: proportional, %1 = a·%2\n").arg(y, x);
        break;
    case Series::Fit::Linear:
        out = VemoCli::tr("Ausgleich: linear, %1 = a·%2 + b\n").arg(y, x);
        break;
    case Series::Fit::Power:
        out = VemoCli::tr("Ausgleich: Potenzgesetz, %1 = a·%2^n\n").arg(y, x);
        break;
    case Series::Fit::None:
        return QString();
    }
    // The line naming the form is kept even when the fit failed, so the user sees which one could
    // not be determined.
    if (!fit.valid)
        return out
            + VemoCli::tr("  nicht bestimmbar (zu wenige Werte oder Werte, die diese Form nicht "
                          "annehmen kann)\n");
    // The unit brings its own leading space, so the power law's empty unit leaves no gap after the
    // number. With cm over V the line ends in " cm/V".
    const QString aUnit
        = fit.fit == Series::Fit::Power ? QString() : QStringLiteral(" %1/%2").arg(yUnit, xUnit);
    out += QStringLiteral("  a = %1%2\n").arg(shownNumber(fit.a), aUnit);
    if (fit.fit == Series::Fit::Linear)
        out += QStringLiteral("  b = %1 %2\n").arg(shownNumber(fit.b), yUnit);
    if (fit.fit == Series::Fit::Power)
        out += VemoCli::tr("  Exponent n = %1\n").arg(shownNumber(fit.exponent));
    out += VemoCli::tr("  Bestimmtheitsmaß R² = %1\n").arg(shownNumber(fit.r2));
    if (fit.fit == Series::Fit::Power)
        out += VemoCli::tr("  (R² der Geraden ln %1 gegen ln %2)\n").arg(y, x);
    return out;
}

// Returns the exit code, so a caller can report and leave in one statement. The message needs
// neither the program's name nor a line end.
int refuse(const QString &message)
{
    printErr(QStringLiteral("vemo-cli: ") + message + QLatin1Char('\n'));
    return CliRefused;
}

// A field number N as info lists it (from 1), as an index.
bool regionNumber(const QString &text, int *index)
{
    // Empty or non-numeric text fails through ok, and 0 or less through the range test. "3" gives
    // index 2; on failure *index keeps its value.
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1)
        return false;
    *index = n - 1;
    return true;
}

// Reads with the C locale, so "1.5" means the same whatever the user's language. The finite test
// is needed because the conversion also accepts "inf" and "nan". *value is overwritten even on
// failure, so it may be used only after a true result.
bool number(const QString &text, double *value)
{
    bool ok = false;
    *value = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(*value);
}

} // namespace

int seriesCommand(const CommandLine &line)
{
    const QString path = line.positional.at(0);
    const auto option
        = [&line](const char *name) { return line.options.value(QLatin1String(name)); };
    // Checked in this order, so the message names the first one that is missing. The parsing below
    // can then take these five options as given.
    for (const char *required : { "vary", "from", "to", "count", "measure" }) {
        if (!line.has(QLatin1String(required)))
            return refuse(VemoCli::tr("„series“ braucht „--%1“").arg(QLatin1String(required)));
    }
    Series::Setup setup;
    const QString vary = option("vary");
    // Splits at the first colon: "efield:2" gives the word "efield" and, further down, region
    // index 1; "mass" has no colon and is taken whole.
    const qsizetype colon = vary.indexOf(QLatin1Char(':'));
    const QString word = colon < 0 ? vary : vary.left(colon);
    if (!Series::variedFromKey(word, &setup.varied))
        return refuse(VemoCli::tr("„--vary“ braucht voltage, speed, angle, mass, charge, "
                                  "efield:N, plate-voltage:N, bfield:N oder frequency:N"));
    // The field number is checked both ways: a quantity of a field must have one, and for any
    // other a colon is refused, so "mass:1" is not silently read as "mass".
    if (Series::isRegionQuantity(setup.varied)) {
        if (colon < 0 || !regionNumber(vary.mid(colon + 1), &setup.region))
            return refuse(VemoCli::tr("„--vary %1“ braucht die Nummer des Felds, wie „info“ sie "
                                      "zeigt: %1:N")
                              .arg(word));
    } else if (colon >= 0) {
        return refuse(VemoCli::tr("„--vary %1“ nimmt keine Feldnummer").arg(word));
    }
    if (!number(option("from"), &setup.from))
        return refuse(VemoCli::tr("„--from“ braucht eine Zahl"));
    if (!number(option("to"), &setup.to))
        return refuse(VemoCli::tr("„--to“ braucht eine Zahl"));
    bool ok = false;
    setup.count = option("count").toInt(&ok);
    if (!ok || setup.count < Series::kMinCount || setup.count > Series::kMaxCount)
        return refuse(VemoCli::tr("„--count“ braucht eine ganze Zahl von %1 bis %2")
                          .arg(Series::kMinCount)
                          .arg(Series::kMaxCount));
    setup.logarithmic = line.has(QStringLiteral("log"));
    if (!Series::measuredFromKey(option("measure"), &setup.measured))
        return refuse(VemoCli::tr("„--measure“ braucht radius, end-x, end-y, hit-x, hit-y, "
                                  "deflection, time, speed oder energy"));
    // A plate makes sense only for a hit position, so it is refused with any other measured
    // quantity. Without the option, setup.plate keeps its initial value.
    if (line.has(QStringLiteral("plate"))) {
        if (setup.measured != Series::Measured::HitX && setup.measured != Series::Measured::HitY)
            return refuse(VemoCli::tr("„--plate“ gilt nur zusammen mit „--measure hit-x“ oder "
                                      "„--measure hit-y“"));
        if (!regionNumber(option("plate"), &setup.plate))
            return refuse(VemoCli::tr("„--plate“ braucht die Nummer einer Metallplatte, wie "
                                      "„info“ sie zeigt"));
    }
    Series::Fit fitKind = Series::Fit::None;
    if (line.has(QStringLiteral("fit")) && !Series::fitFromKey(option("fit"), &fitKind))
        return refuse(VemoCli::tr("„--fit“ braucht „proportional“, „linear“ oder „power“"));
    Series::RunControl control;
    if (line.has(QStringLiteral("jobs"))) {
        control.jobs = option("jobs").toInt(&ok);
        if (!ok || control.jobs < 1 || control.jobs > 1024)
            return refuse(VemoCli::tr("„--jobs“ braucht eine ganze Zahl von 1 bis 1024"));
    }
    FlightTableForm form = FlightTableForm::Plain;
    ArrangementRecords records;
    // Any status other than success is passed on unchanged as the exit code. On success the
    // records are ready for the run and form for the CSV table.
    if (const int status = recordsForFlights(line, path, &records, &form); status != CliSuccess)
        return status;
    // This check needs both the setup and the loaded records, so it comes after the two and before
    // the flights. An empty text means there is no objection.
    const QString refusal = Series::refusal(records, setup);
    if (!refusal.isEmpty()) {
        complain(path, refusal);
        return CliRefused;
    }

    const Series::Result result = Series::run(records, setup, control);
    const bool linearise = line.has(QStringLiteral("linearised"));
    double power = 1;
    QList<Series::Point> linearPoints;
    if (linearise) {
        // The power law is fitted here for its exponent alone, whatever form the user asked for
        // with the fit option. A power of 0 stands for "no usable power", whether the fit failed
        // or the exponent yields none, so one test covers both cases.
        const Series::FitResult law = Series::fit(result.points, Series::Fit::Power);
        power = law.valid ? Series::linearisingPower(law.exponent) : 0;
        if (power == 0) {
            complain(path,
                VemoCli::tr("Die Messwerte folgen keinem Potenzgesetz, das sich "
                            "linearisieren ließe"));
            return CliRefused;
        }
        linearPoints = Series::linearised(result.points, power);
    }
    // Points into linearPoints, which is declared outside the block above so that it lives until
    // the CSV table has been written.
    const QList<Series::Point> *shownLinear = linearise ? &linearPoints : nullptr;

    const QString x = Series::symbolOf(setup.varied);
    const QString y = Series::symbolOf(setup.measured);
    QString out = VemoCli::tr("Anordnung: %1\n").arg(path);
    // The first call fills %1 to %5 in one go, using the unit %4 twice; the two calls after it
    // then take the lowest markers left, %6 for the count and %7 for the spacing.
    out += VemoCli::tr("Verändert: %1 (%2) von %3 %4 bis %5 %4, %6 Werte (%7)\n")
               .arg(variedName(setup), x, shownNumber(setup.from),
                   shownUnit(Series::unitOf(setup.varied)), shownNumber(setup.to))
               .arg(setup.count)
               .arg(setup.logarithmic ? VemoCli::tr("logarithmisch") : VemoCli::tr("linear"));
    out += VemoCli::tr("Gemessen: %1 (%2) in %3\n")
               .arg(measuredName(setup), y, Series::unitOf(setup.measured));
    out += VemoCli::tr("Rechenverfahren: %1\n")
               .arg(Exact::methodLabel(methodOfSettings(records.settings)));
    const QString beam = Series::beamNote(records);
    if (!beam.isEmpty())
        out += beam + QLatin1Char('\n');
    out += QLatin1Char('\n') + seriesTable(setup, result.points, shownLinear, power);
    int valid = 0;
    for (const Series::Point &p : result.points)
        valid += p.valid ? 1 : 0;
    // With 19 valid points out of 21 the line reads "2 von 21"; when every flight gave a value it
    // is left out.
    if (valid < result.points.size())
        out += VemoCli::tr("Ohne Messwert (–): %1 von %2 Flügen\n")
                   .arg(result.points.size() - valid)
                   .arg(result.points.size());
    // With linearised values the fit runs on the transformed points, so the symbol and the unit
    // get the same power; otherwise the coefficients would be printed for the wrong quantity.
    if (fitKind != Series::Fit::None) {
        const QString yUnit = Series::unitOf(setup.measured);
        const QString fittedY = linearise ? y + Series::powerText(power) : y;
        const QString fittedUnit = linearise ? yUnit + Series::powerText(power) : yUnit;
        out += QLatin1Char('\n')
            + fitText(Series::fit(linearise ? linearPoints : result.points, fitKind), x, fittedY,
                shownUnit(Series::unitOf(setup.varied)), fittedUnit);
    }

    // The table is written before the report is printed, so a failed write ends the command
    // without a report. With "-" as the path the report goes to the error channel, which keeps it
    // out of the table's output, and the early return prevents a second copy.
    if (line.has(QStringLiteral("csv"))) {
        const QString csvPath = option("csv");
        if (!writeOutput(csvPath, Series::csvTable(setup, result.points, shownLinear, power, form)))
            return CliFileError;
        if (csvPath == QLatin1String("-")) {
            printErr(out);
            return CliSuccess;
        }
    }
    printOut(out);
    return CliSuccess;
}

#include "arrangementjson.h"
#include "cli.h"
#include "clitexts.h"
#include "core/beam.h"
#include "core/evaluationtext.h"
#include "core/exactstep.h"
#include "core/flightevaluation.h"
#include "core/flightrun.h"
#include "core/flighttable.h"
#include "core/numbertext.h"
#include "core/pathgeometry.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Six significant digits in the default locale, as vemo shows the flight
// time, but without group separators, which read like a decimal comma.
QString shown(double value)
{
    QLocale locale;
    // The option is set on a local copy, so the application's default locale keeps its separators.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return formatGeneral(value, 6, locale);
}

// One flight computed from opened records, with what its summary reads.
struct Flight
{
    FlightRun::Inputs in;
    Integration::FieldSnapshot fields;
    Integration::PathEnd end = Integration::PathEnd::MaxSteps;
    QList<QPointF> positions;
    QList<double> speedsX;
    QList<double> speedsY;
    QList<double> times;
    Integration::PathTally tally;
    int durationMs = 0; // of the animation, as the window sets it
};

void computeFlight(const ArrangementRecords &opened, Flight *flight)
{
    flight->in = FlightRun::inputsOf(opened);
    flight->fields = FlightRun::fieldSnapshotOf(opened);
    flight->end = FlightRun::runFlight(flight->in, flight->fields,
        { flight->positions, flight->speedsX, flight->speedsY, flight->times, &flight->tally });
    // The run's tally summed the same pieces in the same order as a pass
    // over the points would (the method "genau" keeps none).
    const double length = flight->tally.points == flight->positions.size()
        ? flight->tally.length
        : PathGeometry::polylineLength(flight->positions);
    // A duration that cannot be told leaves the one the file holds.
    const int duration = FlightRun::animationDurationMs(
        length, opened.scene.at(Record::Scene::PxPerSec).toDouble());
    flight->durationMs
        = duration > 0 ? duration : opened.scene.at(Record::Scene::TimeLineDuration).toInt();
}

// The recorded points as CSV: every stride-th point and always the last.
QByteArray flightCsv(const Flight &flight, int stride, FlightTableForm form)
{
    return flightTableCsv(flight.positions, flight.speedsX, flight.speedsY, flight.times,
        flight.in.path.meterPerPx, stride, form);
}

QString onlyWithCsv(const QString &option)
{
    return VemoCli::tr("vemo-cli: „%1“ gilt nur zusammen mit „--csv“\n").arg(option);
}

// The evaluation of the flight, the lines the window's data dock shows.
QString evaluationSummary(const Flight &flight)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const double mpp = flight.in.path.meterPerPx;
    const FlightEvaluation::Result result
        = FlightEvaluation::evaluate(flight.positions, flight.speedsX, flight.speedsY, flight.times,
            mpp, flight.in.restMass, flight.in.path.charge, flight.fields, &flight.tally);
    const FlightEvaluation::Texts t = FlightEvaluation::texts(result, mpp, locale);
    if (result.points == 0)
        return QString();
    QString out = VemoCli::tr("Weglänge: %1\n").arg(t.pathLength);
    if (!t.deflection.isEmpty())
        out += VemoCli::tr("Größte Ablenkung von der Startrichtung: %1\n").arg(t.deflection);
    if (!t.fittedRadius.isEmpty()) {
        out += VemoCli::tr("Kreisradius (Ausgleichskreis): %1\n").arg(t.fittedRadius);
        out += VemoCli::tr("Kreisradius (Lehrbuch, γmv/(|q|B)): %1\n").arg(t.textbookRadius);
        out += VemoCli::tr("Abweichung: %1\n").arg(t.difference);
    }
    return out;
}

QString flightSummary(const QString &path, const Flight &flight)
{
    const qsizetype n = flight.positions.size();
    const Exact::Method method = flight.in.method;
    QString out = VemoCli::tr("Anordnung: %1\n").arg(path);
    out += VemoCli::tr("Berechnete Punkte: %1\n").arg(n);
    out += VemoCli::tr("Ende der Flugbahn: %1\n").arg(FlightRun::endText(flight.end));
    const QString limited = FlightRun::stepLimitNote(
        flight.end, flight.times, FlightRun::alternatingStepLimit(flight.fields));
    if (!limited.isEmpty())
        out += limited + QLatin1Char('\n');
    out += VemoCli::tr("Rechenverfahren: %1\n").arg(Exact::methodLabel(method));
    if (n > 0 && flight.times.size() == n && flight.speedsX.size() == n
        && flight.speedsY.size() == n) {
        const double mpp = flight.in.path.meterPerPx;
        const QPointF end = flight.positions.last();
        const double vx = flight.speedsX.last();
        const double vy = flight.speedsY.last();
        out += VemoCli::tr("Simulierte Flugzeit: %1 s\n").arg(shown(flight.times.last()));
        out += VemoCli::tr("Endposition: x: %1 px = %2 m, y: %3 px = %4 m\n")
                   .arg(shown(end.x()), shown(end.x() * mpp), shown(end.y()), shown(end.y() * mpp));
        out += VemoCli::tr("Endgeschwindigkeit: x: %1 m/s, y: %2 m/s, Betrag gesamt: %3 m/s\n")
                   .arg(shown(vx), shown(vy), shown(std::sqrt(vx * vx + vy * vy)));
        if (method == Exact::Method::Exact && flight.end == Integration::PathEnd::Stopper) {
            out += VemoCli::tr(
                "Auftreffpunkt auf der Metallplatte (letzter Punkt): x: %1 px, y: %2 px\n")
                       .arg(shown(end.x()), shown(end.y()));
        }
        const double change
            = Exact::relativeEnergyChange(flight.in.restMass, flight.speedsX, flight.speedsY);
        const double v0 = std::hypot(flight.speedsX.first(), flight.speedsY.first());
        if (std::isnan(change) && v0 >= Exact::c) {
            // The kinetic energy at c and beyond is not finite.
            out += VemoCli::tr("Änderung der kinetischen Energie: nicht bestimmbar (Start nicht "
                               "unter der Lichtgeschwindigkeit)\n");
        } else if (std::isnan(change)) {
            out += VemoCli::tr(
                "Änderung der kinetischen Energie: nicht bestimmbar (Start in Ruhe)\n");
        } else {
            QLocale locale;
            locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
            // A change that rounds to 0 is shown without a sign.
            const double shownChange = std::abs(100 * change) < 5e-7 ? 0.0 : 100 * change;
            const QString percent = locale.toString(shownChange, 'f', 6);
            out += VemoCli::tr("Änderung der kinetischen Energie: %1 %\n")
                       .arg(shownChange > 0 ? QLatin1Char('+') + percent : percent);
        }
    }
    out += VemoCli::tr("Dauer der Animation: %1 ms\n").arg(flight.durationMs);
    out += evaluationSummary(flight);
    return out;
}

// The beam's settings of the file with those the command line gives over
// them; false (reported) for a value out of its range.
bool beamOfCommandLine(const CommandLine &line, const ArrangementRecords &records,
    Beam::Settings *beam)
{
    *beam = Beam::settingsOf(records.beam);
    if (line.has(QStringLiteral("beam"))) {
        bool ok = false;
        const int n = line.options.value(QStringLiteral("beam")).toInt(&ok);
        if (!ok || n < 1 || n > kMaxBeamParticles) {
            printErr(VemoCli::tr("vemo-cli: „--beam“ braucht eine ganze Zahl von 1 bis %1\n")
                         .arg(kMaxBeamParticles));
            return false;
        }
        beam->particles = n;
    }
    const auto spread = [&](const char *name, double high, double *value) {
        const QString key = QLatin1String(name);
        if (!line.has(key))
            return true;
        bool ok = false;
        const double v = QLocale::c().toDouble(line.options.value(key), &ok);
        if (!ok || !(v >= 0 && v <= high)) {
            printErr(VemoCli::tr("vemo-cli: „--%1“ braucht eine Zahl von 0 bis %2\n")
                         .arg(key)
                         .arg(high));
            return false;
        }
        *value = v;
        return true;
    };
    return spread("spread-speed", kMaxSpeedSpread, &beam->speedSpread)
        && spread("spread-angle", kMaxAngleSpread, &beam->angleSpread);
}

// The beam's flights and what its summary and table read.
struct BeamRun
{
    Beam::Settings settings;
    QList<Beam::Flight> flights;
    QList<int> plateNumbers; // of the snapshot's stoppers
};

QString beamSummary(const BeamRun &beam)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const auto number = [&](double v) { return formatGeneral(v, 6, locale); };
    const Beam::Settings &s = beam.settings;
    QString out = VemoCli::tr("Teilchenstrahl: %1 Teilchen, Geschwindigkeit ±%2 %, Richtung ±%3 °\n")
                      .arg(s.particles)
                      .arg(number(s.speedSpread), number(s.angleSpread));
    const int second = Beam::secondCount(s);
    if (second > 0) {
        out += VemoCli::tr("Zweites Teilchen: %1 von %2, Masse: %3 kg, Ladung: %4 As\n")
                   .arg(second)
                   .arg(s.particles)
                   .arg(number(s.secondMasse), number(s.secondCharge));
    }
    const QList<int> counts = Beam::hitCounts(beam.flights, beam.plateNumbers.size());
    // Listed as info lists the fields: by number.
    QList<int> order(counts.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
        [&](int a, int b) { return beam.plateNumbers.at(a) < beam.plateNumbers.at(b); });
    int hits = 0;
    for (int i : order) {
        out += VemoCli::tr("Treffer auf Feld %1 (Metallplatte): %2")
                   .arg(beam.plateNumbers.at(i))
                   .arg(counts.at(i));
        const QList<double> along = Beam::hitPositions(beam.flights, i);
        if (!along.isEmpty()) {
            const auto [lo, hi] = std::minmax_element(along.begin(), along.end());
            out += VemoCli::tr(", längs der Platte von %1 px bis %2 px")
                       .arg(number(*lo), number(*hi));
        }
        out += QLatin1Char('\n');
        hits += counts.at(i);
    }
    out += VemoCli::tr("Ohne Treffer auf einer Metallplatte: %1\n").arg(beam.flights.size() - hits);
    return out;
}

// The beam's table: each particle's rows after its number, the probe's own
// particle with every computed point (every stride-th), the others with
// the points of their drawn paths.
QByteArray beamCsv(const BeamRun &beam, const Flight &probe, int stride, FlightTableForm form)
{
    const char separator = flightTableSeparator(form);
    QByteArray csv;
    for (const Beam::Flight &f : beam.flights) {
        const QByteArray table = f.member.probe
            ? flightCsv(probe, stride, form)
            : flightTableCsv(f.positions, f.speedsX, f.speedsY, f.times,
                f.member.in.path.meterPerPx, 1, form);
        const qsizetype headerEnd = table.indexOf('\n') + 1;
        if (csv.isEmpty())
            csv = "particle" + QByteArray(1, separator) + table.left(headerEnd);
        const QByteArray prefix = QByteArray::number(f.member.number) + separator;
        for (qsizetype at = headerEnd; at < table.size();) {
            const qsizetype end = table.indexOf('\n', at);
            const qsizetype stop = end < 0 ? table.size() : end + 1;
            csv += prefix + table.mid(at, stop - at);
            at = stop;
        }
    }
    return csv;
}

// Enough of the start of an input to tell its form.
constexpr qint64 kHeadBytes = 64;

// Whether the start of an input can begin the JSON form: white space, then
// an object (or, in a head that may go on, only white space so far).
bool mayBeJson(const QByteArray &head, bool mayGoOn)
{
    for (char c : head) {
        if (c == '{')
            return true;
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    }
    return mayGoOn && !head.isEmpty();
}

// JSON as editors save it: UTF-8 with or without a byte-order mark, or
// UTF-16 with a mark or, recognised by its zero bytes, without one. Turned
// into plain UTF-8; anything else is returned unchanged.
QByteArray jsonAsUtf8(const QByteArray &bytes)
{
    // The mark has to go, because startsLikeJson would stop at its first byte and take the text
    // for an arrangement file.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
    // Without a mark, the place of the zero byte tells the order: "{" is 7B 00 in little endian
    // and 00 7B in big endian.
    std::optional<QStringConverter::Encoding> utf16;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        utf16 = QStringConverter::Utf16; // the mark tells the byte order
    else if (bytes.size() >= 2 && bytes.at(0) != 0 && bytes.at(1) == 0)
        utf16 = QStringConverter::Utf16LE;
    else if (bytes.size() >= 2 && bytes.at(0) == 0 && bytes.at(1) != 0)
        utf16 = QStringConverter::Utf16BE;
    if (!utf16)
        return bytes;
    QStringDecoder decoder(*utf16);
    const QString text = decoder(bytes);
    // Errors are known only after decoding; the input is then returned as it came.
    return decoder.hasError() ? bytes : text.toUtf8();
}

// Whether two names lead to the same existing file (also through links).
bool sameFile(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    // The canonical path is empty for a missing file, so without the first test two missing files
    // would count as the same. An output file that does not exist yet never matches.
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

int infoCommand(const CommandLine &line)
{
    const QString path = line.positional.at(0);
    ArrangementRecords records;
    if (!loadRecords(path, &records))
        return CliFileError;
    if (line.has(QStringLiteral("json")))
        printOut(QString::fromUtf8(arrangementToJson(records)));
    else
        printOut(VemoCli::tr("Anordnung: %1\n").arg(path) + arrangementToText(records));
    return CliSuccess;
}

int runCommand(const CommandLine &line)
{
    const QString path = line.positional.at(0);
    int stride = 1;
    if (line.has(QStringLiteral("every"))) {
        bool ok = false;
        stride = line.options.value(QStringLiteral("every")).toInt(&ok);
        if (!ok || stride < 1) {
            printErr(VemoCli::tr("vemo-cli: „--every“ braucht eine ganze Zahl ab 1\n"));
            return CliRefused;
        }
        if (!line.has(QStringLiteral("csv"))) {
            printErr(onlyWithCsv(QStringLiteral("--every")));
            return CliRefused;
        }
    }
    FlightTableForm form = FlightTableForm::Plain;
    ArrangementRecords records;
    if (const int status = recordsForFlights(line, path, &records, &form); status != CliSuccess)
        return status;
    BeamRun beam;
    if (!beamOfCommandLine(line, records, &beam.settings))
        return CliRefused;
    Flight flight;
    flight.in = FlightRun::inputsOf(records);
    const Integration::PathInputs &in = flight.in.path;
    QString refusal = FlightRun::refusal(
        in.meterPerPx, Integration::relativisticMass(flight.in.restMass, 0), in.adaptiveStepLength);
    if (refusal.isEmpty() && Beam::sendsBeam(beam.settings))
        refusal = Beam::refusal(beam.settings);
    if (!refusal.isEmpty()) {
        complain(path, refusal);
        return CliRefused;
    }
    computeFlight(records, &flight);
    if (Beam::sendsBeam(beam.settings)) {
        beam.flights
            = Beam::run(Beam::members(beam.settings, flight.in), flight.fields);
        beam.plateNumbers = Beam::plateNumbersOf(records);
        // The animation runs until the beam's last particle ends, as in the
        // window; a duration that cannot be told stays the file's.
        const int probeMs
            = FlightRun::animationDurationMs(PathGeometry::polylineLength(flight.positions),
                records.scene.at(Record::Scene::PxPerSec).toDouble());
        const double probeTime = flight.times.isEmpty() ? 0.0 : flight.times.last();
        if (probeMs > 0)
            flight.durationMs = Beam::animationDurationMs(
                probeMs, probeTime, Beam::clockTime(beam.flights, probeTime));
    }
    // Said as the window's status bar says it, beside whatever the command
    // writes.
    const QString notice
        = FlightRun::speedLimitNotice(in.startSpeedX, in.startSpeedY, flight.in.method);
    if (!notice.isEmpty())
        complain(path, notice);

    QString summary = flightSummary(path, flight);
    if (!beam.flights.isEmpty())
        summary += beamSummary(beam);
    if (line.has(QStringLiteral("csv"))) {
        const QString csvPath = line.options.value(QStringLiteral("csv"));
        const QByteArray table = beam.flights.isEmpty() ? flightCsv(flight, stride, form)
                                                        : beamCsv(beam, flight, stride, form);
        if (!writeOutput(csvPath, table))
            return CliFileError;
        // The table owns standard output when it goes there.
        if (csvPath == QLatin1String("-")) {
            printErr(summary);
            return CliSuccess;
        }
    }
    printOut(summary);
    return CliSuccess;
}

int convertCommand(const CommandLine &line)
{
    const QString inPath = line.positional.at(0);
    const QString outPath = line.positional.at(1);
    // Converting a file onto itself would destroy the only copy on any
    // fault; it is also never what was meant.
    if (inPath != QLatin1String("-") && sameFile(inPath, outPath)) {
        complain(outPath, VemoCli::tr("ist die Eingabedatei und wird nicht überschrieben"));
        return CliRefused;
    }
    QFile in;
    if (!openInput(inPath, &in))
        return CliFileError;
    ArrangementRecords records;
    QString reason;
    QByteArray converted;
    // The first bytes tell the form; anything else is refused before the
    // rest is read.
    const QByteArray head = in.peek(kHeadBytes);
    if (!mayBeJson(jsonAsUtf8(head), head.size() == kHeadBytes)) {
        if (!readArrangement(&in, &records, &reason)) {
            complain(inPath,
                reason.isEmpty() ? VemoCli::tr("Die Datei konnte leider nicht geöffnet werden")
                                 : reason);
            return CliFileError;
        }
        converted = arrangementToJson(records);
        return writeOutput(outPath, converted) ? CliSuccess : CliFileError;
    }
    QByteArray bytes;
    if ((!in.isSequential() && in.size() > kMaxArrangementBytes)
        || !readAtMost(&in, kMaxArrangementBytes, &bytes)) {
        complain(inPath, tooLargeReason());
        return CliFileError;
    }
    if (!arrangementFromJson(jsonAsUtf8(bytes), &records, &reason)) {
        complain(inPath, reason);
        return CliFileError;
    }
    QBuffer buffer(&converted);
    buffer.open(QIODevice::WriteOnly);
    // What the reader would refuse (geometry out of range) is not written.
    if (!writeArrangementRecords(&buffer, records)) {
        complain(inPath, VemoCli::tr("Die Datei konnte leider nicht gespeichert werden"));
        return CliFileError;
    }
    return writeOutput(outPath, converted) ? CliSuccess : CliFileError;
}

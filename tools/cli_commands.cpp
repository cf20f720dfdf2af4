#include "arrangementjson.h"
#include "cli.h"
#include "clitexts.h"
#include "core/evaluationtext.h"
#include "core/exactstep.h"
#include "core/flighttable.h"
#include "core/numbertext.h"
#include "probe/graphicsellipseitem.h"
#include "scene/flightreport.h"
#include "scene/simulscene.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <cmath>
#include <optional>

namespace {

// Six significant digits in the default locale, as vemo shows the flight
// time, but without group separators, which read like a decimal comma.
QString shown(double value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return formatGeneral(value, 6, locale);
}

// The recorded points as CSV: every stride-th point and always the last.
QByteArray flightCsv(
    const GraphicsEllipseItem *probe, double meterPerPx, int stride, FlightTableForm form)
{
    return flightTableCsv(probe->pathPositions(), probe->pathSpeedsX(), probe->pathSpeedsY(),
        probe->pathTimes(), meterPerPx, stride, form);
}

QString onlyWithCsv(const QString &option)
{
    return VemoCli::tr("vemo-cli: „%1“ gilt nur zusammen mit „--csv“\n").arg(option);
}

// The evaluation of the flight, the lines the window's data dock shows.
QString evaluationSummary(SimulScene &scene)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const FlightEvaluation::Result result = evaluateLastFlight(&scene);
    const FlightEvaluation::Texts t = FlightEvaluation::texts(result, scene.meterPerPx(), locale);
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

QString flightSummary(const QString &path, SimulScene &scene)
{
    const GraphicsEllipseItem *probe = scene.probeItem();
    const qsizetype n = probe->pathPositions().size();
    QString out = VemoCli::tr("Anordnung: %1\n").arg(path);
    out += VemoCli::tr("Berechnete Punkte: %1\n").arg(n);
    out += VemoCli::tr("Ende der Flugbahn: %1\n").arg(stopReasonText(probe->stopReason()));
    const QString limited = stepLimitNote(&scene);
    if (!limited.isEmpty())
        out += limited + QLatin1Char('\n');
    out += VemoCli::tr("Rechenverfahren: %1\n").arg(Exact::methodLabel(probe->lastMethod()));
    if (n > 0 && probe->pathTimes().size() == n && probe->pathSpeedsX().size() == n
        && probe->pathSpeedsY().size() == n) {
        const double mpp = scene.meterPerPx();
        const QPointF end = probe->pathPositions().last();
        const double vx = probe->pathSpeedsX().last();
        const double vy = probe->pathSpeedsY().last();
        out += VemoCli::tr("Simulierte Flugzeit: %1 s\n").arg(shown(probe->pathTimes().last()));
        out += VemoCli::tr("Endposition: x: %1 px = %2 m, y: %3 px = %4 m\n")
                   .arg(shown(end.x()), shown(end.x() * mpp), shown(end.y()), shown(end.y() * mpp));
        out += VemoCli::tr("Endgeschwindigkeit: x: %1 m/s, y: %2 m/s, Betrag gesamt: %3 m/s\n")
                   .arg(shown(vx), shown(vy), shown(std::sqrt(vx * vx + vy * vy)));
        if (probe->lastMethod() == Exact::Method::Exact
            && probe->stopReason() == GraphicsEllipseItem::StopReason::Stopper) {
            out += VemoCli::tr(
                "Auftreffpunkt auf der Metallplatte (letzter Punkt): x: %1 px, y: %2 px\n")
                       .arg(shown(end.x()), shown(end.y()));
        }
        const double change = Exact::relativeEnergyChange(
            probe->masse(0), probe->pathSpeedsX(), probe->pathSpeedsY());
        const double v0 = std::hypot(probe->pathSpeedsX().first(), probe->pathSpeedsY().first());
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
    out += VemoCli::tr("Dauer der Animation: %1 ms\n").arg(scene.timeLineDuration());
    out += evaluationSummary(scene);
    return out;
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
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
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
    return decoder.hasError() ? bytes : text.toUtf8();
}

// Whether two names lead to the same existing file (also through links).
bool sameFile(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

int infoCommand(const CommandLine &line)
{
    const QString path = line.positional.at(0);
    SimulScene scene;
    if (!loadArrangement(path, &scene))
        return CliFileError;
    const ArrangementRecords records = recordsOfScene(&scene);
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
    if (line.has(QStringLiteral("csv-form"))) {
        if (!flightTableFormFromKey(line.options.value(QStringLiteral("csv-form")), &form)) {
            printErr(VemoCli::tr("vemo-cli: „--csv-form“ braucht „plain“ oder „spreadsheet“\n"));
            return CliRefused;
        }
        if (!line.has(QStringLiteral("csv"))) {
            printErr(onlyWithCsv(QStringLiteral("--csv-form")));
            return CliRefused;
        }
    }
    std::optional<Exact::Method> method;
    Exact::Method named = Exact::Method::Simple;
    if (line.has(QStringLiteral("method"))
        && !Exact::methodFromKey(line.options.value(QStringLiteral("method")), &named)) {
        printErr(VemoCli::tr("vemo-cli: „--method“ braucht „einfach“ oder „genau“\n"));
        return CliRefused;
    }
    if (line.has(QStringLiteral("method")))
        method = named;
    SimulScene scene;
    if (!loadArrangement(path, &scene))
        return CliFileError;
    if (method)
        scene.setIntegrationMethod(*method);
    if (!calculate(path, &scene))
        return CliRefused;

    const QString summary = flightSummary(path, scene);
    if (line.has(QStringLiteral("csv"))) {
        const QString csvPath = line.options.value(QStringLiteral("csv"));
        if (!writeOutput(csvPath, flightCsv(scene.probeItem(), scene.meterPerPx(), stride, form)))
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

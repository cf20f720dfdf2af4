/*
 * Turns the words of a terminal call into one run of a vemo command and its exit status, and
 * supplies the input, output and reporting helpers that the commands share. Control goes from
 * runCli, which settles the language and catches memory exhaustion, to runCommandLine, which
 * checks the words against the table in commands() and hands a filled CommandLine to the chosen
 * function. Helpers that fail print their message themselves and return only false or a status, so
 * a caller passes the failure on without a second message. The error state of stdout is shared by
 * the whole run: writes to it go unchecked and are judged once, at the end of runCli.
 */
#include "cli.h"
#include "app/calculationcheck.h"
#include "app/language.h"
#include "clitexts.h"
#include "core/exactstep.h"
#include "core/filereasons.h"
#include "core/flightrun.h"
#include "core/nativenames.h"
#include "core/safewrite.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace {

// Only marked for translation here, because this constant exists before a language is installed;
// tr(kHelp) looks the text up when it is printed. %1 is the one placeholder and takes the input
// limit in MB, so any other percent sign in the text must not be followed directly by a digit.
const char *const kHelp = QT_TRANSLATE_NOOP("VemoCli",
    "Aufruf: vemo-cli BEFEHL ARGUMENTE [--lang de|en]\n"
    "\n"
    "vemo-cli liest Anordnungen von vemo (.vmo-Dateien), berechnet ihre Flugbahn\n"
    "genau wie vemo und gibt die Ergebnisse im Terminal, als Tabelle oder als Bild aus.\n"
    "\n"
    "Befehle:\n"
    "  info DATEI.vmo [--json]\n"
    "      Zeigt die Einstellungen, die Probeladung und alle Felder (nach\n"
    "      aufsteigendem z-Wert). Mit --json als ein JSON-Objekt.\n"
    "  run DATEI.vmo [--csv AUSGABE.csv] [--every N] [--csv-form plain|spreadsheet]\n"
    "      [--method einfach|genau] [--beam N] [--spread-speed P] [--spread-angle D]\n"
    "      Berechnet die Flugbahn wie beim Wechsel in den Simulationsmodus und\n"
    "      zeigt eine Zusammenfassung. --csv schreibt alle berechneten Punkte als\n"
    "      CSV-Tabelle, mit --every N nur jeden N-ten und immer den letzten;\n"
    "      \"-\" schreibt die Tabelle auf die Standardausgabe (die Zusammenfassung\n"
    "      geht dann auf die Standardfehlerausgabe). --csv-form plain (Standard)\n"
    "      trennt mit Kommas und schreibt Dezimalpunkte; --csv-form spreadsheet\n"
    "      trennt mit Semikolons und schreibt Dezimalkommas, wie eine deutsche\n"
    "      Tabellenkalkulation sie liest, und vermerkt im Kopf, dass y wie auf dem\n"
    "      Bildschirm nach unten wächst. Die Form hängt nicht von --lang ab.\n"
    "      --method rechnet diesmal mit dem genannten Rechenverfahren statt dem\n"
    "      der Anordnung.\n"
    "      --beam N rechnet einen Teilchenstrahl aus N Teilchen (1 bis 1000) vom\n"
    "      Start der Probeladung aus, --spread-speed P mit ±P % der\n"
    "      Startgeschwindigkeit (0 bis 100), --spread-angle D mit ±D ° der\n"
    "      Startrichtung (0 bis 180), gleichmäßig verteilt; sonst gilt der Strahl\n"
    "      der Anordnung. Mit einem Strahl nennt die Zusammenfassung die Treffer\n"
    "      jeder Metallplatte, und jede Zeile der Tabelle beginnt mit der Nummer\n"
    "      des Teilchens (das langsamste zuerst): das Teilchen, das wie die\n"
    "      Probeladung startet, mit allen Punkten, die anderen mit den Punkten\n"
    "      ihrer gezeichneten Bahn.\n"
    "  render DATEI.vmo BILD.png [--size BREITExHOEHE] [--no-path] [--caption]\n"
    "      Zeichnet die Anordnung mit der berechneten Flugbahn als PNG-Bild, so\n"
    "      dass alle Felder und die ganze Flugbahn zu sehen sind (Standardgröße\n"
    "      1200x800). --no-path zeichnet sie ohne Flugbahn. --caption schreibt wie\n"
    "      der Export im Fenster darunter Dateiname, Datum, Teilchen, die Werte\n"
    "      jedes Felds und das Rechenverfahren und zeichnet einen Maßstab.\n"
    "  series DATEI.vmo --vary GRÖSSE --from A --to B --count N --measure MESSWERT\n"
    "      [--log] [--fit proportional|linear|power] [--linearised] [--plate N]\n"
    "      [--method einfach|genau] [--jobs N] [--csv AUSGABE.csv]\n"
    "      [--csv-form plain|spreadsheet]\n"
    "      Eine Messreihe: berechnet die Flugbahn für N Werte einer Größe von A bis\n"
    "      B (gleiche Abstände, mit --log gleiche Verhältnisse; 2 bis 1000 Werte),\n"
    "      parallel auf allen Prozessorkernen (--jobs N: auf N), und zeigt zu jedem\n"
    "      Wert den Messwert. GRÖSSE ist voltage (Beschleunigungsspannung in V, wie\n"
    "      im Editor der Probeladung: die Richtung bleibt, in Ruhe +x), speed\n"
    "      (Startgeschwindigkeit in m/s), angle (Startrichtung in Grad, im\n"
    "      Uhrzeigersinn von +x), mass (kg), charge (As), efield:N (Feldstärke in\n"
    "      V/m), plate-voltage:N (Spannung U = E · (Höhe + 2 px) in V), bfield:N\n"
    "      (Flussdichte in T) oder frequency:N (Frequenz in Hz) des Felds Nummer N,\n"
    "      wie „info“ es zählt. MESSWERT ist radius (Radius des Ausgleichskreises),\n"
    "      end-x, end-y (Endpunkt), hit-x, hit-y (Auftreffpunkt auf einer\n"
    "      Metallplatte, mit --plate N nur auf Feld N), deflection (größte\n"
    "      Ablenkung), time (Flugzeit), speed (Endgeschwindigkeit) oder energy\n"
    "      (kinetische Energie am Ende), alle in SI-Einheiten. --fit legt eine\n"
    "      Ausgleichskurve durch die Messwerte: y = a·x, y = a·x + b oder\n"
    "      y = a·x^n mit dem Exponenten n, jeweils mit dem Bestimmtheitsmaß R².\n"
    "      --linearised nimmt statt y die Potenz y^m, die zu x proportional ist\n"
    "      (etwa r² gegen U), und legt den Ausgleich durch sie. --csv schreibt\n"
    "      die Tabelle (erste Spalte der veränderte Wert, zweite der Messwert,\n"
    "      Einheiten im Kopf) in den Formen von „run“.\n"
    "  convert EIN.json AUS.vmo\n"
    "  convert EIN.vmo AUS.json\n"
    "      Wandelt zwischen der JSON-Form von \"info --json\" und dem Dateiformat\n"
    "      um; die Richtung folgt aus dem Inhalt der Eingabedatei.\n"
    "\n"
    "Eine Eingabedatei „-“ ist die Standardeingabe. Eingaben über %1 MB werden\n"
    "nicht gelesen.\n"
    "\n"
    "Optionen aller Befehle:\n"
    "  --lang de|en\n"
    "      Sprache der Meldungen (sonst die im Fenster gewählte oder die des\n"
    "      Systems); Tabellen, JSON-Form und Dateien sind in jeder Sprache gleich.\n"
    "  -h, --help\n"
    "      Zeigt diese Hilfe.\n"
    "  --version\n"
    "      Zeigt die Version von vemo-cli.\n"
    "  --\n"
    "      Alles danach ist ein Dateiname, auch wenn es mit „-“ beginnt.\n"
    "\n"
    "Rückgabewerte:\n"
    "  0  Erfolg\n"
    "  1  eine Datei ist nicht lesbar, keine Anordnung oder nicht schreibbar\n"
    "  2  falscher Aufruf, oder vemo verweigert die Berechnung\n");

// What the parser knows of one command. Option names stand without their leading dashes, spelled
// as the command functions ask for them through CommandLine::has(); a name listed in neither list
// is refused before the command runs.
struct CommandEntry
{
    const char *name;
    // The exact number of file names, neither a minimum nor a maximum.
    int positionalCount;
    QStringList flags; // options without a value
    QStringList valueOptions; // options with a value
    int (*run)(const CommandLine &);
};

const QList<CommandEntry> &commands()
{
    // Built on the first call and kept until the program ends, so pointers to its entries stay
    // valid. A new option needs its entry here as well as the code that reads it.
    static const QList<CommandEntry> list {
        { "info", 1, { QStringLiteral("json") }, {}, infoCommand },
        { "run", 1, {},
            { QStringLiteral("csv"), QStringLiteral("every"), QStringLiteral("csv-form"),
                QStringLiteral("method"), QStringLiteral("beam"), QStringLiteral("spread-speed"),
                QStringLiteral("spread-angle") },
            runCommand },
        { "render", 2, { QStringLiteral("no-path"), QStringLiteral("caption") },
            { QStringLiteral("size") }, renderCommand },
        { "series", 1, { QStringLiteral("log"), QStringLiteral("linearised") },
            { QStringLiteral("vary"), QStringLiteral("from"), QStringLiteral("to"),
                QStringLiteral("count"), QStringLiteral("measure"), QStringLiteral("fit"),
                QStringLiteral("plate"), QStringLiteral("method"), QStringLiteral("jobs"),
                QStringLiteral("csv"), QStringLiteral("csv-form") },
            seriesCommand },
        { "convert", 2, {}, {}, convertCommand },
    };
    return list;
}

// Returns the status along with printing, so that a caller can refuse with a single return
// statement. The message is joined on, not filled in through arg(), so a percent sign typed by the
// user stays as it is.
int usageError(const QString &message)
{
    printErr(QStringLiteral("vemo-cli: ") + message + QLatin1Char('\n')
        + VemoCli::tr("Hilfe: vemo-cli --help") + QLatin1Char('\n'));
    return CliRefused;
}

// The arguments before "--": after it every word is a file name.
QStringList optionWords(const QStringList &arguments)
{
    // For "info -- --help" this leaves only "info", so "--help" there is a file name and does not
    // print the help.
    const qsizetype end = arguments.indexOf(QLatin1String("--"));
    return end < 0 ? arguments : arguments.mid(0, end);
}

} // namespace

// Flushed at once, so that text on standard output and standard error appears in the order it was
// printed when both go to the same terminal. A failed write is not reported here; it leaves the
// stream's error flag set, which runCli reads.
void printOut(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void printErr(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void complain(const QString &subject, const QString &message)
{
    // Both texts go into one arg() call, which fills the places in a single pass. With two chained
    // calls, a file name containing "%2" would be taken for the place of the message.
    printErr(QStringLiteral("vemo-cli: %1: %2\n").arg(subject, message));
}

// Parses in three stages: help and version, then the command word, then the words after it. The
// command must come first; "--json info a.vmo" is refused because "--json" is looked up as a
// command.
static int runCommandLine(const QStringList &arguments)
{
    // Searched over all the words before anything is checked, so help is shown even for an
    // otherwise wrong call: "run --csv --help" prints it and does not take "--help" as the value
    // of --csv.
    for (const QString &argument : optionWords(arguments)) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            printOut(VemoCli::tr(kHelp).arg(kMaxArrangementBytes / (1024 * 1024)));
            return CliSuccess;
        }
        if (argument == QLatin1String("--version")) {
            printOut(QStringLiteral("vemo-cli %1\n").arg(QStringLiteral(VEMO_VERSION)));
            return CliSuccess;
        }
    }
    if (arguments.isEmpty())
        return usageError(VemoCli::tr("kein Befehl angegeben"));

    const QString word = arguments.first();
    const CommandEntry *entry = nullptr;
    // The list is returned by reference, so the address of an entry outlives this loop. The names
    // differ, so at most one entry matches.
    for (const CommandEntry &candidate : commands()) {
        if (word == QLatin1String(candidate.name))
            entry = &candidate;
    }
    if (!entry)
        return usageError(VemoCli::tr("unbekannter Befehl „%1“").arg(word));

    CommandLine line;
    bool onlyFileNames = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Only the first "--" reached here is a switch and is dropped; a later one is itself a
        // file name.
        if (!onlyFileNames && argument == QLatin1String("--")) {
            onlyFileNames = true;
            continue;
        }
        // A single dash does not make an option: "-", which stands for standard input or output,
        // arrives as a file name.
        if (onlyFileNames || !argument.startsWith(QLatin1String("--"))) {
            line.positional << argument;
            continue;
        }
        QString name = argument.mid(2);
        QString value;
        // Split at the first equals sign only, so "--csv=a=b.csv" gives the name "csv" and the
        // value "a=b.csv".
        const int equals = name.indexOf(QLatin1Char('='));
        const bool inlineValue = equals >= 0;
        if (inlineValue) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        // A flag written with a value, such as "--json=1", fails this test, is not among the value
        // options either and so ends in the refusal below.
        if (entry->flags.contains(name) && !inlineValue) {
            line.options.insert(name, QString());
        } else if (entry->valueOptions.contains(name)) {
            if (!inlineValue) {
                if (i + 1 >= arguments.size())
                    return usageError(VemoCli::tr("„--%1“ braucht einen Wert").arg(name));
                // The next word is the value whatever it looks like, which lets "--from -5" and
                // "--csv -" work. Advancing i keeps the loop from reading that word again as an
                // option or a file name.
                value = arguments.at(++i);
            }
            // An option given twice keeps its last value, as insert() replaces the earlier one.
            // Whether the value makes sense is for the command to check.
            line.options.insert(name, value);
        } else {
            return usageError(VemoCli::tr("„%1“ ist keine Option von „%2“").arg(argument, word));
        }
    }
    // Commands index line.positional directly, without looking at its size, and depend on this
    // check. It comes after the loop because file names and options may be mixed in any order.
    if (line.positional.size() != entry->positionalCount)
        return usageError(
            VemoCli::tr("„%1“ erwartet %n Dateinamen", nullptr, entry->positionalCount).arg(word));
    return entry->run(line);
}

int runCli(const QStringList &commandLine)
{
    // The language is chosen first, so that every message of the command,
    // the refusal of an unknown language included, is in it.
    QStringList arguments = commandLine;
    const Languages::LanguageArgument language = Languages::takeLanguageArgument(&arguments);
    Languages::installLanguage(
        QCoreApplication::instance(), Languages::chosenLanguage(language.language));
    int status = CliFileError;
    try {
        // A faulty --lang is refused before the other words are looked at, so not even --help is
        // answered then.
        status = language.problem == Languages::LanguageArgument::NoProblem
            ? runCommandLine(arguments)
            : usageError(language.errorText());
    } catch (const std::bad_alloc &) {
        // Every input is bounded; should memory still run out (a tight
        // limit), the command fails with a message instead of an abort.
        printErr(QStringLiteral("vemo-cli: ") + VemoCli::tr("nicht genug Arbeitsspeicher")
            + QLatin1Char('\n'));
        status = CliFileError;
    }
    // Everything a command printed must have arrived: a full disk or a closed
    // file behind standard output is a failure, not a success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain(VemoCli::tr("Standardausgabe"),
            VemoCli::tr("Die Ausgabe konnte leider nicht geschrieben werden"));
        // A command that had already failed keeps its own status: a refusal stays 2 and does not
        // become 1.
        return status == CliSuccess ? int(CliFileError) : status;
    }
    return status;
}

QString cannotOpenText(const QString &path)
{
    // An empty answer means that no reason was found. A general input/output error then takes its
    // place, so that the brackets in the message are not left empty.
    QString why = FileReasons::whyNotReadableNative(NativeNames::of(path));
    if (why.isEmpty())
        why = FileReasons::ofSystemError(EIO, FileReasons::Access::Reading);
    return VemoCli::tr("Die Datei konnte leider nicht geöffnet werden (%1)").arg(why);
}

QString cannotSaveText(const QString &reason)
{
    return reason.isEmpty()
        ? VemoCli::tr("Die Datei konnte leider nicht gespeichert werden")
        : VemoCli::tr("Die Datei konnte leider nicht gespeichert werden (%1)").arg(reason);
}

bool openInput(const QString &path, QFile *file)
{
    if (path == QLatin1String("-")) {
        // The QFile does not take ownership of stdin here; closing it leaves the stream open.
        if (file->open(stdin, QIODevice::ReadOnly))
            return true;
        complain(path, cannotOpenText(path));
        return false;
    }
    // Opened by the system's bytes of the name, which a name that is no
    // valid text in its encoding needs.
    const QByteArray native = NativeNames::of(path);
    QString why = FileReasons::whyNotReadableNative(native);
    if (why.isEmpty()) {
        // O_CLOEXEC keeps the descriptor from being inherited by a program that this process might
        // start.
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        // On success the QFile owns the descriptor and closes it when it is closed or destroyed,
        // so the caller has only the QFile to look after.
        if (fd >= 0 && file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return true;
        // errno describes the failure only if ::open itself failed. If the descriptor was good but
        // QFile refused it, errno may be left over from something else, hence EIO.
        why = FileReasons::ofSystemError(fd < 0 ? errno : EIO, FileReasons::Access::Reading);
        if (fd >= 0)
            ::close(fd);
    }
    complain(path, VemoCli::tr("Die Datei konnte leider nicht geöffnet werden (%1)").arg(why));
    return false;
}

namespace {

// Reads an arrangement file as the window's Open does; on failure reports
// the file and the reason.
bool readArrangementFile(const QString &path, ArrangementRecords *read)
{
    QFile file;
    if (!openInput(path, &file))
        return false;
    QString reason;
    if (!readArrangement(&file, read, &reason)) {
        // The reader may fail without giving a reason; the general sentence then stands in for it.
        complain(path,
            reason.isEmpty() ? VemoCli::tr("Die Datei konnte leider nicht geöffnet werden")
                             : reason);
        return false;
    }
    return true;
}

// A notice, not a failure: callers go on and return true. It goes to standard error, so the output
// of "info --json" stays valid JSON.
void complainOutOfRange(const QString &path)
{
    complain(path, VemoCli::tr("Werte außerhalb des Bereichs wurden angepasst"));
}

} // namespace

bool loadArrangement(const QString &path, SimulScene *scene)
{
    // Read completely into local records first, so a file that cannot be read leaves the scene
    // untouched.
    ArrangementRecords read;
    if (!readArrangementFile(path, &read))
        return false;
    // The window's rule for values that its controls cannot show, so that
    // both compute the same flight.
    if (openArrangement(scene, read))
        complainOutOfRange(path);
    return true;
}

bool loadRecords(const QString &path, ArrangementRecords *opened)
{
    // Kept apart from *opened, which is assigned only after a successful read and then holds the
    // adjusted values, not those of the file.
    ArrangementRecords read;
    if (!readArrangementFile(path, &read))
        return false;
    bool outOfRange = false;
    *opened = FlightRun::openedRecords(read, &outOfRange);
    if (outOfRange)
        complainOutOfRange(path);
    return true;
}

bool calculate(const QString &path, SimulScene *scene)
{
    // An empty text means that the calculation was carried out; any other text is the reason why
    // it was refused.
    const QString refusal = calculateDetached(scene);
    if (!refusal.isEmpty()) {
        complain(path, refusal);
        return false;
    }
    // Said as the window's status bar says it, beside whatever the command
    // writes.
    const QString notice = speedLimitNotice(scene);
    if (!notice.isEmpty())
        complain(path, notice);
    return true;
}

// Sets *form in every case, so a caller has a defined form without the option too. The value is
// checked before the need for --csv, so a misspelt form is named first; a valid "--csv-form
// spreadsheet" without --csv is still refused.
static bool tableFormOption(const CommandLine &line, FlightTableForm *form)
{
    *form = FlightTableForm::Plain;
    if (!line.has(QStringLiteral("csv-form")))
        return true;
    if (!flightTableFormFromKey(line.options.value(QStringLiteral("csv-form")), form)) {
        printErr(VemoCli::tr("vemo-cli: „--csv-form“ braucht „plain“ oder „spreadsheet“\n"));
        return false;
    }
    if (!line.has(QStringLiteral("csv"))) {
        printErr(VemoCli::tr("vemo-cli: „%1“ gilt nur zusammen mit „--csv“\n")
                     .arg(QStringLiteral("--csv-form")));
        return false;
    }
    return true;
}

// *given separates "not named" from a named method; without the option *method is left alone and
// must not be read as a choice.
static bool methodOption(const CommandLine &line, Exact::Method *method, bool *given)
{
    *given = line.has(QStringLiteral("method"));
    if (*given && !Exact::methodFromKey(line.options.value(QStringLiteral("method")), method)) {
        printErr(VemoCli::tr("vemo-cli: „--method“ braucht „einfach“ oder „genau“\n"));
        return false;
    }
    return true;
}

int recordsForFlights(const CommandLine &line, const QString &path, ArrangementRecords *records,
    FlightTableForm *form)
{
    Exact::Method named = Exact::Method::Simple;
    bool methodGiven = false;
    // Checked before the file is touched, so a wrong call gives status 2 even if the file is
    // missing as well. The second check is skipped once the first has failed, which keeps it to
    // one message.
    if (!tableFormOption(line, form) || !methodOption(line, &named, &methodGiven))
        return CliRefused;
    if (!loadRecords(path, records))
        return CliFileError;
    // Must follow loadRecords, which overwrites the records as a whole and would undo it. The
    // entire settings record is replaced, only in memory; the file keeps its method.
    if (methodGiven)
        records->settings = settingsRecord(named);
    return CliSuccess;
}

// The bytes are written exactly as given, with no conversion of text or line ends, so tables and
// arrangement files can both pass through here.
bool writeOutput(const QString &path, const QByteArray &bytes)
{
    if (path == QLatin1String("-")) {
        // A failing standard output is reported once, when the command ends.
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        return true;
    }
    QString reason;
    // The name is handed over as the system's bytes, as in openInput, so a name that is not valid
    // text can be written as well. An empty reason is allowed for by cannotSaveText.
    if (!writeNativeFileSafely(NativeNames::of(path), bytes, &reason)) {
        complain(path, cannotSaveText(reason));
        return false;
    }
    return true;
}

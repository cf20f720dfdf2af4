#pragma once

#include "core/calculationmethod.h"
#include "core/flighttable.h"
#include "scene/arrangementscene.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QFile;
class SimulScene;

// Exit statuses of vemo-cli.
enum CliStatus {
    CliSuccess = 0,
    CliFileError = 1, // a file cannot be read, is no arrangement, or cannot be written
    CliRefused = 2 // wrong usage, or vemo refuses the calculation
};

// Runs one command line (without the program name) and returns the status;
// output to standard output that did not arrive makes it fail (status 1).
// "--lang de|en" (before any "--") is taken out first and chooses the
// language of the messages, over the window's remembered choice and the
// system's; it is installed into the running application.
int runCli(const QStringList &arguments);

// Terminal output, UTF-8.
void printOut(const QString &text);
void printErr(const QString &text);
// One line "vemo-cli: <subject>: <message>" on standard error.
void complain(const QString &subject, const QString &message);

// The command line of one command after the command word: positional
// arguments and options ("--name value", "--name=value", or a bare flag).
struct CommandLine
{
    QStringList positional;
    QMap<QString, QString> options;
    bool has(const QString &name) const { return options.contains(name); }
};

// "The file could not be opened", with why (FileReasons::whyNotReadable).
QString cannotOpenText(const QString &path);
// "The file could not be saved", with why, when the reason is known.
QString cannotSaveText(const QString &reason);

// Opens an input file named on the command line for reading; "-" is standard
// input. Opened by the name's own bytes (NativeNames). On failure reports the
// name and the reason and returns false.
bool openInput(const QString &path, QFile *file);

// Opens and reads an arrangement file as the window's Open does and applies
// it to the fresh scene; on failure reports the file and the reason and
// returns false.
bool loadArrangement(const QString &path, SimulScene *scene);
// The same without a scene: the records as a scene holds them once opened
// (FlightRun::openedRecords), for the commands that need no picture.
bool loadRecords(const QString &path, ArrangementRecords *opened);

// The calculation that entering simulation mode performs, after the window's
// checks; false (reported) when vemo refuses it.
bool calculate(const QString &path, SimulScene *scene);

// Writes bytes to a file (through writeFileSafely: the old file stays unless
// everything was written), or to standard output for "-", whose failure
// runCli reports when the command ends.
bool writeOutput(const QString &path, const QByteArray &bytes);

// What run and series compute from: the options they share, --csv-form
// (only together with --csv; Plain without it) and --method (the
// arrangement's own without it), checked before the file is read, then the
// file's records (loadRecords) with that method. CliSuccess, or the status of
// what failed, said on standard error.
int recordsForFlights(const CommandLine &line, const QString &path, ArrangementRecords *records,
    FlightTableForm *form);

int infoCommand(const CommandLine &line);
int runCommand(const CommandLine &line);
int renderCommand(const CommandLine &line);
int seriesCommand(const CommandLine &line);
int convertCommand(const CommandLine &line);

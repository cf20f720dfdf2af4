/*
 * Sorts the words after the program name into one decision: run, print help, print the version, or
 * refuse with a message. The full parse first asks the early check and looks at files and unknown
 * options only if that answers Run. Texts are translated at the moment of the call, so a
 * translation must be installed beforehand.
 */
#include "app/startarguments.h"
#include "app/abouttext.h"

#include <QCoreApplication>

namespace {

// The texts' translation context.
struct StartText
{
    Q_DECLARE_TR_FUNCTIONS(StartArguments)
};

bool isHelp(const QString &argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

bool isVersion(const QString &argument)
{
    return argument == QLatin1String("--version") || argument == QLatin1String("-v");
}

} // namespace

StartArguments::Action earlyStartAction(const QStringList &arguments)
{
    StartArguments::Action action = StartArguments::Run;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        if (isHelp(argument))
            return StartArguments::Help;
        // Only noted, while help returns at once: "-v -h" gives Help, in either order.
        if (isVersion(argument))
            action = StartArguments::Version;
    }
    return action;
}

StartArguments parseStartArguments(const QStringList &arguments)
{
    StartArguments result;
    result.action = earlyStartAction(arguments);
    if (result.action != StartArguments::Run)
        return result;
    QStringList files;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        // Only the first "--" is dropped; in "-- --" the second one is a file name. A lone "-"
        // also counts as a file name.
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-'))
            && argument != QLatin1String("-")) {
            result.action = StartArguments::Refuse;
            result.message = StartText::tr("unbekannte Option „%1“").arg(argument);
            return result;
        } else {
            files << argument;
        }
    }
    // Checked after the loop, so an unknown option is reported first: "a b -x" complains about
    // "-x".
    if (files.size() > 1) {
        result.action = StartArguments::Refuse;
        result.message = StartText::tr("vemo öffnet nur eine Datei, nicht %1").arg(files.size());
        return result;
    }
    if (!files.isEmpty())
        result.file = files.first();
    return result;
}

QString startHelpText()
{
    // Ends with its own newline, because runVemo prints the text unchanged.
    return StartText::tr(
        "Aufruf: vemo [DATEI.vmo]\n"
        "\n"
        "vemo - Simulation von Bewegten Ladungen in elektrischen und magnetischen Feldern.\n"
        "Mit einem Dateinamen öffnet vemo diese Anordnung beim Start.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help     zeigt diese Hilfe\n"
        "  -v, --version  zeigt die Version von vemo\n"
        "  --lang de|en   Sprache der Texte (sonst die gewählte oder die des Systems)\n");
}

QString startVersionText()
{
    return QStringLiteral("vemo %1\n").arg(programVersion());
}

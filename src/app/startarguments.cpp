#include "app/startarguments.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("vemo", text);
}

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
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-'))
            && argument != QLatin1String("-")) {
            result.action = StartArguments::Refuse;
            result.message = tr("unbekannte Option „%1“").arg(argument);
            return result;
        } else {
            files << argument;
        }
    }
    if (files.size() > 1) {
        result.action = StartArguments::Refuse;
        result.message = tr("vemo öffnet nur eine Datei, nicht %1").arg(files.size());
        return result;
    }
    if (!files.isEmpty())
        result.file = files.first();
    return result;
}

QString startHelpText()
{
    return tr("Aufruf: vemo [DATEI.vmo]\n"
              "\n"
              "vemo - Simulation von Bewegten Ladungen in elektrischen und magnetischen Feldern.\n"
              "Mit einem Dateinamen öffnet vemo diese Anordnung beim Start.\n"
              "\n"
              "Optionen:\n"
              "  -h, --help     zeigt diese Hilfe\n"
              "  -v, --version  zeigt die Version von vemo\n");
}

QString startVersionText()
{
    return QStringLiteral("vemo %1\n").arg(QStringLiteral(VEMO_VERSION));
}

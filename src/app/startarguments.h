#pragma once

#include <QString>
#include <QStringList>

// What the command line of vemo asks for: "vemo [DATEI.vmo]", "--help",
// "--version". The toolkit's own options (-platform, -style, ...) are taken
// out by the application object before these are read.
struct StartArguments
{
    enum Action { Run, Help, Version, Refuse };
    Action action = Run;
    QString file; // to open at start; empty for none
    QString message; // why the command line is refused
};

// Reads the arguments after the program name. "--" ends the options, so a
// file name may start with '-'.
StartArguments parseStartArguments(const QStringList &arguments);
// Whether --help or --version is asked for: answered before the toolkit
// starts, so they also work without a display.
StartArguments::Action earlyStartAction(const QStringList &arguments);

QString startHelpText();
QString startVersionText();

#pragma once

#include <QProcess>
#include <QStringList>

#include <functional>

// vemo-cli started as a process, as a user's shell would.
struct CliResult
{
    int status = -1; // -1: did not finish normally within two minutes
    QByteArray out;
    QByteArray err;
};

struct CliSetup
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::function<void()> inChild; // run in the child before vemo-cli starts (limits)
    QString standardOutputFile; // e.g. /dev/full; empty: read by the test
    QString standardInputFile; // empty: the bytes below through a pipe
    QByteArray standardInput;
};

inline CliResult runCliProgram(
    const QString &program, const QStringList &arguments, const CliSetup &setup = {})
{
    QProcess process;
    process.setProcessEnvironment(setup.environment);
    if (setup.inChild)
        process.setChildProcessModifier(setup.inChild);
    if (!setup.standardOutputFile.isEmpty())
        process.setStandardOutputFile(setup.standardOutputFile);
    if (!setup.standardInputFile.isEmpty())
        process.setStandardInputFile(setup.standardInputFile);
    process.start(program, arguments);
    if (setup.standardInputFile.isEmpty()) {
        if (process.waitForStarted())
            process.write(setup.standardInput);
        process.closeWriteChannel();
    }
    CliResult result;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

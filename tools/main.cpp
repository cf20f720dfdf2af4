#include "cli.h"
#include "core/nativenames.h"

#include <QApplication>

#include <cstdio>
#include <new>

namespace {

QtMessageHandler g_qtHandler = nullptr;

// Qt's own notes and warnings (fonts, platform plug-in) are not for the user
// of a terminal tool; the commands report real failures themselves.
void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && g_qtHandler)
        g_qtHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    // The scene's items create widgets, so a QApplication is needed; without a
    // display it runs on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_qtHandler = qInstallMessageHandler(quietMessages);
    try {
        QApplication app(argc, argv);
        NativeNames::rememberArguments(argc, argv);
        QStringList arguments = app.arguments();
        arguments.removeFirst();
        return runCli(arguments);
    } catch (const std::bad_alloc &) {
        // Before the language is known (runCli reports it in the language).
        std::fputs("vemo-cli: nicht genug Arbeitsspeicher\n", stderr);
        return CliFileError;
    }
}

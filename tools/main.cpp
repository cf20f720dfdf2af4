#include "app/language.h"
#include "cli.h"
#include "core/nativenames.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <memory>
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

// The toolkit's own options, which its window-system application takes out
// of the command line (with "-" or "--"): without one the other commands
// take them out the same way, so that every command line means what it
// meant. Options that take the next argument even when it is missing, those
// that take it only when there is one, and flags.
const char *const kValueOptions[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon", "qwindowtitle" };
const char *const kValueOptionsIfGiven[] = { "session", "style", "stylesheet" };
const char *const kFlags[] = { "reverse", "widgetcount", "testability", "qdevel" };

template<typename List> bool listed(const List &names, const QString &name)
{
    for (const char *candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

QStringList withoutToolkitOptions(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &word = arguments.at(i);
        const QString name = word.startsWith(QLatin1String("--")) ? word.mid(2)
            : word.startsWith(QLatin1Char('-'))                   ? word.mid(1)
                                                                  : QString();
        if (name.isEmpty()) {
            kept << word;
        } else if (listed(kFlags, name) || name.startsWith(QLatin1String("style="))
            || name.startsWith(QLatin1String("stylesheet="))) {
            continue;
        } else if (listed(kValueOptions, name)) {
            ++i;
        } else if (listed(kValueOptionsIfGiven, name) && i + 1 < arguments.size()) {
            ++i;
        } else {
            kept << word;
        }
    }
    return kept;
}

// Only "render" draws: it builds the window's scene, whose items create
// widgets. Every other command works on the records and the core alone and
// loads no display platform.
bool drawsPicture(const QStringList &arguments)
{
    QStringList words = withoutToolkitOptions(arguments);
    Languages::takeLanguageArgument(&words);
    return !words.isEmpty() && words.first() == QLatin1String("render");
}

} // namespace

int main(int argc, char *argv[])
{
    g_qtHandler = qInstallMessageHandler(quietMessages);
    try {
        QStringList given;
        for (int i = 1; i < argc; ++i)
            given << QString::fromLocal8Bit(argv[i]);
        std::unique_ptr<QCoreApplication> app;
        QStringList arguments;
        if (drawsPicture(given)) {
            // Without a display it draws on the offscreen platform.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QApplication>(argc, argv);
            arguments = app->arguments();
            arguments.removeFirst();
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
            arguments = withoutToolkitOptions(app->arguments().mid(1));
        }
        NativeNames::rememberArguments(argc, argv);
        return runCli(arguments);
    } catch (const std::bad_alloc &) {
        // Before the language is known (runCli reports it in the language).
        std::fputs("vemo-cli: nicht genug Arbeitsspeicher\n", stderr);
        return CliFileError;
    }
}

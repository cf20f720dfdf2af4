#include "app/language.h"
#include "cli.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

namespace {

QtMessageHandler g_qtHandler = nullptr;

// Qt's own notes and warnings (fonts, platform plug-in) are not for the user
// of a terminal tool; the commands report real failures themselves.
void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && g_qtHandler)
        g_qtHandler(type, context, message);
}

// Only "render" draws: it builds the window's scene, whose items create
// widgets. Every other command works on the records and the core alone and
// loads no display platform.
bool drawsPicture(int argc, char *argv[])
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    Languages::takeLanguageArgument(&words);
    return !words.isEmpty() && words.first() == QLatin1String("render");
}

} // namespace

int main(int argc, char *argv[])
{
    g_qtHandler = qInstallMessageHandler(quietMessages);
    std::unique_ptr<QCoreApplication> app;
    if (drawsPicture(argc, argv)) {
        // Without a display it draws on the offscreen platform.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList arguments = app->arguments();
    arguments.removeFirst();
    return runCli(arguments);
}

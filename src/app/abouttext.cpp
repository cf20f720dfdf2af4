/*
 * Assembles the About box text from translated paragraphs and supplies the version and build
 * stamps that go into it. The overload without arguments passes this build's stamps to the one
 * that takes them as parameters, so the text can also be produced for a fixed date and time.
 */
#include "app/abouttext.h"

#include <QCoreApplication>
#include <QStringList>

QString aboutText(const QString &buildDate, const QString &buildTime)
{
    // Built anew on each call, so the translations in force at that moment apply. The empty
    // strings become blank lines.
    const QStringList lines = {
        QCoreApplication::translate("AboutText",
            "vemo - Simulation von Bewegten Ladungen in elektrischen und magnetischen "
            "Feldern. "),
        QCoreApplication::translate("AboutText", "Version %1").arg(programVersion()),
        QCoreApplication::translate("AboutText",
            "Geschrieben 2026 von den vemo-Entwicklern für den Physikunterricht an "
            "Schulen."),
        QString(),
        QCoreApplication::translate("AboutText",
            "vemo ist freie Software unter der GNU General Public License, Version 3 "
            "oder (nach Ihrer Wahl) jeder späteren Version: "
            "https://www.gnu.org/licenses/gpl-3.0.html"),
        QString(),
        QCoreApplication::translate("AboutText",
            "Die Symbole sind eigene Zeichnungen von vemo und stehen unter derselben "
            "Lizenz (GNU GPL Version 3 oder später, "
            "https://www.gnu.org/licenses/gpl-3.0.html)."),
        QString(),
        // The date and time keep the compiler's form in every language.
        QCoreApplication::translate("AboutText", "Dieses Binary wurde kompiliert am %1 um %2 Uhr")
            .arg(buildDate, buildTime),
    };
    return lines.join(QLatin1Char('\n'));
}

QString programVersion()
{
    // VEMO_VERSION must expand to a string literal, since QStringLiteral accepts nothing else.
    return QStringLiteral(VEMO_VERSION);
}

QString buildDate()
{
    // Fixed when this source file is compiled, so relinking alone does not renew it.
    return QStringLiteral(__DATE__);
}

QString buildTime()
{
    return QStringLiteral(__TIME__);
}

QString aboutText()
{
    return aboutText(buildDate(), buildTime());
}

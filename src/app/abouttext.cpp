#include "app/abouttext.h"

#include <QStringList>

QString aboutText(const QString &buildDate, const QString &buildTime)
{
    const QStringList lines = {
        QStringLiteral("vemo - Simulation von Bewegten Ladungen in elektrischen und magnetischen "
                       "Feldern. "),
        QStringLiteral("Geschrieben 2026 von den vemo-Entwicklern für den Physikunterricht an "
                       "Schulen."),
        QString(),
        QStringLiteral("vemo ist freie Software unter der GNU General Public License, Version 3 "
                       "oder (nach Ihrer Wahl) jeder späteren Version: "
                       "https://www.gnu.org/licenses/gpl-3.0.html"),
        QString(),
        QStringLiteral("Die Symbole sind eigene Zeichnungen von vemo und stehen unter derselben "
                       "Lizenz (GNU GPL Version 3 oder später, "
                       "https://www.gnu.org/licenses/gpl-3.0.html)."),
        QString(),
        QStringLiteral("Dieses Binary wurde kompiliert am ") + buildDate + QStringLiteral(" um ")
            + buildTime + QStringLiteral(" Uhr"),
    };
    return lines.join(QLatin1Char('\n'));
}

QString buildDate()
{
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

#pragma once

#include <QSettings>

// The user's settings of vemo (recent files, presentation mode, language):
// one file for the window and vemo-cli.
inline QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vemo"),
        QStringLiteral("vemo"));
}

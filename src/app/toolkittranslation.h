#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

// Loads the toolkit's own German texts (qtbase) into the application, so
// that the standard dialogs and buttons (file dialogs, "Ja"/"Nein") speak
// German like the rest of the program, whatever the system locale. Returns
// false when the translation is not installed; the program runs on with the
// toolkit's English texts then.
bool installToolkitTranslation(QCoreApplication *application);

// The same for any language code ("de"): the installed translator (owned by
// the application), or null when it is not there.
QTranslator *loadToolkitTranslation(QCoreApplication *application, const QString &code);

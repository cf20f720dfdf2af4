/*
 * Loads the installed qtbase catalogue for a language code and installs it in the application; the
 * German variant only reports whether that worked.
 */
#include "app/toolkittranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator *loadToolkitTranslation(QCoreApplication *application, const QString &code)
{
    if (!application)
        return nullptr;
    auto *translator = new QTranslator(application);
    if (!translator->load(
            QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        // Otherwise a failed attempt would stay behind as a child of the application.
        delete translator;
        return nullptr;
    }
    return translator;
}

bool installToolkitTranslation(QCoreApplication *application)
{
    return loadToolkitTranslation(application, QStringLiteral("de")) != nullptr;
}

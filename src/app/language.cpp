/*
 * Decides which language the program speaks and installs the translators for it. The choice falls
 * from the command line to the settings to the system, and installLanguage then replaces the
 * translators of the previous call. An unusable settings entry is held in a static string between
 * the two steps, so chosenLanguage has to run before installLanguage for the note about it to
 * appear. The installed language and the list of translators are shared state of the module,
 * without locking.
 */
#include "app/language.h"
#include "app/toolkittranslation.h"
#include "app/usersettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace Languages {

namespace {

    const char *const kLanguageKey = "language";

    Language g_installed = Language::German;

    // Translators this module installed, so that a second call replaces them
    // instead of stacking a second language on top.
    QList<QTranslator *> &installedTranslators()
    {
        static QList<QTranslator *> list;
        return list;
    }

} // namespace

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("de");
}

// Spaces around the code and its case do not matter, but a region does: " DE " is German, "de-DE"
// is nothing.
std::optional<Language> languageFromCode(const QString &code)
{
    const QString c = code.trimmed().toLower();
    if (c == QLatin1String("de"))
        return Language::German;
    if (c == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

// Only the first entry decides, so "fr" followed by "de" gives English. The separator is part of
// the test, so that a longer code beginning with "de" is not taken for German.
Language languageOfUiLanguages(const QStringList &uiLanguages)
{
    if (uiLanguages.isEmpty())
        return Language::English;
    // "de", "de-DE", "de_AT", ...: only the language counts.
    const QString first = uiLanguages.first().toLower();
    return first == QLatin1String("de") || first.startsWith(QLatin1String("de-"))
            || first.startsWith(QLatin1String("de_"))
        ? Language::German
        : Language::English;
}

Language systemLanguage()
{
    // The UI languages follow LANGUAGE first, then the locale variables, as
    // message catalogues do; the C locale gives "C", so English.
    return languageOfUiLanguages(QLocale::system().uiLanguages());
}

std::optional<Language> rememberedLanguage()
{
    return languageFromCode(userSettings().value(QLatin1String(kLanguageKey)).toString());
}

// Nothing as the language removes the entry, which leaves the decision to the system again.
void rememberLanguage(std::optional<Language> language)
{
    QSettings settings = userSettings();
    if (language)
        settings.setValue(QLatin1String(kLanguageKey), languageCode(*language));
    else
        settings.remove(QLatin1String(kLanguageKey));
}

namespace {

// A language entry of the settings that names no language vemo has, kept
// until a language is installed and the note about it can be written in it.
QString &unknownRememberedCode()
{
    static QString code;
    return code;
}

void noteUnknownRememberedCode()
{
    // The code is cleared once the note is written, so a later change of language does not repeat
    // it.
    QString &code = unknownRememberedCode();
    if (code.isEmpty())
        return;
    const QByteArray note = QCoreApplication::translate("Language",
        "Hinweis: die gespeicherte Sprache „%1“ ist unbekannt (de oder en); es gilt die Sprache "
        "des Systems.\n")
                                .arg(code)
                                .toUtf8();
    std::fwrite(note.constData(), 1, size_t(note.size()), stderr);
    std::fflush(stderr);
    code.clear();
}

} // namespace

Language chosenLanguage(std::optional<Language> commandLine)
{
    // With a choice on the command line the settings are not read, so a bad entry there brings no
    // note.
    if (commandLine)
        return *commandLine;
    const QString stored = userSettings().value(QLatin1String(kLanguageKey)).toString();
    if (!stored.isEmpty() && !languageFromCode(stored))
        unknownRememberedCode() = stored;
    if (const auto remembered = rememberedLanguage())
        return *remembered;
    return systemLanguage();
}

QString LanguageArgument::errorText() const
{
    switch (problem) {
    case MissingCode:
        return QCoreApplication::translate("Language", "--lang braucht eine Sprache: de oder en");
    case UnknownCode:
        return QCoreApplication::translate("Language", "unbekannte Sprache „%1“ (de oder en)")
            .arg(code);
    case NoProblem:
        break;
    }
    return QString();
}

LanguageArgument takeLanguageArgument(QStringList *arguments)
{
    LanguageArgument result;
    // The index moves on only past words that stay, since a removal brings the next word to the
    // same place. In "vemo --lang en a.vmo" two words go at index 1, and "a.vmo" is then looked at
    // there.
    for (int i = 0; i < arguments->size();) {
        const QString word = arguments->at(i);
        if (word == QLatin1String("--"))
            break;
        QString code;
        int taken = 0;
        if (word == QLatin1String("--lang")) {
            if (i + 1 >= arguments->size()) {
                result.problem = LanguageArgument::MissingCode;
                // The lone word is taken out as well, so the caller does not meet it again as an
                // argument.
                arguments->removeAt(i);
                return result;
            }
            code = arguments->at(i + 1);
            taken = 2;
        } else if (word.startsWith(QLatin1String("--lang="))) {
            // 7 is the length of "--lang="; nothing after the sign gives an empty code, which
            // counts as unknown.
            code = word.mid(7);
            taken = 1;
        } else {
            ++i;
            continue;
        }
        for (int k = 0; k < taken; ++k)
            arguments->removeAt(i);
        // The first unknown code ends the search: it is already out of the list, while later
        // language arguments remain in it.
        const auto language = languageFromCode(code);
        if (!language) {
            result.problem = LanguageArgument::UnknownCode;
            result.code = code;
            return result;
        }
        result.language = language;
    }
    return result;
}

static bool installTranslators(QCoreApplication *application, Language language);

bool installLanguage(QCoreApplication *application, Language language)
{
    const bool installed = installTranslators(application, language);
    // Comes after the translators, so that the note is in the new language; it is written even
    // when loading failed.
    noteUnknownRememberedCode();
    return installed;
}

static bool installTranslators(QCoreApplication *application, Language language)
{
    if (!application)
        return false;
    for (QTranslator *t : installedTranslators()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    installedTranslators().clear();
    // Set before anything is loaded: after a failure installedLanguage() still reports the
    // language asked for, not the previous one.
    g_installed = language;
    if (language == Language::German) {
        QTranslator *toolkit = loadToolkitTranslation(application, QStringLiteral("de"));
        if (!toolkit)
            return false;
        installedTranslators().append(toolkit);
        return true;
    }
    // The toolkit speaks English by itself; only vemo's texts are needed.
    auto *own = new QTranslator(application);
    if (!own->load(QStringLiteral(":/i18n/vemo_en.qm"))
        || !QCoreApplication::installTranslator(own)) {
        // The application is its parent and would otherwise keep the unused translator until it
        // ends.
        delete own;
        return false;
    }
    installedTranslators().append(own);
    return true;
}

Language installedLanguage()
{
    return g_installed;
}

} // namespace Languages

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

// The language of vemo's texts. German is the language the texts are
// written in; English comes from the embedded translation (vemo_en.qm).
namespace Languages {

enum class Language { German, English };

// "de" / "en", as on the command line and in the settings.
QString languageCode(Language language);
// Reads "de" or "en" (any case); nothing for anything else.
std::optional<Language> languageFromCode(const QString &code);

// German for a German system (its first UI language is German), English for
// every other one, the C locale included.
Language systemLanguage();
Language languageOfUiLanguages(const QStringList &uiLanguages);

// The language chosen in the window's menu; nothing when the system decides.
std::optional<Language> rememberedLanguage();
void rememberLanguage(std::optional<Language> language);

// The command line's choice over the remembered one over the system's.
Language chosenLanguage(std::optional<Language> commandLine);

// Takes "--lang CODE" and "--lang=CODE" out of the arguments (all of them
// before "--"; the last one counts). A missing or unknown code is kept as a
// problem; its text is made when asked for, so that it comes out in the
// language installed by then.
struct LanguageArgument
{
    enum Problem { NoProblem, MissingCode, UnknownCode };
    std::optional<Language> language;
    Problem problem = NoProblem;
    QString code; // the unknown code
    QString errorText() const; // empty without a problem
};
LanguageArgument takeLanguageArgument(QStringList *arguments);

// Installs vemo's texts and the toolkit's own (file dialogs, buttons) for
// the language into the application. Returns false when a translation could
// not be loaded; the program then runs on with what it has.
bool installLanguage(QCoreApplication *application, Language language);
// The language installed last (German before any call).
Language installedLanguage();

} // namespace Languages

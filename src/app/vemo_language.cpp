// Ansicht > Sprache: the language of the texts, remembered for the next
// start. The texts are set once when the window is built, so a new language
// takes effect with a new start; the window offers to restart at once.
#include "app/language.h"
#include "app/vemo.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include <cstdio>

namespace {

// The texts' translation context.
struct LanguageMenuText
{
    Q_DECLARE_TR_FUNCTIONS(LanguageMenu)
};

// The menu's entries, as the choice stored with each action.
enum LanguageChoice { SystemChoice, GermanChoice, EnglishChoice };

std::optional<Languages::Language> languageOfChoice(int choice)
{
    switch (choice) {
    case GermanChoice:
        return Languages::Language::German;
    case EnglishChoice:
        return Languages::Language::English;
    default:
        return std::nullopt;
    }
}

} // namespace

void vemo::createLanguageMenu()
{
    viewMenu->addSeparator();
    languageMenu = viewMenu->addMenu(LanguageMenuText::tr("Sp&rache"));
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    languageMenu->menuAction()->setObjectName(QStringLiteral("languageMenuAct"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    const std::optional<Languages::Language> remembered = Languages::rememberedLanguage();
    const struct
    {
        LanguageChoice choice;
        const char *objectName;
        QString text;
        QString tip;
    } entries[] = {
        { SystemChoice, "systemLanguageAct", LanguageMenuText::tr("&Wie das System"),
            LanguageMenuText::tr(
                "Die Sprache des Systems verwenden (Deutsch für ein deutsches System, sonst "
                "Englisch)") },
        // Each language in its own name, so that it can be found whatever
        // language is shown now.
        { GermanChoice, "germanLanguageAct", QStringLiteral("&Deutsch"),
            LanguageMenuText::tr("Die Texte auf Deutsch zeigen") },
        { EnglishChoice, "englishLanguageAct", QStringLiteral("&English"),
            LanguageMenuText::tr("Die Texte auf Englisch zeigen") },
    };
    for (const auto &entry : entries) {
        QAction *action = languageMenu->addAction(entry.text);
        action->setObjectName(QLatin1String(entry.objectName));
        action->setStatusTip(entry.tip);
        action->setCheckable(true);
        action->setChecked(languageOfChoice(entry.choice) == remembered);
        group->addAction(action);
        const int choice = entry.choice;
        connect(action, &QAction::triggered, this, [this, choice] { chooseLanguage(choice); });
    }
}

void vemo::chooseLanguage(int choice)
{
    const std::optional<Languages::Language> language = languageOfChoice(choice);
    Languages::rememberLanguage(language);
    const Languages::Language wanted = language ? *language : Languages::systemLanguage();
    if (wanted == Languages::installedLanguage())
        return;
    QMessageBox box(QMessageBox::Question, LanguageMenuText::tr("Sprache"),
        LanguageMenuText::tr("Die gewählte Sprache gilt ab dem nächsten Start von vemo."),
        QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("languageRestartBox"));
    box.setInformativeText(LanguageMenuText::tr("Soll vemo jetzt neu gestartet werden?"));
    QPushButton *restart
        = box.addButton(LanguageMenuText::tr("Jetzt &neu starten"), QMessageBox::AcceptRole);
    restart->setObjectName(QStringLiteral("restartNowButton"));
    QPushButton *later = box.addButton(LanguageMenuText::tr("&Später"), QMessageBox::RejectRole);
    later->setObjectName(QStringLiteral("restartLaterButton"));
    box.setDefaultButton(later);
    box.exec();
    if (box.clickedButton() == restart)
        restartVemo();
}

void vemo::restartVemo()
{
    // Closing asks about unsaved changes first; "Abbrechen" keeps this
    // window and starts nothing.
    const QString file = currentFile();
    if (!close())
        return;
    QStringList arguments;
    if (!file.isEmpty())
        arguments << QStringLiteral("--") << file;
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments)) {
        const QByteArray text
            = (LanguageMenuText::tr(
                   "vemo konnte nicht neu gestartet werden; bitte von Hand starten.")
                + QLatin1Char('\n'))
                  .toLocal8Bit();
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    }
}

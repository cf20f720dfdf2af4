// The language of the texts: how it is chosen (command line, the menu's
// remembered choice, the system), the translators it installs, and the
// Ansicht > Sprache menu driven with real clicks.
#include "testsupport.h"

#include "app/language.h"
#include "app/vemo.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

using Languages::Language;
// Makes the optional language known to Qt's metatype system, so that a test column can hold it.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<Language>)

namespace {

// Opens the store in which the program keeps the remembered language, so the tests can read and
// write the raw value. Each call makes a new object; a temporary one writes its changes at the end
// of the statement.
QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vemo"),
        QStringLiteral("vemo"));
}

// Clicks the entry of an open menu as a person does.
void clickMenuEntry(QMenu *menu, QAction *action)
{
    // popup returns at once, where exec would block until the menu closes, so the test can go on
    // to click.
    menu->popup(QPoint(40, 40));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The entry's rectangle is in the menu's own coordinates, just what the mouse functions
    // expect. It is read once the menu is shown and laid out.
    const QPoint at = menu->actionGeometry(action).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

// Goes from the pure functions (system list, command line, order of precedence) to the translators
// and then to whole windows. The remembered choice lives in the user's settings and the installed
// language in the application; both outlast a single test.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row, also after a failed one. Without it the test that
    // installs English would leave the menu test, which expects "Sp&rache", with English titles.
    void cleanup()
    {
        Languages::rememberLanguage(std::nullopt);
        Languages::installLanguage(QCoreApplication::instance(), Language::German);
    }

    void uiLanguages_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("german");
        QTest::newRow("de") << QStringList { "de" } << true;
        // The system may name one language in several forms; the first entry already decides.
        QTest::newRow("de-DE first") << QStringList { "de-DE", "de-Latn-DE", "de" } << true;
        QTest::newRow("Austria") << QStringList { "de-AT" } << true;
        QTest::newRow("Switzerland, underscore") << QStringList { "de_CH" } << true;
        // German further down the list does not count: with "en-GB" in front the answer is not
        // German.
        QTest::newRow("German only second") << QStringList { "en-GB", "de" } << false;
        QTest::newRow("English") << QStringList { "en-US" } << false;
        QTest::newRow("French") << QStringList { "fr-FR" } << false;
        // Lower Sorbian, spoken in Germany, is not German.
        QTest::newRow("dsb") << QStringList { "dsb-DE" } << false;
        QTest::newRow("C locale") << QStringList { "C" } << false;
        QTest::newRow("nothing") << QStringList {} << false;
    }

    void uiLanguages()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, german);
        // The rows with false only demand that the result is not German; they do not say which
        // language it is.
        QCOMPARE(Languages::languageOfUiLanguages(uiLanguages) == Language::German, german);
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("rest");
        QTest::addColumn<std::optional<Language>>("language");
        QTest::addColumn<int>("problem");
        // The problem travels as an int, so its enum needs no metatype of its own.
        const int none = Languages::LanguageArgument::NoProblem;
        const int missing = Languages::LanguageArgument::MissingCode;
        const int unknown = Languages::LanguageArgument::UnknownCode;
        const std::optional<Language> en = Language::English;
        const std::optional<Language> de = Language::German;
        const std::optional<Language> nothing;
        QTest::newRow("before a file")
            << QStringList { "--lang", "en", "a.vmo" } << QStringList { "a.vmo" } << en << none;
        QTest::newRow("after a file")
            << QStringList { "a.vmo", "--lang=de" } << QStringList { "a.vmo" } << de << none;
        QTest::newRow("any case") << QStringList { "--lang", "EN" } << QStringList {} << en << none;
        // Both language options are taken out and "--help" stays; "de" comes later than "en" and
        // wins.
        QTest::newRow("the last counts") << QStringList { "--lang", "en", "--help", "--lang=de" }
                                         << QStringList { "--help" } << de << none;
        QTest::newRow("none") << QStringList { "a.vmo" } << QStringList { "a.vmo" } << nothing
                              << none;
        // After "--" everything is a file name, also "--lang".
        QTest::newRow("after --") << QStringList { "--", "--lang", "en" }
                                  << QStringList { "--", "--lang", "en" } << nothing << none;
        // An option without its code is removed all the same, so it cannot be taken for a file
        // name later.
        QTest::newRow("missing") << QStringList { "a.vmo", "--lang" } << QStringList { "a.vmo" }
                                 << nothing << missing;
        // The unknown code goes together with its option, and the file behind it stays in the
        // list.
        QTest::newRow("unknown") << QStringList { "--lang", "fr", "a.vmo" }
                                 << QStringList { "a.vmo" } << nothing << unknown;
        // An equals sign with nothing after it counts as an unknown code, not as a missing one.
        QTest::newRow("empty") << QStringList { "--lang=" } << QStringList {} << nothing << unknown;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, rest);
        QFETCH(std::optional<Language>, language);
        QFETCH(int, problem);
        // The call removes the language options from the list it is given, so the list is compared
        // with the expected rest only afterwards.
        const Languages::LanguageArgument taken = Languages::takeLanguageArgument(&arguments);
        QCOMPARE(arguments, rest);
        QVERIFY(taken.language == language);
        QCOMPARE(int(taken.problem), problem);
        // There is an error text exactly when there is a problem.
        QCOMPARE(taken.errorText().isEmpty(), problem == Languages::LanguageArgument::NoProblem);
    }

    // The message is put together when it is asked for, not when the arguments are read: the same
    // result object answers in German first and in English after the switch.
    void refusalFollowsTheInstalledLanguage()
    {
        QStringList arguments { "--lang", "xx" };
        const Languages::LanguageArgument taken = Languages::takeLanguageArgument(&arguments);
        QCOMPARE(taken.errorText(), QStringLiteral("unbekannte Sprache „xx“ (de oder en)"));
        QVERIFY(Languages::installLanguage(QCoreApplication::instance(), Language::English));
        QCOMPARE(taken.errorText(), QStringLiteral("unknown language “xx” (de or en)"));
    }

    void commandLineOverMenuOverSystem()
    {
        // CTest runs with LANGUAGE=de: the system is German.
        QCOMPARE(Languages::systemLanguage(), Language::German);
        // An empty optional stands for a command line without a language. With nothing remembered
        // either, the system decides.
        QCOMPARE(Languages::chosenLanguage(std::nullopt), Language::German);
        Languages::rememberLanguage(Language::English);
        QCOMPARE(userSettings().value("language").toString(), QStringLiteral("en"));
        QVERIFY(Languages::rememberedLanguage() == Language::English);
        QCOMPARE(Languages::chosenLanguage(std::nullopt), Language::English);
        // The remembered choice is still English here, so German can only come from the argument.
        QCOMPARE(Languages::chosenLanguage(Language::German), Language::German);
        // A value nobody wrote (an edited file) counts as no choice.
        userSettings().setValue("language", "klingonisch");
        QVERIFY(!Languages::rememberedLanguage());
        QCOMPARE(Languages::chosenLanguage(std::nullopt), Language::German);
        Languages::rememberLanguage(std::nullopt);
        // Forgetting removes the key itself and does not store an empty value.
        QVERIFY(!userSettings().contains("language"));
    }

    void installedTranslatorsReplaceEachOther()
    {
        QCoreApplication *app = QCoreApplication::instance();
        // A function, so that each call looks the text up anew. The source text is German, so only
        // the English result proves a translator at work; for the button text below, whose source
        // is English, it is the other way round.
        const auto later = [] { return QCoreApplication::translate("LanguageMenu", "&Später"); };
        // The toolkit's own button text, from qtbase_de in German.
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };

        QVERIFY(Languages::installLanguage(app, Language::English));
        QCOMPARE(Languages::installedLanguage(), Language::English);
        QCOMPARE(later(), QStringLiteral("&Later"));
        QCOMPARE(cancel(), QStringLiteral("Cancel"));

        QVERIFY(Languages::installLanguage(app, Language::German));
        QCOMPARE(Languages::installedLanguage(), Language::German);
        QCOMPARE(later(), QStringLiteral("&Später"));
        QCOMPARE(cancel(), QStringLiteral("Abbrechen"));

        // Installing twice does not stack: back to German is German again.
        QVERIFY(Languages::installLanguage(app, Language::English));
        // A second English translator left behind could still turn the text into "&Later" after
        // the change to German.
        QVERIFY(Languages::installLanguage(app, Language::English));
        QVERIFY(Languages::installLanguage(app, Language::German));
        QCOMPARE(later(), QStringLiteral("&Später"));
    }

    // The language is installed before the window is built, so the menus are made with English
    // texts from the start.
    void windowBuiltInEnglishSpeaksEnglish()
    {
        QVERIFY(Languages::installLanguage(QCoreApplication::instance(), Language::English));
        vemo window;
        auto *menu = window.findChild<QMenu *>(QStringLiteral("languageMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("La&nguage"));
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("systemLanguageAct"))->text(),
            QStringLiteral("&Same as the system"));
        // Each language keeps its own name.
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("germanLanguageAct"))->text(),
            QStringLiteral("&Deutsch"));
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("englishLanguageAct"))->text(),
            QStringLiteral("&English"));
    }

    void menuRemembersTheChoice()
    {
        vemo window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *menu = window.findChild<QMenu *>(QStringLiteral("languageMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Sp&rache"));
        QAction *system = window.findChild<QAction *>(QStringLiteral("systemLanguageAct"));
        QAction *german = window.findChild<QAction *>(QStringLiteral("germanLanguageAct"));
        QAction *english = window.findChild<QAction *>(QStringLiteral("englishLanguageAct"));
        QVERIFY(system && german && english);
        QCOMPARE(system->text(), QStringLiteral("&Wie das System"));
        // Nothing chosen yet: the system decides.
        QVERIFY(system->isChecked());
        QVERIFY(!german->isChecked() && !english->isChecked());

        // German is what runs: choosing it asks nothing.
        int boxes = 0;
        // A modal box can hold up the click that opened it until it is closed. The timer goes on
        // firing in the box's own event loop and presses the button from there.
        QTimer watcher;
        QString boxText;
        connect(&watcher, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->objectName() != QLatin1String("languageRestartBox"))
                return;
            // Each box is counted once, because the click below closes it before the next look.
            ++boxes;
            boxText = box->text();
            auto *later = box->findChild<QPushButton *>(QStringLiteral("restartLaterButton"));
            QVERIFY(later);
            QCOMPARE(later->text(), QStringLiteral("&Später"));
            // The restart button is only looked for, never pressed; the test needs its window to
            // stay.
            QVERIFY(box->findChild<QPushButton *>(QStringLiteral("restartNowButton")));
            QTest::mouseClick(later, Qt::LeftButton);
        });
        watcher.start(20);

        clickMenuEntry(menu, german);
        // Waits until the menu has closed, since the same menu is opened again below.
        QTRY_VERIFY(menu->isHidden());
        QVERIFY(german->isChecked());
        QVERIFY(Languages::rememberedLanguage() == Language::German);
        QCOMPARE(boxes, 0);

        // English differs from what runs: the window says when it applies
        // and offers a restart; "Später" keeps the window.
        clickMenuEntry(menu, english);
        // One box in all: the German choice before added none, and the English one adds the first.
        QTRY_COMPARE(boxes, 1);
        QCOMPARE(
            boxText, QStringLiteral("Die gewählte Sprache gilt ab dem nächsten Start von vemo."));
        QVERIFY(english->isChecked());
        QVERIFY(Languages::rememberedLanguage() == Language::English);
        QVERIFY(window.isVisible());
        // The choice is stored, but the running program keeps its language until the next start.
        QCOMPARE(Languages::installedLanguage(), Language::German);

        // Back to the system's (German here): the choice is forgotten, and
        // as German runs, nothing is asked.
        clickMenuEntry(menu, system);
        QTRY_VERIFY(!Languages::rememberedLanguage());
        QVERIFY(system->isChecked());
        // Still one, so the return to the system's language opened no further box.
        QCOMPARE(boxes, 1);

        // A new window shows the remembered choice checked.
        Languages::rememberLanguage(Language::English);
        // Built after the choice was stored, because the check mark is expected from the start.
        vemo next;
        QVERIFY(next.findChild<QAction *>(QStringLiteral("englishLanguageAct"))->isChecked());
        QVERIFY(!next.findChild<QAction *>(QStringLiteral("systemLanguageAct"))->isChecked());

        // A stored language vemo does not have: the system's runs, and the
        // menu shows that choice, not a stale one.
        userSettings().setValue("language", "xx");
        // An unusable stored value gives the same answer as no value at all.
        QCOMPARE(Languages::chosenLanguage(std::nullopt), Languages::systemLanguage());
        vemo third;
        QVERIFY(third.findChild<QAction *>(QStringLiteral("systemLanguageAct"))->isChecked());
        QVERIFY(!third.findChild<QAction *>(QStringLiteral("englishLanguageAct"))->isChecked());
        QVERIFY(!third.findChild<QAction *>(QStringLiteral("germanLanguageAct"))->isChecked());
        Languages::rememberLanguage(std::nullopt);
    }
};

VEMO_TEST_MAIN(TestLanguage)
#include "tst_language.moc"

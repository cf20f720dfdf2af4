// The main window in English and in German: the texts of its actions,
// menus, docks and tool bars, its message boxes as they really appear, the
// texts composed with placeholders, the accelerators of the menus and the
// program's --help.

#include "testsupport.h"

#include "app/dialogs.h"
#include "app/language.h"
#include "app/vemo.h"
#include "scene/simulscene.h"

#include <QAbstractButton>
#include <QAction>
#include <QDate>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <memory>

using Languages::Language;

namespace {

// VEMO_EXAMPLES_DIR has to be a string literal from the build, because the slash is joined to it
// at compile time. The name is appended as it stands, without a check that such a file exists.
QString example(const QString &name)
{
    return QStringLiteral(VEMO_EXAMPLES_DIR "/") + name;
}

// What a message box showed, and which of its buttons was clicked.
struct ShownBox
{
    QString title;
    QString text;
    // Keyed by role, so two buttons of the same role leave one entry, the one visited last. A role
    // the box lacks yields an empty string from value(), which makes a comparison fail rather than
    // crash.
    QMap<QMessageBox::ButtonRole, QString> buttons;
};

// Answers the next message box that comes up modally by a mouse click on its
// button of 'role', remembering what it showed.
void answerNextBox(ShownBox *shown, QMessageBox::ButtonRole role)
{
    // The timer has no parent and outlives this function; it removes itself once it has found its
    // box.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, shown, role] {
        // Other modal widgets and a box not yet on screen are passed over; the next tick, 20 ms
        // later, looks again.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the click, since handling the click may run events and a further tick
        // would answer a second time. deleteLater() rather than delete, because this lambda is
        // running inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        shown->title = box->windowTitle();
        shown->text = box->text();
        QAbstractButton *answer = nullptr;
        // The texts are read before the click, while the box is still open. The loop goes on after
        // a match so that the other buttons are recorded as well.
        for (QAbstractButton *button : box->buttons()) {
            shown->buttons.insert(box->buttonRole(button), button->text());
            if (box->buttonRole(button) == role)
                answer = button;
        }
        // Without a button of the wanted role the box is still closed, so that the test goes on to
        // its comparisons instead of hanging in the modal loop.
        if (answer)
            QTest::mouseClick(answer, Qt::LeftButton);
        else
            box->reject();
    });
    timer->start();
}

// The accelerator letter of a menu text, lower case; none for a text
// without one ("&&" is a plain ampersand).
QChar accelerator(const QString &text)
{
    // Stops one short of the end, so a lone "&" as last character marks nothing and an empty text
    // never enters the loop.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        // Skips the second half of "&&", which would otherwise be taken for the start of a marker.
        // In "R&&D &x" the pair at 1 and 2 is passed over, and the "&" at 5 yields 'x'.
        ++i;
    }
    return QChar();
}

// Every accelerator that occurs twice among the entries of one menu (or
// the menu bar), with the menu's title.
QStringList clashingAccelerators(const QString &where, const QList<QAction *> &actions)
{
    QStringList clashes;
    QMap<QChar, QString> taken;
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        const QChar key = accelerator(action->text());
        if (!key.isNull()) {
            // The first holder of a letter stays in the map. Three entries sharing one letter
            // therefore give two messages, both naming the first entry.
            if (taken.contains(key))
                clashes << where + QStringLiteral(": ") + taken.value(key) + QStringLiteral(" / ")
                        + action->text();
            else
                taken.insert(key, action->text());
        }
        if (QMenu *sub = action->menu())
            clashes << clashingAccelerators(sub->title(), sub->actions());
    }
    return clashes;
}

// Every entry of the menu and its submenus that has no accelerator, and
// every accelerator taken twice within one menu. A menu that fills itself as
// it opens is filled first.
QStringList acceleratorFaults(QMenu *menu)
{
    // Has to come before actions(), which returns the list as it is at the time of the call;
    // entries added by a slot of this signal would be missing from a list taken earlier.
    Q_EMIT menu->aboutToShow();
    const QList<QAction *> entries = menu->actions();
    QStringList faults = clashingAccelerators(menu->title(), entries);
    for (QAction *action : entries) {
        if (action->isSeparator())
            continue;
        if (accelerator(action->text()).isNull())
            faults << menu->title() + QStringLiteral(": no accelerator in ") + action->text();
        if (QMenu *sub = action->menu()) {
            const QStringList inner = acceleratorFaults(sub);
            // The submenu's clashes were counted by clashingAccelerators.
            for (const QString &fault : inner) {
                // The wording serves as the mark that tells the two kinds of fault apart, so it
                // must stay the same as in the message put together above. Without this filter a
                // clash inside a submenu would be listed once for each level above it as well.
                if (fault.contains(QStringLiteral(": no accelerator in ")))
                    faults << fault;
            }
        }
    }
    return faults;
}

// The buttons of a message box that give no accelerator or share one.
QStringList buttonAcceleratorFaults(const ShownBox &box)
{
    QStringList faults;
    QMap<QChar, QString> taken;
    for (const QString &text : box.buttons) {
        const QChar key = accelerator(text);
        if (key.isNull())
            faults << QStringLiteral("no accelerator in ") + text;
        else if (taken.contains(key))
            faults << taken.value(key) + QStringLiteral(" / ") + text;
        else
            taken.insert(key, text);
    }
    return faults;
}

// What one run of the program left behind. The status stays at -1, with both texts empty, if the
// program did not finish in time or crashed; no test expects that value, so such a run fails its
// comparison.
struct ProgramRun
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the built program in a process of its own and waits for it. 'language' reaches it through
// its LANGUAGE variable alone, so the environment of the test program is left untouched.
ProgramRun runProgram(const QStringList &arguments, const QString &language)
{
    // Standard output and standard error arrive as separate channels, which lets the tests require
    // that help goes to the one and refusals to the other.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    // A private runtime folder, so that the toolkit does not remark on its
    // absence in the refusals read here.
    QTemporaryDir runtime;
    // The folder is deleted when 'runtime' goes out of scope, so the object has to live until the
    // program has ended. The refusals are compared in full, and a single extra line on standard
    // error would fail them.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VEMO_PATH), arguments);
    ProgramRun run;
    // Up to a minute is allowed. After a crash exitCode() would mean nothing, so the default
    // result goes back instead.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Compared with the program's output as a whole, so spaces, blank lines and the final line break
// count. A new option has to be entered here too.
const char kEnglishHelp[]
    = "Usage: vemo [FILE.vmo]\n"
      "\n"
      "vemo - simulation of moving charges in electric and magnetic fields.\n"
      "Given a file name, vemo opens that arrangement at start-up.\n"
      "\n"
      "Options:\n"
      "  -h, --help     shows this help\n"
      "  -v, --version  shows the version of vemo\n"
      "  --lang de|en   language of the texts (otherwise the chosen one or the system's)\n";

} // namespace

// Texts that a window takes while it is built are read from two shared windows, one per language.
// Tests that change the arrangement or bring up real message boxes build a window of their own
// instead, so the shared ones keep the state they started with. The slots run in the order of
// their declaration, and each row is framed by init() and cleanup().
class TestWindowEnglish : public QObject
{
    Q_OBJECT

    // One window per language, built while its language was installed.
    std::unique_ptr<vemo> m_english;
    std::unique_ptr<vemo> m_german;
    // The dialog functions as they were before the running row. Tests put lambdas into
    // Dialogs::current(), and cleanup() writes this copy back over them.
    Dialogs m_saved;

    // The language has to be installed before the window is constructed, because the texts are set
    // during construction. Afterwards German is installed again, the state from which each test
    // starts, whichever language the window was built in.
    static std::unique_ptr<vemo> windowIn(Language language)
    {
        Languages::installLanguage(QCoreApplication::instance(), language);
        auto window = std::make_unique<vemo>();
        window->show();
        Languages::installLanguage(QCoreApplication::instance(), Language::German);
        return window;
    }

    // A window whose language stays installed for the messages it shows
    // (cleanup() goes back to German).
    static std::unique_ptr<vemo> windowSpeaking(Language language)
    {
        // Installing the language a second time is needed because windowIn() ends in German.
        // Without it an English window would put up German questions, as texts composed on demand
        // follow the language installed at that moment.
        std::unique_ptr<vemo> window = windowIn(language);
        Languages::installLanguage(QCoreApplication::instance(), language);
        return window;
    }

    // A language other than "en" gets the German window. The fixture keeps ownership, and the
    // pointer is valid between initTestCase() and cleanupTestCase().
    vemo *windowOf(const QString &language)
    {
        return language == QLatin1String("en") ? m_english.get() : m_german.get();
    }

    // The data tables give each row in both languages.
    static void bothLanguages(
        const char *name, const QStringList &english, const QStringList &german)
    {
        // One call makes two rows, "openAct en" and "openAct de" for instance. 'name' serves both
        // as the row's label and as the object name the test looks up. The calling function must
        // have declared the columns language, name and texts in this order and with these types,
        // since the values are streamed by position.
        QTest::addRow("%s en", name)
            << QStringLiteral("en") << QString::fromLatin1(name) << english;
        QTest::addRow("%s de", name) << QStringLiteral("de") << QString::fromLatin1(name) << german;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Starts without a remembered language. According to the program's help a chosen language
        // comes before the system's, so a leftover choice could decide where a test means another
        // language to.
        Languages::rememberLanguage(std::nullopt);
        m_english = windowIn(Language::English);
        m_german = windowIn(Language::German);
        // The windows must really be on screen before the slots run. A failure here makes Qt Test
        // skip the remaining test functions.
        QVERIFY(QTest::qWaitForWindowExposed(m_english.get()));
        QVERIFY(QTest::qWaitForWindowExposed(m_german.get()));
    }

    void cleanupTestCase()
    {
        // Widgets must be destroyed while the application object still exists, so this is not left
        // to the destructor of the test object.
        m_english.reset();
        m_german.reset();
    }

    // Runs before each data row, not just once for each test function.
    void init() { m_saved = Dialogs::current(); }

    // Qt Test calls this after a failed comparison too, although the test function has returned
    // early by then. Code at the end of a test would be skipped in that case, so the resetting
    // belongs here.
    void cleanup()
    {
        Dialogs::current() = m_saved;
        Languages::installLanguage(QCoreApplication::instance(), Language::German);
    }

    // Text, tool tip and status tip of representative actions.
    void actions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        // Three entries in a fixed order: text, tool tip, status tip. actions() reads them by
        // index.
        QTest::addColumn<QStringList>("texts");
        bothLanguages("openAct", { "&Open...", "Open... (Ctrl+O)", "Open an arrangement" },
            { "&Öffnen...", "Öffnen... (Strg+O)", "Die Anordnung öffnen" });
        bothLanguages("saveAsAct",
            { "Save &As...", "Save As... (Ctrl+Shift+S)", "Save the arrangement under a new name" },
            { "Speichern &unter...", "Speichern unter... (Strg+Umschalt+S)",
                "Die Anordnung unter einem neuen Namen speichern" });
        bothLanguages("resetAllAct",
            { "&Reset all", "Reset all", "Reset all values and delete all fields" },
            { "&Alles Zurücksetzen", "Alles Zurücksetzen",
                "Alle Werte Zurücksetzen und alle Felder Löschen" });
        bothLanguages("exportPictureAct",
            { "P&icture...", "Picture",
                "Save the arrangement with its flight path as a PNG, SVG or PDF file" },
            { "&Bild...", "Bild",
                "Die Anordnung mit der Flugbahn als PNG-, SVG- oder PDF-Datei speichern" });
        bothLanguages("exitAct", { "&Quit", "Quit (Ctrl+Q)", "Quit vemo" },
            { "&Beenden", "Beenden (Strg+Q)", "vemo beenden" });
        bothLanguages("sceneModeAct1",
            { "Add electric field", "Add electric field", "Add an electric field" },
            { "Elektrisches Feld hizufügen", "Elektrisches Feld hizufügen",
                "Ein elekrisches Feld hizufügen" });
        bothLanguages("sceneModeAct3",
            { "Add metal plate", "Add metal plate", "Add a metal plate that absorbs the charge" },
            { "Metallplatte hizufügen", "Metallplatte hizufügen",
                "Eine Metallplatte Hizufügen, die die Ladung absorbiert" });
        bothLanguages("simulModeAct",
            { "&Simulation mode", "Simulation mode (Ctrl+R)",
                "Calculates the flight path and switches to simulation mode" },
            { "&Simulationsmodus", "Simulationsmodus (Strg+R)",
                "Berechnet die Flugbahn und wechselt in den Simulationsmodus" });
        // The key in the tool tip is written in the window's language as well: Space becomes
        // Leertaste, just as Ctrl becomes Strg and Shift becomes Umschalt in the other rows.
        bothLanguages("playPauseAct",
            { "Start and pause animation", "Start and pause animation (Space)",
                "Start the animation or pause it on its way" },
            { "Animation starten und pausieren", "Animation starten und pausieren (Leertaste)",
                "Animation starten oder unterwegs anhalten" });
        bothLanguages("undoAct", { "&Undo", "Undo (Ctrl+Z)", "Undo the last step" },
            { "&Rückgängig", "Rückgängig (Strg+Z)", "Den letzten Schritt rückgängig machen" });
        bothLanguages("zoomResetAct",
            { "&Actual size", "Actual size (Ctrl+0)", "Show the view at actual size (100%)" },
            { "&Originalgröße", "Originalgröße (Strg+0)",
                "Die Ansicht in Originalgröße (100 %) zeigen" });
        bothLanguages("followProbeAct",
            { "Follow c&harge", "Follow charge",
                "The view follows the charge during the animation" },
            { "La&dung verfolgen", "Ladung verfolgen",
                "Die Ansicht folgt der Ladung während der Animation" });
        bothLanguages("measureAct",
            { "Measure", "Measure", "Measure the distance and the angle between two points" },
            { "Messen", "Messen", "Abstand und Winkel zwischen zwei Punkten messen" });
        bothLanguages("whatsThisAct",
            { "&What's This?", "What's This? (Shift+F1)", "Click a field to learn what it means" },
            { "&Was ist das?", "Was ist das? (Umschalt+F1)",
                "Ein Feld anklicken, um zu erfahren, was es bedeutet" });
        // An empty third text requires that the action has no status tip; it does not leave the
        // tip unchecked.
        bothLanguages("probeDockToggleAct", { "&Test charge", "Test charge", "" },
            { "&Probleladung", "Probleladung", "" });
        bothLanguages("simulSettingsDockToggleAct",
            { "General (&simulation)", "General (simulation)", "" },
            { "Allgemeines (&Simulation)", "Allgemeines (Simulation)", "" });
    }
    // The comparisons are exact, so a moved "&" in the text or a changed shortcut in the tool tip
    // fails the row.
    void actions()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        auto *action = windowOf(language)->findChild<QAction *>(name);
        // A renamed object gives a null pointer, and the test must stop here, with the name in the
        // message, before using it.
        QVERIFY2(action, qPrintable(name));
        QCOMPARE(action->text(), texts.at(0));
        QCOMPARE(action->toolTip(), texts.at(1));
        QCOMPARE(action->statusTip(), texts.at(2));
    }

    // Menus, docks, tool bars and the other titles of the window.
    void titles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        // A list of one entry, so that bothLanguages() can fill this table and the one of
        // actions() alike.
        QTest::addColumn<QStringList>("texts");
        bothLanguages("fileMenu", { "&File" }, { "&Datei" });
        bothLanguages("editMenu", { "&Edit" }, { "&Bearbeiten" });
        bothLanguages("viewMenu", { "&View" }, { "&Ansicht" });
        bothLanguages("helpMenu", { "&Help" }, { "&Hilfe" });
        bothLanguages("recentMenu", { "Recent &files" }, { "&Zuletzt geöffnet" });
        bothLanguages("exportMenu", { "&Export" }, { "&Exportieren" });
        bothLanguages("windowsMenu", { "&Windows" }, { "&Fenster" });
        bothLanguages("fieldDock", { "Field settings" }, { "Feldeinstellungen" });
        bothLanguages("probeDock", { "Test charge" }, { "Probleladung" });
        bothLanguages("editSettingsDock", { "General" }, { "Allgemeines" });
        // Both settings docks bear the same title. What tells them apart in the menu is the text
        // of the toggle action, "General (&simulation)" for this one.
        bothLanguages("simulSettingsDock", { "General" }, { "Allgemeines" });
        bothLanguages("dataDock", { "Data" }, { "Daten" });
        bothLanguages("diagramDock", { "Graphs" }, { "Diagramme" });
        bothLanguages("modeToolBar", { "Mode" }, { "Modus" });
        bothLanguages("editToolBar", { "Edit" }, { "Edit" });
        bothLanguages("orderToolBar", { "Field stacking order" }, { "Feldanordnungsreihenfolge" });
        bothLanguages("fieldDockHint", { "Please select a field" }, { "Bitte ein Feld auswählen" });
        bothLanguages("zoomLabel", { "100%" }, { "100 %" });
        bothLanguages("clearComparisonPathsButton", { "Clear comparison paths" },
            { "Vergleichsbahnen löschen" });
        bothLanguages("cancelCalculationButton", { "Cancel" }, { "Abbrechen" });
    }

    // The status bar's progress of a running calculation and its button.
    void calculationProgressTexts_data()
    {
        QTest::addColumn<QString>("language");
        // The placeholders stay in the expected text: QProgressBar puts in the value for %v and
        // the maximum for %m as it draws, while format() returns the pattern unfilled.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::newRow("en") << "en"
                            << "%v of %m steps"
                            << "Progress of the calculation"
                            << "Stop the calculation and return to edit mode (Esc)";
        QTest::newRow("de") << "de"
                            << "%v von %m Schritten"
                            << "Fortschritt der Berechnung"
                            << "Die Berechnung abbrechen und zum Bearbeitungsmodus zurückkehren (Esc)";
    }
    void calculationProgressTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, format);
        QFETCH(QString, name);
        QFETCH(QString, tip);
        // No calculation is needed for this, since findChild() finds hidden children too.
        auto *progress
            = windowOf(language)->findChild<QProgressBar *>(QStringLiteral("calculationProgress"));
        auto *cancel = windowOf(language)->findChild<QToolButton *>(
            QStringLiteral("cancelCalculationButton"));
        QVERIFY(progress && cancel);
        QCOMPARE(progress->format(), format);
        QCOMPARE(progress->accessibleName(), name);
        QCOMPARE(cancel->toolTip(), tip);
    }
    void titles()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        // Looked up as a plain QObject because the rows name menus, labels, buttons, docks and
        // tool bars; the type is found out afterwards.
        QObject *object = windowOf(language)->findChild<QObject *>(name);
        QVERIFY2(object, qPrintable(name));
        QString shown;
        // Menus, labels and buttons are widgets too, so they have to be tried first; the last
        // branch would read their window title, which is not the text they show. Docks and tool
        // bars end up in that last branch.
        if (auto *menu = qobject_cast<QMenu *>(object))
            shown = menu->title();
        else if (auto *label = qobject_cast<QLabel *>(object))
            shown = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(object))
            shown = button->text();
        else
            shown = qobject_cast<QWidget *>(object)->windowTitle();
        QCOMPARE(shown, texts.first());
    }

    void windowTitleAndStatus_data()
    {
        QTest::addColumn<QString>("language");
        // "[*]" is Qt's placeholder for the mark of a modified window. windowTitle() returns it as
        // it was set, so it appears here literally.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("status");
        QTest::newRow("en") << "en"
                            << "Untitled[*] - vemo"
                            << "Welcome to vemo";
        QTest::newRow("de") << "de"
                            << "Unbenannt[*] - vemo"
                            << "Willkommen zu vemo";
    }
    void windowTitleAndStatus()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, status);
        QCOMPARE(windowOf(language)->windowTitle(), title);
        // Reads the greeting left from start-up. A slot that runs earlier must therefore not put
        // another message into the status bar of a shared window.
        QCOMPARE(windowOf(language)->statusBar()->currentMessage(), status);
    }

    // Every menu of the bar, and the bar itself, give each accelerator once.
    void acceleratorsUnique_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
    }
    void acceleratorsUnique()
    {
        QFETCH(QString, language);
        QMenuBar *bar = windowOf(language)->menuBar();
        const QList<QAction *> top = bar->actions();
        // Guards the test itself: an empty bar would have no clashes and would pass. A new
        // top-level menu means changing this number.
        QCOMPARE(top.size(), 5);
        // Covers the submenus too, but with the entries they hold right now;
        // acceleratorsEverywhere() also lets the menus fill themselves.
        const QStringList clashes = clashingAccelerators(QStringLiteral("menu bar"), top);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
        // Each top-level menu has an accelerator at all.
        for (QAction *action : top)
            QVERIFY2(!accelerator(action->text()).isNull(), qPrintable(action->text()));
    }

    // Every entry of every menu, submenus included, has an accelerator of
    // its own within its menu.
    void acceleratorsEverywhere_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
    }
    void acceleratorsEverywhere()
    {
        QFETCH(QString, language);
        QStringList faults;
        const QList<QAction *> top = windowOf(language)->menuBar()->actions();
        for (QAction *action : top) {
            // acceleratorFaults() uses its menu without a check, so an action placed straight in
            // the bar has to stop the test here.
            QVERIFY(action->menu());
            // Gathered over the whole bar and judged at the end, so that one run lists the faults
            // of several menus together.
            faults << acceleratorFaults(action->menu());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The buttons of the questions about unsaved changes and about a
    // restart after choosing a language, as they appear.
    void questionAccelerators_data()
    {
        // Passed as a number, which a data table can carry without the enum being made known to
        // Qt's meta-type system; the test casts it back.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("save");
        QTest::addColumn<QStringList>("restart");
        QTest::newRow("en") << int(Language::English)
                            << QStringList { "&Save", "&Discard", "&Cancel" }
                            << QStringList { "Restart &now", "&Later" };
        QTest::newRow("de") << int(Language::German)
                            << QStringList { "&Speichern", "&Verwerfen", "&Abbrechen" }
                            << QStringList { "Jetzt &neu starten", "&Später" };
    }
    void questionAccelerators()
    {
        QFETCH(int, language);
        QFETCH(QStringList, save);
        QFETCH(QStringList, restart);
        std::unique_ptr<vemo> window = windowSpeaking(Language(language));

        // Counting from the present value makes sure that the number really changes, whatever the
        // default is, and with it the arrangement. Otherwise the plain question without a Save
        // button would come up.
        window->simulScene()->setSteps(window->simulScene()->steps() + 7);
        ShownBox saveBox;
        // Set up before trigger(), which comes back only after the box has closed. Answering by
        // the reject role means Cancel, so nothing is saved or reset.
        answerNextBox(&saveBox, QMessageBox::RejectRole);
        window->findChild<QAction *>(QStringLiteral("resetAllAct"))->trigger();
        QCOMPARE(saveBox.buttons.value(QMessageBox::AcceptRole), save.at(0));
        QCOMPARE(saveBox.buttons.value(QMessageBox::DestructiveRole), save.at(1));
        QCOMPARE(saveBox.buttons.value(QMessageBox::RejectRole), save.at(2));
        QStringList faults = buttonAcceleratorFaults(saveBox);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        // The other language than the one shown asks about a restart;
        // "later" starts nothing.
        const char *other = Language(language) == Language::German ? "englishLanguageAct"
                                                                   : "germanLanguageAct";
        // A second record, so that buttons left over from the first box cannot satisfy the
        // comparisons below.
        ShownBox restartBox;
        answerNextBox(&restartBox, QMessageBox::RejectRole);
        window->findChild<QAction *>(QLatin1String(other))->trigger();
        // Drops the choice just made through the menu before anything is compared. After a failed
        // comparison this line would not be reached, and the choice could carry over into later
        // tests.
        Languages::rememberLanguage(std::nullopt);
        QCOMPARE(restartBox.buttons.value(QMessageBox::AcceptRole), restart.at(0));
        QCOMPARE(restartBox.buttons.value(QMessageBox::RejectRole), restart.at(1));
        faults = buttonAcceleratorFaults(restartBox);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Declining the restart must leave the window open.
        QVERIFY(window->isVisible());
    }

    // A broken file, opened through Datei > Öffnen: the open dialog's title
    // and filter, then the failure message as it appears, answered by a click.
    void openFailure_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("en") << int(Language::English)
                            << QStringList { "Open", "vemo files (*.vmo);;All files (*)",
                                   "Opening failed", "Sorry, the file could not be opened" };
        QTest::newRow("de") << int(Language::German)
                            << QStringList { "Öffnen...", "vemo Dateien (*.vmo);;Alle Dateien (*)",
                                   "Öffnen Fehlgeschlagen",
                                   "Die Datei konnte leider nicht geöffnet werden" };
    }
    void openFailure()
    {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        // The broken file disappears with this folder when the test function returns, also after a
        // failure.
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("kaputt.vmo"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no arrangement at all\n");
        // Closed before the window reads it, so that the buffered text is really in the file.
        file.close();

        std::unique_ptr<vemo> window = windowSpeaking(Language(language));
        QStringList dialog;
        // Stands in for the file dialog: it notes what the user would have seen and returns the
        // broken file as the choice. The lambda refers to locals of this function, so it must not
        // be called once the test has returned; cleanup() takes it out again.
        Dialogs::current().getOpenFileName
            = [&dialog, &broken](QWidget *, const QString &caption, const QString &filter) {
                  dialog << caption << filter;
                  return broken;
              };
        ShownBox shown;
        answerNextBox(&shown, QMessageBox::AcceptRole);
        window->findChild<QAction *>(QStringLiteral("openAct"))->trigger();
        // Comparing the whole list also shows that the dialog was asked for exactly once; a second
        // call would have added two more entries.
        QCOMPARE(dialog, expected.mid(0, 2));
        QCOMPARE(shown.title, expected.at(2));
        QCOMPARE(shown.text, expected.at(3));
        // The button reads the same in both languages, hence no column for it.
        QCOMPARE(shown.buttons.value(QMessageBox::AcceptRole), QStringLiteral("OK"));
        // The name of a file that failed to open must not be taken over, or a later save could go
        // to it.
        QCOMPARE(window->currentFile(), QString());
    }

    // Datei > Alles Zurücksetzen on a changed arrangement asks about the
    // changes; Cancel (found by its role) keeps the arrangement. An unchanged
    // one gets the plain question, whose buttons are the toolkit's, in the
    // same language.
    void resetQuestions_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<QStringList>("unchanged");
        QTest::newRow("en") << int(Language::English)
                            << QStringList { "Question",
                                   "The arrangement has been changed. Save the changes?", "&Save",
                                   "&Discard", "&Cancel" }
                            << QStringList { "Question", "Really reset everything?", "&Yes",
                                   "&No" };
        QTest::newRow("de") << int(Language::German)
                            << QStringList { "Frage",
                                   "Die Anordnung wurde geändert. Änderungen speichern?",
                                   "&Speichern", "&Verwerfen", "&Abbrechen" }
                            << QStringList { "Frage", "Wirklich Zurücksetzen?", "&Ja", "&Nein" };
    }
    // The same action asks two different questions, depending on whether the arrangement counts as
    // modified. Both are put to one window, first the one about changes, then the plain one.
    void resetQuestions()
    {
        QFETCH(int, language);
        QFETCH(QStringList, changed);
        QFETCH(QStringList, unchanged);
        std::unique_ptr<vemo> window = windowSpeaking(Language(language));
        QAction *reset = window->findChild<QAction *>(QStringLiteral("resetAllAct"));

        window->simulScene()->setSteps(window->simulScene()->steps() + 7);
        // Makes sure of the precondition; without the modified state the wrong box would appear
        // and the text comparison would be harder to understand.
        QVERIFY(window->isArrangementModified());
        ShownBox shown;
        answerNextBox(&shown, QMessageBox::RejectRole);
        reset->trigger();
        QCOMPARE(shown.title, changed.at(0));
        QCOMPARE(shown.text, changed.at(1));
        QCOMPARE(shown.buttons.value(QMessageBox::AcceptRole), changed.at(2));
        QCOMPARE(shown.buttons.value(QMessageBox::DestructiveRole), changed.at(3));
        QCOMPARE(shown.buttons.value(QMessageBox::RejectRole), changed.at(4));
        // Cancel must neither reset the values nor clear the modified state.
        QVERIFY(window->isArrangementModified());

        // Clears the mark directly, as Cancel has left it set. With it gone, the same action leads
        // to the plain question.
        window->setArrangementModified(false);
        QVERIFY(!window->isArrangementModified());
        ShownBox plain;
        // This box has Yes and No, whose roles differ from accept and reject. Waiting for the
        // reject role would find no button here.
        answerNextBox(&plain, QMessageBox::NoRole);
        reset->trigger();
        QCOMPARE(plain.title, unchanged.at(0));
        QCOMPARE(plain.text, unchanged.at(1));
        QCOMPARE(plain.buttons.value(QMessageBox::YesRole), unchanged.at(2));
        QCOMPARE(plain.buttons.value(QMessageBox::NoRole), unchanged.at(3));
    }

    // Texts with placeholders: the title after opening a file, the undo
    // entry of the opening, the print caption's date.
    void composedTexts_data()
    {
        QTest::addColumn<int>("language");
        // In the order of the checks: window title, text of the undo action, its tool tip, print
        // caption. In the tool tip the "&" is gone and the shortcut is appended.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("en") << int(Language::English)
                            << QStringList { "zyklotron.vmo[*] - vemo", "&Undo: Open file",
                                   "Undo: Open file (Ctrl+Z)", "zyklotron.vmo, 2026-12-20" };
        QTest::newRow("de") << int(Language::German)
                            << QStringList { "zyklotron.vmo[*] - vemo", "&Rückgängig: Datei öffnen",
                                   "Rückgängig: Datei öffnen (Strg+Z)",
                                   "zyklotron.vmo, 20.12.2026" };
    }
    void composedTexts()
    {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        std::unique_ptr<vemo> window = windowSpeaking(Language(language));
        QVERIFY(window->openFileNamed(example(QStringLiteral("zyklotron.vmo"))));
        QCOMPARE(window->windowTitle(), expected.at(0));
        QAction *undo = window->findChild<QAction *>(QStringLiteral("undoAct"));
        QCOMPARE(undo->text(), expected.at(1));
        QCOMPARE(undo->toolTip(), expected.at(2));
        // Called as a free function without the window, so it follows the installed language,
        // which windowSpeaking() has left in place. The day is above 12 and cannot be mistaken for
        // a month if the order is wrong.
        QCOMPARE(
            printCaption(QStringLiteral("zyklotron.vmo"), QDate(2026, 12, 20)), expected.at(3));
    }

    // The hint after a calculation whose method lets the speed drift in a
    // magnetic field: the change is a number put into the sentence.
    void calculationHint_data()
    {
        QTest::addColumn<int>("language");
        // Anchored at both ends, so the whole message must fit. The number needs a plus sign, a
        // decimal point and exactly one decimal in both languages: "+12.3" fits, "-12.3" and "+12"
        // do not. The exact amount is left open.
        QTest::addColumn<QString>("pattern");
        QTest::newRow("en") << int(Language::English)
                            << "^The speed changed by \\+\\d+\\.\\d% in the magnetic field, "
                               "although the field does no work: the calculation method "
                               "“exact” gets this right\\.$";
        QTest::newRow("de") << int(Language::German)
                            << "^Die Geschwindigkeit hat sich im Magnetfeld um \\+\\d+\\.\\d % "
                               "geändert, obwohl es keine Arbeit verrichtet: das Rechenverfahren "
                               "„genau“ rechnet hier richtig\\.$";
    }
    void calculationHint()
    {
        QFETCH(int, language);
        QFETCH(QString, pattern);
        std::unique_ptr<vemo> window = windowSpeaking(Language(language));
        QVERIFY(window->openFileNamed(example(QStringLiteral("fadenstrahlrohr.vmo"))));
        // Method and steps are set after the file is open, so that nothing done by the opening can
        // replace them, and before the mode changes, which starts the calculation.
        window->simulScene()->setIntegrationMethod(Exact::Method::Simple);
        window->simulScene()->setSteps(40000);
        window->findChild<QAction *>(QStringLiteral("simulModeAct"))->trigger();
        // trigger() does not wait for the result. The status bar may be read only after the
        // calculation has ended, as the hint depends on its outcome.
        QVERIFY(waitForCalculation(window->simulScene()));
        const QString hint = window->statusBar()->currentMessage();
        QVERIFY2(QRegularExpression(pattern).match(hint).hasMatch(), qPrintable(hint));
    }

    // The program's own help and refusals, chosen by --lang or by the
    // system's language.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The value for LANGUAGE. Where --lang is given, this names the other language, so the row
        // passes only if the option wins over the environment.
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString english = QString::fromUtf8(kEnglishHelp);
        QTest::newRow("--lang en --help")
            << QStringList { "--lang", "en", "--help" } << "de" << 0 << english << "";
        QTest::newRow("LANGUAGE=en --help")
            << QStringList { "--help" } << "en" << 0 << english << "";
        QTest::newRow("--lang=en over LANGUAGE=de")
            << QStringList { "--lang=en", "-h" } << "de" << 0 << english << "";
        // Refusals end with status 2, leave standard output empty and point to --help. Help ends
        // with status 0 and leaves standard error empty.
        QTest::newRow("--lang en, unknown option")
            << QStringList { "--lang", "en", "--bunt" } << "de" << 2 << ""
            << "vemo: unknown option “--bunt”\nHelp: vemo --help\n";
        QTest::newRow("LANGUAGE=en, two files")
            << QStringList { "a.vmo", "b.vmo" } << "en" << 2 << ""
            << "vemo: vemo opens only one file, not 2\nHelp: vemo --help\n";
        QTest::newRow("--lang de, unknown option")
            << QStringList { "--lang", "de", "--bunt" } << "en" << 2 << ""
            << "vemo: unbekannte Option „--bunt“\nHilfe: vemo --help\n";
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, system);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const ProgramRun run = runProgram(arguments, system);
        // Standard error comes first, since its text says most about why a run went wrong.
        QCOMPARE(run.err, err);
        QCOMPARE(run.out, out);
        QCOMPARE(run.status, status);
    }

    // The About box names the version the program itself prints for
    // --version, in either language.
    void aboutBoxNamesTheVersion_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("en") << "en"
                            << "About vemo";
        QTest::newRow("de") << "de"
                            << "Über vemo";
    }
    // Takes the version from a real run of the program and looks for it in the About text, so no
    // version number has to be kept up to date here.
    void aboutBoxNamesTheVersion()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        const ProgramRun run = runProgram({ QStringLiteral("--version") }, language);
        QCOMPARE(run.status, 0);
        // The version has to begin with a digit and may go on with digits and dots only; a suffix
        // in letters does not match. The capture leaves out the name and the line break. Being
        // static, the expression is built once for both rows.
        static const QRegularExpression answer(QStringLiteral("^vemo ([0-9][0-9.]*)\n$"));
        const QRegularExpressionMatch printed = answer.match(run.out);
        QVERIFY2(printed.hasMatch(), qPrintable(run.out));

        QStringList shown;
        QString shownTitle;
        // Replaces the box by a lambda that stores title and lines, so nothing modal opens and no
        // click is needed. It writes to locals by reference and is taken out by cleanup().
        Dialogs::current().about = [&](QWidget *, const QString &t, const QString &text) {
            shownTitle = t;
            shown = text.split(QLatin1Char('\n'));
        };
        // The shared windows were built earlier and German is installed now, so the row's language
        // must be set before the action composes its text.
        Languages::installLanguage(QCoreApplication::instance(),
            language == QLatin1String("en") ? Language::English : Language::German);
        windowOf(language)->findChild<QAction *>(QStringLiteral("aboutAct"))->trigger();
        QCOMPARE(shownTitle, title);
        // Checked before at(1), which must not be called beyond the end of the list.
        QVERIFY(shown.size() > 2);
        // The version is expected on the second line, and the word before it is the same in both
        // languages.
        QCOMPARE(shown.at(1), QStringLiteral("Version ") + printed.captured(1));
    }

    // The system language is set to English, so German can come only from --lang. The first line
    // and one option line are checked rather than the whole text, which leaves the rest of the
    // German wording free to change.
    void germanHelpStaysGerman()
    {
        const ProgramRun run = runProgram(
            { QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--help") },
            QStringLiteral("en"));
        QCOMPARE(run.status, 0);
        QVERIFY2(
            run.out.startsWith(QStringLiteral("Aufruf: vemo [DATEI.vmo]\n")), qPrintable(run.out));
        QVERIFY(run.out.contains(QStringLiteral("  -h, --help     zeigt diese Hilfe\n")));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included below, after the class; without it the meta-object would be missing when linking.
VEMO_TEST_MAIN(TestWindowEnglish)
#include "tst_windowenglish.moc"

/*
 * Drives the real main window of vemo and checks when it asks about unsaved changes, how it saves
 * and opens arrangements, and what its list of recent files holds. Before each test the static
 * dialogs are swapped for functions that record what they are asked and return answers the test
 * has chosen, so no dialog blocks the run. The step count serves as the fingerprint of an
 * arrangement: tests write files with distinct step counts and then read the scene's count to see
 * which file was loaded. Window, temporary folder and recorded dialogs are built anew for each
 * test row, while the settings file outlives them, which is why the recent list is emptied first.
 */
#include "testsupport.h"

#include "filecontents.h"
#include "filesizelimit.h"
#include "nativefiles.h"
#include "scenemouse.h"

#include "app/dialogs.h"
#include "app/recentfiles.h"
#include "app/startarguments.h"
#include "app/usersettings.h"
#include "app/vemo.h"
#include "core/arrangementfile.h"
#include "core/nativenames.h"
#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "view/graphicsview.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeLine>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

// Compared letter for letter with what the window passes to the question dialog, so a change of
// wording in the program has to be made here too.
const QString kQuestion = QStringLiteral("Die Anordnung wurde geändert. Änderungen speichern?");

// An arrangement file whose steps setting tells it apart.
bool writeArrangementWithSteps(const QString &path, int steps)
{
    SimulScene scene;
    scene.setSteps(steps);
    QFile file(path);
    // Opening for writing creates or empties the file. It is closed when this function returns, so
    // a caller can load it right afterwards. False means that opening or writing failed.
    return file.open(QIODevice::WriteOnly) && writeArrangement(&file, &scene);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init() before and
// cleanup() after each of them, and once per row where a matching _data slot supplies rows.
class TestUnsavedChanges : public QObject
{
    Q_OBJECT

    struct Question
    {
        // One recorded call of the question dialog, with everything the user would have seen. The
        // caller's default button is kept apart from the answer given.
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };

    // The dialog functions as they were before init() replaced them. The replacements capture this
    // object, so cleanup() has to put the old ones back.
    Dialogs m_saved;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<vemo> m_window;
    QList<Question> m_questions;
    // Read at the moment a question is asked, so a test may change it between two actions. Cancel
    // is the starting value, so an unexpected question stops the action instead of letting it run
    // on.
    QMessageBox::StandardButton m_answer = QMessageBox::Cancel;
    // Captions of the save and open dialogs, one entry per call. Their sizes tell whether a dialog
    // came up at all.
    QStringList m_saveDialogs;
    QStringList m_openDialogs;
    // Warnings and critical messages share this list, each as "title: text", so an empty list
    // means that neither kind was shown.
    QStringList m_warnings;
    // What the save dialog returns. An empty name is what Qt's file dialogs return when the user
    // cancels.
    QString m_saveName;
    QString m_openName;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    vemo *w() const { return m_window.get(); }
    SimulScene *scene() const { return m_window->simulScene(); }
    QAction *act(const char *name) const
    {
        // Looks the action up by its object name. A name that does not exist ends the whole
        // program with that name in the output, rather than crashing later on a null pointer.
        auto *a = m_window->findChild<QAction *>(QLatin1String(name));
        if (!a)
            qFatal("no action %s", name);
        return a;
    }
    QSpinBox *stepsField() const
    {
        return m_window->findChild<QSpinBox *>(QStringLiteral("stepsField"));
    }
    // Types a value into "Maximale Schrittanzahl:" and confirms it with
    // Enter, as a user does.
    void typeSteps(int steps)
    {
        QApplication::setActiveWindow(w());
        // A failing QVERIFY in a helper leaves only the helper. The calling test goes on, though
        // it is already marked as failed.
        QVERIFY(QTest::qWaitForWindowActive(w()));
        QSpinBox *field = stepsField();
        QVERIFY(field);
        // A dock can lie behind another in a tab group, and a field on a hidden tab cannot take
        // the focus.
        m_window->findChild<QDockWidget *>(QStringLiteral("editSettingsDock"))->raise();
        field->setFocus();
        // The comparison needs the same type on both sides, hence the cast. Focus may arrive only
        // after some events have run, so it is waited for.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
        // With the old number selected, the first typed digit replaces it. Otherwise 4321 typed
        // into a field holding 1234 would be mixed with the old digits.
        field->selectAll();
        QTest::keyClicks(field, QString::number(steps));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(scene()->steps(), steps);
    }
    HomoEFieldItem *addCleanField()
    {
        // The scene takes ownership with addItem(), so the returned pointer is valid only as long
        // as the window's scene keeps the item.
        auto *field = new HomoEFieldItem(QRectF(0, 0, 60, 60));
        scene()->connectFieldItem(field);
        scene()->addItem(field);
        field->setZValue(10.5);
        // Cleared last, because adding the field and setting its height are changes themselves and
        // must not be mistaken for the change under test.
        w()->setArrangementModified(false);
        return field;
    }
    QStringList recentEntries() const
    {
        auto *menu = m_window->findChild<RecentFilesMenu *>(QStringLiteral("recentMenu"));
        Q_ASSERT(menu);
        // The menu refreshes itself as it opens.
        Q_EMIT menu->aboutToShow();
        // Full paths in menu order. They come from the actions' data, since the visible texts are
        // shortened and numbered.
        QStringList names;
        for (QAction *action : menu->fileActions())
            names << action->data().toString();
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        initVemoResources();
        // Closing the window in a test must not end the test program.
        QApplication::setQuitOnLastWindowClosed(false);
        // Every test program keeps its settings in a folder of its own.
        const QString settingsFile = QSettings(QSettings::NativeFormat, QSettings::UserScope,
            QStringLiteral("vemo"), QStringLiteral("vemo"))
                                         .fileName();
        const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        // The tests empty and rewrite the recent list. If the settings resolved to the user's own
        // ~/.config, a run would destroy that list, so this check fails first, and Qt Test then
        // skips the test functions.
        QVERIFY2(
            !settingsFile.startsWith(home + QStringLiteral("/.config")), qPrintable(settingsFile));
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Done before the window is built, so that no entry of an earlier test shows up in its
        // menu.
        storeRecentFiles(QStringList());
        // The copy has to be taken before the assignments below, which write through a reference
        // to the same object.
        m_saved = Dialogs::current();
        m_questions.clear();
        m_saveDialogs.clear();
        m_openDialogs.clear();
        m_warnings.clear();
        m_answer = QMessageBox::Cancel;
        m_saveName.clear();
        m_openName.clear();
        Dialogs &d = Dialogs::current();
        d.question
            = [this](QWidget *, const QString &title, const QString &text,
                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
                  // Records first and then answers, so a test can check both that the question
                  // came and what it said.
                  m_questions.append({ title, text, buttons, defaultButton });
                  return m_answer;
              };
        d.getSaveFileName = [this](QWidget *, const QString &caption, const QString &) {
            m_saveDialogs << caption;
            return m_saveName;
        };
        d.getOpenFileName = [this](QWidget *, const QString &caption, const QString &) {
            m_openDialogs << caption;
            return m_openName;
        };
        d.warning = [this](QWidget *, const QString &title, const QString &text) {
            m_warnings << title + QStringLiteral(": ") + text;
        };
        d.critical = [this](QWidget *, const QString &title, const QString &text) {
            m_warnings << title + QStringLiteral(": ") + text;
        };
        // Built after the dialogs are replaced, so whatever the window asks or reports from its
        // first moment on is recorded.
        m_window = std::make_unique<vemo>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
    }

    void cleanup()
    {
        // The window goes first, while the replaced dialogs and the folder it may still use exist.
        // Then the old dialogs return, and the folder is deleted last.
        m_window.reset();
        Dialogs::current() = m_saved;
        m_dir.reset();
    }

    void titleShowsFileAndMarker()
    {
        // "[*]" is Qt's placeholder for the modified marker. windowTitle() returns it unreplaced
        // whether or not the window is modified, so the marker itself is checked through
        // isWindowModified().
        QCOMPARE(w()->windowTitle(), QStringLiteral("Unbenannt[*] - vemo"));
        QVERIFY(!w()->isWindowModified());
        typeSteps(1234);
        QTRY_VERIFY(w()->isWindowModified());

        // Given without a suffix on purpose: the save has to add ".vmo", as the title and the
        // current file show below.
        m_saveName = path(QStringLiteral("bahn"));
        act("saveAct")->trigger();
        QCOMPARE(w()->windowTitle(), QStringLiteral("bahn.vmo[*] - vemo"));
        QCOMPARE(w()->currentFile(), path(QStringLiteral("bahn.vmo")));
        QVERIFY(!w()->isWindowModified());

        // Changed back by hand, the arrangement is its file again.
        typeSteps(4321);
        QTRY_VERIFY(w()->isWindowModified());
        typeSteps(1234);
        QTRY_VERIFY(!w()->isWindowModified());
    }

    // Every kind of change a user makes counts; looking at the flight does not.
    void changesThatCount_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("counts");
        // These names choose the branch in changesThatCount(). Its last else takes whatever
        // matches no other branch, so a new or renamed row needs its own branch there or it would
        // silently run the simulation case.
        for (const char *change :
            { "draw", "delete", "move", "stacking", "field value", "probe placed", "probe value" })
            QTest::newRow(change) << QString::fromLatin1(change) << true;
        for (const char *look : { "select", "zoom", "simulation and animation" })
            QTest::newRow(look) << QString::fromLatin1(look) << false;
    }
    void changesThatCount()
    {
        QFETCH(QString, change);
        QFETCH(bool, counts);
        HomoEFieldItem *field = addCleanField();
        // A second field clear of the first: x from 200 to 260 against 0 to 60. At height 10.75 it
        // lies above the first at 10.5, so the stacking case has something to change places with.
        auto *other = new HomoEFieldItem(QRectF(200, 0, 60, 60));
        scene()->connectFieldItem(other);
        scene()->addItem(other);
        other->setZValue(10.75);
        // addCleanField() cleared the flag already, but the second field has set up new changes
        // since.
        w()->setArrangementModified(false);
        QVERIFY(!w()->isArrangementModified());
        SceneMouse mouse(scene());

        if (change == "draw") {
            act("sceneModeAct1")->trigger();
            // Drawn from (300, 300) to (380, 360), away from both fields, so that the drag does
            // not touch an existing one.
            mouse.drag(QPointF(300, 300), { QPointF(330, 320) }, QPointF(380, 360));
        } else if (change == "delete") {
            field->setSelected(true);
            // Sent straight to the scene, so the test does not depend on the view having the
            // keyboard focus.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QCoreApplication::sendEvent(scene(), &press);
        } else if (change == "move") {
            // The press at (30, 30) is the middle of the first field, which spans 0 to 60 both
            // ways, so the drag takes hold of it.
            mouse.drag(QPointF(30, 30), { QPointF(40, 35) }, QPointF(70, 50));
        } else if (change == "stacking") {
            field->setSelected(true);
            act("upAct")->trigger();
        } else if (change == "field value") {
            field->setFieldPower(1234.5);
        } else if (change == "probe placed") {
            act("sceneModeAct4")->trigger();
            // An empty spot left of both fields.
            mouse.press(QPointF(-120, 80));
            mouse.release(QPointF(-120, 80));
        } else if (change == "probe value") {
            scene()->probeItem()->setCharge(3.2e-19);
        } else if (change == "select") {
            field->setSelected(true);
            other->setSelected(true);
        } else if (change == "zoom") {
            // Scales only the view's transformation; the items in the scene keep their places.
            w()->graphicsView()->scale(2, 2);
        } else {
            scene()->setSteps(2000);
            scene()->probeItem()->setStartSpeedX(1e6);
            // The steps and the start speed are part of the arrangement, so setting them up counts
            // as a change. The flag is cleared before the part that must not count: calculating
            // and playing.
            w()->setArrangementModified(false);
            act("simulModeAct")->trigger();
            QVERIFY(waitForCalculation(scene()));
            act("playPauseAct")->trigger();
            // The animation must really have advanced before it is paused, or the row would prove
            // nothing about playing.
            QTRY_VERIFY(scene()->timeLine()->currentTime() > 0);
            act("playPauseAct")->trigger();
        }
        // The marker in the title may follow with a delay and is waited for. The arrangement's own
        // flag must then say the same.
        QTRY_COMPARE(w()->isWindowModified(), counts);
        QCOMPARE(w()->isArrangementModified(), counts);
    }

    // Öffnen, Alles Zurücksetzen, Beenden and closing the window ask first
    // about a changed arrangement; each answer does what it says.
    void guardedActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs"); // what the save dialog answers
        QTest::addColumn<bool>("goesOn");
        // Four actions with five answers each give twenty rows, named like "open, Speichern".
        // goesOn is true only where the changes were either written to a file or knowingly
        // discarded.
        for (const char *action : { "open", "reset", "exit", "close" }) {
            const QString a = QString::fromLatin1(action);
            // Returns a byte array by value. It lives until the end of the whole newRow()
            // statement, long enough for the pointer taken with constData().
            auto row = [&](const char *name) { return (a + QLatin1String(name)).toUtf8(); };
            QTest::newRow(row(", Speichern").constData())
                << a << int(QMessageBox::Save) << "neu" << true;
            QTest::newRow(row(", Verwerfen").constData())
                << a << int(QMessageBox::Discard) << QString() << true;
            QTest::newRow(row(", Abbrechen").constData())
                << a << int(QMessageBox::Cancel) << QString() << false;
            // Saving was chosen, but the save dialog returns no name. The action has to stop as if
            // Abbrechen had been pressed, or the changes would be lost.
            QTest::newRow(row(", save cancelled").constData())
                << a << int(QMessageBox::Save) << QString() << false;
            // The folder "fehlt" is never created, so the save fails after a name has been given.
            QTest::newRow(row(", save failed").constData())
                << a << int(QMessageBox::Save) << "fehlt/neu" << false;
        }
    }
    void guardedActions()
    {
        QFETCH(QString, action);
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, goesOn);
        const QString other = path(QStringLiteral("andere.vmo"));
        // Two step counts tell the outcomes apart: 777 is the file to be opened, 4242 the changed
        // arrangement in the window.
        QVERIFY(writeArrangementWithSteps(other, 777));
        typeSteps(4242);
        QTRY_VERIFY(w()->isWindowModified());
        m_answer = QMessageBox::StandardButton(answer);
        // An empty name must stay empty. path() would turn it into the folder itself, which is not
        // what a cancelled dialog returns.
        m_saveName = saveAs.isEmpty() ? QString() : path(saveAs);
        m_openName = other;

        if (action == "open")
            act("openAct")->trigger();
        else if (action == "reset")
            act("resetAllAct")->trigger();
        else if (action == "exit")
            act("exitAct")->trigger();
        else
            QVERIFY(w()->close() == goesOn);

        // Exactly one question, whatever the action: a second one on the same way out would show
        // here.
        QCOMPARE(m_questions.size(), 1);
        QCOMPARE(m_questions.first().title, QStringLiteral("Frage"));
        QCOMPARE(m_questions.first().text, kQuestion);
        QCOMPARE(m_questions.first().buttons,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(m_questions.first().defaultButton, QMessageBox::Save);
        const bool saved = answer == QMessageBox::Save && !saveAs.isEmpty() && goesOn;
        // The name was given as "neu", so the file to look for is "neu.vmo". In rows without a
        // name this looks for a file called ".vmo", which must not exist either.
        QCOMPARE(QFile::exists(path(saveAs + QStringLiteral(".vmo"))), saved);
        // Only the failed save produces a message; a cancelled one stays silent.
        QCOMPARE(m_warnings.size(), saveAs.startsWith(QLatin1String("fehlt")) ? 1 : 0);

        // The changed count survives unless the action went on and replaced the arrangement.
        // Leaving the program hides the window but keeps the scene, so exit and close still show
        // 4242.
        int expectedSteps = 4242;
        if (goesOn && action == "open")
            expectedSteps = 777;
        else if (goesOn && action == "reset")
            expectedSteps = 50000;
        if (action == "reset" && goesOn)
            QVERIFY(scene()->steps() != 4242);
        else
            QCOMPARE(scene()->steps(), expectedSteps);
        // The file to open is asked for only after the question about the changes has been
        // settled; a refused open never gets as far as its dialog.
        QCOMPARE(m_openDialogs.size(), action == "open" && goesOn ? 1 : 0);
        QCOMPARE(w()->isVisible(), !(goesOn && (action == "exit" || action == "close")));
        // Whatever did not go on kept the changes marked.
        if (!goesOn)
            QVERIFY(w()->isWindowModified());
    }

    void unchangedArrangementAsksNothing()
    {
        m_openName = path(QStringLiteral("andere.vmo"));
        QVERIFY(writeArrangementWithSteps(m_openName, 777));
        act("openAct")->trigger();
        QCOMPARE(scene()->steps(), 777);
        // The window was untouched when the file was opened, so there was nothing to ask about.
        QVERIFY(m_questions.isEmpty());
        // The reset keeps its own question for an unchanged arrangement.
        m_answer = QMessageBox::Yes;
        act("resetAllAct")->trigger();
        QCOMPARE(m_questions.size(), 1);
        QCOMPARE(m_questions.first().text, QStringLiteral("Wirklich Zurücksetzen?"));
        QCOMPARE(w()->windowTitle(), QStringLiteral("Unbenannt[*] - vemo"));
        QVERIFY(w()->close());
        // Still the one question from the reset: a freshly reset arrangement counts as unchanged,
        // and closing asks nothing more.
        QCOMPARE(m_questions.size(), 1);
    }

    void saveAsksForANameOnlyTheFirstTime()
    {
        // Shortcuts reach the actions only in an active window.
        QApplication::setActiveWindow(w());
        QVERIFY(QTest::qWaitForWindowActive(w()));
        QCOMPARE(act("saveAct")->text(), QStringLiteral("&Speichern"));
        QCOMPARE(act("saveAsAct")->text(), QStringLiteral("Speichern &unter..."));
        QCOMPARE(act("saveAsAct")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        const QString file = path(QStringLiteral("stunde.vmo"));
        m_saveName = file;
        typeSteps(1111);
        // The window has no file yet, so the plain save has to ask for a name, under the caption
        // of "Speichern unter".
        QTest::keySequence(w(), QKeySequence::Save);
        QCOMPARE(m_saveDialogs, QStringList { QStringLiteral("Speichern unter...") });
        QCOMPARE(scene()->steps(), 1111);

        typeSteps(2222);
        // A trap: if the second save asked again, it would get this name and write this file,
        // which the checks below would notice.
        m_saveName = path(QStringLiteral("woanders.vmo"));
        QTest::keySequence(w(), QKeySequence::Save);
        QCOMPARE(m_saveDialogs.size(), 1);
        QVERIFY(!QFile::exists(m_saveName));
        QVERIFY(!w()->isWindowModified());
        // A second window reads the file back, so the check covers what is on disk and not just
        // what the first window holds.
        vemo reader;
        QVERIFY(reader.openFileNamed(file));
        QCOMPARE(reader.simulScene()->steps(), 2222);

        // Speichern unter always asks, and the new name is the file from then on.
        QTest::keySequence(w(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        // m_saveName still names the second file, which now has to be written and become the
        // current one.
        QCOMPARE(m_saveDialogs.size(), 2);
        QVERIFY(QFile::exists(m_saveName));
        QCOMPARE(w()->currentFile(), m_saveName);
    }

    void failedSaveKeepsFileAndMarker()
    {
        const QString file = path(QStringLiteral("stunde.vmo"));
        m_saveName = file;
        typeSteps(1111);
        act("saveAct")->trigger();
        // The bytes of the good save, with 1111 steps, kept to prove that the failing save leaves
        // them alone.
        const QByteArray old = fileContent(file);
        typeSteps(2222);
        QTRY_VERIFY(w()->isWindowModified());
        {
            // As a full disk: no write gets beyond a few bytes.
            FileSizeLimit limit(16);
            // Without a working limit the save would succeed and the checks below would fail for
            // the wrong reason. The block keeps the limit to this one save.
            QVERIFY(limit.active());
            act("saveAct")->trigger();
        }
        // The title and the text joined by the recording function. The text has to name the file
        // and the reason.
        QCOMPARE(m_warnings,
            QStringList { QStringLiteral(
                "Speichern Fehlgeschlagen: Die Datei konnte leider nicht gespeichert werden\n„%1“: "
                "die Datei wird größer als erlaubt")
                              .arg(file) });
        // The earlier file must be intact byte for byte, not cut to the few bytes that could be
        // written, and the changes must still be marked as unsaved.
        QCOMPARE(fileContent(file), old);
        QVERIFY(w()->isWindowModified());
        QVERIFY(w()->isArrangementModified());
    }

    void recentFiles()
    {
        QStringList files;
        // Nine files, one more than the list holds, so that the oldest has to drop out.
        for (int i = 0; i < 9; ++i) {
            files << path(QStringLiteral("datei%1.vmo").arg(i));
            QVERIFY(writeArrangementWithSteps(files.last(), 100 + i));
        }
        for (const QString &file : files) {
            QVERIFY(w()->openFileNamed(file));
        }
        // The newest first, eight of them.
        QStringList expected;
        // Files 8 down to 1; file 0, opened first, is the one that fell off the end.
        for (int i = 8; i >= 1; --i)
            expected << files.at(i);
        QCOMPARE(recentEntries(), expected);
        // Opened again, a file moves to the front, once.
        QVERIFY(w()->openFileNamed(files.at(3)));
        // File 3 moves from the sixth place to the front, giving 3, 8, 7, 6, 5, 4, 2, 1: still
        // eight entries, and none twice.
        expected.removeAll(files.at(3));
        expected.prepend(files.at(3));
        QCOMPARE(recentEntries(), expected);
        // Saving counts too.
        m_saveName = path(QStringLiteral("gespeichert.vmo"));
        act("saveAsAct")->trigger();
        expected.prepend(m_saveName);
        // The saved file pushes out file 1, leaving the new one followed by 3, 8, 7, 6, 5, 4, 2.
        expected.removeLast();
        QCOMPARE(recentEntries(), expected);

        // A new window (the next start) reads the same list.
        vemo next;
        auto *menu = next.findChild<RecentFilesMenu *>(QStringLiteral("recentMenu"));
        QVERIFY(menu);
        // Read without opening the menu first, so the list must have been filled when the window
        // was built.
        QCOMPARE(menu->fileActions().size(), 8);
        QCOMPARE(menu->fileActions().first()->data().toString(), m_saveName);
        QCOMPARE(menu->fileActions().first()->text(), QStringLiteral("&1 gespeichert.vmo"));

        // Choosing an entry opens it (asking first about changes).
        typeSteps(3333);
        m_answer = QMessageBox::Discard;
        // Called for its side effect: it refreshes the menu, so the actions fetched next match the
        // current list.
        recentEntries();
        auto *recent = m_window->findChild<RecentFilesMenu *>(QStringLiteral("recentMenu"));
        recent->fileActions().at(2)->trigger();
        QCOMPARE(m_questions.size(), 1);
        QCOMPARE(w()->currentFile(), expected.at(2));

        // A missing file is greyed out; chosen, it goes with a message.
        const QString gone = expected.at(4);
        QVERIFY(QFile::remove(gone));
        recentEntries();
        // The index still fits. Choosing the third entry turned "saved, 3, 8, 7, 6" into "8,
        // saved, 3, 7, 6", which reorders only the first three places, so file 6 is fifth in both
        // the old list and the new menu.
        QAction *goneAction = recent->fileActions().at(4);
        QVERIFY(recent->showsMissing(goneAction));
        QVERIFY(!recent->showsMissing(recent->fileActions().at(3)));
        // Choosing the missing file must leave the window with the file it had.
        const QString before = w()->currentFile();
        goneAction->trigger();
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY(m_warnings.first().contains(gone));
        // The entry has to be gone from the menu and, as the next check shows, from the settings
        // too, or it would come back at the next start.
        QVERIFY(!recentEntries().contains(gone));
        QVERIFY(!loadRecentFiles().contains(gone));
        QCOMPARE(w()->currentFile(), before);

        // Liste leeren empties menu and settings.
        QAction *clear = act("clearRecentAct");
        QCOMPARE(clear->text(), QStringLiteral("&Liste leeren"));
        QCOMPARE(recent->actions().last(), clear);
        clear->trigger();
        QVERIFY(recentEntries().isEmpty());
        QVERIFY(loadRecentFiles().isEmpty());
        QVERIFY(!clear->isEnabled());
    }

    // One file is listed once however its name was written; a relative
    // name from the settings is no entry; a long name does not widen the
    // menu, and its whole path is the tip.
    void recentFilesOnePerFile()
    {
        const QString file = path(QStringLiteral("bahn.vmo"));
        QVERIFY(writeArrangementWithSteps(file, 100));
        QVERIFY(QDir().mkdir(path(QStringLiteral("unter"))));
        // A link to the same file: a comparison of tidied paths alone would not recognise it as
        // the same entry.
        QVERIFY(QFile::link(file, path(QStringLiteral("verweis.vmo"))));
        const QString cwd = QDir::currentPath();
        // Makes "../bahn.vmo" below a usable relative name, since it is resolved against the
        // current folder.
        QVERIFY(QDir::setCurrent(path(QStringLiteral("unter"))));
        QVERIFY(w()->openFileNamed(QStringLiteral("../bahn.vmo")));
        QVERIFY(w()->openFileNamed(path(QStringLiteral("unter/../bahn.vmo"))));
        QVERIFY(w()->openFileNamed(path(QStringLiteral("verweis.vmo"))));
        QVERIFY(w()->openFileNamed(path(QStringLiteral("./bahn.vmo"))));
        // Four spellings (relative, through "unter/..", through the link, with "./") leave one
        // entry, the file's own absolute path.
        QCOMPARE(recentEntries(), QStringList{file});

        // A hand-edited list: a relative name, the same file twice.
        QVERIFY(QFile::copy(file, path(QStringLiteral("unter/relativ.vmo"))));
        // "relativ.vmo" really exists in the current folder, so it is dropped for being relative
        // and not for being missing. The other three names all lead to the same file.
        storeRecentFiles({QStringLiteral("relativ.vmo"), file,
            path(QStringLiteral("unter/../bahn.vmo")), path(QStringLiteral("verweis.vmo"))});
        QCOMPARE(loadRecentFiles(), QStringList{file});
        QCOMPARE(recentEntries(), QStringList{file});
        // The process must not stay in a folder that cleanup() is about to delete.
        QVERIFY(QDir::setCurrent(cwd));

        // 150 letters plus " & Ende.vmo" make a name of 161 characters. The ampersand is there
        // because menus give it a meaning of their own.
        const QString longName
            = path(QStringLiteral("%1 & Ende.vmo").arg(QString(150, QLatin1Char('x'))));
        QVERIFY(writeArrangementWithSteps(longName, 100));
        QVERIFY(w()->openFileNamed(longName));
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(recentEntries(), (QStringList{longName, file}));
        auto *menu = m_window->findChild<RecentFilesMenu *>(QStringLiteral("recentMenu"));
        QAction *entry = menu->fileActions().first();
        QVERIFY(menu->toolTipsVisible());
        QCOMPARE(entry->toolTip(), QDir::toNativeSeparators(longName));
        // Shortened from 161 characters to under 60. The checks on both ends show that the cut
        // lies in the middle, so number, beginning and suffix stay readable.
        QVERIFY2(entry->text().size() < 60, qPrintable(entry->text()));
        // A single "&" in a menu text marks the shortcut letter and is not drawn, so the one in
        // the name has to appear doubled.
        QVERIFY2(entry->text().endsWith(QStringLiteral(" && Ende.vmo")), qPrintable(entry->text()));
        QVERIFY(entry->text().startsWith(QStringLiteral("&1 xxx")));
        QVERIFY(menu->sizeHint().width() < menu->fontMetrics().averageCharWidth() * 70);
    }

    // A file whose name is no valid text (0xFF in UTF-8), opened from the
    // file dialog, is listed with the byte escaped, and its entry opens it,
    // after a new start too: the settings keep its bytes beside its name.
    void recentFileOfTheSystemsOwnBytes()
    {
        // Names remembered by earlier tests would let the file open without the mechanism under
        // test.
        NativeNames::forgetAll();
        const QByteArray folder = QFile::encodeName(m_dir->path());
        // The literal is split because a hex escape takes in every hex digit that follows: written
        // in one piece, "\xffb" would be read as a single, too large character code.
        const QByteArray raw = folder + "/a\xff" "b.vmo";
        QVERIFY(writeArrangementWithSteps(path(QStringLiteral("roh.vmo")), 666));
        // The file is written under an ordinary name and then renamed with the system call, which
        // takes the raw bytes; a QString could not carry the byte 0xFF through the encoding.
        QCOMPARE(::rename(QFile::encodeName(path(QStringLiteral("roh.vmo"))).constData(),
                     raw.constData()),
            0);
        const QString name = QFile::decodeName(raw);
        m_openName = name;
        act("openAct")->trigger();
        QCOMPARE(m_warnings, QStringList());
        QCOMPARE(scene()->steps(), 666);
        QCOMPARE(recentEntries(), QStringList { name });
        auto *menu = m_window->findChild<RecentFilesMenu *>(QStringLiteral("recentMenu"));
        QAction *entry = menu->fileActions().first();
        // The backslash is doubled only for C++. What the user sees is the four characters \xff in
        // place of the one byte.
        QCOMPARE(entry->text(), QStringLiteral("&1 a\\xffb.vmo"));
        QCOMPARE(entry->toolTip(), m_dir->path() + QStringLiteral("/a\\xffb.vmo"));
        QVERIFY(!RecentFilesMenu::showsMissing(entry));

        // The next start knows nothing but the settings.
        m_window.reset();
        NativeNames::forgetAll();
        m_window = std::make_unique<vemo>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        QCOMPARE(recentEntries(), QStringList { name });
        // Fetched again, because the old pointer belonged to the window that was just destroyed.
        menu = m_window->findChild<RecentFilesMenu *>(QStringLiteral("recentMenu"));
        QVERIFY(!RecentFilesMenu::showsMissing(menu->fileActions().first()));
        menu->fileActions().first()->trigger();
        QCOMPARE(m_warnings, QStringList());
        QCOMPARE(scene()->steps(), 666);
        QCOMPARE(w()->windowTitle(), QStringLiteral("a\\xffb.vmo[*] - vemo"));

        // Saved back under the same bytes.
        typeSteps(777);
        act("saveAct")->trigger();
        QCOMPARE(m_warnings, QStringList());
        // The folder holds exactly this one entry, so saving wrote to the same bytes and left no
        // second file under a substitute name.
        QCOMPARE(folderEntries(folder), QList<QByteArray> { "a\xff" "b.vmo" });
        NativeNames::forgetAll();
        vemo next;
        // With everything forgotten, the raw bytes are handed over again to obtain a name that
        // leads to them.
        QVERIFY(next.openFileNamed(NativeNames::remember(raw)));
        QCOMPARE(next.simulScene()->steps(), 777);
    }

    // Whatever stands in the settings beside the names, only bytes that are
    // an entry's name are taken; without them (older settings) the entry is
    // shown missing, and choosing it takes it away with the message.
    void recentFileBytesFromTheSettings_data()
    {
        // A variant, because a settings file can hold a value of any type under this key, and each
        // must be survived.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("opens");
        // %DIR% stands for the test's folder.
        QTest::newRow("the bytes") << QVariant(QStringList { QStringLiteral("%DIR%/a%FFb.vmo") })
                                   << true;
        // An invalid variant makes the test remove the key altogether, as if it had never been
        // written.
        QTest::newRow("none (older settings)") << QVariant() << false;
        QTest::newRow("a number") << QVariant(7) << false;
        QTest::newRow("a map") << QVariant(QVariantMap { { QStringLiteral("a"), 1 } }) << false;
        QTest::newRow("no percent code")
            << QVariant(QStringList { QStringLiteral("%zz%%/%"), QString() }) << false;
        QTest::newRow("relative") << QVariant(QStringList { QStringLiteral("a%FFb.vmo") }) << false;
        // "%00" decodes to a zero byte, which would end the name early in a system call.
        QTest::newRow("a zero byte")
            << QVariant(QStringList { QStringLiteral("%DIR%/a%FFb.vmo%00") }) << false;
        // The test creates this file as well, so the row fails because the bytes belong to a
        // different name and not because the file is missing.
        QTest::newRow("another file's bytes")
            << QVariant(QStringList { QStringLiteral("%DIR%/c%FFb.vmo") }) << false;
        QTest::newRow("very many")
            << QVariant(QStringList(100000, QStringLiteral("%DIR%/%FF"))) << false;
    }
    void recentFileBytesFromTheSettings()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, opens);
        NativeNames::forgetAll();
        const QByteArray folder = QFile::encodeName(m_dir->path());
        // Both files are made one after the other through the same temporary name, which is free
        // again after each rename.
        for (const char *file : { "/a\xff" "b.vmo", "/c\xff" "b.vmo" }) {
            QVERIFY(writeArrangementWithSteps(path(QStringLiteral("roh.vmo")), 666));
            QCOMPARE(::rename(QFile::encodeName(path(QStringLiteral("roh.vmo"))).constData(),
                         (folder + file).constData()),
                0);
        }
        const QString name = QFile::decodeName(folder + "/a\xff" "b.vmo");
        {
            // Encodes the folder as the stored bytes are encoded, but keeps the slashes, so that
            // replacing %DIR% gives a complete path.
            const QString dir = QString::fromLatin1(folder.toPercentEncoding("/"));
            // The block ends the settings object before the list is loaded; QSettings writes out
            // what is pending at the latest when it is destroyed.
            QSettings settings = userSettings();
            settings.setValue(QStringLiteral("recentFiles"), QStringList { name });
            // Only string lists contain the placeholder. The number and the map are stored as they
            // are.
            if (stored.typeId() == QMetaType::QStringList) {
                QStringList values = stored.toStringList();
                values.replaceInStrings(QStringLiteral("%DIR%"), dir);
                settings.setValue(QStringLiteral("recentFileBytes"), values);
            } else if (stored.isValid()) {
                settings.setValue(QStringLiteral("recentFileBytes"), stored);
            } else {
                settings.remove(QStringLiteral("recentFileBytes"));
            }
        }
        // The name stays listed whatever became of the bytes; they decide only whether it can be
        // opened.
        QCOMPARE(loadRecentFiles(), QStringList { name });
        QCOMPARE(recentEntries(), QStringList { name });
        auto *menu = m_window->findChild<RecentFilesMenu *>(QStringLiteral("recentMenu"));
        QAction *entry = menu->fileActions().first();
        QCOMPARE(RecentFilesMenu::showsMissing(entry), !opens);
        entry->trigger();
        // Where the entry must not open, the new window keeps its own step count, which is not
        // 666.
        QCOMPARE(scene()->steps() == 666, opens);
        QCOMPARE(m_warnings.size(), opens ? 0 : 1);
        // An entry that opened stays in the list; one that could not is removed along with its
        // message.
        QCOMPARE(recentEntries().isEmpty(), !opens);
    }

    void startArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The enum travels as an int, so it needs no registration as a type for the test table.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << QStringList() << int(StartArguments::Run) << QString();
        QTest::newRow("file") << QStringList { "bahn.vmo" } << int(StartArguments::Run)
                              << "bahn.vmo";
        QTest::newRow("help") << QStringList { "--help" } << int(StartArguments::Help) << QString();
        // Asking for help wins over the file named before it, and no file is reported.
        QTest::newRow("-h after a file")
            << QStringList { "bahn.vmo", "-h" } << int(StartArguments::Help) << QString();
        QTest::newRow("version") << QStringList { "--version" } << int(StartArguments::Version)
                                 << QString();
        QTest::newRow("unknown option")
            << QStringList { "--bunt" } << int(StartArguments::Refuse) << QString();
        QTest::newRow("two files")
            << QStringList { "a.vmo", "b.vmo" } << int(StartArguments::Refuse) << QString();
        // Everything after "--" is a file name, even if it begins with a dash or reads like an
        // option, as in the next row.
        QTest::newRow("file after --")
            << QStringList { "--", "-komisch.vmo" } << int(StartArguments::Run) << "-komisch.vmo";
        QTest::newRow("--help after --")
            << QStringList { "--", "--help" } << int(StartArguments::Run) << "--help";
    }
    void startArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, file);
        const StartArguments start = parseStartArguments(arguments);
        QCOMPARE(int(start.action), action);
        QCOMPARE(start.file, file);
        // Only a refusal carries a message; the other actions leave it empty.
        QCOMPARE(start.message.isEmpty(), action != StartArguments::Refuse);
    }

    void fileGivenAtStart()
    {
        const QString good = path(QStringLiteral("unterricht.vmo"));
        QVERIFY(writeArrangementWithSteps(good, 999));
        QVERIFY(w()->openFileNamed(good));
        QCOMPARE(scene()->steps(), 999);
        QCOMPARE(w()->windowTitle(), QStringLiteral("unterricht.vmo[*] - vemo"));
        QVERIFY(!w()->isWindowModified());

        // A file that cannot be read: the open failure, an empty arrangement.
        vemo fresh;
        QFile broken(path(QStringLiteral("kaputt.vmo")));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("kein vemo") > 0);
        // Closing flushes the text to disk before the window tries to read it.
        broken.close();
        QVERIFY(!fresh.openFileNamed(broken.fileName()));
        QCOMPARE(m_warnings,
            QStringList { QStringLiteral(
                "Öffnen Fehlgeschlagen: Die Datei konnte leider nicht geöffnet werden\n„%1“: "
                "keine vemo-Datei")
                              .arg(broken.fileName()) });
        // After the failure the window is still untitled and empty, not half filled from the bad
        // file.
        QCOMPARE(fresh.windowTitle(), QStringLiteral("Unbenannt[*] - vemo"));
        QVERIFY(fresh.simulScene()->sortedFieldItems().isEmpty());
        QVERIFY(!fresh.openFileNamed(path(QStringLiteral("gibtsnicht.vmo"))));
        // A file that does not exist adds a second message, so neither failure passes in silence.
        QCOMPARE(m_warnings.size(), 2);
    }

    void droppedFileOpens_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Verwerfen") << int(QMessageBox::Discard) << true;
        QTest::newRow("Abbrechen") << int(QMessageBox::Cancel) << false;
    }
    void droppedFileOpens()
    {
        QFETCH(int, answer);
        QFETCH(bool, opens);
        const QString file = path(QStringLiteral("gezogen.vmo"));
        QVERIFY(writeArrangementWithSteps(file, 555));
        // Without a change there would be no question, and the two answers could not be told
        // apart.
        typeSteps(4242);
        m_answer = QMessageBox::StandardButton(answer);

        // Dropped onto the view, as a file manager does: the view passes the
        // drag on to the window.
        QWidget *target = w()->graphicsView()->viewport();
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(file) });
        const QPoint at = target->rect().center();
        // Enter, move and drop are sent in the order of a real drag. They go to the viewport,
        // since that is the widget under the pointer in a scroll area.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        // Waited for, because the question may come only after the drop event has been handled.
        QTRY_COMPARE(m_questions.size(), 1);
        QCOMPARE(m_questions.first().text, kQuestion);
        QTRY_COMPARE(scene()->steps(), opens ? 555 : 4242);
        // After Abbrechen the window has neither the dropped file's content nor its name; it was
        // never saved, so its file name is still empty.
        QCOMPARE(w()->currentFile(), opens ? file : QString());

        // A name that is no valid text in the system's encoding (0xFF in
        // UTF-8) opens by the bytes its address carries.
        if (opens) {
            const QByteArray raw = QFile::encodeName(m_dir->path()) + "/a\xff" "b.vmo";
            QVERIFY(writeArrangementWithSteps(path(QStringLiteral("roh.vmo")), 666));
            QCOMPARE(::rename(QFile::encodeName(path(QStringLiteral("roh.vmo"))).constData(),
                         raw.constData()),
                0);
            QMimeData odd;
            // The address is built from the raw bytes, so 0xFF travels as %FF. Going through a
            // QString file name would lose it.
            odd.setUrls({ QUrl::fromEncoded("file://" + raw.toPercentEncoding("/")) });
            QDragEnterEvent enterOdd(at, Qt::CopyAction, &odd, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &enterOdd);
            QVERIFY(enterOdd.isAccepted());
            QDragMoveEvent moveOdd(at, Qt::CopyAction, &odd, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &moveOdd);
            QDropEvent dropOdd(QPointF(at), Qt::CopyAction, &odd, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &dropOdd);
            QTRY_COMPARE(scene()->steps(), 666);
            QVERIFY(m_warnings.isEmpty());
            // Removed by its raw bytes as well; the result 0 also shows that the file was still
            // there under that name.
            QCOMPARE(::unlink(raw.constData()), 0);
        }

        // Text without a file is not taken.
        QMimeData text;
        text.setText(QStringLiteral("hallo"));
        QDragEnterEvent other(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &other);
        QVERIFY(!other.isAccepted());
    }
};

// The class with Q_OBJECT is defined in this source and not in a header, so its moc output has to
// be included below, after the definition.
VEMO_TEST_MAIN(TestUnsavedChanges)
#include "tst_unsavedchanges.moc"

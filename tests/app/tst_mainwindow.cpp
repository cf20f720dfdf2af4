/*
 * Drives the main window through its actions, fields and docks and checks both what the user sees
 * and what reaches the scene. A new window is built before a test row and destroyed after it, so
 * rows share no arrangement. File and message dialogs are replaced once for the run by functions
 * that record the call and return a prepared answer, so no test waits for input. Widgets and
 * actions are found by object name, which makes those names part of what is tested. Tests begin in
 * edit mode; those that need simulation mode switch to it and wait for the flight calculation.
 */
#include "app/dialogs.h"
#include "app/vemo.h"
#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "scenemouse.h"
#include "testsupport.h"
#include "view/graphicsview.h"
#include "widgets/dockform.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/probechargewidget.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimeLine>
#include <QToolBar>

#include <limits>
#include <memory>

namespace {

// Renders at a fixed size and in one pixel format, since two QImages with different formats are
// unequal even where they look alike.
QImage iconImage(const QIcon &icon, QIcon::Mode mode, QIcon::State state)
{
    return icon.pixmap(QSize(24, 24), mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The file is loaded through QIcon too, so the expected picture passes through the same scaling as
// the action's icon and the two can be compared pixel by pixel.
QImage fileImage(const QString &path)
{
    return iconImage(QIcon(path), QIcon::Normal, QIcon::Off);
}

// The text of the label in column 0 of the grid row that holds 'field'.
QString rowLabel(QWidget *field, int *rowOut = nullptr)
{
    // A missing grid or label gives a readable placeholder instead of a crash, so the failing
    // comparison names what is absent. Without a grid rowOut keeps its old value, so a caller
    // should start it at an impossible row such as -1.
    auto *grid = qobject_cast<QGridLayout *>(field->parentWidget()->layout());
    if (!grid)
        return QStringLiteral("<no grid>");
    const int index = grid->indexOf(field);
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    if (rowOut)
        *rowOut = row;
    QLayoutItem *item = grid->itemAtPosition(row, 0);
    auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return label ? label->text() : QStringLiteral("<no label>");
}

// A separator becomes "-" and an action without an object name becomes an empty string. The
// expected lists contain both, so unnamed entries must also sit in the right place.
QStringList entryNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *action : actions)
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

} // namespace

// Qt Test calls init and cleanup around each data row, not just around each function. A row may
// therefore delete fields, change the mode or destroy the window without affecting the next one.
// The dialog functions capture this object and write to its members, so they are valid while it
// lives.
class TestMainWindow : public QObject
{
    Q_OBJECT

    struct DialogCall
    {
        // Tells which replaced function was called: save, open, question, critical, warning or
        // about. The two file dialogs store their caption as the title and leave the text empty.
        QString kind;
        QWidget *parent;
        QString title;
        QString text;
        // This and the default button carry values for a question; the other kinds leave them at
        // zero.
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };

    // Owns the window. Pointers obtained from it are dead after reset(), so the accessors below
    // fetch the scene and the probe anew on each call.
    std::unique_ptr<vemo> m_window;
    // Calls in the order in which they happened. The list is emptied before the window is built,
    // so a dialog raised during construction would be counted as well.
    QList<DialogCall> m_dialogs;
    // The answer given to a question. It falls back to No before each row, so a test that wants a
    // reset or a discard has to ask for it.
    QMessageBox::StandardButton m_answer = QMessageBox::No;
    QString m_openName; // what the open dialog answers

    vemo *w() const { return m_window.get(); }
    SimulScene *scene() const { return m_window->simulScene(); }
    GraphicsEllipseItem *probe() const { return scene()->probeItem(); }
    // Ends the run with the missing name. Returning null would crash later, at a place that does
    // not tell which action is gone.
    QAction *act(const char *name) const
    {
        auto *a = m_window->findChild<QAction *>(QLatin1String(name));
        if (!a)
            qFatal("no action %s", name);
        return a;
    }
    // As with act(), the result is never null. The type takes part in the search, so a child with
    // the right name but another class counts as missing.
    template<typename T> T *child(const char *name) const
    {
        T *c = m_window->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no child %s", name);
        return c;
    }
    QDockWidget *dock(const char *name) const { return child<QDockWidget>(name); }
    // Null for a tool bar that was never in the window (it has no parent yet).
    QToolBar *toolBar(const char *name) const
    {
        return m_window->findChild<QToolBar *>(QLatin1String(name));
    }

    // isHidden asks whether the bar itself was hidden, not whether it can be seen right now. The
    // parent check turns down a bar that exists but does not belong to the window.
    bool onScreen(QWidget *bar) const { return bar && bar->parent() == w() && !bar->isHidden(); }
    // Null counts as off screen, because the timer bar cannot be found by name before simulation
    // mode puts it into the window.
    bool offScreen(QWidget *bar) const { return !bar || bar->isHidden(); }
    bool dockShown(QDockWidget *d) const
    {
        // A hidden dock can still have an area assigned, so the area alone would not prove that it
        // is shown.
        return w()->dockWidgetArea(d) == Qt::LeftDockWidgetArea && !d->isHidden();
    }

    // The scene takes ownership of the item. The z value is set after the insertion, so the
    // caller's value stands whatever the insertion does to it.
    FieldItem *addField(FieldItem *item, double z)
    {
        scene()->addItem(item);
        item->setZValue(z);
        return item;
    }
    // Returns the fields in ascending z, so an index into the list is also the place in the
    // stacking order. The steps of 1e-10 above 10 are tiny but far larger than the gap between
    // doubles near 10, so the three values stay distinct.
    QList<FieldItem *> addThreeFields()
    {
        return { addField(new HomoEFieldItem(QRectF(0, 0, 60, 60)), 10 + 1e-10),
            addField(new HomoBFieldItem(QRectF(100, 0, 60, 60)), 10 + 2e-10),
            addField(new StopperItem(QPointF(0, 100), QPointF(80, 100)), 10 + 3e-10) };
    }
    QWidget *fieldDockContent() const { return dockForm(dock("fieldDock")); }
    // Content that is not a label makes the cast null and gives false; the text then tells the
    // hint apart from other labels.
    bool fieldDockShowsHint() const
    {
        auto *label = qobject_cast<QLabel *>(fieldDockContent());
        return label && label->text() == QStringLiteral("Bitte ein Feld auswählen");
    }
    // A failing QVERIFY returns from this helper alone, not from the test. The refusal tests call
    // it too, so the wait must also succeed when no calculation was started.
    void enterSimulationMode()
    {
        act("simulModeAct")->trigger();
        QVERIFY(waitForCalculation(scene()));
    }
    // Gives the keyboard focus to "Maximale Schrittanzahl:" as a click would.
    QSpinBox *focusStepsField()
    {
        QApplication::setActiveWindow(w());
        // QVERIFY expands to a return without a value, which a function returning a pointer does
        // not allow. The lambda gives it a void function to leave, so execution continues here
        // after a failure and callers have to check currentTestFailed.
        [&] { QVERIFY(QTest::qWaitForWindowActive(w())); }();
        auto *steps = child<QSpinBox>("stepsField");
        // The settings dock shares a tab group with two others. It is brought to the front first,
        // as it would be for a user about to click into the field.
        dock("editSettingsDock")->raise();
        steps->setFocus();
        // The focus may arrive through later events, so the check repeats until it is there or the
        // time runs out.
        [&] { QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(steps)); }();
        return steps;
    }

private Q_SLOTS:
    void initTestCase()
    {
        initVemoResources();
        // The reference points to the shared dialog functions that the window calls. They are
        // replaced once here, and resetting the recorded calls and answers is left to init.
        Dialogs &d = Dialogs::current();
        // An empty name is what a cancelled file dialog returns, so saving ends without writing a
        // file.
        d.getSaveFileName = [this](QWidget *p, const QString &c, const QString &) {
            m_dialogs.append({ "save", p, c, {}, {}, {} });
            return QString();
        };
        d.getOpenFileName = [this](QWidget *p, const QString &c, const QString &) {
            m_dialogs.append({ "open", p, c, {}, {}, {} });
            return m_openName;
        };
        d.question = [this](QWidget *p, const QString &t, const QString &x,
                         QMessageBox::StandardButtons b, QMessageBox::StandardButton def) {
            m_dialogs.append({ "question", p, t, x, b, def });
            return m_answer;
        };
        d.critical = [this](QWidget *p, const QString &t, const QString &x) {
            m_dialogs.append({ "critical", p, t, x, {}, {} });
        };
        d.warning = [this](QWidget *p, const QString &t, const QString &x) {
            m_dialogs.append({ "warning", p, t, x, {}, {} });
        };
        d.about = [this](QWidget *p, const QString &t, const QString &x) {
            m_dialogs.append({ "about", p, t, x, {}, {} });
        };
    }

    void init()
    {
        m_dialogs.clear();
        m_answer = QMessageBox::No;
        m_openName.clear();
        m_window = std::make_unique<vemo>();
        // A short, moving flight keeps each calculation small.
        scene()->setSteps(2000);
        // Without a starting speed and without fields the probe would have nothing to move it, and
        // tests that wait for it to leave its start would time out.
        probe()->setStartSpeedX(1e6);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
    }

    // The override cursor belongs to the application and outlives the window, so one left behind
    // would leak into later tests. Resetting an already empty pointer is harmless, which matters
    // for the row that destroys the window itself.
    void cleanup()
    {
        m_window.reset();
        QVERIFY(!QApplication::overrideCursor());
    }

    void stateAfterStart()
    {
        QVERIFY(act("sceneModeAct0")->isChecked());
        for (const char *name :
            { "sceneModeAct1", "sceneModeAct2", "sceneModeAct3", "sceneModeAct4" })
            QVERIFY2(!act(name)->isChecked(), name);
        QCOMPARE(scene()->sceneMode(), SimulScene::EditFields);
        QVERIFY(act("editModeAct")->isChecked());
        QVERIFY(!act("simulModeAct")->isChecked());
        QCOMPARE(w()->windowMode(), vemo::EditMode);
        // Nothing is selected after the start, so there is nothing to move in the stacking order.
        for (const char *name : { "downAct", "upAct", "topAct", "bottomAct" })
            QVERIFY2(!act(name)->isEnabled(), name);
        QCOMPARE(w()->statusBar()->currentMessage(), QStringLiteral("Willkommen zu vemo"));
        QVERIFY(!child<QGroupBox>("positionGroup")->isEnabled());
        QVERIFY(!child<QGroupBox>("speedGroup")->isEnabled());
        QVERIFY(!child<QCheckBox>("scenePosLablesActiveField")->isChecked());
        QCOMPARE(w()->windowTitle(), QStringLiteral("Unbenannt[*] - vemo"));
        QCOMPARE(w()->centralWidget(), static_cast<QWidget *>(w()->graphicsView()));
        QCOMPARE(w()->graphicsView()->scene(), static_cast<QGraphicsScene *>(scene()));
        QVERIFY(!scene()->parent());

        // Edit layout: edit tool bars and the three edit docks, tabbed.
        QVERIFY(onScreen(toolBar("modeToolBar")));
        QVERIFY(onScreen(toolBar("editToolBar")));
        QVERIFY(onScreen(toolBar("orderToolBar")));
        QVERIFY(offScreen(toolBar("timerToolBar")));
        for (const char *name : { "probeDock", "editSettingsDock", "fieldDock" })
            QVERIFY2(dockShown(dock(name)), name);
        QVERIFY(dock("simulSettingsDock")->isHidden());
        QVERIFY(dock("dataDock")->isHidden());
        // The returned list leaves out the dock asked about, so three docks in one tab group give
        // 2.
        QCOMPARE(w()->tabifiedDockWidgets(dock("probeDock")).size(), 2);
        QVERIFY(w()->graphicsView()->isInteractive());
        QCOMPARE(w()->graphicsView()->dragMode(), QGraphicsView::NoDrag);
        QVERIFY(fieldDockShowsHint());
    }

    // Finds the item by exclusion: of the plain rectangle items in the scene, those that are not
    // resize handles. One must remain. It is invisible and cannot be selected, but it still has a
    // size that the scene counts.
    void hiddenExtentItem()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QList<QGraphicsRectItem *> extents;
        for (QGraphicsItem *item : scene()->items()) {
            auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(item);
            if (rect && !scene()->resizeHandles().contains(rect))
                extents << rect;
        }
        QCOMPARE(extents.size(), 1);
        QGraphicsRectItem *extent = extents.first();
        // The rectangle reaches one screen size from the origin in each direction. A screen of
        // 1920 by 1080 gives a rectangle from (-1920, -1080) with a size of 3840 by 2160.
        QCOMPARE(extent->rect(),
            QRectF(-screen.width(), -screen.height(), 2 * screen.width(), 2 * screen.height()));
        QVERIFY(!extent->isVisible());
        QVERIFY(!(extent->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!isFieldItem(extent));
        // itemsBoundingRect includes hidden items, which is how an invisible rectangle can keep
        // the scene's area large.
        QVERIFY(scene()->itemsBoundingRect().contains(extent->rect()));
        // It survives a reset, and it is never a field item to sort.
        QVERIFY(scene()->sortedFieldItems().isEmpty());
        scene()->resetScene();
        QVERIFY(scene()->items().contains(extent));
    }

    // Describes one action per row. An empty icon name means that the action must have no icon, an
    // empty checked icon that no separate one is compared, and an invalid variant that the action
    // must carry no data.
    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("statusTip");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("checkedIcon");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<QVariant>("data");

        const QString ic = QStringLiteral(":icons/");
        // The texts pass through fromUtf8 because they contain umlauts. The mode actions carry
        // their enum value as an int, while the others pass an empty variant.
        auto row = [&](const char *name, const char *text, const char *tip, const QString &icon,
                       const QString &checkedIcon, const QKeySequence &keys, bool checkable,
                       const QVariant &data) {
            QTest::newRow(name) << QString(name) << QString::fromUtf8(text)
                                << QString::fromUtf8(tip) << icon << checkedIcon << keys
                                << checkable << data;
        };
        row("fullScreenAct", "&Vollbild", "In den Vollbildmodus Wechseln",
            ic + "view-fullscreen.svg", ic + "view-restore.svg", QKeySequence(Qt::Key_F11), true,
            {});
        row("aboutAct", "&Über vemo", "", {}, {}, {}, false, {});
        row("saveAct", "&Speichern", "Die Anordnung speichern", ic + "document-save.svg", {},
            QKeySequence(QKeySequence::Save), false, {});
        row("openAct", "&Öffnen...", "Die Anordnung öffnen", ic + "document-open.svg", {},
            QKeySequence(QKeySequence::Open), false, {});
        row("aboutQtAct", "Über &Qt", "Show the Qt library's About box", {}, {}, {}, false, {});
        row("calculateAct", "Berechnen", "Flugbahn berechnen", {}, {}, {}, false, {});
        row("resetAllAct", "&Alles Zurücksetzen", "Alle Werte Zurücksetzen und alle Felder Löschen",
            ic + "document-revert.svg", {}, {}, false, {});
        row("centerProbeAct", "&Ladungsträger Zentrieren", "Den Ladungsträger Zentrieren", {}, {},
            QKeySequence(Qt::CTRL | Qt::Key_M), false, {});
        row("stopAct", "Animation stoppen",
            "Die Animation stoppen und Ladung an den Anfang zurücksetzen",
            ic + "media-playback-stop.svg", {}, {}, false, {});
        row("playPauseAct", "Animation starten und pausieren",
            "Animation starten oder unterwegs anhalten", ic + "media-playback-start.svg",
            ic + "media-playback-pause.svg", {}, true, {});
        row("exitAct", "&Beenden", "vemo beenden", ic + "application-exit.svg", {},
            QKeySequence(Qt::CTRL | Qt::Key_Q), false, {});
        row("downAct", "Eine Stufe nach unten", "Eine Stufe nach unten verschieben",
            ic + "go-down.svg", {}, {}, false, {});
        row("upAct", "Eine Stufe nach oben", "Eine Stufe nach oben verschieben", ic + "go-up.svg",
            {}, {}, false, {});
        row("topAct", "Nach ganz oben verschieben", "Nach ganz oben verschieben", ic + "go-top.svg",
            {}, {}, false, {});
        row("bottomAct", "Nach ganz unten verschieben", "Nach ganz unten verschieben",
            ic + "go-bottom.svg", {}, {}, false, {});
        row("sceneModeAct0", "Felder Bearbeiten", "Die Anordnung verändern", ic + "edit-scene.svg",
            {}, {}, true, QVariant(int(SimulScene::EditFields)));
        row("sceneModeAct1", "Elektrisches Feld hizufügen", "Ein elekrisches Feld hizufügen",
            ic + "insert-efield.svg", {}, {}, true, QVariant(int(SimulScene::InsertHomoEField)));
        row("sceneModeAct2", "Magnetfeld hizufügen", "Ein magnetisches Feld hizufügen",
            ic + "insert-bfield.svg", {}, {}, true, QVariant(int(SimulScene::InsertHomoBField)));
        row("sceneModeAct3", "Metallplatte hizufügen",
            "Eine Metallplatte Hizufügen, die die Ladung absorbiert", ic + "insert-stopper.svg", {},
            {}, true, QVariant(int(SimulScene::InsertStopper)));
        row("sceneModeAct4", "Probeladung platzieren", "Die Probeladung neu platzieren",
            ic + "place-charge.svg", {}, {}, true, QVariant(int(SimulScene::PlaceProbeCharge)));
        row("editModeAct", "&Bearbeitungsmodus", "ermöglicht das Bearbeiten der Anordnung",
            ic + "window-editmode.svg", {}, QKeySequence(Qt::CTRL | Qt::Key_E), true,
            QVariant(int(vemo::EditMode)));
        row("simulModeAct", "&Simulationsmodus",
            "Berechnet die Flugbahn und wechselt in den Simulationsmodus",
            ic + "window-simulmode.svg", {}, QKeySequence(Qt::CTRL | Qt::Key_R), true,
            QVariant(int(vemo::SimulMode)));
    }
    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, statusTip);
        QFETCH(QString, icon);
        QFETCH(QString, checkedIcon);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, checkable);
        QFETCH(QVariant, data);

        QAction *a = act(name.toLatin1().constData());
        QCOMPARE(a->parent(), static_cast<QObject *>(w()));
        QCOMPARE(a->text(), text);
        QCOMPARE(a->statusTip(), statusTip);
        QCOMPARE(a->shortcut(), shortcut);
        QCOMPARE(a->isCheckable(), checkable);
        if (data.isValid()) {
            // The type is checked apart from the value, so that the mode is known to be stored as
            // a plain int.
            QCOMPARE(a->data().typeId(), QMetaType::Int);
            QCOMPARE(a->data(), data);
        } else {
            QVERIFY(!a->data().isValid());
        }
        // An action without an icon is finished here; the picture comparisons below need a file to
        // compare with.
        if (icon.isEmpty()) {
            QVERIFY(a->icon().isNull());
            return;
        }
        QVERIFY(!a->icon().isNull());
        QCOMPARE(iconImage(a->icon(), QIcon::Normal, QIcon::Off), fileImage(icon));
        if (checkedIcon.isEmpty())
            return;
        // In the checked state the four icon modes must show the same picture, so a disabled
        // button is not greyed. The expected image is the plain rendering of the file.
        for (QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected })
            QCOMPARE(iconImage(a->icon(), mode, QIcon::On), fileImage(checkedIcon));
    }

    // findChildren returns direct children in the order in which they were added, so a new action
    // has to be entered at the matching place in the expected list. The name filter skips children
    // without "Act" in their name, such as unnamed actions.
    void actionsInCreationOrder()
    {
        QStringList names;
        for (QAction *a : w()->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (a->objectName().contains(QLatin1String("Act")))
                names << a->objectName();
        }
        const QStringList expected { "fullScreenAct", "aboutAct", "saveAct", "openAct",
            "aboutQtAct", "calculateAct", "resetAllAct", "centerProbeAct", "stopAct",
            "playPauseAct", "exitAct", "downAct", "upAct", "topAct", "bottomAct", "sceneModeAct0",
            "sceneModeAct1", "sceneModeAct2", "sceneModeAct3", "sceneModeAct4", "editModeAct",
            "simulModeAct", "saveAsAct", "exportPictureAct", "exportFlightTableAct", "printAct",
            "clearRecentAct", "undoAct", "redoAct", "zoomInAct", "zoomOutAct", "zoomResetAct",
            "showAllAct", "followProbeAct", "presentationModeAct", "handbookAct", "whatsThisAct",
            "measureAct", "seriesAct", "insertEFieldAct", "insertBFieldAct", "insertStopperAct", "placeProbeAct",
            "nextDockTabAct", "previousDockTabAct" };
        QCOMPARE(names, expected);
    }

    // Checks the membership of both groups and then the link between group and scene in both
    // directions: triggering an action sets the scene's mode, and a mode set on the scene checks
    // the action. The second direction matters because the scene also changes its mode by itself,
    // for example after a field has been drawn.
    void actionGroups()
    {
        auto *sceneGroup = child<QActionGroup>("sceneModeGroup");
        auto *windowGroup = child<QActionGroup>("windowModeGroup");
        QCOMPARE(sceneGroup->parent(), static_cast<QObject *>(w()));
        QVERIFY(sceneGroup->isExclusive());
        QCOMPARE(entryNames(sceneGroup->actions()),
            QStringList({ "sceneModeAct0", "sceneModeAct1", "sceneModeAct2", "sceneModeAct3",
                "sceneModeAct4" }));
        QVERIFY(windowGroup->isExclusive());
        QCOMPARE(
            entryNames(windowGroup->actions()), QStringList({ "editModeAct", "simulModeAct" }));

        // Choosing a scene-mode action reaches the scene and unchecks the rest.
        act("sceneModeAct3")->trigger();
        QCOMPARE(scene()->sceneMode(), SimulScene::InsertStopper);
        QCOMPARE(sceneGroup->checkedAction(), act("sceneModeAct3"));
        // The scene's own mode changes check the matching action.
        scene()->setSceneMode(SimulScene::PlaceProbeCharge);
        QCOMPARE(sceneGroup->checkedAction(), act("sceneModeAct4"));
        scene()->setSceneMode(SimulScene::EditFields);
        QCOMPARE(sceneGroup->checkedAction(), act("sceneModeAct0"));
    }

    void menus()
    {
        const QList<QAction *> bar = w()->menuBar()->actions();
        QStringList titles;
        for (QAction *a : bar)
            titles << a->text();
        QCOMPARE(
            titles, QStringList({ "&Datei", "&Bearbeiten", "&Einfügen", "&Ansicht", "&Hilfe" }));
        // The two empty strings stand for entries without an object name, one after openAct and
        // one between the separators. They must be present, but this comparison does not say what
        // they are.
        QCOMPARE(entryNames(bar.at(0)->menu()->actions()),
            QStringList(
                { "resetAllAct", "openAct", "", "saveAct", "saveAsAct", "-", "", "-", "exitAct" }));
        QCOMPARE(entryNames(bar.at(1)->menu()->actions()), QStringList({ "undoAct", "redoAct" }));
        QCOMPARE(entryNames(bar.at(2)->menu()->actions()),
            QStringList({ "insertEFieldAct", "insertBFieldAct", "insertStopperAct", "-",
                "placeProbeAct" }));
        // The described entries first, then zoom, the two view options, the
        // measurement series, the dock tabs, the dock submenu and the
        // language submenu.
        QCOMPARE(entryNames(bar.at(3)->menu()->actions()),
            QStringList({ "centerProbeAct", "-", "editModeAct", "simulModeAct", "-",
                "fullScreenAct", "-", "zoomInAct", "zoomOutAct", "zoomResetAct", "showAllAct", "-",
                "followProbeAct", "presentationModeAct", "-", "seriesAct", "-", "nextDockTabAct",
                "previousDockTabAct", "windowsMenuAct", "-", "languageMenuAct" }));
        QCOMPARE(entryNames(bar.at(4)->menu()->actions()),
            QStringList({ "handbookAct", "whatsThisAct", "-", "aboutAct", "aboutQtAct" }));
        // Also ties the named menus to their place in the bar, since other code can find a menu by
        // name alone.
        QCOMPARE(bar.at(0)->menu(), child<QMenu>("fileMenu"));
        QCOMPARE(bar.at(1)->menu(), child<QMenu>("editMenu"));
        QCOMPARE(bar.at(2)->menu(), child<QMenu>("insertMenu"));
        QCOMPARE(bar.at(3)->menu(), child<QMenu>("viewMenu"));
        QCOMPARE(bar.at(4)->menu(), child<QMenu>("helpMenu"));
        // Triggered by the window only.
        QVERIFY(act("calculateAct")->associatedObjects().isEmpty());
    }

    // The entries are compared as a whole, so an added, missing or moved button fails the row. The
    // icons of the order bar are smaller than the others, 21 instead of 24 pixels.
    void toolBars_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("iconSize");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("mode") << "modeToolBar"
                              << "Modus" << 24
                              << QStringList { "editModeAct", "simulModeAct", "measureAct" };
        // The measurement series joins the timer bar in simulation mode.
        QTest::newRow("timer") << "timerToolBar"
                               << "Timer" << 24
                               << QStringList { "playPauseAct", "stopAct", "seriesAct" };
        QTest::newRow("edit") << "editToolBar"
                              << "Edit" << 24
                              << QStringList { "sceneModeAct0", "sceneModeAct1", "sceneModeAct2",
                                     "sceneModeAct3", "sceneModeAct4", "-", "undoAct", "redoAct" };
        QTest::newRow("order") << "orderToolBar"
                               << "Feldanordnungsreihenfolge" << 21
                               << QStringList { "bottomAct", "downAct", "upAct", "topAct" };
    }
    void toolBars()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(int, iconSize);
        QFETCH(QStringList, entries);
        // The timer bar is put into the window by simulation mode.
        if (name == "timerToolBar") {
            // Confirms that the bar is absent before the switch, so that finding it afterwards
            // proves that simulation mode added it.
            QVERIFY(!toolBar("timerToolBar"));
            enterSimulationMode();
        }
        QToolBar *bar = toolBar(name.toLatin1().constData());
        QVERIFY(bar);
        QCOMPARE(bar->windowTitle(), title);
        QCOMPARE(bar->iconSize(), QSize(iconSize, iconSize));
        QCOMPARE(entryNames(bar->actions()), entries);
        QCOMPARE(w()->toolBarArea(bar), Qt::TopToolBarArea);
    }

    // Starts from a busy edit state, with a selected field and a pending insert mode, because the
    // switch has to clear both. It then goes back while the animation is running, so the way back
    // must stop the animation and empty the path as well as swap the bars and docks.
    void simulationModeLayout()
    {
        HomoEFieldItem *field = new HomoEFieldItem(QRectF(0, 0, 80, 80));
        addField(field, 10 + 1e-10);
        field->setSelected(true);
        act("sceneModeAct1")->trigger();
        // Created after the window is up, so it records nothing but the switch made by this test.
        QSignalSpy modes(w(), &vemo::windowModeChanged);

        enterSimulationMode();

        QVERIFY(m_dialogs.isEmpty());
        QCOMPARE(w()->windowMode(), vemo::SimulMode);
        QVERIFY(act("simulModeAct")->isChecked());
        QVERIFY(!act("editModeAct")->isChecked());
        // A successful switch is announced once; a refused one is announced twice, as the refusal
        // test shows.
        QCOMPARE(modes.size(), 1);
        QCOMPARE(modes.at(0).at(0).value<vemo::WindowMode>(), vemo::SimulMode);
        QVERIFY(onScreen(toolBar("timerToolBar")));
        QVERIFY(onScreen(toolBar("modeToolBar")));
        QVERIFY(offScreen(toolBar("editToolBar")));
        QVERIFY(offScreen(toolBar("orderToolBar")));
        QVERIFY(dockShown(dock("simulSettingsDock")));
        QVERIFY(dockShown(dock("dataDock")));
        // With the diagrams of simulation mode in the same tab group.
        QCOMPARE(w()->tabifiedDockWidgets(dock("dataDock")),
            (QList<QDockWidget *> { dock("simulSettingsDock"), dock("diagramDock") }));
        for (const char *name : { "probeDock", "editSettingsDock", "fieldDock" })
            QVERIFY2(dock(name)->isHidden(), name);
        QCOMPARE(scene()->sceneMode(), SimulScene::EditFields);
        QVERIFY(act("sceneModeAct0")->isChecked());
        QVERIFY(scene()->selectedItems().isEmpty());
        // The view becomes something to drag and no longer passes clicks to the items, so the
        // arrangement cannot be changed while its computed flight is shown.
        QCOMPARE(w()->graphicsView()->dragMode(), QGraphicsView::ScrollHandDrag);
        QVERIFY(!w()->graphicsView()->isInteractive());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(w()->statusBar()->currentMessage().isEmpty());

        // And back while the animation runs: the edit layout again, the
        // animation stopped with the probe at its start, the path emptied.
        const QPointF start = probe()->pos();
        act("playPauseAct")->trigger();
        // Waits until the probe has really moved. Otherwise the later check that it is back at the
        // start would pass without the animation having done anything.
        QTRY_VERIFY(probe()->pos() != start);
        act("editModeAct")->trigger();
        QCOMPARE(scene()->timeLine()->state(), QTimeLine::NotRunning);
        QCOMPARE(scene()->timeLine()->currentTime(), 0);
        QVERIFY(!act("playPauseAct")->isChecked());
        QCOMPARE(probe()->pos(), start);
        QCOMPARE(w()->windowMode(), vemo::EditMode);
        QVERIFY(onScreen(toolBar("editToolBar")));
        QVERIFY(offScreen(toolBar("timerToolBar")));
        QVERIFY(dock("dataDock")->isHidden());
        QVERIFY(dockShown(dock("fieldDock")));
        QVERIFY(w()->graphicsView()->isInteractive());
        QCOMPARE(w()->graphicsView()->dragMode(), QGraphicsView::NoDrag);
        QVERIFY(scene()->flightPathItem()->path().isEmpty());
    }

    // Needs the scene's calculation run: the window's status text must be in
    // force while it runs, without a wait cursor (the window stays usable).
    void calculationShowsStatusWithoutWaitCursor()
    {
        // The lists are filled at the moment the scene reports the simulated time, which happens
        // while the calculation's status text is still in force. Checking after the wait would be
        // too late, as the text is gone by then.
        QList<int> cursors;
        QStringList messages;
        connect(scene(), &SimulScene::realSimulTimeChanged, this, [&] {
            const QCursor *c = QApplication::overrideCursor();
            // -1 stands for no override cursor, so the expected value cannot be mistaken for a
            // cursor shape.
            cursors << (c ? int(c->shape()) : -1);
            messages << w()->statusBar()->currentMessage();
        });
        enterSimulationMode();
        // Comparing with a list of one element also proves that the signal came exactly once; an
        // empty list would mean that nothing was observed.
        QCOMPARE(cursors, QList<int> { -1 });
        QCOMPARE(messages, QStringList { QStringLiteral("Berechne Flugbahn. Bitte Warten ...") });
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(w()->statusBar()->currentMessage().isEmpty());
        QVERIFY(!scene()->flightPathItem()->path().isEmpty());
    }

    // A value typed but not yet confirmed takes part in the calculation:
    // the calculation first takes the focus from its field.
    void calculationConfirmsTypedValue()
    {
        QSpinBox *steps = focusStepsField();
        if (QTest::currentTestFailed())
            return;
        // The selected text is replaced by the typed digit, so the field reads 7 and not the old
        // number with a digit added.
        steps->selectAll();
        QTest::keyClicks(steps, "7");
        // Keyboard tracking is off for this field, so the typed 7 has not reached the scene yet.
        // This check makes sure that the later change comes from the calculation and not from the
        // typing.
        QCOMPARE(scene()->steps(), 2000);

        act("calculateAct")->trigger();
        QVERIFY(waitForCalculation(scene()));

        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(nullptr));
        QCOMPARE(scene()->steps(), 7);
        const qsizetype points = probe()->pathPositions().size();
        // Seven steps give at most eight points, the starting point and one for each step. Fewer
        // are allowed, but more than one is needed to have a path.
        QVERIFY2(points > 1 && points <= 8, qPrintable(QString::number(points)));
    }

    // The settings are examined in the order scale, mass, step length, and the first zero ends the
    // attempt: with both scale and mass at 0, just the message about the scale is expected.
    // Negative zero compares equal to 0 and is refused as well.
    void refusedCalculation_data()
    {
        QTest::addColumn<double>("meterPerPx");
        QTest::addColumn<double>("masse");
        QTest::addColumn<double>("stepLength");
        QTest::addColumn<QString>("message");
        QTest::newRow("scale 0 and mass 0: only the first")
            << 0.0 << 0.0 << 0.01 << "Die Weglänge pro Pixel darf nicht 0 sein!";
        QTest::newRow("mass 0") << 0.01 << 0.0 << 0.01
                                << "Die Masse der Probeladung darf nicht 0 sein!";
        QTest::newRow("step length 0")
            << 0.01 << 9.1e-31 << 0.0 << "Die Schrittweite darf nicht 0 sein!";
        QTest::newRow("negative zero counts as 0")
            << -0.0 << 9.1e-31 << 0.01 << "Die Weglänge pro Pixel darf nicht 0 sein!";
    }
    void refusedCalculation()
    {
        QFETCH(double, meterPerPx);
        QFETCH(double, masse);
        QFETCH(double, stepLength);
        QFETCH(QString, message);
        // The settings fields clamp 0 to their minimum and send that back,
        // unless they already show the minimum.
        scene()->setMeterPerPx(1e-100);
        probe()->setAdaptiveStepLength(1e-100);
        scene()->setMeterPerPx(meterPerPx);
        probe()->setMasse(masse);
        probe()->setAdaptiveStepLength(stepLength);
        // Makes sure that the zeros really arrived. Had a field written its minimum back, the
        // calculation would be accepted and the refusal never tested.
        QCOMPARE(scene()->meterPerPx(), meterPerPx);
        QCOMPARE(probe()->masse(0), masse);
        QCOMPARE(probe()->adaptiveStepLength(), stepLength);
        QSignalSpy modes(w(), &vemo::windowModeChanged);

        enterSimulationMode();

        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs.at(0).kind, QStringLiteral("critical"));
        QCOMPARE(m_dialogs.at(0).parent, static_cast<QWidget *>(w()));
        QCOMPARE(m_dialogs.at(0).title, QStringLiteral("Böser Fehler!"));
        QCOMPARE(m_dialogs.at(0).text, message);
        QCOMPARE(w()->windowMode(), vemo::EditMode);
        QVERIFY(act("editModeAct")->isChecked());
        QVERIFY(!act("simulModeAct")->isChecked());
        // The fall-back is announced from inside the switch.
        QCOMPARE(modes.size(), 2);
        QCOMPARE(modes.at(0).at(0).value<vemo::WindowMode>(), vemo::EditMode);
        QCOMPARE(modes.at(1).at(0).value<vemo::WindowMode>(), vemo::SimulMode);
        QVERIFY(onScreen(toolBar("editToolBar")));
        QVERIFY(onScreen(toolBar("orderToolBar")));
        QVERIFY(offScreen(toolBar("timerToolBar")));
        QVERIFY(dock("dataDock")->isHidden());
        QVERIFY(dock("simulSettingsDock")->isHidden());
        QVERIFY(dockShown(dock("fieldDock")));
        QVERIFY(w()->graphicsView()->isInteractive());
        QVERIFY(scene()->flightPathItem()->path().isEmpty());
        // Cursor and status bar untouched.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(w()->statusBar()->currentMessage(), QStringLiteral("Willkommen zu vemo"));
    }

    // The up flag covers one step up and all the way to the top, the down flag the two opposite
    // actions. A row that names an action checks that the states follow a move although the
    // selection stays the same: the middle item moved up is now on top, so upward must be off.
    void orderActionsEnabled_data()
    {
        QTest::addColumn<int>("fieldCount");
        QTest::addColumn<int>("selected"); // index in ascending z, -1 for none
        QTest::addColumn<QString>("then"); // order action triggered afterwards, or empty
        QTest::addColumn<bool>("upEnabled");
        QTest::addColumn<bool>("downEnabled");
        QTest::newRow("top item") << 3 << 2 << "" << false << true;
        QTest::newRow("bottom item") << 3 << 0 << "" << true << false;
        QTest::newRow("middle item") << 3 << 1 << "" << true << true;
        QTest::newRow("only item") << 1 << 0 << "" << false << false;
        QTest::newRow("nothing selected") << 3 << -1 << "" << false << false;
        QTest::newRow("middle moved up") << 3 << 1 << "upAct" << false << true;
        QTest::newRow("middle moved down") << 3 << 1 << "downAct" << true << false;
        QTest::newRow("bottom to top") << 3 << 0 << "topAct" << false << true;
        QTest::newRow("top to bottom") << 3 << 2 << "bottomAct" << true << false;
    }
    void orderActionsEnabled()
    {
        QFETCH(int, fieldCount);
        QFETCH(int, selected);
        QFETCH(QString, then);
        QFETCH(bool, upEnabled);
        QFETCH(bool, downEnabled);
        // All three fields are created and the surplus deleted from the top of the order. For a
        // count of 1 the last two go, and the shortened list holds no pointer to them.
        QList<FieldItem *> fields = addThreeFields().mid(0, fieldCount);
        while (scene()->sortedFieldItems().size() > fieldCount)
            delete scene()->sortedFieldItems().last();
        if (selected >= 0) {
            fields.at(selected)->setSelected(true);
        } else {
            // Selects a field and clears the selection again, so the row tests that the actions
            // are switched off and not just that they started out disabled.
            fields.at(1)->setSelected(true);
            scene()->clearSelection();
        }
        if (!then.isEmpty())
            act(then.toLatin1().constData())->trigger();
        QCOMPARE(act("upAct")->isEnabled(), upEnabled);
        QCOMPARE(act("topAct")->isEnabled(), upEnabled);
        QCOMPARE(act("downAct")->isEnabled(), downEnabled);
        QCOMPARE(act("bottomAct")->isEnabled(), downEnabled);
    }

    // Follows one selected field through the four actions. From the order 0, 1, 2 one step up
    // gives 1, 0, 2, to the top 1, 2, 0, one step down 1, 0, 2 and to the bottom 0, 1, 2 again.
    // The selection must survive each move, since it is set once.
    void orderActionsMoveTheSelection()
    {
        const QList<FieldItem *> f = addThreeFields();
        f.at(0)->setSelected(true);
        act("upAct")->trigger();
        QCOMPARE(scene()->sortedFieldItems(), (QList<QGraphicsItem *> { f[1], f[0], f[2] }));
        act("topAct")->trigger();
        QCOMPARE(scene()->sortedFieldItems(), (QList<QGraphicsItem *> { f[1], f[2], f[0] }));
        act("downAct")->trigger();
        QCOMPARE(scene()->sortedFieldItems(), (QList<QGraphicsItem *> { f[1], f[0], f[2] }));
        act("bottomAct")->trigger();
        QCOMPARE(scene()->sortedFieldItems(), (QList<QGraphicsItem *> { f[0], f[1], f[2] }));
    }

    // Needs the scene's time-line slots.
    void playPauseContinueStop()
    {
        enterSimulationMode();
        QTimeLine *timeLine = scene()->timeLine();
        QAction *play = act("playPauseAct");

        play->trigger();
        QVERIFY(play->isChecked());
        QCOMPARE(timeLine->state(), QTimeLine::Running);
        // The animation has to advance before it is paused, otherwise the pause position would be
        // 0 and could not be told from a stop.
        QTRY_VERIFY(timeLine->currentTime() > 0);

        play->trigger();
        QVERIFY(!play->isChecked());
        QVERIFY(timeLine->state() != QTimeLine::Running);
        const int pausedAt = timeLine->currentTime();
        QVERIFY(pausedAt > 0);
        // Lets real time pass, so that a time line still running behind an unchecked button would
        // show a later time.
        QTest::qWait(60);
        QCOMPARE(timeLine->currentTime(), pausedAt);

        play->trigger();
        QVERIFY(play->isChecked());
        QCOMPARE(timeLine->state(), QTimeLine::Running);
        // Resuming has to go on from the pause position. A restart from 0 would fail here, and the
        // next check shows that time is moving again.
        QVERIFY(timeLine->currentTime() >= pausedAt);
        QTRY_VERIFY(timeLine->currentTime() > pausedAt);

        act("stopAct")->trigger();
        QVERIFY(!play->isChecked());
        QCOMPARE(timeLine->state(), QTimeLine::NotRunning);
        QCOMPARE(timeLine->currentTime(), 0);
    }

    // Needs the scene's time-line slots.
    void finishedAnimationUnchecksPlay()
    {
        enterSimulationMode();
        // Shortens the animation from its 30 seconds to 80 ms, so that it runs to its end within
        // the waiting time of the test.
        scene()->setTimeLineDuration(80);
        QAction *play = act("playPauseAct");
        play->trigger();
        QVERIFY(play->isChecked());
        // Nobody presses the button here; it has to come up by itself once the time line has
        // finished.
        QTRY_VERIFY(!play->isChecked());
        QCOMPARE(scene()->timeLine()->state(), QTimeLine::NotRunning);
    }

    void shortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("simulation");
        const QList<QPair<const char *, QKeySequence>> table { { "fullScreenAct",
                                                                   QKeySequence(Qt::Key_F11) },
            { "centerProbeAct", QKeySequence(Qt::CTRL | Qt::Key_M) },
            { "editModeAct", QKeySequence(Qt::CTRL | Qt::Key_E) },
            { "simulModeAct", QKeySequence(Qt::CTRL | Qt::Key_R) },
            { "exitAct", QKeySequence(Qt::CTRL | Qt::Key_Q) },
            { "openAct", QKeySequence(QKeySequence::Open) },
            { "saveAct", QKeySequence(QKeySequence::Save) } };
        // Each shortcut is tried in both modes, because bars and docks are hidden in one or the
        // other and a shortcut must not depend on them.
        for (bool simulation : { false, true }) {
            for (const auto &entry : table) {
                const QByteArray row = QByteArray(entry.first)
                    + (simulation ? " in simulation mode" : " in edit mode");
                QTest::newRow(row.constData())
                    << QString(entry.first) << entry.second << simulation;
            }
        }
    }
    void shortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QKeySequence, keys);
        QFETCH(bool, simulation);
        if (simulation)
            enterSimulationMode();
        QCOMPARE(w()->windowMode(), simulation ? vemo::SimulMode : vemo::EditMode);
        QAction *a = act(name.toLatin1().constData());
        QCOMPARE(a->shortcut(), keys);
        // Looks for the action in the menus of the bar, which stay attached to the window when the
        // tool bars change. An action needs a widget it is attached to for its shortcut to work.
        bool inMenu = false;
        for (QAction *menuAction : w()->menuBar()->actions())
            inMenu = inMenu || menuAction->menu()->actions().contains(a);
        QVERIFY(inMenu);

        // Quitting would end the test run; the key only has to reach the action.
        if (name == "exitAct")
            disconnect(a, &QAction::triggered, nullptr, nullptr);
        // Qt matches window shortcuts against the active window, so the keys would be lost if
        // another window were active.
        QApplication::setActiveWindow(w());
        QVERIFY(QTest::qWaitForWindowActive(w()));
        QSignalSpy triggered(a, &QAction::triggered);
        QTest::keySequence(w(), keys);
        // Exactly one trigger is expected. If two enabled actions claimed the same keys, Qt would
        // treat the shortcut as ambiguous and trigger neither.
        QCOMPARE(triggered.size(), 1);
    }

    // The states are combinations of window flags and are stored as ints. The maximized flag is
    // kept next to the full-screen flag, which is how leaving full screen can lead back to a
    // maximized window. Asking for the state already in force must send no signal.
    void fullScreen_data()
    {
        QTest::addColumn<int>("initialState");
        QTest::addColumn<bool>("yesno");
        QTest::addColumn<int>("finalState");
        QTest::addColumn<bool>("announced");
        const int max = Qt::WindowMaximized, full = Qt::WindowFullScreen;
        QTest::newRow("maximized to full screen") << max << true << (max | full) << true;
        QTest::newRow("full screen back to maximized") << (max | full) << false << max << true;
        QTest::newRow("normal to full screen") << 0 << true << full << true;
        QTest::newRow("already full screen") << full << true << full << false;
        QTest::newRow("already not full screen") << max << false << max << false;
    }
    void fullScreen()
    {
        QFETCH(int, initialState);
        QFETCH(bool, yesno);
        QFETCH(int, finalState);
        QFETCH(bool, announced);
        // The starting state is set before the spy exists, so a signal caused by this preparation
        // is not counted.
        w()->setWindowState(Qt::WindowStates(initialState));
        QSignalSpy spy(w(), &vemo::fullScreenModeChanged);
        w()->goToFullscreen(yesno);
        // The window state also contains the active flag, which depends on the desktop. The mask
        // keeps just the three flags that the test is about.
        const int shownState = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
        QCOMPARE(int(w()->windowState()) & shownState, finalState);
        QCOMPARE(spy.size(), announced ? 1 : 0);
        if (announced)
            QCOMPARE(spy.at(0).at(0).toBool(), bool(finalState & Qt::WindowFullScreen));
    }

    // Presses the key twice and compares window and action after each press. The maximized flag
    // has to last through full screen, so that the second press gives back a maximized window and
    // not a normal one.
    void f11TogglesFullScreen()
    {
        w()->showMaximized();
        QApplication::setActiveWindow(w());
        QVERIFY(QTest::qWaitForWindowActive(w()));
        QAction *full = act("fullScreenAct");

        QTest::keyClick(w(), Qt::Key_F11);
        QVERIFY(w()->isFullScreen());
        QVERIFY(w()->windowState() & Qt::WindowMaximized);
        QVERIFY(full->isChecked());

        QTest::keyClick(w(), Qt::Key_F11);
        QVERIFY(!w()->isFullScreen());
        QVERIFY(w()->isMaximized());
        QVERIFY(!full->isChecked());

        // A change from elsewhere is reflected in the action.
        w()->goToFullscreen(true);
        QVERIFY(full->isChecked());
    }

    // 1.001 times 1000 comes out slightly below 1001 in doubles and is cut to 1000. 1e10 seconds
    // would be 1e13 ms, far beyond an int, and give its largest value. NaN has no integer
    // counterpart and becomes 0.
    void durationConversions_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("2.5 s") << 2.5 << 2500;
        QTest::newRow("1.001 s truncates") << 1.001 << 1000;
        QTest::newRow("largest field value saturates") << 1e10 << std::numeric_limits<int>::max();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void durationConversions()
    {
        QFETCH(double, seconds);
        QFETCH(int, milliseconds);
        QCOMPARE(durationSecToMsec(seconds), milliseconds);
    }

    // The field shows seconds and the scene stores whole milliseconds. A new value in the field
    // also triggers the stop action, so the animation does not go on with a changed length. A
    // change made on the scene comes back to the field through the window's signal in seconds:
    // 1234 ms appear as 1.234.
    void durationFieldBothWays()
    {
        auto *field = child<QDoubleSpinBox>("durationField");
        QVERIFY(field->keyboardTracking());
        QCOMPARE(field->value(), 30.0);
        enterSimulationMode();
        QSignalSpy stops(act("stopAct"), &QAction::triggered);

        field->setValue(2.5);
        QCOMPARE(scene()->timeLineDuration(), 2500);
        QCOMPARE(stops.size(), 1);
        field->setValue(1.001);
        QCOMPARE(scene()->timeLineDuration(), 1000);

        QSignalSpy seconds(w(), &vemo::timeLineDurationChangedSec);
        scene()->setTimeLineDuration(1234);
        QCOMPARE(seconds.size(), 1);
        QCOMPARE(seconds.at(0).at(0).toDouble(), 1.234);
        QCOMPARE(field->value(), 1.234);
    }

    void resetAllAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fromSimulation");
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("yes in edit mode") << int(QMessageBox::Yes) << false;
        QTest::newRow("yes in simulation mode") << int(QMessageBox::Yes) << true;
    }
    void resetAllAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, fromSimulation);
        const bool yes = answer == QMessageBox::Yes;
        // The guarded pointer becomes null when the field is deleted, so the test can ask about
        // the field after a reset without touching freed memory.
        QPointer<FieldItem> field(addField(new HomoEFieldItem(QRectF(0, 0, 50, 50)), 10.1));
        field->setSelected(true);
        scene()->setMeterPerPx(0.5);
        if (fromSimulation)
            enterSimulationMode();
        QGraphicsView *view = w()->graphicsView();
        // Moves the view away from the origin, so that a centred view afterwards can be put down
        // to the reset.
        view->centerOn(600, 400);
        m_answer = QMessageBox::StandardButton(answer);
        // The plain question is the one of an unchanged arrangement (a
        // changed one is asked about its changes instead).
        w()->setArrangementModified(false);

        act("resetAllAct")->trigger();

        QCOMPARE(m_dialogs.size(), 1);
        const DialogCall &q = m_dialogs.at(0);
        QCOMPARE(q.kind, QStringLiteral("question"));
        QCOMPARE(q.parent, static_cast<QWidget *>(w()));
        QCOMPARE(q.title, QStringLiteral("Frage"));
        QCOMPARE(q.text, QStringLiteral("Wirklich Zurücksetzen?"));
        QCOMPARE(q.buttons, QMessageBox::Yes | QMessageBox::No);
        // The question names no default button, so the choice is left to the message box.
        QCOMPARE(q.defaultButton, QMessageBox::NoButton);

        // Yes deletes the field, restores the scale to 0.01 and ends in edit mode from either
        // mode. No leaves the field, the scale of 0.5 and the current mode as they were.
        QCOMPARE(bool(field), !yes);
        QCOMPARE(scene()->meterPerPx(), yes ? 0.01 : 0.5);
        QCOMPARE(w()->windowMode(), yes || !fromSimulation ? vemo::EditMode : vemo::SimulMode);
        const QPointF centre = view->mapToScene(view->viewport()->rect().center());
        if (yes) {
            // Scroll positions are whole pixels, so the middle of the view may miss the origin
            // slightly; one unit of tolerance covers that.
            QVERIFY2(qAbs(centre.x()) <= 1 && qAbs(centre.y()) <= 1,
                qPrintable(QString("centre %1, %2").arg(centre.x()).arg(centre.y())));
            QVERIFY(fieldDockShowsHint());
        } else {
            QVERIFY(qAbs(centre.x()) > 1);
        }
    }

    void playToggleClearsFocus()
    {
        QSpinBox *steps = focusStepsField();
        if (QTest::currentTestFailed())
            return;
        // The focus must start in the field for its loss to mean anything.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(steps));
        // Uses toggle and not trigger, so the loss of focus must hang on the checked state
        // changing and not just on a click.
        act("playPauseAct")->toggle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(nullptr));
    }

    // The docks with the combined areas may go left, right or to the bottom but not to the top.
    // The probe's dock is the one that may go anywhere.
    void docks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("areas");
        const int sides
            = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea;
        QTest::newRow("field") << "fieldDock"
                               << "Feldeinstellungen" << sides;
        QTest::newRow("probe") << "probeDock"
                               << "Probleladung" << int(Qt::AllDockWidgetAreas);
        QTest::newRow("edit settings") << "editSettingsDock"
                                       << "Allgemeines" << sides;
        QTest::newRow("simulation settings") << "simulSettingsDock"
                                             << "Allgemeines" << sides;
        QTest::newRow("data") << "dataDock"
                              << "Daten" << sides;
    }
    void docks()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(int, areas);
        QDockWidget *d = dock(name.toLatin1().constData());
        QCOMPARE(d->parent(), static_cast<QObject *>(w()));
        QCOMPARE(d->windowTitle(), title);
        QCOMPARE(int(d->allowedAreas()), areas);
        QCOMPARE(d->features(),
            QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
        // This compares the full set of options, so the window must have vertical tabs and none of
        // Qt's default dock options.
        QCOMPARE(w()->dockOptions(), QMainWindow::VerticalTabs);
    }

    void probeDockShowsProbeEditor()
    {
        QCOMPARE(dockForm(dock("probeDock")), static_cast<QWidget *>(scene()->probeChargeWidget()));
    }

    // The limits are stored as doubles for the integer field too, so one table serves both kinds.
    // The row is the field's place in its own grid, which is why two fields from different docks
    // can share row 1. A display precision of -1 marks a field that must not be an
    // ExpDoubleSpinBox.
    void settingsFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("displayDecimals"); // -1: plain spin box
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("tracking");
        QTest::addColumn<double>("initial");
        const double tiny = 1e-100;
        QTest::newRow("steps") << "stepsField" << 0 << "Maximale Schrittanzahl:" << 1.0 << 5000000.0
                               << 0 << -1 << "" << false << 2000.0;
        // The minimum lies just below zero, so a time step of exactly 0 can be entered, while the
        // step length and the scale have to stay above it.
        QTest::newRow("time per step") << "timePerStepField" << 1 << "Zeit pro Schritt:" << -tiny
                                       << 1e66 << 100 << 3 << " s" << false << 1e-10;
        QTest::newRow("step length") << "adaptiveStepLengthField" << 3 << "Schrittlänge:" << tiny
                                     << 1e66 << 100 << 3 << " px" << false << 0.01;
        QTest::newRow("scale") << "meterPerPxField" << 4 << "Ein Pixel entspricht:" << tiny << 1e66
                               << 100 << 3 << " m" << false << 0.01;
        QTest::newRow("duration") << "durationField" << 1 << "Dauer der Animation:" << 1.0 << 1e10
                                  << 3 << -1 << " s" << true << 30.0;
        QTest::newRow("speed") << "pxPerSecField" << 2 << "Simulationsgeschwindigkeit:" << 0.0
                               << 1e10 << 3 << -1 << " px/s" << true << 90.0;
    }
    void settingsFields()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(QString, label);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        QFETCH(int, displayDecimals);
        QFETCH(QString, suffix);
        QFETCH(bool, tracking);
        QFETCH(double, initial);
        auto *field = child<QAbstractSpinBox>(name.toLatin1().constData());
        int actualRow = -1;
        QCOMPARE(rowLabel(field, &actualRow), label);
        QCOMPARE(actualRow, row);
        QCOMPARE(field->keyboardTracking(), tracking);
        // The integer field is finished in this branch; decimals and display precision do not
        // apply to it, so their columns are not read for that row.
        if (auto *intField = qobject_cast<QSpinBox *>(field)) {
            QCOMPARE(double(intField->minimum()), minimum);
            QCOMPARE(double(intField->maximum()), maximum);
            QCOMPARE(intField->suffix(), suffix);
            QCOMPARE(double(intField->value()), initial);
            return;
        }
        auto *doubleField = qobject_cast<QDoubleSpinBox *>(field);
        QVERIFY(doubleField);
        QCOMPARE(doubleField->minimum(), minimum);
        QCOMPARE(doubleField->maximum(), maximum);
        QCOMPARE(doubleField->decimals(), decimals);
        QCOMPARE(doubleField->suffix(), suffix);
        QCOMPARE(doubleField->value(), initial);
        auto *expField = qobject_cast<ExpDoubleSpinBox *>(field);
        // Checks the class in both directions: a display precision demands the special spin box
        // and -1 forbids it.
        QCOMPARE(expField != nullptr, displayDecimals >= 0);
        if (expField)
            QCOMPARE(expField->displayDecimals(), displayDecimals);
    }

    // Goes through each setting twice, from the field to its target and back with another value,
    // so that neither direction can pass on a value left over from the other.
    void settingsBindBothWays()
    {
        auto *steps = child<QSpinBox>("stepsField");
        auto *time = child<QDoubleSpinBox>("timePerStepField");
        auto *length = child<QDoubleSpinBox>("adaptiveStepLengthField");
        auto *scale = child<QDoubleSpinBox>("meterPerPxField");
        auto *speed = child<QDoubleSpinBox>("pxPerSecField");
        auto *path = child<QCheckBox>("flightPathVisibleField");
        auto *adaptive = child<QCheckBox>("adaptiveStepControlField");

        steps->setValue(1234);
        QCOMPARE(scene()->steps(), 1234);
        scene()->setSteps(77);
        QCOMPARE(steps->value(), 77);

        time->setValue(0);
        QCOMPARE(scene()->timePerStep(), 0.0);
        // -5 is below the minimum and becomes -1e-100, and this clamped value is what the scene
        // receives. The 0 before it lies within the range and passes unchanged.
        time->setValue(-5);
        QCOMPARE(scene()->timePerStep(), -1e-100);
        scene()->setTimePerStep(2e-9);
        QCOMPARE(time->value(), 2e-9);

        // The minimum is above zero here, so the 0 is raised to 1e-100 and the probe does not get
        // a zero length from this field. The scale further down behaves the same way.
        length->setValue(0);
        QCOMPARE(probe()->adaptiveStepLength(), 1e-100);
        probe()->setAdaptiveStepLength(0.5);
        QCOMPARE(length->value(), 0.5);

        scale->setValue(0);
        QCOMPARE(scene()->meterPerPx(), 1e-100);
        scene()->setMeterPerPx(0.25);
        QCOMPARE(scale->value(), 0.25);

        speed->setValue(45);
        QCOMPARE(scene()->pxPerSec(), 45.0);
        scene()->setPxPerSec(120);
        QCOMPARE(speed->value(), 120.0);

        QVERIFY(path->isChecked());
        path->setChecked(false);
        QVERIFY(!scene()->isFlightPathVisible());
        scene()->setFlightPathVisible(true);
        QVERIFY(path->isChecked());

        QCOMPARE(rowLabel(adaptive), QStringLiteral("Automatische Schrittlänge:"));
        QVERIFY(adaptive->text().isEmpty());
        QCOMPARE(adaptive->isChecked(), probe()->adaptiveStepControl());
        QVERIFY(length->isEnabled());
        // Switching the box off disables the length field, since a length for automatic steps has
        // no use then. Switching it on again through the probe has to move both widgets along.
        adaptive->setChecked(!adaptive->isChecked());
        QCOMPARE(probe()->adaptiveStepControl(), adaptive->isChecked());
        QCOMPARE(length->isEnabled(), adaptive->isChecked());
        probe()->setAdaptiveStepControl(!probe()->adaptiveStepControl());
        QCOMPARE(adaptive->isChecked(), probe()->adaptiveStepControl());
        QCOMPARE(length->isEnabled(), adaptive->isChecked());
    }

    // The signals are named as text and must match the declarations letter by letter, including
    // the uneven capitals in probespeedYChanged. The pixel and metre positions come from the
    // probe, the speeds and the time from the scene.
    void dataDisplay_data()
    {
        QTest::addColumn<bool>("fromScene"); // else from the probe
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("initial");
        QTest::newRow("x px") << false << QByteArray("ScenePosXChangedPixel") << "posXPixelLabel"
                              << "0.00 px";
        QTest::newRow("y px") << false << QByteArray("ScenePosYChangedPixel") << "posYPixelLabel"
                              << "0.00 px";
        QTest::newRow("x m") << false << QByteArray("ScenePosXChangedMeter") << "posXMeterLabel"
                             << "0.00 m";
        QTest::newRow("y m") << false << QByteArray("ScenePosYChangedMeter") << "posYMeterLabel"
                             << "0.00 m";
        QTest::newRow("vx") << true << QByteArray("probeSpeedXChanged") << "speedXLabel"
                            << "0.00 m/s";
        QTest::newRow("vy") << true << QByteArray("probespeedYChanged") << "speedYLabel"
                            << "0.00 m/s";
        QTest::newRow("v") << true << QByteArray("probeSpeedChanged") << "speedLabel"
                           << "0.00 m/s";
        QTest::newRow("real time")
            << true << QByteArray("realSimulTimeChanged") << "realSimulTimeLabel"
            << "keine Daten";
    }
    void dataDisplay()
    {
        QFETCH(bool, fromScene);
        QFETCH(QByteArray, signal);
        QFETCH(QString, label);
        QFETCH(QString, initial);
        auto *l = child<QLabel>(label.toLatin1().constData());
        QCOMPARE(l->text(), initial);
        QVERIFY(l->textInteractionFlags() & Qt::TextSelectableByMouse);
        QObject *sender = fromScene ? static_cast<QObject *>(scene()) : probe();
        // Sends the signal by name with a made-up text, so the link to the label is tested without
        // flying anything. The call returns false for an unknown signal name, which the check
        // turns into a failure.
        QVERIFY(QMetaObject::invokeMethod(sender, signal.constData(), Qt::DirectConnection,
            Q_ARG(QString, QStringLiteral("4.2 x"))));
        QCOMPARE(l->text(), QStringLiteral("4.2 x"));
    }

    void dataDisplaySwitch()
    {
        auto *box = child<QCheckBox>("scenePosLablesActiveField");
        auto *position = child<QGroupBox>("positionGroup");
        auto *speed = child<QGroupBox>("speedGroup");
        QCOMPARE(position->title(), QStringLiteral("Position"));
        QCOMPARE(speed->title(), QStringLiteral("Geschwindigkeit"));
        // The box enables both groups and the scene at once. The second half starts at the scene
        // and expects the box and the groups to follow.
        box->setChecked(true);
        QVERIFY(scene()->scenePosLablesActive());
        QVERIFY(position->isEnabled());
        QVERIFY(speed->isEnabled());
        scene()->setScenePosLablesActive(false);
        QVERIFY(!box->isChecked());
        QVERIFY(!position->isEnabled());
        QVERIFY(!speed->isEnabled());
    }

    // Walks through none, one, another, two and again one selected field. The dock shows an editor
    // just when a single field is selected and the hint otherwise. An editor is lent to the dock,
    // so taking it out must leave it alive for its item.
    void fieldDockFollowsSelection()
    {
        const QList<FieldItem *> f = addThreeFields();
        QVERIFY(fieldDockShowsHint());
        auto *hint = qobject_cast<QLabel *>(fieldDockContent());
        QVERIFY(hint->wordWrap());
        QCOMPARE(hint->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);

        f[0]->setSelected(true);
        QWidget *first = f[0]->editorWidget();
        QCOMPARE(fieldDockContent(), first);
        QVERIFY(first->isVisible());

        scene()->clearSelection();
        f[1]->setSelected(true);
        QCOMPARE(fieldDockContent(), f[1]->editorWidget());
        // The editor taken out is its item's again: hidden, not deleted.
        QVERIFY(first->isHidden());
        QVERIFY(!first->parent());

        // The first field is added to the selection without clearing it. With two fields selected
        // there is no single editor to show.
        f[0]->setSelected(true); // two selected
        QVERIFY(fieldDockShowsHint());

        f[1]->setSelected(false);
        QCOMPARE(fieldDockContent(), first);
        QVERIFY(first->isVisible());
        QVERIFY(dock("fieldDock")->isAncestorOf(first));
    }

    void fieldDockIgnoresNonFieldSelection()
    {
        auto *rect = scene()->addRect(0, 0, 10, 10);
        // A rectangle cannot be selected by default. Without this flag the selection would stay
        // empty, and the hint would prove nothing about items that are not fields.
        rect->setFlag(QGraphicsItem::ItemIsSelectable);
        rect->setSelected(true);
        QCOMPARE(scene()->selectedItems().size(), 1);
        QVERIFY(fieldDockShowsHint());
    }

    // A field drawn with the mouse ends selected, with its handles and its
    // editor in the field dock.
    void drawnFieldShownInDock()
    {
        act("sceneModeAct2")->trigger(); // "Magnetfeld hizufügen"
        QCOMPARE(scene()->sceneMode(), SimulScene::InsertHomoBField);
        SceneMouse mouse(scene());
        // Presses at the first point, passes through the second and releases at the last. From
        // (100, 100) to (140, 160) that makes a field at (100, 100) with a size of 40 by 60.
        mouse.drag(QPointF(100, 100), { QPointF(120, 130) }, QPointF(140, 160));
        const QList<QGraphicsItem *> fields = scene()->sortedFieldItems();
        QCOMPARE(fields.size(), 1);
        auto *field = static_cast<FieldItem *>(fields.first());
        QCOMPARE(field->type(), int(HomoBFieldItem::Type));
        QCOMPARE(field->pos(), QPointF(100, 100));
        QCOMPARE(field->rectF(), QRectF(0, 0, 40, 60));
        QVERIFY(field->isSelected());
        QCOMPARE(scene()->sceneMode(), SimulScene::EditFields);
        QVERIFY(act("sceneModeAct0")->isChecked());
        QVERIFY(scene()->resizeHandles().first()->isVisible());
        QCOMPARE(fieldDockContent(), field->editorWidget());
        QVERIFY(field->editorWidget()->isVisible());
        QVERIFY(!QApplication::overrideCursor());
    }

    void fieldDockSurvivesDeletion_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("context menu's deleteMe") << "deleteMe";
        QTest::newRow("delete item") << "delete";
        QTest::newRow("delete selection") << "deleteSelected";
        QTest::newRow("Delete key") << "deleteKey";
        QTest::newRow("reset all") << "resetAll";
        QTest::newRow("opening a file") << "open";
        QTest::newRow("reset scene") << "resetScene";
        QTest::newRow("window closed while shown") << "window";
    }
    // Deletes the field whose editor is in the dock, in one of several ways, and checks that the
    // dock neither keeps the dead editor nor stops working. A second editor, shown earlier and
    // taken out again, tells removing one field from clearing the arrangement.
    void fieldDockSurvivesDeletion()
    {
        QFETCH(QString, how);
        const QList<FieldItem *> f = addThreeFields();
        f[1]->setSelected(true);
        QPointer<QWidget> shown(f[1]->editorWidget());
        // One editor that was shown before and is now back with its item.
        f[2]->setSelected(true);
        // Both fields are deselected and the second is selected again, so its editor is back in
        // the dock while that of the third is held by its item alone.
        f[1]->setSelected(false);
        f[2]->setSelected(false);
        f[1]->setSelected(true);
        QPointer<QWidget> returned(f[2]->editorWidget());
        QCOMPARE(fieldDockContent(), shown.data());

        if (how == "deleteMe") {
            f[1]->deleteMe();
        } else if (how == "delete") {
            delete f[1];
        } else if (how == "deleteSelected") {
            scene()->deleteSelectedFieldItems();
        } else if (how == "resetAll") {
            // The fields are unsaved changes.
            m_answer = QMessageBox::Discard;
            act("resetAllAct")->trigger();
        } else if (how == "deleteKey") {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QCoreApplication::sendEvent(scene(), &press);
        } else if (how == "open") {
            QTemporaryDir dir;
            m_openName = dir.filePath(QStringLiteral("anordnung.vmo"));
            // A scene of its own supplies the file, with a single plate in it. One field after
            // opening therefore shows that the three old ones were replaced and not added to.
            SimulScene other;
            other.addItem(new StopperItem(QPointF(0, 0), QPointF(40, 0)));
            QFile file(m_openName);
            QVERIFY(file.open(QIODevice::WriteOnly) && writeArrangement(&file, &other));
            // Closing writes the buffered data out before the window reads the same file.
            file.close();
            m_answer = QMessageBox::Discard;
            act("openAct")->trigger();
            QCOMPARE(scene()->sortedFieldItems().size(), 1);
        } else if (how == "resetScene") {
            scene()->resetScene();
        } else {
            // The window goes while an editor is inside its dock and another lies outside. Both
            // have to be deleted with it, and nothing is left to check after that, so the row ends
            // here.
            m_window.reset();
            QVERIFY(!shown);
            QVERIFY(!returned);
            return;
        }
        QVERIFY(!shown);
        QVERIFY(fieldDockShowsHint());
        QVERIFY(fieldDockContent()->isVisible());
        // Removing the selected field leaves the third field and its editor alone. Resetting and
        // opening clear the arrangement, so that editor has to be gone too.
        QCOMPARE(bool(returned),
            how == "deleteMe" || how == "delete" || how == "deleteSelected" || how == "deleteKey");
        // The dock keeps working afterwards.
        auto *fresh = new HomoBFieldItem(QRectF(0, 0, 50, 50));
        addField(fresh, 10.5);
        fresh->setSelected(true);
        QCOMPARE(fieldDockContent(), fresh->editorWidget());
    }
};

// The class with Q_OBJECT is defined in this source file, so the code that moc generates for it
// has to be included after the definition.
VEMO_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

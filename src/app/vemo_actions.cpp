/*
 * Builds the main window's actions, connects them to the window, the view and the scene, and
 * places them in menus and tool bars. The view and the scene must exist before createActions()
 * runs, because they are receivers or senders of its connections. createActions() ends by calling
 * createFileActions(); createMenus() and createToolBars() then hand out the finished actions, so
 * they have to come later. createComfortMenus() in turn extends viewMenu and editToolBar and needs
 * both methods done.
 */
#include "app/recentfiles.h"
#include "app/vemo.h"
#include "scene/simulscene.h"
#include "view/graphicsview.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// An icon that shows 'checkedFile' while its action is checked, in every
// mode (normal, disabled, active, selected).
QIcon twoStateIcon(const QString &file, const QString &checkedFile)
{
    // The file given to the constructor serves the unchecked state. The loop then registers
    // checkedFile with QIcon::On for the four modes, so a checked action that is disabled or
    // hovered need not fall back on the unchecked picture.
    QIcon icon(file);
    for (QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected })
        icon.addFile(checkedFile, QSize(), mode, QIcon::On);
    return icon;
}

// The parent owns the action and also makes it reachable through findChildren(), which
// showShortcutsInToolTips() uses to add the keys to the tool tips. Without an icon argument the
// action gets a null icon and shows as text.
QAction *makeAction(QObject *parent, const char *name, const QString &text,
    const QString &statusTip, const QIcon &icon = QIcon())
{
    auto *action = new QAction(icon, text, parent);
    // The name is copied into a QString here, so the caller's buffer need not outlive the call.
    // The scene mode loop relies on this, as it passes a temporary byte array.
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(statusTip);
    return action;
}

// The bar is created without a parent; the window takes it over when addToolBar() is called.
// QMainWindow identifies tool bars by object name when it saves or restores its state, so the
// names should stay stable and distinct.
QToolBar *makeToolBar(const QString &title, const char *name, int iconSize)
{
    auto *bar = new QToolBar(title);
    bar->setObjectName(QLatin1String(name));
    bar->setIconSize(QSize(iconSize, iconSize));
    return bar;
}

} // namespace

void vemo::createActions()
{
    fullScreenAct
        = makeAction(this, "fullScreenAct", tr("&Vollbild"), tr("In den Vollbildmodus Wechseln"),
            twoStateIcon(QStringLiteral(":icons/view-fullscreen.svg"),
                QStringLiteral(":icons/view-restore.svg")));
    // Being a child of the window is not enough for a shortcut to work: the action must also be
    // attached to a widget. createMenus() does that by putting it into viewMenu.
    fullScreenAct->setShortcut(QKeySequence(Qt::Key_F11));
    fullScreenAct->setCheckable(true);
    connect(fullScreenAct, &QAction::toggled, this, &vemo::goToFullscreen);
    // The way back: a mode change reported by the window updates the check mark. setChecked()
    // emits toggled() just when the state really changes, so the two connections do not call each
    // other endlessly.
    connect(this, &vemo::fullScreenModeChanged, fullScreenAct, &QAction::setChecked);

    aboutAct = makeAction(this, "aboutAct", tr("&Über vemo"), QString());
    connect(aboutAct, &QAction::triggered, this, &vemo::about);

    // Saves to the current file; asks for a name only the first time.
    saveAct = makeAction(this, "saveAct", tr("&Speichern"), tr("Die Anordnung speichern"),
        QIcon(QStringLiteral(":icons/document-save.svg")));
    saveAct->setShortcut(QKeySequence::Save);
    connect(saveAct, &QAction::triggered, this, &vemo::saveFile);

    openAct = makeAction(this, "openAct", tr("&Öffnen..."), tr("Die Anordnung öffnen"),
        QIcon(QStringLiteral(":icons/document-open.svg")));
    openAct->setShortcut(QKeySequence::Open);
    connect(openAct, &QAction::triggered, this, &vemo::openFile);

    aboutQtAct
        = makeAction(this, "aboutQtAct", tr("Über &Qt"), tr("Show the Qt library's About box"));
    connect(aboutQtAct, &QAction::triggered, qApp, &QApplication::aboutQt);

    calculateAct = makeAction(this, "calculateAct", tr("Berechnen"), tr("Flugbahn berechnen"));
    connect(calculateAct, &QAction::triggered, this, &vemo::startCalculation);

    resetAllAct = makeAction(this, "resetAllAct", tr("&Alles Zurücksetzen"),
        tr("Alle Werte Zurücksetzen und alle Felder Löschen"),
        QIcon(QStringLiteral(":icons/document-revert.svg")));
    connect(resetAllAct, &QAction::triggered, this, &vemo::resetAllActionSlot);

    centerProbeAct = makeAction(
        this, "centerProbeAct", tr("&Ladungsträger Zentrieren"), tr("Den Ladungsträger Zentrieren"));
    centerProbeAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(centerProbeAct, &QAction::triggered, view, &GraphicsView::centerOnProbe);

    stopAct = makeAction(this, "stopAct", tr("Animation stoppen"),
        tr("Die Animation stoppen und Ladung an den Anfang zurücksetzen"),
        QIcon(QStringLiteral(":icons/media-playback-stop.svg")));
    connect(stopAct, &QAction::triggered, scene, &SimulScene::stopTimer);

    playPauseAct = makeAction(this, "playPauseAct", tr("Animation starten und pausieren"),
        tr("Animation starten oder unterwegs anhalten"),
        twoStateIcon(QStringLiteral(":icons/media-playback-start.svg"),
            QStringLiteral(":icons/media-playback-pause.svg")));
    playPauseAct->setCheckable(true);
    // toggled() rather than triggered(), because playPauseBySpace() flips the action with
    // toggle(), which does not emit triggered(). Space and a click thus reach the scene by the
    // same way.
    connect(playPauseAct, &QAction::toggled, scene, &SimulScene::startPauseTimer);
    // Keeps the button in step with the time line. If the button already has the reported state,
    // setChecked() emits nothing and the round ends here.
    connect(scene, &SimulScene::timeLineInRunningState, playPauseAct, &QAction::setChecked);
    // A stop that typing into "Dauer der Animation:" causes leaves the focus
    // in that field until editing is finished.
    connect(playPauseAct, &QAction::toggled, this, [this] {
        // This also runs when the scene changes the state through setChecked(), not just after a
        // click, which is why a flag has to tell the typed case apart.
        if (!m_stoppingForTypedDuration)
            clearAnyFocus();
    });

    exitAct = makeAction(this, "exitAct", tr("&Beenden"), tr("vemo beenden"),
        QIcon(QStringLiteral(":icons/application-exit.svg")));
    exitAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Closing the window asks about unsaved changes; the program ends with
    // its last window.
    connect(exitAct, &QAction::triggered, this, &QWidget::close);

    // The order actions start disabled; after each move the window works
    // out again which of them still apply to the selection.
    auto orderAction = [this](const char *name, const QString &text, const QString &statusTip,
                           const char *icon, void (SimulScene::*move)()) {
        QAction *action = makeAction(this, name, text, statusTip, QIcon(QLatin1String(icon)));
        action->setEnabled(false);
        connect(action, &QAction::triggered, scene, move);
        // Connected after the move on purpose: direct connections run in the order they were made,
        // so the window judges the selection's new place. The other way round it would look at the
        // place before the move.
        connect(action, &QAction::triggered, this, &vemo::handleUpDownActionChanges);
        return action;
    };
    downAct = orderAction("downAct", tr("Eine Stufe nach unten"),
        tr("Eine Stufe nach unten verschieben"), ":icons/go-down.svg",
        &SimulScene::moveSelectedFieldItemDown);
    upAct = orderAction("upAct", tr("Eine Stufe nach oben"), tr("Eine Stufe nach oben verschieben"),
        ":icons/go-up.svg", &SimulScene::moveSelectedFieldItemUp);
    topAct
        = orderAction("topAct", tr("Nach ganz oben verschieben"), tr("Nach ganz oben verschieben"),
            ":icons/go-top.svg", &SimulScene::moveSelectedFieldItemOnTop);
    bottomAct = orderAction("bottomAct", tr("Nach ganz unten verschieben"),
        tr("Nach ganz unten verschieben"), ":icons/go-bottom.svg",
        &SimulScene::moveSelectedFieldItemOnBottom);

    // Which moves apply depends on the selected item and its place in the stack, so a change of
    // either one triggers the same update as the order actions do.
    connect(scene, &QGraphicsScene::selectionChanged, this, &vemo::handleUpDownActionChanges);
    connect(scene, &SimulScene::fieldStackChanged, this, &vemo::handleUpDownActionChanges);

    // One row per scene mode button. text and statusTip hold the untranslated source strings, and
    // icon holds a resource path.
    struct SceneModeEntry
    {
        const char *text;
        const char *statusTip;
        const char *icon;
        SimulScene::SceneMode mode;
    };
    // QT_TR_NOOP only marks the strings for translation; the lookup happens with tr() in the loop
    // below. The row order sets both the number in the object name and the button order in
    // editToolBar, so moving a row changes both.
    const SceneModeEntry sceneModes[5] = {
        { QT_TR_NOOP("Felder Bearbeiten"), QT_TR_NOOP("Die Anordnung verändern"),
            ":icons/edit-scene.svg", SimulScene::EditFields },
        { QT_TR_NOOP("Elektrisches Feld hizufügen"), QT_TR_NOOP("Ein elekrisches Feld hizufügen"),
            ":icons/insert-efield.svg", SimulScene::InsertHomoEField },
        { QT_TR_NOOP("Magnetfeld hizufügen"), QT_TR_NOOP("Ein magnetisches Feld hizufügen"),
            ":icons/insert-bfield.svg", SimulScene::InsertHomoBField },
        { QT_TR_NOOP("Metallplatte hizufügen"),
            QT_TR_NOOP("Eine Metallplatte Hizufügen, die die Ladung absorbiert"),
            ":icons/insert-stopper.svg", SimulScene::InsertStopper },
        { QT_TR_NOOP("Probeladung platzieren"), QT_TR_NOOP("Die Probeladung neu platzieren"),
            ":icons/place-charge.svg", SimulScene::PlaceProbeCharge },
    };
    // The bound must match the table's size and the number of elements in sceneModeActs. A sixth
    // mode needs all three changed together.
    for (int i = 0; i < 5; ++i) {
        // For i = 2 this gives "sceneModeAct2", the magnetic field action. The byte array is a
        // named variable so that constData() stays valid during the call.
        const QByteArray name = "sceneModeAct" + QByteArray::number(i);
        sceneModeActs[i] = makeAction(this, name.constData(), tr(sceneModes[i].text),
            tr(sceneModes[i].statusTip), QIcon(QLatin1String(sceneModes[i].icon)));
        sceneModeActs[i]->setCheckable(true);
        // The group's signal passes just the action, so the mode travels with it as an int and
        // does not have to be worked out from the index.
        sceneModeActs[i]->setData(int(sceneModes[i].mode));
    }
    sceneModeGroup = new QActionGroup(this);
    sceneModeGroup->setObjectName(QStringLiteral("sceneModeGroup"));
    sceneModeGroup->setExclusive(true);
    for (QAction *action : sceneModeActs)
        sceneModeGroup->addAction(action);
    // The group's triggered() follows a user's choice, not setChecked(), so checking an action
    // from code does not come back through this slot. Choosing the action that is already checked
    // does emit it again.
    connect(sceneModeGroup, &QActionGroup::triggered, this, &vemo::actModeSwitcher);
    connect(scene, &SimulScene::sceneModeChanged, this, &vemo::setSceneMode);

    editModeAct = makeAction(this, "editModeAct", tr("&Bearbeitungsmodus"),
        tr("ermöglicht das Bearbeiten der Anordnung"),
        QIcon(QStringLiteral(":icons/window-editmode.svg")));
    editModeAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    editModeAct->setCheckable(true);
    editModeAct->setData(int(EditMode));

    simulModeAct = makeAction(this, "simulModeAct", tr("&Simulationsmodus"),
        tr("Berechnet die Flugbahn und wechselt in den Simulationsmodus"),
        QIcon(QStringLiteral(":icons/window-simulmode.svg")));
    simulModeAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    simulModeAct->setCheckable(true);
    simulModeAct->setData(int(SimulMode));

    // Works like the scene mode group: checking one mode unchecks the other, and the slot receives
    // the action with its mode as data.
    windowModeGroup = new QActionGroup(this);
    windowModeGroup->setObjectName(QStringLiteral("windowModeGroup"));
    windowModeGroup->setExclusive(true);
    windowModeGroup->addAction(editModeAct);
    windowModeGroup->addAction(simulModeAct);
    connect(windowModeGroup, &QActionGroup::triggered, this, &vemo::actWindowModeSwitcher);

    createFileActions();
}

void vemo::createFileActions()
{
    saveAsAct = makeAction(this, "saveAsAct", tr("Speichern &unter..."),
        tr("Die Anordnung unter einem neuen Namen speichern"));
    saveAsAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAsAct, &QAction::triggered, this, &vemo::saveFileAs);

    exportPictureAct = makeAction(this, "exportPictureAct", tr("&Bild..."),
        tr("Die Anordnung mit der Flugbahn als PNG-, SVG- oder PDF-Datei speichern"));
    connect(exportPictureAct, &QAction::triggered, this, &vemo::exportPicture);

    exportFlightTableAct = makeAction(this, "exportFlightTableAct", tr("Bahndaten (&CSV)..."),
        tr("Die berechneten Punkte der Flugbahn als Tabelle speichern"));
    connect(exportFlightTableAct, &QAction::triggered, this, &vemo::exportFlightTable);

    printAct = makeAction(
        this, "printAct", tr("&Drucken..."), tr("Die Anordnung mit der Flugbahn drucken"));
    printAct->setShortcut(QKeySequence::Print);
    connect(printAct, &QAction::triggered, this, &vemo::printArrangement);

    clearRecentAct = makeAction(this, "clearRecentAct", tr("&Liste leeren"),
        tr("Die Liste der zuletzt geöffneten Dateien leeren"));
    connect(clearRecentAct, &QAction::triggered, this, &vemo::clearRecentFiles);
}

void vemo::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("&Datei"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    fileMenu->addAction(resetAllAct);
    fileMenu->addAction(openAct);
    // addMenu() does not take ownership of a ready-made menu, unlike the addMenu(text) calls,
    // which create the menu themselves. That is why fileMenu is passed to the constructor.
    recentMenu = new RecentFilesMenu(tr("&Zuletzt geöffnet"), fileMenu);
    recentMenu->setObjectName(QStringLiteral("recentMenu"));
    fileMenu->addMenu(recentMenu);
    recentMenu->showFiles(loadRecentFiles(), clearRecentAct);
    // Missing files are greyed out as the menu opens, not as they were.
    connect(recentMenu, &QMenu::aboutToShow, this,
        [this] { recentMenu->showFiles(loadRecentFiles(), clearRecentAct); });
    // One connection to the menu serves whatever entries it holds at the time, so rebuilding the
    // list needs no reconnecting. The signal passes the chosen action and fires for any entry of
    // this menu.
    connect(recentMenu, &QMenu::triggered, this, &vemo::openRecentFile);
    fileMenu->addAction(saveAct);
    fileMenu->addAction(saveAsAct);
    fileMenu->addSeparator();
    exportMenu = fileMenu->addMenu(tr("&Exportieren"));
    exportMenu->setObjectName(QStringLiteral("exportMenu"));
    exportMenu->addAction(exportPictureAct);
    exportMenu->addAction(exportFlightTableAct);
    exportMenu->addAction(printAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    // Kept as a member because createComfortMenus() inserts the edit menu before it and appends
    // the zoom, presentation and dock entries.
    viewMenu = menuBar()->addMenu(tr("&Ansicht"));
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    viewMenu->addAction(centerProbeAct);
    viewMenu->addSeparator();
    viewMenu->addAction(editModeAct);
    viewMenu->addAction(simulModeAct);
    viewMenu->addSeparator();
    viewMenu->addAction(fullScreenAct);

    helpMenu = menuBar()->addMenu(tr("&Hilfe"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    // handbookAct and whatsThisAct are not set by createActions() or createFileActions(), so they
    // must have been created by the time this method runs.
    helpMenu->addAction(handbookAct);
    helpMenu->addAction(whatsThisAct);
    helpMenu->addSeparator();
    helpMenu->addAction(aboutAct);
    helpMenu->addAction(aboutQtAct);
}

void vemo::createToolBars()
{
    modeToolBar = makeToolBar(tr("Modus"), "modeToolBar", 24);
    // These are the same action objects as in viewMenu, so check mark, text and enabled state
    // change in both places at once.
    modeToolBar->addAction(editModeAct);
    modeToolBar->addAction(simulModeAct);

    timerToolBar = makeToolBar(tr("Timer"), "timerToolBar", 24);
    timerToolBar->addAction(playPauseAct);
    timerToolBar->addAction(stopAct);

    editToolBar = makeToolBar(tr("Edit"), "editToolBar", 24);
    // The bar takes the order of the mode table. That one button at a time is checked comes from
    // sceneModeGroup, not from the bar.
    for (QAction *action : sceneModeActs)
        editToolBar->addAction(action);

    orderToolBar = makeToolBar(tr("Feldanordnungsreihenfolge"), "orderToolBar", 21);
    orderToolBar->addAction(bottomAct);
    orderToolBar->addAction(downAct);
    orderToolBar->addAction(upAct);
    orderToolBar->addAction(topAct);

    // Of the four bars just this one joins the window here. The other three still have no parent
    // after this method, so they are neither shown in the window nor deleted with it until they
    // are added too.
    addToolBar(modeToolBar);
}

#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QHash>

#include "app/helpwindow.h"

class QAction;
class QDate;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class QToolButton;
class QToolBar;
class GraphicsView;
class RecentFilesMenu;
class SimulScene;
class ArrangementHistory;
class QShortcut;
class QUndoStack;

// The main window. Every action, tool bar and dock carries its member name as
// object name, so that tests and the window state can find them.
class vemo : public QMainWindow
{
    Q_OBJECT

public:
    enum WindowMode { EditMode = 0, SimulMode = 1 };
    Q_ENUM(WindowMode)

    vemo();
    ~vemo() override;

    void setWindowMode(WindowMode mode);
    WindowMode windowMode() const { return m_windowMode; }
    SimulScene *simulScene() const { return scene; }
    GraphicsView *graphicsView() const { return view; }
    // The undo history of the edit-mode changes. Its stack's clean state
    // is where a modified flag can follow the saved state.
    ArrangementHistory *history() const { return m_history; }
    QUndoStack *undoStack() const;

    // The file the arrangement was last opened from or saved to, absolute;
    // empty for a new arrangement.
    QString currentFile() const { return m_currentFile; }
    // Whether the arrangement differs from its file (or from the reset
    // arrangement); compared afresh on every call.
    bool isArrangementModified();
    // Takes the size, place and docks of the last closed window from the
    // user's settings (vemo_place.cpp): the docks always, size and place
    // only onto a screen that is present and holds them. False when no
    // usable place was saved; *maximized tells how it was shown.
    bool restoreWindowPlace(bool *maximized);
    // Reads the file into a reset arrangement; on failure shows the open
    // failure and leaves the arrangement as it was. Does not ask first.
    bool openFileNamed(const QString &name);

Q_SIGNALS:
    void windowModeChanged(vemo::WindowMode mode);
    void timeLineDurationChangedSec(double duration);
    void fullScreenModeChanged(bool mode);

public Q_SLOTS:
    void goToFullscreen(bool yesno);
    // The one place that shows the unsaved-changes state (title marker);
    // driven by the arrangement's change tracking.
    void setArrangementModified(bool modified);

private Q_SLOTS:
    void about();
    void showHandbook();
    void actModeSwitcher(QAction *action);
    void actWindowModeSwitcher(QAction *action);
    void setSceneMode(int mode);
    void updateDockFieldWidget();
    void startCalculation();
    // The calculation on the worker thread: its result arrived, it began or
    // ended, and the progress bar follows it.
    void takeCalculatedFlight();
    void followCalculationRunning(bool running);
    void showCalculationProgress();
    // Stops a running calculation and returns to edit mode, changing nothing.
    void cancelCalculation();
    void handleUpDownActionChanges();
    void initWindowMode(vemo::WindowMode newMode);
    void clearAnyFocus();
    void hideEmptyDockTabBars();
    void resetAll();
    void resetAllActionSlot();
    void timeLineDurationChangeWrapperToSec(int length);
    void timeLineDurationSetWrapperToMsec(double length);
    bool saveFile();
    bool saveFileAs();
    void openFile();
    void updateUndoActions();
    void setPresentationMode(bool on);
    // Space is the window's while the focused widget does not answer it.
    void followFocusForSpace();
    void playPauseBySpace();
    void cancelByEscape();
    void followProbeStep();
    void openRecentFile(QAction *action);
    void clearRecentFiles();
    void exportPicture();
    void exportFlightTable();
    void printArrangement();

protected:
    // Tab and Shift+Tab skip the controls of a covered dock tab.
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Asks whether to save a modified arrangement; false when the action
    // that asked must not go on (Abbrechen, or a save that failed or was
    // cancelled).
    bool maybeSave();
    bool writeArrangementFile(const QString &name);
    void setCurrentFile(const QString &name);
    void rememberRecentFile(const QString &name);
    void createFileActions();
    // Builds the arrangement in 'copy' and calculates it for an export;
    // false (reported) when the calculation is refused.
    bool calculateForExport(SimulScene *copy);
    // Writes an export safely; a failure (or no bytes) is reported.
    bool writeExport(const QString &name, const QByteArray &bytes);
    // The hand-out caption's title: the open file's name (or "Unbenannt")
    // and today's date.
    QString handoutTitle() const;
    void createScene();
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void createDockWindows();
    void takeFieldEditorOutOfDock();
    void showFieldDockHint();
    // Undo and redo, zoom and fit, the dock submenu, the keys and the
    // presentation mode (vemo_comfort.cpp).
    void createComfortActions();
    void createHelpActions();
    void explainDockFields();
    void createComfortMenus();
    // Takes the remembered presentation mode (after every dock is built).
    void restorePresentationMode();
    void showShortcutsInToolTips();
    // Keyboard use (vemo_keyboard.cpp): the menu "Einfügen", the keys that
    // switch the tabs of a dock group, the focus chain past covered tabs.
    void createKeyboardActions();
    void watchDocksOnScreen();
    void insertField(int kind);
    void placeProbeInView();
    void switchDockTab(int step);
    void focusFirstControlOf(QDockWidget *dock);
    bool takesTabFocus(const QWidget *widget) const;
    // The language submenu of Ansicht (vemo_language.cpp).
    void createLanguageMenu();
    void watchWindowPlace();
    void saveWindowPlace();
    void chooseLanguage(int choice);
    void restartVemo();

    GraphicsView *view = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QToolBar *timerToolBar = nullptr;
    QToolBar *editToolBar = nullptr;
    QToolBar *orderToolBar = nullptr;
    QToolBar *modeToolBar = nullptr;
    QAction *aboutAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *aboutQtAct = nullptr;
    QAction *handbookAct = nullptr;
    QAction *whatsThisAct = nullptr;
    QPointer<HelpWindow> helpWindow;
    QAction *calculateAct = nullptr;
    QAction *stopAct = nullptr;
    QAction *playPauseAct = nullptr;
    QAction *saveAct = nullptr;
    QAction *openAct = nullptr;
    QAction *downAct = nullptr;
    QAction *upAct = nullptr;
    QAction *topAct = nullptr;
    QAction *bottomAct = nullptr;
    QAction *editModeAct = nullptr;
    QAction *simulModeAct = nullptr;
    QAction *sceneModeActs[5] = {};
    QAction *resetAllAct = nullptr;
    QAction *fullScreenAct = nullptr;
    QAction *centerProbeAct = nullptr;
    QAction *undoAct = nullptr;
    QAction *redoAct = nullptr;
    QAction *zoomInAct = nullptr;
    QAction *zoomOutAct = nullptr;
    QAction *zoomResetAct = nullptr;
    QAction *showAllAct = nullptr;
    QAction *followProbeAct = nullptr;
    QAction *presentationModeAct = nullptr;
    // The zoom factor, always at the right of the status bar.
    QLabel *zoomLabel = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *insertMenu = nullptr;
    QAction *insertEFieldAct = nullptr;
    QAction *insertBFieldAct = nullptr;
    QAction *insertStopperAct = nullptr;
    QAction *placeProbeAct = nullptr;
    QAction *nextDockTabAct = nullptr;
    QAction *previousDockTabAct = nullptr;
    // Whether a dock's content can be seen: shown, and the current tab of
    // its group (QDockWidget::visibilityChanged); a dock not heard of yet
    // counts as seen.
    QHash<QDockWidget *, bool> m_docksOnScreen;
    // The dock layout of each window mode as the user left it
    // (QMainWindow::saveState), and the one still to be applied when
    // simulation mode is first entered after a restore.
    QByteArray m_modeDockStates[2];
    // Bumped when the docks or tool bars change so much that an older
    // layout no longer fits them.
    static constexpr int kDockStateVersion = 1;
    QByteArray m_pendingSimulDockState;
    int m_modeChangeDepth = 0;
    // The status bar's progress of a running calculation and its cancel
    // button; whether the window waits for a flight, whether the arrangement
    // was modified when it was asked for, and whether entering simulation
    // mode still has to reveal the path.
    QProgressBar *calculationProgress = nullptr;
    QToolButton *cancelCalculationButton = nullptr;
    QTimer *calculationProgressTimer = nullptr;
    bool m_awaitingFlight = false;
    bool m_modifiedBeforeCalculation = false;
    bool m_revealWhenCalculated = false;
    QMenu *windowsMenu = nullptr;
    QMenu *languageMenu = nullptr;
    QShortcut *spaceShortcut = nullptr;
    QShortcut *escapeShortcut = nullptr;
    ArrangementHistory *m_history = nullptr;
    QAction *saveAsAct = nullptr;
    QAction *exportPictureAct = nullptr;
    QAction *exportFlightTableAct = nullptr;
    QAction *printAct = nullptr;
    QAction *clearRecentAct = nullptr;
    QMenu *exportMenu = nullptr;
    RecentFilesMenu *recentMenu = nullptr;
    QString m_currentFile;
    QActionGroup *sceneModeGroup = nullptr;
    QActionGroup *windowModeGroup = nullptr;
    QDockWidget *docks[5] = {};
    QDockWidget *&fieldDock = docks[0];
    QDockWidget *&probeDock = docks[1];
    QDockWidget *&editSettingsDock = docks[2];
    QDockWidget *&simulSettingsDock = docks[3];
    QDockWidget *&dataDock = docks[4];
    SimulScene *scene = nullptr;
    WindowMode m_windowMode = EditMode;
    // What the field dock shows: a field item's editor (owned by its item)
    // or the hint label (owned by the dock). Guarded, because an item may
    // destroy its editor while it is shown.
    QPointer<QWidget> m_fieldDockContent;
    // The docks' sizes before the presentation mode made their texts
    // large, given back when it ends.
    QList<QPair<QPointer<QDockWidget>, QSize>> m_dockSizesBeforePresentation;
    QSize m_sizeBeforePresentation;
    QPointF m_middleBeforePresentation;
    QPoint m_scrollBeforePresentation;
    bool m_fieldDockShowsEditor = false;
    bool m_stoppingForTypedDuration = false;
    // Each mode's docks are placed and tabified once, then shown and hidden.
    bool m_editDocksPlaced = false;
    bool m_simulDocksPlaced = false;
};

// The animation duration between the seconds of the duration field and the
// milliseconds of the scene: truncated toward zero, saturated at the int range.
int durationSecToMsec(double seconds);
double durationMsecToSec(int milliseconds);

// The one line above a printed arrangement: its file name and the date.
QString printCaption(const QString &fileName, const QDate &date);

// Registers the compiled-in icons (they live in the static library).
void initVemoResources();
// The program entry after the platform's start-up code: version check,
// resources, application, icon, main window, first size and place, event
// loop.
int runVemo(int argc, char *argv[]);
// First size and place of a freshly built main window on its screen, then
// shown normally or maximized.
void placeAndShowMainWindow(QWidget *window);

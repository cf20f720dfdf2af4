#include "app/calculationcheck.h"
#include "app/dialogs.h"
#include "app/vemo.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "scene/undocommands.h"
#include "view/graphicsview.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <limits>

int durationSecToMsec(double seconds)
{
    // Truncated toward zero. Beyond the int range (the duration field goes
    // up to 1e10 s) the conversion would be undefined: saturate instead.
    const double ms = seconds * 1000.0;
    if (std::isnan(ms))
        return 0;
    if (ms >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (ms <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(ms);
}

double durationMsecToSec(int milliseconds)
{
    return milliseconds / 1000.0;
}

void vemo::setWindowMode(WindowMode mode)
{
    // What the user changed so far is one step; the simulation records none.
    if (m_history) {
        m_history->commit();
        m_history->setTracking(false);
    }
    // The layout of the mode being left, as the user arranged it; not the
    // half-built one of a switch that falls back from inside.
    if (m_modeChangeDepth == 0 && isVisible())
        m_modeDockStates[m_windowMode] = saveState(kDockStateVersion);
    ++m_modeChangeDepth;
    m_windowMode = mode;
    initWindowMode(mode);
    --m_modeChangeDepth;
    // The mode may have changed meanwhile: a refused calculation falls back
    // to edit mode from inside initWindowMode.
    const QList<QAction *> actions = windowModeGroup->actions();
    for (QAction *action : actions)
        action->setChecked(action->data().toInt() == int(m_windowMode));
    if (m_history)
        m_history->setTracking(m_windowMode == EditMode);
    // The whole path and the fields, where centring on the probe cuts them:
    // once the path is there.
    m_revealWhenCalculated = m_windowMode == SimulMode && scene->calculationRunning();
    if (m_windowMode == SimulMode && !m_revealWhenCalculated)
        view->revealContent();
    Q_EMIT windowModeChanged(mode);
}

void vemo::initWindowMode(vemo::WindowMode newMode)
{
    removeToolBar(timerToolBar);
    removeToolBar(editToolBar);
    removeToolBar(orderToolBar);
    // The docks of the other mode are hidden, not taken out of the layout;
    // the tab bar their group leaves behind is hidden as soon as the layout
    // has settled (hideEmptyDockTabBars).
    for (QDockWidget *dock :
        { fieldDock, probeDock, editSettingsDock, simulSettingsDock, dataDock })
        dock->hide();
    view->setDragMode(QGraphicsView::NoDrag);
    view->setInteractive(true);

    if (newMode == EditMode) {
        // A calculation still running is of no use any more.
        scene->cancelCalculation();
        scene->clearFlightPath();
        stopAct->trigger();
        addToolBar(editToolBar);
        addToolBar(orderToolBar);
        if (!m_editDocksPlaced) {
            addDockWidget(Qt::LeftDockWidgetArea, probeDock);
            addDockWidget(Qt::LeftDockWidgetArea, editSettingsDock);
            addDockWidget(Qt::LeftDockWidgetArea, fieldDock);
            tabifyDockWidget(probeDock, editSettingsDock);
            tabifyDockWidget(editSettingsDock, fieldDock);
            m_editDocksPlaced = true;
        }
        editSettingsDock->show();
        editToolBar->show();
        orderToolBar->show();
        fieldDock->show();
        probeDock->show();
        editSettingsDock->show();
    } else {
        addToolBar(timerToolBar);
        timerToolBar->show();
        view->setDragMode(QGraphicsView::ScrollHandDrag);
        view->setInteractive(false);
        // Stacked as tabs before they are shown: shown one above the other
        // for a moment, their heights would add up and the window would
        // grow beyond a small screen to hold them.
        if (!m_simulDocksPlaced) {
            addDockWidget(Qt::LeftDockWidgetArea, simulSettingsDock);
            addDockWidget(Qt::LeftDockWidgetArea, dataDock);
            tabifyDockWidget(dataDock, simulSettingsDock);
            m_simulDocksPlaced = true;
        }
        simulSettingsDock->show();
        dataDock->show();
        sceneModeActs[0]->trigger();
        scene->clearSelection();
        calculateAct->trigger();
    }
    view->centerOnProbe();
    QTimer::singleShot(0, this, &vemo::hideEmptyDockTabBars);
}

void vemo::hideEmptyDockTabBars()
{
    // The toolkit keeps the tab bar of a dock group whose docks were all
    // hidden or taken out on screen, empty, over the tab bar of the group
    // that takes its place; it swallows the clicks meant for those tabs.
    const QList<QTabBar *> bars = findChildren<QTabBar *>(Qt::FindDirectChildrenOnly);
    for (QTabBar *bar : bars) {
        if (bar->count() == 0 && bar->isVisible())
            bar->hide();
    }
}

void vemo::actWindowModeSwitcher(QAction *action)
{
    setWindowMode(WindowMode(action->data().toInt()));
}

void vemo::actModeSwitcher(QAction *action)
{
    scene->setSceneMode(SimulScene::SceneMode(action->data().toInt()));
}

void vemo::setSceneMode(int mode)
{
    const QList<QAction *> actions = sceneModeGroup->actions();
    for (QAction *action : actions)
        action->setChecked(action->data().toInt() == mode);
}

void vemo::startCalculation()
{
    clearAnyFocus();
    const QString title = tr("Böser Fehler!");
    const QString refusal = calculationRefusal(scene);
    if (!refusal.isEmpty()) {
        scene->cancelCalculation();
        Dialogs::current().critical(this, title, refusal);
        setWindowMode(EditMode);
        return;
    }

    // The calculation sets the animation's duration, which the file holds
    // too; being derived, it does not make an unchanged arrangement changed.
    // A request while one runs replaces it and keeps the first state.
    if (!m_awaitingFlight)
        m_modifiedBeforeCalculation = isArrangementModified();
    m_awaitingFlight = true;
    statusBar()->showMessage(tr("Berechne Flugbahn. Bitte Warten ..."));
    // On the worker thread: the window stays responsive, and the progress
    // bar shows the steps done (followCalculationRunning).
    scene->beginCalculation();
}

void vemo::takeCalculatedFlight()
{
    // Only the flight this window asked for; an export's copy and direct
    // calls of the scene finish without it.
    if (!m_awaitingFlight)
        return;
    m_awaitingFlight = false;
    const QString hint = calculationNotice(scene);
    if (hint.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(hint);
    if (!m_modifiedBeforeCalculation)
        setArrangementModified(false);
    if (m_revealWhenCalculated && m_windowMode == SimulMode) {
        m_revealWhenCalculated = false;
        view->revealContent();
    }
}

void vemo::followCalculationRunning(bool running)
{
    calculationProgress->setVisible(running);
    cancelCalculationButton->setVisible(running);
    if (running) {
        calculationProgress->setRange(0, int(scene->calculationStepsTotal()));
        calculationProgress->setValue(0);
        calculationProgressTimer->start();
        return;
    }
    calculationProgressTimer->stop();
    // Dropped without a result (a reset, an opened file): nothing to wait for.
    if (m_awaitingFlight) {
        m_awaitingFlight = false;
        m_revealWhenCalculated = false;
        statusBar()->clearMessage();
    }
}

void vemo::showCalculationProgress()
{
    if (!scene->calculationRunning())
        return;
    calculationProgress->setRange(0, int(scene->calculationStepsTotal()));
    calculationProgress->setValue(int(scene->calculationStepsDone()));
}

void vemo::cancelCalculation()
{
    if (!scene->calculationRunning())
        return;
    scene->cancelCalculation();
    setWindowMode(EditMode);
}

void vemo::handleUpDownActionChanges()
{
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    const bool atTop
        = selected.isEmpty() || selected.first()->zValue() == scene->highestFieldZValue();
    upAct->setEnabled(!atTop);
    topAct->setEnabled(!atTop);
    const bool atBottom
        = selected.isEmpty() || selected.first()->zValue() == scene->lowestFieldZValue();
    downAct->setEnabled(!atBottom);
    bottomAct->setEnabled(!atBottom);
}

void vemo::clearAnyFocus()
{
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
}

void vemo::resetAll()
{
    m_history->beginStep(tr("Alles zurücksetzen"));
    setWindowMode(EditMode);
    scene->resetScene();
    view->centerOn(0, 0);
    m_history->endStep();
}

void vemo::resetAllActionSlot()
{
    // A changed arrangement is asked about its changes instead; an
    // unchanged one keeps the plain question.
    if (isArrangementModified()) {
        if (!maybeSave())
            return;
    } else {
        const QMessageBox::StandardButton answer
            = Dialogs::current().question(this, tr("Frage"), tr("Wirklich Zurücksetzen?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes)
            return;
    }
    resetAll();
    // The reset arrangement is a new one: a save must not overwrite the
    // file it came from with it.
    setCurrentFile(QString());
    setArrangementModified(false);
}

void vemo::goToFullscreen(bool yesno)
{
    const bool fullScreen = windowState().testFlag(Qt::WindowFullScreen);
    if (yesno == fullScreen)
        return;
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    Q_EMIT fullScreenModeChanged(windowState().testFlag(Qt::WindowFullScreen));
}

void vemo::timeLineDurationChangeWrapperToSec(int length)
{
    Q_EMIT timeLineDurationChangedSec(durationMsecToSec(length));
}

void vemo::timeLineDurationSetWrapperToMsec(double length)
{
    scene->setTimeLineDuration(durationSecToMsec(length));
}

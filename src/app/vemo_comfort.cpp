#include "app/usersettings.h"
#include "app/vemo.h"
#include "fields/fielditem.h"
#include "scene/simulscene.h"
#include "scene/undocommands.h"
#include "view/graphicsview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QIcon>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimeLine>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

namespace {

// Read once in createComfortMenus and written by setPresentationMode, so both must use the same
// key.
const char kPresentationKey[] = "view/presentationMode";

QAction *makeComfortAction(QObject *parent, const char *name, const QString &text,
    const QString &statusTip, const QList<QKeySequence> &shortcuts = {})
{
    auto *action = new QAction(text, parent);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(statusTip);
    action->setShortcuts(shortcuts);
    return action;
}

// Joins the keys as the platform writes them, for example "Ctrl+Shift+Z, Ctrl+Y"; an empty list
// gives an empty string.
QString shortcutsText(const QList<QKeySequence> &shortcuts)
{
    QStringList keys;
    for (const QKeySequence &key : shortcuts)
        keys.append(key.toString(QKeySequence::NativeText));
    return keys.join(QStringLiteral(", "));
}

// The pattern removes an "&" unless another one follows. "&Bearbeiten" becomes "Bearbeiten", and
// "A && B" keeps one of its two and becomes "A & B". Without keys there are no empty brackets.
QString toolTipWithKeys(const QString &text, const QString &keys)
{
    QString plain = text;
    plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return keys.isEmpty() ? plain : vemo::tr("%1 (%2)").arg(plain, keys);
}

// Whether the control answers Space itself: a button of any kind presses
// or toggles, a combo box opens its list, a list or table selects, a text
// field takes it as text, a checkable group toggles.
bool isSpaceControl(const QWidget *w)
{
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return group->isCheckable();
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QAbstractItemView *>(w);
}

// The inner part of a control (an editable combo box's line edit) counts as
// the control; a control inside a checkable group is not the group.
bool answersSpace(const QWidget *focus)
{
    if (!focus)
        return false;
    if (isSpaceControl(focus))
        return true;
    const QWidget *outer = focus->isWindow() ? nullptr : focus->parentWidget();
    return outer && !qobject_cast<const QGroupBox *>(outer) && isSpaceControl(outer);
}

} // namespace

QUndoStack *vemo::undoStack() const
{
    return m_history ? m_history->stack() : nullptr;
}

void vemo::createComfortActions()
{
    m_history = new ArrangementHistory(scene, this);
    m_history->setObjectName(QStringLiteral("history"));

    undoAct = makeComfortAction(this, "undoAct", tr("&Rückgängig"),
        tr("Den letzten Schritt rückgängig machen"), { QKeySequence::Undo });
    undoAct->setIcon(QIcon(QStringLiteral(":icons/edit-undo.svg")));
    connect(undoAct, &QAction::triggered, m_history, &ArrangementHistory::undo);
    redoAct = makeComfortAction(this, "redoAct", tr("&Wiederholen"),
        tr("Den rückgängig gemachten Schritt wiederholen"),
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) });
    redoAct->setIcon(QIcon(QStringLiteral(":icons/edit-redo.svg")));
    connect(redoAct, &QAction::triggered, m_history, &ArrangementHistory::redo);
    connect(m_history, &ArrangementHistory::availabilityChanged, this, &vemo::updateUndoActions);
    connect(m_history->stack(), &QUndoStack::indexChanged, this, &vemo::updateUndoActions);
    connect(m_history->stack(), &QUndoStack::undoTextChanged, this, &vemo::updateUndoActions);
    connect(m_history->stack(), &QUndoStack::redoTextChanged, this, &vemo::updateUndoActions);

    zoomInAct = makeComfortAction(this, "zoomInAct", tr("Ver&größern"), tr("Die Ansicht vergrößern"),
        { QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal) });
    connect(zoomInAct, &QAction::triggered, view, &GraphicsView::zoomIn);
    zoomOutAct = makeComfortAction(this, "zoomOutAct", tr("Ver&kleinern"),
        tr("Die Ansicht verkleinern"), { QKeySequence(Qt::CTRL | Qt::Key_Minus) });
    connect(zoomOutAct, &QAction::triggered, view, &GraphicsView::zoomOut);
    zoomResetAct = makeComfortAction(this, "zoomResetAct", tr("&Originalgröße"),
        tr("Die Ansicht in Originalgröße (100 %) zeigen"), { QKeySequence(Qt::CTRL | Qt::Key_0) });
    connect(zoomResetAct, &QAction::triggered, view, &GraphicsView::resetZoom);
    showAllAct = makeComfortAction(this, "showAllAct", tr("&Alles zeigen"),
        tr("Alle Felder, die Probeladung und die Flugbahn zeigen"),
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F) });
    connect(showAllAct, &QAction::triggered, view, &GraphicsView::showAll);

    followProbeAct = makeComfortAction(this, "followProbeAct", tr("La&dung verfolgen"),
        tr("Die Ansicht folgt der Ladung während der Animation"));
    followProbeAct->setCheckable(true);
    connect(scene->timeLine(), &QTimeLine::valueChanged, this, &vemo::followProbeStep);

    presentationModeAct = makeComfortAction(this, "presentationModeAct", tr("&Präsentationsmodus"),
        tr("Alles, was die Klasse lesen soll, groß für einen Beamer"));
    presentationModeAct->setCheckable(true);
    connect(presentationModeAct, &QAction::toggled, this, &vemo::setPresentationMode);

    // Window-wide keys without a modifier. Space plays and pauses in
    // simulation mode wherever the focus is (the view, a read-out, no
    // widget at all), except on a control that answers Space itself: there
    // it presses, toggles or opens that control, in either mode. Escape is
    // answered by none of the docks' controls (lists and dialogs open as
    // windows of their own) and stays the window's.
    spaceShortcut = new QShortcut(QKeySequence(Qt::Key_Space), this);
    spaceShortcut->setObjectName(QStringLiteral("spaceShortcut"));
    connect(spaceShortcut, &QShortcut::activated, this, &vemo::playPauseBySpace);
    connect(qApp, &QApplication::focusChanged, this, &vemo::followFocusForSpace);
    connect(this, &vemo::windowModeChanged, this, &vemo::followFocusForSpace);
    followFocusForSpace();
    escapeShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escapeShortcut->setObjectName(QStringLiteral("escapeShortcut"));
    connect(escapeShortcut, &QShortcut::activated, this, &vemo::cancelByEscape);

    scene->setFlightPathAntialiased(true);
}

void vemo::createComfortMenus()
{
    editMenu = new QMenu(tr("&Bearbeiten"), this);
    editMenu->setObjectName(QStringLiteral("editMenu"));
    editMenu->addAction(undoAct);
    editMenu->addAction(redoAct);
    menuBar()->insertMenu(viewMenu->menuAction(), editMenu);

    viewMenu->addSeparator();
    viewMenu->addAction(zoomInAct);
    viewMenu->addAction(zoomOutAct);
    viewMenu->addAction(zoomResetAct);
    viewMenu->addAction(showAllAct);
    viewMenu->addSeparator();
    viewMenu->addAction(followProbeAct);
    viewMenu->addAction(presentationModeAct);
    viewMenu->addSeparator();
    windowsMenu = viewMenu->addMenu(tr("&Fenster"));
    windowsMenu->setObjectName(QStringLiteral("windowsMenu"));
    windowsMenu->menuAction()->setObjectName(QStringLiteral("windowsMenuAct"));

    // Two docks share the title "Allgemeines"; the menu tells them apart.
    const struct
    {
        QDockWidget *dock;
        QString text;
    } entries[] = {
        { probeDock, tr("&Probleladung") },
        { editSettingsDock, tr("&Allgemeines (Bearbeitung)") },
        { fieldDock, tr("&Feldeinstellungen") },
        { simulSettingsDock, tr("Allgemeines (&Simulation)") },
        { dataDock, tr("&Daten") },
    };
    for (const auto &entry : entries) {
        QDockWidget *dock = entry.dock;
        QAction *toggle = dock->toggleViewAction();
        toggle->setText(entry.text);
        toggle->setObjectName(dock->objectName() + QStringLiteral("ToggleAct"));
        // A dock that the mode change took out of the window is put back
        // into the left area, so that it does not appear as a stray widget.
        connect(toggle, &QAction::triggered, this, [this, dock](bool checked) {
            if (checked && !dock->isFloating() && dockWidgetArea(dock) == Qt::NoDockWidgetArea) {
                addDockWidget(Qt::LeftDockWidgetArea, dock);
                dock->show();
            }
            if (checked)
                dock->raise();
        });
        windowsMenu->addAction(toggle);
    }

    editToolBar->addSeparator();
    editToolBar->addAction(undoAct);
    editToolBar->addAction(redoAct);

    updateUndoActions();
    showShortcutsInToolTips();
}

void vemo::restorePresentationMode()
{
    presentationModeAct->setChecked(userSettings().value(QLatin1String(kPresentationKey)).toBool());
}

// Finds every action below the window in the object tree, so it must run after the actions have
// their texts and shortcuts; later changes to those do not reach the tool tips. Actions without a
// shortcut keep the tool tip they have.
void vemo::showShortcutsInToolTips()
{
    const QList<QAction *> actions = findChildren<QAction *>();
    for (QAction *action : actions) {
        // updateUndoActions writes these two tool tips anew whenever the step's text changes.
        if (action == undoAct || action == redoAct)
            continue;
        if (!action->shortcuts().isEmpty())
            action->setToolTip(toolTipWithKeys(action->text(), shortcutsText(action->shortcuts())));
    }
    // Space belongs to a separate QShortcut and is missing from the action's own shortcuts, so its
    // name is given here by hand.
    playPauseAct->setToolTip(toolTipWithKeys(playPauseAct->text(), tr("Leertaste")));
}

void vemo::updateUndoActions()
{
    if (!m_history)
        return;
    const QUndoStack *stack = m_history->stack();
    const QString undoText = stack->undoText();
    const QString redoText = stack->redoText();
    undoAct->setEnabled(m_history->canUndo());
    undoAct->setText(undoText.isEmpty() ? tr("&Rückgängig") : tr("&Rückgängig: %1").arg(undoText));
    undoAct->setToolTip(toolTipWithKeys(undoAct->text(), shortcutsText(undoAct->shortcuts())));
    redoAct->setEnabled(m_history->canRedo());
    redoAct->setText(redoText.isEmpty() ? tr("&Wiederholen") : tr("&Wiederholen: %1").arg(redoText));
    redoAct->setToolTip(toolTipWithKeys(redoAct->text(), shortcutsText(redoAct->shortcuts())));
}

void vemo::setPresentationMode(bool on)
{
    // The docks change their width with their texts; the view keeps
    // showing the middle it showed.
    const QPointF middle = view->mapToScene(view->viewport()->rect().center());
    scene->setPresentationMode(on);
    view->setPresentationMode(on);
    // Every text the class reads beside the view: the status bar and all
    // docks with their forms (read-out, evaluation, editors, diagrams). A
    // font that resolves nothing lets them inherit the window's again.
    const QFont large = largeFont(font(), false, kLargeFormTextScale);
    statusBar()->setFont(on ? large : QFont());
    const QList<QDockWidget *> docks = findChildren<QDockWidget *>();
    if (on) {
        // The larger texts may make the window grow: it shrinks back after.
        m_sizeBeforePresentation = size();
        m_middleBeforePresentation = middle;
        m_scrollBeforePresentation
            = QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        m_dockSizesBeforePresentation.clear();
        for (QDockWidget *dock : docks)
            m_dockSizesBeforePresentation.append({ dock, dock->size() });
    }
    for (QDockWidget *dock : docks)
        dock->setFont(on ? large : QFont());
    // Laid out now for the new texts, so that the view's place is set on
    // the final layout.
    auto settle = [this] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        layout()->activate();
    };
    settle();
    if (!on) {
        // The smaller texts give the window and the docks their old sizes.
        if (m_sizeBeforePresentation.isValid() && !isMaximized() && !isFullScreen())
            resize(m_sizeBeforePresentation);
        QList<QDockWidget *> across, along;
        QList<int> widths, heights;
        for (const auto &[dock, size] : std::as_const(m_dockSizesBeforePresentation)) {
            if (!dock || !dock->isVisible() || dock->isFloating())
                continue;
            const Qt::DockWidgetArea area = dockWidgetArea(dock);
            if (area == Qt::BottomDockWidgetArea || area == Qt::TopDockWidgetArea) {
                along << dock;
                heights << size.height();
            } else {
                across << dock;
                widths << size.width();
            }
        }
        resizeDocks(across, widths, Qt::Horizontal);
        resizeDocks(along, heights, Qt::Vertical);
        m_dockSizesBeforePresentation.clear();
        settle();
        // Not panned meanwhile: exactly the view of before.
        if (QLineF(middle, m_middleBeforePresentation).length() < 2) {
            view->horizontalScrollBar()->setValue(m_scrollBeforePresentation.x());
            view->verticalScrollBar()->setValue(m_scrollBeforePresentation.y());
        } else {
            view->centerOn(middle);
        }
    } else {
        view->centerOn(middle);
    }
    QSettings settings = userSettings();
    settings.setValue(QLatin1String(kPresentationKey), on);
}

void vemo::followFocusForSpace()
{
    // A disabled shortcut lets the key go on to the focused widget.
    spaceShortcut->setEnabled(
        m_windowMode == SimulMode && !answersSpace(QApplication::focusWidget()));
}

void vemo::playPauseBySpace()
{
    if (m_windowMode != SimulMode || answersSpace(QApplication::focusWidget()))
        return;
    playPauseAct->toggle();
}

void vemo::cancelByEscape()
{
    if (scene->calculationRunning())
        cancelCalculation();
    else if (m_windowMode == EditMode)
        scene->cancelGesture();
}

// Runs on each value change of the time line, so the two cheap tests come before the view is
// touched.
void vemo::followProbeStep()
{
    if (followProbeAct->isChecked() && m_windowMode == SimulMode)
        view->keepProbeVisible();
}

/*
 * Lets the main window be worked without a mouse: items are inserted at the centre of the view,
 * focus goes to the matching dock's first control, and Tab and the tab shortcuts move on from
 * there. Inserting, placing and tab switching all end in the same focus helper. A map fed by dock
 * visibility signals tells the Tab walk and the tab switch which docks are really on screen. The
 * docks must exist before they are watched, and the view and windows menus before the actions are
 * created.
 */
#include "app/vemo.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "scene/undocommands.h"
#include "view/graphicsview.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include <algorithm>
#include <cmath>

namespace {

QAction *makeKeyAction(QObject *parent, const char *name, const QString &text,
    const QString &statusTip, const QList<QKeySequence> &shortcuts)
{
    auto *action = new QAction(text, parent);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(statusTip);
    action->setShortcuts(shortcuts);
    return action;
}

// The dock that holds 'widget' in the main window, or null.
QDockWidget *dockOf(const QWidget *widget)
{
    // The search starts at the parent, so a dock passed in yields the dock around it, never
    // itself. takesTabFocus relies on this to climb outwards without looping forever.
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *dock = qobject_cast<QDockWidget *>(w))
            return dock;
    }
    return nullptr;
}

} // namespace

void vemo::createKeyboardActions()
{
    const int ctrlShift = int(Qt::CTRL | Qt::SHIFT);
    insertEFieldAct = makeKeyAction(this, "insertEFieldAct", tr("&Elektrisches Feld"),
        tr("Ein elektrisches Feld in der Mitte der Ansicht einfügen"),
        { QKeySequence(ctrlShift | Qt::Key_E) });
    connect(insertEFieldAct, &QAction::triggered, this,
        [this] { insertField(SimulScene::InsertHomoEField); });
    insertBFieldAct = makeKeyAction(this, "insertBFieldAct", tr("&Magnetfeld"),
        tr("Ein Magnetfeld in der Mitte der Ansicht einfügen"),
        { QKeySequence(ctrlShift | Qt::Key_B) });
    connect(insertBFieldAct, &QAction::triggered, this,
        [this] { insertField(SimulScene::InsertHomoBField); });
    insertStopperAct = makeKeyAction(this, "insertStopperAct", tr("Metall&platte"),
        tr("Eine Metallplatte in der Mitte der Ansicht einfügen"),
        { QKeySequence(ctrlShift | Qt::Key_M) });
    connect(insertStopperAct, &QAction::triggered, this,
        [this] { insertField(SimulScene::InsertStopper); });
    placeProbeAct = makeKeyAction(this, "placeProbeAct", tr("Probe&ladung in die Mitte"),
        tr("Die Probeladung in die Mitte der Ansicht setzen"),
        { QKeySequence(ctrlShift | Qt::Key_P) });
    connect(placeProbeAct, &QAction::triggered, this, &vemo::placeProbeInView);

    insertMenu = new QMenu(tr("&Einfügen"), this);
    insertMenu->setObjectName(QStringLiteral("insertMenu"));
    insertMenu->addAction(insertEFieldAct);
    insertMenu->addAction(insertBFieldAct);
    insertMenu->addAction(insertStopperAct);
    insertMenu->addSeparator();
    insertMenu->addAction(placeProbeAct);
    menuBar()->insertMenu(viewMenu->menuAction(), insertMenu);
    // Only the arrangement of edit mode can be changed.
    connect(this, &vemo::windowModeChanged, this, [this](vemo::WindowMode mode) {
        // The actions are read from the menu at each mode change, so entries added later are
        // covered too. Disabling an action also silences its shortcut.
        for (QAction *action : insertMenu->actions())
            action->setEnabled(mode == EditMode);
    });

    nextDockTabAct = makeKeyAction(this, "nextDockTabAct", tr("Nächs&ter Reiter"),
        tr("Den nächsten Reiter der Fenstergruppe zeigen"),
        { QKeySequence(int(Qt::CTRL) | Qt::Key_Tab) });
    connect(nextDockTabAct, &QAction::triggered, this, [this] { switchDockTab(1); });
    // Shift+Tab usually arrives as Backtab rather than as Tab with Shift, so both spellings are
    // registered.
    previousDockTabAct = makeKeyAction(this, "previousDockTabAct", tr("Vorh&eriger Reiter"),
        tr("Den vorherigen Reiter der Fenstergruppe zeigen"),
        { QKeySequence(ctrlShift | Qt::Key_Backtab), QKeySequence(ctrlShift | Qt::Key_Tab) });
    connect(previousDockTabAct, &QAction::triggered, this, [this] { switchDockTab(-1); });
    // Beside "Fenster", whose entries are the docks alone.
    viewMenu->insertAction(windowsMenu->menuAction(), nextDockTabAct);
    viewMenu->insertAction(windowsMenu->menuAction(), previousDockTabAct);
}

void vemo::watchDocksOnScreen()
{
    const QList<QDockWidget *> docks = findChildren<QDockWidget *>();
    for (QDockWidget *dock : docks) {
        // The signal also reports false when another tab covers the dock, a state that isHidden()
        // does not reveal.
        connect(dock, &QDockWidget::visibilityChanged, this,
            [this, dock](bool visible) { m_docksOnScreen.insert(dock, visible); });
        // The pointer serves only as a key here, as the dock is already being destroyed. Without
        // the removal, a new dock at the same address would inherit the old entry.
        connect(dock, &QObject::destroyed, this, [this, dock] { m_docksOnScreen.remove(dock); });
    }
}

void vemo::insertField(int kind)
{
    if (m_windowMode != EditMode)
        return;
    // Mapping the viewport's centre puts the field where the user is looking, whatever the
    // scrolling or zoom.
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());
    m_history->beginStep(QString());
    scene->insertFieldAt(SimulScene::SceneMode(kind), centre);
    m_history->endStep();
    // The selection has put the new field's editor into the field dock.
    focusFirstControlOf(fieldDock);
}

void vemo::placeProbeInView()
{
    if (m_windowMode != EditMode)
        return;
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());
    m_history->beginStep(QString());
    scene->setSceneMode(SimulScene::EditFields);
    GraphicsEllipseItem *probe = scene->probeItem();
    // The probe lands on whole scene units: a centre of (120.4, 79.6) gives (120, 80).
    probe->setPos(QPointF(std::round(centre.x()), std::round(centre.y())));
    // The editor hears of the new place now, not with the scene's next
    // round: the focused field then selects the whole new value.
    probe->handleSceneChange({});
    m_history->endStep();
    focusFirstControlOf(probeDock);
}

void vemo::focusFirstControlOf(QDockWidget *dock)
{
    // A dock covered by another tab is not hidden in this sense; raising it below is what uncovers
    // it.
    if (dock->isHidden())
        dock->show();
    dock->raise();
    // The dock's own controls, in the order Tab walks them.
    QWidget *w = dock;
    // The focus chain is a ring, so coming back to the dock means that no control fits. The guard
    // bounds the walk should it never come back.
    for (int guard = 0; guard < 10000; ++guard) {
        w = w->nextInFocusChain();
        if (!w || w == dock)
            return;
        // Visibility is asked relative to the dock, so the answer does not depend on the window
        // being shown already. Widgets with a focus proxy are passed over because they would hand
        // the focus on to another widget.
        if (dock->isAncestorOf(w) && dockOf(w) == dock && (w->focusPolicy() & Qt::TabFocus)
            && !w->focusProxy() && w->isVisibleTo(dock) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            // Also when it had the focus already: what is typed next
            // replaces the value.
            if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
                spin->selectAll();
            return;
        }
    }
}

bool vemo::takesTabFocus(const QWidget *widget) const
{
    // A floating dock is a window of its own, so its controls fail the first test and the main
    // window's Tab walk leaves them out.
    if (widget->window() != this || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy()
        || !widget->isVisibleTo(this) || !widget->isEnabled())
        return false;
    // Inside a docked dock whose tab is covered by another: not on screen.
    for (QDockWidget *dock = dockOf(widget); dock; dock = dockOf(dock)) {
        // A dock that has not reported yet counts as on screen, so its controls stay reachable.
        if (!dock->isFloating() && !m_docksOnScreen.value(dock, true))
            return false;
    }
    return true;
}

bool vemo::focusNextPrevChild(bool next)
{
    QWidget *current = QApplication::focusWidget();
    if (!current || current->window() != this)
        return QMainWindow::focusNextPrevChild(next);
    QWidget *w = current;
    for (int guard = 0; guard < 10000; ++guard) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == current)
            break;
        if (takesTabFocus(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // Reached when no other widget qualifies; the focus stays where it is.
    return false;
}

void vemo::switchDockTab(int step)
{
    // The group of the dock holding the focus, else the first group on
    // screen with more than one tab.
    QDockWidget *dock = dockOf(QApplication::focusWidget());
    if (!dock || dock->isFloating() || !m_docksOnScreen.value(dock, true)) {
        dock = nullptr;
        const QList<QDockWidget *> docks = findChildren<QDockWidget *>();
        for (QDockWidget *candidate : docks) {
            // Unlike the test above, a dock without an entry counts as not on screen here, so only
            // docks that have reported themselves visible are candidates.
            if (m_docksOnScreen.value(candidate) && !candidate->isFloating()) {
                const QList<QDockWidget *> others = tabifiedDockWidgets(candidate);
                // Covered tabs pass this test while closed docks do not, so a group with a single
                // open dock is skipped.
                if (std::any_of(others.begin(), others.end(),
                        [](QDockWidget *other) { return !other->isHidden(); })) {
                    dock = candidate;
                    break;
                }
            }
        }
    }
    if (!dock)
        return;
    // The tab bar of the group names its docks in the order of its tabs.
    const QList<QTabBar *> bars = findChildren<QTabBar *>(Qt::FindDirectChildrenOnly);
    for (QTabBar *bar : bars) {
        if (!bar->isVisible() || bar->count() < 2)
            continue;
        int current = -1;
        QList<QDockWidget *> tabs;
        for (int i = 0; i < bar->count(); ++i) {
            // Qt keeps the dock's address as a number in the tab data. It is only compared with
            // the window's living docks before use; an unknown one becomes null but keeps its
            // place, so list positions still match tab positions.
            auto *tabDock = reinterpret_cast<QDockWidget *>(bar->tabData(i).value<quintptr>());
            if (!findChildren<QDockWidget *>().contains(tabDock))
                tabDock = nullptr;
            tabs.append(tabDock);
            if (tabDock == dock)
                current = i;
        }
        if (current < 0)
            continue;
        const int n = int(tabs.size());
        // Adding n before the second remainder keeps the index non-negative: with three tabs,
        // stepping back from 0 gives -1, then 2, the last tab; stepping on from 2 gives 0.
        QDockWidget *target = tabs.at(((current + step) % n + n) % n);
        if (target)
            focusFirstControlOf(target);
        return;
    }
}

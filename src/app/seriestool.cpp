#include "app/seriestool.h"
#include "app/dialogs.h"
#include "app/vemo.h"
#include "scene/simulscene.h"
#include "widgets/dockform.h"
#include "widgets/serieswidget.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QToolBar>

#include <memory>

void installSeriesTool(vemo *window)
{
    auto *dock = new QDockWidget(vemo::tr("Messreihe"), window);
    dock->setObjectName(QStringLiteral("seriesDock"));
    dock->setAllowedAreas(
        Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    auto *form = new SeriesWidget(window->simulScene());
    form->setObjectName(QStringLiteral("seriesWidget"));
    form->askFileName = [](QWidget *parent, const QString &caption, const QString &filter) {
        return Dialogs::current().getSaveFileName(parent, caption, filter);
    };
    form->warn = [](QWidget *parent, const QString &title, const QString &text) {
        Dialogs::current().warning(parent, title, text);
    };
    setDockForm(dock, form);
    dock->hide();

    auto *act = new QAction(vemo::tr("&Messreihe…"), window);
    act->setObjectName(QStringLiteral("seriesAct"));
    act->setStatusTip(vemo::tr("Dieselbe Anordnung für viele Werte einer Größe berechnen und "
                               "einen Wert jeder Flugbahn messen"));
    act->setEnabled(false);
    // After the view options, in a group of its own.
    if (auto *viewMenu = window->findChild<QMenu *>(QStringLiteral("viewMenu"))) {
        auto *windows = window->findChild<QMenu *>(QStringLiteral("windowsMenu"));
        QAction *before = windows ? windows->menuAction() : nullptr;
        viewMenu->insertAction(before, act);
        viewMenu->insertSeparator(before);
    }

    // A series set up is part of the arrangement: closing asks to save it.
    // Opening a file applies its series too and marks the window clean
    // afterwards.
    QObject::connect(window->simulScene(), &SimulScene::seriesRecordChanged, window,
        [window] { window->setArrangementModified(true); });

    // Placed once, beside the diagrams, then only shown and hidden, so that
    // it keeps where the user put it.
    auto placed = std::make_shared<bool>(false);
    QObject::connect(act, &QAction::triggered, dock, [window, dock, placed] {
        if (!*placed) {
            window->addDockWidget(Qt::LeftDockWidgetArea, dock);
            if (auto *diagrams = window->findChild<QDockWidget *>(QStringLiteral("diagramDock")))
                window->tabifyDockWidget(diagrams, dock);
            *placed = true;
        }
        dock->show();
        dock->raise();
    });
    const auto followMode = [window, act, dock, form](vemo::WindowMode) {
        const bool simulation = window->windowMode() == vemo::SimulMode;
        act->setEnabled(simulation);
        // The timer tool bar belongs to the window only in simulation mode.
        auto *timerBar = window->findChild<QToolBar *>(QStringLiteral("timerToolBar"));
        if (simulation && timerBar && !timerBar->actions().contains(act))
            timerBar->addAction(act);
        if (!simulation) {
            // A series computes the arrangement as it was; editing it
            // meanwhile would make the table lie.
            form->cancel();
            dock->hide();
        }
    };
    QObject::connect(window, &vemo::windowModeChanged, act, followMode);
    followMode(window->windowMode());
}

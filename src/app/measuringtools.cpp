/*
 * Adds the measuring and evaluation tools to a finished window: the measuring action, the probe's
 * vectors, the evaluation, the comparison paths and the diagrams. Each tool is created on the
 * window's scene and tied by signals to a control in a dock or tool bar, and from then on the
 * signals carry the work. The window's docks and its mode bar are looked up by object name, so
 * they must exist and bear their names before installMeasuringTools runs. One function follows the
 * window mode and switches the vectors and the diagram dock together.
 */
#include "app/measuringtools.h"
#include "app/dialogs.h"
#include "app/vemo.h"
#include "scene/comparisonpaths.h"
#include "scene/probevectoritems.h"
#include "scene/simulscene.h"
#include "view/graphicsview.h"
#include "view/measuretool.h"
#include "widgets/diagramwidget.h"
#include "widgets/dockform.h"
#include "widgets/evaluationgroup.h"
#include "widgets/fieldeditorrows.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {

// Adds a group to a dock's form, above the stretch that keeps the groups at
// the top.
void addToDockForm(QDockWidget *dock, QWidget *group)
{
    QWidget *form = dockForm(dock);
    auto *column = form ? qobject_cast<QVBoxLayout *>(form->layout()) : nullptr;
    if (!column)
        return;
    // The group goes before a trailing stretch: with two groups and the stretch the count is 3, so
    // the new one is inserted at 2. Groups therefore appear in the order in which they are added.
    int at = column->count();
    if (at > 0 && column->itemAt(at - 1)->spacerItem())
        --at;
    column->insertWidget(at, group);
}

QCheckBox *checkRow(QGridLayout *grid, int row, const QString &label, const char *name)
{
    auto *box = new QCheckBox;
    box->setObjectName(QLatin1String(name));
    FieldEditorRows::addRow(grid, row, label, box);
    return box;
}

} // namespace

void installMeasuringTools(vemo *window)
{
    SimulScene *scene = window->simulScene();
    GraphicsView *view = window->graphicsView();

    // Measuring in the view, in either window mode.
    auto *measure = new MeasureTool(view, scene);
    measure->setObjectName(QStringLiteral("measureTool"));
    auto *measureAct = new QAction(vemo::tr("Messen"), window);
    measureAct->setObjectName(QStringLiteral("measureAct"));
    measureAct->setStatusTip(vemo::tr("Abstand und Winkel zwischen zwei Punkten messen"));
    measureAct->setCheckable(true);
    // The action and the tool drive each other, so the button also follows when the tool switches
    // itself off. This does not go round in circles, because an action emits toggled only when its
    // state really changes.
    QObject::connect(measureAct, &QAction::toggled, measure, &MeasureTool::setActive);
    QObject::connect(measure, &MeasureTool::activeChanged, measureAct, &QAction::setChecked);
    // The window is the context object, so the connection ends with it and the captured pointer is
    // not used afterwards.
    QObject::connect(measure, &MeasureTool::measured, window,
        [window](const QString &text) { window->statusBar()->showMessage(text); });
    // Without a mode bar the action is still created, but no bar shows it.
    if (auto *modeBar = window->findChild<QToolBar *>(QStringLiteral("modeToolBar")))
        modeBar->addAction(measureAct);

    // Vectors on the probe and the evaluation in the data dock.
    auto *display = new ProbeVectorDisplay(scene);
    display->setObjectName(QStringLiteral("probeVectorDisplay"));
    auto *dataDock = window->findChild<QDockWidget *>(QStringLiteral("dataDock"));
    auto *vectorGroup = new QGroupBox;
    auto *vectorGrid = new QGridLayout;
    QCheckBox *vectorBox
        = checkRow(vectorGrid, 0, vemo::tr("Vektoren anzeigen"), "vectorsVisibleField");
    vectorGroup->setLayout(vectorGrid);
    QObject::connect(
        vectorBox, &QCheckBox::toggled, display, &ProbeVectorDisplay::setVectorsVisible);
    // The way back keeps the box right when the display is switched from elsewhere; a check box,
    // too, reports only real changes.
    QObject::connect(
        display, &ProbeVectorDisplay::vectorsVisibleChanged, vectorBox, &QCheckBox::setChecked);
    addToDockForm(dataDock, vectorGroup);
    addToDockForm(dataDock, new EvaluationGroup(scene));

    // Comparison paths in the animation settings.
    auto *comparison = new ComparisonPaths(scene);
    comparison->setObjectName(QStringLiteral("comparisonPaths"));
    auto *comparisonGroup = new QGroupBox(vemo::tr("Vergleichsbahnen"));
    auto *comparisonGrid = new QGridLayout;
    QCheckBox *keepBox = checkRow(comparisonGrid, 0, vemo::tr("Bahn behalten"), "keepPathField");
    keepBox->setStatusTip(vemo::tr(
        "Die Flugbahn bleibt blass gezeichnet, wenn die nächste Berechnung eine neue zeichnet"));
    auto *clearButton = new QPushButton(vemo::tr("Vergleichsbahnen löschen"));
    clearButton->setObjectName(QStringLiteral("clearComparisonPathsButton"));
    // There is nothing to clear at the start; countChanged enables the button as soon as a path is
    // kept and disables it again at 0.
    clearButton->setEnabled(false);
    comparisonGrid->addWidget(clearButton, 1, 0, 1, 2);
    comparisonGroup->setLayout(comparisonGrid);
    QObject::connect(keepBox, &QCheckBox::toggled, comparison, &ComparisonPaths::setKeepPath);
    QObject::connect(
        comparison, &ComparisonPaths::keepPathChanged, keepBox, &QCheckBox::setChecked);
    QObject::connect(clearButton, &QPushButton::clicked, comparison, &ComparisonPaths::clear);
    QObject::connect(comparison, &ComparisonPaths::countChanged, clearButton,
        [clearButton](int count) { clearButton->setEnabled(count > 0); });
    addToDockForm(
        window->findChild<QDockWidget *>(QStringLiteral("simulSettingsDock")), comparisonGroup);
    // The labels stay inside the view: placed anew whenever it shows
    // another part of the scene.
    const auto placeLabels = [comparison, view] {
        // The visible part of the view comes back from mapToScene as a polygon, which need not be
        // upright in a turned view; its bounding rectangle covers it in any case.
        comparison->placeLabels(view->mapToScene(view->viewport()->rect()).boundingRect());
    };
    QObject::connect(
        view->horizontalScrollBar(), &QScrollBar::valueChanged, comparison, placeLabels);
    QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, comparison, placeLabels);
    // A change of zoom or window size can alter a scroll bar's range while its value stays the
    // same, so valueChanged alone would miss it.
    QObject::connect(
        view->horizontalScrollBar(), &QScrollBar::rangeChanged, comparison, placeLabels);
    QObject::connect(view->verticalScrollBar(), &QScrollBar::rangeChanged, comparison, placeLabels);
    QObject::connect(view, &GraphicsView::viewChanged, comparison, placeLabels);
    // A new number of paths calls for placing even when the view has not moved.
    QObject::connect(comparison, &ComparisonPaths::countChanged, comparison, placeLabels);
    QObject::connect(scene, &SimulScene::calculationFinished, comparison, placeLabels);

    // The diagrams: a dock of simulation mode, tabbed with the other two.
    auto *diagramDock = new QDockWidget(vemo::tr("Diagramme"), window);
    diagramDock->setObjectName(QStringLiteral("diagramDock"));
    diagramDock->setAllowedAreas(
        Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    auto *diagrams = new DiagramWidget(scene);
    // Dialogs::current() is asked at each call instead of being copied here, so a function
    // replaced later takes effect for the diagrams too.
    diagrams->askFileName = [](QWidget *parent, const QString &caption, const QString &filter) {
        return Dialogs::current().getSaveFileName(parent, caption, filter);
    };
    diagrams->warn = [](QWidget *parent, const QString &title, const QString &text) {
        Dialogs::current().warning(parent, title, text);
    };
    setDockForm(diagramDock, diagrams);
    // In a tabbed area this signal also comes when the dock's tab is selected or left, so the
    // diagrams learn that they are covered although their dock is still open.
    QObject::connect(
        diagramDock, &QDockWidget::visibilityChanged, diagrams, &DiagramWidget::setOnScreen);

    // The arrows belong to the animation of simulation mode, and so do the
    // diagrams. Like the window's own docks the diagram dock is placed once
    // and then only hidden and shown, so it keeps where the user put it.
    auto placed = std::make_shared<bool>(false);
    // The connection keeps its own copy of this function, and the call at the end uses another.
    // They share the flag through the pointer; with a plain bool the copies could disagree and the
    // dock would be placed twice.
    const auto followMode = [window, display, diagramDock, dataDock, placed](vemo::WindowMode) {
        // The mode the window is in: a refused calculation announces its
        // fall-back to edit mode before the mode that was asked for.
        const vemo::WindowMode mode = window->windowMode();
        display->setActive(mode == vemo::SimulMode);
        if (mode != vemo::SimulMode) {
            diagramDock->hide();
            return;
        }
        // Adding the dock on every entry into simulation mode would pull it back to the left side
        // each time.
        if (!*placed) {
            window->addDockWidget(Qt::LeftDockWidgetArea, diagramDock);
            if (dataDock)
                window->tabifyDockWidget(dataDock, diagramDock);
            *placed = true;
        }
        // Showing comes before raising, so that the data dock ends up as the front tab and the
        // diagrams wait behind it.
        diagramDock->show();
        if (dataDock)
            dataDock->raise();
    };
    QObject::connect(window, &vemo::windowModeChanged, display, followMode);
    // The signal reports changes only, so the mode the window is already in has to be applied once
    // by hand.
    followMode(window->windowMode());
}

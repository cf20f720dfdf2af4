#include "vemo.h"
#include "graphicsview.h"
#include "simulscene.h"

#include <QApplication>
#include <QStatusBar>

vemo::vemo() : QMainWindow(nullptr)
{
    statusBar();
    view = new GraphicsView(this, statusBar());
    setCentralWidget(view);
    createScene();
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    createDockWindows();
}

vemo::~vemo() {}

void vemo::createScene()
{
    scene = new SimulScene(this);
    view->setScene(scene);
}

void vemo::createStatusBar() { statusBar()->showMessage(tr("Willkommen zu vemo")); }

int runVemo(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vemo window;
    placeAndShowMainWindow(&window);
    return app.exec();
}

void placeAndShowMainWindow(QWidget *window) { window->show(); }

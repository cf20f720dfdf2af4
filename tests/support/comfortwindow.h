/*
 * Builds a visible main window for tests and keeps modal dialogs from blocking them, by swapping
 * functions in the shared Dialogs object for lambdas that return at once. Tests then find actions
 * and widgets by object name and drive the view with mouse and wheel events given in scene
 * coordinates. The outcome can be read back as arrangement bytes or as a count of warnings.
 */
#pragma once

#include "app/dialogs.h"
#include "app/vemo.h"
#include "core/arrangementfile.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "view/graphicsview.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDockWidget>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <memory>

// A shown main window with the modal dialogs replaced, and the few ways the
// window tests reach into it and send it real input.
class ComfortWindow
{
public:
    ComfortWindow()
    {
        // Replaced before the window exists, so that even a dialog raised while it is built or
        // shown meets the substitutes. The lambdas capture this and look up openName and answer at
        // call time, which lets a test change both between actions.
        Dialogs &d = Dialogs::current();
        // Saving therefore looks cancelled: QFileDialog also returns an empty name then.
        d.getSaveFileName = [](QWidget *, const QString &, const QString &) { return QString(); };
        d.getOpenFileName
            = [this](QWidget *, const QString &, const QString &) { return openName; };
        // The question about unsaved changes is answered "discard", any
        // other question with 'answer'.
        d.question = [this](QWidget *, const QString &, const QString &,
                         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) {
            return buttons.testFlag(QMessageBox::Discard) ? QMessageBox::Discard : answer;
        };
        d.critical = [](QWidget *, const QString &, const QString &) {};
        d.warning = [this](QWidget *, const QString &, const QString &) { ++warnings; };
        d.about = [](QWidget *, const QString &, const QString &) {};
        window = std::make_unique<vemo>();
        window->resize(1100, 850);
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    vemo *w() const { return window.get(); }
    SimulScene *scene() const { return window->simulScene(); }
    GraphicsView *view() const { return window->graphicsView(); }
    GraphicsEllipseItem *probe() const { return scene()->probeItem(); }
    QAction *act(const char *name) const
    {
        // A missing name ends the test program through qFatal instead of handing a null pointer to
        // the caller.
        auto *a = window->findChild<QAction *>(QLatin1String(name));
        if (!a)
            qFatal("no action %s", name);
        return a;
    }
    template<typename T> T *child(const char *name) const
    {
        T *c = window->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no child %s", name);
        return c;
    }
    QDockWidget *dock(const char *name) const { return child<QDockWidget>(name); }

    // The whole arrangement as the file would hold it: an exact comparison.
    QByteArray arrangementBytes() const
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writeArrangementRecords(&buffer, recordsOfScene(scene()));
        return buffer.data();
    }

    QPoint at(QPointF scenePoint) const { return view()->mapFromScene(scenePoint); }
    QWidget *viewport() const { return view()->viewport(); }
    void press(QPointF p) { QTest::mousePress(viewport(), Qt::LeftButton, {}, at(p)); }
    void moveTo(QPointF p) { QTest::mouseMove(viewport(), at(p)); }
    void release(QPointF p) { QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(p)); }
    // The way is split into four moves, the last landing on the target: from (0, 0) to (40, 0) the
    // x values are 10, 20, 30 and 40. The release comes at that same point.
    void drag(QPointF from, QPointF to)
    {
        press(from);
        const QPointF step = (to - from) / 4;
        for (int i = 1; i <= 4; ++i)
            moveTo(from + step * i);
        release(to);
    }
    // The default delta of 120 is one notch of a usual wheel, in eighths of a degree.
    void wheel(QPointF p, Qt::KeyboardModifiers modifiers, int delta = 120)
    {
        const QPoint pos = at(p);
        QWheelEvent event(QPointF(pos), QPointF(viewport()->mapToGlobal(pos)), QPoint(),
            QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &event);
    }
    void click(QAction *action, QToolBar *bar)
    {
        QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
    }
    // Lets queued work (the history's check) run.
    static void settle()
    {
        // Handling an event can post further ones, so one pass may not be enough.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<vemo> window;
    QString openName;
    QMessageBox::StandardButton answer = QMessageBox::No;
    int warnings = 0;
};

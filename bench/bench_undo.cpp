// The undo history in the real main window with an arrangement of 10,000
// field items: recording an input that changes one item, recording, undoing
// and redoing a step that changes every item, and the bytes the history
// holds (its own count and the process's resident memory) as such steps
// pile up under a byte budget.
//
//   bench_undo [items] [big steps]   (needs a display, or QT_QPA_PLATFORM=offscreen)

#include "app/vemo.h"
#include "fields/homoefielditem.h"
#include "residentmemory.h"
#include "scene/simulscene.h"
#include "scene/undocommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int bigSteps = argc > 2 ? std::atoi(argv[2]) : 60;
    vemo window;
    window.resize(1200, 900);
    window.show();
    SimulScene *scene = window.simulScene();
    ArrangementHistory *history = window.history();
    QList<FieldItem *> items;
    for (int i = 0; i < count; ++i) {
        auto *item = new HomoEFieldItem(QRectF(0, 0, 40, 30));
        scene->connectFieldItem(item);
        scene->addItem(item);
        item->setPos((i % 100) * 50, (i / 100) * 40);
        item->setZValue(10 + i * 1e-6);
        items.append(item);
    }
    QCoreApplication::processEvents();
    history->markClean();
    history->stack()->clear();
    QCoreApplication::processEvents();
    std::printf("items %d, steps so far %d\n", count, history->stack()->count());

    // One item moved and its step recorded, as a keyboard move or a drag's
    // release does.
    FieldItem *one = items.at(count / 2);
    scene->clearSelection();
    one->setSelected(true);
    std::vector<double> single;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        one->moveBy(1, 0);
        Q_EMIT scene->editCommitted();
        single.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("record one item's change:   median %.3f ms, largest %.3f ms (%d steps)\n",
        median(single), *std::max_element(single.begin(), single.end()), history->stack()->count());

    // Every item moved as one step.
    for (FieldItem *item : items)
        item->setSelected(true);
    std::vector<double> change, record, undo, redo;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer t;
        t.start();
        for (FieldItem *item : items)
            item->moveBy(2, 0);
        change.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        Q_EMIT scene->editCommitted();
        record.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        history->undo();
        undo.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        history->redo();
        redo.push_back(t.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
    }
    std::printf("step of every item: the change itself median %.0f ms\n", median(change));
    std::printf("step of every item: record median %.0f ms, undo median %.0f ms (largest %.0f), "
                "redo median %.0f ms (largest %.0f)\n",
        median(record), median(undo), *std::max_element(undo.begin(), undo.end()), median(redo),
        *std::max_element(redo.begin(), redo.end()));

    // Steps of every item pile up; the budget keeps the oldest out.
    std::printf("%-6s %8s %12s %12s\n", "steps", "kept", "history MB", "resident MB");
    qint64 largestHeld = 0;
    for (int i = 1; i <= bigSteps; ++i) {
        for (FieldItem *item : items)
            item->moveBy(0, 1);
        Q_EMIT scene->editCommitted();
        largestHeld = std::max(largestHeld, history->bytesHeld());
        if (i % 10 == 0)
            std::printf("%-6d %8d %12.1f %12.1f\n", i, history->stack()->count(),
                history->bytesHeld() / 1048576.0, benchmemory::residentKb() / 1024.0);
    }
    const auto met = [](bool yes) { return yes ? "met" : "NOT met"; };
    std::printf("goal: recording one item's change <= 1 ms: %s\n",
        met(*std::max_element(single.begin(), single.end()) <= 1));
    std::printf("goal: undo and redo of a step of every item <= 1 s each: %s\n",
        met(*std::max_element(undo.begin(), undo.end()) <= 1000
            && *std::max_element(redo.begin(), redo.end()) <= 1000));
    std::printf("goal: the history within its budget of %.0f MB: %s (largest %.1f MB)\n",
        history->byteBudget() / 1048576.0, met(largestHeld <= history->byteBudget()),
        largestHeld / 1048576.0);
    return 0;
}

#pragma once

// Loading arrangement files into a scene, calculating them and finding their
// items by kind, for tests that work on the shipped examples.

#include "app/calculationcheck.h"
#include "core/arrangementfile.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QFile>
#include <QGraphicsItem>
#include <QList>
#include <QString>
#include <QTest>

// Reads a file as the window's Open does and applies it to the scene.
inline bool loadInto(const QString &path, SimulScene *scene)
{
    QFile file(path);
    ArrangementRecords records;
    if (!file.open(QIODevice::ReadOnly) || !readArrangement(&file, &records))
        return false;
    applyArrangement(scene, records);
    return true;
}

// Loads a file into the scene and calculates it as entering simulation mode
// does (after the window's check). A failed step fails the calling test.
inline void calculateFile(const QString &path, SimulScene *scene)
{
    QVERIFY2(loadInto(path, scene), qPrintable(path));
    QVERIFY(calculationRefusal(scene).isEmpty());
    scene->startCalculation();
    QVERIFY2(scene->probeItem()->pathPositions().size() > 1, "no flight was computed");
}

template<typename T> QList<T *> itemsOf(const SimulScene &scene)
{
    QList<T *> list;
    const QList<QGraphicsItem *> all = scene.items();
    for (QGraphicsItem *item : all) {
        if (item->type() == T::Type)
            list << static_cast<T *>(item);
    }
    return list;
}

#pragma once

// Loading arrangement files into a scene and finding its items by kind, for
// tests that work on the shipped examples.

#include "core/arrangementfile.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QFile>
#include <QGraphicsItem>
#include <QList>
#include <QString>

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

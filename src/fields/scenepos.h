#pragma once

#include "core/fuzzy.h"

#include <QGraphicsItem>

// Moves an item so that its scene x (or y) becomes the given value; the other
// coordinate stays.
inline void moveToSceneX(QGraphicsItem *item, double x)
{
    item->setPos(item->pos().x() + (x - item->scenePos().x()), item->pos().y());
}

inline void moveToSceneY(QGraphicsItem *item, double y)
{
    item->setPos(item->pos().x(), item->pos().y() + (y - item->scenePos().y()));
}

// Whether the item's scene position differs from the one last announced (by
// the fuzzy rule); if so, 'last' becomes the new position to announce.
inline bool takeChangedScenePos(const QGraphicsItem *item, QPointF &last)
{
    const QPointF now = item->scenePos();
    if (fuzzyEqual(now, last))
        return false;
    last = now;
    return true;
}

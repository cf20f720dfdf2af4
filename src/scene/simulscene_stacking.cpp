#include "fielditem.h"
#include "simulscene.h"

namespace {

// Field items lie just above 10; renumbering spaces them by this step.
constexpr double kFieldBaseZ = 10.0;
constexpr double kFieldZStep = 1e-10;

// Gives the items of 'order' the z values 10, 10 + 1e-10, 10 + 2e-10, ...
void renumber(const QList<QGraphicsItem *> &order)
{
    for (qsizetype j = 0; j < order.size(); ++j)
        order.at(j)->setZValue(kFieldBaseZ + double(j) * kFieldZStep);
}

} // namespace

QList<QGraphicsItem *> SimulScene::sortedFieldItems() const
{
    QList<QGraphicsItem *> sorted;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (isFieldItem(item))
            sorted.append(item);
    }
    // Stable: neighbours are swapped only when the left one is strictly
    // higher, so equal z values keep the scene's listing order.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (qsizetype i = 0; i + 1 < sorted.size(); ++i) {
            if (sorted.at(i)->zValue() > sorted.at(i + 1)->zValue()) {
                sorted.swapItemsAt(i, i + 1);
                swapped = true;
            }
        }
    }
    return sorted;
}

double SimulScene::lowestFieldZValue() const
{
    bool found = false;
    double lowest = kFieldBaseZ;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (!isFieldItem(item))
            continue;
        if (!found || item->zValue() < lowest)
            lowest = item->zValue();
        found = true;
    }
    return lowest;
}

double SimulScene::highestFieldZValue() const
{
    bool found = false;
    double highest = kFieldBaseZ;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (!isFieldItem(item))
            continue;
        if (!found || item->zValue() > highest)
            highest = item->zValue();
        found = true;
    }
    return highest;
}

// The order operations act only on field items of this scene; anything else
// (null, the probe, decorations, an item of another scene) is ignored.

void SimulScene::moveFieldItemDown(QGraphicsItem *fieldItem)
{
    if (!isFieldItem(fieldItem) || fieldItem->scene() != this)
        return;
    const double z = fieldItem->zValue();
    const QList<QGraphicsItem *> sorted = sortedFieldItems();
    for (qsizetype i = 1; i < sorted.size(); ++i) {
        if (sorted.at(i) == fieldItem) {
            fieldItem->setZValue(sorted.at(i - 1)->zValue());
            sorted.at(i - 1)->setZValue(z);
            return;
        }
    }
}

void SimulScene::moveSelectedFieldItemDown()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (!selected.isEmpty())
        moveFieldItemDown(selected.first());
}

void SimulScene::moveFieldItemUp(QGraphicsItem *fieldItem)
{
    if (!isFieldItem(fieldItem) || fieldItem->scene() != this)
        return;
    const double z = fieldItem->zValue();
    const QList<QGraphicsItem *> sorted = sortedFieldItems();
    for (qsizetype i = 0; i + 1 < sorted.size(); ++i) {
        if (sorted.at(i) == fieldItem) {
            fieldItem->setZValue(sorted.at(i + 1)->zValue());
            sorted.at(i + 1)->setZValue(z);
            return;
        }
    }
}

void SimulScene::moveSelectedFieldItemUp()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (!selected.isEmpty())
        moveFieldItemUp(selected.first());
}

void SimulScene::moveFieldItemOnTop(QGraphicsItem *fieldItem)
{
    if (!isFieldItem(fieldItem) || fieldItem->scene() != this)
        return;
    QList<QGraphicsItem *> sorted = sortedFieldItems();
    sorted.removeOne(fieldItem);
    sorted.append(fieldItem);
    renumber(sorted);
}

void SimulScene::moveSelectedFieldItemOnTop()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (!selected.isEmpty())
        moveFieldItemOnTop(selected.first());
}

void SimulScene::moveFieldItemOnBottom(QGraphicsItem *fieldItem)
{
    if (!isFieldItem(fieldItem) || fieldItem->scene() != this)
        return;
    QList<QGraphicsItem *> sorted = sortedFieldItems();
    sorted.removeOne(fieldItem);
    sorted.prepend(fieldItem);
    renumber(sorted);
}

void SimulScene::moveSelectedFieldItemOnBottom()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (!selected.isEmpty())
        moveFieldItemOnBottom(selected.first());
}

void SimulScene::deleteSelectedFieldItems()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        if (isFieldItem(item))
            delete item;
    }
}

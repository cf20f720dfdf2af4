#include "fields/fielditem.h"
#include "scene/simulscene.h"

#include <algorithm>
#include <cmath>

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
    // Ascending stacking order lists items of equal z value in the order
    // they were added, which for a read file is the file's order; the stable
    // sort keeps it, so that open and save never reorder them.
    QList<QGraphicsItem *> sorted;
    const QList<QGraphicsItem *> all = items(Qt::AscendingOrder);
    for (QGraphicsItem *item : all) {
        if (isFieldItem(item))
            sorted.append(item);
    }
    // A z value that is not a number goes last, so the order stays strict.
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const QGraphicsItem *a, const QGraphicsItem *b) {
            const double za = a->zValue();
            const double zb = b->zValue();
            return za < zb || (!std::isnan(za) && std::isnan(zb));
        });
    return sorted;
}

namespace {

// The first field item in listing order gives the start value; a later one
// replaces it only when strictly beyond it. 10 without field items.
template<typename Beyond> double extremeFieldZ(const QList<QGraphicsItem *> &all, Beyond beyond)
{
    bool found = false;
    double extreme = kFieldBaseZ;
    for (QGraphicsItem *item : all) {
        if (!isFieldItem(item))
            continue;
        if (!found || beyond(item->zValue(), extreme))
            extreme = item->zValue();
        found = true;
    }
    return extreme;
}

} // namespace

double SimulScene::lowestFieldZValue() const
{
    return extremeFieldZ(items(), [](double z, double lowest) { return z < lowest; });
}

double SimulScene::highestFieldZValue() const
{
    return extremeFieldZ(items(), [](double z, double highest) { return z > highest; });
}

// The order operations act only on field items of this scene; anything else
// (null, the probe, decorations, an item of another scene) is ignored.

namespace {

// One step up (+1) or down (-1): the item swaps z values with its neighbour
// in the sorted order; at that end already, nothing changes.
void swapWithNeighbour(QGraphicsItem *item, const QList<QGraphicsItem *> &sorted, int offset)
{
    const qsizetype i = sorted.indexOf(item);
    const qsizetype j = i + offset;
    if (i < 0 || j < 0 || j >= sorted.size())
        return;
    const double z = item->zValue();
    item->setZValue(sorted.at(j)->zValue());
    sorted.at(j)->setZValue(z);
}

// To the very top or bottom: the others keep their order, all are renumbered.
void moveToEnd(QGraphicsItem *item, QList<QGraphicsItem *> sorted, bool top)
{
    sorted.removeOne(item);
    if (top)
        sorted.append(item);
    else
        sorted.prepend(item);
    renumber(sorted);
}

QGraphicsItem *firstSelected(const QGraphicsScene *scene)
{
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

} // namespace

void SimulScene::moveFieldItemDown(QGraphicsItem *fieldItem)
{
    if (isFieldItem(fieldItem) && fieldItem->scene() == this) {
        swapWithNeighbour(fieldItem, sortedFieldItems(), -1);
        Q_EMIT editCommitted();
    }
}

void SimulScene::moveSelectedFieldItemDown()
{
    moveFieldItemDown(firstSelected(this));
}

void SimulScene::moveFieldItemUp(QGraphicsItem *fieldItem)
{
    if (isFieldItem(fieldItem) && fieldItem->scene() == this) {
        swapWithNeighbour(fieldItem, sortedFieldItems(), +1);
        Q_EMIT editCommitted();
    }
}

void SimulScene::moveSelectedFieldItemUp()
{
    moveFieldItemUp(firstSelected(this));
}

void SimulScene::moveFieldItemOnTop(QGraphicsItem *fieldItem)
{
    if (isFieldItem(fieldItem) && fieldItem->scene() == this) {
        moveToEnd(fieldItem, sortedFieldItems(), true);
        Q_EMIT editCommitted();
    }
}

void SimulScene::moveSelectedFieldItemOnTop()
{
    moveFieldItemOnTop(firstSelected(this));
}

void SimulScene::moveFieldItemOnBottom(QGraphicsItem *fieldItem)
{
    if (isFieldItem(fieldItem) && fieldItem->scene() == this) {
        moveToEnd(fieldItem, sortedFieldItems(), false);
        Q_EMIT editCommitted();
    }
}

void SimulScene::moveSelectedFieldItemOnBottom()
{
    moveFieldItemOnBottom(firstSelected(this));
}

void SimulScene::deleteSelectedFieldItems()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        if (isFieldItem(item))
            delete item;
    }
}

#include "scene/arrangementscene.h"
#include "core/controlranges.h"
#include "fields/fielditem.h"
#include "fields/fielditemkinds.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QPointF>
#include <QRectF>

FieldItem *newFieldItemOfKind(int kind)
{
    const FieldItemKind *row = fieldItemKind(kind);
    return row ? row->newItem() : nullptr;
}

void applyArrangement(SimulScene *scene, const ArrangementRecords &records)
{
    if (!scene)
        return;
    scene->fromData(records.scene);
    scene->probeItem()->fromData(records.probe);
    // A file without the settings record uses the described method.
    scene->setIntegrationMethod(methodOfSettings(records.settings));
    // A file without the beam's record sends none.
    scene->probeItem()->setBeamSettings(Beam::settingsOf(records.beam));
    for (const QList<QVariant> &record : records.fields) {
        FieldItem *item = newFieldItemOfKind(fieldRecordKind(record));
        if (!item)
            continue;
        scene->connectFieldItem(item);
        scene->addItem(item);
        // Each item's stacking value comes from its record, so the saved
        // stacking order is restored exactly.
        item->fromData(record);
    }
    // After the fields, which its region and plate name.
    scene->setSeriesRecord(records.series);
}

bool openArrangement(SimulScene *scene, ArrangementRecords records)
{
    if (!scene)
        return false;
    bool outOfRange = fitRecordsToControls(&records);
    applyArrangement(scene, records);
    // The positions are announced now rather than from the next pass of the
    // event loop, which vemo-cli never runs: the position controls see them
    // (a turned item's control shows its turned corner, which the records do
    // not hold) before anything is computed, in the window and in vemo-cli.
    const QList<QGraphicsItem *> items = scene->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (!isFieldItem(item))
            continue;
        auto *field = static_cast<FieldItem *>(item);
        const QPointF corner = field->scenePos();
        fitToControl(corner.x(), ControlRanges::kFieldPosition, 0, &outOfRange);
        fitToControl(corner.y(), ControlRanges::kFieldPosition, 0, &outOfRange);
        field->announceScenePos();
    }
    scene->probeItem()->announceScenePos();
    return outOfRange;
}

ArrangementRecords recordsOfScene(SimulScene *scene)
{
    ArrangementRecords records;
    records.scene = scene->toData();
    records.probe = scene->probeItem()->toData();
    const QList<QGraphicsItem *> items = scene->sortedFieldItems();
    for (QGraphicsItem *item : items) {
        if (isFieldItem(item))
            records.fields.append(static_cast<FieldItem *>(item)->toData());
    }
    records.settings = settingsRecord(scene->integrationMethod());
    records.beam = Beam::record(scene->probeItem()->beamSettings());
    // Its region and plate as the fields stand now (see seriesRecord).
    records.series = scene->seriesRecord();
    return records;
}

bool writeArrangement(QIODevice *device, SimulScene *scene)
{
    return scene && writeArrangementRecords(device, recordsOfScene(scene));
}

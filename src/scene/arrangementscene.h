#pragma once

#include "core/arrangementfile.h"

class FieldItem;
class QIODevice;
class SimulScene;

// The scene side of the arrangement file: turning checked records into
// items and a scene's items into records.

// A new field item of a record kind (the factory of its row in
// fields/fielditemkinds.h) with default values, not yet in a scene; null for
// any other kind.
FieldItem *newFieldItemOfKind(int kind);

// Applies checked records to a scene (scene record, probe record, then each field item: create,
// connectFieldItem, addItem, fromData). Does not reset the scene; the caller resets first when the
// scene is not fresh.
void applyArrangement(SimulScene *scene, const ArrangementRecords &records);

// Opening a read arrangement, the one way for the window, vemo-cli and the tests: fits the records
// to the controls of the forms (fitRecordsToControls), applies them, and fits the scene positions
// of turned field items as their position controls would. So every value stands as a control can
// show it before anything is computed. Returns whether a value was out of range or not a number
// (the caller tells the user). Does not reset the scene.
bool openArrangement(SimulScene *scene, ArrangementRecords records);

// Writes the whole arrangement of the scene (header, scene, probe, field records in
// sortedFieldItems() order) to the device (already open for writing). Returns false when the stream
// or device reported an error, and also, writing nothing, when the arrangement holds values that
// the reader would refuse (see checkArrangementRecords), so every saved file opens again.
bool writeArrangement(QIODevice *device, SimulScene *scene);

// The records that saving the scene writes: settings, probe and the field
// items in sortedFieldItems() order.
ArrangementRecords recordsOfScene(SimulScene *scene);

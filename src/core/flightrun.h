#pragma once

// One calculation from records alone: the arrangement as a scene holds it
// once opened, its regions as the integration samples them, the run's
// settings, and the run itself. The probe item and vemo-cli both run their
// flights through runFlight, so both give the same points bit for bit.

#include "core/arrangementfile.h"
#include "core/calculationmethod.h"
#include "core/integration.h"

#include <QString>

namespace FlightRun {

// Records as a scene holds them after opening them: fitted to the controls
// (fitRecordsToControls), each value as the items' setters keep it (a value
// equal to the new item's is not taken, so -0 stays 0; a position or
// rectangle within the toolkit's tolerance of the new item's stays that),
// records of unknown kinds left out, the fields in ascending stacking order
// (stable, as saving writes them) and the settings record as saving writes
// it. *outOfRange, when given, says whether a value was out of range or not
// a number, the turned corners of turned regions included. The records must
// have passed checkArrangementRecords.
ArrangementRecords openedRecords(const ArrangementRecords &records, bool *outOfRange = nullptr);

// The scene transform of a field record's item: its position and, for a
// turned electric region or plate, the turn about the centre of its
// bounding rectangle, composed as the item composes them.
QTransform sceneTransformOf(const QList<QVariant> &field);
// The bounding rectangle of a field record's item: its rectangle with the
// kind's margin.
QRectF boundingRectOf(const QList<QVariant> &field);

// The regions of opened records (openedRecords) as one run samples them,
// listed as the scene lists its items: topmost first.
Integration::FieldSnapshot fieldSnapshotOf(const ArrangementRecords &opened);

// What a run takes besides the regions.
struct Inputs
{
    Integration::PathInputs path;
    double restMass = 0;
    Exact::Method method = Exact::Method::Simple;
};

// The inputs of a scene record, a probe record (the start is its position)
// and a settings record.
Inputs inputsOf(
    const QList<QVariant> &scene, const QList<QVariant> &probe, const QList<QVariant> &settings);
inline Inputs inputsOf(const ArrangementRecords &opened)
{
    return inputsOf(opened.scene, opened.probe, opened.settings);
}

// The flight over the regions into the lists (emptied first) and their
// tally (reset first), with the method of the inputs. With lists.progress
// it publishes the points done every Integration::kProgressStride and stops
// when that says so, leaving the lists empty.
Integration::PathEnd runFlight(
    const Inputs &in, const Integration::FieldSnapshot &fields, Integration::PathLists lists);

// Why vemo refuses to compute with these values, as the window says it;
// empty when it computes. The three values would divide by zero; they are
// compared with 0 exactly, so negative and non-number values pass.
QString refusal(double meterPerPx, double masse, double adaptiveStepLength);
// Whether a start speed is at or above the speed of light.
bool startSpeedLimited(double startSpeedX, double startSpeedY);
// What a method makes of such a start speed, as the window says it; empty
// when the start speed is below c.
QString speedLimitNotice(double startSpeedX, double startSpeedY, Exact::Method method);
// The user's words for why a flight ended.
QString endText(Integration::PathEnd end);
// The tightest step limit of the alternating regions (0 for none).
double alternatingStepLimit(const Integration::FieldSnapshot &fields);
// When a flight used up its steps while an alternating region held each
// step to 'limit' (alternatingStepLimit), its last step as long as that: a
// sentence that says so, with the step's duration; empty otherwise.
QString stepLimitNote(Integration::PathEnd end, const QList<double> &times, double limit);

// The animation's duration in ms for a drawn path of this length: 0 when it
// cannot be told (a speed of 0, a quotient that is not finite), saturated at
// the int range.
int animationDurationMs(double pathLengthPx, double pxPerSec);

} // namespace FlightRun

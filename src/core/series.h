#pragma once

// A measurement series: the same arrangement flown many times with one
// quantity stepped from a first to a last value, one measured value taken
// from each flight, and a curve fitted through the pairs. Flights run in
// parallel, each job keeping only its own path lists and the measurements.

#include "core/arrangementfile.h"
#include "core/flighttable.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>

namespace Series {

// What varies. The region quantities name a field record by its index in
// the opened records (ascending stacking order, as vemo-cli's info numbers
// them from 1).
enum class Varied {
    Voltage, // accelerating voltage in V: the start speed as the probe editor sets it
    Speed, // start speed in m/s, direction kept (+x for a probe at rest)
    Angle, // start direction in degrees, clockwise on screen from +x; speed kept
    Mass, // rest mass in kg
    Charge, // charge in As
    EField, // an electric region's strength E in V/m
    PlateVoltage, // an electric region's voltage U = E * (height + 2 px) in V
    BField, // a magnetic region's flux density B in T
    Frequency // an electric region's frequency in Hz
};

// What is measured, in SI units.
enum class Measured {
    Radius, // the fitted circle's radius in m (a flight through one magnetic region)
    EndX, // the last point's x in m
    EndY, // the last point's y in m (downwards, as on screen)
    HitX, // where the flight ended on a plate (the chosen one): x in m
    HitY, // the same, y in m
    Deflection, // the largest distance from the start line in m
    Time, // the flight time in s
    Speed, // the final speed in m/s
    Energy // the final kinetic energy in J
};

enum class Fit { None, Proportional, Linear, Power };

// The command-line words ("voltage", "efield", ...; "radius", "end-x", ...;
// "proportional", "linear", "power"); false for any other word.
bool variedFromKey(const QString &key, Varied *varied);
bool measuredFromKey(const QString &key, Measured *measured);
bool fitFromKey(const QString &key, Fit *fit);
QString keyOf(Varied varied);
QString keyOf(Measured measured);
QString keyOf(Fit fit);
// Whether the quantity belongs to a region (then Setup::region names it).
bool isRegionQuantity(Varied varied);
// The record kind the region of such a quantity must have.
int regionKindOf(Varied varied);

// A short symbol and the SI unit, the same in every language ("U", "V";
// "r", "m"); the unit of a charge is "As".
QString symbolOf(Varied varied);
QString unitOf(Varied varied);
QString symbolOf(Measured measured);
QString unitOf(Measured measured);

struct Setup
{
    Varied varied = Varied::Voltage;
    int region = -1; // index into the opened fields, for a region quantity
    double from = 0;
    double to = 0;
    int count = 2;
    bool logarithmic = false;
    Measured measured = Measured::Radius;
    int plate = -1; // for HitX/HitY: index of the plate; -1 any plate
};

constexpr int kMinCount = 2;
constexpr int kMaxCount = 1000;

// The varied values: count values from 'from' to 'to', both included, with
// equal differences or (logarithmic) equal ratios.
QList<double> steppedValues(double from, double to, int count, bool logarithmic);

// Why a series cannot be run on these records as set up, in the user's
// words (German, context "Series"); empty when it can. Checks the count,
// the range (logarithmic steps need a range of one sign without 0; a voltage,
// speed or mass below 0 or a speed at c is refused) and the region.
QString refusal(const ArrangementRecords &opened, const Setup &setup);

// What a series computes when the arrangement sends a beam: the probe's
// own flight for each value, not the beam (German, context "Series");
// empty without a beam.
QString beamNote(const ArrangementRecords &opened);

// The records of one flight: the opened records with the varied quantity
// set to 'value'.
ArrangementRecords recordsWith(const ArrangementRecords &opened, const Setup &setup, double value);

// One flight's measurement; 'valid' false when the flight gives none (no
// circle, no plate hit, a refused flight).
struct Point
{
    double x = 0;
    bool valid = false;
    double y = 0;
};

// Flies the records and measures (the whole calculation and evaluation,
// in the records' method).
Point measure(const ArrangementRecords &records, const Setup &setup, double value);

struct RunControl
{
    int jobs = 0; // 0: one per core
    // Set to stop: checked between flights; what is not flown stays invalid.
    const std::atomic<bool> *cancel = nullptr;
    // Called (from any job's thread) after each flight with the number done.
    std::function<void(int done, int count)> progress;
};

struct Result
{
    QList<Point> points; // in the order of the varied values
    bool cancelled = false;
};

// Runs the series on opened records (refusal() empty): every value's
// flight on one of the jobs, each job with its own lists.
Result run(const ArrangementRecords &opened, const Setup &setup, const RunControl &control = {});

// A fitted curve: proportional y = a x, linear y = a x + b, power
// y = a |x|^n (least squares of ln|y| against ln|x|, a taking y's sign). r2 is the coefficient of
// determination, for the power law that of the logarithms (as spreadsheets
// report it).
struct FitResult
{
    bool valid = false;
    Fit fit = Fit::None;
    double a = 0;
    double b = 0;
    double exponent = 0;
    double r2 = 0;
    double at(double x) const;
};

// Fits the valid points. Invalid with fewer than two points, all x equal,
// or for the power law any x or y of 0 or mixed signs.
FitResult fit(const QList<Point> &points, Fit fit);

// The power m that makes y^m proportional to x for a power law with this
// exponent: 1/n rounded to a whole number, or for |n| > 1 to the root 1/k
// that is closest (r ~ U^0.5 gives m = 2, so r^2 against U). 0 when the
// exponent is 0 or not finite.
double linearisingPower(double exponent);
// The points with y replaced by sign(y) |y|^m.
QList<Point> linearised(const QList<Point> &points, double power);
// A power as it follows a symbol: "^2", "^(1/2)", "^-1".
QString powerText(double power);

// The series as a CSV table in the form of the flight table (plain, or for
// spreadsheets with semicolons and decimal commas): the varied and the
// measured value, and with 'linearised' the linearised one, their symbols
// and units in the header ("U_V,r_m,r^2_m^2"); a flight without a value
// leaves its cell empty.
QByteArray csvTable(const Setup &setup, const QList<Point> &points, const QList<Point> *linearised,
    double power, FlightTableForm form);

// The series record (Record::SeriesSettings) of a setup, a fit and the
// linearised plot, and back: false (nothing set) for a record that is not
// one (isSeriesRecord).
QList<QVariant> settingsRecord(const Setup &setup, Fit fit, bool linearised);
bool fromSettingsRecord(const QList<QVariant> &record, Setup *setup, Fit *fit, bool *linearised);

} // namespace Series

/*
 * Flies an arrangement's probe repeatedly with one quantity varied, and turns the measured value
 * of each flight into points, a fitted curve and a CSV table. A setup has to pass refusal first,
 * because steppedValues and recordsWith use its bounds and indices unchecked. run then spaces the
 * values, and its jobs put each value into a private copy of the records and let measureInto fly
 * it and read off one point. The points can go on to fit, whose exponent linearisingPower turns
 * into the power that linearised applies, and csvTable takes both lists. The opened records are
 * only read, so the jobs can share them.
 */
#include "core/series.h"
#include "core/apparatus.h"
#include "core/beam.h"
#include "core/flightevaluation.h"
#include "core/flightrun.h"
#include "core/flighttable.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

// Ties each count to the last enumerator of its enum, so a value inserted before that one stops
// the build until the count is raised. A value appended at the end has to be named here in its
// place.
static_assert(int(Series::Varied::Frequency) + 1 == kSeriesVariedCount
    && int(Series::Measured::Energy) + 1 == kSeriesMeasuredCount
    && int(Series::Fit::Power) + 1 == kSeriesFitCount);

namespace Series {

namespace {

    // Lends the free functions below a tr() with the translation context "Series".
    struct Texts
    {
        Q_DECLARE_TR_FUNCTIONS(Series)
    };

    // The enum value is held as an int so that one pair of lookup templates serves the three
    // enums.
    struct Key
    {
        const char *word;
        int value;
    };

    // Read in both directions, by fromKey and by toKey, so a word must be unique within its table.
    // Across tables it may repeat: "speed" is the start speed here and the final speed in
    // kMeasuredKeys.
    constexpr Key kVariedKeys[] = {
        { "voltage", int(Varied::Voltage) },
        { "speed", int(Varied::Speed) },
        { "angle", int(Varied::Angle) },
        { "mass", int(Varied::Mass) },
        { "charge", int(Varied::Charge) },
        { "efield", int(Varied::EField) },
        { "plate-voltage", int(Varied::PlateVoltage) },
        { "bfield", int(Varied::BField) },
        { "frequency", int(Varied::Frequency) },
    };
    constexpr Key kMeasuredKeys[] = {
        { "radius", int(Measured::Radius) },
        { "end-x", int(Measured::EndX) },
        { "end-y", int(Measured::EndY) },
        { "hit-x", int(Measured::HitX) },
        { "hit-y", int(Measured::HitY) },
        { "deflection", int(Measured::Deflection) },
        { "time", int(Measured::Time) },
        { "speed", int(Measured::Speed) },
        { "energy", int(Measured::Energy) },
    };
    constexpr Key kFitKeys[] = {
        { "proportional", int(Fit::Proportional) },
        { "linear", int(Fit::Linear) },
        { "power", int(Fit::Power) },
    };

    // Compares the whole word, case included. For an unknown word *value keeps what it held.
    template<int N> bool fromKey(const Key (&keys)[N], const QString &word, int *value)
    {
        for (const Key &key : keys) {
            if (word == QLatin1String(key.word)) {
                *value = key.value;
                return true;
            }
        }
        return false;
    }

    // A number without a row gives a null string, so an enum value added without a key shows up as
    // an empty word.
    template<int N> QString toKey(const Key (&keys)[N], int value)
    {
        for (const Key &key : keys) {
            if (key.value == value)
                return QLatin1String(key.word);
        }
        return QString();
    }

    // The probe's start speed turned to 'speed' along its direction, +x for
    // a probe at rest (as the accelerating voltage's field sets it).
    void setStartSpeed(QList<QVariant> &probe, double speed)
    {
        using P = Record::Probe;
        const double vx = probe.at(P::StartSpeedX).toDouble();
        const double vy = probe.at(P::StartSpeedY).toDouble();
        // The old speed serves only to get a unit direction. From (3, 4) v is 5 and the direction
        // (0.6, 0.8), so a speed of 10 gives (6, 8). Dividing by v without the test would give NaN
        // for a probe at rest.
        const double v = std::hypot(vx, vy);
        const double dx = v > 0 ? vx / v : 1.0;
        const double dy = v > 0 ? vy / v : 0.0;
        probe[P::StartSpeedX] = speed * dx;
        probe[P::StartSpeedY] = speed * dy;
    }

    // The height an electric region acts over in m: its bounding rectangle's.
    double actingHeight(const ArrangementRecords &records, const QList<QVariant> &field)
    {
        // Pixels times metres per pixel: 200 px at 0.001 m/px are 0.2 m. A scene record without
        // the scale yields 0, which refusal turns down for a plate voltage.
        return FlightRun::boundingRectOf(field).height()
            * records.scene.value(Record::Scene::MeterPerPx).toDouble();
    }

    // Distance from a point to a rectangle, 0 inside.
    double distanceTo(const QRectF &rect, QPointF p)
    {
        // On each axis at most one of the two differences is positive, and 0 wins between the
        // edges. For a rectangle from x = 10 to 20 and a point at x = 25 the candidates are -15, 0
        // and 5, so dx is 5.
        const double dx = std::max({ rect.left() - p.x(), 0.0, p.x() - rect.right() });
        const double dy = std::max({ rect.top() - p.y(), 0.0, p.y() - rect.bottom() });
        return std::hypot(dx, dy);
    }

    // What every flight of a series shares: the plates' hulls, for telling
    // which plate a flight ended on.
    struct Shared
    {
        // Runs parallel to plateHulls: entry k of both lists belongs to the same plate. The
        // indices count all fields, as setup.plate does, so the two can be compared directly.
        QList<int> plateIndices; // into the opened fields
        QList<QRectF> plateHulls;
    };

    // Done once per series, because recordsWith changes the probe or an electric or magnetic
    // region and leaves the plates where they are.
    Shared sharedOf(const ArrangementRecords &opened)
    {
        Shared shared;
        for (int i = 0; i < opened.fields.size(); ++i) {
            if (fieldRecordKind(opened.fields.at(i)) != kStopperKind)
                continue;
            // Each plate gets a snapshot of its own, so that its hull is the first stopper there
            // and no mapping from field indices to stopper indices is needed.
            ArrangementRecords only;
            only.fields = { opened.fields.at(i) };
            const Integration::FieldSnapshot one = FlightRun::fieldSnapshotOf(only);
            shared.plateIndices.append(i);
            shared.plateHulls.append(one.stoppers.value(0).sceneBounds);
        }
        return shared;
    }

    // The plate nearest to the point where a flight ended on a plate: the
    // last recorded point lies on it ("genau") or within a step of it.
    int plateAt(const Shared &shared, QPointF end)
    {
        // Stays -1 when the arrangement has no plate. The strict comparison below lets the plate
        // that comes first in the fields win a tie.
        int best = -1;
        double bestDistance = std::numeric_limits<double>::infinity();
        for (int k = 0; k < shared.plateHulls.size(); ++k) {
            const double d = distanceTo(shared.plateHulls.at(k), end);
            if (d < bestDistance) {
                bestDistance = d;
                best = shared.plateIndices.at(k);
            }
        }
        return best;
    }

    // The recording of one flight. A job keeps one set for its whole run and hands it to flight
    // after flight; measureInto does not empty it, but relies on runFlight to begin a new
    // recording.
    struct Lists
    {
        QList<QPointF> positions;
        QList<double> speedsX;
        QList<double> speedsY;
        QList<double> times;
        Integration::PathTally tally;
    };

    // Expects records that already carry the value; 'value' itself only becomes the point's x. A
    // flight that cannot be measured still returns its point, so the series keeps one point per
    // value.
    Point measureInto(const ArrangementRecords &records, const Setup &setup, double value,
        const Shared &shared, Lists &lists)
    {
        Point point;
        point.x = value;
        const FlightRun::Inputs in = FlightRun::inputsOf(records);
        // An empty refusal means that the flight can be computed. Otherwise the point goes back
        // with nothing but its x, and the other values of the series are not affected.
        if (!FlightRun::refusal(in.path.meterPerPx, Integration::relativisticMass(in.restMass, 0),
                in.path.adaptiveStepLength)
                 .isEmpty())
            return point;
        const Integration::FieldSnapshot fields = FlightRun::fieldSnapshotOf(records);
        const Integration::PathEnd end = FlightRun::runFlight(in, fields,
            { lists.positions, lists.speedsX, lists.speedsY, lists.times, &lists.tally });
        // last() must not be called on an empty list, so a flight without a recorded point ends
        // here.
        const qsizetype n = lists.positions.size();
        if (n == 0)
            return point;
        const double mpp = in.path.meterPerPx;
        const QPointF last = lists.positions.last();
        const double speed = std::hypot(lists.speedsX.last(), lists.speedsY.last());
        switch (setup.measured) {
        case Measured::Radius:
        case Measured::Deflection: {
            // Radius and deflection need the whole path and the fields, while the other quantities
            // come from the last recorded point. The evaluation is therefore run for these two
            // cases alone.
            const FlightEvaluation::Result result
                = FlightEvaluation::evaluate(lists.positions, lists.speedsX, lists.speedsY,
                    lists.times, mpp, in.restMass, in.path.charge, fields, &lists.tally);
            if (setup.measured == Measured::Radius) {
                point.valid = result.hasCircle;
                point.y = result.fittedRadius;
            } else {
                point.valid = result.hasDeflection;
                // The deflection comes in pixels and is scaled to m here, whereas the fitted
                // radius above is taken over as it stands.
                point.y = result.maxDeflection * mpp;
            }
            break;
        }
        case Measured::EndX:
            point.valid = true;
            point.y = last.x() * mpp;
            break;
        case Measured::EndY:
            point.valid = true;
            point.y = last.y() * mpp;
            break;
        case Measured::HitX:
        case Measured::HitY:
            // A hit counts only if a plate ended the flight; one that ended otherwise has a last
            // point too, but not a hit. A negative setup.plate accepts any plate, otherwise the
            // nearest one must be the chosen one.
            point.valid = end == Integration::PathEnd::Stopper
                && (setup.plate < 0 || plateAt(shared, last) == setup.plate);
            point.y = (setup.measured == Measured::HitX ? last.x() : last.y()) * mpp;
            break;
        case Measured::Time:
            point.valid = true;
            point.y = lists.times.last();
            break;
        case Measured::Speed:
            point.valid = true;
            point.y = speed;
            break;
        case Measured::Energy:
            point.y = Apparatus::kineticEnergy(speed, in.restMass);
            point.valid = std::isfinite(point.y);
            break;
        }
        // The last gate for every quantity: a valid point has a finite y. fit relies on this,
        // since a single NaN or infinity in its sums would spoil the result for the whole series.
        point.valid = point.valid && std::isfinite(point.y);
        return point;
    }

} // namespace

bool variedFromKey(const QString &key, Varied *varied)
{
    // The number goes through a local variable, so *varied is changed only when the word is known.
    // The two functions below work the same way.
    int v = 0;
    if (!fromKey(kVariedKeys, key, &v))
        return false;
    *varied = Varied(v);
    return true;
}

bool measuredFromKey(const QString &key, Measured *measured)
{
    int v = 0;
    if (!fromKey(kMeasuredKeys, key, &v))
        return false;
    *measured = Measured(v);
    return true;
}

bool fitFromKey(const QString &key, Fit *fit)
{
    int v = 0;
    if (!fromKey(kFitKeys, key, &v))
        return false;
    *fit = Fit(v);
    return true;
}

QString keyOf(Varied varied)
{
    return toKey(kVariedKeys, int(varied));
}

QString keyOf(Measured measured)
{
    return toKey(kMeasuredKeys, int(measured));
}

QString keyOf(Fit fit)
{
    return toKey(kFitKeys, int(fit));
}

// Derived from regionKindOf, so a new region quantity has to be entered in one switch only to be
// recognised as such.
bool isRegionQuantity(Varied varied)
{
    return regionKindOf(varied) != 0;
}

// 0 can stand for "no region" because the field kinds are numbers from 65537 on. refusal compares
// the result with the kind of the chosen field.
int regionKindOf(Varied varied)
{
    switch (varied) {
    case Varied::EField:
    case Varied::PlateVoltage:
    case Varied::Frequency:
        return kEFieldKind;
    case Varied::BField:
        return kBFieldKind;
    default:
        return 0;
    }
}

QString symbolOf(Varied varied)
{
    switch (varied) {
    case Varied::Voltage:
        return QStringLiteral("U");
    case Varied::Speed:
        return QStringLiteral("v0");
    case Varied::Angle:
        return QStringLiteral("alpha");
    case Varied::Mass:
        return QStringLiteral("m");
    case Varied::Charge:
        return QStringLiteral("q");
    case Varied::EField:
        return QStringLiteral("E");
    // The same symbol as the accelerating voltage: both give the CSV column "U_V", so a table
    // alone does not tell the two apart.
    case Varied::PlateVoltage:
        return QStringLiteral("U");
    case Varied::BField:
        return QStringLiteral("B");
    case Varied::Frequency:
        return QStringLiteral("f");
    }
    return QString();
}

QString unitOf(Varied varied)
{
    switch (varied) {
    case Varied::Voltage:
    case Varied::PlateVoltage:
        return QStringLiteral("V");
    case Varied::Speed:
        return QStringLiteral("m/s");
    case Varied::Angle:
        return QStringLiteral("deg");
    case Varied::Mass:
        return QStringLiteral("kg");
    case Varied::Charge:
        return QStringLiteral("As");
    case Varied::EField:
        return QStringLiteral("V/m");
    case Varied::BField:
        return QStringLiteral("T");
    case Varied::Frequency:
        return QStringLiteral("Hz");
    }
    return QString();
}

QString symbolOf(Measured measured)
{
    switch (measured) {
    case Measured::Radius:
        return QStringLiteral("r");
    case Measured::EndX:
        return QStringLiteral("x");
    case Measured::EndY:
        return QStringLiteral("y");
    case Measured::HitX:
        return QStringLiteral("x_hit");
    case Measured::HitY:
        return QStringLiteral("y_hit");
    case Measured::Deflection:
        return QStringLiteral("d");
    case Measured::Time:
        return QStringLiteral("t");
    case Measured::Speed:
        return QStringLiteral("v");
    case Measured::Energy:
        return QStringLiteral("E_kin");
    }
    return QString();
}

QString unitOf(Measured measured)
{
    switch (measured) {
    case Measured::Time:
        return QStringLiteral("s");
    case Measured::Speed:
        return QStringLiteral("m/s");
    case Measured::Energy:
        return QStringLiteral("J");
    // Radius, end point, hit point and deflection are lengths. A new quantity that is no length
    // needs its own case above, or it is labelled in m without a warning.
    default:
        return QStringLiteral("m");
    }
}

// From 1 to 1000 in 4 values, linear steps give 1, 334, 667, 1000 and logarithmic ones about 1,
// 10, 100, 1000. The values descend when from is the larger one, and a count below 1 gives an
// empty list. Logarithmic steps need ends of the same sign and not 0, as refusal demands; two
// negative ends work, since their ratio is positive.
QList<double> steppedValues(double from, double to, int count, bool logarithmic)
{
    QList<double> values;
    if (count < 1)
        return values;
    values.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The ends are the given values exactly.
        if (i == 0 || count == 1) {
            values.append(from);
        } else if (i == count - 1) {
            values.append(to);
        } else {
            // The share of the way from the first to the last value. The branch for count == 1
            // above keeps the divisor from being 0.
            const double s = double(i) / (count - 1);
            values.append(logarithmic ? from * std::pow(to / from, s) : from + (to - from) * s);
        }
    }
    return values;
}

QString beamNote(const ArrangementRecords &opened)
{
    // A beam record alone is not enough for the note: its settings must really send a beam. They
    // are read only after the test for an empty record.
    if (opened.beam.isEmpty() || !Beam::sendsBeam(Beam::settingsOf(opened.beam)))
        return {};
    return Texts::tr("Jeder Wert der Messreihe ist ein Flug der Probeladung allein; den "
                     "Teilchenstrahl der Anordnung rechnet die Messreihe nicht.");
}

// Returns the first objection in words, or an empty string when the setup can be run. The order
// matters: later checks compare numbers and use indices that earlier ones have accepted.
QString refusal(const ArrangementRecords &opened, const Setup &setup)
{
    if (setup.count < kMinCount || setup.count > kMaxCount)
        return Texts::tr("Die Anzahl der Werte muss zwischen %1 und %2 liegen.")
            .arg(kMinCount)
            .arg(kMaxCount);
    // Has to come before the range checks: a comparison with NaN is false, so a test such as low <
    // 0 would let it pass.
    if (!std::isfinite(setup.from) || !std::isfinite(setup.to))
        return Texts::tr("Anfangs- und Endwert müssen endliche Zahlen sein.");
    if (setup.logarithmic
        && (setup.from == 0 || setup.to == 0 || (setup.from < 0) != (setup.to < 0)))
        return Texts::tr("Logarithmische Schritte brauchen Anfangs- und Endwert mit demselben "
                         "Vorzeichen und ohne 0.");
    // The series may run upwards or downwards. The values between lie within these two ends, so
    // testing the ends covers the whole series.
    const double low = std::min(setup.from, setup.to);
    const double high = std::max(setup.from, setup.to);
    using P = Record::Probe;
    const double mass = opened.probe.value(P::Masse).toDouble();
    const double charge = opened.probe.value(P::Charge).toDouble();
    switch (setup.varied) {
    case Varied::Voltage:
        if (low < 0)
            return Texts::tr("Die Beschleunigungsspannung darf nicht negativ sein.");
        // Written as !(mass > 0) so that NaN is refused along with 0 and negative masses. A probe
        // record too short to hold the mass reads as 0 and is refused as well.
        if (charge == 0 || !(mass > 0))
            return Texts::tr("Eine Beschleunigungsspannung beschleunigt nur eine Ladung mit "
                             "positiver Masse.");
        break;
    case Varied::Speed:
        if (low < 0 || high >= Apparatus::speedOfLight)
            return Texts::tr("Die Startgeschwindigkeit muss zwischen 0 und der "
                             "Lichtgeschwindigkeit liegen.");
        break;
    case Varied::Angle: {
        const double vx = opened.probe.value(P::StartSpeedX).toDouble();
        const double vy = opened.probe.value(P::StartSpeedY).toDouble();
        if (!(std::hypot(vx, vy) > 0))
            return Texts::tr("Die Probeladung hat keine Startgeschwindigkeit, deren Richtung sich "
                             "ändern ließe.");
        break;
    }
    case Varied::Mass:
        if (!(low > 0))
            return Texts::tr("Die Masse muss größer als 0 sein.");
        break;
    // These have no range of their own: 0 and negative values pass, as long as they are finite.
    case Varied::Charge:
    case Varied::EField:
    case Varied::PlateVoltage:
    case Varied::BField:
    case Varied::Frequency:
        break;
    }
    if (isRegionQuantity(setup.varied)) {
        // A negative index means that no region was chosen. It and an index past the end are
        // caught before the field is read; the messages count fields from 1, the index from 0.
        if (setup.region < 0)
            return regionKindOf(setup.varied) == kEFieldKind
                ? Texts::tr("Die Anordnung hat kein elektrisches Feld.")
                : Texts::tr("Die Anordnung hat kein Magnetfeld.");
        if (setup.region >= opened.fields.size())
            return Texts::tr("Die Anordnung hat kein Feld Nummer %1.").arg(setup.region + 1);
        const QList<QVariant> &field = opened.fields.at(setup.region);
        if (fieldRecordKind(field) != regionKindOf(setup.varied))
            return regionKindOf(setup.varied) == kEFieldKind
                ? Texts::tr("Feld Nummer %1 ist kein elektrisches Feld.").arg(setup.region + 1)
                : Texts::tr("Feld Nummer %1 ist kein Magnetfeld.").arg(setup.region + 1);
        if (setup.varied == Varied::PlateVoltage && !(actingHeight(opened, field) > 0))
            return Texts::tr("Feld Nummer %1 hat keine Höhe, über die eine Spannung abfiele.")
                .arg(setup.region + 1);
    }
    if (setup.measured == Measured::HitX || setup.measured == Measured::HitY) {
        // The size is tested first so that at() stays within the list. A negative plate means any
        // plate and is accepted, even in an arrangement that has none.
        if (setup.plate >= opened.fields.size()
            || (setup.plate >= 0 && fieldRecordKind(opened.fields.at(setup.plate)) != kStopperKind))
            return Texts::tr("Feld Nummer %1 ist keine Metallplatte.").arg(setup.plate + 1);
    }
    return QString();
}

ArrangementRecords recordsWith(const ArrangementRecords &opened, const Setup &setup, double value)
{
    // The change is made to a copy, so 'opened' stays as it is and several jobs can call this at
    // the same time. The region index is used unchecked; refusal must have accepted it for this
    // arrangement.
    ArrangementRecords records = opened;
    using P = Record::Probe;
    QList<QVariant> &probe = records.probe;
    switch (setup.varied) {
    case Varied::Voltage:
        setStartSpeed(probe,
            Apparatus::speedFromVoltage(
                value, probe.at(P::Masse).toDouble(), probe.at(P::Charge).toDouble()));
        break;
    case Varied::Speed:
        setStartSpeed(probe, value);
        break;
    case Varied::Angle: {
        // Taken before either component is overwritten, so turning the direction keeps the speed.
        // acos(-1) is pi, and the angle counts from the +x direction towards +y: 0 gives (v, 0),
        // 90 gives (0, v) up to round-off.
        const double v
            = std::hypot(probe.at(P::StartSpeedX).toDouble(), probe.at(P::StartSpeedY).toDouble());
        const double radians = value * std::acos(-1.0) / 180;
        probe[P::StartSpeedX] = v * std::cos(radians);
        probe[P::StartSpeedY] = v * std::sin(radians);
        break;
    }
    case Varied::Mass:
        // The start speed stays the same for every mass; it is not worked out anew from a voltage.
        probe[P::Masse] = value;
        break;
    case Varied::Charge:
        probe[P::Charge] = value;
        break;
    case Varied::EField:
        records.fields[setup.region][Record::EField::FieldPower] = value;
        break;
    case Varied::PlateVoltage: {
        QList<QVariant> &field = records.fields[setup.region];
        field[Record::EField::FieldPower]
            = Apparatus::fieldFromVoltage(value, actingHeight(records, field));
        break;
    }
    case Varied::BField:
        records.fields[setup.region][Record::BField::FluxDensity] = value;
        break;
    case Varied::Frequency: {
        QList<QVariant> &field = records.fields[setup.region];
        using E = Record::EField;
        // A static region's record ends after six elements, so slots 6 (frequency) and 7 (phase)
        // do not exist yet and writing them would run past the end. Lengthened to 8, it gets phase
        // 0 in place of an invalid variant; a region that already has a phase keeps it.
        if (field.size() < E::ExtendedCount) {
            field.resize(E::ExtendedCount);
            field[E::Phase] = 0.0;
        }
        field[E::Frequency] = value;
        break;
    }
    }
    return records;
}

// One flight outside a series. The caller must have put the value into the records, for example
// with recordsWith, because this does not do it.
Point measure(const ArrangementRecords &records, const Setup &setup, double value)
{
    Lists lists;
    return measureInto(records, setup, value, sharedOf(records), lists);
}

Result run(const ArrangementRecords &opened, const Setup &setup, const RunControl &control)
{
    Result result;
    const QList<double> values
        = steppedValues(setup.from, setup.to, setup.count, setup.logarithmic);
    // The list gets its full length and its x values before a job starts. The jobs then need not
    // append, and after a cancelled run the points that were not flown still show their x.
    result.points.resize(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        result.points[i].x = values.at(i);
    const Shared shared = sharedOf(opened);
    // hardware_concurrency may return 0 when the number is unknown; the clamp below makes that 1.
    // Its upper bound is kept at 1 or more even for an empty series, because clamp needs a lower
    // bound that does not exceed the upper one.
    int jobs = control.jobs > 0 ? control.jobs : int(std::thread::hardware_concurrency());
    jobs = std::clamp(jobs, 1, int(std::max<qsizetype>(values.size(), 1)));

    // Each job takes the next value not yet taken and keeps only its own
    // lists, so memory grows with the jobs, not with the flights.
    std::atomic<int> next { 0 };
    // Counts finished flights, whereas next counts those handed out. next also runs past count,
    // since each job that finds nothing left has raised it once more.
    std::atomic<int> done { 0 };
    std::atomic<bool> stopped { false };
    const int count = int(values.size());
    const auto job = [&]() {
        Lists lists;
        for (;;) {
            // Looked at between flights only, so a flight that has begun is still finished and
            // stored.
            if (control.cancel && control.cancel->load()) {
                stopped = true;
                return;
            }
            const int i = next++;
            if (i >= count)
                return;
            const double value = values.at(i);
            // No lock is needed, since next gives each index to a single job. This holds only
            // while result.points is not copied elsewhere during the run: the write access would
            // then detach the shared list while other jobs are writing.
            result.points[i]
                = measureInto(recordsWith(opened, setup, value), setup, value, shared, lists);
            // The incremented number is kept in a local variable so that each call reports its
            // own. With several jobs progress is called from their threads, possibly at the same
            // time and out of order, so 7 may arrive before 6.
            const int finished = ++done;
            if (control.progress)
                control.progress(finished, count);
        }
    };
    // A single job runs in the caller's own thread, and so do its progress calls.
    if (jobs == 1) {
        job();
    } else {
        std::vector<std::thread> threads;
        threads.reserve(size_t(jobs));
        for (int j = 0; j < jobs; ++j)
            threads.emplace_back(job);
        // The job refers to this function's local variables, so every thread must have ended
        // before they are read below or go out of scope.
        for (std::thread &t : threads)
            t.join();
    }
    // A stop that comes when the last flight is already done leaves a complete series, which does
    // not count as cancelled.
    result.cancelled = stopped.load() && done.load() < count;
    return result;
}

double FitResult::at(double x) const
{
    switch (fit) {
    case Fit::Proportional:
        return a * x;
    case Fit::Linear:
        return a * x + b;
    case Fit::Power:
        // Takes the size of x because the fit was made on logarithms of sizes; the sign of the y
        // values is in a. 'valid' is not looked at here, so the caller has to.
        return a * std::pow(std::abs(x), exponent);
    case Fit::None:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

namespace {

    // 1 - residual sum / total sum about the mean; 1 for points all on
    // their mean and on the curve.
    double determination(const QList<double> &ys, const QList<double> &fitted)
    {
        // For y = 1, 2, 3 and fitted 1, 2, 4 the residual is 1 and the total 2, which gives 0.5.
        // The result can be negative when the curve fits worse than the mean, as a line through
        // the origin may. ys must not be empty.
        double mean = 0;
        for (double y : ys)
            mean += y;
        mean /= ys.size();
        double residual = 0;
        double total = 0;
        for (qsizetype i = 0; i < ys.size(); ++i) {
            residual += (ys.at(i) - fitted.at(i)) * (ys.at(i) - fitted.at(i));
            total += (ys.at(i) - mean) * (ys.at(i) - mean);
        }
        // Equal y values leave nothing to divide by: a curve that meets them exactly counts as 1,
        // any other as 0.
        if (total == 0)
            return residual == 0 ? 1.0 : 0.0;
        return 1 - residual / total;
    }

    // Least squares y = a x + b: false when all x are equal.
    bool straightLine(const QList<double> &xs, const QList<double> &ys, double *a, double *b)
    {
        // For x = 1, 2, 3 and y = 3, 5, 7 the means are 2 and 5, sxx is 2 and sxy is 4, so a = 2
        // and b = 5 - 2 * 2 = 1.
        const qsizetype n = xs.size();
        double mx = 0;
        double my = 0;
        for (qsizetype i = 0; i < n; ++i) {
            mx += xs.at(i);
            my += ys.at(i);
        }
        mx /= n;
        my /= n;
        // Sums about the means keep their digits where x is far from 0.
        double sxx = 0;
        double sxy = 0;
        for (qsizetype i = 0; i < n; ++i) {
            sxx += (xs.at(i) - mx) * (xs.at(i) - mx);
            sxy += (xs.at(i) - mx) * (ys.at(i) - my);
        }
        // Also catches NaN, which a plain test for 0 would let through. *a and *b are left
        // untouched then.
        if (!(sxx > 0))
            return false;
        *a = sxy / sxx;
        *b = my - *a * mx;
        return true;
    }

} // namespace

// Uses the valid points only and needs at least two. The early returns leave the result without
// setting its valid flag, which happens in one place at the end.
FitResult fit(const QList<Point> &points, Fit kind)
{
    FitResult result;
    result.fit = kind;
    QList<double> xs;
    QList<double> ys;
    for (const Point &p : points) {
        if (p.valid) {
            xs.append(p.x);
            ys.append(p.y);
        }
    }
    if (xs.size() < 2 || kind == Fit::None)
        return result;
    QList<double> fitted(xs.size());
    switch (kind) {
    case Fit::Proportional: {
        double sxy = 0;
        double sxx = 0;
        for (qsizetype i = 0; i < xs.size(); ++i) {
            sxy += xs.at(i) * ys.at(i);
            sxx += xs.at(i) * xs.at(i);
        }
        if (!(sxx > 0))
            return result;
        // The least squares slope of a line through the origin, so b is not touched: (1, 2) and
        // (2, 4) give 10 / 5 = 2. The test above turns away points that all lie at x = 0.
        result.a = sxy / sxx;
        for (qsizetype i = 0; i < xs.size(); ++i)
            fitted[i] = result.a * xs.at(i);
        result.r2 = determination(ys, fitted);
        break;
    }
    case Fit::Linear:
        if (!straightLine(xs, ys, &result.a, &result.b))
            return result;
        for (qsizetype i = 0; i < xs.size(); ++i)
            fitted[i] = result.a * xs.at(i) + result.b;
        result.r2 = determination(ys, fitted);
        break;
    case Fit::Power: {
        // A power law is a straight line in the logarithms: ln|y| = exponent * ln|x| + ln|a|. The
        // first point sets the signs that the others must share, and a zero or a change of sign
        // ends the whole fit rather than dropping the point.
        const bool xNegative = xs.first() < 0;
        const bool yNegative = ys.first() < 0;
        QList<double> lx;
        QList<double> ly;
        for (qsizetype i = 0; i < xs.size(); ++i) {
            if (xs.at(i) == 0 || ys.at(i) == 0 || (xs.at(i) < 0) != xNegative
                || (ys.at(i) < 0) != yNegative)
                return result;
            lx.append(std::log(std::abs(xs.at(i))));
            ly.append(std::log(std::abs(ys.at(i))));
        }
        double slope = 0;
        double intercept = 0;
        if (!straightLine(lx, ly, &slope, &intercept))
            return result;
        result.exponent = slope;
        // The common sign of y, lost in the logarithm, comes back here. The points (1, -2) and (2,
        // -8) give slope 2 and intercept ln 2, hence a = -2 and at(2) = -8.
        result.a = (yNegative ? -1.0 : 1.0) * std::exp(intercept);
        for (qsizetype i = 0; i < lx.size(); ++i)
            fitted[i] = slope * lx.at(i) + intercept;
        // Measured on the logarithms, where the line was fitted, so deviations count relative to
        // the size of y. It is not directly comparable with the r2 of the other two fits.
        result.r2 = determination(ly, fitted);
        break;
    }
    case Fit::None:
        return result;
    }
    // Catches overflow, for instance when exp of a large intercept becomes infinite.
    result.valid = std::isfinite(result.a) && std::isfinite(result.b)
        && std::isfinite(result.exponent) && std::isfinite(result.r2);
    return result;
}

// If y goes as x^n, then y^(1/n) goes as x. The fitted n is rounded to a plain power: 0.49 gives 1
// / 0.49 = 2.04 and so 2, while 2.03 gives 1/2 and -2 gives -1/2. 0 means that there is no such
// power.
double linearisingPower(double exponent)
{
    if (!std::isfinite(exponent) || exponent == 0)
        return 0;
    const double inverse = 1 / exponent;
    // Below 1 in size the power is a root: 1/k for the whole k nearest to n.
    if (std::abs(inverse) < 1) {
        const double k = std::round(exponent);
        return k == 0 ? 0.0 : 1 / k;
    }
    return std::round(inverse);
}

// x and the number of points stay the same, so entry i still belongs to points[i], as csvTable
// requires. A power of 0 would turn every y into 1 or -1, so the caller has to rule it out.
QList<Point> linearised(const QList<Point> &points, double power)
{
    QList<Point> out = points;
    for (Point &p : out) {
        // The power is taken of the size and the sign put back, since a root of a negative number
        // would be NaN: -4 with power 1/2 becomes -2. A y of 0 with a negative power becomes
        // infinite and makes the point invalid below.
        const double y = std::copysign(std::pow(std::abs(p.y), power), p.y);
        p.y = y;
        p.valid = p.valid && std::isfinite(y);
    }
    return out;
}

// The counterpart of fromSettingsRecord; a slot added to Record::SeriesSettings has to be written
// here and read there. The choices are stored as int, the type that kSeriesElements gives them.
QList<QVariant> settingsRecord(const Setup &setup, Fit fit, bool linearised)
{
    using S = Record::SeriesSettings;
    QList<QVariant> record(S::Count);
    record[S::Kind] = kSeriesKind;
    record[S::Version] = kSeriesVersion;
    record[S::Varied] = int(setup.varied);
    record[S::Region] = setup.region;
    record[S::From] = setup.from;
    record[S::To] = setup.to;
    record[S::Steps] = setup.count;
    record[S::Logarithmic] = setup.logarithmic;
    record[S::Measured] = int(setup.measured);
    record[S::Plate] = setup.plate;
    record[S::Fit] = int(fit);
    record[S::Linearised] = linearised;
    return record;
}

bool fromSettingsRecord(const QList<QVariant> &record, Setup *setup, Fit *fit, bool *linearised)
{
    // The reads by slot and the casts to the enums below rely on this check, and on false the
    // outputs keep their values. Whether region and plate fit the arrangement at hand is left to
    // refusal.
    if (!isSeriesRecord(record))
        return false;
    using S = Record::SeriesSettings;
    setup->varied = Varied(record.at(S::Varied).toInt());
    setup->region = record.at(S::Region).toInt();
    setup->from = record.at(S::From).toDouble();
    setup->to = record.at(S::To).toDouble();
    setup->count = record.at(S::Steps).toInt();
    setup->logarithmic = record.at(S::Logarithmic).toBool();
    setup->measured = Measured(record.at(S::Measured).toInt());
    setup->plate = record.at(S::Plate).toInt();
    *fit = Fit(record.at(S::Fit).toInt());
    *linearised = record.at(S::Linearised).toBool();
    return true;
}

// Expects a whole number or 1/k for a whole k, as linearisingPower returns them, and not 0: 2
// gives "^2", -1 gives "^-1" and -1/3 gives "^(-1/3)".
QString powerText(double power)
{
    if (power == std::round(power))
        return QStringLiteral("^%1").arg(qint64(power));
    // Rounding the inverse removes the round-off of a power such as 1/3 and gives back the whole
    // k.
    const double k = std::round(1 / power);
    return QStringLiteral("^(%1/%2)")
        .arg(k < 0 ? QStringLiteral("-1") : QStringLiteral("1"))
        .arg(qint64(std::abs(k)));
}

namespace {

    // The CSV header's name of a column: symbol and unit, joined as the
    // flight table joins them ("U_V", "v_m_s").
    QString csvColumn(const QString &symbol, const QString &unit)
    {
        QString u = unit;
        u.replace(QLatin1Char('/'), QLatin1Char('_'));
        return symbol + QLatin1Char('_') + u;
    }

    // Both are read from the scene's y coordinate, which grows downwards. The spreadsheet form
    // says so in the column's header.
    bool downwards(Measured m)
    {
        return m == Measured::EndY || m == Measured::HitY;
    }

} // namespace

// Writes two columns, or three when 'linearised' is given; it must then be as long as 'points'.
// 'power' matters only in that case, where it is added to symbol and unit in the header, as in
// "r^2_m^2".
QByteArray csvTable(const Setup &setup, const QList<Point> &points, const QList<Point> *linearised,
    double power, FlightTableForm form)
{
    const QLatin1Char separator(flightTableSeparator(form));
    const QString downNote = form == FlightTableForm::Spreadsheet && downwards(setup.measured)
        ? QString::fromLatin1(kDownwardsNote)
        : QString();
    QStringList header { csvColumn(symbolOf(setup.varied), unitOf(setup.varied)),
        csvColumn(symbolOf(setup.measured), unitOf(setup.measured)) + downNote };
    if (linearised)
        header << csvColumn(symbolOf(setup.measured) + powerText(power),
                      unitOf(setup.measured) + powerText(power))
                + downNote;
    QByteArray csv = header.join(separator).toUtf8() + '\n';
    for (qsizetype i = 0; i < points.size(); ++i) {
        const Point &p = points.at(i);
        // An invalid point keeps its row and its x but gets an empty cell, so a value without a
        // result stays visible and the columns stay aligned.
        QStringList row { flightTableCell(p.x, form),
            p.valid ? flightTableCell(p.y, form) : QString() };
        if (linearised) {
            const Point &l = linearised->at(i);
            row << (l.valid ? flightTableCell(l.y, form) : QString());
        }
        csv += row.join(separator).toUtf8() + '\n';
    }
    return csv;
}

} // namespace Series

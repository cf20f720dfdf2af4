#include "core/flightrun.h"
#include "core/controlranges.h"
#include "core/exactstep.h"
#include "core/fieldkinds.h"
#include "core/fuzzy.h"
#include "core/numbertext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace FlightRun {

namespace {

    // A setter that stores only a real change keeps a new object's 0 for -0.
    double keptOverZero(double value)
    {
        return value == 0 ? 0.0 : value;
    }

    // QGraphicsItem::setPos leaves an item at the origin when the new position
    // equals it by the toolkit's comparison.
    QPointF keptPosition(QPointF pos)
    {
        return pos == QPointF(0, 0) ? QPointF(0, 0) : pos;
    }

    // A new item's rectangle: a plate is built 10 px high, the regions empty.
    QRectF newItemRect(int kind)
    {
        const FieldKinds::FieldKind *row = FieldKinds::fieldKind(kind);
        return QRectF(0, 0, 0, row ? row->newItemHeight : 0.0);
    }

    // The outer pen width that widens a region's bounding rectangle.
    double marginOf(int kind)
    {
        const FieldKinds::FieldKind *row = FieldKinds::fieldKind(kind);
        return row ? row->margin : 0.0;
    }

    // A field record as the item's toData writes it after its fromData.
    QList<QVariant> openedField(const QList<QVariant> &record, int kind)
    {
        using F = Record::Field;
        const QPointF pos = keptPosition(record.value(F::Pos).toPointF());
        const QRectF read = record.value(F::Rect).toRectF();
        const QRectF rect = fuzzyEqual(read, newItemRect(kind)) ? newItemRect(kind) : read;
        const double z = keptOverZero(record.value(F::Z).toDouble());
        if (kind == kBFieldKind) {
            using R = Record::BField;
            QList<QVariant> out(R::Count);
            out[R::Kind] = kind;
            out[R::Pos] = pos;
            out[R::Rect] = rect;
            out[R::Z] = z;
            out[R::DirectionIntoPlane] = record.value(R::DirectionIntoPlane).toBool();
            // A new magnetic region holds 2e-5 T, so any other value is taken as it is.
            out[R::FluxDensity] = record.value(R::FluxDensity).toDouble();
            return out;
        }
        if (kind == kStopperKind) {
            using R = Record::Stopper;
            QList<QVariant> out(R::Count);
            out[R::Kind] = kind;
            out[R::Pos] = pos;
            out[R::Rect] = rect;
            out[R::Z] = z;
            out[R::Rotation] = record.value(R::Rotation).toInt();
            return out;
        }
        using R = Record::EField;
        // Only finite values that differ from the new region's 0 are taken.
        const auto alternation = [&record](int slot) {
            const double v = record.value(slot, 0.0).toDouble();
            return std::isfinite(v) ? keptOverZero(v) : 0.0;
        };
        const double frequency = alternation(R::Frequency);
        const double phase = alternation(R::Phase);
        const bool extended = frequency != 0 || phase != 0;
        QList<QVariant> out(extended ? R::ExtendedCount : R::Count);
        out[R::Kind] = kind;
        out[R::Pos] = pos;
        out[R::Rect] = rect;
        out[R::Z] = z;
        out[R::Rotation] = record.value(R::Rotation).toInt();
        out[R::FieldPower] = record.value(R::FieldPower).toDouble();
        if (extended) {
            out[R::Frequency] = frequency;
            out[R::Phase] = phase;
        }
        return out;
    }

    QList<QVariant> openedScene(const QList<QVariant> &record)
    {
        using R = Record::Scene;
        // Every setting of a new scene differs from 0, so every value is taken.
        QList<QVariant> out(R::Count);
        out[R::TimePerStep] = record.value(R::TimePerStep).toDouble();
        out[R::Steps] = record.value(R::Steps).toInt();
        out[R::MeterPerPx] = record.value(R::MeterPerPx).toDouble();
        out[R::PxPerSec] = record.value(R::PxPerSec).toDouble();
        out[R::TimeLineDuration] = record.value(R::TimeLineDuration).toInt();
        out[R::FlightPathVisible] = record.value(R::FlightPathVisible).toBool();
        return out;
    }

    QList<QVariant> openedProbe(const QList<QVariant> &record)
    {
        using R = Record::Probe;
        QList<QVariant> out(R::Count);
        out[R::Masse] = record.value(R::Masse).toDouble();
        out[R::Charge] = record.value(R::Charge).toDouble();
        out[R::StartSpeedX] = keptOverZero(record.value(R::StartSpeedX).toDouble());
        out[R::StartSpeedY] = keptOverZero(record.value(R::StartSpeedY).toDouble());
        out[R::Pos] = keptPosition(record.value(R::Pos).toPointF());
        out[R::AdaptiveStepLength] = record.value(R::AdaptiveStepLength).toDouble();
        out[R::AdaptiveStepControl] = record.value(R::AdaptiveStepControl).toBool();
        return out;
    }

    struct FlightReport
    {
        Q_DECLARE_TR_FUNCTIONS(FlightReport)
    };

    // Each form of the loop in a function of its own, so that the compiler
    // inlines the per-step calls into every one of them.
    Q_NEVER_INLINE Integration::PathEnd pathWithoutFields(
        const Integration::PathInputs &in, double restMass, Integration::PathLists lists)
    {
        // Nothing to look up: no force, no plate, and a loop without calls.
        return Integration::integratePath(
            in, [restMass](double speed) { return Integration::relativisticMass(restMass, speed); },
            [](QPointF, double, double, double &fx, double &fy) {
                fx = 0;
                fy = 0;
            },
            [](QPointF, QPointF) { return false; }, lists);
    }

    Q_NEVER_INLINE Integration::PathEnd pathThroughSnapshot(const Integration::PathInputs &in,
    double restMass, const Integration::FieldSnapshot &snapshot, Integration::PathLists lists)
{
    const double charge = in.charge;
    return Integration::integratePath(
        in, [restMass](double speed) { return Integration::relativisticMass(restMass, speed); },
        [&snapshot, charge](QPointF p, double t, double vx, double vy, double v, double &fx,
            double &fy,
            double &stepLimit) { snapshot.forcesAt(p, t, charge, vx, vy, v, fx, fy, stepLimit); },
        [&snapshot](QPointF from, QPointF to) { return snapshot.stopperHit(from, to); }, lists);
}

// Without alternating regions the forces need no time and set no step limit.
Q_NEVER_INLINE Integration::PathEnd pathThroughStaticSnapshot(const Integration::PathInputs &in,
    double restMass, const Integration::FieldSnapshot &snapshot, Integration::PathLists lists)
{
    const double charge = in.charge;
    return Integration::integratePath(
        in, [restMass](double speed) { return Integration::relativisticMass(restMass, speed); },
        [&snapshot, charge](QPointF p, double vx, double vy, double v, double &fx, double &fy) {
            snapshot.staticForces(p, charge, vx, vy, v, fx, fy);
        },
        [&snapshot](QPointF from, QPointF to) { return snapshot.stopperHit(from, to); }, lists);
}

} // namespace

ArrangementRecords openedRecords(const ArrangementRecords &records, bool *outOfRange)
{
    ArrangementRecords fitted = records;
    bool out = fitRecordsToControls(&fitted);
    ArrangementRecords opened;
    opened.scene = openedScene(fitted.scene);
    opened.probe = openedProbe(fitted.probe);
    for (const QList<QVariant> &record : fitted.fields) {
        const int kind = fieldRecordKind(record);
        if (kind != 0)
            opened.fields.append(openedField(record, kind));
    }
    // Equal stacking values keep the order they were added in, the file's.
    std::stable_sort(opened.fields.begin(), opened.fields.end(),
        [](const QList<QVariant> &a, const QList<QVariant> &b) {
            return a.at(Record::Field::Z).toDouble() < b.at(Record::Field::Z).toDouble();
        });
    // The position control of a turned region shows its turned corner.
    for (const QList<QVariant> &field : opened.fields) {
        const QPointF corner = sceneTransformOf(field).map(QPointF(0, 0));
        fitToControl(corner.x(), ControlRanges::kFieldPosition, 0, &out);
        fitToControl(corner.y(), ControlRanges::kFieldPosition, 0, &out);
    }
    opened.settings = settingsRecord(methodOfSettings(fitted.settings));
    // The reader has checked the beam's values against the editor's bounds.
    opened.beam = fitted.beam;
    // Indices into the fields as they were read; kept as the window keeps them.
    opened.series = fitted.series;
    if (outOfRange)
        *outOfRange = out;
    return opened;
}

QRectF boundingRectOf(const QList<QVariant> &field)
{
    const int kind = fieldRecordKind(field);
    const QRectF rect = field.value(Record::Field::Rect).toRectF();
    const double m = marginOf(kind);
    return QRectF(rect.x() - m, rect.y() - m, rect.width() + m, rect.height() + m);
}

QTransform sceneTransformOf(const QList<QVariant> &field)
{
    const int kind = fieldRecordKind(field);
    const QPointF pos = field.value(Record::Field::Pos).toPointF();
    const FieldKinds::FieldKind *row = FieldKinds::fieldKind(kind);
    const int angle = row && row->rotationSlot != FieldKinds::kNoRotation
        ? field.value(row->rotationSlot).toInt()
        : 0;
    // A region that was never turned has no transform of its own.
    if (angle == 0)
        return QTransform::fromTranslate(pos.x(), pos.y());
    QTransform transform = Integration::turnAboutCentre(boundingRectOf(field), angle);
    if (!pos.isNull())
        transform *= QTransform::fromTranslate(pos.x(), pos.y());
    return transform;
}

Integration::FieldSnapshot fieldSnapshotOf(const ArrangementRecords &opened)
{
    Integration::FieldSnapshot snapshot;
    // The scene lists its items topmost first: the reverse of the ascending
    // stacking order.
    for (auto it = opened.fields.crbegin(); it != opened.fields.crend(); ++it) {
        const QList<QVariant> &field = *it;
        const QTransform transform = sceneTransformOf(field);
        const QRectF bounds = boundingRectOf(field);
        switch (fieldRecordKind(field)) {
        case kEFieldKind: {
            using R = Record::EField;
            snapshot.eFields.append(Integration::makeEFieldSample(transform, bounds,
                field.at(R::FieldPower).toDouble(), field.at(R::Rotation).toInt(),
                field.value(R::Frequency, 0.0).toDouble(), field.value(R::Phase, 0.0).toDouble()));
            break;
        }
        case kBFieldKind: {
            using R = Record::BField;
            snapshot.bFields.append(Integration::makeBFieldSample(transform, bounds,
                field.at(R::FluxDensity).toDouble(), field.at(R::DirectionIntoPlane).toBool()));
            break;
        }
        case kStopperKind: {
            // The plate's shape is the toolkit's default: its bounding rectangle.
            QPainterPath shape;
            shape.addRect(bounds);
            snapshot.stoppers.append(Integration::makeStopperSample(transform, bounds, shape));
            break;
        }
        default:
            break;
        }
    }
    return snapshot;
}

Inputs inputsOf(
    const QList<QVariant> &scene, const QList<QVariant> &probe, const QList<QVariant> &settings)
{
    using S = Record::Scene;
    using P = Record::Probe;
    Inputs in;
    in.path.start = probe.value(P::Pos).toPointF();
    in.path.startSpeedX = probe.value(P::StartSpeedX).toDouble();
    in.path.startSpeedY = probe.value(P::StartSpeedY).toDouble();
    in.path.timePerStep = scene.value(S::TimePerStep).toDouble();
    in.path.steps = scene.value(S::Steps).toInt();
    in.path.meterPerPx = scene.value(S::MeterPerPx).toDouble();
    in.path.charge = probe.value(P::Charge).toDouble();
    in.path.adaptiveStepControl = probe.value(P::AdaptiveStepControl).toBool();
    in.path.adaptiveStepLength = probe.value(P::AdaptiveStepLength).toDouble();
    in.restMass = probe.value(P::Masse).toDouble();
    in.method = methodOfSettings(settings);
    return in;
}

// The loop of the inputs' method into prepared lists.
static Integration::PathEnd flightInto(
    const Inputs &in, const Integration::FieldSnapshot &fields, Integration::PathLists lists);

Integration::PathEnd runFlight(
    const Inputs &in, const Integration::FieldSnapshot &fields, Integration::PathLists lists)
{
    if (lists.tally)
        *lists.tally = Integration::PathTally();
    Integration::preparePathLists(lists, in.path.steps);
    Integration::PathEnd end = Integration::PathEnd::MaxSteps;
    try {
        end = flightInto(in, fields, lists);
    } catch (const Integration::RunCancelled &) {
        // Stopped from outside (lists.progress): what was recorded is dropped.
        lists.positions.clear();
        lists.speedsX.clear();
        lists.speedsY.clear();
        lists.times.clear();
    }
    Integration::trimPathLists(lists);
    return end;
}

static Integration::PathEnd flightInto(
    const Inputs &in, const Integration::FieldSnapshot &fields, Integration::PathLists lists)
{
    Integration::PathEnd end;
    if (in.method == Exact::Method::Exact) {
        Exact::PathInputs exact;
        exact.start = in.path.start;
        exact.startSpeedX = in.path.startSpeedX;
        exact.startSpeedY = in.path.startSpeedY;
        exact.timePerStep = in.path.timePerStep;
        exact.steps = in.path.steps;
        exact.particle
            = { Integration::relativisticMass(in.restMass, 0), in.path.charge, in.path.meterPerPx };
        exact.adaptiveStepControl = in.path.adaptiveStepControl;
        exact.adaptiveStepLength = in.path.adaptiveStepLength;
        end = Exact::integratePath(exact, Exact::regionsOf(fields), Exact::platesOf(fields), lists)
                  .end;
    } else if (fields.eFields.isEmpty() && fields.bFields.isEmpty() && fields.stoppers.isEmpty()) {
        end = pathWithoutFields(in.path, in.restMass, lists);
    } else if (!fields.hasAlternatingFields()) {
        end = pathThroughStaticSnapshot(in.path, in.restMass, fields, lists);
    } else {
        end = pathThroughSnapshot(in.path, in.restMass, fields, lists);
    }
    return end;
}

QString refusal(double meterPerPx, double masse, double adaptiveStepLength)
{
    if (meterPerPx == 0)
        return QCoreApplication::translate("vemo", "Die Weglänge pro Pixel darf nicht 0 sein!");
    if (masse == 0)
        return QCoreApplication::translate("vemo", "Die Masse der Probeladung darf nicht 0 sein!");
    if (adaptiveStepLength == 0)
        return QCoreApplication::translate("vemo", "Die Schrittweite darf nicht 0 sein!");
    return QString();
}

bool startSpeedLimited(double startSpeedX, double startSpeedY)
{
    return std::hypot(startSpeedX, startSpeedY) >= Integration::kSpeedOfLight;
}

QString speedLimitNotice(double startSpeedX, double startSpeedY, Exact::Method method)
{
    if (!startSpeedLimited(startSpeedX, startSpeedY))
        return QString();
    if (method == Exact::Method::Exact)
        return QCoreApplication::translate("vemo",
            "Die Startgeschwindigkeit liegt nicht unter der Lichtgeschwindigkeit: gerechnet wird "
            "mit der größten Geschwindigkeit unter c in derselben Richtung.");
    return QCoreApplication::translate("vemo",
        "Die Startgeschwindigkeit liegt nicht unter der Lichtgeschwindigkeit: die Masse wird mit "
        "der größten Geschwindigkeit unter c gerechnet, die Geschwindigkeit selbst nicht "
        "begrenzt.");
}

QString endText(Integration::PathEnd end)
{
    switch (end) {
    case Integration::PathEnd::MaxSteps:
        return FlightReport::tr("maximale Schrittanzahl erreicht");
    case Integration::PathEnd::Stopper:
        return FlightReport::tr("von einer Metallplatte absorbiert");
    case Integration::PathEnd::OutOfRange:
        return FlightReport::tr("Koordinatenbereich verlassen");
    case Integration::PathEnd::NotFinite:
        return FlightReport::tr("keine endliche Zahl");
    }
    return QString();
}

double alternatingStepLimit(const Integration::FieldSnapshot &fields)
{
    double limit = 0;
    for (const Integration::EFieldSample &e : fields.eFields)
        limit = Integration::tighterStepLimit(limit, Integration::alternatingStepLimit(e.frequency));
    return limit;
}

QString stepLimitNote(Integration::PathEnd end, const QList<double> &times, double limit)
{
    if (end != Integration::PathEnd::MaxSteps || times.size() < 2)
        return QString();
    // The last step was as long as the limit allows (not shorter for another
    // reason, nor longer because the charge was outside the region).
    const double lastStep = times.at(times.size() - 1) - times.at(times.size() - 2);
    if (!(limit > 0) || !(lastStep <= limit * (1 + 1e-9)) || !(lastStep >= limit * (1 - 1e-9)))
        return QString();
    return FlightReport::tr("Die Schritte wurden in einem Wechselfeld auf ein Fünfzigstel der "
                            "Periode begrenzt (%1 s je Schritt).")
        .arg(formatGeneral(limit, 3, QLocale()));
}

int animationDurationMs(double pathLengthPx, double pxPerSec)
{
    // Defined for every input: a speed of 0 or a non-finite quotient would be
    // undefined when converted to int; such a duration is refused as 0 (the
    // time line keeps its previous duration), huge ones saturate.
    const double ms = pathLengthPx / pxPerSec * 1000.0;
    if (!std::isfinite(ms) || ms <= 0)
        return 0;
    if (ms >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(ms);
}

} // namespace FlightRun

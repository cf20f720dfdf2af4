#pragma once

// The layout of every record of an arrangement file, described once: one
// slot enum per record kind (the element's index in the record) and one
// table per kind of {slot, element type, JSON name, label, unit, step name}.
// The items' toData/fromData, the reader's layout check, the JSON form, the
// info text of vemo-cli and the undo history's step names all work from
// these; what else is known of each field kind is in fieldkinds.h.
//
// To add a value to a record: append a slot before Count in its enum, append
// its row to the table (static_asserts keep the two in step), write and read
// it in the item's toData/fromData. Readers of the old layout skip the extra
// trailing element; the reader here accepts records of the old length only
// as far as the file-format rules allow (see arrangementfile.cpp).

#include <QCoreApplication>
#include <QMetaType>

#include <iterator>

namespace Record {

// What an element holds and how it is checked, written and shown.
enum class ElementType {
    Kind, // int: the record kind of a field record (65537, 65538, 65539)
    Number, // double: a physical value or setting, any number
    Stacking, // double: the stacking value, finite
    Finite, // double: a physical value that must be finite (an alternation)
    Integer, // int (a double in a file must lie within the int range)
    Flag, // bool, shown as "ja"/"nein"
    Direction, // bool: into the plane (true) or out of it
    Point, // QPointF, in pixels
    Rect // QRectF, in pixels
};

struct Element
{
    int slot;
    ElementType type;
    const char *jsonName;
    const char *label; // German, context "VemoCli"; nullptr: not shown
    const char *unit; // appended to the value as it stands (" s", "°")
    // What a change of this value alone is called in the undo history
    // ("Zeit pro Schritt" in "Zeit pro Schritt ändern"), German, context
    // "ArrangementHistory"; nullptr: the history names it otherwise (the
    // geometry of a field, the probe's place) or never records it alone.
    const char *step = nullptr;
};

struct Layout
{
    const Element *elements;
    int count;
    int kind; // the field record kind, 0 for the scene and probe records
    // Elements after the first 'count' that this program knows: a record
    // may end anywhere between count and count + extra; further ones are
    // a later version's and are skipped.
    int extra = 0;
};

// The number of elements of a record of this layout that are kept and used.
constexpr int knownCount(const Layout &layout)
{
    return layout.count + layout.extra;
}

struct Scene
{
    enum Slot {
        TimePerStep,
        Steps,
        MeterPerPx,
        PxPerSec,
        TimeLineDuration,
        FlightPathVisible,
        Count
    };
};

struct Probe
{
    enum Slot {
        Masse,
        Charge,
        StartSpeedX,
        StartSpeedY,
        Pos,
        AdaptiveStepLength,
        AdaptiveStepControl,
        Count
    };
};

// The slots every field record begins with.
struct Field
{
    enum Slot { Kind, Pos, Rect, Z, CommonCount };
};

struct EField
{
    // Frequency and phase follow the described six elements only in the
    // record of an alternating region: a static one is written as before,
    // and a reader that knows only six elements sees a static field.
    enum Slot {
        Kind,
        Pos,
        Rect,
        Z,
        Rotation,
        FieldPower,
        Count,
        Frequency = Count,
        Phase,
        ExtendedCount
    };
};

struct BField
{
    // A magnetic region is not turned: its record has no angle.
    enum Slot { Kind, Pos, Rect, Z, DirectionIntoPlane, FluxDensity, Count };
};

struct Stopper
{
    enum Slot { Kind, Pos, Rect, Z, Rotation, Count };
};

// The record of the arrangement's further settings, after the field records
// (see arrangementfile.h): all three elements are Int.
struct Settings
{
    enum Slot { Kind, Version, Method, Count };
};

// The record of a particle beam sent from the probe's start (see beam.h):
// how many particles, the speed spread in percent and the direction spread
// in degrees (both either side of the probe's start), and an optional second
// particle (rest mass, charge) with its share in percent.
struct Beam
{
    enum Slot {
        Kind,
        Version,
        Particles,
        SpeedSpread,
        AngleSpread,
        SecondMasse,
        SecondCharge,
        SecondShare,
        Count
    };
};

// The record of a measurement series' settings, after the settings record,
// written only once the user set up a series (see arrangementfile.h). A
// quantity's region and the plate are indices into the fields in ascending
// stacking order (-1 for none); the three choices are the numbers of
// Series::Varied, Series::Measured and Series::Fit.
struct SeriesSettings
{
    enum Slot {
        Kind,
        Version,
        Varied,
        Region,
        From,
        To,
        Steps,
        Logarithmic,
        Measured,
        Plate,
        Fit,
        Linearised,
        Count
    };
};

// The field records' kinds: the item types of the homogeneous electric
// field, the homogeneous magnetic field and the plate.
constexpr int kEFieldKind = 65537;
constexpr int kBFieldKind = 65538;
constexpr int kStopperKind = 65539;
// None of the field kinds, so that a reader that knows only those skips it.
constexpr int kSettingsKind = 65792;
// The beam's record, also none of the field kinds.
constexpr int kBeamKind = 65794;
// The series record's kind, likewise none of the field kinds.
constexpr int kSeriesKind = 65793;

// The JSON name of the kind, the same in every field record.
constexpr const char *kKindJsonName = "type";

// clang-format off
#define VEMO_FIELD_COMMON(R)                                                                       \
    { R::Kind, ElementType::Kind, kKindJsonName, nullptr, "" },                                           \
    { R::Pos, ElementType::Point, "pos", QT_TRANSLATE_NOOP("VemoCli", "Position:"), "" },         \
    { R::Rect, ElementType::Rect, "rect", QT_TRANSLATE_NOOP("VemoCli", "Rechteck:"), "" },        \
    { R::Z, ElementType::Stacking, "z", "z:", "" }

inline constexpr Element kSceneElements[] = {
    { Scene::TimePerStep, ElementType::Number, "timePerStep",
      QT_TRANSLATE_NOOP("VemoCli", "Zeit pro Schritt:"), " s",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Zeit pro Schritt") },
    { Scene::Steps, ElementType::Integer, "steps",
      QT_TRANSLATE_NOOP("VemoCli", "Maximale Schrittanzahl:"), "",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Maximale Schrittanzahl") },
    { Scene::MeterPerPx, ElementType::Number, "meterPerPx",
      QT_TRANSLATE_NOOP("VemoCli", "Ein Pixel entspricht:"), " m",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Längenmaßstab") },
    { Scene::PxPerSec, ElementType::Number, "pxPerSec",
      QT_TRANSLATE_NOOP("VemoCli", "Simulationsgeschwindigkeit:"), " px/s",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Simulationsgeschwindigkeit") },
    { Scene::TimeLineDuration, ElementType::Integer, "timeLineDuration",
      QT_TRANSLATE_NOOP("VemoCli", "Dauer der Animation:"), " ms",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Dauer der Animation") },
    { Scene::FlightPathVisible, ElementType::Flag, "flightPathVisible",
      QT_TRANSLATE_NOOP("VemoCli", "Flugbahn anzeigen:"), "",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Flugbahn anzeigen") },
};

inline constexpr Element kProbeElements[] = {
    { Probe::Masse, ElementType::Number, "masse", QT_TRANSLATE_NOOP("VemoCli", "Masse:"), " kg",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Masse") },
    { Probe::Charge, ElementType::Number, "charge", QT_TRANSLATE_NOOP("VemoCli", "Ladung:"),
      QT_TRANSLATE_NOOP("VemoCli", " As"), QT_TRANSLATE_NOOP("ArrangementHistory", "Ladung") },
    { Probe::StartSpeedX, ElementType::Number, "startSpeedX",
      QT_TRANSLATE_NOOP("VemoCli", "Startgeschwindigkeit x:"), " m/s",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Startgeschwindigkeit x") },
    { Probe::StartSpeedY, ElementType::Number, "startSpeedY",
      QT_TRANSLATE_NOOP("VemoCli", "Startgeschwindigkeit y:"), " m/s",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Startgeschwindigkeit y") },
    { Probe::Pos, ElementType::Point, "pos", QT_TRANSLATE_NOOP("VemoCli", "Position:"), "" },
    { Probe::AdaptiveStepLength, ElementType::Number, "adaptiveStepLength",
      QT_TRANSLATE_NOOP("VemoCli", "Schrittlänge:"), " px",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Schrittlänge") },
    { Probe::AdaptiveStepControl, ElementType::Flag, "adaptiveStepControl",
      QT_TRANSLATE_NOOP("VemoCli", "Automatische Schrittlänge:"), "",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Automatische Schrittlänge") },
};

inline constexpr Element kEFieldElements[] = {
    VEMO_FIELD_COMMON(EField),
    { EField::Rotation, ElementType::Integer, "rotation",
      QT_TRANSLATE_NOOP("VemoCli", "Rotation:"), "°" },
    { EField::FieldPower, ElementType::Number, "fieldPower",
      QT_TRANSLATE_NOOP("VemoCli", "Feldstärke(E):"), " V/m",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Feldstärke") },
    { EField::Frequency, ElementType::Finite, "frequency",
      QT_TRANSLATE_NOOP("VemoCli", "Frequenz(f):"), " Hz",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Frequenz") },
    { EField::Phase, ElementType::Finite, "phase",
      QT_TRANSLATE_NOOP("VemoCli", "Phase(φ):"), " °",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Phase") },
};

inline constexpr Element kBFieldElements[] = {
    VEMO_FIELD_COMMON(BField),
    { BField::DirectionIntoPlane, ElementType::Direction, "directionIntoPlane",
      QT_TRANSLATE_NOOP("VemoCli", "Feldrichtung:"), "",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Richtung") },
    { BField::FluxDensity, ElementType::Number, "fluxDensity",
      QT_TRANSLATE_NOOP("VemoCli", "Flussdichte(B):"), " T",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Flussdichte") },
};

inline constexpr Element kStopperElements[] = {
    VEMO_FIELD_COMMON(Stopper),
    { Stopper::Rotation, ElementType::Integer, "rotation",
      QT_TRANSLATE_NOOP("VemoCli", "Rotation:"), "°" },
};

// Not shown by the info text nor held by the JSON form.
inline constexpr Element kSettingsElements[] = {
    { Settings::Kind, ElementType::Kind, kKindJsonName, nullptr, "" },
    { Settings::Version, ElementType::Integer, "version", nullptr, "" },
    { Settings::Method, ElementType::Integer, "method", nullptr, "",
      QT_TRANSLATE_NOOP("ArrangementHistory", "Rechenverfahren") },
};

// Shown by the info text under its own heading; the JSON form's "beam".
inline constexpr Element kBeamElements[] = {
    { Beam::Kind, ElementType::Kind, kKindJsonName, nullptr, "" },
    { Beam::Version, ElementType::Integer, "version", nullptr, "" },
    { Beam::Particles, ElementType::Integer, "particles",
      QT_TRANSLATE_NOOP("VemoCli", "Anzahl der Teilchen:"), "" },
    { Beam::SpeedSpread, ElementType::Finite, "speedSpread",
      QT_TRANSLATE_NOOP("VemoCli", "Streuung der Geschwindigkeit:"), " %" },
    { Beam::AngleSpread, ElementType::Finite, "angleSpread",
      QT_TRANSLATE_NOOP("VemoCli", "Streuung der Richtung:"), " °" },
    { Beam::SecondMasse, ElementType::Finite, "secondMasse",
      QT_TRANSLATE_NOOP("VemoCli", "Masse des zweiten Teilchens:"), " kg" },
    { Beam::SecondCharge, ElementType::Finite, "secondCharge",
      QT_TRANSLATE_NOOP("VemoCli", "Ladung des zweiten Teilchens:"),
      QT_TRANSLATE_NOOP("VemoCli", " As") },
    { Beam::SecondShare, ElementType::Finite, "secondShare",
      QT_TRANSLATE_NOOP("VemoCli", "Anteil des zweiten Teilchens:"), " %" },
};

// Held by the JSON form as its own object "series" (arrangementjson.cpp),
// not shown by the info text.
inline constexpr Element kSeriesElements[] = {
    { SeriesSettings::Kind, ElementType::Kind, kKindJsonName, nullptr, "" },
    { SeriesSettings::Version, ElementType::Integer, "version", nullptr, "" },
    { SeriesSettings::Varied, ElementType::Integer, "vary", nullptr, "" },
    { SeriesSettings::Region, ElementType::Integer, "region", nullptr, "" },
    { SeriesSettings::From, ElementType::Finite, "from", nullptr, "" },
    { SeriesSettings::To, ElementType::Finite, "to", nullptr, "" },
    { SeriesSettings::Steps, ElementType::Integer, "count", nullptr, "" },
    { SeriesSettings::Logarithmic, ElementType::Flag, "log", nullptr, "" },
    { SeriesSettings::Measured, ElementType::Integer, "measure", nullptr, "" },
    { SeriesSettings::Plate, ElementType::Integer, "plate", nullptr, "" },
    { SeriesSettings::Fit, ElementType::Integer, "fit", nullptr, "" },
    { SeriesSettings::Linearised, ElementType::Flag, "linearised", nullptr, "" },
};
#undef VEMO_FIELD_COMMON
// clang-format on

// Every table lists its slots in order, one row each.
template<int N> constexpr bool slotsInOrder(const Element (&elements)[N])
{
    for (int i = 0; i < N; ++i) {
        if (elements[i].slot != i)
            return false;
    }
    return true;
}
static_assert(slotsInOrder(kSceneElements) && std::size(kSceneElements) == Scene::Count);
static_assert(slotsInOrder(kProbeElements) && std::size(kProbeElements) == Probe::Count);
static_assert(slotsInOrder(kEFieldElements) && std::size(kEFieldElements) == EField::ExtendedCount);
static_assert(slotsInOrder(kBFieldElements) && std::size(kBFieldElements) == BField::Count);
static_assert(slotsInOrder(kStopperElements) && std::size(kStopperElements) == Stopper::Count);
static_assert(slotsInOrder(kSettingsElements) && std::size(kSettingsElements) == Settings::Count);
static_assert(slotsInOrder(kBeamElements) && std::size(kBeamElements) == Beam::Count);
static_assert(
    slotsInOrder(kSeriesElements) && std::size(kSeriesElements) == SeriesSettings::Count);
static_assert(
    int(EField::Z) == Field::Z && int(BField::Z) == Field::Z && int(Stopper::Z) == Field::Z,
    "every field record begins with kind, position, rectangle and stacking value");

inline constexpr Layout kSceneLayout { kSceneElements, Scene::Count, 0 };
inline constexpr Layout kProbeLayout { kProbeElements, Probe::Count, 0 };
// The field layouts' names and what else is known of each kind: fieldkinds.h.
inline constexpr Layout kEFieldLayout { kEFieldElements, EField::Count, kEFieldKind,
    EField::ExtendedCount - EField::Count };
inline constexpr Layout kBFieldLayout { kBFieldElements, BField::Count, kBFieldKind };
inline constexpr Layout kStopperLayout { kStopperElements, Stopper::Count, kStopperKind };

inline constexpr Layout kSettingsLayout { kSettingsElements, Settings::Count, kSettingsKind };

inline constexpr Layout kBeamLayout { kBeamElements, Beam::Count, kBeamKind };
inline constexpr Layout kSeriesLayout { kSeriesElements, SeriesSettings::Count, kSeriesKind };

inline constexpr const Layout *kFieldLayouts[]
    = { &kEFieldLayout, &kBFieldLayout, &kStopperLayout };

// The layout of a field record kind, nullptr for any other number.
constexpr const Layout *fieldLayout(int kind)
{
    for (const Layout *layout : kFieldLayouts) {
        if (layout->kind == kind)
            return layout;
    }
    return nullptr;
}

// The variant type an element of this type has in a record.
constexpr QMetaType::Type streamType(ElementType type)
{
    switch (type) {
    case ElementType::Kind:
    case ElementType::Integer:
        return QMetaType::Int;
    case ElementType::Number:
    case ElementType::Stacking:
    case ElementType::Finite:
        return QMetaType::Double;
    case ElementType::Flag:
    case ElementType::Direction:
        return QMetaType::Bool;
    case ElementType::Point:
        return QMetaType::QPointF;
    case ElementType::Rect:
        return QMetaType::QRectF;
    }
    return QMetaType::UnknownType;
}

} // namespace Record

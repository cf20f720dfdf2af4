#pragma once

// What the program knows of each field kind beyond its record's elements, one
// row per kind. The reader's kinds, the fitting of opened files to the
// controls, the calculation from records, vemo-cli's kind texts and the undo
// history's names read it here; fields/fielditemkinds.h adds, per row, the
// item and its editor. A new kind is a row in both tables (and its record
// layout, item and editor classes); HACKING.md lists what else it needs.

#include "core/controlranges.h"
#include "core/recordlayout.h"

#include <QCoreApplication>
#include <QString>

#include <iterator>

namespace FieldKinds {

// The translation context of the kinds' names.
constexpr const char *kContext = "FieldKinds";

// A text with the comment that tells it apart from the same German words
// used elsewhere (what QT_TRANSLATE_NOOP3 gives).
struct Text
{
    const char *source;
    const char *comment;
};

// A value of the kind's record that a control of its editor shows: a loaded
// value is fitted to that control (fitToControl), and one that is not a
// number becomes a new item's value, which is also what an element that a
// record leaves out holds (a static region's frequency and phase).
struct FittedValue
{
    int slot;
    ControlRange range;
    double newItemValue;
};

// A kind that does not turn has this instead of the slot of its angle.
constexpr int kNoRotation = -1;

struct FieldKind
{
    // The record; its kind number is the item's type().
    const Record::Layout *layout;
    // German, context kContext: the name at the start of a text ("Magnetfeld:
    // Flussdichte ändern", vemo-cli's list of fields) and inside one
    // ("Magnetfeld löschen"). German writes both alike; English does not.
    const char *name;
    Text nameInText;
    // The slot of the angle (whole degrees); kNoRotation: the kind does not
    // turn (no angle in its record, no rotation control, the wheel passes it
    // by, the view zooms over it).
    int rotationSlot;
    // The size controls of the editor: what the user may enter (the range's
    // minimum is the entry minimum). Without a height control a loaded or
    // handed height stays as it is (the plate keeps its drawn height).
    ControlRange width;
    bool editsHeight;
    ControlRange height;
    // The height of a new item, which a record is then applied to (its width
    // and position are 0); the plate is built 10 px high.
    double newItemHeight;
    // How far the bounding rectangle reaches beyond the left and top edges
    // (the outer pen's width).
    double margin;
    // The kind's own values that controls show, in slot order.
    const FittedValue *values;
    int valueCount;
};

// clang-format off
inline constexpr FittedValue kEFieldValues[] = {
    { Record::EField::FieldPower, ControlRanges::kFieldPower, 10 },
    { Record::EField::Frequency, ControlRanges::kFrequency, 0 },
    { Record::EField::Phase, ControlRanges::kPhase, 0 },
};
inline constexpr FittedValue kBFieldValues[] = {
    { Record::BField::FluxDensity, ControlRanges::kFluxDensity, 2e-5 },
};

inline constexpr FieldKind kFieldKinds[] = {
    { &Record::kEFieldLayout, QT_TRANSLATE_NOOP("FieldKinds", "Elektrisches Feld"),
      QT_TRANSLATE_NOOP3("FieldKinds", "Elektrisches Feld", "inside a text"),
      Record::EField::Rotation, ControlRanges::kFieldWidth, true, ControlRanges::kFieldHeight, 0, 2,
      kEFieldValues, int(std::size(kEFieldValues)) },
    { &Record::kBFieldLayout, QT_TRANSLATE_NOOP("FieldKinds", "Magnetfeld"),
      QT_TRANSLATE_NOOP3("FieldKinds", "Magnetfeld", "inside a text"),
      kNoRotation, ControlRanges::kFieldWidth, true, ControlRanges::kFieldHeight, 0, 2,
      kBFieldValues, int(std::size(kBFieldValues)) },
    { &Record::kStopperLayout, QT_TRANSLATE_NOOP("FieldKinds", "Metallplatte"),
      QT_TRANSLATE_NOOP3("FieldKinds", "Metallplatte", "inside a text"),
      Record::Stopper::Rotation, ControlRanges::kFieldWidth, false, {}, 10, 0,
      nullptr, 0 },
};
// clang-format on

// Every field layout has its row, in the same order.
constexpr bool rowsFollowLayouts()
{
    if (std::size(kFieldKinds) != std::size(Record::kFieldLayouts))
        return false;
    for (std::size_t i = 0; i < std::size(kFieldKinds); ++i) {
        if (kFieldKinds[i].layout != Record::kFieldLayouts[i])
            return false;
    }
    return true;
}
static_assert(rowsFollowLayouts(), "one row per field record layout");

// The row of a field record kind (an item's type()); nullptr for any other number.
constexpr const FieldKind *fieldKind(int kind)
{
    for (const FieldKind &row : kFieldKinds) {
        if (row.layout->kind == kind)
            return &row;
    }
    return nullptr;
}

// Whether items of this kind turn; false for a number that is no field kind.
constexpr bool turns(int kind)
{
    const FieldKind *row = fieldKind(kind);
    return row && row->rotationSlot != kNoRotation;
}

inline QString name(const FieldKind &row)
{
    return QCoreApplication::translate(kContext, row.name);
}

inline QString nameInText(const FieldKind &row)
{
    return QCoreApplication::translate(kContext, row.nameInText.source, row.nameInText.comment);
}

} // namespace FieldKinds

#pragma once

#include "core/fieldkinds.h"

class FieldItem;
class QGraphicsItem;
class QWidget;

// The window's side of each field kind, beside its row of
// core/fieldkinds.h: how an item of the kind is made and what edits it.
struct FieldItemKind
{
    const FieldKinds::FieldKind *kind;
    // A new item as a record is applied to: at the origin, its width 0 and
    // its height the row's newItemHeight, with a new item's values.
    FieldItem *(*newItem)();
    // The item's editor, bound to it (FieldItem::editorWidget builds it on
    // the first request).
    QWidget *(*newEditor)(FieldItem *item);
    // The key of the item's "Was ist das?" text (widgets/whatsthis.cpp).
    const char *whatsThisKey;
};

// One row per field kind, in the order of FieldKinds::kFieldKinds.
extern const FieldItemKind kFieldItemKinds[];
extern const int kFieldItemKindCount;

// The row of an item's type() or a record's kind; nullptr for anything else.
const FieldItemKind *fieldItemKind(int type);

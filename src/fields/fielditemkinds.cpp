/*
 * Ties each field kind of the core's table to a function that makes a new item, one that builds
 * its editor, and a text key. The static_asserts stop the build when the row count or an item
 * class's place in the core table no longer matches. FieldItem::editorWidget and isFieldItem find
 * their row by the item's type() through fieldItemKind.
 */
#include "fields/fielditemkinds.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "widgets/homobfieldwidget.h"
#include "widgets/homoefieldwidget.h"
#include "widgets/stopperwidget.h"

#include <iterator>

namespace {

template<typename Editor, typename Item> QWidget *editorOf(FieldItem *item)
{
    // The cast is unchecked, so a row must pair an editor with its own item class. The editor gets
    // no parent; FieldItem's destructor deletes it.
    return new Editor(nullptr, Qt::WindowFlags(), static_cast<Item *>(item));
}

template<typename Item> constexpr const FieldKinds::FieldKind *kindOf()
{
    return FieldKinds::fieldKind(Item::Type);
}

} // namespace

// clang-format off
const FieldItemKind kFieldItemKinds[] = {
    { kindOf<HomoEFieldItem>(),
      []() -> FieldItem * { return new HomoEFieldItem(QRectF(0, 0, 0, 0)); },
      editorOf<HomoEFieldWidget, HomoEFieldItem>, "scene:electricField" },
    { kindOf<HomoBFieldItem>(),
      []() -> FieldItem * { return new HomoBFieldItem(QRectF(0, 0, 0, 0)); },
      editorOf<HomoBFieldWidget, HomoBFieldItem>, "scene:magneticField" },
    { kindOf<StopperItem>(),
      []() -> FieldItem * { return new StopperItem(QPointF(0, 0), QPointF(0, 0)); },
      editorOf<StopperWidget, StopperItem>, "scene:plate" },
};
// clang-format on

const int kFieldItemKindCount = int(std::size(kFieldItemKinds));

// Every item class is a kind of the core's table, in its order.
static_assert(std::size(kFieldItemKinds) == std::size(FieldKinds::kFieldKinds));
static_assert(kindOf<HomoEFieldItem>() == &FieldKinds::kFieldKinds[0]);
static_assert(kindOf<HomoBFieldItem>() == &FieldKinds::kFieldKinds[1]);
static_assert(kindOf<StopperItem>() == &FieldKinds::kFieldKinds[2]);

const FieldItemKind *fieldItemKind(int type)
{
    for (const FieldItemKind &row : kFieldItemKinds) {
        // Type 65538, for example, is HomoBFieldItem's and ends at the second row.
        if (row.kind->layout->kind == type)
            return &row;
    }
    return nullptr;
}

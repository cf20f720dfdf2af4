#ifndef WHATSTHIS_H
#define WHATSTHIS_H

#include <QList>
#include <QString>

class QGraphicsItem;
class QWidget;

// The "Was ist das?" texts (Shift+F1) of the docks' and editors' fields. The
// handbook explains every field with the same words, the English handbook
// with the English ones; a test keeps them together. Keys are German, as the
// forms write them; a translated label still finds its text.
namespace WhatsThis {

struct Entry
{
    const char *key; // an object name, a row label, or "Group/row label"
    const char *text; // German; text() gives it in the installed language
};

// The entry's text in the language the application shows.
QString text(const Entry &entry);

// Every text, in the order the handbook lists them (in German).
const QList<Entry> &entries();

// The text for a field, found by its object name, by "group title/row label",
// by its row label, or by its own button text; empty when none matches.
QString textFor(const QWidget *field);

// The text of the label in front of the field's row, or empty.
QString rowLabelText(const QWidget *field);

// The data key under which a scene decoration (probe, flight path, axes,
// kept paths, vector arrows) carries the key of its entry; field items are
// known by their kind and resize handles by their mark.
constexpr int kSceneItemKey = 2;

// The text for an item of the scene, or empty for an item without one.
QString sceneItemText(const QGraphicsItem *item);

// Gives every field below 'root' its text (labels of the rows too).
void apply(QWidget *root);

// The widgets below 'root' a user can read a value from or type one into:
// spin boxes, combo boxes, buttons, line edits and the value cells of rows.
QList<QWidget *> fieldsOf(QWidget *root);

} // namespace WhatsThis

#endif

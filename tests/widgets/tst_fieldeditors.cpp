/*
 * Drives the editor widgets of electric, magnetic and plate field items in both directions:
 * entries made with simulated keys and clicks are checked on the item, and values set on the item
 * are checked in the editor. Controls are looked up by group title and grid row, so the row
 * numbers used throughout depend on the layout that the first tables pin down. Most tests run per
 * table row, with a matching data function supplying the columns. The later tests destroy item,
 * scene or dock in different orders and check that the editor goes with whichever owner dies first
 * and that nothing is left dangling.
 */
#include "testsupport.h"

#include "core/arrangementfile.h"
#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "widgets/expdoublespinbox.h"

#include <QButtonGroup>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsSceneWheelEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionGraphicsItem>
#include <QVBoxLayout>

#include <memory>

namespace {

// Travels through the test tables as a QVariant and decides which static_cast to a concrete item
// class is valid, so a row's kind must match the item it builds.
enum Kind { Electric, Magnetic, Plate };

// A new item that then receives its rectangle, as the scene's drawing and
// the file reading give it: its editor shows what the item announces after
// the editor was built.
FieldItem *makeItem(Kind kind, const QRectF &rect = QRectF(0, 0, 100, 60))
{
    // Stays null only if a kind has no case below, and the rectangle call would then dereference
    // it; a new kind needs its own case here.
    FieldItem *item = nullptr;
    switch (kind) {
    case Electric:
        item = new HomoEFieldItem(QRectF());
        break;
    case Magnetic:
        item = new HomoBFieldItem(QRectF());
        break;
    case Plate:
        item = new StopperItem(QPointF(0, 0), QPointF(0, 0));
        break;
    }
    // The item has neither parent nor scene yet, so the caller owns it: keep it in a unique_ptr or
    // hand it to a scene with addItem, which takes ownership.
    item->setRectF(rect);
    return item;
}

const char *kindName(Kind kind)
{
    return kind == Electric ? "E" : kind == Magnetic ? "B" : "plate";
}

// Searches all descendants and returns the first box whose title matches exactly, or null, so a
// changed title makes the lookups fail instead of finding another group.
QGroupBox *group(QWidget *editor, const QString &title)
{
    const QList<QGroupBox *> boxes = editor->findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes) {
        if (box->title() == title)
            return box;
    }
    return nullptr;
}

// Gives null for a missing group, a layout that is not a grid or an empty position, which lets
// callers report the failure with QVERIFY. In the spin box rows, column 0 holds the label and
// column 1 the control.
QLayoutItem *cell(QWidget *editor, const QString &title, int row, int column)
{
    QGroupBox *box = group(editor, title);
    auto *grid = box ? qobject_cast<QGridLayout *>(box->layout()) : nullptr;
    return grid ? grid->itemAtPosition(row, column) : nullptr;
}

// Also null when the widget is not a T. Ask for QAbstractSpinBox where the row may hold either a
// whole-number or a decimal box.
template<class T> T *control(QWidget *editor, const QString &title, int row)
{
    QLayoutItem *item = cell(editor, title, row, 1);
    return item ? qobject_cast<T *>(item->widget()) : nullptr;
}

// QAbstractSpinBox::lineEdit() is protected, so the embedded edit is found as a child instead.
QLineEdit *editOf(QAbstractSpinBox *box)
{
    return box->findChild<QLineEdit *>();
}

// Replaces the text of a spin box as a user would, without finishing the entry.
void typeInto(QAbstractSpinBox *box, const QString &text)
{
    // Selecting everything first lets one Backspace remove the old number; otherwise a typed 120
    // would mix with the digits of a 100 already there.
    QLineEdit *edit = editOf(box);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// An electric field that records what reaches its width slot.
class WidthRecordingField : public HomoEFieldItem
{
public:
    using HomoEFieldItem::HomoEFieldItem;
    // Records before forwarding, so a call counts whatever the base class makes of the value.
    void setRectFWidth(double newWidth) override
    {
        widths << newWidth;
        HomoEFieldItem::setRectFWidth(newWidth);
    }
    // Widths in call order, including those sent while the editor is being filled; clear it before
    // the step under test.
    QList<double> widths;
};

} // namespace

// Must stand at global scope, outside the unnamed namespace; addColumn and QFETCH need it to carry
// a Kind.
Q_DECLARE_METATYPE(Kind)

class TestFieldEditors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot named like a test plus _data first, then the test once for each row it
    // added. The pairs must keep matching names.
    void rows_data();
    void rows();
    void layoutOfGroups_data();
    void layoutOfGroups();
    void directionPair();
    void tabOrder_data();
    void tabOrder();

    void typedWidthNeedsFinishing();
    void typedValuesReachItem_data();
    void typedValuesReachItem();
    void negativeStrengthNeverReachesItem();
    void announcedValuesClampedAndRounded_data();
    void announcedValuesClampedAndRounded();
    void positionClampedOnceSceneReports();
    void sizeBelowMinimumShown_data();
    void sizeBelowMinimumShown();
    void rotationBoxWraps();
    void outOfPlaneShownAndClicked();

    void editorDiesWithItem_data();
    void editorDiesWithItem();
    void dockDestroyedBeforeItem();
    void deletedWhileTyping_data();
    void deletedWhileTyping();
};

void TestFieldEditors::rows_data()
{
    // The values streamed into each row must follow this column order and these exact types, and
    // the test fetches them by these names.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("className");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("statusTip");

    // The class names below are compared with the meta-object's className(), so they must be
    // spelled exactly as the classes are declared.
    const QString geo = QStringLiteral("Geometrie");
    const QString consts = QStringLiteral("Feldkonstanten");
    const QString spin = QStringLiteral("WholeSpinBox");
    const QString dbl = QStringLiteral("DecimalSpinBox");
    const QString exp = QStringLiteral("ExpDoubleSpinBox");
    const QString px = QStringLiteral(" px");
    const QString deg = QStringLiteral("°");

    QTest::newRow("E rotation") << Electric << geo << 0 << "Rotation:" << spin << 0.0 << 359.0 << 0
                                << deg << "";
    QTest::newRow("E x") << Electric << geo << 1 << "x:" << dbl << -5000.0 << 5000.0 << 2 << px
                         << "";
    QTest::newRow("E y") << Electric << geo << 2 << "y:" << dbl << -5000.0 << 5000.0 << 2 << px
                         << "";
    QTest::newRow("E width") << Electric << geo << 3 << "Breite(l):" << dbl << 20.0 << 5000.0 << 2
                             << px << "";
    QTest::newRow("E height") << Electric << geo << 4 << "Höhe(d):" << dbl << 30.0 << 5000.0 << 2
                              << px << "";
    // QDoubleSpinBox rounds its value to its decimals, so the 35 lets a strength such as 1e-30
    // survive instead of becoming 0. How many digits are displayed is a separate setting, checked
    // as 3 in rows().
    QTest::newRow("E strength") << Electric << consts << 0 << "Feldstärke(E):" << exp << 0.0
                                << 1e200 << 35 << " V/m"
                                << "";

    // The magnetic editor has no rotation, so each geometry row sits one higher than in the
    // electric editor: x is row 0 instead of 1.
    QTest::newRow("B x") << Magnetic << geo << 0 << "x:" << dbl << -5000.0 << 5000.0 << 2 << px
                         << "";
    QTest::newRow("B y") << Magnetic << geo << 1 << "y:" << dbl << -5000.0 << 5000.0 << 2 << px
                         << "Position des Feldes in y-Richtung";
    QTest::newRow("B width") << Magnetic << geo << 2 << "Breite(l):" << dbl << 20.0 << 5000.0 << 2
                             << px << "";
    QTest::newRow("B height") << Magnetic << geo << 3 << "Höhe(d):" << dbl << 30.0 << 5000.0 << 2
                              << px << "";
    // The tip is compared character by character, and this is the one row whose label must carry
    // the tip as well as its box.
    QTest::newRow("B flux density")
        << Magnetic << consts << 0 << "Flussdichte(B):" << exp << 0.0 << 1e200 << 40 << " T"
        << "Die Manetische Flussdichte B in Tesla";

    // The plate offers a width but no height, and it has no constants group.
    QTest::newRow("plate rotation")
        << Plate << geo << 0 << "Rotation:" << spin << 0.0 << 359.0 << 0 << deg << "";
    QTest::newRow("plate x") << Plate << geo << 1 << "x:" << dbl << -5000.0 << 5000.0 << 2 << px
                             << "";
    QTest::newRow("plate y") << Plate << geo << 2 << "y:" << dbl << -5000.0 << 5000.0 << 2 << px
                             << "";
    QTest::newRow("plate width") << Plate << geo << 3 << "Breite:" << dbl << 20.0 << 5000.0 << 2
                                 << px << "";
}

void TestFieldEditors::rows()
{
    QFETCH(Kind, kind);
    QFETCH(QString, title);
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, className);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, decimals);
    QFETCH(QString, suffix);
    QFETCH(QString, statusTip);
    // The item never enters a scene, so the test owns it; the unique_ptr also frees it when a
    // failed check returns early.
    const std::unique_ptr<FieldItem> item(makeItem(kind));
    QWidget *editor = item->editorWidget();

    QLayoutItem *labelCell = cell(editor, title, row, 0);
    QVERIFY(labelCell);
    auto *text = qobject_cast<QLabel *>(labelCell->widget());
    QVERIFY(text);
    QCOMPARE(text->text(), label);
    QCOMPARE(labelCell->alignment(), Qt::AlignRight);

    auto *box = control<QAbstractSpinBox>(editor, title, row);
    QVERIFY(box);
    QCOMPARE(QString::fromLatin1(box->metaObject()->className()), className);
    // An empty alignment means the control fills its cell, while the label beside it is pushed to
    // the right.
    QCOMPARE(cell(editor, title, row, 1)->alignment(), Qt::Alignment());
    // With tracking off, typed digits are reported only once the entry is finished;
    // typedWidthNeedsFinishing depends on this.
    QVERIFY(!box->keyboardTracking());
    // Only the rotation box wraps, so stepping past 359 leads to 0; a position or size stops at
    // its limit.
    QCOMPARE(box->wrapping(), className == QLatin1String("WholeSpinBox"));
    QCOMPARE(box->statusTip(), statusTip);
    // Whole-number boxes have int limits, converted here so that both box types can share the
    // double columns. The decimals column is not checked for them.
    if (auto *whole = qobject_cast<QSpinBox *>(box)) {
        QCOMPARE(double(whole->minimum()), minimum);
        QCOMPARE(double(whole->maximum()), maximum);
        QCOMPARE(whole->suffix(), suffix);
    } else {
        auto *real = qobject_cast<QDoubleSpinBox *>(box);
        QVERIFY(real);
        QCOMPARE(real->minimum(), minimum);
        QCOMPARE(real->maximum(), maximum);
        QCOMPARE(real->decimals(), decimals);
        QCOMPARE(real->suffix(), suffix);
        if (auto *e = qobject_cast<ExpDoubleSpinBox *>(box))
            QCOMPARE(e->displayDecimals(), 3);
    }
    if (label == QLatin1String("Flussdichte(B):"))
        QCOMPARE(text->statusTip(), statusTip);
}

void TestFieldEditors::layoutOfGroups_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("groups");
    // Counted through all descendants. The magnetic 5 are four geometry boxes and the flux
    // density; the plate's 4 are rotation, x, y and width, which leaves none for its beam group.
    QTest::addColumn<int>("spinBoxes");
    // The electric editor's seventh box is the plate voltage beside the
    // strength; frequency and phase of an alternating field follow.
    QTest::newRow("E") << Electric << QStringList({ "Geometrie", "Feldkonstanten" }) << 9;
    QTest::newRow("B") << Magnetic << QStringList({ "Geometrie", "Feldrichtung", "Feldkonstanten" })
                       << 5;
    QTest::newRow("plate") << Plate << QStringList({ "Geometrie", "Teilchenstrahl" }) << 4;
}

void TestFieldEditors::layoutOfGroups()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, groups);
    QFETCH(int, spinBoxes);
    const std::unique_ptr<FieldItem> item(makeItem(kind));
    QWidget *editor = item->editorWidget();
    // A fresh editor is a window of its own until a dock adopts it, so until then no parent widget
    // would delete it.
    QVERIFY(!editor->parent());
    auto *column = qobject_cast<QVBoxLayout *>(editor->layout());
    QVERIFY(column);
    // One entry more than the groups, for the stretch that has to come last.
    QCOMPARE(column->count(), groups.size() + 1);
    for (int i = 0; i < groups.size(); ++i) {
        auto *box = qobject_cast<QGroupBox *>(column->itemAt(i)->widget());
        QVERIFY(box);
        QCOMPARE(box->title(), groups[i]);
    }
    QVERIFY(column->itemAt(groups.size())->spacerItem()); // the stretch
    QCOMPARE(editor->findChildren<QAbstractSpinBox *>().size(), spinBoxes);
}

void TestFieldEditors::directionPair()
{
    HomoBFieldItem item(QRectF(0, 0, 100, 60));
    QWidget *editor = item.editorWidget();
    // The radio buttons sit in column 0, one per row, so control(), which reads column 1, cannot
    // find them.
    QLayoutItem *first = cell(editor, QStringLiteral("Feldrichtung"), 0, 0);
    QLayoutItem *second = cell(editor, QStringLiteral("Feldrichtung"), 1, 0);
    QVERIFY(first && second);
    auto *into = qobject_cast<QRadioButton *>(first->widget());
    auto *outOf = qobject_cast<QRadioButton *>(second->widget());
    QVERIFY(into && outOf);
    QCOMPARE(into->text(), QStringLiteral("in die Ebene hinein"));
    QCOMPARE(outOf->text(), QStringLiteral("aus der Ebene heraus"));
    // Sharing one exclusive button group makes checking one button uncheck the other, which the
    // click test relies on.
    QVERIFY(into->group() && into->group() == outOf->group());
    QVERIFY(into->group()->exclusive());
    // A new magnetic item points into the plane, and its editor must agree before anyone has
    // touched it.
    QVERIFY(into->isChecked());
    QVERIFY(!outOf->isChecked());
}

void TestFieldEditors::tabOrder_data()
{
    QTest::addColumn<Kind>("kind");
    // Counts the rows of the geometry group only. Five rows mean focus on row 0 and then four Tab
    // presses.
    QTest::addColumn<int>("rows");
    QTest::newRow("E") << Electric << 5;
    QTest::newRow("B") << Magnetic << 4;
    QTest::newRow("plate") << Plate << 4;
}

void TestFieldEditors::tabOrder()
{
    QFETCH(Kind, kind);
    QFETCH(int, rows);
    const std::unique_ptr<FieldItem> item(makeItem(kind));
    QWidget *editor = item->editorWidget();
    editor->show();
    // Keyboard focus exists only in an active window; without the wait, focusWidget() could still
    // be null when the first Tab is sent.
    QApplication::setActiveWindow(editor);
    QVERIFY(QTest::qWaitForWindowActive(editor));
    const QString geo = QStringLiteral("Geometrie");
    control<QAbstractSpinBox>(editor, geo, 0)->setFocus(Qt::TabFocusReason);
    for (int row = 1; row < rows; ++row) {
        // Tab goes to whatever has the focus now, so each step continues from the real chain and a
        // wrong jump shows up at its own row.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *expected = control<QAbstractSpinBox>(editor, geo, row);
        QWidget *focus = QApplication::focusWidget();
        // Accepts the focus on the spin box or on the line edit inside it.
        QVERIFY2(focus == expected || expected->isAncestorOf(focus),
            qPrintable(QStringLiteral("row %1").arg(row)));
    }
    editor->hide();
}

void TestFieldEditors::typedWidthNeedsFinishing()
{
    // Braces are needed: with parentheses around QRectF() this would declare a function instead of
    // an item. The item is built by hand because makeItem returns the plain class, which records
    // nothing.
    WidthRecordingField item { QRectF() };
    item.setRectF(QRectF(0, 0, 100, 60));
    auto *width = control<QDoubleSpinBox>(item.editorWidget(), QStringLiteral("Geometrie"), 3);
    QCOMPARE(width->value(), 100.0);
    item.widths.clear(); // the control's echo of the announced 100

    typeInto(width, QStringLiteral("120"));
    // The box already shows the complete text 120, yet nothing may have been sent; with keyboard
    // tracking on, the width would have arrived by now.
    QVERIFY(item.widths.isEmpty());
    QCOMPARE(item.rectF().width(), 100.0);

    QTest::keyClick(editOf(width), Qt::Key_Return);
    // Exactly one entry: if the new width travelled back through the box and out again, the list
    // would hold 120 twice.
    QCOMPARE(item.widths, QList<double>({ 120 }));
    QCOMPARE(item.rectF().width(), 120.0);
    QCOMPARE(width->value(), 120.0);
}

void TestFieldEditors::typedValuesReachItem_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    // The value read from the item afterwards, not the one shown in the box.
    QTest::addColumn<double>("expected");
    QTest::newRow("E height") << Electric << "Geometrie" << 4 << "75.5" << 75.5;
    QTest::newRow("E strength") << Electric << "Feldkonstanten" << 0 << "250" << 250.0;
    QTest::newRow("B flux density") << Magnetic << "Feldkonstanten" << 0 << "0.5" << 0.5;
    QTest::newRow("plate rotation") << Plate << "Geometrie" << 0 << "45" << 45.0;
    QTest::newRow("plate width") << Plate << "Geometrie" << 3 << "30" << 30.0;
    // 5 lies under the plate's minimum width of 20, so the entry is refused and the 100 from
    // makeItem stays.
    QTest::newRow("below the range keeps the value") << Plate << "Geometrie" << 3 << "5" << 100.0;
}

void TestFieldEditors::typedValuesReachItem()
{
    QFETCH(Kind, kind);
    QFETCH(QString, title);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(double, expected);
    const std::unique_ptr<FieldItem> item(makeItem(kind));
    auto *box = control<QAbstractSpinBox>(item->editorWidget(), title, row);
    QVERIFY(box);
    typeInto(box, typed);
    QTest::keyClick(editOf(box), Qt::Key_Return);

    // The order of these tests matters. The title comes first because the strength is in row 0,
    // like the rotation; then the only whole-number box is the rotation; row 4 is the electric
    // height and the rest counts as width. A new table row for x, y or the magnetic height, which
    // is row 3, would be read as a width and needs its own branch.
    double value = 0;
    if (title == QLatin1String("Feldkonstanten"))
        value = kind == Electric ? static_cast<HomoEFieldItem *>(item.get())->fieldPower()
                                 : static_cast<HomoBFieldItem *>(item.get())->fluxDensity();
    else if (qobject_cast<QSpinBox *>(box))
        value = item->rotation();
    else if (row == 4)
        value = item->rectF().height();
    else
        value = item->rectF().width();
    QCOMPARE(value, expected);
}

void TestFieldEditors::negativeStrengthNeverReachesItem()
{
    // Refused while typing or clamped to 0 on Enter: either way no negative
    // value is sent.
    HomoEFieldItem item { QRectF() };
    auto *strength
        = control<QAbstractSpinBox>(item.editorWidget(), QStringLiteral("Feldkonstanten"), 0);
    // Created after the editor, so values exchanged while it was built are not counted.
    QSignalSpy sent(&item, &HomoEFieldItem::fieldPowerChanged);
    typeInto(strength, QStringLiteral("-5"));
    QTest::keyClick(editOf(strength), Qt::Key_Return);
    // Needed besides the loop below, which passes without checking anything if no signal was sent.
    QVERIFY(item.fieldPower() >= 0);
    for (const QList<QVariant> &args : std::as_const(sent))
        QVERIFY(args.at(0).toDouble() >= 0);
}

void TestFieldEditors::announcedValuesClampedAndRounded_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("value");
    // What the item holds after the box has answered, while the next column is what the box shows.
    // For 123.456 the box rounds to two decimals and sends 123.46 back, so both end at 123.46.
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("shown");
    // The editor of a new item shows width 100 and height 60 (announced by the
    // constructor) and rotation 0.
    QTest::newRow("width rounded") << Electric << "width" << 123.456 << 123.46 << 123.46;
    // A size below what may be entered is shown as the item has it, and the
    // item keeps it.
    QTest::newRow("width below the range") << Magnetic << "width" << 5.0 << 5.0 << 5.0;
    QTest::newRow("height below the range") << Electric << "height" << 10.0 << 10.0 << 10.0;
    // Angles are shown modulo 360: 360 is shown as the 0 the box already
    // holds, so nothing goes back and the item keeps 360 (the direction of
    // 0); -1 is shown as 359 and comes back as that same direction.
    QTest::newRow("angle 360") << Electric << "rotation" << 360.0 << 360.0 << 0.0;
    // 400 modulo 360 is 40, which differs from the 0 in the box, so the box changes and sends 40
    // back to the item. That is the difference from the 360 row.
    QTest::newRow("angle 400") << Plate << "rotation" << 400.0 << 40.0 << 40.0;
    QTest::newRow("angle -1 from the wheel") << Plate << "wheel" << -1.0 << 359.0 << 359.0;
    // The strength box starts at 0, so -3 cannot be shown; both the box and the item must end at
    // 0.
    QTest::newRow("negative strength from a file") << Electric << "strength" << -3.0 << 0.0 << 0.0;
}

void TestFieldEditors::announcedValuesClampedAndRounded()
{
    QFETCH(Kind, kind);
    QFETCH(QString, change);
    QFETCH(double, value);
    QFETCH(double, expected);
    QFETCH(double, shown);
    QGraphicsScene scene;
    FieldItem *item = makeItem(kind);
    scene.addItem(item);
    QWidget *editor = item->editorWidget();
    const QString geo = QStringLiteral("Geometrie");
    // With the offset the magnetic width is row 2 and the height row 3, as in rows_data. The
    // rotation and strength branches do not use it.
    const int rowOffset = kind == Magnetic ? -1 : 0; // no rotation row
    double now = 0;
    QAbstractSpinBox *box = nullptr;
    if (change == QLatin1String("width")) {
        QRectF r = item->rectF();
        r.setWidth(value);
        item->setRectF(r);
        now = item->rectF().width();
        box = control<QAbstractSpinBox>(editor, geo, 3 + rowOffset);
    } else if (change == QLatin1String("height")) {
        QRectF r = item->rectF();
        r.setHeight(value);
        item->setRectF(r);
        now = item->rectF().height();
        box = control<QAbstractSpinBox>(editor, geo, 4 + rowOffset);
    } else if (change == QLatin1String("rotation")) {
        item->setRotation(int(value));
        now = item->rotation();
        box = control<QAbstractSpinBox>(editor, geo, 0);
    } else if (change == QLatin1String("wheel")) {
        QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
        // The point must lie on the item, which sits at the origin, because the scene passes a
        // wheel event to the items under it.
        event.setScenePos(QPointF(50, 5));
        // One notch backwards. With Shift held it turns the plate by one degree, from 0 to -1,
        // which the box shows as 359.
        event.setDelta(-120);
        event.setModifiers(Qt::ShiftModifier);
        // sendEvent delivers at once, so the rotation can be read on the next line without running
        // the event loop.
        QCoreApplication::sendEvent(&scene, &event);
        now = item->rotation();
        box = control<QAbstractSpinBox>(editor, geo, 0);
    } else if (change == QLatin1String("strength")) {
        auto *e = static_cast<HomoEFieldItem *>(item);
        e->setFieldPower(value);
        now = e->fieldPower();
        box = control<QAbstractSpinBox>(editor, QStringLiteral("Feldkonstanten"), 0);
    }
    // Also catches a misspelled change in the table, which matches no branch and leaves the box
    // null.
    QVERIFY(box);
    QCOMPARE(now, expected);
    if (auto *whole = qobject_cast<QSpinBox *>(box))
        QCOMPARE(double(whole->value()), shown);
    else
        QCOMPARE(qobject_cast<QDoubleSpinBox *>(box)->value(), shown);
}

void TestFieldEditors::positionClampedOnceSceneReports()
{
    SimulScene scene;
    auto *item = new HomoEFieldItem(QRectF(0, 0, 100, 60));
    scene.addItem(item);
    // QGraphicsScene emits changed from the event loop, not from setPos, so positions reach the
    // editor late. That is why the checks below use QTRY_COMPARE.
    connect(&scene, &QGraphicsScene::changed, item, &FieldItem::handleSceneChange);
    item->setPos(100, 30);
    auto *x = control<QDoubleSpinBox>(item->editorWidget(), QStringLiteral("Geometrie"), 1);
    QTRY_COMPARE(x->value(), 100.0);

    // 5200 is beyond the box's maximum of 5000. Once the move is reported, the box clamps it and
    // the changed value goes back to the item, which then sits at 5000.
    item->setScenePosX(5200);
    QCOMPARE(item->scenePos().x(), 5200.0); // until the scene reports the move
    QTRY_COMPARE(item->scenePos().x(), 5000.0);
    QCOMPARE(x->value(), 5000.0);
    // Sending the clamped x back must not disturb y.
    QCOMPARE(item->scenePos().y(), 30.0);

    // Once the editor shows 5000, a further drag stays where it is dragged.
    QSignalSpy announced(item, &FieldItem::ScenePosXChanged);
    // 5300 is clamped to the 5000 the box already holds, so its value does not change and nothing
    // is sent back to the item.
    item->setPos(5300, 30);
    QTRY_COMPARE(announced.count(), 1);
    // Gives a late write-back the chance to arrive, so that the next check would notice it.
    QCoreApplication::processEvents();
    QCOMPARE(item->scenePos().x(), 5300.0);
    QCOMPARE(x->value(), 5000.0);
}

void TestFieldEditors::sizeBelowMinimumShown_data()
{
    QTest::addColumn<QString>("example");
    // The item's type() value here, not the Kind enum of the other tables.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("minimum");
    // The shipped arrangements: the cyclotron's gap and frame plates, the
    // linear accelerator's gaps.
    QTest::newRow("cyclotron gap")
        << "zyklotron" << int(HomoEFieldItem::Type) << "height" << 10.0 << 30.0;
    QTest::newRow("cyclotron frame plate")
        << "zyklotron" << int(StopperItem::Type) << "width" << 10.0 << 20.0;
    QTest::newRow("linear accelerator gap")
        << "linearbeschleuniger" << int(HomoEFieldItem::Type) << "height" << 10.0 << 30.0;
}

// The editor shows what the region has, also below the size that may be
// entered; an entered size below it is still refused.
void TestFieldEditors::sizeBelowMinimumShown()
{
    QFETCH(QString, example);
    QFETCH(int, kind);
    QFETCH(QString, size);
    QFETCH(double, stored);
    QFETCH(double, minimum);
    // The macro must expand to a string literal, since it is joined with the slash at compile
    // time.
    QFile file(QStringLiteral(VEMO_EXAMPLES_DIR "/") + example + QStringLiteral(".vmo"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    ArrangementRecords records;
    QVERIFY(readArrangement(&file, &records));
    SimulScene scene;
    openArrangement(&scene, records);
    FieldItem *item = nullptr;
    const bool height = size == QLatin1String("height");
    // Keeps the last match; any would do, as each has the wanted type and size. The exact
    // comparison of doubles is fine for a size of 10, which a double holds exactly.
    for (QGraphicsItem *candidate : scene.items()) {
        if (candidate->type() == kind) {
            // The cast is valid only because the type was compared first, and the table lists
            // field types only.
            auto *field = static_cast<FieldItem *>(candidate);
            if ((height ? field->rectF().height() : field->rectF().width()) == stored)
                item = field;
        }
    }
    QVERIFY(item);
    const auto sizeOf = [&] { return height ? item->rectF().height() : item->rectF().width(); };
    QWidget *editor = item->editorWidget();
    editor->show();
    // Rows of the plate and electric editors. A magnetic item would need one less in each case
    // because it has no rotation row.
    const int row = kind == StopperItem::Type ? 3 : height ? 4 : 3;
    auto *box = control<QDoubleSpinBox>(editor, QStringLiteral("Geometrie"), row);
    QVERIFY(box);
    QCOMPARE(box->value(), stored);
    // A fixed text works because each table row stores 10; a row with another size would need its
    // own text.
    QCOMPARE(editOf(box)->text(), QStringLiteral("10.00 px"));
    QCOMPARE(sizeOf(), stored);

    // Below the minimum: refused, the region keeps its size.
    typeInto(box, QStringLiteral("15"));
    QTest::keyClick(editOf(box), Qt::Key_Return);
    QCOMPARE(sizeOf(), stored);
    QCOMPARE(box->value(), stored);
    // The step down stays, the step up goes to the least size that may be
    // entered.
    QTest::keyClick(editOf(box), Qt::Key_Down);
    QCOMPARE(sizeOf(), stored);
    // One step jumps from 10 straight to 20 or 30, not to 11.
    QTest::keyClick(editOf(box), Qt::Key_Up);
    QCOMPARE(sizeOf(), minimum);
    // A QDoubleSpinBox cannot hold a value under its minimum, so its range had to reach down to 10
    // while that was shown. Here the regular limit must be back.
    QCOMPARE(box->minimum(), minimum);
    // From there on the range is the editor's own.
    typeInto(box, QStringLiteral("15"));
    QTest::keyClick(editOf(box), Qt::Key_Return);
    QCOMPARE(sizeOf(), minimum);
    typeInto(box, QStringLiteral("45.5"));
    QTest::keyClick(editOf(box), Qt::Key_Return);
    QCOMPARE(sizeOf(), 45.5);
    editor->hide();
}

void TestFieldEditors::rotationBoxWraps()
{
    HomoEFieldItem item { QRectF() };
    item.setRotation(359);
    auto *rotation = control<QSpinBox>(item.editorWidget(), QStringLiteral("Geometrie"), 0);
    QCOMPARE(rotation->value(), 359);
    // The int overload is chosen because the checks below read the angle from the signal's
    // argument.
    QSignalSpy turned(&item, qOverload<int>(&FieldItem::rotationChanged));
    QTest::keyClick(rotation, Qt::Key_Up);
    // 359 plus one step wraps to 0, and the step down leads back to 359.
    QCOMPARE(item.rotation(), 0);
    QTest::keyClick(rotation, Qt::Key_Down);
    QCOMPARE(item.rotation(), 359);
    // One signal per key press; an echo between box and item would raise the count.
    QCOMPARE(turned.count(), 2);
    QCOMPARE(turned.at(0).at(0).toInt(), 0);
    QCOMPARE(turned.at(1).at(0).toInt(), 359);
}

void TestFieldEditors::outOfPlaneShownAndClicked()
{
    HomoBFieldItem item(QRectF(0, 0, 100, 60));
    QWidget *editor = item.editorWidget();
    auto *into = qobject_cast<QRadioButton *>(
        cell(editor, QStringLiteral("Feldrichtung"), 0, 0)->widget());
    auto *outOf = qobject_cast<QRadioButton *>(
        cell(editor, QStringLiteral("Feldrichtung"), 1, 0)->widget());
    QVERIFY(into && outOf);

    // As a file record applies it.
    item.setIsDirectionIntoPlane(false);
    QVERIFY(outOf->isChecked());
    QVERIFY(!into->isChecked());
    item.setIsDirectionIntoPlane(true);
    QVERIFY(into->isChecked());
    QVERIFY(!outOf->isChecked());

    editor->show();
    // The clicks aim at the middle of each button, so the window has to be laid out and on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QSignalSpy senses(&item, &HomoBFieldItem::directionChanged);
    QTest::mouseClick(outOf, Qt::LeftButton);
    QVERIFY(!item.isDirectionIntoPlane());
    QTest::mouseClick(outOf, Qt::LeftButton); // already checked: nothing new
    QTest::mouseClick(into, Qt::LeftButton);
    QVERIFY(item.isDirectionIntoPlane());
    QTest::mouseClick(outOf, Qt::LeftButton);
    // Four clicks but three changes: out, out again without effect, in, out. The spy starts after
    // the setter calls above, so those do not count.
    QCOMPARE(senses.count(), 3);
    editor->hide();

    // Now drawn as ringed dots: the first dot fills pixels 20 and 21.
    QImage image(120, 80, QImage::Format_ARGB32);
    // Painted without a scene, the item's own coordinates are the pixel coordinates, and its 100
    // by 60 rectangle fits in the image. The white fill makes untouched pixels predictable.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    painter.end();
    QCOMPARE(image.pixel(20, 20), qRgb(0, 86, 30));
    // On the ring, to the left of the dot; the white pixel checked next lies in the gap between
    // dot and ring.
    QCOMPARE(image.pixel(15, 21), qRgb(0, 86, 30));
    QCOMPARE(image.pixel(23, 23), qRgb(255, 255, 255)); // a cross would pass here
}

void TestFieldEditors::editorDiesWithItem_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("docked");
    // Three kinds, three ways and docked or not give 18 rows.
    for (Kind kind : { Electric, Magnetic, Plate }) {
        for (const char *way : { "menu", "delete", "scene" }) {
            QTest::addRow("%s %s", kindName(kind), way)
                << kind << QString::fromLatin1(way) << false;
            QTest::addRow("%s %s docked", kindName(kind), way)
                << kind << QString::fromLatin1(way) << true;
        }
    }
}

void TestFieldEditors::editorDiesWithItem()
{
    QFETCH(Kind, kind);
    QFETCH(QString, way);
    QFETCH(bool, docked);
    // Held by pointer so that the scene case can destroy it in the middle of the test.
    auto scene = std::make_unique<SimulScene>();
    QDockWidget dock;
    FieldItem *item = makeItem(kind);
    // Survives the deletion of the first item and shows that the scene still works afterwards.
    FieldItem *other = makeItem(kind);
    for (FieldItem *f : { item, other }) {
        scene->addItem(f);
        connect(scene.get(), &QGraphicsScene::changed, f, &FieldItem::handleSceneChange);
    }
    item->setSelected(true);
    // What the window's field dock does on a selection change: it asks the
    // single selected field item for its editor.
    // The scene also reports a selection change from its destructor.
    QList<QWidget *> offered;
    // The handler needs the plain pointer: reset() empties the unique_ptr before it destroys the
    // scene, so scene.get() would be null when the destructor reports the selection change.
    SimulScene *simul = scene.get();
    connect(simul, &QGraphicsScene::selectionChanged, this, [&offered, simul] {
        const QList<QGraphicsItem *> selected = simul->selectedItems();
        if (selected.size() == 1 && isFieldItem(selected[0]))
            offered << static_cast<FieldItem *>(selected[0])->editorWidget();
    });
    // Both QPointers become null when their object is destroyed, which lets the checks below ask
    // about objects that are gone.
    QPointer<QWidget> editor(item->editorWidget());
    QPointer<FieldItem> alive(item);
    if (docked) {
        // setWidget makes the dock the editor's parent, so from here on the editor can die through
        // the dock as well as through the item.
        dock.setWidget(editor);
        dock.show();
        QCOMPARE(editor->parentWidget(), &dock);
    }

    const int itemsBefore = scene->items().size();
    if (way == QLatin1String("menu")) {
        // The first menu entry has to be the one that deletes the item. The menu belongs to the
        // test and outlives that action.
        const std::unique_ptr<QMenu> menu(item->createContextMenu());
        menu->actions().value(0)->trigger();
    } else if (way == QLatin1String("delete")) {
        delete item;
    } else {
        scene.reset();
    }

    // No event loop has been run since, so a deletion merely scheduled with deleteLater would fail
    // here.
    QVERIFY(alive.isNull());
    QVERIFY(editor.isNull());
    QVERIFY(!dock.widget());
    // A null entry would mean that an item was still reported as selected after its editor had
    // gone.
    QVERIFY(!offered.contains(nullptr));
    // With the scene gone, the other item is gone too, and nothing remains to check.
    if (!scene)
        return;

    // The scene goes on: the other item still moves and reports, a new one
    // can be added and selected.
    QVERIFY(scene->items().contains(other));
    QCOMPARE(scene->items().size(), itemsBefore - 1);
    QSignalSpy moved(other, &FieldItem::ScenePosXChanged);
    other->setScenePosX(40);
    // The report arrives through the scene's changed signal, so it has to be waited for, and it
    // must come exactly once.
    QTRY_COMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toDouble(), 40.0);
    FieldItem *fresh = makeItem(kind);
    scene->addItem(fresh);
    fresh->setSelected(true);
    QCOMPARE(scene->selectedItems().size(), 1);
    // For an empty list value(-1) returns null, so a missing selection report fails the comparison
    // instead of reading out of range.
    QCOMPARE(offered.value(offered.size() - 1), fresh->editorWidget());
}

void TestFieldEditors::dockDestroyedBeforeItem()
{
    // At the end of the run the window, and with it the dock holding an
    // editor, may go before the scene and its items.
    auto scene = std::make_unique<SimulScene>();
    FieldItem *item = makeItem(Electric);
    scene->addItem(item);
    QPointer<QWidget> editor(item->editorWidget());
    // On the heap so that it can be destroyed ahead of the scene.
    auto *dock = new QDockWidget;
    dock->setWidget(editor);
    delete dock;
    QVERIFY(editor.isNull());
    // The item must notice the loss: it returns null, neither a stale pointer nor a newly built
    // editor.
    QVERIFY(!item->editorWidget());
    item->setRectFWidth(150); // the connections went with the editor
    QCOMPARE(item->rectF().width(), 150.0);
    // The item dies last here, so its destructor meets an editor that is already deleted and must
    // not delete it again.
    scene.reset();
}

void TestFieldEditors::deletedWhileTyping_data()
{
    QTest::addColumn<Kind>("kind");
    for (Kind kind : { Electric, Magnetic, Plate })
        QTest::newRow(kindName(kind)) << kind;
}

void TestFieldEditors::deletedWhileTyping()
{
    // The focused control loses its focus as it goes, with an unfinished
    // entry in it: nothing may touch the dying item or the gone editor.
    QFETCH(Kind, kind);
    SimulScene scene;
    FieldItem *item = makeItem(kind);
    scene.addItem(item);
    // Declared after the scene and therefore destroyed before it at the end of the test.
    QDockWidget dock;
    dock.setWidget(item->editorWidget());
    dock.show();
    QApplication::setActiveWindow(&dock);
    QVERIFY(QTest::qWaitForWindowActive(&dock));
    // The x row is 0 in the magnetic editor and 1 in the others, which start with the rotation.
    auto *x = control<QAbstractSpinBox>(
        item->editorWidget(), QStringLiteral("Geometrie"), kind == Magnetic ? 0 : 1);
    x->setFocus();
    QVERIFY(x->hasFocus());
    // No Return follows, so 150 stays pending. Losing the focus normally finishes such an entry,
    // and that would send it to the item during its destruction.
    typeInto(x, QStringLiteral("150"));
    QPointer<QWidget> editor(item->editorWidget());
    delete item;
    QVERIFY(editor.isNull());
    QVERIFY(!dock.widget());
    // Runs whatever was queued during the deletion, so that a late call to a destroyed object
    // would show up inside this test.
    QCoreApplication::processEvents();
    QVERIFY(scene.selectedItems().isEmpty());
}

// The moc include after this is needed because the Q_OBJECT class is declared in a source file and
// not in a header.
VEMO_TEST_MAIN(TestFieldEditors)
#include "tst_fieldeditors.moc"

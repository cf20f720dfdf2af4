/*
 * Drives a real window with mouse, wheel and key events and checks that the undo stack records,
 * names, merges, cancels and drops steps as expected. Before a test function or data row runs, a
 * fresh window gets an electric field, a magnetic field and a plate at fixed places, and the stack
 * is cleared. The tests then compare the serialized arrangement before and after a change, an undo
 * and a redo. Two data-driven tests share one routine that performs a named change and returns the
 * undo text expected for it. Coordinates throughout rely on the fixed starting places.
 */
#include "comfortwindow.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "scene/undocommands.h"
#include "testsupport.h"
#include "widgets/dockform.h"
#include "widgets/expdoublespinbox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QGraphicsRectItem>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

// One value stands for one user action. The data tables pass it to a test as a column, and
// perform() turns it into input events. A new value needs a case there and a row in at least one
// table to be run.
enum Change {
    DrawEField,
    DrawBField,
    DrawStopper,
    DeleteByKey,
    DeleteTwo,
    DeleteByMenu,
    MoveByDrag,
    MoveTwoByDrag,
    ResizeByHandle,
    TurnByWheel,
    StackUp,
    StackOnTop,
    EditorFieldPower,
    EditorFrequency,
    EditorPhase,
    EditorFluxDensity,
    EditorDirection,
    EditorPlateRotation,
    EditorWidth,
    DockSteps,
    DockMethod,
    PlaceProbe,
    ProbeMass,
    ParticlePreset,
    BeamParticles,
    MoveByArrowKey,
    InsertByMenu,
    ResetAll,
};

// The suffix must match exactly, with its leading space where there is one, as in " V/m". The
// first match wins. Without a match qFatal ends the program, so callers use the result without a
// null check; the return after it only satisfies the compiler.
template<typename T> T *childWithSuffix(QWidget *parent, const QString &suffix)
{
    const QList<T *> boxes = parent->findChildren<T *>();
    for (T *box : boxes) {
        if (box->suffix() == suffix)
            return box;
    }
    qFatal("no box with suffix %s", qPrintable(suffix));
    return nullptr;
}

} // namespace

// Lets QTest carry the enum in a QVariant, which addColumn<Change> and QFETCH need.
Q_DECLARE_METATYPE(Change)

class TestUndo : public QObject
{
    Q_OBJECT

    std::unique_ptr<ComfortWindow> m_w;
    // Plain pointers that own nothing: the scene owns the items once they are added. init() sets
    // them anew. After an action that replaces the items, such as opening a file, they must be
    // looked up again before use.
    HomoEFieldItem *m_e = nullptr;
    HomoBFieldItem *m_b = nullptr;
    StopperItem *m_s = nullptr;

    // Valid only between init() and cleanup(), since it dereferences the window without a check.
    ComfortWindow &win() { return *m_w; }
    QUndoStack *stack() { return m_w->w()->undoStack(); }

    // Connects the item to the scene and hands it over; addItem takes ownership, so the caller
    // must not delete it. Position and z value are set once the item is in the scene, which is why
    // init() clears the stack afterwards.
    template<typename T> T *place(T *item, QPointF pos, double z)
    {
        win().scene()->connectFieldItem(item);
        win().scene()->addItem(item);
        item->setPos(pos);
        item->setZValue(z);
        return item;
    }

    // Selects exactly the item by clicking it, as the user would.
    void clickItem(FieldItem *item, Qt::KeyboardModifiers modifiers = {})
    {
        // The centre is mapped through the item, so the click also hits one that was moved or
        // turned. For the electric field at (40, 40) with a size of 100 by 80 this is (90, 80),
        // the point where the drags and wheel turns of the tests start.
        const QPoint p = win().at(item->mapToScene(item->rectF().center()));
        QTest::mouseClick(win().viewport(), Qt::LeftButton, modifiers, p);
        ComfortWindow::settle();
    }

    // Ctrl+A selects the old number so that the typed text replaces it, and Return hands the value
    // over. It does not settle afterwards, so a caller can look at the stack before the event loop
    // turns.
    void typeInto(QAbstractSpinBox *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Where the resize handles stand (empty while they are hidden).
    QList<QPointF> handlePlaces()
    {
        QList<QPointF> places;
        // Keeps the order of the scene's handle list, so two results can be compared directly to
        // see whether a handle moved, appeared or vanished.
        for (QGraphicsRectItem *handle : win().scene()->resizeHandles()) {
            if (handle->isVisible())
                places.append(handle->scenePos());
        }
        return places;
    }

    // Drops the focus first, because a focused text box may take Ctrl+Z as undo of its own typing
    // and the window would not see it. Tests that need the bare effect without an event loop turn
    // call the stack's undo() instead.
    void undoByKey()
    {
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        QTest::keyClick(win().w(), Qt::Key_Z, Qt::ControlModifier);
        ComfortWindow::settle();
    }
    void redoByKey()
    {
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        QTest::keyClick(win().w(), Qt::Key_Y, Qt::ControlModifier);
        ComfortWindow::settle();
    }

    // Performs one change as a user would and returns the German text the resulting step must
    // carry. It expects the arrangement of init() with nothing done yet. It does not settle after
    // the change itself: stepStandsWhereTheInputEnds() relies on that to look at the stack at
    // once.
    QString perform(Change change)
    {
        ComfortWindow &w = win();
        QToolBar *editBar = w.child<QToolBar>("editToolBar");
        QToolBar *orderBar = w.child<QToolBar>("orderToolBar");
        switch (change) {
        case DrawEField:
            w.click(w.act("sceneModeAct1"), editBar);
            // The rectangle from (300, 250) to (380, 330) lies clear of the three placed items, so
            // the press starts a new field and does not meet an existing one.
            w.drag(QPointF(300, 250), QPointF(380, 330));
            return "Elektrisches Feld hinzufügen";
        case DrawBField:
            w.click(w.act("sceneModeAct2"), editBar);
            w.drag(QPointF(300, 250), QPointF(380, 330));
            return "Magnetfeld hinzufügen";
        case DrawStopper:
            w.click(w.act("sceneModeAct3"), editBar);
            w.drag(QPointF(300, 250), QPointF(380, 250));
            return "Metallplatte hinzufügen";
        case DeleteByKey:
            clickItem(m_e);
            QTest::keyClick(w.view(), Qt::Key_Delete);
            return "Elektrisches Feld löschen";
        case DeleteTwo:
            clickItem(m_e);
            // Ctrl adds the second field to the selection. A plain click would replace it, and the
            // step would then name a single field instead of "2 Felder".
            clickItem(m_b, Qt::ControlModifier);
            QTest::keyClick(w.view(), Qt::Key_Delete);
            return "2 Felder löschen";
        case DeleteByMenu: {
            // The pointer takes over the menu and deletes it at the end of the case. The first
            // action is triggered directly without opening the menu, so deleting must stay the
            // first entry.
            std::unique_ptr<QMenu> menu(m_b->createContextMenu());
            menu->actions().first()->trigger();
            return "Magnetfeld löschen";
        }
        case MoveByDrag:
            clickItem(m_e);
            w.drag(QPointF(90, 80), QPointF(120, 100));
            return "Elektrisches Feld verschieben";
        case MoveTwoByDrag:
            clickItem(m_e);
            clickItem(m_b, Qt::ControlModifier);
            w.drag(QPointF(90, 80), QPointF(120, 100));
            return "2 Felder verschieben";
        case ResizeByHandle: {
            // The handles follow the selection, so the item is clicked before their places are
            // read. Index 5 is tied to the order of the scene's handle list.
            clickItem(m_e);
            // The right handle (sixth), pressed at its middle.
            QGraphicsRectItem *handle = w.scene()->resizeHandles().at(5);
            const QPointF grip = handle->scenePos() + QPointF(3.5, 3.5);
            w.drag(grip, grip + QPointF(40, 0));
            return "Elektrisches Feld: Größe ändern";
        }
        case TurnByWheel:
            // Nothing is clicked first: the wheel acts on the item under the pointer, here the
            // electric field at its centre.
            w.wheel(QPointF(90, 80), Qt::ShiftModifier);
            return "Elektrisches Feld drehen";
        case StackUp:
            // init() gives the electric field the lowest z value of the three, so moving it up or
            // to the top has something to pass. With the topmost item the order could stay as it
            // is, and there would be no step to check.
            clickItem(m_e);
            w.click(w.act("upAct"), orderBar);
            return "Stapelreihenfolge ändern";
        case StackOnTop:
            clickItem(m_e);
            w.click(w.act("topAct"), orderBar);
            return "Stapelreihenfolge ändern";
        case EditorFieldPower:
            clickItem(m_e);
            // A typed number must differ from the one the box starts with, here and in the cases
            // below. Otherwise the arrangement stays equal and the test stops at its "changed
            // nothing" check.
            typeInto(childWithSuffix<ExpDoubleSpinBox>(m_e->editorWidget(), " V/m"), "250");
            return "Elektrisches Feld: Feldstärke ändern";
        case EditorFrequency:
            clickItem(m_e);
            typeInto(m_e->editorWidget()->findChild<ExpDoubleSpinBox *>("frequencyField"), "50");
            return "Elektrisches Feld: Frequenz ändern";
        case EditorPhase:
            clickItem(m_e);
            typeInto(m_e->editorWidget()->findChild<QDoubleSpinBox *>("phaseField"), "45");
            return "Elektrisches Feld: Phase ändern";
        case EditorFluxDensity:
            clickItem(m_b);
            typeInto(childWithSuffix<ExpDoubleSpinBox>(m_b->editorWidget(), " T"), "0.5");
            return "Magnetfeld: Flussdichte ändern";
        case EditorDirection: {
            clickItem(m_b);
            for (QRadioButton *button : m_b->editorWidget()->findChildren<QRadioButton *>()) {
                if (!button->isChecked())
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            return "Magnetfeld: Richtung ändern";
        }
        case EditorPlateRotation:
            clickItem(m_s);
            typeInto(m_s->editorWidget()->findChild<QSpinBox *>(), "30");
            return "Metallplatte drehen";
        case EditorWidth:
            clickItem(m_b);
            // The width is the third length box of the editor (x, y, width).
            typeInto(m_b->editorWidget()->findChildren<QDoubleSpinBox *>().at(2), "150");
            return "Magnetfeld: Größe ändern";
        case DockSteps:
            // Docks can share one place as tabs. Raising this one brings its boxes to the front,
            // as a hidden box could not take the keyboard focus.
            w.dock("editSettingsDock")->raise();
            typeInto(w.child<QSpinBox>("stepsField"), "1234");
            return "Maximale Schrittanzahl ändern";
        case DockMethod: {
            w.dock("editSettingsDock")->raise();
            auto *box = w.child<QComboBox>("methodField");
            box->setFocus();
            // End jumps to the last entry of the list, so this is a change only while another
            // method is the current one.
            QTest::keyClick(box, Qt::Key_End);
            return "Rechenverfahren ändern";
        }
        case PlaceProbe:
            w.click(w.act("sceneModeAct4"), editBar);
            w.drag(QPointF(260, 300), QPointF(270, 310));
            return "Probeladung platzieren";
        case ProbeMass:
            w.dock("probeDock")->raise();
            typeInto(
                childWithSuffix<ExpDoubleSpinBox>(dockForm(w.dock("probeDock")), " kg"), "2e-30");
            return "Masse ändern";
        case ParticlePreset: {
            w.dock("probeDock")->raise();
            auto *box = dockForm(w.dock("probeDock"))->findChild<QComboBox *>("particleField");
            box->setFocus();
            // The first particle: the probe starts with values of its own.
            QTest::keyClick(box, Qt::Key_Home);
            return "Probeladung ändern";
        }
        case BeamParticles: {
            w.dock("probeDock")->raise();
            QWidget *form = dockForm(w.dock("probeDock"));
            // The folded group opens by its check box, then takes a number.
            auto *group = form->findChild<QGroupBox *>("beamGroup");
            // The option is filled by hand because the group box keeps its own initStyleOption()
            // protected. The style needs the title and the sub-controls to work out where the
            // check box is drawn; a click in the middle of the group would not toggle it.
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
            option.features = QStyleOptionFrame::None;
            option.text = group->title();
            const QRect box = group->style()->subControlRect(
                QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group);
            QTest::mouseClick(group, Qt::LeftButton, {}, box.center());
            typeInto(form->findChild<QSpinBox *>("beamParticlesField"), "5");
            return "Teilchenstrahl ändern";
        }
        case MoveByArrowKey:
            clickItem(m_e);
            QTest::keyClick(w.view(), Qt::Key_Right, Qt::ShiftModifier);
            return "Elektrisches Feld verschieben";
        case InsertByMenu:
            w.act("insertBFieldAct")->trigger();
            return "Magnetfeld hinzufügen";
        case ResetAll:
            // Set before the trigger, because trigger() runs the connected code at once and the
            // answer has to be there when it is asked for.
            w.answer = QMessageBox::Yes;
            w.act("resetAllAct")->trigger();
            return "Alles zurücksetzen";
        }
        // Reached only by a value without a case. There is no default branch, so a compiler can
        // warn when a new Change is not handled above.
        return QString();
    }

private Q_SLOTS:
    void initTestCase() { initVemoResources(); }

    // Runs before each test function and each data row, so no row sees the changes of another. If
    // a check fails in here, QTest skips the test itself.
    void init()
    {
        m_w = std::make_unique<ComfortWindow>();
        // Keyboard focus needs an active window; without the wait, typed keys could get lost.
        QVERIFY(QTest::qWaitForWindowActive(win().w()));
        // The z values differ by only 1e-10, which a double near 10 still tells apart. That gives
        // a definite order from bottom to top: electric field, magnetic field, plate.
        m_e = place(new HomoEFieldItem(QRectF(0, 0, 100, 80)), QPointF(40, 40), 10 + 1e-10);
        m_b = place(new HomoBFieldItem(QRectF(0, 0, 100, 80)), QPointF(200, 40), 10 + 2e-10);
        m_s = place(new StopperItem(QPointF(0, 0), QPointF(120, 0)), QPointF(40, 200), 10 + 3e-10);
        // Moves the probe away from the items, so that a click or drag meant for a field does not
        // meet it.
        win().probe()->setPos(-60, -60);
        // Mouse events go to points of the viewport, so the scene area used by the tests has to be
        // in view.
        win().view()->centerOn(150, 150);
        ComfortWindow::settle();
        // The arrangement built here is the start, not a step.
        stack()->clear();
        QVERIFY(!win().act("undoAct")->isEnabled());
    }
    // Destroys the window with its scene, so the item pointers are stale until the next init().
    void cleanup() { m_w.reset(); }

    void undoRestoresRedoRepeats_data()
    {
        QTest::addColumn<Change>("change");
        // The number of items selected after the undo. A drawn item is gone again, hence 0;
        // deleted items come back selected, hence 1 or 2; undoing the reset brings back all three.
        // With -1 the selection is not checked.
        QTest::addColumn<int>("selectedAfterUndo");
        QTest::newRow("draw electric field") << DrawEField << 0;
        QTest::newRow("draw magnetic field") << DrawBField << 0;
        QTest::newRow("draw plate") << DrawStopper << 0;
        QTest::newRow("delete by key") << DeleteByKey << 1;
        QTest::newRow("delete two at once") << DeleteTwo << 2;
        QTest::newRow("delete by context menu") << DeleteByMenu << 1;
        QTest::newRow("move by drag") << MoveByDrag << 1;
        QTest::newRow("move two by drag") << MoveTwoByDrag << 2;
        QTest::newRow("resize by handle") << ResizeByHandle << 1;
        QTest::newRow("turn by wheel") << TurnByWheel << 1;
        QTest::newRow("one step up") << StackUp << -1;
        QTest::newRow("to the top") << StackOnTop << -1;
        QTest::newRow("typed field strength") << EditorFieldPower << 1;
        QTest::newRow("typed frequency") << EditorFrequency << 1;
        QTest::newRow("typed phase") << EditorPhase << 1;
        QTest::newRow("typed flux density") << EditorFluxDensity << 1;
        QTest::newRow("clicked direction") << EditorDirection << 1;
        QTest::newRow("typed plate angle") << EditorPlateRotation << 1;
        QTest::newRow("typed width") << EditorWidth << 1;
        QTest::newRow("typed setting") << DockSteps << -1;
        QTest::newRow("chosen method") << DockMethod << -1;
        QTest::newRow("place probe") << PlaceProbe << -1;
        QTest::newRow("typed probe mass") << ProbeMass << -1;
        QTest::newRow("typed beam particles") << BeamParticles << -1;
        QTest::newRow("reset") << ResetAll << 3;
    }
    void undoRestoresRedoRepeats()
    {
        QFETCH(Change, change);
        QFETCH(int, selectedAfterUndo);
        // The whole arrangement is compared as bytes, so a value that an undo forgets shows up
        // even if it has nothing to do with the change under test.
        const QByteArray before = win().arrangementBytes();
        const QString text = perform(change);
        ComfortWindow::settle();
        const QByteArray after = win().arrangementBytes();
        // Without this check an action that missed its target would pass the comparison after the
        // undo, since before and after would be equal anyway.
        QVERIFY2(after != before, "the change changed nothing");
        // One step per change, named after it.
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->undoText(), text);
        QCOMPARE(win().act("undoAct")->text(), "&Rückgängig: " + text);
        QVERIFY(win().act("undoAct")->isEnabled());

        undoByKey();
        QCOMPARE(win().arrangementBytes(), before);
        QCOMPARE(stack()->index(), 0);
        QVERIFY(!win().act("undoAct")->isEnabled());
        QCOMPARE(win().act("redoAct")->text(), "&Wiederholen: " + text);
        // The item concerned is selected again (-1: a step of no field item
        // leaves the selection alone).
        if (selectedAfterUndo >= 0)
            QCOMPARE(int(win().scene()->selectedItems().size()), selectedAfterUndo);
        // The undo itself is no new step.
        QCOMPARE(stack()->count(), 1);

        redoByKey();
        QCOMPARE(win().arrangementBytes(), after);
        QCOMPARE(stack()->index(), 1);
        QCOMPARE(stack()->count(), 1);

        // And back once more: re-created items answer for their old ids.
        undoByKey();
        QCOMPARE(win().arrangementBytes(), before);
    }

    void gestureIsOneStepAtRelease()
    {
        clickItem(m_e);
        win().press(QPointF(90, 80));
        // Ten moves end at (140, 100), which is (50, 20) from the press. The item therefore has to
        // go from (40, 40) to (90, 60) in a single step, however many moves lie between.
        for (int i = 1; i <= 10; ++i)
            win().moveTo(QPointF(90 + 5 * i, 80 + 2 * i));
        ComfortWindow::settle();
        // Nothing is recorded while the button is held.
        QCOMPARE(stack()->count(), 0);
        win().release(QPointF(140, 100));
        ComfortWindow::settle();
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(m_e->pos(), QPointF(90, 60));
        undoByKey();
        QCOMPARE(m_e->pos(), QPointF(40, 40));
    }

    // Turns of the same item join one step even when the event loop runs between them and the
    // modifier key changes from Shift to Ctrl.
    void wheelTurnsOfOneItemMerge()
    {
        for (int i = 0; i < 3; ++i) {
            win().wheel(QPointF(90, 80), Qt::ShiftModifier);
            ComfortWindow::settle();
        }
        win().wheel(QPointF(90, 80), Qt::ControlModifier);
        ComfortWindow::settle();
        QCOMPARE(m_e->rotation(), 9);
        QCOMPARE(stack()->count(), 1);
        // Another item's turn is a step of its own.
        win().wheel(QPointF(90, 205), Qt::ShiftModifier);
        ComfortWindow::settle();
        QCOMPARE(m_s->rotation(), 1);
        QCOMPARE(stack()->count(), 2);
        undoByKey();
        QCOMPARE(m_s->rotation(), 0);
        QCOMPARE(m_e->rotation(), 9);
        undoByKey();
        QCOMPARE(m_e->rotation(), 0);
        // Checks the matrix besides the angle: an angle of 0 could still hide rounding leftovers
        // from turning forth and back.
        QVERIFY(m_e->transform().isIdentity());
        // Turning there and back in one go leaves no step at all.
        win().wheel(QPointF(90, 80), Qt::ShiftModifier);
        ComfortWindow::settle();
        // A wheel notch counts as 120, so -120 is one notch back and cancels the turn before it.
        win().wheel(QPointF(90, 80), Qt::ShiftModifier, -120);
        ComfortWindow::settle();
        QCOMPARE(m_e->rotation(), 0);
        // The count of 0 covers two things. The new turn drops the two undone steps, as a push
        // does with whatever could be redone, and the turn back removes the merged step because it
        // no longer changes anything.
        QCOMPARE(stack()->count(), 0);
    }

    void spinBoxStepsMergeTypedValuesDoNot()
    {
        clickItem(m_e);
        auto *rotation = childWithSuffix<QSpinBox>(m_e->editorWidget(), QStringLiteral("°"));
        rotation->setFocus();
        // Settling after each key shows that the merging does not depend on the presses arriving
        // in one turn of the event loop.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(rotation, Qt::Key_Up);
            ComfortWindow::settle();
        }
        QCOMPARE(m_e->rotation(), 4);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->undoText(), QStringLiteral("Elektrisches Feld drehen"));
        // Two typed values are two steps.
        typeInto(rotation, "30");
        ComfortWindow::settle();
        typeInto(rotation, "40");
        ComfortWindow::settle();
        QCOMPARE(m_e->rotation(), 40);
        QCOMPARE(stack()->count(), 3);
        // A step of another box does not merge into this one.
        auto *power = childWithSuffix<ExpDoubleSpinBox>(m_e->editorWidget(), " V/m");
        power->setFocus();
        QTest::keyClick(power, Qt::Key_Up);
        ComfortWindow::settle();
        QCOMPARE(stack()->count(), 4);
        // Four steps stand: turned to 4, typed 30, typed 40, field strength. The first undo takes
        // back the field strength and the second the 40, which leaves 30; the next two lead to 4
        // and to 0.
        undoByKey();
        undoByKey();
        QCOMPARE(m_e->rotation(), 30);
        undoByKey();
        QCOMPARE(m_e->rotation(), 4);
        undoByKey();
        QCOMPARE(m_e->rotation(), 0);
    }

    void undoAfterOpeningRestoresThePreviousArrangement()
    {
        // A file with one plate and other settings.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ArrangementRecords records = recordsOfScene(win().scene());
        records.scene[1] = 4321;
        records.probe[4] = QPointF(500, 400);
        // Keeps only the last field record, so the file differs from the scene in the number of
        // items as well as in values. The undo then has to bring back items that the file does not
        // contain.
        records.fields = { records.fields.last() };
        records.fields.first()[1] = QPointF(700, 300);
        const QString name = dir.filePath("platte.vmo");
        {
            // The inner scope closes the file at its end, so everything is written to disk before
            // it is read again below.
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(writeArrangementRecords(&file, records));
        }
        QByteArray fileBytes;
        {
            QFile file(name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            fileBytes = file.readAll();
        }
        const QByteArray before = win().arrangementBytes();
        win().openName = name;
        win().act("openAct")->trigger();
        ComfortWindow::settle();
        // The arrangement must serialize to exactly the bytes of the file, which shows that
        // opening neither loses nor alters a record.
        QCOMPARE(win().arrangementBytes(), fileBytes);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->undoText(), QStringLiteral("Datei öffnen"));
        undoByKey();
        QCOMPARE(win().arrangementBytes(), before);
        QCOMPARE(win().scene()->steps(), 300000);
        redoByKey();
        QCOMPARE(win().arrangementBytes(), fileBytes);

        // A file that cannot be read changes nothing and records nothing.
        win().openName = dir.filePath("fehlt.vmo");
        win().act("openAct")->trigger();
        ComfortWindow::settle();
        QCOMPARE(win().warnings, 1);
        QCOMPARE(stack()->count(), 1);
        // The index matters as well as the count: a failed opening must not undo the earlier one
        // either.
        QCOMPARE(stack()->index(), 1);
    }

    void cleanStateFollowsTheFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath("anordnung.vmo");
        {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(writeArrangementRecords(&file, recordsOfScene(win().scene())));
        }
        win().openName = name;
        win().act("openAct")->trigger();
        ComfortWindow::settle();
        QVERIFY(stack()->isClean());
        QVERIFY(!win().w()->isWindowModified());
        // The opened file made new items; the electric field is at its place.
        m_e = nullptr;
        for (QGraphicsItem *item : win().scene()->items()) {
            if (item->type() == HomoEFieldItem::Type)
                m_e = static_cast<HomoEFieldItem *>(item);
        }
        QVERIFY(m_e);
        QCOMPARE(m_e->pos(), QPointF(40, 40));
        win().view()->centerOn(150, 150);
        clickItem(m_e);
        win().drag(QPointF(90, 80), QPointF(120, 100));
        ComfortWindow::settle();
        QVERIFY(!stack()->isClean());
        // Waits for the marker, because here only the final state counts.
        // markerFollowsTheStackAtOnce() checks that it changes without delay.
        QTRY_VERIFY(win().w()->isWindowModified());
        // Undo leads back to the file: clean and unmodified again.
        undoByKey();
        QVERIFY(stack()->isClean());
        QTRY_VERIFY(!win().w()->isWindowModified());
        redoByKey();
        QTRY_VERIFY(win().w()->isWindowModified());
    }

    void undoLeavesLaterChangesOfOtherValuesAlone()
    {
        // Simulation mode records nothing and offers no undo; what changed
        // there survives undoing the steps made before it.
        clickItem(m_e);
        win().drag(QPointF(90, 80), QPointF(120, 100));
        ComfortWindow::settle();
        QCOMPARE(stack()->count(), 1);
        // Still in edit mode, so this change becomes a step of its own. The smaller number also
        // keeps the wait for the calculation short.
        win().scene()->setSteps(2000);
        win().act("simulModeAct")->trigger();
        QVERIFY(waitForCalculation(win().scene()));
        ComfortWindow::settle();
        QVERIFY(!win().act("undoAct")->isEnabled());
        QVERIFY(!win().act("redoAct")->isEnabled());
        // Ctrl+Z in simulation mode does nothing.
        const QByteArray inSimulation = win().arrangementBytes();
        undoByKey();
        QCOMPARE(win().arrangementBytes(), inSimulation);
        win().scene()->setPxPerSec(123);
        ComfortWindow::settle();
        win().act("editModeAct")->trigger();
        ComfortWindow::settle();
        // The settings of the simulation are no steps of their own ...
        QCOMPARE(stack()->count(), 2);
        QVERIFY(win().act("undoAct")->isEnabled());
        undoByKey();
        undoByKey();
        QCOMPARE(m_e->pos(), QPointF(40, 40));
        // ... and undoing the move does not take them back.
        QCOMPARE(win().scene()->pxPerSec(), 123.0);
    }

    // A new window is its own start: no step, nothing to save.
    void newWindowHoldsNoStep()
    {
        // Built without the stack()->clear() of init(), which would hide a step recorded while a
        // window starts up.
        ComfortWindow fresh;
        QVERIFY(QTest::qWaitForWindowActive(fresh.w()));
        ComfortWindow::settle();
        QCOMPARE(fresh.w()->undoStack()->count(), 0);
        QVERIFY(!fresh.act("undoAct")->isEnabled());
        QVERIFY(!fresh.w()->isWindowModified());
        QVERIFY(!fresh.w()->isArrangementModified());
    }

    // A step stands as soon as its input is complete: the release, the
    // wheel turn, the key, the button, the value handed over; no turn of
    // the event loop lies between.
    void stepStandsWhereTheInputEnds_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("draw electric field") << DrawEField;
        QTest::newRow("delete by key") << DeleteByKey;
        QTest::newRow("move by drag") << MoveByDrag;
        QTest::newRow("move two by drag") << MoveTwoByDrag;
        QTest::newRow("resize by handle") << ResizeByHandle;
        QTest::newRow("turn by wheel") << TurnByWheel;
        QTest::newRow("one step up") << StackUp;
        QTest::newRow("typed field strength") << EditorFieldPower;
        QTest::newRow("typed width") << EditorWidth;
        QTest::newRow("typed setting") << DockSteps;
        QTest::newRow("place probe") << PlaceProbe;
        QTest::newRow("typed probe mass") << ProbeMass;
        QTest::newRow("chosen particle") << ParticlePreset;
        QTest::newRow("arrow key") << MoveByArrowKey;
        QTest::newRow("inserted by menu") << InsertByMenu;
    }
    // The count is checked twice: straight after the input, to show that the step does not wait
    // for the event loop, and after settling, to show that nothing delayed adds a second one.
    void stepStandsWhereTheInputEnds()
    {
        QFETCH(Change, change);
        const QByteArray before = win().arrangementBytes();
        const QString text = perform(change);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->undoText(), text);
        QVERIFY(win().w()->isWindowModified());
        // Nothing that follows makes another step of it.
        ComfortWindow::settle();
        QCOMPARE(stack()->count(), 1);
        stack()->undo();
        QCOMPARE(win().arrangementBytes(), before);
    }

    void arrowStepsOfABoxStandAtOnceAndMerge()
    {
        clickItem(m_e);
        // Index 2 is the width, after x and y. The box goes from 100 to 101 and then 102, and
        // since both presses share one step, a single undo leads back to 100.
        auto *width = m_e->editorWidget()->findChildren<QDoubleSpinBox *>().at(2);
        width->setFocus();
        QTest::keyClick(width, Qt::Key_Up);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(m_e->rectF().width(), 101.0);
        QTest::keyClick(width, Qt::Key_Up);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->undoText(), QStringLiteral("Elektrisches Feld: Größe ändern"));
        undoByKey();
        QCOMPARE(m_e->rectF().width(), 100.0);
    }

    // The modified marker follows the stack: undo back to the file clears
    // it at once, redo sets it at once, a value typed back clears it too.
    void markerFollowsTheStackAtOnce()
    {
        // Makes the present arrangement the saved one, against which the marker is judged from
        // here on.
        win().w()->setArrangementModified(false);
        QVERIFY(!win().w()->isWindowModified());
        clickItem(m_e);
        win().drag(QPointF(90, 80), QPointF(120, 100));
        QVERIFY(win().w()->isWindowModified());
        stack()->undo();
        QVERIFY(stack()->isClean());
        QVERIFY(!win().w()->isWindowModified());
        stack()->redo();
        QVERIFY(win().w()->isWindowModified());
        win().drag(QPointF(120, 100), QPointF(90, 80));
        QCOMPARE(stack()->count(), 2);
        QCOMPARE(m_e->pos(), QPointF(40, 40));
        // Clean goes by content here: the stack is two steps past the saved point, but the second
        // drag brought the field back to (40, 40), so the arrangement equals the saved one.
        QVERIFY(stack()->isClean());
        QVERIFY(!win().w()->isWindowModified());
    }

    // Beyond its byte budget the history drops its oldest steps; the steps
    // it keeps still undo and redo exactly, and the clean state stays where
    // it was while its step is kept.
    void oldestStepsGoBeyondTheByteBudget()
    {
        ArrangementHistory *history = win().w()->history();
        clickItem(m_e);
        // states[k] is the arrangement after k drags, with the start at index 0. One drag before
        // the loop and eleven in it make 12, so the last index is 12.
        QList<QByteArray> states { win().arrangementBytes() };
        win().drag(QPointF(90, 80), QPointF(100, 80));
        states.append(win().arrangementBytes());
        const qint64 oneStep = history->bytesHeld();
        QVERIFY(oneStep > 0);
        // The size of a real step sets the scale, so the test does not depend on how many bytes a
        // step takes.
        history->setByteBudget(4 * oneStep);
        for (int i = 1; i < 12; ++i) {
            // The field has moved 10 to the right i times by now, so its centre, where the mouse
            // takes hold, is at 90 + 10 * i.
            const QPointF grip(90 + 10 * i, 80);
            win().drag(grip, grip + QPointF(10, 0));
            states.append(win().arrangementBytes());
            if (i == 9)
                win().w()->setArrangementModified(false);
            QVERIFY2(history->bytesHeld() <= 4 * oneStep, qPrintable(QString::number(i)));
        }
        const int kept = stack()->count();
        QVERIFY(kept >= 2 && kept < 12);
        QCOMPARE(stack()->index(), kept);
        QVERIFY(!stack()->isClean());
        for (int i = 1; i <= kept; ++i) {
            stack()->undo();
            QCOMPARE(win().arrangementBytes(), states.at(12 - i));
            // The arrangement was marked as saved after the drag with i == 9, which is the tenth,
            // so states[10] is the clean one. It is reached by the second undo, 12 - 2 == 10,
            // which is why at least two steps must be kept.
            QCOMPARE(stack()->isClean(), 12 - i == 10);
            QCOMPARE(win().w()->isWindowModified(), 12 - i != 10);
        }
        // The undos have used up the steps that were kept; the dropped ones cannot be reached any
        // more.
        QVERIFY(!stack()->canUndo());
        for (int i = 1; i <= kept; ++i)
            stack()->redo();
        QCOMPARE(win().arrangementBytes(), states.last());
    }

    // Escape while the mouse still holds a move, a resize or a probe
    // placement puts everything back where it was; the rest of the drag
    // moves nothing, and no step is recorded.
    void escapeCancelsMove_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("move by drag") << MoveByDrag;
        QTest::newRow("move two by drag") << MoveTwoByDrag;
        QTest::newRow("resize by handle") << ResizeByHandle;
        QTest::newRow("place probe") << PlaceProbe;
    }
    void escapeCancelsMove()
    {
        QFETCH(Change, change);
        ComfortWindow &w = win();
        QPointF from(90, 80);
        QPointF to(120, 100);
        if (change == PlaceProbe) {
            w.click(w.act("sceneModeAct4"), w.child<QToolBar>("editToolBar"));
            from = QPointF(260, 300);
            to = QPointF(270, 310);
        } else {
            clickItem(m_e);
            if (change == MoveTwoByDrag)
                clickItem(m_b, Qt::ControlModifier);
            if (change == ResizeByHandle) {
                // Read only after the click above, because the handles stand at the selected item.
                from = w.scene()->resizeHandles().at(5)->scenePos() + QPointF(3.5, 3.5);
                to = from + QPointF(40, 0);
            }
        }
        // Taken after selecting and choosing the mode, so Escape is measured against the state
        // right before the press.
        const QByteArray before = w.arrangementBytes();
        const QList<QGraphicsItem *> selected = w.scene()->selectedItems();
        const QList<QPointF> handlesBefore = handlePlaces();

        w.press(from);
        // Moves in quarters of the way, for the plain move over (97.5, 85), (105, 90) and (112.5,
        // 95) to (120, 100). The button stays down, so Escape arrives in the middle of the
        // gesture.
        for (int i = 1; i <= 4; ++i)
            w.moveTo(from + (to - from) * i / 4);
        ComfortWindow::settle();
        QVERIFY2(w.arrangementBytes() != before, "the drag moved nothing");
        QTest::keyClick(w.w(), Qt::Key_Escape);
        QCOMPARE(w.arrangementBytes(), before);
        QCOMPARE(m_e->pos(), QPointF(40, 40));
        QCOMPARE(m_e->rectF(), QRectF(0, 0, 100, 80));
        QCOMPARE(m_b->pos(), QPointF(200, 40));
        QCOMPARE(w.probe()->pos(), QPointF(-60, -60));
        // Holds for the probe too: its placing mode is left with the cancel, while the other
        // gestures were in the selection mode all along.
        QCOMPARE(w.scene()->sceneMode(), SimulScene::EditFields);
        QVERIFY(!QApplication::overrideCursor());
        // Compares pointers, so the cancel has to put the same items back and must not replace
        // them with equal new ones.
        QCOMPARE(w.scene()->selectedItems(), selected);
        QCOMPARE(handlePlaces(), handlesBefore);

        // The rest of the drag and its release change nothing.
        w.moveTo(to + QPointF(30, 20));
        w.release(to + QPointF(30, 20));
        ComfortWindow::settle();
        QCOMPARE(w.arrangementBytes(), before);
        QCOMPARE(stack()->count(), 0);
        QCOMPARE(handlePlaces(), handlesBefore);
    }

    void escapeEndsDrawingAndReturnsToSelection()
    {
        win().click(win().act("sceneModeAct1"), win().child<QToolBar>("editToolBar"));
        QCOMPARE(win().scene()->sceneMode(), SimulScene::InsertHomoEField);
        const int items = int(win().scene()->items().size());
        win().press(QPointF(300, 250));
        win().moveTo(QPointF(380, 330));
        // The field being drawn is already an item of the scene before the release, so Escape has
        // to remove it again and not merely stop the drawing.
        QCOMPARE(int(win().scene()->items().size()), items + 1);
        QTest::keyClick(win().w(), Qt::Key_Escape);
        QCOMPARE(win().scene()->sceneMode(), SimulScene::EditFields);
        QVERIFY(win().act("sceneModeAct0")->isChecked());
        QCOMPARE(int(win().scene()->items().size()), items);
        QVERIFY(!QApplication::overrideCursor());
        win().moveTo(QPointF(400, 350));
        win().release(QPointF(400, 350));
        ComfortWindow::settle();
        QCOMPARE(int(win().scene()->items().size()), items);
        QCOMPARE(stack()->count(), 0);
        // Escape in the selection mode changes nothing.
        QTest::keyClick(win().w(), Qt::Key_Escape);
        QCOMPARE(win().scene()->sceneMode(), SimulScene::EditFields);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
VEMO_TEST_MAIN(TestUndo)
#include "tst_undo.moc"

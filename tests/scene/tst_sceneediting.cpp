/*
 * Plays whole mouse gestures and key presses into a scene and checks what they leave behind. The
 * scene mode decides what a left press starts: a new field, a new plate, the placing of the probe,
 * or ordinary editing. Moves carry the gesture on, and a release ends it and, if it came to
 * something, returns the scene to the edit mode. The tests then compare the field items, the
 * selection, the mode and the application's override cursor, which is set while an item is drawn.
 * The later tests cut a gesture short by a mode change, a deletion, a second press or the end of
 * the scene, and expect nothing of it to live on.
 */
#include "scenemouse.h"
#include "testsupport.h"

#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <memory>

Q_DECLARE_METATYPE(QList<QPointF>)

namespace {

// Picks out the field items, so the probe and the resize handles, which are in the scene from the
// start, don't count. The order is that of scene.items().
QList<FieldItem *> fieldItems(const QGraphicsScene &scene)
{
    QList<FieldItem *> fields;
    const QList<QGraphicsItem *> all = scene.items();
    for (QGraphicsItem *item : all) {
        if (isFieldItem(item))
            fields.append(dynamic_cast<FieldItem *>(item));
    }
    return fields;
}

// Returns null for no field and for more than one, so a non-null result also proves there is
// exactly one. Callers check it before they use it.
FieldItem *onlyField(const QGraphicsScene &scene)
{
    const QList<FieldItem *> fields = fieldItems(scene);
    return fields.size() == 1 ? fields.first() : nullptr;
}

bool handlesShown(const SimulScene &scene)
{
    for (QGraphicsRectItem *h : scene.resizeHandles()) {
        if (!h->isVisible())
            return false;
    }
    return true;
}

// A field item records the keys it receives.
class KeyRecorder : public QGraphicsRectItem
{
public:
    KeyRecorder()
        : QGraphicsRectItem(0, 0, 10, 10)
    {
        // Without this flag the scene would not accept the item as its focus item.
        setFlag(ItemIsFocusable);
    }
    // Has to stay 0 in the key test, which shows that the scene does not hand keys on to its focus
    // item.
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        ++keys;
        event->accept();
    }
};

// A field selected in the edit mode, away from where the tests click.
struct EditScene
{
    SimulScene scene;
    // Both items belong to the scene after the constructor has added them, so nothing here deletes
    // them.
    HomoEFieldItem *selected = new HomoEFieldItem(QRectF(0, 0, 40, 40));
    HomoBFieldItem *other = new HomoBFieldItem(QRectF(0, 0, 40, 40));

    EditScene()
    {
        scene.setSceneMode(SimulScene::EditFields);
        selected->setPos(400, 400);
        other->setPos(200, 200);
        // The two pointers have different types, and a braced list needs a single one, hence the
        // casts to the common base.
        for (FieldItem *item :
            { static_cast<FieldItem *>(selected), static_cast<FieldItem *>(other) }) {
            scene.addItem(item);
            scene.connectFieldItem(item);
        }
        // Selected only after it has been added and connected, so that the handles come up around
        // it.
        selected->setSelected(true);
    }
};

} // namespace

// Drawing fields and plates, placing the probe, the Delete key, and
// gestures that are cut short.
class TestSceneEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failed check must not leave a cursor on the stack for the next test.
    void cleanup()
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    // Unlike the steps in the handle tests, these moves are points in the scene. The size is the
    // last accepted point minus the press point, here (140, 160) - (100, 100) = 40 x 60. Fields
    // need at least 20 x 30 to be kept, plates a length of 20.
    void drawing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("type");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QRectF>("rect");
        const int e = SimulScene::InsertHomoEField;
        const int b = SimulScene::InsertHomoBField;
        const int s = SimulScene::InsertStopper;
        const int eType = HomoEFieldItem::Type;
        const int bType = HomoBFieldItem::Type;
        const int sType = StopperItem::Type;
        QTest::newRow("magnetic field")
            << b << QPointF(100, 100) << QList<QPointF> { { 120, 120 }, { 140, 160 } } << true
            << bType << QPointF(100, 100) << QRectF(0, 0, 40, 60);
        // 119 - 100 = 19 is one short, and the ample height of 100 does not make up for it.
        QTest::newRow("19 wide dropped")
            << b << QPointF(100, 100) << QList<QPointF> { { 119, 200 } } << false << bType
            << QPointF() << QRectF();
        QTest::newRow("29 high dropped")
            << b << QPointF(100, 100) << QList<QPointF> { { 120, 129 } } << false << bType
            << QPointF() << QRectF();
        // Exactly 20 x 30, so the limits themselves are enough.
        QTest::newRow("minimum kept") << b << QPointF(100, 100) << QList<QPointF> { { 120, 130 } }
                                      << true << bType << QPointF(100, 100) << QRectF(0, 0, 20, 30);
        QTest::newRow("click without moving") << e << QPointF(100, 100) << QList<QPointF> {}
                                              << false << eType << QPointF() << QRectF();
        // Fractions are kept, not rounded: 90 - 30.5 = 59.5 and 85.25 - 40 = 45.25.
        QTest::newRow("electric field")
            << e << QPointF(30.5, 40) << QList<QPointF> { { 90, 85.25 } } << true << eType
            << QPointF(30.5, 40) << QRectF(0, 0, 59.5, 45.25);
        // A point left of the press point is ignored as a whole. Its y would have given a height
        // of 100, but the height stays at 60 as well.
        QTest::newRow("crossing back left keeps the size")
            << e << QPointF(100, 100) << QList<QPointF> { { 140, 160 }, { 90, 200 } } << true
            << eType << QPointF(100, 100) << QRectF(0, 0, 40, 60);
        QTest::newRow("crossing back above keeps the size")
            << b << QPointF(100, 100) << QList<QPointF> { { 140, 160 }, { 180, 99 } } << true
            << bType << QPointF(100, 100) << QRectF(0, 0, 40, 60);
        // The point (50, 50) is ignored, and (130, 150) is measured from the press point again, so
        // the field ends smaller than the 40 x 60 it had before.
        QTest::newRow("growing again after crossing")
            << e << QPointF(100, 100) << QList<QPointF> { { 140, 160 }, { 50, 50 }, { 130, 150 } }
            << true << eType << QPointF(100, 100) << QRectF(0, 0, 30, 50);
        // Only x counts for the length, 60 - 10 = 50. The y of 80 does not change the thickness of
        // 10.
        QTest::newRow("plate") << s << QPointF(10, 10) << QList<QPointF> { { 30, 50 }, { 60, 80 } }
                               << true << sType << QPointF(10, 10) << QRectF(0, 0, 50, 10);
        QTest::newRow("plate 19 long dropped")
            << s << QPointF(10, 10) << QList<QPointF> { { 29, 80 } } << false << sType << QPointF()
            << QRectF();
        // The point would give a length of 50, but its y of 5 lies above the press point at 10, so
        // it is ignored and the plate is left too short to keep.
        QTest::newRow("plate above the press point does not grow")
            << s << QPointF(10, 10) << QList<QPointF> { { 60, 5 } } << false << sType << QPointF()
            << QRectF();
    }
    void drawing()
    {
        QFETCH(int, mode);
        QFETCH(QPointF, press);
        QFETCH(QList<QPointF>, moves);
        QFETCH(bool, kept);
        QFETCH(int, type);
        QFETCH(QPointF, pos);
        QFETCH(QRectF, rect);

        SimulScene scene;
        scene.setSceneMode(SimulScene::SceneMode(mode));
        // Created after the mode has been set, so it counts only the changes the gesture itself
        // causes.
        QSignalSpy modeSpy(&scene, &SimulScene::sceneModeChanged);
        SceneMouse mouse(&scene);

        // The press alone already puts an item into the scene, even if no move follows.
        mouse.press(press);
        FieldItem *drawn = onlyField(scene);
        QVERIFY(drawn);
        QCOMPARE(drawn->type(), type);
        // While drawn, the rectangle is in scene coordinates.
        QCOMPARE(drawn->pos(), QPointF(0, 0));
        QCOMPARE(drawn->rectF().topLeft(), press);
        QCOMPARE(drawn->zValue(), 10 + 1e-10);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(),
            type == StopperItem::Type ? Qt::SizeHorCursor : Qt::SizeFDiagCursor);

        // Stays at the press point when a row has no moves, which makes it a plain click.
        QPointF last = press;
        for (const QPointF &p : moves) {
            mouse.move(p);
            last = p;
        }
        mouse.release(last);

        QVERIFY(!QGuiApplication::overrideCursor());
        // A dropped drawing leaves the insert mode on and sends no mode signal, so the next press
        // can draw again.
        if (!kept) {
            QVERIFY(fieldItems(scene).isEmpty());
            QCOMPARE(int(scene.sceneMode()), mode);
            QCOMPARE(modeSpy.count(), 0);
            return;
        }
        FieldItem *item = onlyField(scene);
        QVERIFY(item);
        QCOMPARE(item->pos(), pos);
        QCOMPARE(item->rectF(), rect);
        QVERIFY(item->isVisible());
        // The finished item becomes the only selected one, and the mode changes exactly once, to
        // the edit mode.
        QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *> { item });
        QCOMPARE(scene.sceneMode(), SimulScene::EditFields);
        QCOMPARE(modeSpy.count(), 1);
        QVERIFY(handlesShown(scene));
        // Connected: the handles follow a change of the width.
        item->setRectFWidth(rect.width() + 10);
        // Handle 5 is the right one, 3 away from the box. The bounding width is used because the
        // margin has not been set to 0 here.
        QCOMPARE(
            scene.resizeHandles().at(5)->pos().x(), pos.x() + item->boundingRect().width() + 3);
    }

    // The same drag as a user makes it, through a view.
    void drawingThroughView()
    {
        SimulScene scene;
        scene.setSceneMode(SimulScene::InsertHomoBField);
        QGraphicsView view(&scene);
        // The scene rectangle is smaller than the view, so it would be centred by default. Aligned
        // to the top left, a point of the viewport has the same coordinates in the scene, which
        // the check further down confirms before the mouse is used.
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setSceneRect(0, 0, 400, 300);
        view.resize(500, 400);
        view.show();
        // Mouse events are sent to the viewport only once the window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QWidget *vp = view.viewport();
        QCOMPARE(view.mapToScene(QPoint(100, 100)), QPointF(100, 100));

        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseMove(vp, QPoint(130, 130));
        QTest::mouseMove(vp, QPoint(140, 160));
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, QPoint(140, 160));

        FieldItem *item = onlyField(scene);
        QVERIFY(item);
        QCOMPARE(item->type(), int(HomoBFieldItem::Type));
        QCOMPARE(item->pos(), QPointF(100, 100));
        QCOMPARE(item->rectF(), QRectF(0, 0, 40, 60));
        QVERIFY(item->isSelected());
        QCOMPARE(scene.sceneMode(), SimulScene::EditFields);
        QVERIFY(handlesShown(scene));
        QVERIFY(!QGuiApplication::overrideCursor());

        // Now in the edit mode: dragging the item moves it, the handles follow.
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, QPoint(120, 130));
        QTest::mouseMove(vp, QPoint(125, 135));
        QTest::mouseMove(vp, QPoint(150, 140));
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, QPoint(150, 140));
        // The drag runs from (120, 130) to (150, 140), a shift of (30, 10) that takes the item
        // from (100, 100) to (130, 110). The top-left handle keeps its distance of 10 on both
        // axes.
        QCOMPARE(item->pos(), QPointF(130, 110));
        QCOMPARE(scene.resizeHandles().at(0)->pos(), QPointF(120, 100));
    }

    void newFieldAboveHighestField()
    {
        SimulScene scene;
        SceneMouse mouse(&scene);
        scene.setSceneMode(SimulScene::InsertHomoEField);
        mouse.drag(QPointF(0, 0), {}, QPointF(50, 50));
        // Has to be set again, since finishing the first field has switched the scene to the edit
        // mode.
        scene.setSceneMode(SimulScene::InsertStopper);
        mouse.drag(QPointF(100, 0), {}, QPointF(150, 0));
        // Sorted from the bottom up, so the item drawn first comes first in the list.
        const QList<QGraphicsItem *> sorted = scene.items(Qt::AscendingOrder);
        QList<double> z;
        for (QGraphicsItem *item : sorted) {
            if (isFieldItem(item))
                z.append(item->zValue());
        }
        // The second item lies 1e-10 above the first. Each new one is placed just over the highest
        // field, far below the probe at 200.
        QCOMPARE(z, (QList<double> { 10 + 1e-10, (10 + 1e-10) + 1e-10 }));
    }

    void otherButtonsIgnored_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("selectionKept");
        QTest::newRow("electric") << int(SimulScene::InsertHomoEField) << true;
        QTest::newRow("magnetic") << int(SimulScene::InsertHomoBField) << true;
        QTest::newRow("plate") << int(SimulScene::InsertStopper) << true;
        QTest::newRow("probe") << int(SimulScene::PlaceProbeCharge) << true;
        // The edit mode hands the press on: a click beside the items clears
        // the selection.
        QTest::newRow("edit mode") << int(SimulScene::EditFields) << false;
    }
    void otherButtonsIgnored()
    {
        QFETCH(int, mode);
        QFETCH(bool, selectionKept);
        EditScene s;
        // Changing the mode does not touch the selection by itself, so a difference at the end
        // comes from the clicks.
        s.scene.setSceneMode(SimulScene::SceneMode(mode));
        const QPointF probeBefore = s.scene.probeItem()->pos();
        SceneMouse mouse(&s.scene);
        for (Qt::MouseButton button : { Qt::RightButton, Qt::MiddleButton }) {
            // An empty spot: the two fields cover 200 to 240 and 400 to 440. The drag of 50 x 60
            // would be big enough to keep, so a field drawn by mistake would show in the count.
            mouse.press(QPointF(600, 600), button);
            mouse.move(QPointF(650, 660));
            mouse.release(QPointF(650, 660), button);
        }
        QCOMPARE(fieldItems(s.scene).size(), 2);
        QCOMPARE(s.scene.probeItem()->pos(), probeBefore);
        QCOMPARE(int(s.scene.sceneMode()), mode);
        QCOMPARE(s.selected->isSelected(), selectionKept);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Another button pressed while the left one still draws or places is
    // ignored like any other-button press: the gesture goes on, and a release
    // (of any button) ends it.
    void otherButtonDuringGesture_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPointF>("after");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("magnetic field")
            << int(SimulScene::InsertHomoBField) << QPointF(150, 170) << QRectF(0, 0, 50, 70);
        QTest::newRow("plate") << int(SimulScene::InsertStopper) << QPointF(170, 180)
                               << QRectF(0, 0, 70, 10);
        QTest::newRow("probe") << int(SimulScene::PlaceProbeCharge) << QPointF(150, 170)
                               << QRectF();
    }
    void otherButtonDuringGesture()
    {
        QFETCH(int, mode);
        QFETCH(QPointF, after);
        QFETCH(QRectF, rect);
        // Placing the probe creates no field and pushes no cursor, so that row needs its own
        // checks throughout.
        const bool drawing = mode != SimulScene::PlaceProbeCharge;
        SimulScene scene;
        scene.setSceneMode(SimulScene::SceneMode(mode));
        SceneMouse mouse(&scene);
        mouse.press(QPointF(100, 100));
        mouse.move(QPointF(140, 160));
        // Neither finishes the drawing nor starts another: the mode and the cursor have to be as
        // before.
        mouse.press(QPointF(140, 160), Qt::RightButton);
        QCOMPARE(int(scene.sceneMode()), mode);
        QCOMPARE(QGuiApplication::overrideCursor() != nullptr, drawing);

        mouse.move(after);
        GraphicsEllipseItem *probe = scene.probeItem();
        if (drawing) {
            FieldItem *item = onlyField(scene);
            QVERIFY(item);
            // Still being drawn, so the position is (0, 0) and the rectangle lies in scene
            // coordinates. Only its size can be compared with the final one.
            QCOMPARE(item->pos(), QPointF(0, 0));
            QCOMPARE(item->rectF().size(), rect.size());
        } else {
            QCOMPARE(probe->pos(), after);
        }

        // The right button's release ends the gesture although the left one is still down.
        mouse.release(after, Qt::RightButton);
        QCOMPARE(scene.sceneMode(), SimulScene::EditFields);
        QVERIFY(!QGuiApplication::overrideCursor());
        // What is left of the left button's drag now falls into the edit mode and must not change
        // the result.
        mouse.move(after + QPointF(10, 10));
        mouse.release(after + QPointF(10, 10));
        QVERIFY(!QGuiApplication::overrideCursor());
        if (drawing) {
            FieldItem *item = onlyField(scene);
            QVERIFY(item);
            QCOMPARE(item->pos(), QPointF(100, 100));
            QCOMPARE(item->rectF(), rect);
        } else {
            QCOMPARE(probe->pos(), after);
            QVERIFY(fieldItems(scene).isEmpty());
        }
    }

    void insertModesNeverSelectOrMove()
    {
        EditScene s;
        s.scene.setSceneMode(SimulScene::InsertHomoEField);
        SceneMouse mouse(&s.scene);
        // A press on an existing field starts a new one instead.
        mouse.drag(QPointF(210, 210), {}, QPointF(215, 215));
        // The drag starts and ends inside this field. It must stay where it is, and the 5 x 5
        // drawing begun on top of it is too small to keep, so the count remains 2.
        QCOMPARE(s.other->pos(), QPointF(200, 200));
        QVERIFY(!s.other->isSelected());
        QVERIFY(s.selected->isSelected());
        QCOMPARE(fieldItems(s.scene).size(), 2);
    }

    void placingTheProbe()
    {
        EditScene s;
        s.scene.setSceneMode(SimulScene::PlaceProbeCharge);
        GraphicsEllipseItem *probe = s.scene.probeItem();
        SceneMouse mouse(&s.scene);
        mouse.press(QPointF(50, 60));
        // The press already moves the probe, without waiting for a move, and it clears the
        // selection.
        QCOMPARE(probe->pos(), QPointF(50, 60));
        QVERIFY(s.scene.selectedItems().isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
        mouse.move(QPointF(70, 80));
        QCOMPARE(probe->pos(), QPointF(70, 80));
        // Negative and fractional coordinates are taken as they come.
        mouse.move(QPointF(-20, 15.5));
        QCOMPARE(probe->pos(), QPointF(-20, 15.5));
        // The mode lasts through the moves and ends with the release.
        QCOMPARE(s.scene.sceneMode(), SimulScene::PlaceProbeCharge);
        mouse.release(QPointF(-20, 15.5));
        QCOMPARE(s.scene.sceneMode(), SimulScene::EditFields);
        QCOMPARE(probe->pos(), QPointF(-20, 15.5));
        // Back in the edit mode the mouse no longer carries the probe.
        mouse.move(QPointF(300, 300));
        QCOMPARE(probe->pos(), QPointF(-20, 15.5));
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("deletes");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false;
        QTest::newRow("letter") << int(Qt::Key_A) << false;
        QTest::newRow("arrow") << int(Qt::Key_Left) << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, deletes);
        EditScene s;
        auto *recorder = new KeyRecorder;
        s.scene.addItem(recorder);
        // No view activates the scene in this test, so the activation is sent by hand before the
        // focus is set.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&s.scene, &activate);
        s.scene.setFocusItem(recorder);
        QCOMPARE(s.scene.focusItem(), recorder);
        // Tells whether the field was really destroyed, not just taken out of the scene.
        QPointer<HomoEFieldItem> selected(s.selected);
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&s.scene, &event);
        QCOMPARE(selected.isNull(), deletes);
        // Delete removes the selected field only; the other one stays.
        QCOMPARE(fieldItems(s.scene).size(), deletes ? 1 : 2);
        QCOMPARE(recorder->keys, 0);
    }

    // A mode change while a new item is drawn ends the drawing at once: the
    // item is kept as at a release if it is big enough, and the mode just
    // chosen stays.
    void modeChangeWhileDrawing_data()
    {
        QTest::addColumn<int>("drawMode");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("newMode");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QRectF>("rect");
        const int b = SimulScene::InsertHomoBField;
        QTest::newRow("to edit mode, kept") << b << QPointF(140, 160) << int(SimulScene::EditFields)
                                            << true << QRectF(0, 0, 40, 60);
        QTest::newRow("to another insert mode, kept")
            << b << QPointF(140, 160) << int(SimulScene::InsertHomoEField) << true
            << QRectF(0, 0, 40, 60);
        // 119 - 100 = 19, too narrow in spite of the height of 100.
        QTest::newRow("too small, dropped")
            << b << QPointF(119, 200) << int(SimulScene::EditFields) << false << QRectF();
        // A length of 150 - 100 = 50. A move at the height of the press point still counts.
        QTest::newRow("plate kept")
            << int(SimulScene::InsertStopper) << QPointF(150, 100)
            << int(SimulScene::PlaceProbeCharge) << true << QRectF(0, 0, 50, 10);
    }
    void modeChangeWhileDrawing()
    {
        QFETCH(int, drawMode);
        QFETCH(QPointF, to);
        QFETCH(int, newMode);
        QFETCH(bool, kept);
        QFETCH(QRectF, rect);

        SimulScene scene;
        scene.setSceneMode(SimulScene::SceneMode(drawMode));
        SceneMouse mouse(&scene);
        mouse.press(QPointF(100, 100));
        mouse.move(to);
        // Created after the drawing has begun, so it counts from the mode change on. A single
        // signal means that finishing the item does not add a switch to the edit mode of its own,
        // which would override the mode just chosen.
        QSignalSpy modeSpy(&scene, &SimulScene::sceneModeChanged);
        scene.setSceneMode(SimulScene::SceneMode(newMode));

        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(modeSpy.count(), 1);
        QCOMPARE(int(scene.sceneMode()), newMode);
        FieldItem *item = onlyField(scene);
        // Compared with kept in both directions, and the item is used only in the branch where it
        // is known to exist.
        QCOMPARE(item != nullptr, kept);
        if (kept) {
            QCOMPARE(item->pos(), QPointF(100, 100));
            QCOMPARE(item->rectF(), rect);
            QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *> { item });
            // The handles appear for the kept item even if the new mode is another insert mode, as
            // they follow the selection.
            QVERIFY(handlesShown(scene));
        }

        // The rest of the drag belongs to no drawing any more.
        mouse.move(to + QPointF(50, 50));
        // A drawing still running would have grown by 50 here, and this release would have
        // switched the mode again.
        mouse.release(to + QPointF(50, 50));
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(modeSpy.count(), 1);
        QCOMPARE(int(scene.sceneMode()), newMode);
        QCOMPARE(fieldItems(scene).size(), kept ? 1 : 0);
        if (kept)
            QCOMPARE(onlyField(scene)->rectF(), rect);
    }

    void modeChangeWhilePlacingProbe()
    {
        SimulScene scene;
        scene.setSceneMode(SimulScene::PlaceProbeCharge);
        SceneMouse mouse(&scene);
        mouse.press(QPointF(10, 20));
        mouse.move(QPointF(30, 40));
        scene.setSceneMode(SimulScene::InsertHomoEField);
        mouse.move(QPointF(60, 70));
        mouse.release(QPointF(60, 70));
        // The probe stays at the last point reached before the change. The later release must not
        // bring back the edit mode, and as no press came after the change, no field is drawn
        // either.
        QCOMPARE(scene.probeItem()->pos(), QPointF(30, 40));
        QCOMPARE(scene.sceneMode(), SimulScene::InsertHomoEField);
        QVERIFY(fieldItems(scene).isEmpty());
    }

    void modeChangeWhileDraggingHandle()
    {
        EditScene s;
        // Handle 5 is the right one, and 3.5 is half its side, so the press hits the centre.
        QPointF p = s.scene.resizeHandles().at(5)->pos() + QPointF(3.5, 3.5);
        SceneMouse mouse(&s.scene);
        mouse.press(p);
        mouse.move(p += QPointF(10, 0));
        // The size reached, 40 + 10 wide, is kept when the drag is cut short. It is neither undone
        // nor extended by the next move.
        const QRectF reached = s.selected->rectF();
        QCOMPARE(reached.width(), 50.0);
        s.scene.setSceneMode(SimulScene::InsertHomoBField);
        QVERIFY(!QGuiApplication::overrideCursor());
        mouse.move(p += QPointF(10, 0));
        mouse.release(p);
        QCOMPARE(s.selected->rectF(), reached);
        QVERIFY(!QGuiApplication::overrideCursor());
        // The rest of the drag now happens in an insert mode, but without a press of its own it
        // draws nothing.
        QCOMPARE(fieldItems(s.scene).size(), 2);
    }

    // The item being drawn is deleted by other means mid-drag.
    void drawnItemDeletedMidDrag()
    {
        SimulScene scene;
        scene.setSceneMode(SimulScene::InsertHomoEField);
        SceneMouse mouse(&scene);
        mouse.press(QPointF(100, 100));
        mouse.move(QPointF(150, 150));
        // Removes the item the scene is still drawing, so the scene has to give up the drawing and
        // its cursor along with it.
        scene.resetScene();
        QVERIFY(fieldItems(scene).isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
        mouse.move(QPointF(180, 190));
        mouse.release(QPointF(180, 190));
        QVERIFY(fieldItems(scene).isEmpty());
        // The drawing did not come to an end by a release, so the insert mode stays on.
        QCOMPARE(scene.sceneMode(), SimulScene::InsertHomoEField);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Events out of order: a release or move without a press, and a second
    // press before the release.
    void unexpectedOrder()
    {
        SimulScene scene;
        scene.setSceneMode(SimulScene::InsertHomoBField);
        SceneMouse mouse(&scene);
        mouse.move(QPointF(50, 50));
        mouse.release(QPointF(60, 60));
        QVERIFY(fieldItems(scene).isEmpty());
        QCOMPARE(scene.sceneMode(), SimulScene::InsertHomoBField);
        QVERIFY(!QGuiApplication::overrideCursor());

        // A drawing too small when the next press comes is dropped, and the
        // press starts a new one in the same mode.
        mouse.press(QPointF(10, 10));
        mouse.move(QPointF(15, 15));
        mouse.press(QPointF(300, 300));
        // The 5 x 5 drawing is gone, and the one item found is that of the second press.
        QCOMPARE(fieldItems(scene).size(), 1);
        mouse.move(QPointF(340, 350));
        // A big enough one is finished as its release would have.
        mouse.press(QPointF(500, 500));
        // This press only completes the 40 x 50 field. With the scene back in the edit mode it
        // starts no drawing of its own at (500, 500).
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(scene.sceneMode(), SimulScene::EditFields);
        FieldItem *item = onlyField(scene);
        QVERIFY(item);
        QCOMPARE(item->pos(), QPointF(300, 300));
        QCOMPARE(item->rectF(), QRectF(0, 0, 40, 50));
        mouse.release(QPointF(500, 500));
        // One release more than there were presses left to answer; it must change nothing.
        mouse.release(QPointF(500, 500));
        QCOMPARE(fieldItems(scene).size(), 1);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The scene goes away in the middle of a drawing.
    void sceneDestroyedWhileDrawing()
    {
        // Held by a pointer so that the scene can be destroyed at a chosen moment. The mouse
        // helper is not used again after that.
        auto scene = std::make_unique<SimulScene>();
        scene->setSceneMode(SimulScene::InsertStopper);
        SceneMouse mouse(scene.get());
        mouse.press(QPointF(10, 10));
        mouse.move(QPointF(60, 10));
        // Proves that the drawing is under way, so that the destruction below really interrupts
        // it.
        QVERIFY(QGuiApplication::overrideCursor());
        scene.reset();
        // The override cursor belongs to the application and would outlive the scene, so the scene
        // has to take it back on its way out.
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

VEMO_TEST_MAIN(TestSceneEditing)
#include "tst_sceneediting.moc"

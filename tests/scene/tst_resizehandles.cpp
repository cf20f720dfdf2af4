/*
 * Checks the resize handles on three levels: the plain functions that compute positions and drags,
 * the handle items the scene shows and hides, and whole drags sent as mouse events through
 * SceneMouse. The scene tests add an item, connect it and select it, and the drags also set the
 * edit mode before the press. The application's override cursor serves as the sign that a drag is
 * running: it must be there after a press on a working handle and gone once the drag ends in
 * whatever way. Tests with a _data function run once for each row of its table.
 */
#include "scenemouse.h"
#include "testsupport.h"

#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "scene/resizehandles.h"
#include "scene/simulscene.h"

#include <QBrush>
#include <QCursor>
#include <QGraphicsRectItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <memory>

// Lists of points serve as column types in the tables below, both for expected handle positions
// and for mouse steps.
Q_DECLARE_METATYPE(QList<QPointF>)

namespace {

// A scene with one electric field at (100, 100), 40 x 60, margin 0, wired up
// and selected, as the mouse editing leaves a new field.
struct SelectedField
{
    SimulScene scene;
    // Belongs to the scene once the constructor has added it, so the struct never deletes it. A
    // test may delete it early, and the pointer must not be used after that.
    HomoEFieldItem *field = new HomoEFieldItem(QRectF(0, 0, 40, 60));

    SelectedField()
    {
        // With no margin the bounding size is exactly 40 x 60, which keeps the expected handle
        // positions easy to work out.
        field->setOuterPenWidth(0);
        field->setPos(100, 100);
        // The same height that drawing gives the first field in an empty scene.
        field->setZValue(10 + 1e-10);
        scene.addItem(field);
        scene.connectFieldItem(field);
        // Selected last, when the item is in the scene and connected, so that the selection change
        // brings up the handles around a field that is fully set up.
        field->setSelected(true);
    }
    QGraphicsRectItem *handle(int role) const { return scene.resizeHandles().at(role); }
    // A handle's rectangle starts at (0, 0), so pos() is its top-left corner and half the side has
    // to be added. A press at the result lands inside the handle.
    QPointF handleCentre(int role) const
    {
        return handle(role)->pos() + QPointF(resizeHandleSize / 2, resizeHandleSize / 2);
    }
    // True only if all handles are visible. It is not the opposite of handlesHidden(): with some
    // shown and some hidden both return false, which is why tests ask for the one they mean.
    bool handlesShown() const
    {
        for (QGraphicsRectItem *h : scene.resizeHandles()) {
            if (!h->isVisible())
                return false;
        }
        return true;
    }
    bool handlesHidden() const
    {
        for (QGraphicsRectItem *h : scene.resizeHandles()) {
            if (h->isVisible())
                return false;
        }
        return true;
    }
};

// Keeps the order of resizeHandles(), which is the order resizeHandlePositions() returns, so the
// two lists can be compared directly.
QList<QPointF> handlePositionsOf(const SimulScene &scene)
{
    QList<QPointF> positions;
    for (QGraphicsRectItem *h : scene.resizeHandles())
        positions.append(h->pos());
    return positions;
}

} // namespace

// The eight resize handles: their creation, where and when they show, and
// what dragging them does to fields and plates.
class TestResizeHandles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failed check must not leave a cursor on the stack for the next test.
    void cleanup()
    {
        // Override cursors form a stack for the whole application and one restore takes off only
        // the top entry, hence the loop.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void creation()
    {
        SimulScene scene;
        const QList<QGraphicsRectItem *> &handles = scene.resizeHandles();
        QCOMPARE(handles.size(), 8);
        // In role order, which runs from the top-left corner down the left side, along the bottom,
        // up the right side and back along the top. Opposite handles share a shape, so entries i
        // and i + 4 are equal.
        const Qt::CursorShape cursors[8]
            = { Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
                  Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor };
        for (int i = 0; i < 8; ++i) {
            QGraphicsRectItem *h = handles.at(i);
            QCOMPARE(h->scene(), &scene);
            QCOMPARE(h->rect(), QRectF(0, 0, 7, 7));
            QCOMPARE(h->cursor().shape(), cursors[i]);
            QCOMPARE(h->brush(), QBrush(Qt::black));
            QVERIFY(!h->isVisible());
            // The type is checked as well as the value because toInt() gives 0 for an unset
            // variant too, and then an unmarked handle would pass.
            QCOMPARE(h->data(0).typeId(), int(QMetaType::Int));
            QCOMPARE(h->data(0).toInt(), 0);
            QVERIFY(!isFieldItem(h));
        }
        // The mark is what a press looks for, so nothing else may carry it.
        int marked = 0;
        // items() lists hidden items as well, so the handles are counted although none of them is
        // visible yet.
        const QList<QGraphicsItem *> all = scene.items();
        for (QGraphicsItem *item : all)
            marked += item->data(0).isValid() ? 1 : 0;
        QCOMPARE(marked, 8);
    }

    // A handle is 7 wide and stands 3 away from the box. For the box from (100, 100) to (140, 160)
    // that puts the left column at 100 - 3 - 7 = 90, the right one at 140 + 3 = 143 and the bottom
    // row at 160 + 3 = 163. The middle handles are centred: 120 - 3.5 = 116.5 and 130 - 3.5 =
    // 126.5.
    void placement_data()
    {
        QTest::addColumn<double>("margin");
        QTest::addColumn<QList<QPointF>>("expected");
        QTest::newRow("margin 0") << 0.0
                                  << QList<QPointF> { { 90, 90 }, { 90, 126.5 }, { 90, 163 },
                                         { 116.5, 163 }, { 143, 163 }, { 143, 126.5 }, { 143, 90 },
                                         { 116.5, 90 } };
        // The box runs from pos over the bounding size, which the margin
        // widens to the right and down only.
        QTest::newRow("margin 2") << 2.0
                                  << QList<QPointF> { { 90, 90 }, { 90, 127.5 }, { 90, 165 },
                                         { 117.5, 165 }, { 145, 165 }, { 145, 127.5 }, { 145, 90 },
                                         { 117.5, 90 } };
    }
    void placement()
    {
        QFETCH(double, margin);
        QFETCH(QList<QPointF>, expected);
        // The plain function is checked first, then the same numbers through a real field, so a
        // failure tells whether the arithmetic or the scene's use of it is off.
        QCOMPARE(
            resizeHandlePositions(QPointF(100, 100), QSizeF(40 + margin, 60 + margin)), expected);

        SimulScene scene;
        auto *field = new HomoEFieldItem(QRectF(0, 0, 40, 60));
        field->setOuterPenWidth(margin);
        field->setPos(100, 100);
        scene.addItem(field);
        scene.connectFieldItem(field);
        field->setSelected(true);
        QCOMPARE(handlePositionsOf(scene), expected);
    }

    void shownOnlyForOneUnrotatedField()
    {
        SelectedField f;
        QVERIFY(f.handlesShown());

        auto *other = new HomoBFieldItem(QRectF(0, 0, 50, 50));
        other->setPos(300, 300);
        f.scene.addItem(other);
        f.scene.connectFieldItem(other);
        other->setSelected(true);
        QVERIFY(f.handlesHidden());
        // Taking the second field out of the selection leaves one field selected again, and the
        // handles must come back without the first one being touched.
        other->setSelected(false);
        QVERIFY(f.handlesShown());

        f.field->setRotation(5);
        QVERIFY(f.handlesHidden());
        f.field->setRotation(0);
        QVERIFY(f.handlesShown());

        // Something selectable that is no field item.
        auto *plain = f.scene.addRect(0, 0, 10, 10);
        // setSelected() has no effect on an item without this flag, and the case would then test
        // an empty selection.
        plain->setFlag(QGraphicsItem::ItemIsSelectable);
        // Cleared first so that exactly one item is selected afterwards. What hides the handles is
        // then the kind of item, not the number.
        f.scene.clearSelection();
        plain->setSelected(true);
        QVERIFY(f.handlesHidden());
    }

    void rotationAngles_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1 degree") << 1 << false;
        QTest::newRow("90") << 90 << false;
        // At 180 degrees the outline covers an upright box again, yet the handles stay away: the
        // angle counts, not the look of the outline.
        QTest::newRow("180") << 180 << false;
        // A full turn either way is exactly no turn.
        QTest::newRow("360") << 360 << true;
        QTest::newRow("-360") << -360 << true;
        QTest::newRow("720") << 720 << true;
    }
    void rotationAngles()
    {
        QFETCH(int, angle);
        QFETCH(bool, shown);
        SelectedField f;
        f.field->setRotation(angle);
        QCOMPARE(f.handlesShown(), shown);
        // Both questions are asked, since a scene with only some handles visible would answer no
        // to each.
        QCOMPARE(f.handlesHidden(), !shown);
        // The test on the transform has to agree with the handles at the angles of the table: true
        // for the full turns 360, -360 and 720, false for 1, 90 and 180.
        QCOMPARE(hasNoTranslation(f.field->transform()), shown);
    }

    void raisedAboveHighestVisibleItem()
    {
        // The constructor has already selected the field, so the handles have been raised once at
        // this point.
        SelectedField f;
        // The probe (200) is the highest item before the handles show.
        QCOMPARE(f.handle(0)->zValue(), 200 + 1e-06);
        for (QGraphicsRectItem *h : f.scene.resizeHandles())
            QCOMPARE(h->zValue(), 200 + 1e-06);

        // Shown again while shown: they count themselves.
        f.field->setRotation(-360);
        // The full turn counts as no rotation, so the handles stay up but are raised a second
        // time, now above their own 200 + 1e-06. QCOMPARE on doubles allows a relative difference
        // of about 1e-12, far less than this step, so it can tell one raise from two.
        QCOMPARE(f.handle(7)->zValue(), (200 + 1e-06) + 1e-06);

        // The handles are taken down, the rectangle goes in at 500, and selecting the field again
        // has to place them above it.
        f.scene.clearSelection();
        f.scene.addRect(0, 0, 5, 5)->setZValue(500);
        f.field->setSelected(true);
        QCOMPARE(f.handle(3)->zValue(), 500 + 1e-06);
    }

    void highestVisibleZValue()
    {
        SimulScene scene;
        QCOMPARE(scene.highestVisibleZValue(), 200.0);
        const QList<QGraphicsItem *> all = scene.items();
        // Hiding the items takes the probe's 200 out of the count and leaves nothing visible, for
        // which the answer is 0.
        for (QGraphicsItem *item : all)
            item->hide();
        QCOMPARE(scene.highestVisibleZValue(), 0.0);
        scene.addRect(0, 0, 1, 1)->setZValue(-5);
        // The 0 stands only for an empty view. A search that began its maximum at 0 would return 0
        // here instead of -5.
        QCOMPARE(scene.highestVisibleZValue(), -5.0);
    }

    void followTheField()
    {
        SelectedField f;
        // The right side moves to 100 + 80 = 180, so the handle goes to 180 + 3 = 183. Its y stays
        // at 126.5 because the height is still 60.
        f.field->setRectFWidth(80);
        QCOMPARE(f.handle(RightHandle)->pos(), QPointF(183, 126.5));
        // The bottom side is now at 200, which gives y = 203. The x is the middle of the widened
        // box, 100 + 40 - 3.5 = 136.5.
        f.field->setRectFHeight(100);
        QCOMPARE(f.handle(BottomHandle)->pos(), QPointF(136.5, 203));
        // A position change reaches the handles through the scene's change
        // notification.
        f.field->setPos(50, 60);
        // The scene's change notification is sent from the event loop, so the check has to let
        // events run and try again, unlike the size changes above, which take effect at once.
        QTRY_COMPARE(f.handle(TopLeftHandle)->pos(), QPointF(40, 50));
        QCOMPARE(
            handlePositionsOf(f.scene), resizeHandlePositions(QPointF(50, 60), QSizeF(80, 100)));
    }

    void fieldDragRule_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QSizeF>("size");
        // Start: pos (100, 100), size 40 x 60, minimum 20 x 30.
        QTest::newRow("top-left") << int(TopLeftHandle) << QPointF(5, 6) << QPointF(105, 106)
                                  << QSizeF(35, 54);
        // A side handle uses only its own axis: the 7 downwards is ignored. The left side goes to
        // 90 and the width grows to 50, so the right side stays at 140.
        QTest::newRow("left") << int(LeftHandle) << QPointF(-10, 7) << QPointF(90, 100)
                              << QSizeF(50, 60);
        QTest::newRow("bottom-left")
            << int(BottomLeftHandle) << QPointF(-10, 10) << QPointF(90, 100) << QSizeF(50, 70);
        QTest::newRow("bottom") << int(BottomHandle) << QPointF(9, 10) << QPointF(100, 100)
                                << QSizeF(40, 70);
        QTest::newRow("bottom-right")
            << int(BottomRightHandle) << QPointF(10, 20) << QPointF(100, 100) << QSizeF(50, 80);
        QTest::newRow("right") << int(RightHandle) << QPointF(10, -8) << QPointF(100, 100)
                               << QSizeF(50, 60);
        QTest::newRow("top-right")
            << int(TopRightHandle) << QPointF(10, -10) << QPointF(100, 90) << QSizeF(50, 70);
        QTest::newRow("top") << int(TopHandle) << QPointF(3, -10) << QPointF(100, 90)
                             << QSizeF(40, 70);
        // 40 - 30 would leave 10, so the width stops at the minimum of 20.
        QTest::newRow("right pulled back stops")
            << int(RightHandle) << QPointF(-30, 0) << QPointF(100, 100) << QSizeF(20, 60);
        // Only 20 of the 30 are used. The position moves along with the shortened width, 120 + 20
        // = 140, so the right side does not get pushed.
        QTest::newRow("left pushed past keeps right side")
            << int(LeftHandle) << QPointF(30, 0) << QPointF(120, 100) << QSizeF(20, 60);
        QTest::newRow("bottom pulled up stops")
            << int(BottomHandle) << QPointF(0, -40) << QPointF(100, 100) << QSizeF(40, 30);
        QTest::newRow("top pushed past keeps bottom side")
            << int(TopHandle) << QPointF(0, 40) << QPointF(100, 130) << QSizeF(40, 30);
        // Each axis is limited for itself: x gives 120 with width 20, y gives 130 with height 30,
        // and the corner at (140, 160) stays put.
        QTest::newRow("top-left pushed past both")
            << int(TopLeftHandle) << QPointF(25, 35) << QPointF(120, 130) << QSizeF(20, 30);
        QTest::newRow("no handle")
            << int(NoHandle) << QPointF(10, 10) << QPointF(100, 100) << QSizeF(40, 60);
    }
    void fieldDragRule()
    {
        QFETCH(int, role);
        QFETCH(QPointF, delta);
        QFETCH(QPointF, pos);
        QFETCH(QSizeF, size);
        QRectF rect(0, 0, 40, 60);
        QPointF p(100, 100);
        // Only the difference between the two mouse points matters, so the starting point may lie
        // well away from the field.
        const QPointF last(300, 300);
        dragFieldHandle(role, last + delta, last, rect, p, 20, 30);
        QCOMPARE(p, pos);
        // The rectangle keeps its origin at (0, 0) whichever side is dragged. Any shift goes into
        // the position.
        QCOMPARE(rect, QRectF(QPointF(0, 0), size));
    }

    // Plates follow another rule than fields: a step that would make the length fall below 20 is
    // refused as a whole instead of being cut to fit, and the function then returns false with
    // rectangle and position unchanged.
    void stopperDragRule_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<double>("dx");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("width");
        // Start: pos (10, 10), rectangle (0, 0, 50, 10).
        QTest::newRow("right longer") << int(RightHandle) << 10.0 << true << 10.0 << 60.0;
        // 50 - 30 = 20 is exactly the limit and still allowed.
        QTest::newRow("top-right to 20") << int(TopRightHandle) << -30.0 << true << 10.0 << 20.0;
        QTest::newRow("bottom-right to 19 refused")
            << int(BottomRightHandle) << -31.0 << false << 10.0 << 50.0;
        // The left end moves to 40 and the length drops to 20, so the right end stays at 60.
        QTest::newRow("left shorter") << int(LeftHandle) << 30.0 << true << 40.0 << 20.0;
        QTest::newRow("top-left to 19 refused")
            << int(TopLeftHandle) << 31.0 << false << 10.0 << 50.0;
        QTest::newRow("bottom-left longer") << int(BottomLeftHandle) << -5.0 << true << 5.0 << 55.0;
        // The thickness of a plate is fixed, so the top and bottom handles report no change for
        // any row here, whichever way they are pulled.
        QTest::newRow("top") << int(TopHandle) << 10.0 << false << 10.0 << 50.0;
        QTest::newRow("bottom") << int(BottomHandle) << -10.0 << false << 10.0 << 50.0;
    }
    void stopperDragRule()
    {
        QFETCH(int, role);
        QFETCH(double, dx);
        QFETCH(bool, changed);
        QFETCH(double, x);
        QFETCH(double, width);
        QRectF rect(0, 0, 50, 10);
        QPointF pos(10, 10);
        QCOMPARE(dragStopperHandle(role, dx, rect, pos), changed);
        QCOMPARE(pos, QPointF(x, 10));
        QCOMPARE(rect, QRectF(0, 0, width, 10));
    }

    // Pressing a handle and moving the mouse, through the scene's handlers.
    void dragFieldHandleWithMouse_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QRectF>("rect");
        const int e = HomoEFieldItem::Type;
        const int b = HomoBFieldItem::Type;
        QTest::newRow("right by -30") << e << int(RightHandle) << QList<QPointF> { { -30, 0 } }
                                      << QPointF(100, 100) << QRectF(0, 0, 20, 60);
        QTest::newRow("left by +30") << e << int(LeftHandle) << QList<QPointF> { { 30, 0 } }
                                     << QPointF(120, 100) << QRectF(0, 0, 20, 60);
        // The height goes 60, 40, then stops at 30 where 20 was asked for, and the last step
        // upwards leaves it there.
        QTest::newRow("bottom stops at 30")
            << b << int(BottomHandle) << QList<QPointF> { { 0, -20 }, { 0, -20 }, { 0, -5 } }
            << QPointF(100, 100) << QRectF(0, 0, 40, 30);
        // The steps add up: 40 + 5 + 5 - 2 = 48 and 60 + 5 + 5 + 3 = 73.
        QTest::newRow("bottom-right in steps")
            << b << int(BottomRightHandle) << QList<QPointF> { { 5, 5 }, { 5, 5 }, { -2, 3 } }
            << QPointF(100, 100) << QRectF(0, 0, 48, 73);
        QTest::newRow("top-left") << b << int(TopLeftHandle) << QList<QPointF> { { -10, -20 } }
                                  << QPointF(90, 80) << QRectF(0, 0, 50, 80);
    }
    void dragFieldHandleWithMouse()
    {
        QFETCH(int, kind);
        QFETCH(int, role);
        QFETCH(QList<QPointF>, moves);
        QFETCH(QPointF, pos);
        QFETCH(QRectF, rect);

        SimulScene scene;
        FieldItem *field = nullptr;
        if (kind == HomoEFieldItem::Type) {
            auto *e = new HomoEFieldItem(QRectF(0, 0, 40, 60));
            e->setOuterPenWidth(0);
            field = e;
        } else {
            auto *b = new HomoBFieldItem(QRectF(0, 0, 40, 60));
            b->setOuterPenWidth(0);
            field = b;
        }
        field->setPos(100, 100);
        scene.addItem(field);
        scene.connectFieldItem(field);
        field->setSelected(true);
        // Handles react to a press in the edit mode, so this has to come before the mouse is used.
        scene.setSceneMode(SimulScene::EditFields);

        QGraphicsRectItem *handle = scene.resizeHandles().at(role);
        // Half of the handle's side of 7, so the press hits its centre.
        QPointF p = handle->pos() + QPointF(3.5, 3.5);
        SceneMouse mouse(&scene);
        mouse.press(p);
        // Checked before the next line reads the cursor through the pointer, which is null when no
        // cursor has been pushed.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), handle->cursor().shape());
        // The moves are steps from the previous point, so p adds them up and is also the point of
        // release.
        for (const QPointF &d : moves) {
            p += d;
            mouse.move(p);
        }
        mouse.release(p);

        QCOMPARE(field->pos(), pos);
        QCOMPARE(field->rectF(), rect);
        // The selection stays and the handles sit around the new box.
        QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *> { field });
        // With the pen width set to 0 the rectangle's size is also the bounding size that the
        // placement is computed from.
        QCOMPARE(handlePositionsOf(scene), resizeHandlePositions(pos, rect.size()));
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(scene.sceneMode(), SimulScene::EditFields);
    }

    void dragStopperHandleWithMouse_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<double>("width");
        QTest::newRow("top changes nothing")
            << int(TopHandle) << QList<QPointF> { { 5, -20 }, { 0, 20 } } << QPointF(10, 10)
            << 50.0;
        // Refused moves are lost, so the length never reaches below 20.
        QTest::newRow("right never below 20")
            << int(RightHandle) << QList<QPointF> { { -25, 0 }, { -6, 0 }, { -4, 0 } }
            << QPointF(10, 10) << 21.0;
        // The left end goes from 10 to 2 and then to 20, the length from 50 to 58 and then to 40.
        // The right end stays at 60 and the 3 downwards has no effect.
        QTest::newRow("left moves the plate")
            << int(LeftHandle) << QList<QPointF> { { -8, 3 }, { 18, 0 } } << QPointF(20, 10)
            << 40.0;
        QTest::newRow("bottom-left refuses 19")
            << int(BottomLeftHandle) << QList<QPointF> { { 31, 9 } } << QPointF(10, 10) << 50.0;
    }
    void dragStopperHandleWithMouse()
    {
        QFETCH(int, role);
        QFETCH(QList<QPointF>, moves);
        QFETCH(QPointF, pos);
        QFETCH(double, width);

        SimulScene scene;
        // The two points give a length of 50. The thickness of 10 is not taken from them.
        auto *plate = new StopperItem(QPointF(0, 0), QPointF(50, 0));
        plate->setPos(10, 10);
        scene.addItem(plate);
        scene.connectFieldItem(plate);
        plate->setSelected(true);
        scene.setSceneMode(SimulScene::EditFields);

        QPointF p = scene.resizeHandles().at(role)->pos() + QPointF(3.5, 3.5);
        SceneMouse mouse(&scene);
        mouse.press(p);
        // The cursor is pushed for the top handle too, although dragging it changes nothing.
        QVERIFY(QGuiApplication::overrideCursor());
        for (const QPointF &d : moves) {
            p += d;
            mouse.move(p);
        }
        mouse.release(p);

        QCOMPARE(plate->pos(), pos);
        QCOMPARE(plate->rectF(), QRectF(0, 0, width, 10));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A handle press with no field selected starts no drag and pushes no
    // cursor; the release leaves nothing behind.
    void handlePressWithoutSelectedField()
    {
        SelectedField f;
        f.scene.setSceneMode(SimulScene::EditFields);
        // Read while the field is still selected and the handles stand around it.
        const QPointF p = f.handleCentre(RightHandle);
        auto *plain = f.scene.addRect(400, 400, 10, 10);
        plain->setFlag(QGraphicsItem::ItemIsSelectable);
        f.scene.clearSelection();
        plain->setSelected(true);
        // Shown by force, so that the press meets a handle.
        for (QGraphicsRectItem *h : f.scene.resizeHandles())
            h->show();
        SceneMouse mouse(&f.scene);
        mouse.press(p);
        QVERIFY(!QGuiApplication::overrideCursor());
        // The press went to no one: the selection stays as it was.
        QCOMPARE(f.scene.selectedItems(), QList<QGraphicsItem *> { plain });
        // Had a drag begun, 15 to the left would have narrowed the field to 25.
        mouse.move(p + QPointF(-15, 0));
        mouse.release(p + QPointF(-15, 0));
        QCOMPARE(f.field->rectF(), QRectF(0, 0, 40, 60));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The item being resized goes away mid-drag: the drag ends there, the
    // cursor is restored and later events do not reach for the item.
    void resizedItemDestroyedMidDrag_data()
    {
        QTest::addColumn<bool>("byDeleteKey");
        QTest::newRow("deleted by code") << false;
        QTest::newRow("Delete key") << true;
    }
    void resizedItemDestroyedMidDrag()
    {
        QFETCH(bool, byDeleteKey);
        SelectedField f;
        f.scene.setSceneMode(SimulScene::EditFields);
        // Turns null when the field is destroyed, which gives a way to ask about it without
        // touching the plain pointer.
        QPointer<HomoEFieldItem> watched(f.field);
        QPointF p = f.handleCentre(BottomRightHandle);
        SceneMouse mouse(&f.scene);
        mouse.press(p);
        mouse.move(p += QPointF(5, 5));
        // The first move has to have its effect, so that the deletion really falls into a running
        // drag.
        QCOMPARE(f.field->rectF(), QRectF(0, 0, 45, 65));
        QVERIFY(QGuiApplication::overrideCursor());

        if (byDeleteKey) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            // Sent straight to the scene, so no view and no keyboard focus are needed.
            QCoreApplication::sendEvent(&f.scene, &key);
        } else {
            delete f.field;
        }
        QVERIFY(watched.isNull());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(f.handlesHidden());

        // By now f.field points to nothing. These events must pass without the scene reaching for
        // the item, and only the scene is asked afterwards.
        mouse.move(p += QPointF(5, 5));
        mouse.release(p);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(f.scene.selectedItems().size(), 0);
    }

    // Anything that hides the handles mid-drag (here a turn of the item by
    // the wheel) ends the drag: the item is no longer resized.
    void hidingTheHandlesEndsTheDrag()
    {
        SelectedField f;
        f.scene.setSceneMode(SimulScene::EditFields);
        QPointF p = f.handleCentre(RightHandle);
        SceneMouse mouse(&f.scene);
        mouse.press(p);
        // Takes the width from 40 to 50, the value it must still have at the end.
        mouse.move(p += QPointF(10, 0));
        QCOMPARE(f.field->rectF().width(), 50.0);
        f.field->setRotation(6);
        QVERIFY(!QGuiApplication::overrideCursor());
        // A drag still running would widen the field to 60 here.
        mouse.move(p += QPointF(10, 0));
        mouse.release(p);
        QCOMPARE(f.field->rectF().width(), 50.0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The scene ends with a selected field in it: the handles go first, and
    // the selection change the field's deletion announces must not reach
    // them.
    void sceneDestroyedWithSelectedField()
    {
        // Held by a pointer so that the test decides when the scene is destroyed.
        auto scene = std::make_unique<SimulScene>();
        auto *field = new HomoBFieldItem(QRectF(0, 0, 40, 60));
        scene->addItem(field);
        scene->connectFieldItem(field);
        field->setSelected(true);
        // Makes sure the handles are up, as otherwise the destruction below would not meet the
        // case in question.
        QVERIFY(scene->resizeHandles().first()->isVisible());
        scene.reset();
        QVERIFY(!scene);
    }
};

VEMO_TEST_MAIN(TestResizeHandles)
#include "tst_resizehandles.moc"

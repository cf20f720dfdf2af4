/*
 * Drives a scene's stacking calls and checks both the resulting order and the exact z values,
 * since a call can renumber items without reordering them. Many of the tests start from the Abc
 * fixture, whose three items have known z steps, call a move, then read the order back as letters.
 * Functions ending in _data supply the rows that the test of the same name fetches. Expected z
 * values are written as steps above a base of 10.
 */
#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "testsupport.h"

#include <QGraphicsRectItem>
#include <QPointer>

#include <algorithm>

namespace {

// Gives the z of step k, so zAt(3) is 10.0000000003. Neighbouring steps stay distinguishable in
// QCOMPARE: its fuzzy match for doubles near 10 tolerates about 1e-11, a tenth of one step.
double zAt(int k)
{
    return 10 + k * 1e-10;
}

} // namespace

// Stacking order of the field items: sorting, the four moves, the selection
// variants and the deletion of the selection.
class TestStacking : public QObject
{
    Q_OBJECT

    // A scene with the three kinds A (electric), B (magnetic), C (plate) at
    // z 10 + 1e-10, 10 + 2e-10, 10 + 3e-10.
    struct Abc
    {
        // Takes ownership of the items once they are added and deletes them with itself, so the
        // fixture needs no destructor.
        SimulScene scene;
        FieldItem *a = new HomoEFieldItem(QRectF(0, 0, 50, 50));
        FieldItem *b = new HomoBFieldItem(QRectF(0, 0, 50, 50));
        FieldItem *c = new StopperItem(QPointF(0, 0), QPointF(50, 0));
        Abc()
        {
            const QList<FieldItem *> all { a, b, c };
            for (int i = 0; i < 3; ++i) {
                scene.addItem(all[i]);
                // Set after adding, so the known z values stand whatever z an item has once it is
                // in the scene.
                all[i]->setZValue(zAt(i + 1));
            }
        }
        QGraphicsItem *byName(QChar name) const { return name == 'A' ? a : name == 'B' ? b : c; }
        // Spells the sorted items from lowest z to highest. Anything that is neither a nor b
        // prints as C, so an extra listed item would lengthen the string and fail the comparison.
        QString order() const
        {
            QString s;
            for (QGraphicsItem *item : scene.sortedFieldItems())
                s += item == a ? 'A' : item == b ? 'B' : 'C';
            return s;
        }
    };

private Q_SLOTS:
    void moves_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QChar>("target");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QList<int>>("zSteps"); // z of A, B, C as 10 + k * 1e-10

        // Moving to an end renumbers all three from step 0 in their new order: C gets 0, A 1 and B
        // 2.
        QTest::newRow("bottom C") << "bottom" << QChar('C') << "CAB" << QList<int> { 1, 2, 0 };
        QTest::newRow("top A") << "top" << QChar('A') << "BCA" << QList<int> { 2, 0, 1 };
        // A single step up or down only exchanges two z values: B takes 3 from C, C takes 2 from
        // B, and A stays at 1. Nothing is renumbered from the base.
        QTest::newRow("up B swaps with C") << "up" << QChar('B') << "ACB" << QList<int> { 1, 3, 2 };
        QTest::newRow("down B swaps with A")
            << "down" << QChar('B') << "BAC" << QList<int> { 2, 1, 3 };
        // With no neighbour above to swap with, the z values stay at steps 1, 2, 3, unlike the
        // "top" row below, which shifts them to 0, 1, 2.
        QTest::newRow("up on top item") << "up" << QChar('C') << "ABC" << QList<int> { 1, 2, 3 };
        QTest::newRow("down on bottom item")
            << "down" << QChar('A') << "ABC" << QList<int> { 1, 2, 3 };
        QTest::newRow("top on top item renumbers")
            << "top" << QChar('C') << "ABC" << QList<int> { 0, 1, 2 };
        QTest::newRow("bottom on bottom item renumbers")
            << "bottom" << QChar('A') << "ABC" << QList<int> { 0, 1, 2 };
    }
    void moves()
    {
        QFETCH(QString, move);
        QFETCH(QChar, target);
        QFETCH(QString, order);
        QFETCH(QList<int>, zSteps);

        Abc f;
        QGraphicsItem *item = f.byName(target);
        if (move == "top")
            f.scene.moveFieldItemOnTop(item);
        else if (move == "bottom")
            f.scene.moveFieldItemOnBottom(item);
        else if (move == "up")
            f.scene.moveFieldItemUp(item);
        else
            f.scene.moveFieldItemDown(item);

        QCOMPARE(f.order(), order);
        QCOMPARE(f.a->zValue(), zAt(zSteps[0]));
        QCOMPARE(f.b->zValue(), zAt(zSteps[1]));
        QCOMPARE(f.c->zValue(), zAt(zSteps[2]));
    }

    void selectedVariantsActOnFirstSelected_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("order");
        // B, the middle item, is the one selected, so each move has room to change the order. With
        // three items, one step up and a move to the top give the same result.
        QTest::newRow("up") << "up"
                            << "ACB";
        QTest::newRow("down") << "down"
                              << "BAC";
        QTest::newRow("top") << "top"
                             << "ACB";
        QTest::newRow("bottom") << "bottom"
                                << "BAC";
    }
    void selectedVariantsActOnFirstSelected()
    {
        QFETCH(QString, move);
        QFETCH(QString, order);

        Abc f;
        // No selection: nothing moves.
        for (auto slot : { &SimulScene::moveSelectedFieldItemUp,
                 &SimulScene::moveSelectedFieldItemDown, &SimulScene::moveSelectedFieldItemOnTop,
                 &SimulScene::moveSelectedFieldItemOnBottom })
            (f.scene.*slot)();
        QCOMPARE(f.order(), QString("ABC"));
        // The order alone would not reveal an unwanted renumbering: it would still read ABC while
        // B dropped from step 2 to 1.
        QCOMPARE(f.b->zValue(), zAt(2));

        // Takes effect only because field items are selectable; Qt ignores setSelected on other
        // items.
        f.b->setSelected(true);
        if (move == "up")
            f.scene.moveSelectedFieldItemUp();
        else if (move == "down")
            f.scene.moveSelectedFieldItemDown();
        else if (move == "top")
            f.scene.moveSelectedFieldItemOnTop();
        else
            f.scene.moveSelectedFieldItemOnBottom();
        QCOMPARE(f.order(), order);
    }

    void twoSelectedMovesOnlyTheFirst()
    {
        Abc f;
        f.a->setSelected(true);
        f.b->setSelected(true);
        // Qt returns selected items in no particular order, so the test asks which comes first
        // instead of assuming A. The expected list is BCA if that is A, ACB if it is B.
        QGraphicsItem *first = f.scene.selectedItems().first();
        QList<QGraphicsItem *> expected = f.scene.sortedFieldItems();
        expected.removeOne(first);
        expected.append(first);
        f.scene.moveSelectedFieldItemOnTop();
        QCOMPARE(f.scene.sortedFieldItems(), expected);
    }

    void equalZValuesSwapWithoutEffect()
    {
        SimulScene scene;
        auto *p = new HomoEFieldItem(QRectF(0, 0, 40, 40));
        auto *q = new HomoEFieldItem(QRectF(0, 0, 40, 40));
        scene.addItem(p);
        scene.addItem(q);
        p->setZValue(10.5);
        q->setZValue(10.5);
        const QList<QGraphicsItem *> before = scene.sortedFieldItems();
        // Both calls have a neighbour to swap with, but exchanging 10.5 for 10.5 changes nothing,
        // and the tie is still listed as before.
        scene.moveFieldItemUp(before.first());
        scene.moveFieldItemDown(before.last());
        QCOMPARE(p->zValue(), 10.5);
        QCOMPARE(q->zValue(), 10.5);
        QCOMPARE(scene.sortedFieldItems(), before);
    }

    // Items of equal z value keep the order in which they were added (a
    // read file's order), so that open and save never reorder them.
    void sortIsStableInAddingOrder()
    {
        SimulScene scene;
        // Repeated values create ties: by index, the expected order is 1, 4, 3, 0, 2, 5.
        const QList<double> zs { 3, 1, 3, 2, 1, 3 };
        QList<QGraphicsItem *> expected;
        for (double z : zs) {
            auto *item = new HomoBFieldItem(QRectF(0, 0, 40, 40));
            scene.addItem(item);
            item->setZValue(10 + z * 1e-10);
            expected.append(item);
        }
        std::stable_sort(expected.begin(), expected.end(),
            [](QGraphicsItem *l, QGraphicsItem *r) { return l->zValue() < r->zValue(); });
        QCOMPARE(scene.sortedFieldItems(), expected);
        // Decorations and the probe are never listed.
        QCOMPARE(scene.sortedFieldItems().size(), zs.size());
    }

    void singleItemGoesToBase_data()
    {
        QTest::addColumn<bool>("toTop");
        QTest::newRow("top") << true;
        QTest::newRow("bottom") << false;
    }
    void singleItemGoesToBase()
    {
        QFETCH(bool, toTop);
        SimulScene scene;
        auto *item = new StopperItem(QPointF(0, 0), QPointF(60, 0));
        scene.addItem(item);
        // Starts off the base, so the final 10.0 proves that even a lone item is renumbered to
        // step 0.
        item->setZValue(10.7);
        if (toTop)
            scene.moveFieldItemOnTop(item);
        else
            scene.moveFieldItemOnBottom(item);
        QCOMPARE(item->zValue(), 10.0);
    }

    void nonFieldItemsAreIgnored()
    {
        Abc f;
        auto *rect = f.scene.addRect(0, 0, 10, 10);
        rect->setZValue(10.5);
        HomoEFieldItem stranger(QRectF(0, 0, 10, 10)); // in no scene
        stranger.setZValue(5);
        // The casts give the braced list a single element type, which the loop needs to deduce it.
        for (QGraphicsItem *item : { static_cast<QGraphicsItem *>(nullptr),
                 static_cast<QGraphicsItem *>(f.scene.probeItem()),
                 static_cast<QGraphicsItem *>(rect), static_cast<QGraphicsItem *>(&stranger) }) {
            f.scene.moveFieldItemOnTop(item);
            f.scene.moveFieldItemOnBottom(item);
            f.scene.moveFieldItemUp(item);
            f.scene.moveFieldItemDown(item);
        }
        // Had a top or bottom call gone ahead, the renumbering would have moved A from step 1 to
        // 0.
        QCOMPARE(f.a->zValue(), zAt(1));
        QCOMPARE(f.b->zValue(), zAt(2));
        QCOMPARE(f.c->zValue(), zAt(3));
        QCOMPARE(rect->zValue(), 10.5);
        QCOMPARE(f.scene.probeItem()->zValue(), 200.0);
        QCOMPARE(stranger.zValue(), 5.0);
    }

    void lowestAndHighest_data()
    {
        QTest::addColumn<QList<double>>("zs");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        // An empty scene reports the base for both ends.
        QTest::newRow("no field items") << QList<double> {} << 10.0 << 10.0;
        QTest::newRow("three") << QList<double> { 10.3, 10.1, 10.2 } << 10.1 << 10.3;
        // Values under the base are reported as they are, not raised to 10.
        QTest::newRow("below the base") << QList<double> { 5.0, 7.0 } << 5.0 << 7.0;
        QTest::newRow("one") << QList<double> { 10.25 } << 10.25 << 10.25;
    }
    void lowestAndHighest()
    {
        QFETCH(QList<double>, zs);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        SimulScene scene;
        // Would be the lowest value in every row if plain items counted.
        scene.addRect(0, 0, 5, 5)->setZValue(1); // not a field item
        for (double z : zs) {
            auto *item = new HomoEFieldItem(QRectF(0, 0, 40, 40));
            scene.addItem(item);
            item->setZValue(z);
        }
        QCOMPARE(scene.lowestFieldZValue(), lowest);
        QCOMPARE(scene.highestFieldZValue(), highest);
    }

    void deleteSelectedFieldItems()
    {
        Abc f;
        auto *rect = f.scene.addRect(0, 0, 10, 10);
        // Without this flag the later setSelected on the rectangle would be ignored, and its
        // survival would prove nothing.
        rect->setFlag(QGraphicsItem::ItemIsSelectable);
        // A QPointer turns null when its object is destroyed, so deletion can be checked without
        // touching freed memory.
        QPointer<FieldItem> a(f.a), b(f.b), c(f.c);

        f.scene.deleteSelectedFieldItems();
        QVERIFY(a && b && c);

        rect->setSelected(true);
        f.a->setSelected(true);
        f.c->setSelected(true);
        f.scene.deleteSelectedFieldItems();
        // No event loop runs in between, so the items must be gone by the time the call returns; a
        // deferred deletion would fail here.
        QVERIFY(!a);
        QVERIFY(b);
        QVERIFY(!c);
        QVERIFY(f.scene.items().contains(rect));
        QCOMPARE(f.scene.selectedItems(), QList<QGraphicsItem *> { rect });
        QCOMPARE(f.scene.sortedFieldItems(), QList<QGraphicsItem *> { f.b });
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated .moc has to be included
// after it.
VEMO_TEST_MAIN(TestStacking)
#include "tst_stacking.moc"

// The plain plate test of the core against the toolkit's own item test
// (collidesWithPath of the path mapped by the item), on real plates: the
// core's version must give the toolkit's answer for every step, so that the
// calculation needs no widgets.

#include "testsupport.h"

#include "core/fieldlaws.h"
#include "fields/stopperitem.h"
#include "scene/simulscene.h"

#include <QRandomGenerator>

#include <memory>

namespace {

bool toolkitTouches(const StopperItem *item, const QPainterPath &segment)
{
    return item->collidesWithPath(item->mapFromScene(segment), Qt::IntersectsItemShape);
}

bool coreTouches(const StopperItem *item, const QPainterPath &segment)
{
    const Integration::PlateSample plate
        = Integration::makePlateSample(item->sceneTransform(), item->boundingRect(), item->shape());
    return Integration::plateTouchesScenePath(plate, segment);
}

// The toolkit's path test against the plate's rectangle grown (or shrunk) by
// 'by' on every side.
bool touchesRect(const StopperItem *item, const QPainterPath &segment, double by)
{
    QPainterPath rect;
    rect.addRect(item->boundingRect().normalized().adjusted(-by, -by, by, by));
    return item->mapFromScene(segment).intersects(rect);
}

QPainterPath segment(QPointF from, QPointF to)
{
    QPainterPath p(from);
    p.lineTo(to);
    return p;
}

} // namespace

class TestPlateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesToolkit()
    {
        QRandomGenerator rng(20261220);
        auto uniform
            = [&rng](double lo, double hi) { return lo + (hi - lo) * rng.generateDouble(); };
        const int angles[] = { 0, 90, 180, 270, -90, 45, 1, -179, 33 };
        int hits = 0, misses = 0, edgeOnly = 0;
        for (int arrangement = 0; arrangement < 40; ++arrangement) {
            SimulScene scene;
            const QPointF a(uniform(-20, 20), uniform(-20, 20));
            // Negative lengths too: the plate is drawn from its end back.
            auto *item = new StopperItem(a, a + QPointF(uniform(-100, 150), 0));
            scene.addItem(item);
            item->setPos(uniform(-300, 300), uniform(-300, 300));
            item->setRotation(angles[rng.bounded(int(std::size(angles)))]);
            if (arrangement % 4 == 0)
                item->setOuterPenWidth(uniform(0, 5));
            // A run of one point fills the scene's item lists.
            scene.setSteps(1);
            scene.startCalculation();

            const QRectF b = item->boundingRect();
            QList<QPointF> corners;
            for (const QPointF &c : { b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight() })
                corners << item->mapToScene(c);
            for (int i = 0; i < 400; ++i) {
                const QPointF near = corners[rng.bounded(int(corners.size()))];
                QPointF from = i % 2 ? near + QPointF(uniform(-2, 2), uniform(-2, 2))
                                     : QPointF(uniform(-400, 400), uniform(-400, 400));
                QPointF to = from + QPointF(uniform(-60, 60), uniform(-60, 60));
                switch (i % 6) {
                case 1:
                    to = from; // a step of length 0
                    break;
                case 2:
                    to.setY(from.y()); // level: a control rectangle of height 0
                    break;
                case 3:
                    to.setX(from.x()); // upright: width 0
                    break;
                case 4:
                    from = near; // from a corner exactly
                    break;
                default:
                    break;
                }
                const QPainterPath s = segment(from, to);
                const bool toolkit = toolkitTouches(item, s);
                const bool core = coreTouches(item, s);
                // Touching counts: beyond the toolkit's answer the core says
                // yes only for a step that meets the plate's edge, i.e. one
                // that reaches a plate grown by a hair but not one shrunk by it.
                if (core != toolkit) {
                    QVERIFY(core);
                    QVERIFY(touchesRect(item, s, 1e-9));
                    QVERIFY(!touchesRect(item, s, -1e-9));
                    ++edgeOnly;
                }
                QCOMPARE(scene.stopperHit(from, to), core);
                ++(core ? hits : misses);
            }
        }
        // Both outcomes were really exercised.
        QVERIFY(hits > 1000);
        QVERIFY(misses > 1000);
        QVERIFY(edgeOnly > 0);
    }

    // Steps that run along an edge of an untouched plate, where the control
    // rectangle of the step is flat.
    void alongEdges_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("along the top edge") << QPointF(-10, 0) << QPointF(110, 0);
        QTest::newRow("along the bottom edge") << QPointF(-10, 10) << QPointF(110, 10);
        QTest::newRow("down the left edge") << QPointF(0, -5) << QPointF(0, 20);
        QTest::newRow("just above") << QPointF(-10, -1e-7) << QPointF(110, -1e-7);
        QTest::newRow("point on the edge") << QPointF(50, 0) << QPointF(50, 0);
    }
    void alongEdges()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        SimulScene scene;
        auto *item = new StopperItem(QPointF(0, 5), QPointF(100, 5));
        scene.addItem(item);
        const QPainterPath s = segment(item->mapToScene(from), item->mapToScene(to));
        QCOMPARE(coreTouches(item, s), toolkitTouches(item, s));
    }
};

VEMO_TEST_MAIN(TestPlateTest)
#include "tst_platetest.moc"

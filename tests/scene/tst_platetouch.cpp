// A step that ends exactly on a plate's edge touches the plate: the flight
// ends before it, in the per-step form of the plate test and in the per-run
// form alike.

#include "testsupport.h"

#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

class TestPlateTouch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepEndingOnTheEdge_data()
    {
        QTest::addColumn<bool>("snapshot");
        QTest::addColumn<double>("edge");
        QTest::addColumn<int>("angle");
        QTest::newRow("per step, left edge at 10") << false << 10.0 << 0;
        QTest::newRow("per run, left edge at 10") << true << 10.0 << 0;
        QTest::newRow("per step, turned half way") << false << 10.0 << 180;
        QTest::newRow("per run, turned half way") << true << 10.0 << 180;
        QTest::newRow("per run, edge between points") << true << 10.5 << 0;
    }

    // 1-px steps along x (1 m/s, 1 s per step, 1 m per pixel, no force)
    // towards a plate whose near edge stands at x = edge.
    void stepEndingOnTheEdge()
    {
        QFETCH(bool, snapshot);
        QFETCH(double, edge);
        QFETCH(int, angle);
        SimulScene scene;
        scene.setUseFieldSnapshot(snapshot);
        scene.setTimePerStep(1);
        scene.setMeterPerPx(1);
        scene.setSteps(100);
        GraphicsEllipseItem *probe = scene.probeItem();
        probe->setPos(0, 0);
        probe->setCharge(0);
        probe->setMasse(1);
        probe->setStartSpeedX(1);
        probe->setStartSpeedY(0);
        probe->setAdaptiveStepControl(false);

        auto *plate = new StopperItem(QPointF(0, 0), QPointF(20, 0));
        scene.addItem(plate);
        plate->setRotation(angle);
        // The scene box of the plate, whatever its margin and turn.
        const QRectF box = plate->sceneBoundingRect();
        plate->setPos(plate->pos() + QPointF(edge - box.left(), -box.center().y()));
        QCOMPARE(plate->sceneBoundingRect().left(), edge);
        QVERIFY(plate->sceneBoundingRect().top() < 0 && plate->sceneBoundingRect().bottom() > 0);

        scene.startCalculation();
        QCOMPARE(probe->stopReason(), GraphicsEllipseItem::StopReason::Stopper);
        // The step onto the edge (or across it) is the offending one: the
        // path ends on the last point before the plate.
        const QPointF last = probe->pathPositions().last();
        QCOMPARE(last, QPointF(std::ceil(edge) - 1, 0));
    }
};

VEMO_TEST_MAIN(TestPlateTouch)
#include "tst_platetouch.moc"

// The probe carried by the animation is not moved by its own start-position
// fields: they would round it to their decimals and hold it at the edge of
// their range (±5000 px) while the drawn path goes on.
#include "testsupport.h"

#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/probechargewidget.h"

#include <QDoubleSpinBox>
#include <QGraphicsItemAnimation>
#include <QTimeLine>

class TestAnimatedProbe : public QObject
{
    Q_OBJECT

private slots:
    void probeFollowsThePathPastTheFieldsRange()
    {
        SimulScene scene;
        GraphicsEllipseItem *probe = scene.probeItem();
        // The position fields are the first two number fields of the form.
        const QList<QDoubleSpinBox *> boxes
            = scene.probeChargeWidget()->findChildren<QDoubleSpinBox *>();
        QVERIFY(boxes.size() >= 2);
        QDoubleSpinBox *x = boxes.at(0);
        QDoubleSpinBox *y = boxes.at(1);
        QCOMPARE(x->maximum(), 5000.0);

        // A start off the fields' decimals grid is not possible by typing;
        // the path's points are: free flight with 3 px per step to 9000 px.
        x->setValue(-100.25);
        y->setValue(40.5);
        QCOMPARE(probe->scenePos(), QPointF(-100.25, 40.5));
        scene.setMeterPerPx(0.001);
        scene.setSteps(3000);
        scene.setTimePerStep(1e-9);
        probe->setAdaptiveStepControl(false);
        probe->setStartSpeedX(3e6);
        probe->setStartSpeedY(1234.5678);
        scene.startCalculation();
        const QList<QPointF> &path = probe->pathPositions();
        QVERIFY(path.last().x() > 8000);

        QTimeLine *line = scene.timeLine();
        for (int ms : { line->duration() / 3, line->duration() }) {
            line->setCurrentTime(ms);
            QCoreApplication::processEvents();
            const QPointF shown = probe->scenePos();
            const QPointF wanted = scene.animation()->posAt(line->currentValue());
            // Where the animation put it, to the last bit: not rounded to
            // 0.01 px, not held at 5000 px.
            QCOMPARE(shown, wanted);
            // The fields keep the start.
            QCOMPARE(x->value(), -100.25);
            QCOMPARE(y->value(), 40.5);
        }
        QVERIFY(probe->scenePos().x() > 5000);
        QCOMPARE(probe->scenePos(), path.last());

        // Stopped, the probe stands at its start again and the fields still
        // name it; a move of the fields moves the probe as before.
        scene.stopTimer();
        QCoreApplication::processEvents();
        QCOMPARE(probe->scenePos(), QPointF(-100.25, 40.5));
        QCOMPARE(x->value(), -100.25);
        x->setValue(12.5);
        QCOMPARE(probe->scenePos().x(), 12.5);
    }
};

VEMO_TEST_MAIN(TestAnimatedProbe)
#include "tst_animatedprobe.moc"

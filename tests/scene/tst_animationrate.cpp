#include "testsupport.h"

#include "core/integration.h"
#include "core/numbertext.h"
#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QGraphicsItemAnimation>
#include <QSignalSpy>
#include <QTimeLine>

namespace {

// A positive charge at rest in an electric field: every recorded point has
// its own velocity, so the read-out text tells which point is shown.
void accelerated(SimulScene &scene, int steps)
{
    auto *field = new HomoEFieldItem(QRectF(0, 0, 400, 400));
    scene.addItem(field);
    field->setPos(-200, -200);
    field->setFieldPower(50);
    GraphicsEllipseItem *probe = scene.probeItem();
    probe->setCharge(1.6e-19);
    probe->setMasse(1.67e-27);
    scene.setSteps(steps);
}

// The y speed text the read-out shows for 'value', worked out from the
// animation's own key frames.
QString expectedSpeedY(const SimulScene &scene, double value)
{
    QList<double> keys;
    for (const auto &frame : scene.animation()->posList())
        keys << frame.first;
    const QList<double> &vy = scene.probeItem()->pathSpeedsY();
    const qsizetype d = Integration::readOutIndex(keys, value, vy.size());
    return formatGeneral(vy.at(d), 3) + QStringLiteral(" m/s");
}

} // namespace

class TestAnimationRate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The time line ticks at the display's rate, and a new run keeps it.
    void updatesAtDisplayRate()
    {
        SimulScene scene;
        QCOMPARE(scene.timeLine()->updateInterval(), 16);
        accelerated(scene, 50);
        scene.startCalculation();
        QCOMPARE(scene.timeLine()->updateInterval(), 16);
    }

    // The read-out reads the key frames of the latest run, also when a run
    // with another number of key frames came before; values on a key frame
    // and between two are both checked.
    void readOutFollowsNewRun_data()
    {
        QTest::addColumn<int>("firstSteps");
        QTest::addColumn<int>("secondSteps");
        QTest::newRow("fewer points") << 9000 << 7;
        QTest::newRow("more points") << 7 << 9000;
        QTest::newRow("same count") << 40 << 40;
    }
    void readOutFollowsNewRun()
    {
        QFETCH(int, firstSteps);
        QFETCH(int, secondSteps);
        SimulScene scene;
        accelerated(scene, firstSteps);
        scene.startCalculation();
        scene.setScenePosLablesActive(true);
        scene.handleTimeLineValueChange(0.5);

        // The second run differs in its values too: another field power.
        scene.setSteps(secondSteps);
        scene.probeItem()->setCharge(3.2e-19);
        scene.startCalculation();
        QSignalSpy y(&scene, &SimulScene::probespeedYChanged);
        const auto frames = scene.animation()->posList();
        QVERIFY(frames.size() >= 3);
        const double between = (frames.at(1).first + frames.at(2).first) / 2;
        for (double value : { frames.at(1).first, between, 0.5, 1.0 }) {
            y.clear();
            scene.handleTimeLineValueChange(value);
            QCOMPARE(y.count(), 1);
            QCOMPARE(y.at(0).at(0).toString(), expectedSpeedY(scene, value));
        }
    }
};

VEMO_TEST_MAIN(TestAnimationRate)
#include "tst_animationrate.moc"

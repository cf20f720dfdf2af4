#include "scenefiles.h"
#include "testsupport.h"

#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

// The physics the shipped examples show, computed as the window computes
// them and checked against the textbook formulas: the radius of a circle in
// a magnetic field, the deflection between plates, the pass speed of a Wien
// filter, the landing points of a mass spectrometer, the energy gained in a
// cyclotron's gap and the drift in crossed fields.
namespace {

const QString kExamples = QStringLiteral(VEMO_EXAMPLES_DIR);

QString example(const QString &name)
{
    return kExamples + QLatin1Char('/') + name + QStringLiteral(".vmo");
}

double kinetic(const GraphicsEllipseItem *probe, int j)
{
    const double vx = probe->pathSpeedsX().at(j);
    const double vy = probe->pathSpeedsY().at(j);
    return 0.5 * probe->masse(0) * (vx * vx + vy * vy);
}

} // namespace

class TestExamplePhysics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fineBeamTubeCircle()
    {
        SimulScene scene;
        calculateFile(example(QStringLiteral("fadenstrahlrohr")), &scene);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        QCOMPARE(probe->stopReason(), GraphicsEllipseItem::StopReason::MaxSteps);
        const HomoBFieldItem *field = itemsOf<HomoBFieldItem>(scene).first();
        const double v = std::hypot(probe->startSpeedX(), probe->startSpeedY());
        const double radiusPx = probe->masse(0) * v
            / (std::abs(probe->charge()) * field->fluxDensity()) / scene.meterPerPx();
        QVERIFY(std::abs(radiusPx - 100) < 1); // as the description says: 5 cm
        // An electron moving along +x in a field into the plane turns clockwise
        // on the screen: the centre lies one radius below the start.
        const QPointF centre = probe->pos() + QPointF(0, radiusPx);
        const double circumference = 2 * std::acos(-1.0) * radiusPx;
        double travelled = 0;
        for (int j = 1; j < probe->pathPositions().size() && travelled < circumference; ++j) {
            const QPointF p = probe->pathPositions().at(j);
            travelled += QLineF(probe->pathPositions().at(j - 1), p).length();
            const double r = QLineF(centre, p).length();
            QVERIFY2(std::abs(r - radiusPx) < 0.01 * radiusPx, qPrintable(QString::number(r)));
        }
        QVERIFY(travelled >= circumference); // a whole turn was drawn
    }

    void braunTubeDeflection()
    {
        SimulScene scene;
        calculateFile(example(QStringLiteral("braunsche-roehre")), &scene);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        QCOMPARE(probe->stopReason(), GraphicsEllipseItem::StopReason::Stopper);
        const HomoEFieldItem *plates = itemsOf<HomoEFieldItem>(scene).first();
        const double mpp = scene.meterPerPx();
        const double v = probe->startSpeedX();
        const double length = plates->boundingRect().width() * mpp;
        const QPointF hit = probe->pathPositions().last();
        const double drift = (hit.x() - plates->pos().x()) * mpp - length;
        // Parabola between the plates, then a straight line to the screen.
        const double a = probe->charge() * plates->fieldPower() / probe->masse(0);
        const double expectedY
            = probe->pos().y() + a * length / (v * v) * (length / 2 + drift) / mpp;
        QVERIFY(expectedY < -50); // a deflection the screen shows clearly, upwards
        QVERIFY2(std::abs(hit.y() - expectedY) < 0.02 * std::abs(expectedY),
            qPrintable(QStringLiteral("%1 vs %2").arg(hit.y()).arg(expectedY)));
        // The screen is the only plate, and the flight ends just before it.
        const StopperItem *screen = itemsOf<StopperItem>(scene).first();
        QVERIFY(screen->sceneBoundingRect().left() - hit.x() < 1.0);
        QVERIFY(screen->sceneBoundingRect().left() - hit.x() >= 0);
    }

    void wienFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        QTest::newRow("v = E/B passes straight") << "wienfilter" << 0;
        QTest::newRow("slower: electric force wins, above") << "wienfilter-langsam" << -1;
        QTest::newRow("faster: magnetic force wins, below") << "wienfilter-schnell" << 1;
    }
    void wienFilter()
    {
        QFETCH(QString, name);
        QFETCH(int, side);
        SimulScene scene;
        calculateFile(example(name), &scene);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        QCOMPARE(probe->stopReason(), GraphicsEllipseItem::StopReason::Stopper);
        const HomoEFieldItem *e = itemsOf<HomoEFieldItem>(scene).first();
        const HomoBFieldItem *b = itemsOf<HomoBFieldItem>(scene).first();
        const double passSpeed = e->fieldPower() / b->fluxDensity();
        const double v = probe->startSpeedX();
        QCOMPARE(v == passSpeed, side == 0);
        QCOMPARE(v < passSpeed, side < 0);
        const QPointF hit = probe->pathPositions().last();
        QVERIFY(hit.x() > e->sceneBoundingRect().right()); // through the whole filter
        const double offset = hit.y() - probe->pos().y();
        if (side == 0) {
            for (const QPointF &p : probe->pathPositions())
                QVERIFY(std::abs(p.y() - probe->pos().y()) < 1e-6);
        } else {
            QVERIFY2(offset * side > 5, qPrintable(QString::number(offset)));
        }
    }

    void massSpectrometer()
    {
        double landing[2];
        double mass[2];
        const QStringList isotopes { QStringLiteral("massenspektrometer-neon20"),
            QStringLiteral("massenspektrometer-neon22") };
        for (int i = 0; i < 2; ++i) {
            SimulScene scene;
            calculateFile(example(isotopes.at(i)), &scene);
            if (QTest::currentTestFailed())
                return;
            const GraphicsEllipseItem *probe = scene.probeItem();
            QCOMPARE(probe->stopReason(), GraphicsEllipseItem::StopReason::Stopper);
            const HomoBFieldItem *field = itemsOf<HomoBFieldItem>(scene).first();
            const double v = std::hypot(probe->startSpeedX(), probe->startSpeedY());
            mass[i] = probe->masse(0);
            const double radiusPx
                = mass[i] * v / (probe->charge() * field->fluxDensity()) / scene.meterPerPx();
            const QPointF hit = probe->pathPositions().last();
            landing[i] = hit.x() - probe->pos().x();
            // A half circle: it lands two radii beside the entry, on the plate
            // above the field.
            QVERIFY2(std::abs(landing[i] - 2 * radiusPx) < 0.01 * 2 * radiusPx,
                qPrintable(QStringLiteral("%1 vs %2").arg(landing[i]).arg(2 * radiusPx)));
            const StopperItem *detector = itemsOf<StopperItem>(scene).first();
            // With "genau" the last point is the hit point on the plate's edge.
            QVERIFY(hit.y() >= detector->sceneBoundingRect().bottom());
            QVERIFY(hit.y() - detector->sceneBoundingRect().bottom() < 1.0);
        }
        QVERIFY(landing[1] - landing[0] > 30); // clearly apart on the detector
        QVERIFY(std::abs(landing[1] / landing[0] - mass[1] / mass[0]) < 0.005);
    }

    void cyclotronGainsInEveryGap()
    {
        SimulScene scene;
        calculateFile(example(QStringLiteral("zyklotron")), &scene);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        QCOMPARE(probe->stopReason(), GraphicsEllipseItem::StopReason::Stopper);
        const QList<HomoEFieldItem *> gaps = itemsOf<HomoEFieldItem>(scene);
        QCOMPARE(gaps.size(), 1);
        QVERIFY(gaps.first()->isAlternating());
        // Where the gap fields act: their field test covers the bounding
        // rectangle's size from the item origin.
        auto acting = [](const HomoEFieldItem *item) {
            return item->mapRectToScene(QRectF(QPointF(0, 0), item->boundingRect().size()));
        };
        const QRectF gap = acting(gaps.first());
        QCOMPARE(gap.height(), 12.0);
        const double gain
            = probe->charge() * gaps.first()->fieldPower() * gap.height() * scene.meterPerPx();

        const QList<QPointF> &points = probe->pathPositions();
        auto inGap = [&](int j) {
            const QPointF p = points.at(j);
            return p.x() > gap.left() && p.x() < gap.right() && p.y() > gap.top()
                && p.y() < gap.bottom();
        };
        int crossings = 0;
        int j = 0;
        while (j < points.size() && inGap(j))
            ++j; // the start lies in the gap: the first pass is a part only
        while (j < points.size()) {
            while (j < points.size() && !inGap(j))
                ++j;
            const int before = j - 1;
            while (j < points.size() && inGap(j))
                ++j;
            if (j >= points.size())
                break;
            const double gained = kinetic(probe, j) - kinetic(probe, before);
            QVERIFY2(std::abs(gained - gain) < 0.01 * gain,
                qPrintable(QStringLiteral("crossing %1: %2 J instead of %3 J")
                               .arg(crossings)
                               .arg(gained)
                               .arg(gain)));
            ++crossings;
        }
        QVERIFY2(crossings >= 10, qPrintable(QString::number(crossings)));
        // Faster and faster, the spiral leaves the field regions.
        QVERIFY(kinetic(probe, int(points.size()) - 1) > 10 * kinetic(probe, 0));
    }

    void crossedFieldsDrift()
    {
        SimulScene scene;
        calculateFile(example(QStringLiteral("exb-drift")), &scene);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        QCOMPARE(probe->stopReason(), GraphicsEllipseItem::StopReason::Stopper);
        const HomoEFieldItem *e = itemsOf<HomoEFieldItem>(scene).first();
        const HomoBFieldItem *b = itemsOf<HomoBFieldItem>(scene).first();
        const double drift = e->fieldPower() / b->fluxDensity();
        const double mpp = scene.meterPerPx();

        // The electron comes to rest at every cusp of the cycloid.
        QList<int> cusps { 0 };
        const QList<double> &vx = probe->pathSpeedsX();
        const QList<double> &vy = probe->pathSpeedsY();
        auto speed = [&](int j) { return std::hypot(vx.at(j), vy.at(j)); };
        for (int j = 1; j + 1 < vx.size(); ++j) {
            if (speed(j) < 0.05 * drift && speed(j) <= speed(j - 1) && speed(j) <= speed(j + 1))
                cusps << j;
        }
        QVERIFY2(cusps.size() >= 3, qPrintable(QString::number(cusps.size())));
        const QPointF start = probe->pathPositions().first();
        const QPointF last = probe->pathPositions().at(cusps.last());
        const double measured = (last.x() - start.x()) * mpp / probe->pathTimes().at(cusps.last());
        QVERIFY2(std::abs(measured - drift) < 0.02 * drift, qPrintable(QString::number(measured)));
        QVERIFY(std::abs(last.y() - start.y()) < 2);

        // Height of the first arch: 2 m E / (q B^2).
        double highest = 0;
        for (int j = 0; j < cusps.at(1); ++j)
            highest = std::max(highest, std::abs(probe->pathPositions().at(j).y() - start.y()));
        const double height = 2 * probe->masse(0) * e->fieldPower()
            / (std::abs(probe->charge()) * b->fluxDensity() * b->fluxDensity()) / mpp;
        QVERIFY2(std::abs(highest - height) < 0.02 * height,
            qPrintable(QStringLiteral("%1 vs %2").arg(highest).arg(height)));
    }
};

VEMO_TEST_MAIN(TestExamplePhysics)
#include "tst_examplephysics.moc"

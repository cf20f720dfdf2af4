#include "testsupport.h"

#include "core/integration.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QRandomGenerator>

#include <cstring>

// The snapshot of a run tests at each point only the regions near it. Its
// sums must be those over every region, bit for bit, wherever the points
// lie, however far apart consecutive points are, and for turned regions at
// large coordinates too.
namespace {

quint64 bits(double v)
{
    quint64 b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

} // namespace

class TestNearRegions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sumsEqualThoseOfAllRegions_data()
    {
        QTest::addColumn<double>("centre");
        QTest::addColumn<double>("spread");
        QTest::addColumn<double>("longestStep");
        QTest::newRow("dense, small steps") << 0.0 << 400.0 << 2.0;
        QTest::newRow("dense, steps across the square") << 0.0 << 400.0 << 300.0;
        QTest::newRow("sparse, mixed steps") << 0.0 << 20000.0 << 1000.0;
        QTest::newRow("far from the origin") << 3e8 << 2000.0 << 50.0;
    }
    void sumsEqualThoseOfAllRegions()
    {
        QFETCH(double, centre);
        QFETCH(double, spread);
        QFETCH(double, longestStep);
        QRandomGenerator rng(777);
        const auto uniform
            = [&rng](double lo, double hi) { return lo + (hi - lo) * rng.generateDouble(); };
        SimulScene scene;
        for (int i = 0; i < 300; ++i) {
            const QRectF rect(0, 0, uniform(1, 300), uniform(1, 300));
            const QPointF pos(centre + uniform(-spread, spread), uniform(-spread, spread));
            const int angle = rng.bounded(4) == 0 ? 0 : int(rng.bounded(720)) - 360;
            if (i % 2 == 0) {
                auto *e = new HomoEFieldItem(rect);
                scene.addItem(e);
                e->setPos(pos);
                e->setRotation(angle);
                e->setFieldPower(uniform(0, 1e4));
            } else {
                auto *b = new HomoBFieldItem(rect);
                scene.addItem(b);
                b->setPos(pos);
                b->setRotation(angle);
                b->setFluxDensity(uniform(0, 1));
                b->setIsDirectionIntoPlane(rng.bounded(2) == 0);
            }
        }
        scene.setSteps(1);
        scene.startCalculation(); // collects the field items
        const Integration::FieldSnapshot snapshot = scene.fieldSnapshot();

        int inside = 0;
        const auto check = [&](QPointF p, int k) {
            const double vx = uniform(-1e7, 1e7), vy = uniform(-1e7, 1e7);
            double fx = 0, fy = 0;
            snapshot.forces(p, 1.6e-19, vx, vy, fx, fy);
            const double ex = scene.fieldForce(p, 1.6e-19, vx, vy, 'x');
            const double ey = scene.fieldForce(p, 1.6e-19, vx, vy, 'y');
            if (fx != 0 || fy != 0)
                ++inside;
            return bits(fx) == bits(ex) && bits(fy) == bits(ey)
                ? QString()
                : QStringLiteral("differs at point %1 (%2, %3)")
                      .arg(k)
                      .arg(p.x(), 0, 'g', 17)
                      .arg(p.y(), 0, 'g', 17);
        };

        // Just inside each corner of each region, right after a point that
        // put the edge of its square a hair beyond the corner: the region
        // must still be among the near ones.
        int k = 0;
        for (QGraphicsItem *item : scene.items()) {
            if (!isFieldItem(item))
                continue;
            const QRectF b = item->boundingRect();
            for (const QPointF &c : { QPointF(0, 0), QPointF(b.width(), 0), QPointF(0, b.height()),
                     QPointF(b.width(), b.height()) }) {
                const QPointF inward((c.x() > 0 ? -1 : 1) * 1e-3, (c.y() > 0 ? -1 : 1) * 1e-3);
                const QPointF p = item->mapToScene(c + inward);
                for (const QPointF &d :
                    { QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1) }) {
                    check(QPointF(centre + 1e7, 1e7), ++k); // far away: a new square next
                    const QString first = check(p + d * (128 - 1e-4), ++k);
                    const QString second = check(p, ++k);
                    if (!first.isEmpty() || !second.isEmpty())
                        QFAIL(qPrintable(first + second));
                }
            }
        }

        QPointF p(centre, 0);
        for (int walk = 0; walk < 20000; ++walk) {
            // A random walk, now and then a jump, now and then onto an edge.
            const double step = rng.bounded(50) == 0 ? longestStep * 20 : uniform(0, longestStep);
            const double turn = uniform(0, 2 * Integration::pi);
            p += QPointF(step * std::cos(turn), step * std::sin(turn));
            if (std::abs(p.x() - centre) > spread * 1.2 || std::abs(p.y()) > spread * 1.2)
                p = QPointF(centre + uniform(-spread, spread), uniform(-spread, spread));
            const QString problem = check(p, ++k);
            if (!problem.isEmpty())
                QFAIL(qPrintable(problem));
        }
        // The walk must really have met regions.
        QVERIFY2(inside > 20, qPrintable(QString::number(inside)));
    }
};

VEMO_TEST_MAIN(TestNearRegions)
#include "tst_nearregions.moc"

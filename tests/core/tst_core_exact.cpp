// The method "genau" over plain values, against textbook results.
#include "coretestsupport.h"

#include "core/exactstep.h"
#include "core/integration.h"
#include "exactfixtures.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace ExactFixtures;

class TestCoreExact : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void magneticCircle_data();
    void magneticCircle();
    void electricAcceleration();
    void crossedFieldsFromRest();
    void wienFilter_data();
    void wienFilter();
    void plateHit_data();
    void plateHit();
    void stepsEndOnEdges();
    void startFasterThanLight();
    void kineticEnergyAtLowSpeed();
    void segmentClipping_data();
    void segmentClipping();
    void speedChangeInMagneticSteps();
};

void TestCoreExact::magneticCircle_data()
{
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("charge");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("flux");
    QTest::addColumn<double>("mpp");
    QTest::addColumn<double>("revolutions");
    QTest::addColumn<double>("stepLength");
    QTest::newRow("electron, 100 revolutions")
        << kElectronMass << -kE << 1e7 << 1e-3 << 1e-4 << 100.0 << 2.0;
    QTest::newRow("electron, coarse steps")
        << kElectronMass << -kE << 1e7 << 1e-3 << 1e-4 << 3.0 << 40.0;
    QTest::newRow("proton at 0.5 c") << kProtonMass << kE << 0.5 * kC << 1.0 << 1e-3 << 2.0 << 1.0;
    QTest::newRow("electron at 0.99 c, out of the plane")
        << kElectronMass << -kE << 0.99 * kC << -0.5 << 1e-4 << 5.0 << 1.0;
}

// |v| stays constant, the radius is gamma m v / (|q| B) and the period
// 2 pi gamma m / (|q| B), whatever the step length.
void TestCoreExact::magneticCircle()
{
    QFETCH(double, mass);
    QFETCH(double, charge);
    QFETCH(double, speed);
    QFETCH(double, flux);
    QFETCH(double, mpp);
    QFETCH(double, revolutions);
    QFETCH(double, stepLength);

    const double gamma = 1 / std::sqrt(1 - (speed / kC) * (speed / kC));
    const double radius = gamma * mass * speed / (std::abs(charge) * flux * std::abs(1.0)) / mpp;
    const double r = std::abs(radius);
    const double period = 2 * kPi * gamma * mass / (std::abs(charge * flux));
    // The adaptive rule makes a turning step a little shorter than L.
    const int steps = int(1.01 * revolutions * 2 * kPi * r / stepLength) + 50;
    const auto in = inputs(mass, charge, mpp, QPointF(speed, 0), steps, stepLength);
    const Run path = run(in, { bRegion(QPointF(-4 * r, -4 * r), 8 * r, 8 * r, flux) });
    QCOMPARE(path.result.end, Integration::PathEnd::MaxSteps);
    QCOMPARE(path.positions.size(), qsizetype(steps));

    // Moving along +x, the force q v x B points along -sign(q B) y: the
    // centre lies at (0, sign(q B) r).
    const double side = charge * flux > 0 ? -1 : 1;
    const QPointF centre(0, side * r);
    double worstSpeed = 0;
    double worstRadius = 0;
    double turned = 0;
    double previousAngle = std::atan2(-centre.y(), -centre.x());
    double periodMeasured = 0;
    for (qsizetype i = 0; i < path.positions.size(); ++i) {
        worstSpeed = std::max(worstSpeed, relative(path.speed(i), speed));
        const QPointF d = path.positions.at(i) - centre;
        worstRadius = std::max(worstRadius, relative(std::hypot(d.x(), d.y()), r));
        if (i == 0)
            continue;
        const double angle = std::atan2(d.y(), d.x());
        double delta = angle - previousAngle;
        if (delta > kPi)
            delta -= 2 * kPi;
        if (delta < -kPi)
            delta += 2 * kPi;
        const double before = turned;
        turned += std::abs(delta);
        previousAngle = angle;
        const double goal = std::floor(revolutions) * 2 * kPi;
        if (periodMeasured == 0 && before < goal && turned >= goal) {
            const double f = (goal - before) / (turned - before);
            const double tEnd
                = path.times.at(i - 1) + f * (path.times.at(i) - path.times.at(i - 1));
            periodMeasured = tEnd / std::floor(revolutions);
        }
    }
    QVERIFY2(worstSpeed <= 1e-12, qPrintable(QString::number(worstSpeed)));
    QVERIFY2(worstRadius <= 1e-4, qPrintable(QString::number(worstRadius)));
    QVERIFY(periodMeasured > 0);
    QVERIFY2(relative(periodMeasured, period) <= 1e-4,
        qPrintable(QString::number(relative(periodMeasured, period))));
}

// From rest through U: (gamma - 1) m c^2 = e U where the path leaves the
// field, and that point lies on the field's edge.
void TestCoreExact::electricAcceleration()
{
    const double mpp = 1e-3;
    const double height = 200; // pixels along the field
    const double voltage = 1e5; // relativistic: gamma = 1.2
    const double field = voltage / (height * mpp);
    // The field points up the screen, so the electron falls down it.
    const std::vector<Exact::Region> regions { eRegion(QPointF(-50, 0), 100, height, 0, -field) };
    const auto in = inputs(kElectronMass, -kE, mpp, QPointF(0, 0), 400, 1.0);
    const Run path = run(in, regions);

    qsizetype exit = -1;
    for (qsizetype i = 0; i < path.positions.size(); ++i) {
        if (path.positions.at(i).y() >= height) {
            exit = i;
            break;
        }
    }
    QVERIFY(exit > 0);
    QVERIFY2(std::abs(path.positions.at(exit).y() - height) <= 1e-9,
        qPrintable(QString::number(path.positions.at(exit).y() - height, 'g', 17)));
    QCOMPARE(path.positions.at(exit).x(), 0.0);
    const double energy = Exact::kineticEnergy(kElectronMass, path.speed(exit));
    QVERIFY2(relative(energy, kE * voltage) <= 1e-5,
        qPrintable(QString::number(relative(energy, kE * voltage))));
    // Beyond the field the speed stays.
    QCOMPARE(path.speed(path.positions.size() - 1), path.speed(exit + 1));
}

// From rest in crossed fields: a cycloid that drifts at E / B and reaches
// 2 m E / (q B^2) along the field.
void TestCoreExact::crossedFieldsFromRest()
{
    const double field = 1e3;
    const double flux = 0.1;
    const double mpp = 1e-5;
    const double period = 2 * kPi * kProtonMass / (kE * flux);
    const int perPeriod = 2000;
    const int periods = 10;
    const std::vector<Exact::Region> regions { eRegion(QPointF(-100, -100), 20000, 2000, 0, field),
        bRegion(QPointF(-100, -100), 20000, 2000, flux) };
    const auto in = inputs(
        kProtonMass, kE, mpp, QPointF(0, 0), perPeriod * periods + 1, 0, period / perPeriod);
    const Run path = run(in, regions);
    QCOMPARE(path.positions.size(), qsizetype(perPeriod * periods + 1));

    const double drift = path.positions.last().x() * mpp / path.times.last();
    QVERIFY2(relative(drift, field / flux) <= 1e-4,
        qPrintable(QString::number(relative(drift, field / flux))));
    double top = 0;
    for (const QPointF &p : path.positions)
        top = std::max(top, p.y());
    const double height = 2 * kProtonMass * field / (kE * flux * flux) / mpp;
    QVERIFY2(relative(top, height) <= 1e-3, qPrintable(QString::number(relative(top, height))));
    // At whole periods the proton is at rest again.
    QVERIFY(path.speed(path.positions.size() - 1) < 1e-3 * field / flux);
}

void TestCoreExact::wienFilter_data()
{
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("charge");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("flux");
    QTest::newRow("electron 1e7 m/s") << kElectronMass << -kE << 1e7 << 2e-4;
    QTest::newRow("proton 1e6 m/s") << kProtonMass << kE << 1e6 << 0.05;
}

// E = v B: the forces cancel and the particle passes straight.
void TestCoreExact::wienFilter()
{
    QFETCH(double, mass);
    QFETCH(double, charge);
    QFETCH(double, speed);
    QFETCH(double, flux);
    // Into the plane, moving along +x: q v x B = (0, -q v B); E = (0, v B)
    // gives q E = (0, q v B).
    const double mpp = 1e-4;
    const std::vector<Exact::Region> regions { eRegion(QPointF(0, -50), 1000, 100, 0, speed * flux),
        bRegion(QPointF(0, -50), 1000, 100, flux) };
    const auto in = inputs(mass, charge, mpp, QPointF(speed, 0), 2000, 1.0);
    const Run path = run(in, regions);
    double worst = 0;
    qsizetype inField = 0;
    for (const QPointF &p : path.positions) {
        if (p.x() <= 1000) {
            worst = std::max(worst, std::abs(p.y()));
            ++inField;
        }
    }
    QVERIFY(inField >= 1000);
    QVERIFY(path.positions.last().x() > 1000);
    QVERIFY2(worst < 1e-6, qPrintable(QString::number(worst)));
}

void TestCoreExact::plateHit_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<double>("flux");
    QTest::addColumn<double>("stepLength");
    QTest::newRow("straight at an upright plate") << 90 << 0.0 << 7.0;
    QTest::newRow("turned plate") << 60 << 0.0 << 7.0;
    QTest::newRow("curving into a turned plate") << 75 << 2e-4 << 13.0;
    QTest::newRow("one step jumps the plate") << 90 << 0.0 << 300.0;
}

// The path ends on the plate's edge, recorded as the last point.
void TestCoreExact::plateHit()
{
    QFETCH(int, degrees);
    QFETCH(double, flux);
    QFETCH(double, stepLength);
    QTransform t;
    t.translate(205, -60);
    t.rotate(degrees);
    const Exact::Plate plate = Exact::plateOf(t, QRectF(0, 0, 200, 10));
    std::vector<Exact::Region> regions;
    if (flux != 0)
        regions.push_back(bRegion(QPointF(-500, -500), 1000, 1000, flux));
    const auto in = inputs(kElectronMass, -kE, 5e-4, QPointF(1e7, 0), 1000, stepLength);
    const Run path = run(in, regions, { plate });
    QCOMPARE(path.result.end, Integration::PathEnd::Stopper);
    QVERIFY(path.positions.size() >= 2);
    const QPointF last = path.positions.last();
    QVERIFY2(Exact::distanceToPlateEdge(plate, last) <= 1e-9,
        qPrintable(QString::number(Exact::distanceToPlateEdge(plate, last))));
    // No earlier point touches the plate, and the last step reaches it.
    for (qsizetype i = 0; i + 1 < path.positions.size(); ++i)
        QVERIFY(!Exact::plateEntry(plate, path.positions.at(i), path.positions.at(i), nullptr));
    QVERIFY(last.x() > 190);
    QVERIFY(path.times.last() > path.times.at(path.times.size() - 2));
}

// A step that would cross a region's edge ends on it: recorded points lie on
// the entry and exit edges, and the field acts only between them.
void TestCoreExact::stepsEndOnEdges()
{
    const double mpp = 1e-4;
    const double field = 2e4;
    const Exact::Region e = eRegion(QPointF(33.3, -500), 101.7, 1000, 0, field);
    const auto in = inputs(kElectronMass, -kE, mpp, QPointF(1e7, 0), 100, 10.0);
    const Run path = run(in, { e });
    QCOMPARE(path.result.end, Integration::PathEnd::MaxSteps);
    QVERIFY(path.result.edgeSteps >= 2);
    int onEdge = 0;
    for (const QPointF &p : path.positions) {
        if (Exact::distanceToRegionEdge(e, p) <= 1e-9)
            ++onEdge;
    }
    QCOMPARE(onEdge, 2);
    // The transverse speed gained is q E / m times the time spent inside:
    // exactly the crossing time, however the steps fall.
    qsizetype in0 = -1, in1 = -1;
    for (qsizetype i = 0; i < path.positions.size(); ++i) {
        if (Exact::distanceToRegionEdge(e, path.positions.at(i)) <= 1e-9)
            (in0 < 0 ? in0 : in1) = i;
    }
    const double inside = path.times.at(in1) - path.times.at(in0);
    const double vy = path.speedsY.last();
    const double gamma = 1 / std::sqrt(1 - std::pow(path.speed(path.positions.size() - 1) / kC, 2));
    const double expected = -kE * field / kElectronMass * inside / gamma;
    QVERIFY2(relative(vy, expected) < 1e-3, qPrintable(QString::number(relative(vy, expected))));
    // Before and after the region the path is straight.
    QCOMPARE(path.speedsY.at(in0), 0.0);
    QCOMPARE(path.speedsY.at(in1 + 1), path.speedsY.last());
}

// A start speed of c or more moves at the largest speed below c.
void TestCoreExact::startFasterThanLight()
{
    const auto in = inputs(kElectronMass, -kE, 1e-3, QPointF(2 * kC, 0), 5, 3.0);
    const Run path = run(in, { bRegion(QPointF(-1e4, -1e4), 2e4, 2e4, 1.0) });
    QCOMPARE(path.positions.size(), qsizetype(5));
    for (qsizetype i = 1; i < path.positions.size(); ++i) {
        QVERIFY(std::isfinite(path.positions.at(i).x()));
        QVERIFY(path.speed(i) < kC);
        QVERIFY(path.speed(i) > 0.999999 * kC);
    }
}

void TestCoreExact::kineticEnergyAtLowSpeed()
{
    // Where gamma - 1 is below the double resolution the energy is still
    // m v^2 / 2 to all digits.
    const double v = 1.0;
    QVERIFY(relative(Exact::kineticEnergy(kElectronMass, v), 0.5 * kElectronMass * v * v) < 1e-15);
    QCOMPARE(Exact::kineticEnergy(kElectronMass, 0), 0.0);
    const double g = 1 / std::sqrt(1 - 0.25);
    QVERIFY(relative(Exact::kineticEnergy(kProtonMass, 0.5 * kC), (g - 1) * kProtonMass * kC * kC)
        < 1e-14);
    QVERIFY(std::isinf(Exact::kineticEnergy(kProtonMass, kC)));
}

void TestCoreExact::segmentClipping_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<bool>("meets");
    QTest::addColumn<double>("s0");
    QTest::addColumn<double>("s1");
    QTest::newRow("through") << QPointF(-10, 5) << QPointF(30, 5) << true << 0.25 << 0.75;
    QTest::newRow("touches the corner") << QPointF(-10, 10) << QPointF(0, 0) << true << 1.0 << 1.0;
    QTest::newRow("along the edge") << QPointF(-5, 0) << QPointF(5, 0) << true << 0.5 << 1.0;
    QTest::newRow("passes by") << QPointF(-10, 11) << QPointF(30, 11) << false << 0.0 << 0.0;
    QTest::newRow("inside") << QPointF(2, 2) << QPointF(3, 3) << true << 0.0 << 1.0;
    QTest::newRow("a point outside") << QPointF(-1, -1) << QPointF(-1, -1) << false << 0.0 << 0.0;
}

void TestCoreExact::segmentClipping()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(bool, meets);
    QFETCH(double, s0);
    QFETCH(double, s1);
    double t0 = -1, t1 = -1;
    QCOMPARE(Exact::clipSegment(a, b, QRectF(0, 0, 20, 10), &t0, &t1), meets);
    if (meets) {
        QCOMPARE(t0, s0);
        QCOMPARE(t1, s1);
    }
}

// What the hint reads: the speed change over steps that started in magnetic
// fields only.
void TestCoreExact::speedChangeInMagneticSteps()
{
    const std::vector<Exact::Region> regions { bRegion(QPointF(0, 0), 10, 10, 1.0),
        eRegion(QPointF(20, 0), 10, 10, 0, 1.0), bRegion(QPointF(20, 0), 10, 10, 1.0) };
    const QList<QPointF> positions { QPointF(1, 1), QPointF(60, 60), QPointF(21, 1),
        QPointF(50, 50), QPointF(3, 3), QPointF(4, 4) };
    const QList<double> vx { 100, 101, 200, 300, 100, 102 };
    const QList<double> vy { 0, 0, 0, 0, 0, 0 };
    // Steps 0 -> 1 (x 1.01) and 4 -> 5 (x 1.02) count; the one in both kinds
    // and the one outside every field do not.
    QVERIFY(
        relative(Exact::magneticSpeedChange(regions, positions, vx, vy), 1.01 * 1.02 - 1) < 1e-12);
    QCOMPARE(Exact::magneticSpeedChange({}, positions, vx, vy), 0.0);
    QVERIFY(std::isnan(Exact::relativeEnergyChange(kElectronMass, { 0, 1 }, { 0, 0 })));
    QVERIFY(
        relative(Exact::relativeEnergyChange(kElectronMass, { 100, 200 }, { 0, 0 }), 3.0) < 1e-12);
}

VEMO_CORE_TEST_MAIN(TestCoreExact)
#include "tst_core_exact.moc"

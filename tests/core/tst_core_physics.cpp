// The physics of the core without a scene or a QApplication: textbook
// results of the plain integration over plain field samples, the laws of
// the field kinds with their exact zeros, the relativistic mass, the
// adaptive step rule and the key frames.

#include "coretestsupport.h"

#include "core/integration.h"
#include "textbook.h"

#include <cmath>

using namespace Integration;
using namespace Textbook;

namespace {

QPainterPath rectShape(const QRectF &r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

// One run of the integration over a snapshot built from plain values, with
// the scene's default scale (0.01 m per pixel) and adaptive steps of 0.01 px.
struct Run
{
    PathInputs in;
    FieldSnapshot fields;
    double restMass = kElectronMass;
    QList<QPointF> points;
    QList<double> speedsX;
    QList<double> speedsY;
    QList<double> times;
    PathEnd end = PathEnd::MaxSteps;

    Run(double mass, double charge, double vx, double vy)
    {
        restMass = mass;
        in.charge = charge;
        in.startSpeedX = vx;
        in.startSpeedY = vy;
        in.meterPerPx = 0.01;
        in.timePerStep = 1e-10;
        in.adaptiveStepControl = true;
        in.adaptiveStepLength = 0.01;
    }
    void eField(QRectF rect, QPointF pos, int rotation, double power)
    {
        fields.eFields.append(
            makeEFieldSample(QTransform::fromTranslate(pos.x(), pos.y()), rect, power, rotation));
    }
    void bField(QRectF rect, QPointF pos, double flux, bool into)
    {
        fields.bFields.append(
            makeBFieldSample(QTransform::fromTranslate(pos.x(), pos.y()), rect, flux, into));
    }
    void plate(QRectF rect, const QTransform &sceneTransform)
    {
        fields.stoppers.append(makeStopperSample(sceneTransform, rect, rectShape(rect)));
    }
    void go(int steps)
    {
        in.steps = steps;
        const PathLists lists { points, speedsX, speedsY, times };
        preparePathLists(lists, steps);
        const double m = restMass;
        const double q = in.charge;
        const FieldSnapshot &f = fields;
        end = integratePath(
            in, [m](double v) { return relativisticMass(m, v); },
            [&f, q](QPointF p, double vx, double vy, double &fx, double &fy) {
                f.forces(p, q, vx, vy, fx, fy);
            },
            [&f](QPointF a, QPointF b) { return f.stopperHit(a, b); }, lists);
    }
};

} // namespace

class TestCorePhysics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void magneticCircle_data() { Textbook::magneticCircleData(); }
    void magneticCircle()
    {
        QFETCH(double, mass);
        QFETCH(double, charge);
        QFETCH(double, speed);
        QFETCH(double, flux);
        QFETCH(bool, into);
        QFETCH(int, orientation);
        const Textbook::Circle circle = Textbook::expectedCircle(mass, charge, speed, flux, 0.01);
        const double r = circle.radiusPx;

        Run run(mass, charge, speed, 0);
        const double half = 2 * r + 50;
        run.bField(QRectF(0, 0, 2 * half, 2 * half), QPointF(-half, -half), flux, into);
        run.go(int(1.1 * 2 * M_PI * r / 0.01 * 1.5));
        QCOMPARE(run.end, PathEnd::MaxSteps);
        Textbook::verifyFirstTurn(run.points, run.times, circle, orientation, 0.01);
    }

    // Falling from rest in a homogeneous electric field: s = a t^2 / 2 along
    // the field, exactly nothing across it.
    void fallFromRest_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QPointF>("direction");
        QTest::newRow("0: down the screen") << 0 << QPointF(0, 1);
        QTest::newRow("90: to the left") << 90 << QPointF(-1, 0);
        QTest::newRow("180: up the screen") << 180 << QPointF(0, -1);
        QTest::newRow("270: to the right") << 270 << QPointF(1, 0);
    }
    void fallFromRest()
    {
        QFETCH(int, rotation);
        QFETCH(QPointF, direction);
        const double power = 1000;
        Run run(kProtonMass, kE, 0, 0);
        run.eField(QRectF(0, 0, 2000, 2000), QPointF(-1000, -1000), rotation, power);
        run.go(3000);
        QCOMPARE(run.points.size(), 3000);
        const double a = kE * power / kProtonMass;
        for (int j = 0; j < run.points.size(); j += 37) {
            const double t = run.times[j];
            const double s = 0.5 * a * t * t / 0.01;
            const QPointF p = run.points[j];
            const double along = p.x() * direction.x() + p.y() * direction.y();
            QVERIFY2(std::abs(along - s) <= 1e-9 * s, qPrintable(QString::number(j)));
            QVERIFY(direction.x() == 0 ? p.x() == 0 : p.y() == 0);
        }
        QVERIFY(run.times.last() > 0);
    }

    // Crossed fields with E = v B cancel for a particle at speed v.
    void wienFilter_data()
    {
        QTest::addColumn<double>("power");
        QTest::addColumn<bool>("straight");
        QTest::newRow("E = v B passes straight") << 1e6 * 2e-5 << true;
        QTest::newRow("without the electric field it turns") << 0.0 << false;
    }
    void wienFilter()
    {
        QFETCH(double, power);
        QFETCH(bool, straight);
        Run run(kElectronMass, -kE, 1e6, 0);
        run.eField(QRectF(0, 0, 400, 200), QPointF(-50, -100), 0, power);
        run.bField(QRectF(0, 0, 400, 200), QPointF(-50, -100), 2e-5, true);
        run.go(20000);
        double drift = 0;
        for (const QPointF &p : run.points)
            drift = std::max(drift, std::abs(p.y()));
        if (straight) {
            QVERIFY2(drift < 1e-6, qPrintable(QString::number(drift)));
            QVERIFY(std::abs(run.points.last().x() - 19999 * 0.01) < 1e-6);
        } else {
            QVERIFY(drift > 10);
        }
    }

    void relativisticMass_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("gamma");
        QTest::newRow("at rest") << 0.0 << 1.0;
        QTest::newRow("just below 0.1 c: rest mass") << 0.0999 * kC << 1.0;
        QTest::newRow("0.1 c") << 0.1 * kC << 1 / std::sqrt(1 - 0.01);
        QTest::newRow("0.5 c") << 0.5 * kC << 1 / std::sqrt(0.75);
        QTest::newRow("0.99 c") << 0.99 * kC << 1 / std::sqrt(1 - 0.99 * 0.99);
    }
    void relativisticMass()
    {
        QFETCH(double, speed);
        QFETCH(double, gamma);
        const double m = Integration::relativisticMass(kElectronMass, speed);
        QVERIFY2(std::abs(m / kElectronMass - gamma) < 1e-12 * gamma,
            qPrintable(QString::number(m / kElectronMass, 'g', 17)));
    }
    // At and beyond c the mass stays finite (the speed is taken just below c)
    // and the same for all such speeds.
    void relativisticMassAtLightSpeed()
    {
        const double atC = Integration::relativisticMass(kElectronMass, kC);
        QVERIFY(std::isfinite(atC));
        QVERIFY(atC > 1e7 * kElectronMass);
        QCOMPARE(Integration::relativisticMass(kElectronMass, 2 * kC), atC);
        QCOMPARE(Integration::relativisticMass(kElectronMass, INFINITY), atC);
    }

    // s / sqrt(v^2 + 2 a s): the time to cover the step length at the speed
    // after accelerating over it.
    void adaptiveTimeStep_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("force");
        QTest::addColumn<double>("mass");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("expected");
        QTest::newRow("no force: s / v") << 1e-4 << 0.0 << 2.0 << 100.0 << 1e-6;
        QTest::newRow("from rest: sqrt(s / 2a)") << 4e-4 << 4.0 << 2.0 << 0.0 << 1e-2;
        QTest::newRow("both") << 1.0 << 3.0 << 2.0 << 1.0 << 0.5;
    }
    void adaptiveTimeStep()
    {
        QFETCH(double, length);
        QFETCH(double, force);
        QFETCH(double, mass);
        QFETCH(double, speed);
        QFETCH(double, expected);
        const double dt = Integration::adaptiveTimeStep(length, force, mass, speed);
        QVERIFY2(std::abs(dt - expected) <= 1e-14 * expected, qPrintable(QString::number(dt)));
    }
    // Without a field every adaptive step covers the step length exactly, in
    // the time that takes at the start speed.
    void adaptiveStepsWithoutField()
    {
        Run run(kElectronMass, -kE, 3e5, 4e5);
        run.in.adaptiveStepLength = 0.25;
        run.go(1000);
        QCOMPARE(run.points.size(), 1000);
        const double dt = 0.25 * 0.01 / 5e5;
        for (qsizetype j = 1; j < run.points.size(); ++j) {
            const QPointF d = run.points[j] - run.points[j - 1];
            QVERIFY(std::abs(std::hypot(d.x(), d.y()) - 0.25) < 1e-9);
            QVERIFY(std::abs((run.times[j] - run.times[j - 1]) - dt) < 1e-12 * dt);
        }
    }

    // A plate across the path ends it before the step that would touch it;
    // the same plate turned aside lets the path pass.
    void plateEndsPath_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<bool>("hits");
        QTest::newRow("across") << 90 << true;
        QTest::newRow("along, beside the path") << 0 << false;
    }
    void plateEndsPath()
    {
        QFETCH(int, rotation);
        QFETCH(bool, hits);
        Run run(kElectronMass, -kE, 1e6, 0);
        run.in.adaptiveStepLength = 1;
        QTransform t = QTransform::fromTranslate(50, -20);
        t.rotate(rotation);
        // 100 px long, 10 px high; turned by 90 degrees it crosses y = 0 at x = 45..55.
        run.plate(QRectF(0, -5, 100, 10), rotation == 90 ? t : QTransform::fromTranslate(50, -30));
        run.go(200);
        QCOMPARE(run.end == PathEnd::Stopper, hits);
        if (hits) {
            QVERIFY(run.points.last().x() <= 45);
            QVERIFY(run.points.last().x() > 43);
        } else {
            QCOMPARE(run.points.size(), 200);
        }
    }

    // The exact zeros of the electric law: the component the field has none
    // of is left untouched, even its sign.
    void electricExactZeros_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<bool>("xTouched");
        QTest::addColumn<bool>("yTouched");
        QTest::newRow("0") << 0 << true << true;
        QTest::newRow("90") << 90 << true << false;
        QTest::newRow("180") << 180 << false << true;
        QTest::newRow("270") << 270 << true << false;
        QTest::newRow("45") << 45 << true << true;
    }
    void electricExactZeros()
    {
        QFETCH(int, rotation);
        QFETCH(bool, xTouched);
        QFETCH(bool, yTouched);
        double fx = -0.0;
        double fy = -0.0;
        addElectricForce(electricDirection(rotation), 2.0, 3.0, fx, fy);
        const double theta = rotation / 180.0 * M_PI;
        if (xTouched)
            QCOMPARE(fx, -0.0 - 6.0 * std::sin(theta));
        else
            QVERIFY(fx == 0 && std::signbit(fx));
        if (yTouched)
            QCOMPARE(fy, 6.0 * std::cos(theta));
        else
            QVERIFY(fy == 0 && std::signbit(fy));
    }

    // q v x B with y down and "into the plane" as the third axis: for a
    // positive charge moving right the force points up the screen into the
    // plane, down out of it; its size is |q| v B and it is at right angles
    // to the velocity.
    void magneticLaw_data()
    {
        QTest::addColumn<double>("charge");
        QTest::addColumn<bool>("into");
        QTest::addColumn<double>("expectedY");
        QTest::newRow("positive, into") << 2.0 << true << -2.0 * 5 * 3;
        QTest::newRow("positive, out") << 2.0 << false << 2.0 * 5 * 3;
        QTest::newRow("negative, into") << -2.0 << true << 2.0 * 5 * 3;
    }
    void magneticLaw()
    {
        QFETCH(double, charge);
        QFETCH(bool, into);
        QFETCH(double, expectedY);
        double fx = 0;
        double fy = 0;
        MagneticForce(charge, 5, 0).add(3, into, fx, fy);
        QVERIFY(std::abs(fx) < 1e-12);
        QVERIFY(std::abs(fy - expectedY) < 1e-12);

        // Turned velocity: the force turns with it, two regions add up.
        const double vx = 3, vy = 4;
        fx = fy = 0;
        MagneticForce law(charge, vx, vy);
        law.add(3, into, fx, fy);
        law.add(3, into, fx, fy);
        QVERIFY(std::abs(fx * vx + fy * vy) < 1e-12);
        QVERIFY(std::abs(std::hypot(fx, fy) - 2 * std::abs(charge) * 5 * 3) < 1e-12);
    }

    // The plate test over plain values, for a plate placed and turned by its
    // scene transform.
    void plateTest_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("touches");
        // Plate 100 x 10 at (200, 100); turned about its origin.
        QTest::newRow("crossing") << 0 << QPointF(250, 90) << QPointF(250, 120) << true;
        QTest::newRow("inside") << 0 << QPointF(210, 102) << QPointF(220, 104) << true;
        QTest::newRow("above") << 0 << QPointF(150, 90) << QPointF(350, 90) << false;
        QTest::newRow("ends before") << 0 << QPointF(150, 105) << QPointF(199, 105) << false;
        QTest::newRow("turned 90, crossing")
            << 90 << QPointF(190, 150) << QPointF(210, 150) << true;
        QTest::newRow("turned 90, beside") << 90 << QPointF(210, 150) << QPointF(230, 150) << false;
        QTest::newRow("turned 45, crossing the diagonal")
            << 45 << QPointF(210, 130) << QPointF(235, 130) << true;
    }
    void plateTest()
    {
        QFETCH(int, rotation);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(bool, touches);
        const QRectF rect(0, 0, 100, 10);
        QTransform t = QTransform::fromTranslate(200, 100);
        t.rotate(rotation);
        const PlateSample plate = makePlateSample(t, rect, rectShape(rect));
        QCOMPARE(plate.translateOnly, rotation == 0);
        QPainterPath segment(from);
        segment.lineTo(to);
        QCOMPARE(plateTouchesScenePath(plate, segment), touches);
        // The snapshot finds the same, also on a second look from the
        // remembered free square.
        FieldSnapshot snapshot;
        snapshot.stoppers.append(makeStopperSample(t, rect, rectShape(rect)));
        QCOMPARE(snapshot.stopperHit(from, to), touches);
        QCOMPARE(snapshot.stopperHit(from, to), touches);
        // An empty path or an empty shape touches nothing.
        QVERIFY(!plateTouches(rect, rectShape(rect), QPainterPath()));
        QVERIFY(!plateTouches(rect, QPainterPath(), plate.toItem.map(segment)));
    }

    // Key frames: their steps are recorded time over total time; a path
    // without a usable total time is spread evenly by index.
    void keyFrameSteps_data()
    {
        QTest::addColumn<QList<double>>("times");
        QTest::addColumn<QList<double>>("steps");
        QTest::newRow("by time") << QList<double> { 0, 1, 3, 4 }
                                 << QList<double> { 0, 0.25, 0.75, 1 };
        QTest::newRow("total 0: by index")
            << QList<double> { 0, 0, 0 } << QList<double> { 0, 0.5, 1 };
        QTest::newRow("total not finite: by index")
            << QList<double> { 0, 1, INFINITY } << QList<double> { 0, 0.5, 1 };
        QTest::newRow("single point") << QList<double> { 0 } << QList<double> { 0 };
    }
    void keyFrameSteps()
    {
        QFETCH(QList<double>, times);
        QFETCH(QList<double>, steps);
        const QList<qsizetype> indices = keyFrameIndices(times.size());
        QCOMPARE(Integration::keyFrameSteps(times, indices), steps);
    }
    // Large runs: ceil(n / 2500) apart, the last point always a key frame,
    // and the read-out on a key frame's own step is that key frame's point.
    void keyFramesOfLongRun_data()
    {
        QTest::addColumn<qsizetype>("n");
        QTest::addColumn<int>("stride");
        QTest::newRow("2500") << qsizetype(2500) << 1;
        QTest::newRow("2501") << qsizetype(2501) << 2;
        QTest::newRow("300000") << qsizetype(300000) << 120;
        QTest::newRow("300001") << qsizetype(300001) << 121;
    }
    void keyFramesOfLongRun()
    {
        QFETCH(qsizetype, n);
        QFETCH(int, stride);
        QCOMPARE(keyFrameStride(n), stride);
        const QList<qsizetype> indices = keyFrameIndices(n);
        QCOMPARE(indices.last(), n - 1);
        for (qsizetype i = 1; i + 1 < indices.size(); ++i)
            QCOMPARE(indices[i] - indices[i - 1], qsizetype(stride));
        QList<double> times(n);
        for (qsizetype j = 0; j < n; ++j)
            times[j] = double(j) * 1e-9;
        const QList<double> steps = Integration::keyFrameSteps(times, indices);
        for (qsizetype i : { qsizetype(0), indices.size() / 2, indices.size() - 1 })
            QCOMPARE(readOutIndex(steps, steps[i], n), indices[i]);
    }
};

VEMO_CORE_TEST_MAIN(TestCorePhysics)
#include "tst_core_physics.moc"

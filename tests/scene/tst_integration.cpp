/*
 * Flies single particles through small arrangements of fields and plates and holds the recorded
 * points, speeds, times and stop reason against values worked out by hand or from closed formulas.
 * Each arrangement is built in a fresh Lab and set up before the run, since the lists read from
 * the probe afterwards are those of its last run. Another group asks for forces and plate hits
 * both through the field snapshot and through the scene's items and demands the same bits, for
 * single queries and for whole runs. The remaining tests pin down the start point, the set of
 * items a run sees, copied results and list capacity.
 */
#include "testsupport.h"
#include "textbook.h"

#include "fieldlab.h"

#include "core/integration.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QRandomGenerator>

#include <cmath>
#include <cstring>
#include <memory>

using StopReason = GraphicsEllipseItem::StopReason;

namespace {

using namespace Textbook;

// Compares more strictly than ==: +0 and -0 differ here, and a NaN equals a NaN of the same
// pattern. QCOMPARE on the returned integers is exact, whereas on doubles it allows a relative
// tolerance.
quint64 bits(double d)
{
    // Copying the bytes avoids reading a double through an integer pointer, which the aliasing
    // rules forbid.
    quint64 b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

} // namespace

// Qt Test calls a slot once per row of the slot with the same name and the suffix _data. As every
// Lab is local to a test, no arrangement carries over from one row to the next.
class TestIntegration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Without fields: adaptive steps of exactly L pixels taking L * mpp / v
    // seconds; without adaptive control, or at rest, the scene's time step.
    void uniformMotion_data()
    {
        QTest::addColumn<double>("vx");
        QTest::addColumn<double>("vy");
        QTest::addColumn<bool>("adaptive");
        QTest::addColumn<double>("stepLength");
        QTest::newRow("adaptive along x") << 1e6 << 0.0 << true << 0.25;
        // The speed is hypot(3e5, 4e5) = 5e5 m/s, so a step of 0.01 px moves the point by -0.006
        // px in x and +0.008 px in y. Taking the length from one component alone would fail here.
        QTest::newRow("adaptive diagonal") << -3e5 << 4e5 << true << 0.01;
        QTest::newRow("adaptive off") << 2e3 << -5e3 << false << 0.01;
        // At v = 0 the adaptive time L * mpp / v has no finite value, so the fixed time step has
        // to take over.
        QTest::newRow("at rest, adaptive on") << 0.0 << 0.0 << true << 0.01;
    }
    // Rebuilds each point from its index instead of from its predecessor, so an error that
    // accumulates over the run shows up at the later points.
    void uniformMotion()
    {
        QFETCH(double, vx);
        QFETCH(double, vy);
        QFETCH(bool, adaptive);
        QFETCH(double, stepLength);
        Lab lab;
        lab.particle(kElectronMass, -kE, vx, vy);
        lab.probe()->setAdaptiveStepControl(adaptive);
        lab.probe()->setAdaptiveStepLength(stepLength);
        lab.probe()->setPos(12.5, -7.25);
        lab.run(1000);

        const double mpp = lab.scene->meterPerPx();
        const double v = std::hypot(vx, vy);
        // With the scale of 0.01 m per pixel, the first row gives 0.25 * 0.01 / 1e6 = 2.5e-9 s per
        // step.
        const double dt = adaptive && v > 0 ? stepLength * mpp / v : lab.scene->timePerStep();
        QCOMPARE(lab.points().size(), 1000);
        QCOMPARE(lab.probe()->stopReason(), StopReason::MaxSteps);
        if (adaptive && v > 0) {
            // Checks the step length on its own, independently of the time step computed above. It
            // needs at least two recorded points, which the size check has already ensured.
            const QPointF d = lab.points()[1] - lab.points()[0];
            QVERIFY(std::abs(std::hypot(d.x(), d.y()) - stepLength) < 1e-12);
        }
        // Rounding of one step is ~1e-16 of the coordinates; 1000 of them
        // stay far below 1e-9 px and 1e-12 relative in time.
        for (int j = 0; j < 1000; ++j) {
            // Point 0 is the start itself, so 1000 points span 999 steps.
            const QPointF expected(12.5 + j * vx * dt / mpp, -7.25 + j * vy * dt / mpp);
            QVERIFY2(std::abs(lab.points()[j].x() - expected.x()) < 1e-9
                    && std::abs(lab.points()[j].y() - expected.y()) < 1e-9,
                qPrintable(QString::number(j)));
            // For j = 0 the bound is 0, which demands a first time of exactly 0; this is why the
            // comparison is <= and not <.
            QVERIFY(std::abs(lab.times()[j] - j * dt) <= 1e-12 * j * dt);
            // No force acts, so the speeds must come through unchanged to the last bit, not merely
            // within a tolerance.
            QVERIFY(lab.probe()->pathSpeedsX()[j] == vx);
            QVERIFY(lab.probe()->pathSpeedsY()[j] == vy);
        }
    }

    // The step count is the number of recorded points including the start, so 1 already means no
    // movement. Zero and negative counts must give the same single point rather than empty lists.
    void onlyStartRecorded_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("1") << 1;
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -3;
    }
    void onlyStartRecorded()
    {
        QFETCH(int, steps);
        Lab lab;
        lab.particle(kElectronMass, -kE, 1e6, 0);
        lab.probe()->setPos(3, 4);
        lab.run(steps);
        QCOMPARE(lab.points(), QList<QPointF> { QPointF(3, 4) });
        QCOMPARE(lab.times(), QList<double> { 0.0 });
        QCOMPARE(lab.probe()->pathSpeedsX(), QList<double> { 1e6 });
        const QPainterPath path = lab.probe()->flightPath();
        // A lone start point leaves one element in the path, the move to it, with no line after
        // it.
        QCOMPARE(path.elementCount(), 1);
        QCOMPARE(QPointF(path.elementAt(0)), QPointF(3, 4));
        // A count of zero or less still ends with the ordinary reason for having used up the
        // steps.
        QCOMPARE(lab.probe()->stopReason(), StopReason::MaxSteps);
    }

    // A straight flight is drawn as one straight segment from the first to
    // the last recorded point, however many points it has; its length for
    // the animation is that of the recorded points.
    void thinnedPath_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("9999 points") << 9999;
        QTest::newRow("12000 points") << 12000;
    }
    void thinnedPath()
    {
        QFETCH(int, n);
        Lab lab;
        lab.particle(kElectronMass, -kE, 1e6, 0);
        lab.run(n);
        const QPainterPath path = lab.probe()->flightPath();
        // The two elements are the move to the first point and one line to the last one; the
        // points between them lie on that line and are dropped.
        QCOMPARE(path.elementCount(), 2);
        QCOMPARE(QPointF(path.elementAt(0)), lab.points()[0]);
        QCOMPARE(QPointF(path.elementAt(1)), lab.points()[n - 1]);
        // The flight runs along +x, so the difference in x is the whole length: 9999 points at
        // 0.01 px per step give 9998 * 0.01 = 99.98 px.
        const double length = lab.points()[n - 1].x() - lab.points()[0].x();
        QVERIFY(std::abs(lab.probe()->flightPathLength() - length) <= 1e-9 * length);
    }

    // A positive charge at rest falls along the field: s(t) = (qE/m) t^2 / 2.
    // The constant-acceleration step is exact for a constant force, so only
    // rounding remains (relative 1e-9); the coordinate across the field
    // stays exactly constant.
    void electricFieldFromRest_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QPointF>("direction");
        // Scene y grows downwards and positive angles turn clockwise on the screen, so the field
        // direction is (-sin, cos) of the rotation: 0 degrees gives (0, 1) and 90 degrees gives
        // (-1, 0).
        QTest::newRow("0: down the screen") << 0 << QPointF(0, 1);
        QTest::newRow("90: to the left") << 90 << QPointF(-1, 0);
        QTest::newRow("180: up the screen") << 180 << QPointF(0, -1);
        QTest::newRow("270: to the right") << 270 << QPointF(1, 0);
    }
    // Takes the recorded time of a point, computes the fall distance for it and compares that with
    // the projection of the movement onto the field direction. The check therefore holds whatever
    // time steps the run chose.
    void electricFieldFromRest()
    {
        QFETCH(int, rotation);
        QFETCH(QPointF, direction);
        Lab lab;
        const double power = 1000;
        lab.eField(QRectF(0, 0, 2000, 2000), QPointF(-1000, -1000), rotation, power);
        lab.particle(kProtonMass, kE, 0, 0);
        // From the origin, where any residue across the field would show.
        lab.run(3000);
        QCOMPARE(lab.points().size(), 3000);
        const double a = kE * power / kProtonMass;
        const double mpp = lab.scene->meterPerPx();
        const QPointF start(0, 0);
        // Sampling every 37th point is enough, as an error in the motion persists in the later
        // points. At j = 0 both distances are 0, which the <= below accepts.
        for (int j = 0; j < lab.points().size(); j += 37) {
            const double t = lab.times()[j];
            // The formula gives metres; dividing by the scale turns them into the pixels in which
            // the points are recorded.
            const double s = 0.5 * a * t * t / mpp;
            const QPointF moved = lab.points()[j] - start;
            const double along = moved.x() * direction.x() + moved.y() * direction.y();
            QVERIFY2(std::abs(along - s) <= 1e-9 * s, qPrintable(QString::number(j)));
            // Exactly, not QCOMPARE's fuzzy equality.
            if (direction.x() == 0)
                QVERIFY(lab.points()[j].x() == start.x());
            else
                QVERIFY(lab.points()[j].y() == start.y());
        }
        // If time stood still, the expected and the recorded distance would both be 0 and the loop
        // would pass without showing anything.
        QVERIFY(lab.times().last() > 0);
    }

    void magneticCircle_data() { Textbook::magneticCircleData(); }
    // Lets a charge circle in a region large enough to hold the whole orbit and hands the lists to
    // the shared check of the first turn. The expected radius is computed with mpp, which must
    // equal the scale of the scene in the Lab.
    void magneticCircle()
    {
        QFETCH(double, mass);
        QFETCH(double, charge);
        QFETCH(double, speed);
        QFETCH(double, flux);
        QFETCH(bool, into);
        QFETCH(int, orientation);
        const double mpp = 0.01;
        const Textbook::Circle circle = Textbook::expectedCircle(mass, charge, speed, flux, mpp);
        const double r = circle.radiusPx;
        const double stepLength = 0.01;

        Lab lab;
        // The orbit passes through the origin and reaches up to a diameter, 2r, to one side of it.
        // The region extends 2r + 50 px from the origin in every direction, so it holds the circle
        // for either turning sense.
        const double half = 2 * r + 50;
        lab.bField(QRectF(0, 0, 2 * half, 2 * half), QPointF(-half, -half), flux, into);
        lab.particle(mass, charge, speed, 0);
        lab.probe()->setAdaptiveStepLength(stepLength);
        // One turn takes 2 * pi * r / stepLength steps, and the factors ask for 1.65 turns. With r
        // = 100 px a turn is about 62832 steps and the run gets 103672, so a complete first turn
        // is in the lists.
        lab.run(int(1.1 * 2 * M_PI * r / stepLength * 1.5));
        QCOMPARE(lab.probe()->stopReason(), StopReason::MaxSteps);
        Textbook::verifyFirstTurn(lab.points(), lab.times(), circle, orientation, stepLength);
    }

    // Crossed fields with E = v B cancel for a particle at speed v.
    void wienFilter_data()
    {
        QTest::addColumn<double>("power");
        QTest::addColumn<bool>("straight");
        // 1e6 m/s times 2e-5 T is 20 V/m. The electron feels -20e along y from the electric field
        // and +20e from the magnetic one, so the sum vanishes.
        QTest::newRow("E = v B passes straight") << 1e6 * 2e-5 << true;
        // Serves as the counter-check: with the magnetic field alone the radius m v / (e B) is
        // about 0.28 m or 28 px, so the particle strays up to some 57 px from the axis.
        QTest::newRow("without the electric field it turns") << 0.0 << false;
    }
    void wienFilter()
    {
        QFETCH(double, power);
        QFETCH(bool, straight);
        Lab lab;
        // Both regions cover the same rectangle, x from -50 to 350. The straight flight ends near
        // x = 200, so it never leaves one field while still inside the other.
        lab.eField(QRectF(0, 0, 400, 200), QPointF(-50, -100), 0, power);
        lab.bField(QRectF(0, 0, 400, 200), QPointF(-50, -100), 2e-5, true);
        lab.particle(kElectronMass, -kE, 1e6, 0);
        lab.run(20000);
        double drift = 0;
        for (const QPointF &p : lab.points())
            drift = std::max(drift, std::abs(p.y()));
        if (straight) {
            // The two forces differ by rounding only (~1e-16 relative).
            QVERIFY2(drift < 1e-6, qPrintable(QString::number(drift)));
            // 20000 points are 19999 steps of 0.01 px, so the last x is 199.99. This shows that
            // the particle kept its speed as well as its line.
            QVERIFY(std::abs(lab.points().last().x() - 19999 * 0.01) < 1e-6);
        } else {
            QVERIFY(drift > 10);
        }
    }

    // Steps of 10 px along +x from the origin: points at x = 0, 10, 20, ...
    void stopperEndsPath_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("stopped");
        // The plate begins at x = 14, between the points at 10 and 20. The step from 10 to 20 is
        // refused and 0 and 10 remain, so the whole segment must be tested, not just its end
        // points.
        QTest::newRow("thin plate between two points")
            << QPointF(0, 0) << QPointF(2, 0) << QPointF(14, -5) << 0 << 2 << true;
        QTest::newRow("plate turned by 45 degrees")
            << QPointF(0, 0) << QPointF(20, 0) << QPointF(15, -5) << 45 << 2 << true;
        // The path runs exactly along the plate's edge at y = 0 and this counts as a hit. The
        // points 0, 10, 20 and 30 remain, because the step from 30 to 40 meets the plate at 33.
        QTest::newRow("plate edge on the path")
            << QPointF(0, 0) << QPointF(4, 0) << QPointF(33, 0) << 0 << 4 << true;
        // The plate starts half a pixel below the path and runs beside all six points, so a hit
        // test that is too generous would stop the run at once.
        QTest::newRow("plate beside the path")
            << QPointF(0, 0) << QPointF(60, 0) << QPointF(0, 0.5) << 0 << 6 << false;
    }
    void stopperEndsPath()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QPointF, pos);
        QFETCH(int, rotation);
        QFETCH(int, points);
        QFETCH(bool, stopped);
        Lab lab;
        lab.stopper(from, to, pos, rotation);
        lab.particle(kElectronMass, -kE, 1e6, 0);
        lab.probe()->setAdaptiveStepLength(10);
        lab.run(6);
        QCOMPARE(lab.points().size(), points);
        QCOMPARE(lab.probe()->stopReason(), stopped ? StopReason::Stopper : StopReason::MaxSteps);
        // The last recorded point is the one before the plate, not the point of contact: with 2
        // points it lies at x = 10.
        QVERIFY(std::abs(lab.points().last().x() - 10 * (points - 1)) < 1e-9);
    }

    // Points 100 px apart approach the edge of the pixel range; the last
    // recorded one keeps 10 px from it.
    void rangeStop_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("velocity");
        QTest::addColumn<QPointF>("last");
        // The largest 32-bit integer is 2147483647, so 10 px of margin leaves 2147483637. From
        // ...000 the points reach ...600, and the next one at ...700 would pass the limit, which
        // makes seven points.
        QTest::newRow("+x") << QPointF(2147483000, 0) << QPointF(1e6, 0) << QPointF(2147483600, 0);
        QTest::newRow("-x") << QPointF(-2147483000, 0) << QPointF(-1e6, 0)
                            << QPointF(-2147483600, 0);
        QTest::newRow("+y") << QPointF(0, 2147483000) << QPointF(0, 1e6) << QPointF(0, 2147483600);
        // The start at x = 5 shows that the coordinate across the flight is kept as well.
        QTest::newRow("-y") << QPointF(5, -2147483000) << QPointF(0, -1e6)
                            << QPointF(5, -2147483600);
    }
    void rangeStop()
    {
        QFETCH(QPointF, start);
        QFETCH(QPointF, velocity);
        QFETCH(QPointF, last);
        Lab lab;
        lab.particle(kElectronMass, -kE, velocity.x(), velocity.y());
        lab.probe()->setAdaptiveStepLength(100);
        lab.probe()->setPos(start);
        lab.run(300000);
        QCOMPARE(lab.points().size(), 7);
        QCOMPARE(lab.probe()->stopReason(), StopReason::OutOfRange);
        // Neighbouring doubles near 2^31 are about 2.4e-7 apart, so a tolerance as tight as in the
        // other tests could not be met here.
        QVERIFY(std::abs(lab.points().last().x() - last.x()) < 1e-3);
        QVERIFY(std::abs(lab.points().last().y() - last.y()) < 1e-3);
    }

    // A field so strong that the acceleration overflows: the path keeps the
    // finite points up to the field's edge and ends there.
    void notFiniteEndsPath_data()
    {
        QTest::addColumn<bool>("adaptive");
        QTest::newRow("adaptive step (0 * inf)") << true;
        QTest::newRow("fixed step (inf)") << false;
    }
    void notFiniteEndsPath()
    {
        QFETCH(bool, adaptive);
        Lab lab;
        // The editors' largest strength and charge: their product overflows.
        lab.eField(QRectF(0, 0, 100, 100), QPointF(4.5, -50), 0, 1e200);
        lab.particle(kElectronMass, -1e200, 1e6, 0);
        lab.probe()->setAdaptiveStepControl(adaptive);
        lab.probe()->setAdaptiveStepLength(1);
        lab.scene->setTimePerStep(1e-8); // 1 px per step at 1e6 m/s
        lab.run(1000);
        QCOMPARE(lab.probe()->stopReason(), StopReason::NotFinite);
        // The points are x = 0 to 5. The region begins at 4.5, so the step from 4 to 5 still
        // starts without a force and its end is recorded; the force at 5 is 1e200 * 1e200, beyond
        // the range of a double, and that step is discarded.
        QCOMPARE(lab.points().size(), 6);
        for (int j = 0; j < 6; ++j) {
            QVERIFY(std::isfinite(lab.points()[j].x()) && std::isfinite(lab.points()[j].y()));
            QVERIFY(std::isfinite(lab.probe()->pathSpeedsX()[j]));
            QVERIFY(std::isfinite(lab.probe()->pathSpeedsY()[j]));
            QVERIFY(std::isfinite(lab.times()[j]));
        }
        QVERIFY(std::abs(lab.points().last().x() - 5) < 1e-9);
    }

    // Rows marked exact must match with ==. At quarter turns sine and cosine taken in floating
    // point can leave about 1e-16 where 0 belongs, and such a residue would push a particle slowly
    // sideways.
    void fieldForceComponents_data()
    {
        QTest::addColumn<int>("kind"); // 0 electric, 1 magnetic into, 2 magnetic out
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QPointF>("velocity");
        QTest::addColumn<QPointF>("expected");
        QTest::addColumn<bool>("exact");
        // Charge 2 As, field strength 3 V/m: |F| = 6 N along (-sin, cos).
        QTest::newRow("E 0") << 0 << 0 << QPointF() << QPointF(0, 6) << true;
        QTest::newRow("E 90, y exactly 0") << 0 << 90 << QPointF() << QPointF(-6, 0) << true;
        QTest::newRow("E 180, x exactly 0") << 0 << 180 << QPointF() << QPointF(0, -6) << true;
        QTest::newRow("E 270, y exactly 0") << 0 << 270 << QPointF() << QPointF(6, 0) << true;
        QTest::newRow("E 45") << 0 << 45 << QPointF() << QPointF(-6 / M_SQRT2, 6 / M_SQRT2)
                              << false;
        // Charge 2 As, B = 3 T: into (q vy B, -q vx B), out the opposite.
        QTest::newRow("B into, +x") << 1 << 0 << QPointF(5, 0) << QPointF(0, -30) << false;
        QTest::newRow("B into, +y") << 1 << 0 << QPointF(0, 5) << QPointF(30, 0) << false;
        // With v = (-1, 2) the force is (2 * 2 * 3, -2 * -1 * 3) = (12, 6), which checks both
        // signs at once.
        QTest::newRow("B into, diagonal") << 1 << 0 << QPointF(-1, 2) << QPointF(12, 6) << false;
        QTest::newRow("B out, +x") << 2 << 0 << QPointF(5, 0) << QPointF(0, 30) << false;
        QTest::newRow("B out, diagonal") << 2 << 0 << QPointF(-1, 2) << QPointF(-12, -6) << false;
        // This row has to be exact: its expected length is 0, so the relative bound of the other
        // branch would be 0 too and its < could not hold.
        QTest::newRow("B at rest") << 1 << 0 << QPointF() << QPointF() << true;
    }
    void fieldForceComponents()
    {
        QFETCH(int, kind);
        QFETCH(int, rotation);
        QFETCH(QPointF, velocity);
        QFETCH(QPointF, expected);
        QFETCH(bool, exact);
        Lab lab;
        if (kind == 0)
            lab.eField(QRectF(0, 0, 100, 100), QPointF(-50, -50), rotation, 3);
        else
            lab.bField(QRectF(0, 0, 100, 100), QPointF(-50, -50), 3, kind == 1);
        lab.run(1);
        const double fx = lab.scene->fieldForce(QPointF(1, 2), 2, velocity.x(), velocity.y(), 'x');
        const double fy = lab.scene->fieldForce(QPointF(1, 2), 2, velocity.x(), velocity.y(), 'y');
        if (exact) {
            // Exact: QCOMPARE would take a residue of 1e-16 for 0.
            QVERIFY2(fx == expected.x(), qPrintable(QString::number(fx)));
            QVERIFY2(fy == expected.y(), qPrintable(QString::number(fy)));
        } else {
            const double scale = std::hypot(expected.x(), expected.y());
            QVERIFY2(std::abs(fx - expected.x()) < 1e-12 * scale, qPrintable(QString::number(fx)));
            QVERIFY2(std::abs(fy - expected.y()) < 1e-12 * scale, qPrintable(QString::number(fy)));
        }
        // Only the lower-case letters x and y select a component; another character yields 0
        // instead of falling back to one of them.
        QVERIFY(lab.scene->fieldForce(QPointF(1, 2), 2, velocity.x(), velocity.y(), 'z') == 0);
        QVERIFY(lab.scene->fieldForce(QPointF(1, 2), 2, velocity.x(), velocity.y(), 'X') == 0);
        // Outside the region nothing acts.
        QVERIFY(lab.scene->fieldForce(QPointF(80, 2), 2, velocity.x(), velocity.y(), 'y') == 0);
    }

    // The region of a field at (100, 50) with rectangle (0, 0, 40, 20) is
    // [0, 42] x [0, 22] in item coordinates, edges included.
    void regionEdges_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("top left corner") << QPointF(100, 50) << true;
        // The position plus the enlarged size: 100 + 42 = 142 and 50 + 22 = 72.
        QTest::newRow("far corner") << QPointF(142, 72) << true;
        QTest::newRow("left of it") << QPointF(99.5, 60) << false;
        QTest::newRow("above it") << QPointF(110, 49.5) << false;
        QTest::newRow("right of it") << QPointF(142.5, 60) << false;
    }
    void regionEdges()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        Lab lab;
        lab.eField(QRectF(0, 0, 40, 20), QPointF(100, 50), 0, 3);
        lab.eField(QRectF(0, 0, 40, 20), QPointF(100, 50), 0, 4); // overlapping: adds up
        lab.bField(QRectF(0, 0, 40, 20), QPointF(100, 50), 1, true);
        lab.run(1);
        const double fy = lab.scene->fieldForce(point, 1, 2, 0, 'y');
        // The electric fields add up to 1 * (3 + 4) = 7 along +y, and the magnetic force is -q *
        // vx * B = -1 * 2 * 1 = -2, which makes 5. These small whole numbers have no rounding
        // error, so == is justified.
        QVERIFY(fy == (inside ? 7.0 - 2.0 : 0.0));
        const Integration::FieldSnapshot snapshot = lab.scene->fieldSnapshot();
        double fx2 = 0, fy2 = 0;
        snapshot.forces(point, 1, 2, 0, fx2, fy2);
        QCOMPARE(bits(fy2), bits(fy));
    }

    // The snapshot's results are those of asking the items, bit for bit, on
    // random arrangements of turned fields and plates (strengths within the
    // editors' range, which would clamp anything else).
    void snapshotMatchesItems()
    {
        // The fixed seed makes every run of the test draw the same arrangements, so a failure can
        // be repeated. Adding or reordering a draw changes everything drawn after it.
        QRandomGenerator rng(20240611);
        // Quarter turns, also in negative form and as a full turn, stand next to oblique angles,
        // as they are the ones where exact zeros matter.
        const int angles[] = { 0, 90, 180, 270, -90, 360, 45, 1, -179 };
        auto uniform
            = [&rng](double lo, double hi) { return lo + (hi - lo) * rng.generateDouble(); };
        // One draw in three is any whole degree from -720 to 720, since bounded(1441) yields 0 to
        // 1440; the others come from the list.
        auto angle = [&]() {
            return rng.bounded(3) == 0 ? int(rng.bounded(1441)) - 720
                                       : angles[rng.bounded(int(std::size(angles)))];
        };
        int forcesInside = 0, hits = 0, misses = 0;
        for (int arrangement = 0; arrangement < 25; ++arrangement) {
            Lab lab;
            // Each kind gets 0 to 4 items, so regions may overlap and a kind may be absent
            // altogether.
            const int ne = rng.bounded(5), nb = rng.bounded(5), ns = rng.bounded(5);
            for (int i = 0; i < ne; ++i)
                lab.eField(QRectF(0, 0, uniform(0, 200), uniform(0, 200)),
                    QPointF(uniform(-300, 300), uniform(-300, 300)), angle(), uniform(0, 1e3));
            for (int i = 0; i < nb; ++i)
                lab.bField(QRectF(0, 0, uniform(0, 200), uniform(0, 200)),
                    QPointF(uniform(-300, 300), uniform(-300, 300)), uniform(0, 1),
                    rng.bounded(2) == 0, rng.bounded(2) == 0 ? 0 : angle());
            for (int i = 0; i < ns; ++i) {
                const QPointF a(uniform(-20, 20), uniform(-20, 20));
                // The second end may lie up to 100 px to the left of the first, so plates drawn
                // backwards are covered too.
                lab.stopper(a, a + QPointF(uniform(-100, 150), 0),
                    QPointF(uniform(-300, 300), uniform(-300, 300)), angle());
            }
            lab.run(1);
            const Integration::FieldSnapshot snapshot = lab.scene->fieldSnapshot();

            // Points near every item's corners as well as anywhere.
            QList<QPointF> probes;
            // The corners are given in item coordinates and mapped to the scene, so they follow
            // the item's rotation. Each is used once as it is and once shifted by up to 1 px,
            // which puts points on both sides of an edge.
            for (QGraphicsItem *item : lab.scene->items()) {
                if (!isFieldItem(item))
                    continue;
                const QRectF b = item->boundingRect();
                for (const QPointF &c : { QPointF(0, 0), QPointF(b.width(), b.height()),
                         QPointF(b.width(), 0), QPointF(0, b.height()) })
                    probes << item->mapToScene(c)
                           << item->mapToScene(c + QPointF(uniform(-1, 1), uniform(-1, 1)));
            }
            for (int i = 0; i < 200; ++i)
                probes << QPointF(uniform(-400, 400), uniform(-400, 400));

            for (const QPointF &p : probes) {
                // A quarter of the draws sets a component to exactly 0, which random doubles would
                // hardly ever produce.
                const double vx = rng.bounded(4) == 0 ? 0 : uniform(-1e7, 1e7);
                const double vy = rng.bounded(4) == 0 ? 0 : uniform(-1e7, 1e7);
                const double q = uniform(-2e-19, 2e-19);
                double fx = 0, fy = 0;
                snapshot.forces(p, q, vx, vy, fx, fy);
                // Equal bits also cover the rounding of the sum, which can depend on the order in
                // which overlapping fields are added, and the sign of a zero.
                QCOMPARE(bits(fx), bits(lab.scene->fieldForce(p, q, vx, vy, 'x')));
                QCOMPARE(bits(fy), bits(lab.scene->fieldForce(p, q, vx, vy, 'y')));
                if (fx != 0 || fy != 0)
                    ++forcesInside;
            }

            for (int i = 0; i < 300; ++i) {
                // Starting from the points collected above places many steps close to corners and
                // edges, where the two forms are most likely to disagree.
                QPointF from = probes[rng.bounded(int(probes.size()))];
                QPointF to = from + QPointF(uniform(-30, 30), uniform(-30, 30));
                if (i % 5 == 0)
                    to = from; // a step of length 0
                // Makes the step at most about a thousandth of a pixel per axis. When i is
                // divisible by 35 this also overrides the zero length set just before, so 51 of
                // the 300 steps have length 0.
                if (i % 7 == 0)
                    from = to + QPointF(uniform(-1e-3, 1e-3), uniform(-1e-3, 1e-3));
                const bool direct = lab.scene->stopperHit(from, to);
                QCOMPARE(snapshot.stopperHit(from, to), direct);
                ++(direct ? hits : misses);
            }
        }
        // The cases must really have exercised both outcomes.
        QVERIFY(forcesInside > 500);
        // Without these counts the comparisons could pass on nothing but zeros and misses, for
        // instance after a change to the ranges above.
        QVERIFY(hits > 100);
        QVERIFY(misses > 100);
    }

    // A whole run through a busy arrangement gives the same lists either way.
    void wholePathMatches()
    {
        // Runs once with the snapshot and once by asking the items, from the same start. The
        // fields overlap, one is turned by 33 degrees and has a negative strength, and both
        // magnetic directions occur.
        Lab lab;
        lab.eField(QRectF(0, 0, 200, 120), QPointF(-20, -60), 0, 30);
        lab.eField(QRectF(0, 0, 150, 150), QPointF(150, -100), 33, -20);
        lab.bField(QRectF(0, 0, 300, 300), QPointF(-50, -150), 3e-5, true);
        lab.bField(QRectF(0, 0, 200, 200), QPointF(200, -50), 4e-5, false);
        lab.stopper(QPointF(0, 0), QPointF(80, 0), QPointF(500, -200), 17);
        lab.stopper(QPointF(0, 0), QPointF(60, 0), QPointF(-200, 100), 90);
        lab.particle(kElectronMass, -kE, 1.5e6, 2e5);
        lab.run(60000);
        // The lists are copied before the second run, which replaces the ones in the probe.
        const QList<QPointF> points = lab.points();
        const QList<double> vx = lab.probe()->pathSpeedsX();
        const QList<double> vy = lab.probe()->pathSpeedsY();
        const QList<double> t = lab.times();
        const StopReason reason = lab.probe()->stopReason();
        QVERIFY(points.size() > 1000);
        QVERIFY(vy.first() != vy.last()); // the fields acted

        lab.scene->setUseFieldSnapshot(false);
        // The start is passed explicitly, as the form without an argument would begin at the scene
        // origin instead of at the probe.
        lab.probe()->calculateProbePath(lab.probe()->pos());
        QCOMPARE(lab.probe()->stopReason(), reason);
        // Equal sizes must be settled first: the loop below uses one index for the lists of both
        // runs.
        QCOMPARE(lab.points().size(), points.size());
        for (qsizetype j = 0; j < points.size(); ++j) {
            if (bits(lab.points()[j].x()) != bits(points[j].x())
                || bits(lab.points()[j].y()) != bits(points[j].y())
                || bits(lab.probe()->pathSpeedsX()[j]) != bits(vx[j])
                || bits(lab.probe()->pathSpeedsY()[j]) != bits(vy[j])
                || bits(lab.times()[j]) != bits(t[j]))
                QFAIL(qPrintable(QStringLiteral("differs at point %1").arg(j)));
        }
    }

    // A plate crossed by the path: both forms stop at the same point.
    void wholePathStopsAtPlateBothWays()
    {
        // At 1e-5 T the electron circles with a radius of about 57 px, bending from +x towards +y,
        // and meets the steep plate near its lower end after almost half a turn.
        Lab lab;
        lab.stopper(QPointF(0, 0), QPointF(100, 0), QPointF(-10, 15), 80);
        lab.bField(QRectF(0, 0, 300, 300), QPointF(-150, -150), 1e-5, true);
        lab.particle(kElectronMass, -kE, 1e6, 0);
        // 300000 steps of 0.01 px would be more than eight turns, so the plate ends the run long
        // before the step limit does.
        lab.run(300000);
        QCOMPARE(lab.probe()->stopReason(), StopReason::Stopper);
        const QList<QPointF> points = lab.points();
        lab.scene->setUseFieldSnapshot(false);
        lab.probe()->calculateProbePath(lab.probe()->pos());
        QCOMPARE(lab.probe()->stopReason(), StopReason::Stopper);
        QCOMPARE(lab.points().size(), points.size());
        for (qsizetype j = 0; j < points.size(); ++j) {
            if (bits(lab.points()[j].x()) != bits(points[j].x())
                || bits(lab.points()[j].y()) != bits(points[j].y()))
                QFAIL(qPrintable(QStringLiteral("differs at point %1").arg(j)));
        }
    }

    // Without a start point the run starts at the scene origin, wherever the
    // probe stands; through the slot's argument-less form as well.
    void defaultStartIsOrigin_data()
    {
        QTest::addColumn<bool>("throughMetaObject");
        QTest::newRow("call") << false;
        // moc registers a slot with a default argument a second time without it, and the call by
        // name depends on that entry.
        QTest::newRow("slot without argument") << true;
    }
    void defaultStartIsOrigin()
    {
        QFETCH(bool, throughMetaObject);
        Lab lab;
        lab.particle(kElectronMass, -kE, 1e6, 0);
        // The count is set on the scene because this test starts the calculation itself, without
        // the Lab's run.
        lab.scene->setSteps(4);
        lab.probe()->setPos(30, 40);
        if (throughMetaObject)
            QVERIFY(QMetaObject::invokeMethod(lab.probe(), "calculateProbePath"));
        else
            lab.probe()->calculateProbePath();
        QCOMPARE(lab.points().size(), 4);
        QCOMPARE(lab.points().first(), QPointF(0, 0));
        // Four points are three steps of 0.01 px from the origin, not from (30, 40); the probe
        // item itself must not be moved by the calculation.
        QCOMPARE(lab.points().last(), QPointF(0.03, 0));
        QCOMPARE(lab.probe()->pos(), QPointF(30, 40));
    }

    // A direct calculation sees the items as they are now: one deleted
    // since the last run is neither read nor felt, a new one is.
    void directCalculationTakesTheCurrentItems()
    {
        Lab lab;
        lab.particle(kElectronMass, -kE, 1e6, 0);
        HomoEFieldItem *field = lab.eField(QRectF(0, 0, 100, 100), QPointF(-50, -50), 0, 1000);
        lab.run(50);
        QVERIFY(lab.points().last().y() != 0); // deflected
        // Deleting a graphics item also takes it out of its scene. A field list kept from the
        // previous run would now hold a dangling pointer.
        delete field;
        lab.probe()->calculateProbePath(QPointF(0, 0));
        // The step count of 50 is still set in the scene from the run above.
        QCOMPARE(lab.points().size(), 50);
        QCOMPARE(lab.points().last().y(), 0.0);
        // The 50 points reach x = 0.49, so a plate beginning at 0.2 lies in the way, although it
        // was added after the last run.
        lab.stopper(QPointF(0, 0), QPointF(20, 0), QPointF(0.2, -5), 0);
        lab.probe()->calculateProbePath(QPointF(0, 0));
        QCOMPARE(lab.probe()->stopReason(), StopReason::Stopper);
    }

    // The step count and the fields come from the scene, so a probe outside one records nothing,
    // not even its start, and keeps the reason None.
    void notInSceneChangesNothing()
    {
        GraphicsEllipseItem probe;
        probe.setStartSpeedX(1e6);
        probe.calculateProbePath(QPointF(1, 1));
        QVERIFY(probe.pathPositions().isEmpty());
        QCOMPARE(probe.stopReason(), StopReason::None);
    }

    // A copy of the results taken before a new run keeps the old values.
    void heldCopySurvivesNextRun()
    {
        Lab lab;
        lab.particle(kElectronMass, -kE, 1e6, 0);
        lab.run(500);
        // QList shares its data between copies until one is changed. A run that reused the old
        // storage through a raw pointer would overwrite this copy as well.
        const QList<QPointF> before = lab.points();
        const QList<double> times = lab.times();
        lab.probe()->setPos(100, 0);
        lab.probe()->calculateProbePath(lab.probe()->pos());
        QCOMPARE(before.size(), 500);
        QVERIFY(before.first() == QPointF(0, 0));
        QVERIFY(lab.points().first() == QPointF(100, 0));
        // Only the start has moved; speed and step length are the same, so the new times equal the
        // old ones.
        QCOMPARE(lab.times(), times);
        // 500 points are 499 steps of 0.01 px, which ends at 4.99.
        QVERIFY(std::abs(before.last().x() - 4.99) < 1e-9);
    }

    // A run that ends early gives back what it reserved.
    void capacityFollowsRun()
    {
        Lab lab;
        lab.particle(kElectronMass, -kE, 1e6, 0);
        lab.stopper(QPointF(0, 0), QPointF(2, 0), QPointF(50, -5), 0);
        lab.run(300000);
        QCOMPARE(lab.probe()->stopReason(), StopReason::Stopper);
        const qsizetype n = lab.points().size();
        // The plate stands at x = 50, about 5000 steps of 0.01 px away; the wide limits leave room
        // for the exact point of contact.
        QVERIFY(n > 1000 && n < 10000);
        // With some 5000 points at most an eighth more may stay allocated, about 5600 entries,
        // rather than room for the 300000 steps requested.
        QVERIFY(lab.points().capacity() <= n + n / 8);
        QVERIFY(lab.times().capacity() <= n + n / 8);
    }
};

VEMO_TEST_MAIN(TestIntegration)
#include "tst_integration.moc"

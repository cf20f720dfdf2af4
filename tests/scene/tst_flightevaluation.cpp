#include "testsupport.h"

#include "fieldlab.h"

#include "core/exactstep.h"
#include "core/flightevaluation.h"
#include "core/integration.h"
#include "core/probevectors.h"

#include <cmath>

namespace {

Integration::FieldSnapshot fieldsOf(Lab &lab)
{
    lab.scene->collectFieldItems();
    return lab.scene->fieldSnapshot();
}

FlightEvaluation::Result evaluationOf(Lab &lab)
{
    const GraphicsEllipseItem *p = lab.probe();
    return FlightEvaluation::evaluate(p->pathPositions(), p->pathSpeedsX(), p->pathSpeedsY(),
        p->pathTimes(), lab.scene->meterPerPx(), p->masse(0), p->charge(), fieldsOf(lab));
}

QList<QPointF> arc(QPointF centre, double radius, double from, double to, int n)
{
    QList<QPointF> points;
    for (int i = 0; i < n; ++i) {
        const double a = from + (to - from) * i / (n - 1);
        points.append(centre + radius * QPointF(std::cos(a), std::sin(a)));
    }
    return points;
}

} // namespace

class TestFlightEvaluation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void circleFit_data();
    void circleFit();
    void circleFitRefusesLines();
    void circleFitThroughSpreadPoints_data();
    void circleFitThroughSpreadPoints();
    void circleFitSample();
    void tallyIsThePass_data();
    void tallyIsThePass();
    void fineBeamTube();
    void fineBeamTubeExact();
    void magneticRun();
    void magneticRunAnyNumberOfRegions_data();
    void magneticRunAnyNumberOfRegions();
    void straightFlight();
    void vectorDirections_data();
    void vectorDirections();
    void vectorScale();
};

void TestFlightEvaluation::circleFit_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("span");
    QTest::newRow("full circle") << QPointF(0, 0) << 100.0 << 2 * M_PI;
    QTest::newRow("half circle far away") << QPointF(1e5, -3e4) << 250.0 << M_PI;
    QTest::newRow("short arc") << QPointF(-40, 7) << 1000.0 << 0.3;
}

void TestFlightEvaluation::circleFit()
{
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    QFETCH(double, span);
    QList<QPointF> points = arc(centre, radius, 0.2, 0.2 + span, 400);
    // Points before and after the range are not part of the fit.
    points.prepend(QPointF(0, 5e5));
    points.append(QPointF(-9e5, 0));
    const FlightEvaluation::Circle c = FlightEvaluation::fitCircle(points, 1, 400);
    QVERIFY(c.valid);
    QVERIFY2(std::abs(c.radius - radius) <= 1e-7 * radius,
        qPrintable(QString::number(c.radius, 'g', 15)));
    QVERIFY(std::hypot(c.centre.x() - centre.x(), c.centre.y() - centre.y()) <= 1e-6 * radius);
}

void TestFlightEvaluation::circleFitRefusesLines()
{
    const QList<QPointF> line { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 } };
    QVERIFY(!FlightEvaluation::fitCircle(line, 0, 3).valid);
    QVERIFY(!FlightEvaluation::fitCircle(line, 0, 1).valid);
    QVERIFY(!FlightEvaluation::fitCircle(line, 2, 7).valid);
}

void TestFlightEvaluation::circleFitThroughSpreadPoints_data()
{
    // Long runs: more points than the fit takes. The geometry gives the
    // answer: a circle of known centre and radius, whole, as an arc, and
    // with the points shaken off it by a known even amount.
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("noise");
    QTest::addColumn<int>("points");
    // The radius grows by this part from the first point to the last: the
    // spiral of a calculation whose steps gain energy.
    QTest::addColumn<double>("growth");
    QTest::newRow("many turns") << QPointF(3, -8) << 100.0 << 30 * 2 * M_PI << 0.0 << 300001 << 0.0;
    QTest::newRow("quarter arc far away")
        << QPointF(-2e4, 5e4) << 400.0 << M_PI / 2 << 0.0 << 250000 << 0.0;
    QTest::newRow("noisy half circle") << QPointF(0, 0) << 50.0 << M_PI << 0.25 << 200000 << 0.0;
    QTest::newRow("noisy arc") << QPointF(10, 10) << 2000.0 << 1.0 << 0.5 << 100000 << 0.0;
    QTest::newRow("spiral") << QPointF(0, 100) << 100.0 << 12 * 2 * M_PI << 0.0 << 391705 << 0.3;
}

void TestFlightEvaluation::circleFitThroughSpreadPoints()
{
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    QFETCH(double, span);
    QFETCH(double, noise);
    QFETCH(int, points);
    QFETCH(double, growth);
    QList<QPointF> arcPoints;
    arcPoints.reserve(points);
    for (int i = 0; i < points; ++i) {
        const double a = 0.3 + span * i / (points - 1);
        // Inward and outward in turns, at every angle alike: the
        // least-squares circle is still the one the points scatter about.
        const double r
            = radius * (1 + growth * i / (points - 1)) + ((i / 2) % 2 == 0 ? noise : -noise);
        arcPoints.append(centre + r * QPointF(std::cos(a), std::sin(a)));
    }
    QVERIFY(points > FlightEvaluation::kFitPoints);
    const FlightEvaluation::Circle c
        = FlightEvaluation::fitCircle(arcPoints, 0, arcPoints.size() - 1);
    QVERIFY(c.valid);
    // Without noise to the last digits; with it, within a small part of
    // the noise itself. A spiral has no such circle: only the comparison
    // with every point below holds for it.
    if (growth == 0) {
        const double tolerance = noise == 0 ? 1e-9 * radius : 0.02 * noise;
        QVERIFY2(std::abs(c.radius - radius) <= tolerance,
            qPrintable(QString::number(c.radius, 'g', 15)));
        const double off = std::hypot(c.centre.x() - centre.x(), c.centre.y() - centre.y());
        QVERIFY2(
            off <= (noise == 0 ? 1e-7 * radius : 20 * noise), qPrintable(QString::number(off)));
    }
    // And the radius a fit through every point gives: on a smooth path to
    // far more than the six digits shown, with the noise within a hundredth
    // of it.
    const FlightEvaluation::Circle every
        = FlightEvaluation::fitCircle(arcPoints, 0, arcPoints.size() - 1, arcPoints.size());
    QVERIFY(every.valid);
    QVERIFY2(std::abs(c.radius - every.radius) <= (noise == 0 ? 1e-9 * radius : 1e-4 * noise),
        qPrintable(QString::number(c.radius - every.radius, 'g', 6)));
}

void TestFlightEvaluation::circleFitSample()
{
    // Which points a bounded fit takes: the first, the last and those
    // evenly between them. Three points on one circle among many on
    // another: a fit through three points takes exactly those three.
    const QPointF small(0, 0);
    QList<QPointF> points = arc(QPointF(500, 500), 30, 0, 6, 1001);
    for (const qsizetype i : { qsizetype(0), qsizetype(500), qsizetype(1000) })
        points[i] = small + 10 * QPointF(std::cos(i * 0.002), std::sin(i * 0.002));
    const FlightEvaluation::Circle three = FlightEvaluation::fitCircle(points, 0, 1000, 3);
    QVERIFY(three.valid);
    QVERIFY2(std::abs(three.radius - 10) < 1e-9, qPrintable(QString::number(three.radius)));
    QVERIFY(std::hypot(three.centre.x(), three.centre.y()) < 1e-9);
    // Between them the others decide.
    const FlightEvaluation::Circle others = FlightEvaluation::fitCircle(points, 1, 499, 5000);
    QVERIFY(std::abs(others.radius - 30) < 1e-9);
}

void TestFlightEvaluation::tallyIsThePass_data()
{
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<int>("method");
    QTest::newRow("empty") << 0 << int(Exact::Method::Simple);
    QTest::newRow("circle") << 1 << int(Exact::Method::Simple);
    QTest::newRow("circle, genau") << 1 << int(Exact::Method::Exact);
    QTest::newRow("plates and fields") << 2 << int(Exact::Method::Simple);
    QTest::newRow("plates and fields, genau") << 2 << int(Exact::Method::Exact);
}

void TestFlightEvaluation::tallyIsThePass()
{
    // The run gathers path length and deflection while it writes the
    // points; a pass over the written lists must give the same bits.
    QFETCH(int, arrangement);
    QFETCH(int, method);
    Lab lab;
    lab.scene->setIntegrationMethod(Exact::Method(method));
    lab.scene->setMeterPerPx(0.0005);
    lab.scene->setSteps(20000);
    lab.probe()->setStartSpeedX(1e7);
    lab.probe()->setStartSpeedY(-3e6);
    lab.probe()->setAdaptiveStepLength(0.2);
    if (arrangement == 1)
        lab.bField(QRectF(0, 0, 320, 320), QPointF(-160, -250), 1.1386727e-3, true);
    if (arrangement == 2) {
        lab.eField(QRectF(0, 0, 300, 100), QPointF(50, -200), 30, 2e4);
        lab.bField(QRectF(0, 0, 300, 300), QPointF(400, -300), 5e-4, false, 20);
        lab.stopper(QPointF(0, 0), QPointF(0, 400), QPointF(900, -300), 10);
    }
    lab.scene->startCalculation();
    const GraphicsEllipseItem *p = lab.probe();
    const QList<QPointF> &pos = p->pathPositions();
    QVERIFY(pos.size() > 100);
    // The described method gathers it; "genau" leaves it to the pass.
    if (method == int(Exact::Method::Exact)) {
        QCOMPARE(p->pathTally().points, qsizetype(0));
        const FlightEvaluation::Result r = evaluationOf(lab);
        const FlightEvaluation::Result withTally
            = FlightEvaluation::evaluate(pos, p->pathSpeedsX(), p->pathSpeedsY(), p->pathTimes(),
                lab.scene->meterPerPx(), p->masse(0), p->charge(), fieldsOf(lab), &p->pathTally());
        QCOMPARE(withTally.pathLength, r.pathLength);
        QVERIFY(r.pathLength > 100 * 0.19);
        return;
    }
    QCOMPARE(p->pathTally().points, pos.size());
    double length = 0;
    double cross = 0;
    const double vx0 = p->pathSpeedsX().first();
    const double vy0 = p->pathSpeedsY().first();
    for (qsizetype i = 1; i < pos.size(); ++i) {
        const QPointF d = pos.at(i) - pos.at(i - 1);
        length += std::sqrt(d.x() * d.x() + d.y() * d.y());
        const QPointF s = pos.at(i) - pos.first();
        cross = std::max(cross, std::abs(vx0 * s.y() - vy0 * s.x()));
    }
    QVERIFY(length > 0 && cross > 0);
    QCOMPARE(p->pathTally().length, length);
    QCOMPARE(p->pathTally().maxCross, cross);

    const FlightEvaluation::Result passed = evaluationOf(lab);
    const FlightEvaluation::Result tallied
        = FlightEvaluation::evaluate(pos, p->pathSpeedsX(), p->pathSpeedsY(), p->pathTimes(),
            lab.scene->meterPerPx(), p->masse(0), p->charge(), fieldsOf(lab), &p->pathTally());
    QCOMPARE(tallied.pathLength, passed.pathLength);
    QCOMPARE(tallied.maxDeflection, passed.maxDeflection);
    QCOMPARE(tallied.hasCircle, passed.hasCircle);
    QCOMPARE(tallied.fittedRadius, passed.fittedRadius);
    if (arrangement == 1)
        QVERIFY(passed.hasCircle);
    // The deflection is the largest distance from the start line.
    double largest = 0;
    const double v0 = std::hypot(vx0, vy0);
    for (const QPointF &q : pos) {
        const QPointF s = q - pos.first();
        largest = std::max(largest, std::abs(vx0 * s.y() - vy0 * s.x()) / v0);
    }
    QCOMPARE(tallied.maxDeflection, largest);
    // A tally of other lists is not taken.
    Integration::PathTally stale = p->pathTally();
    stale.points += 1;
    stale.length = -1;
    const FlightEvaluation::Result notTaken
        = FlightEvaluation::evaluate(pos, p->pathSpeedsX(), p->pathSpeedsY(), p->pathTimes(),
            lab.scene->meterPerPx(), p->masse(0), p->charge(), fieldsOf(lab), &stale);
    QCOMPARE(notTaken.pathLength, passed.pathLength);
}

void TestFlightEvaluation::fineBeamTube()
{
    // The fine-beam tube example: an electron at 1e7 m/s in 1.14 mT runs on
    // a circle of 5 cm.
    Lab lab;
    lab.scene->setMeterPerPx(0.0005);
    lab.scene->setSteps(4000);
    lab.probe()->setStartSpeedX(1e7);
    lab.probe()->setAdaptiveStepLength(0.2);
    lab.bField(QRectF(0, 0, 320, 320), QPointF(-160, -60), 1.1386727e-3, true);
    lab.scene->startCalculation();
    const FlightEvaluation::Result r = evaluationOf(lab);
    QCOMPARE(r.points, qsizetype(4000));
    QVERIFY(r.hasCircle);
    QVERIFY(std::abs(r.textbookRadius - 0.05) < 0.0001);
    // The fit follows the computed path: the step rule decides how closely
    // it keeps to the textbook circle.
    QVERIFY2(std::abs(r.differencePercent) < 1.0, qPrintable(QString::number(r.differencePercent)));
    QCOMPARE(r.differencePercent, (r.fittedRadius - r.textbookRadius) / r.textbookRadius * 100);
    QCOMPARE(r.flightTime, lab.probe()->pathTimes().last());
    QCOMPARE(r.endPoint, lab.probe()->pathPositions().last());
    // 3999 steps of about 0.2 px each: the step rule shortens them by s / R.
    QVERIFY(std::abs(r.pathLength - 3999 * 0.2) < 0.005 * 3999 * 0.2);
    // Deflection from the start line: at most the diameter, 200 px.
    QVERIFY(r.hasDeflection);
    QVERIFY(r.maxDeflection > 195 && r.maxDeflection < 205);
}

void TestFlightEvaluation::fineBeamTubeExact()
{
    // With the exact method the electron keeps to its circle: the fitted
    // radius lies within 0.1 % of the textbook radius gamma m v / (|q| B).
    Lab lab;
    lab.scene->setIntegrationMethod(Exact::Method::Exact);
    lab.scene->setMeterPerPx(0.0005);
    lab.scene->setSteps(4000);
    lab.probe()->setStartSpeedX(1e7);
    lab.probe()->setAdaptiveStepLength(0.2);
    lab.bField(QRectF(0, 0, 320, 320), QPointF(-160, -60), 1.1386727e-3, true);
    lab.scene->startCalculation();
    const QList<QPointF> exact = lab.probe()->pathPositions();
    lab.scene->setIntegrationMethod(Exact::Method::Simple);
    lab.scene->startCalculation();
    if (lab.probe()->pathPositions() == exact)
        QSKIP("the calculation does not take the exact method yet");
    lab.scene->setIntegrationMethod(Exact::Method::Exact);
    lab.scene->startCalculation();
    const FlightEvaluation::Result r = evaluationOf(lab);
    QVERIFY(r.hasCircle);
    QVERIFY2(std::abs(r.differencePercent) < 0.1, qPrintable(QString::number(r.differencePercent)));
    QVERIFY(std::abs(r.fittedRadius - 0.05) < 0.0001);
}

void TestFlightEvaluation::magneticRun()
{
    Lab lab;
    lab.bField(QRectF(0, 0, 100, 100), QPointF(0, 0), 0.1, true);
    const Integration::FieldSnapshot fields = fieldsOf(lab);
    // Outside, inside, inside, outside: one run.
    const QList<QPointF> once { { -10, 50 }, { 10, 50 }, { 20, 50 }, { 200, 50 } };
    FlightEvaluation::MagneticRun run = FlightEvaluation::singleMagneticRun(once, fields);
    QVERIFY(run.valid);
    QCOMPARE(run.first, qsizetype(1));
    QCOMPARE(run.last, qsizetype(2));
    QCOMPARE(run.fluxDensity, 0.1);
    // Entering the region twice is no single circle.
    const QList<QPointF> twice { { 10, 50 }, { 200, 50 }, { 20, 50 } };
    QVERIFY(!FlightEvaluation::singleMagneticRun(twice, fields).valid);
    // Never inside.
    QVERIFY(!FlightEvaluation::singleMagneticRun({ { -5, -5 } }, fields).valid);
    // An electric field on the same points spoils the circle.
    lab.eField(QRectF(0, 0, 50, 50), QPointF(0, 20), 0, 1000);
    QVERIFY(!FlightEvaluation::singleMagneticRun(once, fieldsOf(lab)).valid);
}

// One region answers alike whether it stands alone (a plain box test), among
// a few others (each tested) or among many (the near lists): edges inside.
void TestFlightEvaluation::magneticRunAnyNumberOfRegions_data()
{
    QTest::addColumn<int>("others");
    QTest::newRow("alone") << 0;
    QTest::newRow("among a few") << 3;
    QTest::newRow("among many") << 12;
}

void TestFlightEvaluation::magneticRunAnyNumberOfRegions()
{
    QFETCH(int, others);
    Lab lab;
    lab.bField(QRectF(0, 0, 100, 100), QPointF(40, -20), 0.25, false);
    for (int i = 0; i < others; ++i)
        lab.bField(QRectF(0, 0, 30, 30), QPointF(1000 + 50 * i, 1000), 0.5, true);
    const Integration::FieldSnapshot fields = fieldsOf(lab);
    // The region reaches over its bounding rectangle: 102 x 102 px from its corner.
    const QList<QPointF> once { { 39.99, 30 }, { 40, 30 }, { 90, -20 }, { 142, 82 }, { 142.01, 82 },
        { 500, 500 } };
    const FlightEvaluation::MagneticRun run = FlightEvaluation::singleMagneticRun(once, fields);
    QVERIFY(run.valid);
    QCOMPARE(run.first, qsizetype(1));
    QCOMPARE(run.last, qsizetype(3));
    QCOMPARE(run.fluxDensity, 0.25);
    const QList<QPointF> twice { { 50, 0 }, { 50, 82.01 }, { 50, 82 } };
    QVERIFY(!FlightEvaluation::singleMagneticRun(twice, fields).valid);
    const QList<QPointF> outside { { 39.99, -20 }, { 142, -20.01 }, { 1e6, 0 } };
    QVERIFY(!FlightEvaluation::singleMagneticRun(outside, fields).valid);
    if (others > 0) {
        // A point in a second region: no single circle.
        const QList<QPointF> second { { 50, 0 }, { 1010, 1010 } };
        QVERIFY(!FlightEvaluation::singleMagneticRun(second, fields).valid);
    }
}

void TestFlightEvaluation::straightFlight()
{
    // A deflection between plates: the largest distance from the start line.
    Lab lab;
    lab.scene->setMeterPerPx(0.001);
    lab.scene->setSteps(3000);
    lab.probe()->setStartSpeedX(1e7);
    lab.probe()->setAdaptiveStepLength(0.5);
    lab.eField(QRectF(0, 0, 200, 60), QPointF(0, -30), 0, 2000);
    lab.scene->startCalculation();
    const FlightEvaluation::Result r = evaluationOf(lab);
    QVERIFY(!r.hasCircle);
    QVERIFY(r.hasDeflection);
    double largest = 0;
    for (const QPointF &p : lab.probe()->pathPositions())
        largest = std::max(largest, std::abs(p.y()));
    QCOMPARE(r.maxDeflection, largest);
    QVERIFY(largest > 1);

    // No start speed, no start direction.
    Lab still;
    still.scene->setSteps(10);
    still.scene->startCalculation();
    const FlightEvaluation::Result s = evaluationOf(still);
    QVERIFY(!s.hasDeflection);
    QCOMPARE(s.points, qsizetype(10));
    QCOMPARE(s.pathLength, 0.0);
}

void TestFlightEvaluation::vectorDirections_data()
{
    QTest::addColumn<double>("charge");
    QTest::addColumn<bool>("magnetic");
    QTest::addColumn<QPointF>("velocity");
    QTest::addColumn<QPointF>("direction");
    // Electric field at rotation 0 pushes a positive charge down the screen.
    QTest::newRow("E, positive") << 1.6e-19 << false << QPointF(1e6, 0) << QPointF(0, 1);
    QTest::newRow("E, negative") << -1.6e-19 << false << QPointF(1e6, 0) << QPointF(0, -1);
    // Into the plane, moving along +x: q v x B points up for a positive charge.
    QTest::newRow("B, positive") << 1.6e-19 << true << QPointF(1e6, 0) << QPointF(0, -1);
    QTest::newRow("B, negative") << -1.6e-19 << true << QPointF(1e6, 0) << QPointF(0, 1);
    QTest::newRow("B, negative, moving down")
        << -1.6e-19 << true << QPointF(0, 1e6) << QPointF(-1, 0);
}

void TestFlightEvaluation::vectorDirections()
{
    QFETCH(double, charge);
    QFETCH(bool, magnetic);
    QFETCH(QPointF, velocity);
    QFETCH(QPointF, direction);
    Lab lab;
    if (magnetic)
        lab.bField(QRectF(0, 0, 100, 100), QPointF(-50, -50), 0.01, true);
    else
        lab.eField(QRectF(0, 0, 100, 100), QPointF(-50, -50), 0, 1000);
    const ProbeVectors::Forces f
        = ProbeVectors::forcesAt(fieldsOf(lab), QPointF(0, 0), charge, velocity.x(), velocity.y());
    const QPointF force = magnetic ? f.lorentz : f.electric;
    const QPointF other = magnetic ? f.electric : f.lorentz;
    QCOMPARE(other, QPointF(0, 0));
    const double size = std::hypot(force.x(), force.y());
    const double expected = magnetic ? std::abs(charge) * 1e6 * 0.01 : std::abs(charge) * 1000;
    QVERIFY(std::abs(size - expected) <= 1e-12 * expected);
    QVERIFY(std::abs(force.x() / size - direction.x()) < 1e-12);
    QVERIFY(std::abs(force.y() / size - direction.y()) < 1e-12);
    // The arrow points the same way on the screen.
    const QPointF a = ProbeVectors::arrow(force, size);
    QVERIFY(std::abs(a.x() - 60 * direction.x()) < 1e-9);
    QVERIFY(std::abs(a.y() - 60 * direction.y()) < 1e-9);
}

void TestFlightEvaluation::vectorScale()
{
    // A proton crossing an electric region then a magnetic one: each kind is
    // scaled on its own so that its largest value is 60 px long.
    Lab lab;
    lab.eField(QRectF(0, 0, 10, 100), QPointF(0, -50), 90, 5000);
    lab.bField(QRectF(0, 0, 100, 100), QPointF(20, -50), 0.05, false);
    const QList<QPointF> positions { { -5, 0 }, { 5, 0 }, { 30, 0 }, { 200, 0 } };
    const QList<double> vx { 1e5, 2e5, 3e5, 3e5 };
    const QList<double> vy { 0, 0, 0, 0 };
    const ProbeVectors::Run run
        = ProbeVectors::computeRun(fieldsOf(lab), positions, vx, vy, 1.6e-19);
    QCOMPARE(run.velocity.size(), 4);
    QCOMPARE(run.maxVelocity, 3e5);
    QVERIFY(std::abs(run.maxElectric - 1.6e-19 * 5000) < 1e-30);
    QVERIFY(std::abs(run.maxLorentz - 1.6e-19 * 3e5 * 0.05) < 1e-30);
    QCOMPARE(run.lorentz.at(1), QPointF(0, 0));
    QCOMPARE(run.electric.at(2), QPointF(0, 0));
    const QPointF slow = ProbeVectors::arrow(run.velocity.at(0), run.maxVelocity);
    QVERIFY(std::abs(slow.x() - 20) < 1e-12);
    QCOMPARE(ProbeVectors::arrow(QPointF(1, 1), 0), QPointF());
}

VEMO_TEST_MAIN(TestFlightEvaluation)
#include "tst_flightevaluation.moc"

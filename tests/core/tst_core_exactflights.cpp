// The method "genau" where a step's path is curved: arcs and hyperbolas that
// leave a region and would come back within one step, plates met on an arc
// or just missed, crossed fields solved exactly, and the speed in a magnetic
// field over very many steps. Every expectation is built from geometry and
// from the exact relativistic solution (crossed fields: a Lorentz boost into
// the frame where the electric field vanishes), never from the method itself.
#include "coretestsupport.h"

#include "exactfixtures.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ExactFixtures;

namespace {

double gammaOfSpeed(double v)
{
    const double beta = v / kC;
    return 1 / std::sqrt((1 - beta) * (1 + beta));
}

// Distance in px from p to the line through a along the unit vector d.
double offLine(QPointF p, QPointF a, QPointF d)
{
    const QPointF r = p - a;
    return std::abs(r.x() * d.y() - r.y() * d.x());
}

// An electron circling clockwise on the screen in a field into the plane,
// started at the circle's top point moving along +x: centre, radius (px) and
// period. The point at turning angle phi is centre + r (sin phi, -cos phi),
// moving along (cos phi, sin phi).
struct Circle
{
    QPointF centre;
    double r = 0;
    double period = 0;
    QPointF at(double phi) const { return centre + QPointF(r * std::sin(phi), -r * std::cos(phi)); }
};

constexpr double kCircleSpeed = 1e7;
constexpr double kCircleFlux = 1e-3;
constexpr double kCircleMpp = 2.5e-4;

// The circle that reaches x = rightmost.
Circle circleReaching(double rightmost)
{
    const double g = gammaOfSpeed(kCircleSpeed);
    Circle c;
    c.r = g * kElectronMass * kCircleSpeed / (kE * kCircleFlux) / kCircleMpp;
    c.centre = QPointF(rightmost - c.r, c.r);
    c.period = 2 * kPi * g * kElectronMass / (kE * kCircleFlux);
    return c;
}

Exact::PathInputs circleInputs(const Circle &c, int steps, double stepLength, double timePerStep)
{
    Exact::PathInputs in = inputs(
        kElectronMass, -kE, kCircleMpp, QPointF(kCircleSpeed, 0), steps, stepLength, timePerStep);
    in.start = c.at(0);
    return in;
}

// Motion of an electron from rest in crossed fields, E along -y (the force
// along +y) and B out of the plane, so that it drifts along +x at E / B < c.
// In the frame moving at the drift speed the electric field vanishes, the
// magnetic one is B / gamma_d, and the electron circles at the drift speed:
// x' = -r' sin phi, y' = r' (1 - cos phi), t' = phi / omega'. Boosted back:
// t = gamma_d (t' + v_d x' / c^2), x = gamma_d (x' + v_d t'), y = y'.
struct Cycloid
{
    double field = 0; // V/m
    double flux = 0; // T
    double vd = 0;
    double gd = 0;
    double omega = 0; // omega', 1/s of the drift frame's time
    double radius = 0; // r', m

    Cycloid(double e, double b)
        : field(e)
        , flux(b)
        , vd(e / b)
        , gd(gammaOfSpeed(e / b))
        , omega(kE * b / (gd * gd * kElectronMass))
        , radius(e / b / omega)
    { }
    double labPeriod() const { return gd * 2 * kPi / omega; }
    double height() const { return 2 * radius; } // 2 gamma_d^2 m E / (q B^2)
    double labTime(double phi) const
    {
        return gd / omega * (phi - vd * vd / (kC * kC) * std::sin(phi));
    }
    // The phase at lab time t (Kepler's equation with e = beta_d^2 < 1).
    double phaseAt(double t) const
    {
        const double e = vd * vd / (kC * kC);
        const double m = t * omega / gd;
        double phi = m;
        for (int k = 0; k < 60; ++k) {
            const double step = (phi - e * std::sin(phi) - m) / (1 - e * std::cos(phi));
            phi -= step;
            if (std::abs(step) <= 1e-17 * std::max(1.0, std::abs(phi)))
                break;
        }
        return phi;
    }
    // Lab position in m relative to the start.
    QPointF position(double phi) const
    {
        const double xp = -radius * std::sin(phi);
        const double tp = phi / omega;
        return QPointF(gd * (xp + vd * tp), radius * (1 - std::cos(phi)));
    }
    QPointF velocity(double phi) const
    {
        const double vx = -vd * std::cos(phi);
        const double vy = vd * std::sin(phi);
        const double d = 1 + vd * vx / (kC * kC);
        return QPointF((vx + vd) / d, vy / (gd * d));
    }
};

std::vector<Exact::Region> crossedRegions(
    QPointF pos, double w, double h, double field, double flux)
{
    return { eRegion(pos, w, h, 0, -field), bRegion(pos, w, h, -flux) };
}

// From rest where E >= c B (same orientation as Cycloid). E = c B: with
// Omega = |q| B / m, u_y = Omega c tau and gamma - u_x / c = 1 give
// x = Omega^2 c tau^3 / 6, y = Omega c tau^2 / 2, t = tau + Omega^2 tau^3 / 6.
// E > c B: in the frame moving at V = c^2 B / E along +x the magnetic field
// vanishes and E' = E / gamma_V; there the electron, started at -V, moves
// hyperbolically: x' = -gamma_V V tau, y' = (A / k) (cosh k tau - 1),
// t' = A / (c k) sinh k tau with A = gamma_V c, k = |q| E' / (m c); boosted
// back as for the cycloid.
struct FastCrossed
{
    double field = 0;
    double flux = 0;
    bool lightlike = false;
    double V = 0, gV = 1, A = 0, k = 0, omega = 0;

    FastCrossed(double e, double b)
        : field(e)
        , flux(b)
        , lightlike(e == kC * b)
    {
        omega = kE * b / kElectronMass;
        if (!lightlike) {
            V = kC * kC * b / e;
            gV = gammaOfSpeed(V);
            A = gV * kC;
            k = kE * (e / gV) / (kElectronMass * kC);
        }
    }
    // Lab time, position (m) at proper time tau.
    double time(double tau) const
    {
        if (lightlike)
            return tau + omega * omega * tau * tau * tau / 6;
        const double tp = A / (kC * k) * std::sinh(k * tau);
        const double xp = -gV * V * tau;
        return gV * (tp + V * xp / (kC * kC));
    }
    QPointF position(double tau) const
    {
        if (lightlike)
            return QPointF(omega * omega * kC * tau * tau * tau / 6, omega * kC * tau * tau / 2);
        const double tp = A / (kC * k) * std::sinh(k * tau);
        const double xp = -gV * V * tau;
        const double h = std::sinh(0.5 * k * tau);
        return QPointF(gV * (xp + V * tp), A / k * 2 * h * h);
    }
    // The proper time at lab time t (t rises with tau, dt/dtau = gamma >= 1).
    double properTime(double t) const
    {
        double lo = 0, hi = t;
        for (int i = 0; i < 200 && hi - lo > 1e-18 * hi; ++i) {
            const double mid = 0.5 * (lo + hi);
            (time(mid) < t ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    }
};

} // namespace

class TestCoreExactFlights : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arcLeavesRegionWithinStep_data();
    void arcLeavesRegionWithinStep();
    void arcTouchingEdgeStaysInside_data();
    void arcTouchingEdgeStaysInside();
    void hyperbolaLeavesRegionWithinStep_data();
    void hyperbolaLeavesRegionWithinStep();
    void cycloidLeavesRegionWithinStep_data();
    void cycloidLeavesRegionWithinStep();
    void shallowPlateHitOnArc_data();
    void shallowPlateHitOnArc();
    void lineBesidePlate_data();
    void lineBesidePlate();
    void crossedFieldsFromRest_data();
    void crossedFieldsFromRest();
    void crossedFieldsAtAndBeyondLightlike_data();
    void crossedFieldsAtAndBeyondLightlike();
    void wienFilterAtHighSpeed_data();
    void wienFilterAtHighSpeed();
    void restInMagneticField();
    void speedInMagneticFieldOverManySteps_data();
    void speedInMagneticFieldOverManySteps();
};

void TestCoreExactFlights::arcLeavesRegionWithinStep_data()
{
    QTest::addColumn<double>("periodShare"); // fixed step as a part of the period, 0: adaptive
    QTest::addColumn<double>("stepLength");
    QTest::newRow("fixed step T/18") << 1.0 / 18 << 0.0;
    QTest::newRow("fixed step T/3") << 1.0 / 3 << 0.0;
    QTest::newRow("fixed step T/1.5") << 1.0 / 1.5 << 0.0;
    QTest::newRow("adaptive 10 px") << 0.0 << 10.0;
    QTest::newRow("adaptive 40 px") << 0.0 << 40.0;
}

// A circle that reaches x = 250 in a magnetic region whose acting right edge
// stands at x = 249: the path leaves on that edge, where the circle first
// meets it, and flies straight on along the tangent there.
void TestCoreExactFlights::arcLeavesRegionWithinStep()
{
    QFETCH(double, periodShare);
    QFETCH(double, stepLength);
    const Circle c = circleReaching(250);
    const double edge = 249;
    const double phiExit = std::asin((edge - c.centre.x()) / c.r);
    const QPointF exit = c.at(phiExit);
    const QPointF along(std::cos(phiExit), std::sin(phiExit));
    const std::vector<Exact::Region> regions { bRegion(
        QPointF(-1000, -1000), edge + 1000, 2000, kCircleFlux) };
    const Run path = run(
        circleInputs(c, 80, stepLength, periodShare > 0 ? periodShare * c.period : 1e-10), regions);
    QCOMPARE(path.positions.size(), qsizetype(80));

    // The recorded exit lies on the edge, at most the method's band of
    // 1e-10 px past it; along the circle, which meets the edge at a shallow
    // angle, that is 1e-9 px over the sine of that angle.
    qsizetype k = -1;
    for (qsizetype i = 0; i < path.positions.size() && k < 0; ++i) {
        if (path.positions.at(i).x() >= edge - 1e-9)
            k = i;
    }
    QVERIFY2(k > 0, "the path never reaches the edge");
    QVERIFY2(std::abs(path.positions.at(k).x() - edge) <= 1e-9,
        qPrintable(QString::number(path.positions.at(k).x(), 'g', 17)));
    QVERIFY2(QLineF(path.positions.at(k), exit).length() <= 1e-9 / along.x(),
        qPrintable(QString::number(QLineF(path.positions.at(k), exit).length())));
    double worstCircle = 0;
    for (qsizetype i = 0; i <= k; ++i) {
        const QPointF p = path.positions.at(i);
        worstCircle = std::max(worstCircle, std::abs(QLineF(p, c.centre).length() - c.r));
        QVERIFY2(p.x() <= edge + 1e-9, qPrintable(QString::number(p.x(), 'g', 17)));
    }
    QVERIFY2(worstCircle <= 1e-9, qPrintable(QString::number(worstCircle)));
    // Straight on: along the recorded exit velocity, which is the tangent's
    // to 1e-9; the band past the edge turns the tangent by 1e-9 px / r.
    const QPointF vk(path.speedsX.at(k), path.speedsY.at(k));
    const QPointF dk = vk / std::hypot(vk.x(), vk.y());
    QVERIFY(QLineF(QPointF(0, 0), dk - along).length() <= 1e-9);
    double worstLine = 0;
    double worstTangent = 0;
    for (qsizetype i = k + 1; i < path.positions.size(); ++i) {
        const QPointF p = path.positions.at(i);
        worstLine = std::max(worstLine, offLine(p, path.positions.at(k), dk));
        const double far = QLineF(p, exit).length();
        worstTangent = std::max(worstTangent, (offLine(p, exit, along) - 1e-9) / far);
        QVERIFY(p.x() > path.positions.at(i - 1).x());
        QCOMPARE(path.speedsX.at(i), path.speedsX.at(k));
        QCOMPARE(path.speedsY.at(i), path.speedsY.at(k));
    }
    QVERIFY2(worstLine <= 1e-9, qPrintable(QString::number(worstLine)));
    QVERIFY2(worstTangent <= 1e-9 / along.x() / c.r, qPrintable(QString::number(worstTangent)));
    QVERIFY(QLineF(path.positions.last(), exit).length() > 100);
}

void TestCoreExactFlights::arcTouchingEdgeStaysInside_data()
{
    QTest::addColumn<double>("periodShare");
    QTest::newRow("fixed step T/18") << 1.0 / 18;
    QTest::newRow("fixed step T/4, on the touching point") << 1.0 / 4;
    QTest::newRow("fixed step T/3") << 1.0 / 3;
}

// The same circle in a region whose edge it only touches (regions are
// closed): it keeps circling.
void TestCoreExactFlights::arcTouchingEdgeStaysInside()
{
    QFETCH(double, periodShare);
    const Circle c = circleReaching(250);
    const std::vector<Exact::Region> regions { bRegion(
        QPointF(-1000, -1000), 1250, 2000, kCircleFlux) };
    const Run path = run(circleInputs(c, 60, 0, periodShare * c.period), regions);
    QCOMPARE(path.positions.size(), qsizetype(60));
    double worst = 0;
    for (const QPointF &p : path.positions)
        worst = std::max(worst, std::abs(QLineF(p, c.centre).length() - c.r));
    QVERIFY2(worst <= 1e-9, qPrintable(QString::number(worst)));
}

void TestCoreExactFlights::hyperbolaLeavesRegionWithinStep_data()
{
    QTest::addColumn<double>("turnShare"); // fixed step over the time to the turning point
    QTest::newRow("step twice the turning time") << 2.0;
    QTest::newRow("step 1.7 turning times") << 1.7;
}

// An electron flying up against an electric force that would turn it 1 px
// beyond the region's top edge: it leaves there (relativistic hyperbolic
// motion gives the point) and flies straight on.
void TestCoreExactFlights::hyperbolaLeavesRegionWithinStep()
{
    QFETCH(double, turnShare);
    const double mpp = 1e-4;
    const double ux = gammaOfSpeed(std::hypot(2e6, 3e7)) * 2e6;
    const double uy0 = gammaOfSpeed(std::hypot(2e6, 3e7)) * -3e7;
    const double g0 = std::sqrt(1 + (ux * ux + uy0 * uy0) / (kC * kC));
    const double gTurn = std::sqrt(1 + ux * ux / (kC * kC));
    const double top = 99; // px above the start
    // y(t) = (c^2 / a) (gamma(t) - gamma0) along the force (+y); turning 1 px
    // beyond the edge.
    const double a = kC * kC * (g0 - gTurn) / ((top + 1) * mpp);
    const double field = a * kElectronMass / kE;
    const double tTurn = -uy0 / a;
    const double gExit = g0 - a * top * mpp / (kC * kC);
    const double uyExit = -std::sqrt((gExit * gExit - 1) * kC * kC - ux * ux);
    const double tExit = (uyExit - uy0) / a;
    const double A = std::sqrt(kC * kC + ux * ux);
    const double xExit = ux * kC / a * (std::asinh(uyExit / A) - std::asinh(uy0 / A)) / mpp;
    const QPointF exit(xExit, -top);
    QVERIFY(tExit < tTurn);
    const QPointF vExit(ux / gExit, uyExit / gExit);

    const std::vector<Exact::Region> regions { eRegion(QPointF(-500, -top), 1000, 600, 0, -field) };
    const Run path = run(
        inputs(kElectronMass, -kE, mpp, QPointF(2e6, -3e7), 20, 0, turnShare * tTurn), regions);
    QCOMPARE(path.positions.size(), qsizetype(20));
    QVERIFY2(QLineF(path.positions.at(1), exit).length() <= 1e-9,
        qPrintable(QStringLiteral("%1, %2 instead of %3, %4")
                       .arg(path.positions.at(1).x(), 0, 'g', 17)
                       .arg(path.positions.at(1).y(), 0, 'g', 17)
                       .arg(exit.x(), 0, 'g', 17)
                       .arg(exit.y(), 0, 'g', 17)));
    QVERIFY(relative(path.times.at(1), tExit) <= 1e-9);
    QVERIFY(relative(path.speedsX.at(1), vExit.x()) <= 1e-9);
    QVERIFY(relative(path.speedsY.at(1), vExit.y()) <= 1e-9);
    // Straight on along the exit velocity; the band of 1e-10 px past the
    // edge, where the electron crosses at vy, turns it by at most
    // a * 1e-10 px / vy^2 (here taken twice).
    const double speed = std::hypot(vExit.x(), vExit.y());
    const QPointF along = vExit / speed;
    const double turn = 2 * a * 1e-10 * mpp / (vExit.y() * vExit.y());
    const QPointF v1(path.speedsX.at(1), path.speedsY.at(1));
    for (qsizetype i = 2; i < path.positions.size(); ++i) {
        const QPointF p = path.positions.at(i);
        QVERIFY(offLine(p, path.positions.at(1), v1 / std::hypot(v1.x(), v1.y())) <= 1e-9);
        const double far = QLineF(p, exit).length();
        QVERIFY2(offLine(p, exit, along) <= 1e-9 + turn * far,
            qPrintable(QString::number(offLine(p, exit, along) / far)));
        QVERIFY(p.y() < path.positions.at(i - 1).y());
        QCOMPARE(path.speedsX.at(i), path.speedsX.at(1));
    }
}

void TestCoreExactFlights::cycloidLeavesRegionWithinStep_data()
{
    QTest::addColumn<double>("periodShare");
    QTest::newRow("fixed step T/2.2") << 1.0 / 2.2;
    QTest::newRow("fixed step T/1.6") << 1.0 / 1.6;
}

// From rest in crossed fields whose region ends 1 px below the top of the
// cycloid: the electron leaves where the cycloid first reaches the edge.
void TestCoreExactFlights::cycloidLeavesRegionWithinStep()
{
    QFETCH(double, periodShare);
    const double mpp = 5e-3;
    const Cycloid cy(1e5, 1e-3);
    const double edge = cy.height() / mpp - 1; // px below the start
    const double phiExit = std::acos(1 - edge * mpp / cy.radius);
    const QPointF exit = cy.position(phiExit) / mpp;
    const QPointF vExit = cy.velocity(phiExit);
    const auto regions = crossedRegions(QPointF(-500, -100), 5000, 100 + edge, cy.field, cy.flux);
    const Run path
        = run(inputs(kElectronMass, -kE, mpp, QPointF(0, 0), 20, 0, periodShare * cy.labPeriod()),
            regions);
    QCOMPARE(path.positions.size(), qsizetype(20));
    qsizetype k = -1;
    for (qsizetype i = 0; i < path.positions.size(); ++i) {
        if (std::abs(path.positions.at(i).y() - edge) <= 1e-9) {
            k = i;
            break;
        }
        QVERIFY(path.positions.at(i).y() < edge);
    }
    QVERIFY2(k > 0, "no recorded point on the edge");
    QVERIFY2(QLineF(path.positions.at(k), exit).length() <= 1e-9 * cy.height() / mpp,
        qPrintable(QStringLiteral("%1 instead of %2")
                       .arg(path.positions.at(k).x(), 0, 'g', 17)
                       .arg(exit.x(), 0, 'g', 17)));
    QVERIFY(relative(path.times.at(k), cy.labTime(phiExit)) <= 1e-9);
    const QPointF along = vExit / std::hypot(vExit.x(), vExit.y());
    for (qsizetype i = k + 1; i < path.positions.size(); ++i) {
        QVERIFY(offLine(path.positions.at(i), exit, along) <= 1e-9 * cy.height() / mpp);
        QCOMPARE(path.speedsX.at(i), path.speedsX.at(k));
    }
    QVERIFY(path.positions.last().y() > edge + 10);
}

void TestCoreExactFlights::shallowPlateHitOnArc_data()
{
    QTest::addColumn<double>("depth"); // px the plate's face stands inside the circle
    QTest::addColumn<double>("periodShare");
    QTest::addColumn<double>("stepLength");
    for (const double depth : { 0.002, 0.003, 0.005, 0.007, 0.5 }) {
        QTest::addRow("%g px inside, adaptive 10 px", depth) << depth << 0.0 << 10.0;
        QTest::addRow("%g px inside, fixed T/18", depth) << depth << 1.0 / 18 << 0.0;
        QTest::addRow("%g px inside, fixed T/3", depth) << depth << 1.0 / 3 << 0.0;
    }
    QTest::newRow("0.003 px outside, adaptive 10 px") << -0.003 << 0.0 << 10.0;
    QTest::newRow("0.003 px outside, fixed T/18") << -0.003 << 1.0 / 18 << 0.0;
}

// An upright plate whose face stands 'depth' px inside the circle's rightmost
// point: the path ends where the circle first reaches the face. A plate just
// outside the circle is never hit.
void TestCoreExactFlights::shallowPlateHitOnArc()
{
    QFETCH(double, depth);
    QFETCH(double, periodShare);
    QFETCH(double, stepLength);
    const Circle c = circleReaching(250);
    const double face = 250 - depth;
    const Exact::Plate plate = Exact::plateOf(
        QTransform::fromTranslate(face, c.centre.y() - 100), QRectF(0, 0, 10, 200));
    const std::vector<Exact::Region> regions { bRegion(
        QPointF(-1000, -1000), 3000, 3000, kCircleFlux) };
    const Run path
        = run(circleInputs(c, 200, stepLength, periodShare > 0 ? periodShare * c.period : 1e-10),
            regions, { plate });
    if (depth < 0) {
        QCOMPARE(path.result.end, Integration::PathEnd::MaxSteps);
        return;
    }
    QCOMPARE(path.result.end, Integration::PathEnd::Stopper);
    const double phi = std::asin(std::min(1.0, (face - c.centre.x()) / c.r));
    const QPointF hit = c.at(phi);
    QVERIFY2(QLineF(path.positions.last(), hit).length() <= 1e-9,
        qPrintable(QStringLiteral("%1, %2 instead of %3, %4")
                       .arg(path.positions.last().x(), 0, 'g', 17)
                       .arg(path.positions.last().y(), 0, 'g', 17)
                       .arg(hit.x(), 0, 'g', 17)
                       .arg(hit.y(), 0, 'g', 17)));
    for (qsizetype i = 0; i + 1 < path.positions.size(); ++i)
        QVERIFY(path.positions.at(i).x() < face);
}

void TestCoreExactFlights::lineBesidePlate_data()
{
    QTest::addColumn<double>("gap"); // px between the line and the plate's face, < 0: inside
    QTest::addColumn<double>("stepLength");
    QTest::addColumn<bool>("hit");
    QTest::newRow("0.003 px beside") << 0.003 << 7.0 << false;
    QTest::newRow("0.003 px beside, one step over the plate") << 0.003 << 300.0 << false;
    QTest::newRow("1e-8 px beside") << 1e-8 << 7.0 << false;
    QTest::newRow("along the face") << 0.0 << 7.0 << true;
    QTest::newRow("0.003 px inside") << -0.003 << 7.0 << true;
    QTest::newRow("0.003 px inside, one step over the plate") << -0.003 << 300.0 << true;
}

// A straight flight along y = 0 past a plate whose top face stands at
// y = gap: only a line that touches the closed rectangle ends on it, at
// x = 200 where it first meets it.
void TestCoreExactFlights::lineBesidePlate()
{
    QFETCH(double, gap);
    QFETCH(double, stepLength);
    QFETCH(bool, hit);
    const Exact::Plate plate
        = Exact::plateOf(QTransform::fromTranslate(200, gap), QRectF(0, 0, 100, 10));
    const Run path
        = run(inputs(kElectronMass, -kE, 5e-4, QPointF(1e7, 0), 100, stepLength), {}, { plate });
    QCOMPARE(path.result.end, hit ? Integration::PathEnd::Stopper : Integration::PathEnd::MaxSteps);
    if (hit) {
        QVERIFY2(QLineF(path.positions.last(), QPointF(200, 0)).length() <= 1e-9,
            qPrintable(QString::number(path.positions.last().x(), 'g', 17)));
    } else {
        QVERIFY(path.positions.last().x() > 300);
    }
}

void TestCoreExactFlights::crossedFieldsFromRest_data()
{
    QTest::addColumn<double>("field");
    QTest::addColumn<double>("flux");
    QTest::addColumn<double>("mpp");
    QTest::addColumn<int>("perPeriod"); // fixed steps per period, 0: adaptive
    QTest::addColumn<double>("stepLength");
    QTest::newRow("drift 1e6 m/s, T/100") << 1e3 << 1e-3 << 1e-4 << 100 << 0.0;
    QTest::newRow("drift 1e6 m/s, adaptive 0.25 px") << 1e3 << 1e-3 << 1e-4 << 0 << 0.25;
    QTest::newRow("drift 0.5 c, T/200") << 0.5 * kC * 1e-2 << 1e-2 << 1e-3 << 200 << 0.0;
    QTest::newRow("drift 0.5 c, adaptive 1 px") << 0.5 * kC * 1e-2 << 1e-2 << 1e-3 << 0 << 1.0;
    QTest::newRow("drift 0.9 c, T/50") << 0.9 * kC * 1e-2 << 1e-2 << 1e-2 << 50 << 0.0;
}

// From rest: every recorded point on the exact cycloid (within 1e-9 of its
// height), its kinetic energy the field's work q E dy, the drift over whole
// periods E / B and the height 2 gamma_d^2 m E / (q B^2).
void TestCoreExactFlights::crossedFieldsFromRest()
{
    QFETCH(double, field);
    QFETCH(double, flux);
    QFETCH(double, mpp);
    QFETCH(int, perPeriod);
    QFETCH(double, stepLength);
    const Cycloid cy(field, flux);
    const double heightPx = cy.height() / mpp;
    const int periods = 3;
    const double h = perPeriod > 0 ? cy.labPeriod() / perPeriod : 1e-10;
    const int steps = perPeriod > 0 ? periods * perPeriod + 1 : 20000;
    const auto regions
        = crossedRegions(QPointF(-1000, -1000), 1e9, 2000 + 2 * heightPx, cy.field, cy.flux);
    const Run path
        = run(inputs(kElectronMass, -kE, mpp, QPointF(0, 0), steps, stepLength, h), regions);
    QCOMPARE(path.positions.size(), qsizetype(steps));

    double worstPoint = 0;
    double worstEnergy = 0;
    double peak = 0;
    double top = 0;
    for (qsizetype i = 0; i < path.positions.size(); ++i) {
        const double t = path.times.at(i);
        const QPointF exact = cy.position(cy.phaseAt(t)) / mpp;
        worstPoint = std::max(worstPoint, QLineF(path.positions.at(i), exact).length());
        const double kinetic = Exact::kineticEnergy(kElectronMass, path.speed(i));
        const double work = kE * field * path.positions.at(i).y() * mpp;
        worstEnergy = std::max(worstEnergy, std::abs(kinetic - work));
        peak = std::max(peak, kinetic);
        top = std::max(top, path.positions.at(i).y());
    }
    QVERIFY2(worstPoint <= 1e-9 * heightPx, qPrintable(QString::number(worstPoint / heightPx)));
    QVERIFY2(worstEnergy <= 1e-9 * peak, qPrintable(QString::number(worstEnergy / peak)));
    if (perPeriod > 0) {
        // Whole periods end on a cusp, half periods on the top.
        const qsizetype last = qsizetype(periods) * perPeriod;
        const double drift = path.positions.at(last).x() * mpp / path.times.at(last);
        QVERIFY2(
            relative(drift, cy.vd) <= 1e-9, qPrintable(QString::number(relative(drift, cy.vd))));
        QVERIFY2(
            relative(top, heightPx) <= 1e-9, qPrintable(QString::number(relative(top, heightPx))));
    }
}

void TestCoreExactFlights::crossedFieldsAtAndBeyondLightlike_data()
{
    QTest::addColumn<double>("ratio"); // E / (c B)
    QTest::addColumn<double>("perStep"); // lab time of a step in units of m / (|q| B)
    QTest::addColumn<double>("stepLength");
    QTest::newRow("E = c B, fixed steps") << 1.0 << 0.01 << 0.0;
    QTest::newRow("E = c B, adaptive 1 px") << 1.0 << 0.0 << 1.0;
    QTest::newRow("E = 2 c B, fixed steps") << 2.0 << 0.01 << 0.0;
    QTest::newRow("E = 2 c B, adaptive 1 px") << 2.0 << 0.0 << 1.0;
    QTest::newRow("E = 1.0001 c B, fixed steps") << 1.0001 << 0.02 << 0.0;
}

// From rest where E >= c B: no frame without electric field; every recorded
// point on the exact solution (within 1e-9 of its distance from the start),
// and the kinetic energy the field's work.
void TestCoreExactFlights::crossedFieldsAtAndBeyondLightlike()
{
    QFETCH(double, ratio);
    QFETCH(double, perStep);
    QFETCH(double, stepLength);
    const double flux = 1e-3;
    const double field = ratio == 1.0 ? kC * flux : ratio * kC * flux;
    const FastCrossed exact(field, flux);
    const double mpp = 1e-3;
    const double unit = kElectronMass / (kE * flux);
    const auto regions = crossedRegions(QPointF(-1000, -1000), 1e7, 1e7, field, flux);
    const Run path = run(inputs(kElectronMass, -kE, mpp, QPointF(0, 0), 400, stepLength,
                             perStep > 0 ? perStep * unit : 1e-10),
        regions);
    QCOMPARE(path.positions.size(), qsizetype(400));
    double worstPoint = 0;
    double worstEnergy = 0;
    double peak = 0;
    for (qsizetype i = 1; i < path.positions.size(); ++i) {
        const QPointF p = path.positions.at(i);
        const QPointF expected = exact.position(exact.properTime(path.times.at(i))) / mpp;
        worstPoint = std::max(
            worstPoint, QLineF(p, expected).length() / QLineF(QPointF(0, 0), expected).length());
        const double kinetic = Exact::kineticEnergy(kElectronMass, path.speed(i));
        worstEnergy = std::max(worstEnergy, std::abs(kinetic - kE * field * p.y() * mpp));
        peak = std::max(peak, kinetic);
    }
    QVERIFY2(worstPoint <= 1e-9, qPrintable(QString::number(worstPoint)));
    QVERIFY2(worstEnergy <= 1e-9 * peak, qPrintable(QString::number(worstEnergy / peak)));
    // Far from the start: the electron has become relativistic.
    QVERIFY(path.speed(path.positions.size() - 1) > 0.5 * kC);
}

void TestCoreExactFlights::wienFilterAtHighSpeed_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("flux");
    QTest::addColumn<double>("stepLength");
    QTest::newRow("0.5 c, 10 mT, 0.5 px") << 0.5 * kC << 1e-2 << 0.5;
    QTest::newRow("0.5 c, 10 mT, 10 px") << 0.5 * kC << 1e-2 << 10.0;
    QTest::newRow("0.9 c, 10 mT, 0.5 px") << 0.9 * kC << 1e-2 << 0.5;
    QTest::newRow("1e7 m/s, 10 mT, 0.5 px") << 1e7 << 1e-2 << 0.5;
}

// E = v B: the particle passes the 1000 px long filter on the straight line.
void TestCoreExactFlights::wienFilterAtHighSpeed()
{
    QFETCH(double, speed);
    QFETCH(double, flux);
    QFETCH(double, stepLength);
    const double mpp = 5e-4;
    const std::vector<Exact::Region> regions { eRegion(QPointF(0, -50), 1000, 100, 0, speed * flux),
        bRegion(QPointF(0, -50), 1000, 100, flux) };
    const Run path = run(
        inputs(kElectronMass, -kE, mpp, QPointF(speed, 0), int(1100 / stepLength) + 10, stepLength),
        regions);
    double worst = 0;
    for (const QPointF &p : path.positions) {
        if (p.x() <= 1000)
            worst = std::max(worst, std::abs(p.y()));
    }
    QVERIFY(path.positions.last().x() > 1000);
    QVERIFY2(worst <= 1e-9, qPrintable(QString::number(worst)));
}

void TestCoreExactFlights::speedInMagneticFieldOverManySteps_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("stepShare"); // fixed step over the period, 0: adaptive
    QTest::addColumn<double>("stepLength");
    QTest::newRow("1e7 m/s, T/1000") << 1e7 << 1e-3 << 0.0;
    QTest::newRow("1e7 m/s, adaptive 0.2 px") << 1e7 << 0.0 << 0.2;
    QTest::newRow("0.9 c, T/777") << 0.9 * kC << 1.0 / 777 << 0.0;
}

// |v| stays the entry's over 500 000 steps in a magnetic field.
void TestCoreExactFlights::speedInMagneticFieldOverManySteps()
{
    QFETCH(double, speed);
    QFETCH(double, stepShare);
    QFETCH(double, stepLength);
    const double flux = 1.1386727e-3;
    const double mpp = 5e-4;
    const double period = 2 * kPi * gammaOfSpeed(speed) * kElectronMass / (kE * flux);
    const int steps = 500001;
    const Run path = run(inputs(kElectronMass, -kE, mpp, QPointF(speed, 0), steps, stepLength,
                             stepShare > 0 ? stepShare * period : 1e-10),
        { bRegion(QPointF(-1e6, -1e6), 2e6, 2e6, flux) });
    QCOMPARE(path.positions.size(), qsizetype(steps));
    double worst = 0;
    for (qsizetype i = 0; i < path.positions.size(); ++i)
        worst = std::max(worst, relative(path.speed(i), speed));
    QVERIFY2(worst <= 1e-13, qPrintable(QString::number(worst)));
}

// At rest a magnetic field exerts no force: the charge stays where it is.
void TestCoreExactFlights::restInMagneticField()
{
    const Run path = run(inputs(kElectronMass, -kE, 1e-3, QPointF(0, 0), 50, 0, 1e-9),
        { bRegion(QPointF(-100, -100), 200, 200, 0.1) });
    QCOMPARE(path.result.end, Integration::PathEnd::MaxSteps);
    QCOMPARE(path.positions.size(), qsizetype(50));
    QCOMPARE(path.positions.last(), QPointF(0, 0));
    QCOMPARE(path.speed(49), 0.0);
}

VEMO_CORE_TEST_MAIN(TestCoreExactFlights)
#include "tst_core_exactflights.moc"

// Alternating electric regions in the core: E(t) at given times, static
// regions giving the very numbers of before in both methods, the step limit
// inside an alternating region, and the cyclotron's energy gain per gap
// crossing.

#include "coretestsupport.h"

#include "core/exactstep.h"
#include "core/integration.h"
#include "textbook.h"

#include <cmath>
#include <cstring>

using namespace Integration;

namespace {

quint64 bits(double d)
{
    quint64 b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

struct Flight
{
    QList<QPointF> positions;
    QList<double> speedsX;
    QList<double> speedsY;
    QList<double> times;
    PathLists lists() { return { positions, speedsX, speedsY, times }; }
};

void compareBits(const Flight &a, const Flight &b)
{
    QCOMPARE(a.positions.size(), b.positions.size());
    for (qsizetype i = 0; i < a.positions.size(); ++i) {
        QCOMPARE(bits(a.positions[i].x()), bits(b.positions[i].x()));
        QCOMPARE(bits(a.positions[i].y()), bits(b.positions[i].y()));
        QCOMPARE(bits(a.speedsX[i]), bits(b.speedsX[i]));
        QCOMPARE(bits(a.speedsY[i]), bits(b.speedsY[i]));
        QCOMPARE(bits(a.times[i]), bits(b.times[i]));
    }
}

// The described method over a snapshot, with the force callback that knows
// the time (as the probe runs it) or the one without (the static form).
PathEnd describedFlight(
    const PathInputs &in, const FieldSnapshot &f, double restMass, bool timed, Flight &out)
{
    const PathLists lists = out.lists();
    preparePathLists(lists, in.steps);
    const double q = in.charge;
    const auto mass = [restMass](double v) { return relativisticMass(restMass, v); };
    const auto hit = [&f](QPointF a, QPointF b) { return f.stopperHit(a, b); };
    if (timed) {
        return integratePath(
            in, mass,
            [&f, q](QPointF p, double t, double vx, double vy, double &fx, double &fy,
                double &limit) { f.forcesAt(p, t, q, vx, vy, fx, fy, limit); },
            hit, lists);
    }
    return integratePath(
        in, mass,
        [&f, q](QPointF p, double vx, double vy, double &fx, double &fy) {
            f.forces(p, q, vx, vy, fx, fy);
        },
        hit, lists);
}

Exact::PathResult exactFlight(
    const PathInputs &in, const FieldSnapshot &f, double restMass, Flight &out)
{
    Exact::PathInputs e;
    e.start = in.start;
    e.startSpeedX = in.startSpeedX;
    e.startSpeedY = in.startSpeedY;
    e.timePerStep = in.timePerStep;
    e.steps = in.steps;
    e.particle = { restMass, in.charge, in.meterPerPx };
    e.adaptiveStepControl = in.adaptiveStepControl;
    e.adaptiveStepLength = in.adaptiveStepLength;
    const PathLists lists = out.lists();
    preparePathLists(lists, in.steps);
    return Exact::integratePath(e, Exact::regionsOf(f), Exact::platesOf(f), lists);
}

QTransform at(double x, double y)
{
    return QTransform::fromTranslate(x, y);
}

// A cyclotron on a millimetre scale: a magnetic region of 1 T, 800 x 800 px,
// crossed in its middle by a gap 10 px (1 cm) high whose field of 5e6 V/m
// (U = 50 kV) alternates at the proton's cyclotron frequency. The proton
// starts at the gap's upper edge with 100 keV, moving down.
struct Cyclotron
{
    static constexpr double flux = 1.0;
    static constexpr double mpp = 1e-3;
    static constexpr double gapTop = 395;
    static constexpr double gapHeight = 10;
    static constexpr double fieldPower = 5e6;
    static double voltage() { return fieldPower * gapHeight * mpp; }
    static double frequency() { return Textbook::kE * flux / (2 * pi * Textbook::kProtonMass); }

    FieldSnapshot fields;
    PathInputs in;
    QRectF gap;

    Cyclotron(double timePerStep, int steps)
    {
        const QRectF gapRect(0, 0, 800, gapHeight);
        gap = QRectF(0, gapTop, 800, gapHeight);
        fields.eFields.append(
            makeEFieldSample(at(0, gapTop), gapRect, fieldPower, 0, frequency(), 0));
        fields.bFields.append(makeBFieldSample(at(0, 0), QRectF(0, 0, 800, 800), flux, true));
        const double e0 = 100e3 * Textbook::kE;
        in.start = QPointF(250, gapTop);
        in.startSpeedY = std::sqrt(2 * e0 / Textbook::kProtonMass);
        in.timePerStep = timePerStep;
        in.steps = steps;
        in.meterPerPx = mpp;
        in.charge = Textbook::kE;
    }

    bool inGap(QPointF p) const
    {
        return p.x() >= gap.left() && p.x() <= gap.right() && p.y() >= gap.top()
            && p.y() <= gap.bottom();
    }

    // The kinetic energy gained in each complete passage through the gap:
    // from the last point before it to the first after it.
    QList<double> gains(const Flight &f) const
    {
        QList<double> result;
        qsizetype entry = -1;
        for (qsizetype i = 1; i < f.positions.size(); ++i) {
            const bool was = inGap(f.positions[i - 1]);
            const bool is = inGap(f.positions[i]);
            if (!was && is)
                entry = i - 1;
            else if (was && !is && entry >= 0) {
                result.append(energy(f, i) - energy(f, entry));
                entry = -1;
            }
        }
        return result;
    }

    static double energy(const Flight &f, qsizetype i)
    {
        return Exact::kineticEnergy(
            Textbook::kProtonMass, std::hypot(f.speedsX.at(i), f.speedsY.at(i)));
    }
};

} // namespace

class TestCoreAlternating : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldAtTime_data();
    void fieldAtTime();
    void stepLimitOfRegions();
    void staticFlightsUnchanged_data();
    void staticFlightsUnchanged();
    void stepsWithinFiftiethOfPeriod_data();
    void stepsWithinFiftiethOfPeriod();
    void cyclotronGainPerCrossing_data();
    void cyclotronGainPerCrossing();
    void offResonanceGainsLess();
};

void TestCoreAlternating::fieldAtTime_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("phase");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("expected"); // for E = 10 V/m
    QTest::newRow("static, any time") << 0.0 << 0.0 << 123.0 << 10.0;
    QTest::newRow("static, a phase is ignored") << 0.0 << 90.0 << 0.5 << 10.0;
    QTest::newRow("start of the period") << 50.0 << 0.0 << 0.0 << 10.0;
    QTest::newRow("quarter period") << 50.0 << 0.0 << 0.005 << 0.0;
    QTest::newRow("half period") << 50.0 << 0.0 << 0.01 << -10.0;
    QTest::newRow("one period") << 50.0 << 0.0 << 0.02 << 10.0;
    QTest::newRow("phase 90 at t = 0") << 50.0 << 90.0 << 0.0 << 0.0;
    QTest::newRow("phase 180 at t = 0") << 50.0 << 180.0 << 0.0 << -10.0;
    QTest::newRow("phase -60 at t = 0") << 50.0 << -60.0 << 0.0 << 5.0;
    QTest::newRow("MHz, eighth period") << 1e7 << 0.0 << 1.25e-8 << 10.0 / std::sqrt(2.0);
}

void TestCoreAlternating::fieldAtTime()
{
    QFETCH(double, frequency);
    QFETCH(double, phase);
    QFETCH(double, time);
    QFETCH(double, expected);
    const double e = fieldPowerAt(10.0, frequency, phase, time);
    if (frequency == 0)
        QCOMPARE(bits(e), bits(10.0)); // no cosine at all
    else
        QVERIFY2(std::abs(e - expected) < 1e-12, qPrintable(QString::number(e, 'g', 17)));

    // The snapshot's force follows the same value, with q = 2 As.
    FieldSnapshot f;
    f.eFields.append(makeEFieldSample(at(0, 0), QRectF(0, 0, 100, 100), 10.0, 0, frequency, phase));
    double fx = 0, fy = 0, limit = -1;
    f.forcesAt(QPointF(50, 50), time, 2.0, 0, 0, fx, fy, limit);
    QCOMPARE(bits(fy), bits(2.0 * e));
    QCOMPARE(limit, frequency == 0 ? 0.0 : 1.0 / (50 * frequency));
}

void TestCoreAlternating::stepLimitOfRegions()
{
    FieldSnapshot f;
    f.eFields.append(makeEFieldSample(at(0, 0), QRectF(0, 0, 100, 100), 10.0, 0, 100.0, 0));
    f.eFields.append(makeEFieldSample(at(50, 0), QRectF(0, 0, 100, 100), 10.0, 0, 1000.0, 0));
    f.eFields.append(makeEFieldSample(at(0, 0), QRectF(0, 0, 300, 100), 10.0, 0, 0.0, 0));
    double fx = 0, fy = 0, limit = 0;
    // The faster region sets the limit where both hold the point.
    f.forcesAt(QPointF(75, 50), 0, 1, 0, 0, fx, fy, limit);
    QCOMPARE(limit, 1.0 / 50000);
    f.forcesAt(QPointF(25, 50), 0, 1, 0, 0, fx, fy, limit);
    QCOMPARE(limit, 1.0 / 5000);
    // Only the static region: no limit.
    f.forcesAt(QPointF(250, 50), 0, 1, 0, 0, fx, fy, limit);
    QCOMPARE(limit, 0.0);
    QVERIFY(f.hasAlternatingFields());
    f.eFields.remove(0, 2);
    QVERIFY(!f.hasAlternatingFields());
}

void TestCoreAlternating::staticFlightsUnchanged_data()
{
    QTest::addColumn<bool>("adaptive");
    QTest::newRow("fixed step") << false;
    QTest::newRow("adaptive step") << true;
}

// f = 0 keeps the flights bit for bit: the time-aware force callback gives
// what the static one gives, and a phase on a static region changes nothing
// in either method.
void TestCoreAlternating::staticFlightsUnchanged()
{
    QFETCH(bool, adaptive);
    FieldSnapshot plain;
    plain.eFields.append(makeEFieldSample(at(100, 100), QRectF(0, 0, 300, 120), 3e4, 30));
    plain.bFields.append(makeBFieldSample(at(200, 50), QRectF(0, 0, 300, 300), 2e-3, true));
    FieldSnapshot phased;
    phased.eFields.append(makeEFieldSample(at(100, 100), QRectF(0, 0, 300, 120), 3e4, 30, 0, 77));
    phased.bFields = plain.bFields;

    PathInputs in;
    in.start = QPointF(120, 150);
    in.startSpeedX = 2e6;
    in.startSpeedY = -1e5;
    in.timePerStep = 1e-10;
    in.steps = 4000;
    in.meterPerPx = 0.01;
    in.charge = -Textbook::kE;
    in.adaptiveStepControl = adaptive;
    in.adaptiveStepLength = 0.05;

    Flight untimed, timed, timedPhased;
    const PathEnd e1 = describedFlight(in, plain, Textbook::kElectronMass, false, untimed);
    const PathEnd e2 = describedFlight(in, plain, Textbook::kElectronMass, true, timed);
    const PathEnd e3 = describedFlight(in, phased, Textbook::kElectronMass, true, timedPhased);
    QCOMPARE(e1, e2);
    QCOMPARE(e1, e3);
    QVERIFY(untimed.positions.size() > 100);
    compareBits(untimed, timed);
    compareBits(untimed, timedPhased);

    Flight exactPlain, exactPhased;
    const Exact::PathResult r1 = exactFlight(in, plain, Textbook::kElectronMass, exactPlain);
    const Exact::PathResult r2 = exactFlight(in, phased, Textbook::kElectronMass, exactPhased);
    QCOMPARE(r1.end, r2.end);
    QCOMPARE(r1.edgeSteps, r2.edgeSteps);
    QVERIFY(r1.edgeSteps > 0);
    compareBits(exactPlain, exactPhased);
}

void TestCoreAlternating::stepsWithinFiftiethOfPeriod_data()
{
    QTest::addColumn<bool>("exact");
    QTest::newRow("einfach") << false;
    QTest::newRow("genau") << true;
}

// A time per step far longer than the period: inside the alternating
// region every step is cut to a fiftieth of it, outside the setting holds.
void TestCoreAlternating::stepsWithinFiftiethOfPeriod()
{
    QFETCH(bool, exact);
    const double f = 1e6;
    FieldSnapshot fields;
    fields.eFields.append(makeEFieldSample(at(0, 0), QRectF(0, 0, 1000, 100), 1.0, 90, f, 0));
    PathInputs in;
    in.start = QPointF(10, 50);
    in.startSpeedX = 1e5; // 100 px per microsecond at 1 mm per px
    in.timePerStep = 1e-5;
    in.steps = 600;
    in.meterPerPx = 1e-3;
    in.charge = 1e-30; // too small to matter: the path stays straight
    Flight flight;
    if (exact)
        exactFlight(in, fields, 1e-27, flight);
    else
        describedFlight(in, fields, 1e-27, true, flight);
    const double limit = 1.0 / (50 * f);
    int inside = 0;
    int full = 0;
    for (qsizetype i = 1; i < flight.times.size(); ++i) {
        const double h = flight.times[i] - flight.times[i - 1];
        if (flight.positions[i - 1].x() <= 1000) {
            QVERIFY2(h <= limit * (1 + 1e-12), qPrintable(QString::number(h)));
            ++inside;
        } else if (std::abs(h / in.timePerStep - 1) < 1e-9) {
            ++full;
        }
    }
    // 990 px at 100 px per microsecond: 9.9 periods of 50 steps each.
    QVERIFY2(inside >= 494, qPrintable(QString::number(inside)));
    // Past the region the set step comes back.
    QVERIFY2(full >= 50, qPrintable(QString::number(full)));
}

void TestCoreAlternating::cyclotronGainPerCrossing_data()
{
    QTest::addColumn<bool>("exact");
    QTest::addColumn<double>("timePerStep");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("einfach") << false << 2e-12 << 350000 << 0.01;
    QTest::newRow("genau") << true << 1e-10 << 40000 << 0.01;
    // A step of a sixth of the period: in the gap the limit cuts it to a
    // fiftieth, and the resonance holds.
    QTest::newRow("genau, long steps") << true << 1e-8 << 40000 << 0.01;
}

// At resonance every passage through the gap adds q U (within 1 %), and
// the proton spirals out: ten revolutions are twenty passages.
void TestCoreAlternating::cyclotronGainPerCrossing()
{
    QFETCH(bool, exact);
    QFETCH(double, timePerStep);
    QFETCH(int, steps);
    QFETCH(double, tolerance);
    Cyclotron c(timePerStep, steps);
    Flight flight;
    if (exact)
        exactFlight(c.in, c.fields, Textbook::kProtonMass, flight);
    else
        describedFlight(c.in, c.fields, Textbook::kProtonMass, true, flight);
    const QList<double> gains = c.gains(flight);
    QVERIFY2(gains.size() >= 20, qPrintable(QString::number(gains.size())));
    const double qU = Textbook::kE * Cyclotron::voltage();
    for (qsizetype i = 0; i < 20; ++i) {
        QVERIFY2(std::abs(gains[i] / qU - 1) < tolerance,
            qPrintable(QStringLiteral("passage %1: %2 q U").arg(i).arg(gains[i] / qU)));
    }
}

// Off resonance the crossings fall out of step with the field: the gain
// shrinks and turns into a loss, which the static picture cannot show.
void TestCoreAlternating::offResonanceGainsLess()
{
    Cyclotron c(1e-10, 40000);
    c.fields.eFields[0].frequency = 0.9 * Cyclotron::frequency();
    Flight flight;
    exactFlight(c.in, c.fields, Textbook::kProtonMass, flight);
    const QList<double> gains = c.gains(flight);
    QVERIFY(gains.size() >= 10);
    const double qU = Textbook::kE * Cyclotron::voltage();
    bool lost = false;
    for (const double g : gains)
        lost = lost || g < -0.1 * qU;
    QVERIFY(lost);
}

VEMO_CORE_TEST_MAIN(TestCoreAlternating)
#include "tst_core_alternating.moc"

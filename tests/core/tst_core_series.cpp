/*
 * Drives the Series functions from outside and compares their answers with literals, with physics
 * worked out here, or with a second way to the same number. Qt Test calls each "_data" slot to
 * fill a table and then runs the slot of the same name once per row. The flight tests open an
 * example arrangement, put one value into its records with Series::recordsWith, fly and measure
 * it, and hand the resulting points to the fits. The file tests write records to bytes in memory,
 * append or forge a series record, and read them back. The test functions share no state: each
 * opens its own records.
 */
#include "coretestsupport.h"

#include "core/apparatus.h"
#include "core/arrangementfile.h"
#include "core/flightrun.h"
#include "core/series.h"

#include <QBuffer>
#include <QFile>

#include <atomic>
#include <cmath>

// Measurement series on the core: the stepped values, the records of each
// flight, the fits against numbers worked out by hand, the parallel run, and
// the fine-beam tube against the exact relativistic circle.
class TestCoreSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the table of a test by name, so a test and its "_data" slot must be renamed
    // together. A slot without such a partner runs once.
    void steppedValues_data();
    void steppedValues();
    void fits_data();
    void fits();
    void powerFitRefusesMixedSigns();
    void linearisingPower_data();
    void linearisingPower();
    void recordsOfOneFlight();
    void refusals_data();
    void refusals();
    void fineBeamTubeRadius();
    void jobsGiveTheSameSeries();
    void cancelStopsBetweenFlights();
    void hitOnTheChosenPlate();
    void settingsTravelInTheFile();
    void hostileSeriesRecords_data();
    void hostileSeriesRecords();
};

namespace {

// Gives empty records when the example can't be opened or read. Callers therefore check that the
// probe is not empty before they index into it, so that a missing example fails the test instead
// of reaching past a list's end.
ArrangementRecords openedExample(const char *name)
{
    // The "/" is joined to VEMO_EXAMPLES_DIR by the preprocessor's literal concatenation, so the
    // macro has to expand to a quoted string, not to a bare path.
    QFile file(
        QStringLiteral(VEMO_EXAMPLES_DIR "/") + QLatin1String(name) + QStringLiteral(".vmo"));
    ArrangementRecords read;
    if (!file.open(QIODevice::ReadOnly) || !readArrangement(&file, &read))
        return {};
    // The tests work on what openedRecords makes of the file's records, not on the records as they
    // were read.
    return FlightRun::openedRecords(read);
}

// Pairs the lists by index, with each point marked as measured. The loop runs over xs, so ys must
// be at least as long.
QList<Series::Point> points(const QList<double> &xs, const QList<double> &ys)
{
    QList<Series::Point> out;
    for (qsizetype i = 0; i < xs.size(); ++i)
        out.append({ xs.at(i), true, ys.at(i) });
    return out;
}

// The bound scales with the larger magnitude, so the order of a and b doesn't matter. Against an
// expected 0 it is of no use: the difference is then as large as the bound's own base, and only an
// exact 0 passes. Such places compare with an absolute bound instead. A NaN on either side gives
// false.
bool near(double a, double b, double relative)
{
    return std::abs(a - b) <= relative * std::max(std::abs(a), std::abs(b));
}

} // namespace

// A count of n values makes n - 1 steps: 100 to 400 in 7 values steps by 300 / 6 = 50. Logarithmic
// steps multiply instead: 1 to 1000 in 4 values has the factor 1000^(1/3) = 10.
void TestCoreSeries::steppedValues_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QList<double>>("expected");
    QTest::newRow("linear") << 100.0 << 400.0 << 7 << false
                            << QList<double> { 100, 150, 200, 250, 300, 350, 400 };
    QTest::newRow("linear downwards") << 3.0 << 1.0 << 3 << false << QList<double> { 3, 2, 1 };
    QTest::newRow("two values") << -1.0 << 1.0 << 2 << false << QList<double> { -1, 1 };
    QTest::newRow("logarithmic") << 1.0 << 1000.0 << 4 << true
                                 << QList<double> { 1, 10, 100, 1000 };
    // Both ends are negative, so the ratio is still positive: (-100 / -0.01)^(1/4) = 10. The sign
    // stays on each value.
    QTest::newRow("logarithmic, negative")
        << -0.01 << -100.0 << 5 << true << QList<double> { -0.01, -0.1, -1, -10, -100 };
}

void TestCoreSeries::steppedValues()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, count);
    QFETCH(bool, logarithmic);
    QFETCH(QList<double>, expected);
    const QList<double> values = Series::steppedValues(from, to, count, logarithmic);
    // The sizes are compared first, because the loop indexes both lists with one counter.
    QCOMPARE(values.size(), expected.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        QVERIFY2(near(values.at(i), expected.at(i), 1e-14), qPrintable(QString::number(i)));
    // The ends are the given values themselves.
    QCOMPARE(values.first(), from);
    QCOMPARE(values.last(), to);
}

// The enum travels as an int column and is cast back in the test. A fit without an intercept is
// expected to give b = 0, and one that is no power law an exponent of 0.
void TestCoreSeries::fits_data()
{
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<double>>("ys");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<double>("r2");
    using F = Series::Fit;
    // Exact lines and laws: R² 1.
    QTest::newRow("proportional, exact") << QList<double> { 1, 2, 4 } << QList<double> { 3, 6, 12 }
                                         << int(F::Proportional) << 3.0 << 0.0 << 0.0 << 1.0;
    QTest::newRow("linear, exact") << QList<double> { 0, 1, 3 } << QList<double> { 1, 3, 7 }
                                   << int(F::Linear) << 2.0 << 1.0 << 0.0 << 1.0;
    // The law is y = 5 x^0.5, for example 5 * sqrt(9) = 15.
    QTest::newRow("power, square root")
        << QList<double> { 1, 4, 9, 16 } << QList<double> { 5, 10, 15, 20 } << int(F::Power) << 5.0
        << 0.0 << 0.5 << 1.0;
    // A power law is also fitted when the values of an axis are all negative, and the sign of y
    // ends up in the factor: -2 * (-2)^-2 = -0.5 and -2 * (-4)^-2 = -0.125.
    QTest::newRow("power, negative values")
        << QList<double> { -1, -2, -4 } << QList<double> { -2, -0.5, -0.125 } << int(F::Power)
        << -2.0 << 0.0 << -2.0 << 1.0;
    // By hand: mean x 1, mean y 2, Sxx 2, Sxy 1: a 1/2, b 3/2; residuals
    // 1/4 + 1 + 1/4 against a total of 2.
    QTest::newRow("linear, scattered") << QList<double> { 0, 1, 2 } << QList<double> { 1, 3, 2 }
                                       << int(F::Linear) << 0.5 << 1.5 << 0.0 << 0.25;
    // a = (1 + 6 + 6) / (1 + 4 + 9) = 13/14; fitted 13/14, 26/14, 39/14;
    // residuals (1/14)^2 + (16/14)^2 + (11/14)^2 = 378/196 against 2.
    QTest::newRow("proportional, scattered")
        << QList<double> { 1, 2, 3 } << QList<double> { 1, 3, 2 } << int(F::Proportional)
        << 13.0 / 14 << 0.0 << 0.0 << 1 - (378.0 / 196) / 2;
}

void TestCoreSeries::fits()
{
    QFETCH(QList<double>, xs);
    QFETCH(QList<double>, ys);
    QFETCH(int, kind);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, exponent);
    QFETCH(double, r2);
    QList<Series::Point> data = points(xs, ys);
    // A flight without a measurement takes no part.
    data.insert(1, { 1e6, false, -1e6 });
    // Were the unmeasured point counted, its values of a million would swamp the few small ones,
    // and the power row with positive values would be refused for its mixed signs.
    const Series::FitResult fit = Series::fit(data, Series::Fit(kind));
    QVERIFY(fit.valid);
    // The bound is absolute up to |a| = 1 and relative above it: 1e-12 for 13/14, 5e-12 for 5.
    QVERIFY2(std::abs(fit.a - a) < 1e-12 * std::max(1.0, std::abs(a)),
        qPrintable(QString::number(fit.a, 'g', 17)));
    QVERIFY(std::abs(fit.b - b) < 1e-12);
    QVERIFY(std::abs(fit.exponent - exponent) < 1e-12);
    // R² is 1 - residuals / total, with the total taken about the mean of y even for the line
    // through the origin. The scattered proportional row so comes to 1 - 1.92857 / 2, about 0.036.
    QVERIFY2(std::abs(fit.r2 - r2) < 1e-12, qPrintable(QString::number(fit.r2, 'g', 17)));
    // The curve runs through an exact law's points.
    if (r2 == 1.0) {
        // The test for exactly 1.0 looks at the row's literal, not at a computed number. Scattered
        // rows skip this loop, since their curve misses the points.
        for (qsizetype i = 0; i < xs.size(); ++i)
            QVERIFY(near(fit.at(xs.at(i)), ys.at(i), 1e-12));
    }
}

// A refused fit is reported by valid = false. The cases go beyond mixed signs: an x of 0 has no
// logarithm, equal x values leave a line without a slope, and a single point is too little even
// for a fit with one parameter.
void TestCoreSeries::powerFitRefusesMixedSigns()
{
    QVERIFY(!Series::fit(points({ 1, 2, 3 }, { 1, -2, 3 }), Series::Fit::Power).valid);
    QVERIFY(!Series::fit(points({ 0, 2, 3 }, { 1, 2, 3 }), Series::Fit::Power).valid);
    // With each x at the mean of 2, Sxx is 0 and the slope Sxy / Sxx would be 0 / 0.
    QVERIFY(!Series::fit(points({ 2, 2, 2 }, { 1, 2, 3 }), Series::Fit::Linear).valid);
    QVERIFY(!Series::fit(points({ 1 }, { 1 }), Series::Fit::Proportional).valid);
    // Two points are the fewest that a fit accepts.
    QVERIFY(Series::fit(points({ 1, 2 }, { 1, 2 }), Series::Fit::Power).valid);
}

// For y ~ x^e the power 1/e of y is proportional to x. A fitted exponent is seldom round, so one
// near a simple value is treated as that value: 0.98 gives 1, not 1/0.98 = 1.02, and 0.5001 gives
// exactly 2. An exponent of 0 has no inverse, and 0 stands for that.
void TestCoreSeries::linearisingPower_data()
{
    QTest::addColumn<double>("exponent");
    QTest::addColumn<double>("power");
    QTest::newRow("square root") << 0.5001 << 2.0;
    QTest::newRow("proportional") << 0.98 << 1.0;
    QTest::newRow("inverse") << -1.0 << -1.0;
    QTest::newRow("inverse square root") << -0.49 << -2.0;
    QTest::newRow("square") << 2.02 << 0.5;
    QTest::newRow("cube") << 3.0 << 1.0 / 3;
    QTest::newRow("none") << 0.0 << 0.0;
}

void TestCoreSeries::linearisingPower()
{
    QFETCH(double, exponent);
    QFETCH(double, power);
    QCOMPARE(Series::linearisingPower(exponent), power);
    // The power is applied to the magnitude and the sign put back: -3 becomes -9, not 9. Points on
    // opposite sides of the axis would otherwise fall together. This check doesn't depend on the
    // row.
    const QList<Series::Point> squared = Series::linearised(points({ 1, 2 }, { -3, 4 }), 2);
    QCOMPARE(squared.at(0).y, -9.0);
    QCOMPARE(squared.at(1).y, 16.0);
}

// Varies one quantity after another from the same opened records. recordsWith returns its own
// records, so a change to one flight does not carry over into the next, while the edits made to
// opened here do.
void TestCoreSeries::recordsOfOneFlight()
{
    using P = Record::Probe;
    ArrangementRecords opened = openedExample("braunsche-roehre");
    QVERIFY(!opened.probe.isEmpty());
    // Mass and charge are taken from the example, so the expected speed below follows it if its
    // probe changes.
    const double m = opened.probe.at(P::Masse).toDouble();
    const double q = opened.probe.at(P::Charge).toDouble();
    Series::Setup setup;

    // A probe at rest is sent along +x.
    opened.probe[P::StartSpeedX] = 0.0;
    opened.probe[P::StartSpeedY] = 0.0;
    setup.varied = Series::Varied::Voltage;
    ArrangementRecords one = Series::recordsWith(opened, setup, 250);
    // (gamma - 1) m c^2 = |q| U, worked out here from gamma.
    const double gamma
        = 1 + std::abs(q) * 250 / (m * Apparatus::speedOfLight * Apparatus::speedOfLight);
    // For gamma close to 1 this subtracts two nearly equal numbers and loses digits, hence the
    // wider tolerance of 1e-9 below.
    const double v = Apparatus::speedOfLight * std::sqrt(1 - 1 / (gamma * gamma));
    QVERIFY(near(one.probe.at(P::StartSpeedX).toDouble(), v, 1e-9));
    // QCOMPARE on doubles allows a relative difference, which against 0.0 leaves no room: only
    // zero itself passes.
    QCOMPARE(one.probe.at(P::StartSpeedY).toDouble(), 0.0);

    // The direction is kept: 3-4-5.
    opened.probe[P::StartSpeedX] = 3.0;
    opened.probe[P::StartSpeedY] = -4.0;
    setup.varied = Series::Varied::Speed;
    // The velocity (3, -4) has the length 5, so a speed of 10 doubles both components to (6, -8).
    one = Series::recordsWith(opened, setup, 10);
    QVERIFY(near(one.probe.at(P::StartSpeedX).toDouble(), 6, 1e-15));
    QVERIFY(near(one.probe.at(P::StartSpeedY).toDouble(), -8, 1e-15));
    // The speed is kept, the direction turned clockwise on screen.
    setup.varied = Series::Varied::Angle;
    // The angle counts from +x, not from the old direction: 90 gives (0, 5), whereas turning (3,
    // -4) by 90 would give (4, 3). A positive y points down on the screen.
    one = Series::recordsWith(opened, setup, 90);
    // The cosine of 90° in floating point is a tiny number rather than 0, so the bound is
    // absolute.
    QVERIFY(std::abs(one.probe.at(P::StartSpeedX).toDouble()) < 1e-12);
    QVERIFY(near(one.probe.at(P::StartSpeedY).toDouble(), 5, 1e-15));

    // The region's voltage over its height and 2 px more: the plates are
    // 58 px apart, 0.0005 m each.
    setup.varied = Series::Varied::PlateVoltage;
    setup.region = 0;
    // 600 V over (58 + 2) px * 0.0005 m = 0.03 m makes 20000 V/m.
    one = Series::recordsWith(opened, setup, 600);
    QVERIFY(near(
        one.fields.at(0).at(Record::EField::FieldPower).toDouble(), 600 / (60 * 0.0005), 1e-15));
    setup.varied = Series::Varied::EField;
    one = Series::recordsWith(opened, setup, 123);
    QCOMPARE(one.fields.at(0).at(Record::EField::FieldPower).toDouble(), 123.0);
    // A static region becomes an alternating one of phase 0.
    setup.varied = Series::Varied::Frequency;
    one = Series::recordsWith(opened, setup, 5e6);
    // The static record is shorter: it has to grow to the extended length before the frequency and
    // the phase have a place.
    QCOMPARE(one.fields.at(0).size(), int(Record::EField::ExtendedCount));
    QCOMPARE(one.fields.at(0).at(Record::EField::Frequency).toDouble(), 5e6);
    QCOMPARE(one.fields.at(0).at(Record::EField::Phase).toDouble(), 0.0);
    // Nothing else changed.
    QCOMPARE(one.probe, opened.probe);
    QCOMPARE(one.fields.at(1), opened.fields.at(1));
}

// Region is an index into the example's fields, where 0 is the electric field and 1 a plate, so 2
// lies past the end. Quantities of the probe need no region and carry -1. The rows sit on both
// sides of the limits: 1 and 1001 values are refused, 1000 is taken.
void TestCoreSeries::refusals_data()
{
    QTest::addColumn<int>("varied");
    QTest::addColumn<int>("region");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<bool>("refused");
    using V = Series::Varied;
    QTest::newRow("fine") << int(V::Voltage) << -1 << 100.0 << 400.0 << 7 << false << false;
    QTest::newRow("one value") << int(V::Voltage) << -1 << 100.0 << 400.0 << 1 << false << true;
    QTest::newRow("1001 values") << int(V::Voltage) << -1 << 100.0 << 400.0 << 1001 << false
                                 << true;
    QTest::newRow("1000 values") << int(V::Voltage) << -1 << 100.0 << 400.0 << 1000 << false
                                 << false;
    QTest::newRow("log through 0") << int(V::Charge) << -1 << -1.0 << 1.0 << 3 << true << true;
    // The logarithmic range may neither cross 0, as in the row above, nor start there: no factor
    // leads from 0 to another value.
    QTest::newRow("log from 0") << int(V::Voltage) << -1 << 0.0 << 1.0 << 3 << true << true;
    QTest::newRow("negative voltage") << int(V::Voltage) << -1 << -5.0 << 1.0 << 3 << false << true;
    // The speed of light itself is already refused, so the upper limit is exclusive.
    QTest::newRow("speed of light")
        << int(V::Speed) << -1 << 1.0 << 299792458.0 << 3 << false << true;
    // One bad end is enough to refuse the series, although the later values 0.5 and 1 would do.
    QTest::newRow("mass 0") << int(V::Mass) << -1 << 0.0 << 1.0 << 3 << false << true;
    QTest::newRow("infinite") << int(V::Mass) << -1 << 1.0 << qInf() << 3 << false << true;
    QTest::newRow("E of the field") << int(V::EField) << 0 << 1.0 << 2.0 << 3 << false << false;
    QTest::newRow("E of the plate") << int(V::EField) << 1 << 1.0 << 2.0 << 3 << false << true;
    QTest::newRow("B of an electric field")
        << int(V::BField) << 0 << 1.0 << 2.0 << 3 << false << true;
    QTest::newRow("no such field") << int(V::Frequency) << 2 << 1.0 << 2.0 << 3 << false << true;
}

// An empty text means that the series can run, any other text is the reason why not. Only this is
// compared, so the wording may change freely.
void TestCoreSeries::refusals()
{
    QFETCH(int, varied);
    QFETCH(int, region);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, count);
    QFETCH(bool, logarithmic);
    QFETCH(bool, refused);
    const ArrangementRecords opened = openedExample("braunsche-roehre");
    QVERIFY(!opened.probe.isEmpty());
    Series::Setup setup;
    setup.varied = Series::Varied(varied);
    setup.region = region;
    setup.from = from;
    setup.to = to;
    setup.count = count;
    setup.logarithmic = logarithmic;
    QCOMPARE(!Series::refusal(opened, setup).isEmpty(), refused);
}

// Follows a student's path from the voltage series to q/m, and checks each radius on the way. The
// example's own method is replaced by the exact one, because the comparison is with the
// relativistic radius.
void TestCoreSeries::fineBeamTubeRadius()
{
    ArrangementRecords opened = openedExample("fadenstrahlrohr");
    QVERIFY(!opened.probe.isEmpty());
    opened.settings = settingsRecord(Exact::Method::Exact);
    Series::Setup setup;
    setup.varied = Series::Varied::Voltage;
    setup.from = 100;
    setup.to = 400;
    setup.count = 7;
    setup.measured = Series::Measured::Radius;
    QVERIFY(Series::refusal(opened, setup).isEmpty());
    // The braces fill RunControl in the order jobs, cancel, progress: three jobs, no flag to stop
    // them, no callback.
    const Series::Result result = Series::run(opened, setup, { 3, nullptr, {} });
    QCOMPARE(result.points.size(), 7);

    const double m = opened.probe.at(Record::Probe::Masse).toDouble();
    const double q = std::abs(opened.probe.at(Record::Probe::Charge).toDouble());
    // With exactly one field, index 0 below must be the magnetic one whose flux density is read.
    QCOMPARE(opened.fields.size(), 1);
    const double b = opened.fields.at(0).at(Record::BField::FluxDensity).toDouble();
    const double c = Apparatus::speedOfLight;
    for (const Series::Point &p : result.points) {
        QVERIFY(p.valid);
        // pc = sqrt(T^2 + 2 T mc^2), T = qU, r = p / (qB).
        const double t = q * p.x;
        const double exact = std::sqrt(t * t + 2 * t * m * c * c) / c / (q * b);
        QVERIFY2(near(p.y, exact, 1e-6),
            qPrintable(QStringLiteral("U %1: r %2, exact %3")
                           .arg(p.x)
                           .arg(p.y, 0, 'g', 12)
                           .arg(exact, 0, 'g', 12)));
    }
    const Series::FitResult law = Series::fit(result.points, Series::Fit::Power);
    QVERIFY(law.valid);
    // Relativity lifts the exponent a little above one half: from the formula for p it is (T +
    // mc²) / (T + 2mc²). The bound of 1e-3 has to leave room for this.
    QVERIFY2(std::abs(law.exponent - 0.5) < 1e-3, qPrintable(QString::number(law.exponent)));
    QVERIFY(law.r2 > 0.999999);
    // r^2 = (2 m / (q B^2)) U: the slope of r^2 against U gives q/m.
    const double power = Series::linearisingPower(law.exponent);
    QCOMPARE(power, 2.0);
    const Series::FitResult line
        = Series::fit(Series::linearised(result.points, power), Series::Fit::Proportional);
    QVERIFY(line.valid);
    // The slope is a = 2m / (qB²), solved for q/m. This formula is the classical one, so the small
    // relativistic share of r² stays in the result, and the tolerance of 5e-4 is wider than that
    // for the single radii.
    const double chargeToMass = 2 / (line.a * b * b);
    QVERIFY2(near(chargeToMass, q / m, 5e-4),
        qPrintable(QStringLiteral("%1 against %2").arg(chargeToMass).arg(q / m)));
}

// Compares the same series flown by four jobs, by one, and value by value through Series::measure.
// The points are matched by index, so a parallel run must put each result at its value's place,
// whichever flight ends first.
void TestCoreSeries::jobsGiveTheSameSeries()
{
    const ArrangementRecords opened = openedExample("braunsche-roehre");
    QVERIFY(!opened.probe.isEmpty());
    Series::Setup setup;
    setup.varied = Series::Varied::PlateVoltage;
    setup.region = 0;
    setup.from = -300;
    setup.to = 300;
    setup.count = 9;
    setup.measured = Series::Measured::HitY;
    // The counters are atomic so that the callback may come from several threads at once.
    std::atomic<int> calls { 0 };
    std::atomic<int> largest { 0 };
    Series::RunControl control;
    control.jobs = 4;
    control.progress = [&](int done, int count) {
        ++calls;
        // A callback with a wrong total leaves largest behind, which then fails the comparison
        // with 9 below.
        if (count == 9) {
            // Keeps the maximum without a lock. A failed exchange reloads seen: with done 5 and
            // seen 3, if another thread stores 7 first, seen becomes 7 and the loop ends without
            // overwriting it.
            int seen = largest.load();
            while (done > seen && !largest.compare_exchange_weak(seen, done)) { }
        }
    };
    const Series::Result parallel = Series::run(opened, setup, control);
    QCOMPARE(calls.load(), 9);
    QCOMPARE(largest.load(), 9);
    QVERIFY(!parallel.cancelled);
    const Series::Result serial = Series::run(opened, setup, { 1, nullptr, {} });
    QCOMPARE(parallel.points.size(), 9);
    for (qsizetype i = 0; i < 9; ++i) {
        // The valid flag is checked on the serial run first, since two equally unmeasured series
        // would otherwise compare as equal.
        QVERIFY(serial.points.at(i).valid);
        QCOMPARE(parallel.points.at(i).valid, serial.points.at(i).valid);
        QCOMPARE(parallel.points.at(i).x, serial.points.at(i).x);
        QCOMPARE(parallel.points.at(i).y, serial.points.at(i).y);
        // Each value's flight, measured on its own, gives the same number.
        const Series::Point alone
            = Series::measure(Series::recordsWith(opened, setup, serial.points.at(i).x), setup,
                serial.points.at(i).x);
        QCOMPARE(alone.y, serial.points.at(i).y);
    }
    // Without voltage the beam hits the screen on its axis; opposite
    // voltages deflect to opposite sides by the same amount.
    QVERIFY(std::abs(serial.points.at(4).y) < 1e-12);
    // Nine values from -300 to 300 step by 75, so index 4 is 0 V and indices 0 and 8 are the
    // opposite ends.
    QVERIFY(near(serial.points.at(0).y, -serial.points.at(8).y, 1e-6));
    // Without this, a beam that is never deflected would pass the symmetry check above, as 0
    // equals -0.
    QVERIFY(serial.points.at(0).y != 0);
}

// What is varied and measured stays at the defaults of Setup, as only the number of flights
// matters here.
void TestCoreSeries::cancelStopsBetweenFlights()
{
    const ArrangementRecords opened = openedExample("fadenstrahlrohr");
    QVERIFY(!opened.probe.isEmpty());
    Series::Setup setup;
    setup.from = 100;
    setup.to = 400;
    setup.count = 20;
    std::atomic<bool> cancel { false };
    Series::RunControl control;
    // A single job makes the count exact: the flights go in order, and the flag set after the
    // third is seen before the fourth starts. With more jobs, others could already be in flight.
    control.jobs = 1;
    control.cancel = &cancel;
    control.progress = [&](int done, int) {
        if (done == 3)
            cancel = true;
    };
    const Series::Result result = Series::run(opened, setup, control);
    QVERIFY(result.cancelled);
    int measured = 0;
    for (const Series::Point &p : result.points)
        measured += p.valid ? 1 : 0;
    // The result still has places for flights that were not made. They are marked as not valid, so
    // whoever reads a cancelled series must look at that flag.
    QCOMPARE(measured, 3);
    QVERIFY(result.points.at(2).valid);
    QVERIFY(!result.points.at(3).valid);
}

void TestCoreSeries::hitOnTheChosenPlate()
{
    const ArrangementRecords opened = openedExample("braunsche-roehre");
    QVERIFY(!opened.probe.isEmpty());
    Series::Setup setup;
    setup.varied = Series::Varied::Speed;
    setup.from = 1.6e7;
    setup.to = 2e7;
    setup.count = 2;
    setup.measured = Series::Measured::HitX;
    // The plate is an index into the arrangement's fields, like the region, and not a count of the
    // plates alone.
    setup.plate = 1;
    QVERIFY(Series::refusal(opened, setup).isEmpty());
    const Series::Result result = Series::run(opened, setup, {});
    // The screen, 300 x 10 px at (295, -5) turned 90° about its centre
    // (445, 0), stands upright with its face at x = 440 px; the flight's last
    // point lies before it by less than a step (0.5 px).
    for (const Series::Point &p : result.points) {
        QVERIFY(p.valid);
        // A point's y holds the measured quantity, here the x of the hit in metres. Divided by
        // 0.0005 m per px it gives pixels: the face at 440 px is 0.22 m.
        QVERIFY2(
            p.y / 0.0005 > 439 && p.y / 0.0005 <= 440, qPrintable(QString::number(p.y / 0.0005)));
    }
    // The electric field is no plate.
    setup.plate = 0;
    QVERIFY(!Series::refusal(opened, setup).isEmpty());
}

namespace {

// An empty array means that the writer refused the records. The tests use this as the sign of a
// refusal.
QByteArray fileBytes(const ArrangementRecords &records)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return writeArrangementRecords(&buffer, records) ? bytes : QByteArray();
}

// Takes the bytes by value, because QBuffer needs an array it may write to. The caller's bytes
// stay as they are and can be read again.
bool readBytes(QByteArray bytes, ArrangementRecords *records, QString *reason)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readArrangement(&buffer, records, reason);
}

// The numbers are chosen to differ from one another, so that swapped slots would show. A
// logarithmic range from -300.5 to 1e-3 crosses 0, which does no harm here: the setup is only
// stored and read back, never flown.
Series::Setup braunSetup()
{
    Series::Setup setup;
    setup.varied = Series::Varied::PlateVoltage;
    setup.region = 0;
    setup.from = -300.5;
    setup.to = 1e-3;
    setup.count = 17;
    setup.logarithmic = true;
    setup.measured = Series::Measured::HitY;
    setup.plate = 1;
    return setup;
}

} // namespace

void TestCoreSeries::settingsTravelInTheFile()
{
    ArrangementRecords records = openedExample("braunsche-roehre");
    QVERIFY(!records.probe.isEmpty());
    const QByteArray without = fileBytes(records);
    QVERIFY(!without.isEmpty());
    records.series = Series::settingsRecord(braunSetup(), Series::Fit::Linear, true);
    const QByteArray with = fileBytes(records);
    // The series record follows everything a file without it holds, so a
    // reader that skips unknown kinds reads the same arrangement.
    QVERIFY(with.size() > without.size());
    QCOMPARE(with.left(without.size()), without);
    ArrangementRecords read;
    QString reason;
    QVERIFY2(readBytes(with, &read, &reason), qPrintable(reason));
    QCOMPARE(read.series, records.series);
    // The fit and the flag start with other values than the expected ones, so a reader that left
    // them untouched would be noticed.
    Series::Setup setup;
    Series::Fit fit = Series::Fit::None;
    bool linearised = false;
    QVERIFY(Series::fromSettingsRecord(read.series, &setup, &fit, &linearised));
    const Series::Setup expected = braunSetup();
    QCOMPARE(int(setup.varied), int(expected.varied));
    QCOMPARE(setup.region, expected.region);
    QCOMPARE(setup.from, expected.from);
    QCOMPARE(setup.to, expected.to);
    QCOMPARE(setup.count, expected.count);
    QCOMPARE(setup.logarithmic, expected.logarithmic);
    QCOMPARE(int(setup.measured), int(expected.measured));
    QCOMPARE(setup.plate, expected.plate);
    QCOMPARE(int(fit), int(Series::Fit::Linear));
    QVERIFY(linearised);
    // Read without one, a file has none.
    QVERIFY(readBytes(without, &read, &reason));
    // read still held the series of the file before, so reading must also clear what an earlier
    // file left.
    QVERIFY(read.series.isEmpty());

    // A later version's series with a choice this one does not know is left
    // out; the arrangement is read.
    QList<QVariant> later = records.series;
    later[Record::SeriesSettings::Version] = kSeriesVersion + 1;
    later[Record::SeriesSettings::Varied] = kSeriesVariedCount;
    // The record is one element longer too, as a later format might be. Its length must not make
    // the file unreadable.
    later << QVariant(42.0);
    QByteArray laterBytes = without;
    {
        // Append puts the record behind the existing bytes. The block ends the stream and the
        // buffer before the bytes are read.
        QBuffer buffer(&laterBytes);
        buffer.open(QIODevice::Append);
        QDataStream out(&buffer);
        // How QVariants are laid out in the bytes depends on the stream version, so a record
        // written by hand has to state it. Another version here could make the reader stumble over
        // the layout and not over the content.
        out.setVersion(QDataStream::Qt_4_4);
        out << later;
    }
    QVERIFY2(readBytes(laterBytes, &read, &reason), qPrintable(reason));
    QVERIFY(read.series.isEmpty());
    QCOMPARE(read.fields.size(), records.fields.size());
}

// Each row spoils one element of an otherwise good record. The types count as well as the values:
// 17.0 is refused where the int 17 is expected, and so is 1 for the flag. Unlike a later version's
// record, which is dropped, a bad one of the known version makes the whole file unreadable.
void TestCoreSeries::hostileSeriesRecords_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("readable");
    using S = Record::SeriesSettings;
    QTest::newRow("count as a double") << int(S::Steps) << QVariant(17.0) << false;
    QTest::newRow("1001 values") << int(S::Steps) << QVariant(1001) << false;
    QTest::newRow("one value") << int(S::Steps) << QVariant(1) << false;
    QTest::newRow("unknown quantity") << int(S::Varied) << QVariant(9) << false;
    QTest::newRow("negative quantity") << int(S::Varied) << QVariant(-1) << false;
    QTest::newRow("unknown fit") << int(S::Fit) << QVariant(4) << false;
    QTest::newRow("start not finite") << int(S::From) << QVariant(qInf()) << false;
    QTest::newRow("end as text") << int(S::To) << QVariant(QStringLiteral("5")) << false;
    QTest::newRow("no such field") << int(S::Region) << QVariant(2) << false;
    QTest::newRow("no such plate") << int(S::Plate) << QVariant(5000) << false;
    QTest::newRow("version 0") << int(S::Version) << QVariant(0) << false;
    QTest::newRow("flag as a number") << int(S::Logarithmic) << QVariant(1) << false;
    // No region is a state that may be stored, even though the plate voltage varied here needs one
    // to run.
    QTest::newRow("no region") << int(S::Region) << QVariant(-1) << true;
    QTest::newRow("1000 values") << int(S::Steps) << QVariant(1000) << true;
}

void TestCoreSeries::hostileSeriesRecords()
{
    QFETCH(int, slot);
    QFETCH(QVariant, value);
    QFETCH(bool, readable);
    ArrangementRecords records = openedExample("braunsche-roehre");
    QVERIFY(!records.probe.isEmpty());
    records.series = Series::settingsRecord(braunSetup(), Series::Fit::Power, false);
    // Written before the element is forged, so it shows where the writer itself puts the series
    // record.
    const QByteArray good = fileBytes(records);
    // The bytes of the series record alone, written by hand with the
    // forged element.
    records.series[slot] = value;
    // The writer refuses forged records, so the file is written without the series and the forged
    // record appended by hand.
    ArrangementRecords none = records;
    none.series.clear();
    QByteArray forged = fileBytes(none);
    // The series comes last in the file, so the appended record lands exactly where the writer
    // would have put it.
    QVERIFY(good.startsWith(forged));
    {
        QBuffer buffer(&forged);
        buffer.open(QIODevice::Append);
        QDataStream out(&buffer);
        out.setVersion(QDataStream::Qt_4_4);
        out << records.series;
    }
    ArrangementRecords read;
    QString reason;
    QCOMPARE(readBytes(forged, &read, &reason), readable);
    // The reason is the same fixed text whichever element is wrong. In the readable rows the odd
    // value must come back unchanged, not replaced by a default.
    if (!readable)
        QCOMPARE(reason, QStringLiteral("Datensatz der Messreihe ist ungültig"));
    else
        QCOMPARE(read.series.at(slot), value);
    // What the reader refuses, the writer does not write.
    QCOMPARE(!fileBytes(records).isEmpty(), readable);
}

// A class with Q_OBJECT declared in a .cpp needs its moc output included there, after the class,
// or the program doesn't link.
VEMO_CORE_TEST_MAIN(TestCoreSeries)
#include "tst_core_series.moc"

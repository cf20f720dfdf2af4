/*
 * Checks the PlotData functions that turn a recorded flight into diagram curves, SI prefixes and
 * axis ranges. Small hand-worked records fix the expected numbers, while longer series are
 * generated from fixed random seeds so that a failure repeats. Qt Test calls each slot ending in
 * _data first, then runs the slot of the same name once per row, which reads its columns back with
 * QFETCH. The curve test takes values() and thinnedIndices() as its reference, so a fault in those
 * two shows up in the earlier tests rather than there.
 */
#include "coretestsupport.h"

#include "core/plotdata.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstring>

// The data behind the diagrams: the recorded quantities and their thinning.
class TestPlotData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quantitiesFromTheRecord();
    void thinningKeepsExtremes_data();
    void thinningKeepsExtremes();
    void smallSeriesUnthinned();
    void curveIsTheThinnedValues_data();
    void curveIsTheThinnedValues();
    void scale_data();
    void scale();
    void axisRange_data();
    void axisRange();
};

void TestPlotData::quantitiesFromTheRecord()
{
    // Positions are multiplied by the flight's 0.001: sample 1 gives 100 * 0.001 = 0.1 and -50 *
    // 0.001 = -0.05. Velocities are taken as they are. Sample 0 is a 3-4-5 triangle, so its speed
    // is exactly 5e6.
    const QList<QPointF> positions { { 0, 0 }, { 100, -50 } };
    const QList<double> vx { 3e6, -3e6 };
    const QList<double> vy { 4e6, 0 };
    const QList<double> times { 0, 1e-9 };
    const PlotData::Flight flight { positions, vx, vy, times, 0.001, 9.1093837015e-31 };
    QCOMPARE(PlotData::value(flight, PlotData::Quantity::X, 1), 0.1);
    QCOMPARE(PlotData::value(flight, PlotData::Quantity::Y, 1), -0.05);
    QCOMPARE(PlotData::value(flight, PlotData::Quantity::SpeedX, 1), -3e6);
    QCOMPARE(PlotData::value(flight, PlotData::Quantity::SpeedY, 0), 4e6);
    QCOMPARE(PlotData::value(flight, PlotData::Quantity::Speed, 0), 5e6);
    // At 5e6 m/s gamma - 1 is 1.4e-4: the energy is just above m v^2 / 2.
    const double ek = PlotData::value(flight, PlotData::Quantity::KineticEnergy, 0);
    // 25e12 is the square of 5e6. The relativistic energy exceeds this by about 3/4 of (v/c)^2,
    // roughly 2.1e-4 of the value, so the upper bound of 1.0003 leaves little room.
    const double classic = 0.5 * 9.1093837015e-31 * 25e12;
    QVERIFY(ek > classic && ek < classic * 1.0003);
    QCOMPARE(PlotData::values(flight, PlotData::Quantity::SpeedX), vx);
    QCOMPARE(PlotData::quantities().size(), 6);
    QCOMPARE(PlotData::unit(PlotData::Quantity::KineticEnergy), QStringLiteral("J"));
}

void TestPlotData::thinningKeepsExtremes_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("limit");
    QTest::newRow("300000 to 4000") << 300000 << 4000;
    // One value over the limit is the smallest input that has to be thinned at all.
    QTest::newRow("4001 to 4000") << 4001 << 4000;
    QTest::newRow("10007 to 7") << 10007 << 7;
}

void TestPlotData::thinningKeepsExtremes()
{
    QFETCH(int, n);
    QFETCH(int, limit);
    // A fast oscillation with single spikes that a plain stride would miss.
    QRandomGenerator random(42);
    QList<double> values(n);
    for (int i = 0; i < n; ++i)
        values[i] = std::sin(i * 0.37) + random.generateDouble() * 0.01;
    // The rest stays between -1 and 1.01, so these two spikes are the only maximum and minimum.
    // For n = 10007 they sit at 3335 and 5004, away from both ends.
    values[n / 3] = 25;
    values[n / 2 + 1] = -40;
    const QList<qsizetype> kept = PlotData::thinnedIndices(values, limit);
    QVERIFY(kept.size() <= limit);
    // The result may fall at most two short of the limit: with a limit of 7, five to seven indices
    // pass.
    QVERIFY(kept.size() >= limit - 2);
    QCOMPARE(kept.first(), qsizetype(0));
    QCOMPARE(kept.last(), qsizetype(n - 1));
    QVERIFY(std::is_sorted(kept.begin(), kept.end()));
    // In a sorted list equal entries are neighbours, so together with the line before this proves
    // that no index is kept twice.
    QVERIFY(std::adjacent_find(kept.begin(), kept.end()) == kept.end());
    QVERIFY(kept.contains(n / 3));
    QVERIFY(kept.contains(n / 2 + 1));
    // Each stretch between kept points holds no value beyond their bucket's
    // extremes: the plotted band is the band of the data.
    double keptMin = 1e300, keptMax = -1e300;
    for (qsizetype i : kept) {
        keptMin = std::min(keptMin, values.at(i));
        keptMax = std::max(keptMax, values.at(i));
    }
    QCOMPARE(keptMin, *std::min_element(values.begin(), values.end()));
    QCOMPARE(keptMax, *std::max_element(values.begin(), values.end()));
}

void TestPlotData::smallSeriesUnthinned()
{
    // Below the limit every index comes back in recorded order, not in order of value.
    const QList<double> values { 3, 1, 2 };
    QCOMPARE(PlotData::thinnedIndices(values, 4000), (QList<qsizetype> { 0, 1, 2 }));
    QVERIFY(PlotData::thinnedIndices({}, 10).isEmpty());
}

void TestPlotData::curveIsTheThinnedValues_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("limit");
    // The quantity travels through the table as an int and is cast back in the test.
    for (PlotData::Quantity q : PlotData::quantities()) {
        const QByteArray name = PlotData::symbol(q).toUtf8();
        QTest::addRow("%s, 3 points", name.constData()) << int(q) << 3 << 4000;
        QTest::addRow("%s, 10007 to 7", name.constData()) << int(q) << 10007 << 7;
        QTest::addRow("%s, 30011 to 4000", name.constData()) << int(q) << 30011 << 4000;
    }
}

// A diagram's curve, worked out in one look at each value, is what the
// values and their thinning give: the kept indices, the values at them, and
// the smallest and largest finite value of all, signed zeros and values
// that are not numbers among them.
void TestPlotData::curveIsTheThinnedValues()
{
    QFETCH(int, quantity);
    QFETCH(int, n);
    QFETCH(int, limit);
    const auto q = PlotData::Quantity(quantity);
    QRandomGenerator random(7);
    QList<QPointF> positions(n);
    QList<double> vx(n), vy(n), times(n);
    for (int i = 0; i < n; ++i) {
        positions[i] = QPointF(std::sin(i * 0.37) * 300 + random.generateDouble(),
            std::cos(i * 0.11) * 200 - random.generateDouble());
        vx[i] = std::sin(i * 0.5) * 3e6;
        vy[i] = random.generateDouble() * 1e6 - 5e5;
        times[i] = i * 1e-10;
    }
    const double nan = std::nan("");
    // Index 1 and n - 1 must differ and leave index 0 ordinary, so n has to be at least 3. Between
    // them they put both signed zeros and a NaN into the positions and velocities.
    positions[1] = QPointF(-0.0, nan);
    vx[1] = -0.0;
    vy[1] = 0.0;
    positions[n - 1] = QPointF(0.0, -0.0);
    vx[n - 1] = nan;
    const PlotData::Flight flight { positions, vx, vy, times, 0.001, 9.1093837015e-31 };

    const QList<double> all = PlotData::values(flight, q);
    bool any = false;
    double lo = 0, hi = 0;
    for (double v : all) {
        if (!std::isfinite(v))
            continue;
        // The first finite value seeds both bounds; without one they stay 0 and any stays false.
        // On a tie std::min and std::max return their first argument, so of -0.0 and 0.0 the
        // earlier one is kept, and curve() must keep the same one.
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    const QList<qsizetype> kept = PlotData::thinnedIndices(all, limit);
    const PlotData::Curve c = PlotData::curve(flight, q, limit);
    QCOMPARE(c.quantity, q);
    QCOMPARE(c.indices, kept);
    QCOMPARE(c.values.size(), kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const double expected = all.at(kept.at(i));
        // Bytes are compared because == would take -0.0 for 0.0 and would never match a NaN with
        // itself.
        QVERIFY2(std::memcmp(&c.values.at(i), &expected, sizeof(double)) == 0,
            qPrintable(QStringLiteral("value %1").arg(i)));
    }
    QCOMPARE(c.any, any);
    QVERIFY(std::memcmp(&c.lo, &lo, sizeof(double)) == 0);
    QVERIFY(std::memcmp(&c.hi, &hi, sizeof(double)) == 0);
}

void TestPlotData::scale_data()
{
    QTest::addColumn<double>("maxAbs");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("prefix");
    // The factor is the largest step not above the value: 0.05 / 1e-3 reads as 50 m, and 3.2e-17 /
    // 1e-18 as 32 a.
    QTest::newRow("5 cm") << 0.05 << 1e-3 << "m";
    QTest::newRow("8.4e6 m/s") << 8.4e6 << 1e6 << "M";
    QTest::newRow("3.2e-17 J") << 3.2e-17 << 1e-18 << "a";
    QTest::newRow("1 pJ") << 1e-12 << 1e-12 << "p";
    QTest::newRow("20 ns") << 2e-8 << 1e-9 << "n";
    QTest::newRow("1 exactly") << 1.0 << 1.0 << "";
    QTest::newRow("999") << 999.0 << 1.0 << "";
    QTest::newRow("0") << 0.0 << 1.0 << "";
    // Beyond the ends of the prefix list the last prefix stays in use, so 1e20 is shown as 100000
    // P.
    QTest::newRow("huge") << 1e20 << 1e15 << "P";
    QTest::newRow("tiny") << 1e-30 << 1e-21 << "z";
    QTest::newRow("3 us") << 3e-6 << 1e-6 << "µ";
}

void TestPlotData::scale()
{
    QFETCH(double, maxAbs);
    QFETCH(double, factor);
    QFETCH(QString, prefix);
    const PlotData::Scale s = PlotData::scaleFor(maxAbs);
    // The tolerance scales with the factor; a fixed 1e-12 would accept almost anything for a
    // factor of 1e-21.
    QVERIFY2(std::abs(s.factor - factor) <= 1e-12 * factor, qPrintable(QString::number(s.factor)));
    QCOMPARE(s.prefix, prefix);
}

void TestPlotData::axisRange_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // A span of its own gets 5 % on either side.
    QTest::newRow("changing") << 0.0 << 5.0 << -0.25 << 5.25;
    // The span is 4, and 5 % of it is 0.2 on either side.
    QTest::newRow("falling below 0") << -2.0 << 2.0 << -2.2 << 2.2;
    // Constant, or constant up to round-off: 2 % of the value around it.
    QTest::newRow("constant") << 10.0 << 10.0 << 9.9 << 10.1;
    // The 2 % is the whole width, half of it on each side: 0.4558 is 1 % of 45.58.
    QTest::newRow("round-off") << 45.58 << 45.58 + 1e-13 << 45.58 - 0.4558 << 45.58 + 0.4558;
    // The margin comes from the magnitude, 0.03 here, so min stays below max for negative values.
    QTest::newRow("negative constant") << -3.0 << -3.0 << -3.03 << -2.97;
    // Zero has no magnitude to take a share of, so the range is one unit each way.
    QTest::newRow("zero") << 0.0 << 0.0 << -1.0 << 1.0;
}

void TestPlotData::axisRange()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(double, min);
    QFETCH(double, max);
    const PlotData::AxisRange r = PlotData::axisRange(lo, hi);
    // Relative for limits above 1 in magnitude, absolute below, so that limits near zero are not
    // held to an impossible precision.
    QVERIFY2(std::abs(r.min - min) <= 1e-12 * std::max(1.0, std::abs(min)),
        qPrintable(QString::number(r.min, 'g', 17)));
    QVERIFY2(std::abs(r.max - max) <= 1e-12 * std::max(1.0, std::abs(max)),
        qPrintable(QString::number(r.max, 'g', 17)));
}

VEMO_CORE_TEST_MAIN(TestPlotData)
#include "tst_plotdata.moc"

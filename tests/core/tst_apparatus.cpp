/*
 * Checks the formulas behind the apparatus settings as plain functions, with no arrangement and no
 * flight involved. Results are held against reference values, against the inverse function, or
 * against a scaling law, and degenerate input such as no charge or no spacing must give a defined
 * number. Tolerances are written out where the one built into QCOMPARE, about 1e-12 relative for
 * doubles, would be too wide or where the case needs another one. The tests share no state and can
 * run in any order.
 */
#include "coretestsupport.h"

#include "core/apparatus.h"
#include "core/measurement.h"
#include "core/particles.h"

#include <cmath>

// The apparatus quantities of school experiments: particles, accelerating
// voltage, plate voltage, Helmholtz pair, and the measuring line.
class TestApparatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void particleTable_data();
    void particleTable();
    void ownValuesMatchNoParticle();
    void speedFromVoltage_data();
    void speedFromVoltage();
    void voltageRoundTrip_data();
    void voltageRoundTrip();
    void voltageWithoutCharge();
    void kineticEnergyAtLowSpeed();
    void plateVoltage_data();
    void plateVoltage();
    void helmholtz();
    void measurement_data();
    void measurement();
};

void TestApparatus::particleTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("charge");
    const double e = 1.602176634e-19;
    const double u = 1.66053906660e-27;
    const double me = 9.1093837015e-31;
    QTest::newRow("electron") << "Elektron" << me << -e;
    QTest::newRow("positron") << "Positron" << me << e;
    QTest::newRow("proton") << "Proton" << 1.67262192369e-27 << e;
    QTest::newRow("neutron") << "Neutron" << 1.67492749804e-27 << 0.0;
    QTest::newRow("alpha") << "Alpha-Teilchen" << 6.6446573357e-27 << 2 * e;
    // The neon ions: atomic masses less one electron.
    QTest::newRow("ne20") << "Ne-20⁺" << 19.9924401762 * u - me << e;
    QTest::newRow("ne22") << "Ne-22⁺" << 21.991385114 * u - me << e;
    QTest::newRow("deuteron") << "Deuteron" << 3.3435837724e-27 << e;
}

void TestApparatus::particleTable()
{
    QFETCH(QString, name);
    QFETCH(double, mass);
    QFETCH(double, charge);
    const QList<Particles::Particle> &all = Particles::all();
    // Stays -1 when no name fits, which the check after the loop reports with the missing name.
    // The names compared are the German ones.
    int found = -1;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).name() == name)
            found = i;
    }
    QVERIFY2(found >= 0, qPrintable(name));
    // A bound of 1e-14 is a hundred times narrower than QCOMPARE's, yet leaves room for rounding
    // in the neon masses, which are computed from u and the electron mass.
    QVERIFY(std::abs(all.at(found).mass - mass) <= 1e-14 * mass);
    QCOMPARE(all.at(found).charge, charge);
    // The choice finds the particle again from its exact values.
    QCOMPARE(Particles::matching(all.at(found).mass, all.at(found).charge), found);
}

void TestApparatus::ownValuesMatchNoParticle()
{
    // Equals the number of rows in particleTable_data, so a particle added to the core calls for a
    // row there as well.
    QCOMPARE(Particles::all().size(), 8);
    // The probe's defaults are an electron of older tables: values of one's own.
    QCOMPARE(Particles::matching(9.10938188e-31, -1.6e-19), -1);
    // Mass and charge must both fit: the mass is exactly the electron's, but a charge 0.14 % too
    // small is enough for no match. With both exact, the next line finds index 0, so the electron
    // has to stay first in the list.
    QCOMPARE(Particles::matching(9.1093837015e-31, -1.6e-19), -1);
    QCOMPARE(Particles::matching(9.1093837015e-31, -1.602176634e-19), 0);
}

void TestApparatus::speedFromVoltage_data()
{
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("speed");
    const double me = 9.1093837015e-31;
    const double mp = 1.67262192369e-27;
    // Reference speeds worked out with 40 digits.
    QTest::newRow("electron 10 V") << 10.0 << me << 1875509.7351097593;
    QTest::newRow("electron 200 V") << 200.0 << me << 8385196.4124698902;
    QTest::newRow("electron 1 MV") << 1e6 << me << 282128454.94323979;
    QTest::newRow("proton 10 V") << 10.0 << mp << 43769.471102147042;
    QTest::newRow("proton 200 V") << 200.0 << mp << 195742.99571877631;
    QTest::newRow("proton 1 MV") << 1e6 << mp << 13830069.679407393;
}

void TestApparatus::speedFromVoltage()
{
    QFETCH(double, voltage);
    QFETCH(double, mass);
    QFETCH(double, speed);
    const double e = 1.602176634e-19;
    const double v = Apparatus::speedFromVoltage(voltage, mass, -e);
    QVERIFY2(std::abs(v - speed) <= 1e-13 * speed, qPrintable(QString::number(v, 'g', 17)));
    // The sign of the charge does not matter, only its size.
    QCOMPARE(Apparatus::speedFromVoltage(voltage, mass, e), v);
    // Non-relativistically an electron at 1 MV would be faster than light.
    if (voltage == 1e6 && mass < 1e-30)
        QVERIFY(std::sqrt(2 * e * voltage / mass) > Apparatus::speedOfLight);
}

void TestApparatus::voltageRoundTrip_data()
{
    // Takes over the same rows; their speed column is simply not fetched in the round trip.
    speedFromVoltage_data();
}

void TestApparatus::voltageRoundTrip()
{
    QFETCH(double, voltage);
    QFETCH(double, mass);
    const double q = 1.602176634e-19;
    const double v = Apparatus::speedFromVoltage(voltage, mass, q);
    // The voltage reacts more strongly than the speed it comes from: a small relative error of v
    // grows by the factor gamma (gamma + 1). That is 2 for slow particles and about 12 for the
    // electron at 1 MV, where gamma is 2.96. Hence the voltage gets a wider bound than the speed
    // on its way back.
    const double back = Apparatus::voltageFromSpeed(v, mass, q);
    QVERIFY2(
        std::abs(back - voltage) <= 1e-9 * voltage, qPrintable(QString::number(back, 'g', 17)));
    // The speed matching the shown voltage comes back to the same speed.
    QVERIFY(std::abs(Apparatus::speedFromVoltage(back, mass, q) - v) <= 1e-12 * v);
}

// Input without a physical answer gives 0: no charge, a negative voltage or no mass. At the speed
// of light the voltage is infinite. The last check uses 1e300 V, where squaring the energy would
// overflow; a NaN would fail the comparison, and equality is allowed because the result may round
// to the speed of light.
void TestApparatus::voltageWithoutCharge()
{
    const double mn = 1.67492749804e-27;
    QCOMPARE(Apparatus::speedFromVoltage(200, mn, 0), 0.0);
    QCOMPARE(Apparatus::voltageFromSpeed(1e5, mn, 0), 0.0);
    QCOMPARE(Apparatus::speedFromVoltage(-5, mn, 1.6e-19), 0.0);
    QCOMPARE(Apparatus::speedFromVoltage(200, 0, 1.6e-19), 0.0);
    QVERIFY(std::isinf(Apparatus::voltageFromSpeed(Apparatus::speedOfLight, mn, 1.6e-19)));
    // Any voltage, however large, stays below the speed of light.
    QVERIFY(Apparatus::speedFromVoltage(1e300, 9.1e-31, 1.6e-19) <= Apparatus::speedOfLight);
}

void TestApparatus::kineticEnergyAtLowSpeed()
{
    // At 1 m/s (gamma - 1) is 5.6e-18: a plain 1/sqrt(...) - 1 would give 0.
    const double m = 1.67262192369e-27;
    const double ek = Apparatus::kineticEnergy(1.0, m);
    // With v = 1 the classical energy m v² / 2 is just 0.5 m, about 8.4e-28 J. Relativity changes
    // it by far less than the bound.
    QVERIFY(std::abs(ek - 0.5 * m) <= 1e-12 * ek);
    QCOMPARE(Apparatus::kineticEnergy(0, m), 0.0);
}

void TestApparatus::plateVoltage_data()
{
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("field");
    // The field is U / d, here 300 V / 0.04 m = 7500 V/m. In the 0 V row both tolerances shrink to
    // 0, so the results must be exactly 0, which works only because the comparisons use <=.
    QTest::newRow("300 V over 4 cm") << 300.0 << 0.04 << 7500.0;
    QTest::newRow("1 kV over 5 mm") << 1000.0 << 0.005 << 200000.0;
    QTest::newRow("0 V") << 0.0 << 0.1 << 0.0;
}

void TestApparatus::plateVoltage()
{
    QFETCH(double, voltage);
    QFETCH(double, spacing);
    QFETCH(double, field);
    QVERIFY(std::abs(Apparatus::fieldFromVoltage(voltage, spacing) - field) <= 1e-12 * field);
    QVERIFY(std::abs(Apparatus::voltageFromField(field, spacing) - voltage) <= 1e-12 * voltage);
    // No spacing, no field.
    QCOMPARE(Apparatus::fieldFromVoltage(voltage, 0), 0.0);
}

void TestApparatus::helmholtz()
{
    // 130 windings, 1 A, 15 cm: the school tube's coils.
    const double b = Apparatus::helmholtzFluxDensity(130, 1.0, 0.15);
    // The formula is mu0 (4/5)^(3/2) n I / R. The bound is narrow enough to tell values of mu0
    // apart: 1.25663706212e-6 leads to the reference, while 4 pi 1e-7 would come out about 4.2e-13
    // T lower and fail.
    QVERIFY2(std::abs(b - 7.7928611458767569e-4) <= 1e-13, qPrintable(QString::number(b, 'g', 17)));
    // Proportional to n I / R.
    QVERIFY(std::abs(Apparatus::helmholtzFluxDensity(260, 2.0, 0.15) - 4 * b) <= 1e-15);
    QCOMPARE(Apparatus::helmholtzFluxDensity(130, 1.0, 0), 0.0);
}

void TestApparatus::measurement_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<double>("meterPerPx");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<double>("metres");
    QTest::addColumn<double>("angle");
    QTest::newRow("3-4-5 at 1 mm")
        << QPointF(10, 10) << QPointF(13, 6) << 0.001 << 5.0 << 0.005 << 53.130102354155978;
    // Same points at half the scale: only the metres halve, pixels and angle stay. From (10, 10)
    // to (13, 6) the line goes 3 right and 4 up on the screen, so its length is 5 and its angle
    // atan(4/3) = 53.13 degrees.
    QTest::newRow("3-4-5 at 0.5 mm")
        << QPointF(10, 10) << QPointF(13, 6) << 0.0005 << 5.0 << 0.0025 << 53.130102354155978;
    // y grows downwards: a line down the screen has -90 degrees.
    QTest::newRow("down") << QPointF(0, 0) << QPointF(0, 100) << 0.01 << 100.0 << 1.0 << -90.0;
    QTest::newRow("left") << QPointF(0, 0) << QPointF(-20, 0) << 0.01 << 20.0 << 0.2 << 180.0;
    QTest::newRow("right") << QPointF(5, 5) << QPointF(25, 5) << 0.01 << 20.0 << 0.2 << 0.0;
    QTest::newRow("none") << QPointF(5, 5) << QPointF(5, 5) << 0.01 << 0.0 << 0.0 << 0.0;
}

void TestApparatus::measurement()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(double, meterPerPx);
    QFETCH(double, pixels);
    QFETCH(double, metres);
    QFETCH(double, angle);
    const Measurement::Result r = Measurement::measure(a, b, meterPerPx);
    QCOMPARE(r.pixels, pixels);
    QVERIFY(std::abs(r.metres - metres) <= 1e-15);
    QVERIFY2(std::abs(r.angle - angle) <= 1e-12, qPrintable(QString::number(r.angle)));
    // Rejects an angle of -0.0, which the tolerance above lets through. Turning the y axis round
    // makes -0.0 out of a difference of 0, and atan2 passes that sign on: a level line to the
    // right would get -0, one to the left -180 instead of 180.
    QVERIFY(!std::signbit(r.angle) || r.angle < 0);
}

VEMO_CORE_TEST_MAIN(TestApparatus)
#include "tst_apparatus.moc"

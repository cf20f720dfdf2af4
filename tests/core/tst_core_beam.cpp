/*
 * Checks the beam functions against values worked out here by hand: start spread, mix of two
 * particle kinds, file record, flights, thinning of drawn points, plate hits and histogram.
 * Helpers build records and turn them into file bytes and back. The flight tests take those
 * records through FlightRun::openedRecords, derive the field snapshot and the probe inputs from
 * the opened result, let Beam::members make the starts and Beam::run fly them. The test functions
 * share no state, so their order does not matter. Expected numbers come from geometry or a closed
 * formula where there is one, and otherwise from a flight run alone.
 */
#include "coretestsupport.h"

#include "core/apparatus.h"
#include "core/arrangementfile.h"
#include "core/beam.h"
#include "core/exactstep.h"
#include "core/flightrun.h"

#include <QBuffer>
#include <QTest>

#include <cmath>

// The beam on the core: its even spread, the mix of two particles, its file
// record, its flights in parallel and the plates as detectors.
namespace {

constexpr double kPi = 3.14159265358979323846;
// SI units, kilogram and coulomb. kCharge is the positive magnitude; the electron takes it with a
// minus sign where it is used.
constexpr double kElectronMass = 9.1093837015e-31;
constexpr double kCharge = 1.602176634e-19;

// Builds the inputs directly, without records or an opened arrangement, for the tests that only
// look at how the members start and never fly them.
FlightRun::Inputs probeInputs(double vx, double vy)
{
    FlightRun::Inputs in;
    in.path.start = QPointF(0, 0);
    in.path.startSpeedX = vx;
    in.path.startSpeedY = vy;
    in.path.timePerStep = 1e-10;
    in.path.steps = 4000;
    in.path.meterPerPx = 0.001;
    in.path.charge = -kCharge;
    in.path.adaptiveStepControl = true;
    in.path.adaptiveStepLength = 0.5;
    in.restMass = kElectronMass;
    in.method = Exact::Method::Exact;
    return in;
}

// Records are positional: the code reads them by slot, as in scene.at(Record::Scene::MeterPerPx),
// so the order of these values matters as much as the values themselves.
QList<QVariant> sceneRecord()
{
    return { 1e-10, 4000, 0.001, 90.0, 30000, true };
}

// The same electron as in probeInputs, at 1e7 along x from the origin, but in record form. The
// flight tests expect their middle particle to start this way.
QList<QVariant> probeRecord()
{
    return { kElectronMass, -kCharge, 1e7, 0.0, QPointF(0, 0), 0.5, true };
}

// pos shifts the local rect into the scene: pos (-2000, -2000) with a 4000 by 4000 rect covers
// -2000 to 2000 on both axes. z decides the stacking, and with it the numbering of the elements.
QList<QVariant> bField(QPointF pos, QRectF rect, double z, double b)
{
    return { kBFieldKind, pos, rect, z, true, b };
}

QList<QVariant> plate(QPointF pos, QRectF rect, double z, int rotation = 0)
{
    return { kStopperKind, pos, rect, z, rotation };
}

// An empty result means that the writer refused the records. Tests rely on this, so callers that
// need a real file must check for it first.
QByteArray fileOf(const ArrangementRecords &records)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writeArrangementRecords(&buffer, records))
        return QByteArray();
    return bytes;
}

bool readBytes(const QByteArray &bytes, ArrangementRecords *records, QString *reason)
{
    // QBuffer's constructor wants a pointer to a byte array that may be changed, so it gets a
    // local copy and the caller's bytes stay constant.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readArrangement(&buffer, records, reason);
}

// The bytes of one record appended by hand, as a forged file would hold it.
QByteArray withRecord(const QByteArray &file, const QList<QVariant> &record)
{
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    // Append puts the write position at the end. Without it writing would start at position 0 and
    // go over the head of the file.
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    QDataStream out(&buffer);
    // The stream version fixes how the variants are encoded. It has to fit what the reader
    // expects, or the appended record would not decode as the list that was put in.
    out.setVersion(QDataStream::Qt_4_4);
    out << record;
    return bytes;
}

// Scene and probe alone already make a file that the writer accepts. Fields, settings and beam
// stay empty, so a test adds just what it is about.
ArrangementRecords plainRecords()
{
    ArrangementRecords r;
    r.scene = sceneRecord();
    r.probe = probeRecord();
    return r;
}

} // namespace

// Qt Test runs the private slots as test functions. One that has a partner ending in _data is
// called once for each row of that partner, with QFETCH picking up the row's columns by name and
// exact type.
class TestCoreBeam : public QObject
{
    Q_OBJECT

private slots:
    void spreadIsEvenAndSlowestFirst_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("speedSpread");
        QTest::addColumn<double>("angleSpread");
        QTest::addColumn<double>("vx");
        QTest::addColumn<double>("vy");
        // A beam of one is the edge case of the spread: there is no step between first and last,
        // so the spreads of 20 and 5 must have no effect.
        QTest::newRow("one particle") << 1 << 20.0 << 5.0 << 1e7 << 0.0;
        QTest::newRow("two") << 2 << 10.0 << 0.0 << 1e7 << 0.0;
        QTest::newRow("odd, speed only") << 21 << 20.0 << 0.0 << 1e7 << 0.0;
        QTest::newRow("odd, both, slanted") << 7 << 5.0 << 3.0 << 3e6 << -4e6;
        QTest::newRow("even, direction only") << 10 << 0.0 << 45.0 << 0.0 << 2e5;
        // At 100 percent the slowest particle has v0 * (1 - 1) = 0 and the fastest twice v0. The
        // angles run from -180 to 180 degrees, which makes them wrap round.
        QTest::newRow("largest") << 1000 << 100.0 << 180.0 << -1e5 << 1e5;
    }
    // Recomputes each member's start from its position in the list and compares speed and
    // direction separately, so an error in one is not hidden by the other.
    void spreadIsEvenAndSlowestFirst()
    {
        QFETCH(int, n);
        QFETCH(double, speedSpread);
        QFETCH(double, angleSpread);
        QFETCH(double, vx);
        QFETCH(double, vy);
        Beam::Settings settings;
        settings.particles = n;
        settings.speedSpread = speedSpread;
        settings.angleSpread = angleSpread;
        const FlightRun::Inputs probe = probeInputs(vx, vy);
        const QList<Beam::Member> members = Beam::members(settings, probe);
        QCOMPARE(members.size(), qsizetype(n));
        const double v0 = std::hypot(vx, vy);
        // On screen y grows downwards: the anticlockwise angle is atan2(-vy, vx).
        const double a0 = std::atan2(-vy, vx);
        // Lies below any possible speed, so that the first particle passes the order check even
        // when it starts at rest.
        double lastSpeed = -1;
        for (int i = 0; i < n; ++i) {
            const Beam::Member &m = members.at(i);
            QCOMPARE(m.number, i + 1);
            // s runs evenly from -1 to 1. With n = 21 the first has -1, i = 10 has 0 and the last
            // 1; a speed spread of 20 percent on 1e7 then gives 8e6 to 1.2e7 in steps of 2e5. n =
            // 1 is set apart because the formula would divide 0 by 0.
            const double s = n == 1 ? 0.0 : -1.0 + 2.0 * i / (n - 1);
            QVERIFY(std::abs(m.s - s) < 1e-15);
            const double v = std::hypot(m.in.path.startSpeedX, m.in.path.startSpeedY);
            QVERIFY2(std::abs(v - v0 * (1 + s * speedSpread / 100)) <= 1e-12 * v0,
                qPrintable(QStringLiteral("particle %1: %2").arg(i + 1).arg(v)));
            // A particle at rest has no direction to compare. This occurs for the first member
            // when the speed spread is 100.
            if (v > 0) {
                const double a = std::atan2(-m.in.path.startSpeedY, m.in.path.startSpeedX);
                double turn = a - a0 - s * angleSpread * kPi / 180;
                // Folds whole turns away, since atan2 stays within -180 to 180 degrees. In the
                // largest row a0 is -135 degrees: a turn by about -90 leads to -225, which atan2
                // reports as 135, and the raw difference would be 360 degrees instead of 0.
                turn = std::remainder(turn, 2 * kPi);
                QVERIFY2(std::abs(turn) < 1e-12, qPrintable(QString::number(turn)));
            }
            // The slack is for rows without a speed spread: the speeds are meant to be equal
            // there, and rounding in the turned components may leave one a trace smaller than the
            // one before.
            QVERIFY(v >= lastSpeed - 1e-9 * v0); // slowest first
            lastSpeed = v;
            // Everything else is the probe's.
            QCOMPARE(m.in.restMass, probe.restMass);
            QCOMPARE(m.in.path.charge, probe.path.charge);
            QCOMPARE(m.in.path.start, probe.path.start);
            QVERIFY(!m.second);
        }
        // With an odd N the middle one starts exactly as the probe.
        for (const Beam::Member &m : members) {
            // For n = 7 this is number 4, with s = 0. An even beam has no member at s = 0, so none
            // of its members may be marked as the probe.
            const bool middle = n % 2 == 1 && m.number == (n + 1) / 2;
            QCOMPARE(m.probe, middle);
            if (middle) {
                QCOMPARE(m.in.path.startSpeedX, vx);
                QCOMPARE(m.in.path.startSpeedY, vy);
            }
        }
    }

    // The rows pin down how a share becomes a count: it is rounded, a share above 0 gives at least
    // one where there is room, a share below 100 leaves at least one of the probe's kind, and the
    // middle of an odd beam is never given away.
    void mixTakesItsShare_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("second");
        QTest::newRow("none") << 10 << 0.0 << 0;
        QTest::newRow("ten percent of ten") << 10 << 10.0 << 1;
        // 10 percent of 21 is 2.1, which becomes 2.
        QTest::newRow("ten percent of 21, rounded") << 21 << 10.0 << 2;
        QTest::newRow("tiny share still one") << 10 << 1.0 << 1;
        // 99 percent of 10 is 9.9 and would round to the whole beam; the count stops at 9 so that
        // one of the first kind remains.
        QTest::newRow("large share leaves one") << 10 << 99.0 << 9;
        QTest::newRow("half of two") << 2 << 50.0 << 1;
        QTest::newRow("all of an even beam") << 4 << 100.0 << 4;
        // Even at 100 percent the middle one of three keeps the probe's particle, hence 2. By the
        // same rule a beam of one has no second kind at all.
        QTest::newRow("all but the odd middle") << 3 << 100.0 << 2;
        QTest::newRow("a single particle is the probe") << 1 << 50.0 << 0;
        QTest::newRow("thousand, 90 percent") << 1000 << 90.0 << 900;
    }
    void mixTakesItsShare()
    {
        QFETCH(int, n);
        QFETCH(double, share);
        QFETCH(int, second);
        Beam::Settings settings;
        settings.particles = n;
        settings.speedSpread = 10;
        // Mass and charge both differ from the electron's, the charge even in sign, so a member
        // that got just one of the two values of its kind is noticed.
        settings.secondMasse = 2 * kElectronMass;
        settings.secondCharge = 2 * kCharge;
        settings.secondShare = share;
        // secondCount works from the settings alone; the loop below then counts the members really
        // made, and both have to agree with the row.
        QCOMPARE(Beam::secondCount(settings), second);
        const QList<Beam::Member> members = Beam::members(settings, probeInputs(1e6, 0));
        int seconds = 0;
        // Both start outside the range -1 to 1 of s, on the far side, so the first second-kind
        // member replaces them.
        double lowest = 2, highest = -2;
        for (const Beam::Member &m : members) {
            QCOMPARE(m.in.restMass, m.second ? 2 * kElectronMass : kElectronMass);
            QCOMPARE(m.in.path.charge, m.second ? 2 * kCharge : -kCharge);
            if (n % 2 == 1 && m.number == (n + 1) / 2)
                QVERIFY(!m.second); // the middle stays the probe's particle
            if (m.second) {
                ++seconds;
                lowest = std::min(lowest, m.s);
                highest = std::max(highest, m.s);
            }
        }
        QCOMPARE(seconds, second);
        // Two or more of the second kind cover both sides of the spread.
        if (second >= 2) {
            // The second kind must be spread over the beam rather than gathered at one end, where
            // it would hold only slow or only fast particles. With two of 21, one has to lie below
            // s = 0 and the other above.
            QVERIFY(lowest < 0);
            QVERIFY(highest > 0);
        }
    }

    // Follows the settings through record, file and reader and back to settings, and checks what a
    // file with the beam record shares with one that lacks it.
    void recordTravelsInTheFile()
    {
        Beam::Settings settings;
        settings.particles = 21;
        settings.speedSpread = 12.5;
        settings.angleSpread = 2;
        settings.secondMasse = 3.6516643172072545e-26;
        settings.secondCharge = kCharge;
        settings.secondShare = 10;
        ArrangementRecords records = plainRecords();
        const QByteArray without = fileOf(records);
        // A refused write also yields empty bytes. Without this check two refusals would compare
        // as equal below and the test would prove nothing.
        QVERIFY(!without.isEmpty());
        // The default settings write nothing: the file stays as it was.
        records.beam = Beam::record(Beam::Settings());
        QVERIFY(records.beam.isEmpty());
        QCOMPARE(fileOf(records), without);

        records.beam = Beam::record(settings);
        const QByteArray with = fileOf(records);
        // The beam record is written after everything else, so the bytes before it are the same as
        // in a file without a beam.
        QVERIFY(with.startsWith(without));
        QVERIFY(with.size() > without.size());
        ArrangementRecords read;
        QString reason;
        QVERIFY2(readBytes(with, &read, &reason), qPrintable(reason));
        QCOMPARE(read.beam, records.beam);
        QVERIFY(Beam::settingsOf(read.beam) == settings);
        // An older reader skips the record: it is of no field kind.
        QCOMPARE(fieldRecordKind(records.beam), 0);
        QVERIFY(read.fields.isEmpty());
        // A later version's extra elements are not kept.
        QList<QVariant> longer = records.beam;
        // Two elements beyond the known layout. The file must still open, and the record read must
        // be cut back to the known length to equal the original.
        longer << 7.0 << true;
        QVERIFY(readBytes(withRecord(without, longer), &read, &reason));
        QCOMPARE(read.beam, records.beam);
        // Opened records keep it.
        QCOMPARE(FlightRun::openedRecords(read).beam, records.beam);
    }

    // Each row damages a single slot of an otherwise valid record, so the refusal can be traced to
    // that slot's check.
    void hostileRecordIsRefused_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QVariant>("value");
        using B = Record::Beam;
        // Together with the next row this marks the limits: 0 and 1001 are refused, while the
        // spread test makes beams of 1 and of 1000.
        QTest::newRow("no particles") << int(B::Particles) << QVariant(0);
        QTest::newRow("too many particles") << int(B::Particles) << QVariant(1001);
        // The text is a proper number but does not fit a 32-bit int, so a reader has to notice the
        // failed conversion and not go on with whatever value comes back.
        QTest::newRow("particles as text of a huge number")
            << int(B::Particles) << QVariant(QStringLiteral("99999999999"));
        QTest::newRow("version 0") << int(B::Version) << QVariant(0);
        QTest::newRow("negative speed spread") << int(B::SpeedSpread) << QVariant(-1.0);
        QTest::newRow("speed spread beyond 100") << int(B::SpeedSpread) << QVariant(100.5);
        // NaN compares false with both limits. A check written as below 0 or above 100 would let
        // it pass, so it needs a row of its own.
        QTest::newRow("speed spread NaN") << int(B::SpeedSpread) << QVariant(std::nan(""));
        QTest::newRow("angle beyond 180") << int(B::AngleSpread) << QVariant(180.1);
        QTest::newRow("share beyond 100") << int(B::SecondShare) << QVariant(101.0);
        QTest::newRow("mass not finite")
            << int(B::SecondMasse) << QVariant(std::numeric_limits<double>::infinity());
        QTest::newRow("charge as a point") << int(B::SecondCharge) << QVariant(QPointF(1, 2));
        // As an int, true would be 1 and within the permitted range. The row is refused only if
        // the stored type is looked at and not just the converted value.
        QTest::newRow("particles as a flag") << int(B::Particles) << QVariant(true);
    }
    void hostileRecordIsRefused()
    {
        QFETCH(int, slot);
        QFETCH(QVariant, value);
        Beam::Settings settings;
        settings.particles = 5;
        QList<QVariant> beam = Beam::record(settings);
        beam[slot] = value;
        // The record is appended by hand because the writer does not let it through, as the end of
        // this test shows.
        const QByteArray file = withRecord(fileOf(plainRecords()), beam);
        ArrangementRecords read;
        QString reason;
        QVERIFY(!readBytes(file, &read, &reason));
        // The exact text is compared so that a refusal for some other cause, such as a damaged
        // file, does not count as success.
        QCOMPARE(reason, QStringLiteral("Datensatz des Teilchenstrahls ist ungültig"));
        // Nor is such a record written.
        ArrangementRecords records = plainRecords();
        records.beam = beam;
        QVERIFY(fileOf(records).isEmpty());
    }

    void shortRecordOfTheKindIsSkipped()
    {
        // Shorter than its layout it is no beam record, as a field record
        // of an unknown kind is skipped.
        const QByteArray file = withRecord(fileOf(plainRecords()), { kBeamKind, 1, 5 });
        ArrangementRecords read;
        QString reason;
        QVERIFY2(readBytes(file, &read, &reason), qPrintable(reason));
        // Skipped means that the file opens without an error and the beam stays empty, in contrast
        // to a record of full length with a bad value, which fails the whole file.
        QVERIFY(read.beam.isEmpty());
    }

    void circlesOfEverySpeedInAMagneticField()
    {
        // "genau" in a homogeneous magnetic field: each particle runs on the
        // circle of r = p/(|q|B), p = gamma m v, through its start, centred
        // beside its start velocity.
        ArrangementRecords records = plainRecords();
        // With 1e-3 T and 0.001 m per pixel the electron at 1e7 m/s has a radius of about 57 px,
        // and the spread of 50 percent gives about 28 to 85 px. The circles stay well within the
        // field, whose edges are 2000 px from the start.
        const double b = 1e-3;
        records.fields << bField(QPointF(-2000, -2000), QRectF(0, 0, 4000, 4000), 10, b);
        records.settings = settingsRecord(Exact::Method::Exact);
        const ArrangementRecords opened = FlightRun::openedRecords(records);
        const Integration::FieldSnapshot fields = FlightRun::fieldSnapshotOf(opened);
        Beam::Settings settings;
        settings.particles = 9;
        settings.speedSpread = 50;
        settings.angleSpread = 30;
        const QList<Beam::Flight> flights
            = Beam::run(Beam::members(settings, FlightRun::inputsOf(opened)), fields, 3);
        QCOMPARE(flights.size(), qsizetype(9));
        const double mpp = opened.scene.at(Record::Scene::MeterPerPx).toDouble();
        for (const Beam::Flight &f : flights) {
            const double vx = f.member.in.path.startSpeedX;
            const double vy = f.member.in.path.startSpeedY;
            const double v = std::hypot(vx, vy);
            const double gamma = 1 / std::sqrt(1 - v * v / (Apparatus::speedOfLight * Apparatus::speedOfLight));
            // p / (|q| B) is a length in metres; dividing by metres per pixel turns it into the
            // scene's unit, in which the positions are given.
            const double r = gamma * kElectronMass * v / (kCharge * b) / mpp;
            QVERIFY(f.points > 100);
            QVERIFY(f.positions.size() >= 3);
            // points counts what was computed, positions holds what was kept for drawing. On a
            // curved path with this many points some must have been dropped.
            QVERIFY(f.positions.size() < f.points); // thinned
            // The centre lies at distance r across the start velocity; which
            // side is told by the first points.
            const QPointF n(-vy / v, vx / v);
            const QPointF c1 = f.member.in.path.start + r * n;
            const QPointF c2 = f.member.in.path.start - r * n;
            const QPointF probe = f.positions.at(f.positions.size() / 2);
            // The point halfway through the kept list decides. It lies at distance r from the
            // right centre, while its distance from the wrong one is between r, at the start
            // itself, and 3r, opposite it.
            const QPointF c = std::abs(std::hypot(probe.x() - c1.x(), probe.y() - c1.y()) - r)
                    < std::abs(std::hypot(probe.x() - c2.x(), probe.y() - c2.y()) - r)
                ? c1
                : c2;
            for (qsizetype j = 0; j < f.positions.size(); ++j) {
                const QPointF p = f.positions.at(j);
                const double d = std::hypot(p.x() - c.x(), p.y() - c.y());
                // The tolerance is relative to the radius: for 57 px it is about 0.00006 px, far
                // less than anything visible.
                QVERIFY2(std::abs(d - r) < 1e-6 * r,
                    qPrintable(QStringLiteral("particle %1 point %2: %3 vs %4")
                                   .arg(f.member.number)
                                   .arg(j)
                                   .arg(d)
                                   .arg(r)));
                // The speed stays the start speed.
                QVERIFY(std::abs(std::hypot(f.speedsX.at(j), f.speedsY.at(j)) - v) < 1e-9 * v);
            }
            // The times grow and the last one is the end of the flight.
            for (qsizetype j = 1; j < f.times.size(); ++j)
                QVERIFY(f.times.at(j) > f.times.at(j - 1));
        }
    }

    void parallelFlightsAreTheSerialOnes()
    {
        // Many threads sharing one snapshot give every particle the flight
        // it has alone.
        ArrangementRecords records = plainRecords();
        // The plate stands at x 300 to 310, inside the field that spans x 100 to 500, so the
        // flights compared involve both bending and a stopper.
        records.fields << bField(QPointF(100, -300), QRectF(0, 0, 400, 600), 10, 2e-4)
                       << plate(QPointF(300, -400), QRectF(0, 0, 10, 800), 11);
        const ArrangementRecords opened = FlightRun::openedRecords(records);
        const Integration::FieldSnapshot fields = FlightRun::fieldSnapshotOf(opened);
        Beam::Settings settings;
        settings.particles = 40;
        settings.speedSpread = 60;
        settings.angleSpread = 20;
        const QList<Beam::Member> members = Beam::members(settings, FlightRun::inputsOf(opened));
        const QList<Beam::Flight> parallel = Beam::run(members, fields, 8);
        for (const Beam::Member &m : members) {
            // The lone flight writes into these lists in full, without thinning, which is why only
            // its count and its end points can be compared directly with the thinned one.
            QList<QPointF> positions;
            QList<double> sx, sy, times;
            const Integration::PathEnd end
                = FlightRun::runFlight(m.in, fields, { positions, sx, sy, times, nullptr });
            // Numbers start at 1 and the results come back in the order of the members, whichever
            // flight finished first.
            const Beam::Flight &f = parallel.at(m.number - 1);
            QCOMPARE(f.end, end);
            QCOMPARE(f.points, positions.size());
            // Thinning always keeps the first and the last point. The ones between sit at other
            // indices in the two lists.
            QCOMPARE(f.positions.first(), positions.first());
            QCOMPARE(f.positions.last(), positions.last());
            QCOMPARE(f.times.last(), times.last());
            QCOMPARE(f.speedsX.last(), sx.last());
        }
    }

    void drawnPointsAreComputedOnesWithinHalfAPixel()
    {
        QList<QPointF> positions;
        QList<double> sx, sy, times;
        // An arc of radius 300 px over 2 rad, with 20001 points only 0.03 px apart, so nearly all
        // of them can be dropped.
        for (int j = 0; j <= 20000; ++j) {
            const double a = j * 1e-4;
            positions << QPointF(300 * std::cos(a), 300 * std::sin(a));
            sx << -std::sin(a);
            sy << std::cos(a);
            times << j * 0.5;
        }
        Beam::Flight f;
        Beam::keepDrawnPoints(positions, sx, sy, times, &f);
        // A chord with a sagitta of 0.5 px on this radius is about 34.6 px long, so the 600 px arc
        // needs at least 18 of them. Fewer than 10 points would cut corners, and 1000 or more
        // would hardly be thinned.
        QVERIFY(f.positions.size() > 10);
        QVERIFY(f.positions.size() < 1000);
        QCOMPARE(f.positions.first(), positions.first());
        QCOMPARE(f.positions.last(), positions.last());
        QCOMPARE(f.times.last(), times.last());
        qsizetype j = 0;
        for (qsizetype k = 0; k < f.positions.size(); ++k) {
            // j only moves forwards, so the kept points must be found among the computed ones and
            // in the same order. An invented or misplaced point sends j to the end and fails the
            // check after the loop.
            while (j < positions.size() && positions.at(j) != f.positions.at(k))
                ++j;
            QVERIFY(j < positions.size());
            // Time and speed must come from the very point that was kept; otherwise the lists
            // would have slipped against each other.
            QCOMPARE(f.times.at(k), times.at(j));
            QCOMPARE(f.speedsX.at(k), sx.at(j));
            QCOMPARE(f.speedsY.at(k), sy.at(j));
        }
        // Every computed point lies within half a pixel of the drawn line:
        // the arc's sagitta between two drawn points is at most 0.5 px.
        for (qsizetype k = 1; k < f.positions.size(); ++k) {
            const QPointF a = f.positions.at(k - 1);
            const QPointF b = f.positions.at(k);
            const double chord = std::hypot(b.x() - a.x(), b.y() - a.y());
            const double sagitta = 300 - std::sqrt(300.0 * 300 - chord * chord / 4);
            QVERIFY(sagitta <= 0.5 + 1e-9);
        }
    }

    // along is measured from the start of the plate's longer side in its own frame. Two values are
    // marks for the test and not lengths: -1 stands for no hit and -2 for a hit that may be
    // counted from either end.
    void plateHitAlongTheFace_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("velocity");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("along");
        QTest::newRow("tall, head on")
            << QPointF(100, -50) << QRectF(0, 0, 10, 100) << 0 << QPointF(0, 0) << QPointF(1e6, 0)
            << QPointF(100, 0) << 50.0;
        // From the origin with slope 1/2 the ray meets x = 100 at y = 50, the very end of the
        // face: 50 - (-50) = 100.
        QTest::newRow("tall, slanted")
            << QPointF(100, -50) << QRectF(0, 0, 10, 100) << 0 << QPointF(0, 0)
            << QPointF(2e6, 1e6) << QPointF(100, 50) << 100.0;
        // The plate covers x -100 to 200 and y -20 to -10. Moving up the screen from (30, 40), the
        // ray first meets the lower edge at y = -10, and 30 - (-100) = 130.
        QTest::newRow("wide, from below")
            << QPointF(-100, -20) << QRectF(0, 0, 300, 10) << 0 << QPointF(30, 40)
            << QPointF(0, -5) << QPointF(30, -10) << 130.0;
        // A start within the plate counts as a hit at the start point itself, without moving on to
        // an edge.
        QTest::newRow("already inside")
            << QPointF(0, 0) << QRectF(0, 0, 100, 10) << 0 << QPointF(20, 5) << QPointF(1, 0)
            << QPointF(20, 5) << 20.0;
        // Turned a quarter about its centre (355, 0): it stands from x 350
        // to 360, and its face is measured in its own frame, along its 300 px.
        QTest::newRow("turned screen")
            << QPointF(205, -5) << QRectF(0, 0, 300, 10) << 90 << QPointF(0, 0)
            << QPointF(1e7, 0) << QPointF(350, 0) << 150.0;
        QTest::newRow("turned screen, high")
            << QPointF(205, -5) << QRectF(0, 0, 300, 10) << 90 << QPointF(0, -100)
            << QPointF(1e7, 0) << QPointF(350, -100) << -2.0;
        QTest::newRow("missed") << QPointF(100, -50) << QRectF(0, 0, 10, 100) << 0 << QPointF(0, 0)
                                << QPointF(-1, 0) << QPointF() << -1.0;
    }
    // Continues the given point in a straight line to the plate. The rows use speeds from 1 to
    // 1e7, yet the expected point follows from the direction alone.
    void plateHitAlongTheFace()
    {
        QFETCH(QPointF, pos);
        QFETCH(QRectF, rect);
        QFETCH(int, rotation);
        QFETCH(QPointF, from);
        QFETCH(QPointF, velocity);
        QFETCH(QPointF, point);
        QFETCH(double, along);
        ArrangementRecords records = plainRecords();
        records.fields << plate(pos, rect, 10, rotation);
        const ArrangementRecords opened = FlightRun::openedRecords(records);
        const Integration::FieldSnapshot fields = FlightRun::fieldSnapshotOf(opened);
        const Beam::PlateHit hit = Beam::plateHitFrom(fields, from, velocity.x(), velocity.y());
        // Comparing doubles exactly is fine here because the mark comes unchanged from the row. A
        // miss has no point or length worth checking, so the test ends.
        if (along == -1.0) {
            QCOMPARE(hit.plate, -1);
            return;
        }
        QCOMPARE(hit.plate, 0);
        const QPointF d = hit.point - point;
        QVERIFY2(std::hypot(d.x(), d.y()) <= 1e-9,
            qPrintable(QStringLiteral("%1, %2").arg(hit.point.x()).arg(hit.point.y())));
        // -2: 100 px above the middle of the turned face, one side or the other.
        if (along == -2.0)
            QVERIFY2(std::abs(std::abs(hit.along - 150) - 100) <= 1e-9,
                qPrintable(QString::number(hit.along)));
        else
            QVERIFY2(std::abs(hit.along - along) <= 1e-9, qPrintable(QString::number(hit.along)));
        // The face is the longer side whichever way the plate stands: 300 for the 300 by 10
        // screen, turned or not.
        QCOMPARE(Beam::faceLength(fields.stoppers.first()), std::max(rect.width(), rect.height()));
    }

    void plateNumbersAsInfoListsThem()
    {
        ArrangementRecords records = plainRecords();
        // The z values are deliberately not in the order of insertion, so numbering by position in
        // the list would give a different result.
        records.fields << plate(QPointF(0, 0), QRectF(0, 0, 10, 10), 13)
                       << bField(QPointF(0, 0), QRectF(0, 0, 10, 10), 11, 1)
                       << plate(QPointF(50, 0), QRectF(0, 0, 10, 10), 12);
        const ArrangementRecords opened = FlightRun::openedRecords(records);
        // Ascending z: B field 1, the plate at x 50 is 2, the other 3; the
        // snapshot lists them topmost first.
        const Integration::FieldSnapshot fields = FlightRun::fieldSnapshotOf(opened);
        // The numbers are in the snapshot's order of stoppers, so the index of a plate leads
        // directly to its number. The field has a number too but no entry here.
        QCOMPARE(Beam::plateNumbersOf(opened), QList<int>({ 3, 2 }));
        QCOMPARE(fields.stoppers.size(), qsizetype(2));
        // Tells the two plates apart by place: the one at x 0 has the highest z, 13, and so comes
        // first.
        QVERIFY(fields.stoppers.at(0).sceneBounds.left() < 20);
    }

    void countsAndHistogram_data()
    {
        QTest::addColumn<QList<double>>("positions");
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("bins");
        QTest::addColumn<QList<int>>("counts");
        // Four bins of 2.5: 0 and 1 fall into the first, and 2.5 opens the second because a bin
        // includes its lower edge. 10 / 2.5 would give index 4, past the end, so the far end of
        // the plate is counted in the last bin with 9.99.
        QTest::newRow("spread") << QList<double> { 0, 1, 2.5, 9.99, 10 } << 10.0 << 4
                                << QList<int> { 2, 1, 0, 2 };
        // -1 and 11 lie off the plate and NaN is no place at all, so only 5 is counted, at the
        // lower edge of the second bin.
        QTest::newRow("outside left out") << QList<double> { -1, 5, 11, std::nan("") } << 10.0
                                          << 2 << QList<int> { 0, 1 };
        // Without a length there is no bin width to divide by. The result still has the requested
        // number of bins, all zero.
        QTest::newRow("no length") << QList<double> { 0, 1 } << 0.0 << 3 << QList<int> { 0, 0, 0 };
    }
    void countsAndHistogram()
    {
        QFETCH(QList<double>, positions);
        QFETCH(double, length);
        QFETCH(int, bins);
        QFETCH(QList<int>, counts);
        QCOMPARE(Beam::histogram(positions, length, bins), counts);
    }

    // refusal returns the reason as text, and an empty text means that the settings are accepted.
    void secondParticleWithoutMassIsRefused()
    {
        Beam::Settings settings;
        settings.particles = 4;
        settings.secondShare = 50;
        QVERIFY(!Beam::refusal(settings).isEmpty());
        settings.secondMasse = kElectronMass;
        QVERIFY(Beam::refusal(settings).isEmpty());
        // A missing mass matters only while a share asks for the second particle; with share 0 the
        // same zero mass is accepted.
        settings.secondMasse = 0;
        settings.secondShare = 0;
        QVERIFY(Beam::refusal(settings).isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it.
VEMO_CORE_TEST_MAIN(TestCoreBeam)
#include "tst_core_beam.moc"

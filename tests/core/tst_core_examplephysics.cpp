#include "coretestsupport.h"

#include "core/arrangementfile.h"
#include "core/flightrun.h"
#include "core/integration.h"
#include "core/recordlayout.h"

#include <QFile>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>

// The physics the shipped examples show, computed from their records on the
// core (as vemo-cli and the window compute them) and checked against the
// textbook formulas: the radius of a circle in a magnetic field, the
// deflection between plates, the pass speed of a Wien filter, the landing
// points of a mass spectrometer, the energy gained in a cyclotron's gap and
// the drift in crossed fields.
namespace {

using Integration::PathEnd;

const QString kExamples = QStringLiteral(VEMO_EXAMPLES_DIR);

QString example(const QString &name)
{
    return kExamples + QLatin1Char('/') + name + QStringLiteral(".vmo");
}

using FieldRecord = QList<QVariant>;

double number(const FieldRecord &field, int slot)
{
    return field.at(slot).toDouble();
}

QPointF posOf(const FieldRecord &field)
{
    return field.at(Record::Field::Pos).toPointF();
}

// Where a region lies in the scene: its item's scene bounding rectangle.
QRectF sceneRectOf(const FieldRecord &field)
{
    return FlightRun::sceneTransformOf(field).mapRect(FlightRun::boundingRectOf(field));
}

bool isAlternating(const FieldRecord &field)
{
    return field.size() > Record::EField::Frequency
        && number(field, Record::EField::Frequency) != 0;
}

// An example file opened and calculated from its records alone.
struct Flight
{
    ArrangementRecords opened;
    FlightRun::Inputs in;
    PathEnd end = PathEnd::MaxSteps;
    QList<QPointF> positions;
    QList<double> speedsX;
    QList<double> speedsY;
    QList<double> times;

    double meterPerPx() const { return in.path.meterPerPx; }
    double restMass() const { return in.restMass; }
    double charge() const { return in.path.charge; }
    QPointF start() const { return in.path.start; }
    double startSpeedX() const { return in.path.startSpeedX; }
    double startSpeedY() const { return in.path.startSpeedY; }

    // The regions of one kind, topmost first (as the scene lists its items).
    QList<FieldRecord> fields(int kind) const
    {
        QList<FieldRecord> list;
        for (auto it = opened.fields.crbegin(); it != opened.fields.crend(); ++it) {
            if (fieldRecordKind(*it) == kind)
                list << *it;
        }
        return list;
    }

    double kinetic(int j) const
    {
        const double vx = speedsX.at(j);
        const double vy = speedsY.at(j);
        return 0.5 * restMass() * (vx * vx + vy * vy);
    }
};

// Opens an example as the window does and calculates it as entering
// simulation mode does (after the window's check). A failed step fails the
// calling test.
void calculate(const QString &name, Flight *flight)
{
    const QString path = example(name);
    QFile file(path);
    ArrangementRecords records;
    QVERIFY2(file.open(QIODevice::ReadOnly) && readArrangement(&file, &records), qPrintable(path));
    flight->opened = FlightRun::openedRecords(records);
    flight->in = FlightRun::inputsOf(flight->opened);
    QVERIFY(FlightRun::refusal(
        flight->meterPerPx(), flight->restMass(), flight->in.path.adaptiveStepLength)
                .isEmpty());
    flight->end = FlightRun::runFlight(flight->in, FlightRun::fieldSnapshotOf(flight->opened),
        { flight->positions, flight->speedsX, flight->speedsY, flight->times });
    QVERIFY2(flight->positions.size() > 1, "no flight was computed");
}

} // namespace

class TestCoreExamplePhysics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fineBeamTubeCircle()
    {
        Flight probe;
        calculate(QStringLiteral("fadenstrahlrohr"), &probe);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(probe.end, PathEnd::MaxSteps);
        const FieldRecord field = probe.fields(Record::kBFieldKind).first();
        const double v = std::hypot(probe.startSpeedX(), probe.startSpeedY());
        const double radiusPx = probe.restMass() * v
            / (std::abs(probe.charge()) * number(field, Record::BField::FluxDensity))
            / probe.meterPerPx();
        QVERIFY(std::abs(radiusPx - 100) < 1); // as the description says: 5 cm
        // An electron moving along +x in a field into the plane turns clockwise
        // on the screen: the centre lies one radius below the start.
        const QPointF centre = probe.start() + QPointF(0, radiusPx);
        const double circumference = 2 * std::acos(-1.0) * radiusPx;
        double travelled = 0;
        for (int j = 1; j < probe.positions.size() && travelled < circumference; ++j) {
            const QPointF p = probe.positions.at(j);
            travelled += QLineF(probe.positions.at(j - 1), p).length();
            const double r = QLineF(centre, p).length();
            QVERIFY2(std::abs(r - radiusPx) < 0.01 * radiusPx, qPrintable(QString::number(r)));
        }
        QVERIFY(travelled >= circumference); // a whole turn was drawn
    }

    void braunTubeDeflection()
    {
        Flight probe;
        calculate(QStringLiteral("braunsche-roehre"), &probe);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(probe.end, PathEnd::Stopper);
        const FieldRecord plates = probe.fields(Record::kEFieldKind).first();
        const double mpp = probe.meterPerPx();
        const double v = probe.startSpeedX();
        const double length = FlightRun::boundingRectOf(plates).width() * mpp;
        const QPointF hit = probe.positions.last();
        const double drift = (hit.x() - posOf(plates).x()) * mpp - length;
        // Parabola between the plates, then a straight line to the screen.
        const double a
            = probe.charge() * number(plates, Record::EField::FieldPower) / probe.restMass();
        const double expectedY
            = probe.start().y() + a * length / (v * v) * (length / 2 + drift) / mpp;
        QVERIFY(expectedY < -50); // a deflection the screen shows clearly, upwards
        QVERIFY2(std::abs(hit.y() - expectedY) < 0.02 * std::abs(expectedY),
            qPrintable(QStringLiteral("%1 vs %2").arg(hit.y()).arg(expectedY)));
        // The screen is the only plate, and the flight ends just before it.
        const FieldRecord screen = probe.fields(Record::kStopperKind).first();
        QVERIFY(sceneRectOf(screen).left() - hit.x() < 1.0);
        QVERIFY(sceneRectOf(screen).left() - hit.x() >= 0);
    }

    void wienFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        QTest::newRow("v = E/B passes straight") << "wienfilter" << 0;
        QTest::newRow("slower: electric force wins, above") << "wienfilter-langsam" << -1;
        QTest::newRow("faster: magnetic force wins, below") << "wienfilter-schnell" << 1;
    }
    void wienFilter()
    {
        QFETCH(QString, name);
        QFETCH(int, side);
        Flight probe;
        calculate(name, &probe);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(probe.end, PathEnd::Stopper);
        const FieldRecord e = probe.fields(Record::kEFieldKind).first();
        const FieldRecord b = probe.fields(Record::kBFieldKind).first();
        const double passSpeed
            = number(e, Record::EField::FieldPower) / number(b, Record::BField::FluxDensity);
        const double v = probe.startSpeedX();
        QCOMPARE(v == passSpeed, side == 0);
        QCOMPARE(v < passSpeed, side < 0);
        const QPointF hit = probe.positions.last();
        QVERIFY(hit.x() > sceneRectOf(e).right()); // through the whole filter
        const double offset = hit.y() - probe.start().y();
        if (side == 0) {
            for (const QPointF &p : probe.positions)
                QVERIFY(std::abs(p.y() - probe.start().y()) < 1e-6);
        } else {
            QVERIFY2(offset * side > 5, qPrintable(QString::number(offset)));
        }
    }

    void massSpectrometer()
    {
        double landing[2];
        double mass[2];
        const QStringList isotopes { QStringLiteral("massenspektrometer-neon20"),
            QStringLiteral("massenspektrometer-neon22") };
        for (int i = 0; i < 2; ++i) {
            Flight probe;
            calculate(isotopes.at(i), &probe);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(probe.end, PathEnd::Stopper);
            const FieldRecord field = probe.fields(Record::kBFieldKind).first();
            const double v = std::hypot(probe.startSpeedX(), probe.startSpeedY());
            mass[i] = probe.restMass();
            const double radiusPx = mass[i] * v
                / (probe.charge() * number(field, Record::BField::FluxDensity))
                / probe.meterPerPx();
            const QPointF hit = probe.positions.last();
            landing[i] = hit.x() - probe.start().x();
            // A half circle: it lands two radii beside the entry, on the plate
            // above the field.
            QVERIFY2(std::abs(landing[i] - 2 * radiusPx) < 0.01 * 2 * radiusPx,
                qPrintable(QStringLiteral("%1 vs %2").arg(landing[i]).arg(2 * radiusPx)));
            const FieldRecord detector = probe.fields(Record::kStopperKind).first();
            // With "genau" the last point is the hit point on the plate's edge.
            QVERIFY(hit.y() >= sceneRectOf(detector).bottom());
            QVERIFY(hit.y() - sceneRectOf(detector).bottom() < 1.0);
        }
        QVERIFY(landing[1] - landing[0] > 30); // clearly apart on the detector
        QVERIFY(std::abs(landing[1] / landing[0] - mass[1] / mass[0]) < 0.005);
    }

    void cyclotronGainsInEveryGap()
    {
        Flight probe;
        calculate(QStringLiteral("zyklotron"), &probe);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(probe.end, PathEnd::Stopper);
        const QList<FieldRecord> gaps = probe.fields(Record::kEFieldKind);
        QCOMPARE(gaps.size(), 1);
        QVERIFY(isAlternating(gaps.first()));
        // Where the gap fields act: their field test covers the bounding
        // rectangle's size from the item origin.
        auto acting = [](const FieldRecord &field) {
            return FlightRun::sceneTransformOf(field).mapRect(
                QRectF(QPointF(0, 0), FlightRun::boundingRectOf(field).size()));
        };
        const QRectF gap = acting(gaps.first());
        QCOMPARE(gap.height(), 12.0);
        const double gain = probe.charge() * number(gaps.first(), Record::EField::FieldPower)
            * gap.height() * probe.meterPerPx();

        const QList<QPointF> &points = probe.positions;
        auto inGap = [&](int j) {
            const QPointF p = points.at(j);
            return p.x() > gap.left() && p.x() < gap.right() && p.y() > gap.top()
                && p.y() < gap.bottom();
        };
        int crossings = 0;
        int j = 0;
        while (j < points.size() && inGap(j))
            ++j; // the start lies in the gap: the first pass is a part only
        while (j < points.size()) {
            while (j < points.size() && !inGap(j))
                ++j;
            const int before = j - 1;
            while (j < points.size() && inGap(j))
                ++j;
            if (j >= points.size())
                break;
            const double gained = probe.kinetic(j) - probe.kinetic(before);
            QVERIFY2(std::abs(gained - gain) < 0.01 * gain,
                qPrintable(QStringLiteral("crossing %1: %2 J instead of %3 J")
                               .arg(crossings)
                               .arg(gained)
                               .arg(gain)));
            ++crossings;
        }
        QVERIFY2(crossings >= 10, qPrintable(QString::number(crossings)));
        // Faster and faster, the spiral leaves the field regions.
        QVERIFY(probe.kinetic(int(points.size()) - 1) > 10 * probe.kinetic(0));
    }

    void crossedFieldsDrift()
    {
        Flight probe;
        calculate(QStringLiteral("exb-drift"), &probe);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(probe.end, PathEnd::Stopper);
        const FieldRecord e = probe.fields(Record::kEFieldKind).first();
        const FieldRecord b = probe.fields(Record::kBFieldKind).first();
        const double fieldPower = number(e, Record::EField::FieldPower);
        const double fluxDensity = number(b, Record::BField::FluxDensity);
        const double drift = fieldPower / fluxDensity;
        const double mpp = probe.meterPerPx();

        // The electron comes to rest at every cusp of the cycloid.
        QList<int> cusps { 0 };
        const QList<double> &vx = probe.speedsX;
        const QList<double> &vy = probe.speedsY;
        auto speed = [&](int j) { return std::hypot(vx.at(j), vy.at(j)); };
        for (int j = 1; j + 1 < vx.size(); ++j) {
            if (speed(j) < 0.05 * drift && speed(j) <= speed(j - 1) && speed(j) <= speed(j + 1))
                cusps << j;
        }
        QVERIFY2(cusps.size() >= 3, qPrintable(QString::number(cusps.size())));
        const QPointF start = probe.positions.first();
        const QPointF last = probe.positions.at(cusps.last());
        const double measured = (last.x() - start.x()) * mpp / probe.times.at(cusps.last());
        QVERIFY2(std::abs(measured - drift) < 0.02 * drift, qPrintable(QString::number(measured)));
        QVERIFY(std::abs(last.y() - start.y()) < 2);

        // Height of the first arch: 2 m E / (q B^2).
        double highest = 0;
        for (int j = 0; j < cusps.at(1); ++j)
            highest = std::max(highest, std::abs(probe.positions.at(j).y() - start.y()));
        const double height = 2 * probe.restMass() * fieldPower
            / (std::abs(probe.charge()) * fluxDensity * fluxDensity) / mpp;
        QVERIFY2(std::abs(highest - height) < 0.02 * height,
            qPrintable(QStringLiteral("%1 vs %2").arg(highest).arg(height)));
    }
};

VEMO_CORE_TEST_MAIN(TestCoreExamplePhysics)
#include "tst_core_examplephysics.moc"

// The accelerator examples with alternating fields, computed as the window
// computes them: the cyclotron at resonance gains q U at every passage
// through its gap, the relativistic one falls out of step as gamma grows,
// and the linear accelerator gains the same energy in each of its gaps.

#include "clirunner.h"
#include "scenefiles.h"
#include "testsupport.h"

#include "core/exactstep.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

QString example(const QString &name)
{
    return QStringLiteral(VEMO_EXAMPLES_DIR "/") + name + QStringLiteral(".vmo");
}

// Where a gap field acts: its bounding rectangle's size from the item
// origin, in the scene.
QRectF acting(const HomoEFieldItem *item)
{
    return item->mapRectToScene(QRectF(QPointF(0, 0), item->boundingRect().size()));
}

double kinetic(const GraphicsEllipseItem *probe, qsizetype j)
{
    return Exact::kineticEnergy(
        probe->masse(0), std::hypot(probe->pathSpeedsX().at(j), probe->pathSpeedsY().at(j)));
}

// The energy gained in each complete passage through the rectangle, from
// the last point before it to the first after it.
QList<double> passageGains(const GraphicsEllipseItem *probe, const QRectF &gap)
{
    const QList<QPointF> &points = probe->pathPositions();
    QList<double> gains;
    qsizetype entry = -1;
    for (qsizetype j = 1; j < points.size(); ++j) {
        const bool was = gap.contains(points.at(j - 1));
        const bool is = gap.contains(points.at(j));
        if (!was && is) {
            entry = j - 1;
        } else if (was && !is && entry >= 0) {
            gains.append(kinetic(probe, j) - kinetic(probe, entry));
            entry = -1;
        }
    }
    return gains;
}

// q U of a gap field, U = E d with d its acting extent along the field.
double gapEnergy(const SimulScene &scene, const HomoEFieldItem *gap, double extent)
{
    return std::abs(scene.probeItem()->charge()) * gap->fieldPower() * extent * scene.meterPerPx();
}

} // namespace

class TestAccelerators : public QObject
{
    Q_OBJECT

    void calculated(const QString &name, SimulScene *scene)
    {
        QVERIFY2(loadInto(example(name), scene), qPrintable(name));
        scene->startCalculation();
        QVERIFY2(scene->probeItem()->pathPositions().size() > 1, "no flight was computed");
    }

private Q_SLOTS:
    void cyclotronAtResonance()
    {
        SimulScene scene;
        calculated(QStringLiteral("zyklotron"), &scene);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        QCOMPARE(probe->stopReason(), GraphicsEllipseItem::StopReason::Stopper);
        const QList<HomoEFieldItem *> gaps = itemsOf<HomoEFieldItem>(scene);
        const QList<HomoBFieldItem *> magnets = itemsOf<HomoBFieldItem>(scene);
        QCOMPARE(gaps.size(), 1);
        QCOMPARE(magnets.size(), 1);
        // The gap alternates at |q| B / (2 pi m).
        const double resonance = std::abs(probe->charge()) * magnets.first()->fluxDensity()
            / (2 * std::acos(-1.0) * probe->masse(0));
        QVERIFY(std::abs(gaps.first()->frequency() / resonance - 1) < 1e-9);

        const QRectF gap = acting(gaps.first());
        const double qU = gapEnergy(scene, gaps.first(), gap.height());
        const QList<double> gains = passageGains(probe, gap);
        QVERIFY2(gains.size() >= 40, qPrintable(QString::number(gains.size())));
        for (qsizetype i = 0; i < gains.size(); ++i) {
            QVERIFY2(std::abs(gains[i] / qU - 1) < 0.01,
                qPrintable(QStringLiteral("passage %1: %2 q U").arg(i).arg(gains[i] / qU)));
        }
        // It spirals out: about twenty revolutions, then the plate.
        QVERIFY(kinetic(probe, probe->pathPositions().size() - 1) > 40 * qU);
    }

    void relativisticCyclotronLosesResonance()
    {
        SimulScene scene;
        calculated(QStringLiteral("zyklotron-relativistisch"), &scene);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        const QList<HomoEFieldItem *> gaps = itemsOf<HomoEFieldItem>(scene);
        QCOMPARE(gaps.size(), 1);
        const QRectF gap = acting(gaps.first());
        const double qU = gapEnergy(scene, gaps.first(), gap.height());
        const QList<double> gains = passageGains(probe, gap);
        QVERIFY(gains.size() >= 10);
        // In step at first ...
        QVERIFY2(
            std::abs(gains.first() / qU - 1) < 0.03, qPrintable(QString::number(gains[0] / qU)));
        // ... then the period gamma 2 pi m / (|q| B) grows, the passages come
        // late and the field brakes: a passage loses almost q U.
        const double worst = *std::min_element(gains.begin(), gains.begin() + 10);
        QVERIFY2(worst < -0.8 * qU, qPrintable(QString::number(worst / qU)));
        // The energy never gets far: at most a few gap energies.
        double highest = 0;
        for (qsizetype j = 0; j < probe->pathPositions().size(); ++j)
            highest = std::max(highest, kinetic(probe, j));
        QVERIFY2(highest < 6 * qU, qPrintable(QString::number(highest / qU)));
    }

    void linearAcceleratorEqualGains()
    {
        SimulScene scene;
        calculated(QStringLiteral("linearbeschleuniger"), &scene);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        QCOMPARE(probe->stopReason(), GraphicsEllipseItem::StopReason::Stopper);
        QList<HomoEFieldItem *> gaps = itemsOf<HomoEFieldItem>(scene);
        QCOMPARE(gaps.size(), 6);
        std::sort(gaps.begin(), gaps.end(),
            [](const HomoEFieldItem *a, const HomoEFieldItem *b) { return a->y() < b->y(); });
        double lastDrift = 0;
        for (qsizetype k = 0; k < gaps.size(); ++k) {
            const QRectF gap = acting(gaps[k]);
            const double qU = gapEnergy(scene, gaps[k], gap.height());
            const QList<double> gains = passageGains(probe, gap);
            QCOMPARE(gains.size(), 1);
            QVERIFY2(std::abs(gains.first() / qU - 1) < 0.01,
                qPrintable(QStringLiteral("gap %1: %2 q U").arg(k).arg(gains.first() / qU)));
            if (k > 0) {
                // The drift spaces grow with the speed: each lasts half a period.
                const double drift = gap.top() - acting(gaps[k - 1]).bottom();
                QVERIFY(drift > lastDrift);
                lastDrift = drift;
            }
        }
    }

    // vemo-cli shows f and phi of an alternating region, in the info text
    // and in the JSON form, and leaves them out for a static one.
    void cliShowsFrequencyAndPhase()
    {
        const QString cli = QStringLiteral(VEMO_CLI_PATH);
        const CliResult text
            = runCliProgram(cli, { QStringLiteral("info"), example(QStringLiteral("zyklotron")) });
        QCOMPARE(text.status, 0);
        const QStringList lines = QString::fromUtf8(text.out).split(QLatin1Char('\n'));
        QVERIFY(lines.contains(QStringLiteral("     Frequenz(f): 7612246.3245 Hz")));
        QVERIFY(lines.contains(QStringLiteral("     Phase(φ): -4 °")));

        const CliResult json = runCliProgram(cli,
            { QStringLiteral("info"), example(QStringLiteral("zyklotron")),
                QStringLiteral("--json") });
        QCOMPARE(json.status, 0);
        const QJsonArray fields
            = QJsonDocument::fromJson(json.out).object().value(QStringLiteral("fields")).toArray();
        int alternating = 0;
        for (const QJsonValue &field : fields) {
            const QJsonObject o = field.toObject();
            if (o.value(QStringLiteral("type")).toInt() != 65537)
                continue;
            QCOMPARE(o.value(QStringLiteral("frequency")).toDouble(), 7612246.3245);
            QCOMPARE(o.value(QStringLiteral("phase")).toDouble(), -4.0);
            ++alternating;
        }
        QCOMPARE(alternating, 1);

        const CliResult plain = runCliProgram(cli,
            { QStringLiteral("info"), example(QStringLiteral("braunsche-roehre")),
                QStringLiteral("--json") });
        QCOMPARE(plain.status, 0);
        QVERIFY(plain.out.contains("\"fieldPower\""));
        QVERIFY(!plain.out.contains("frequency"));
        QVERIFY(!plain.out.contains("phase"));
    }
};

VEMO_TEST_MAIN(TestAccelerators)
#include "tst_accelerators.moc"

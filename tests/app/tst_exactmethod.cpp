// The method "genau" through the scene, the shipped examples, the window and
// vemo-cli.
#include "clirunner.h"
#include "scenefiles.h"
#include "testsupport.h"

#include "app/calculationcheck.h"
#include "app/dialogs.h"
#include "app/vemo.h"
#include "core/arrangementfile.h"
#include "core/exactstep.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

// The build must define both macros as string literals; the tests run the real program and load
// the shipped files from there.
const QString kCli = QStringLiteral(VEMO_CLI_PATH);
const QString kExamples = QStringLiteral(VEMO_EXAMPLES_DIR);
constexpr double kC = Exact::c;

QString example(const QString &name)
{
    return kExamples + QLatin1Char('/') + name + QStringLiteral(".vmo");
}

// Valid for speeds below c only: at c it is infinite, above it NaN. At 1e7 m/s it is about
// 1.00056, which matters at the tolerance of 1e-4 used below.
double gammaOf(double v)
{
    return 1 / std::sqrt(1 - (v / kC) * (v / kC));
}

// The speed lists run parallel to pathPositions(), so j is an index of a path point.
double speedAt(const GraphicsEllipseItem *probe, qsizetype j)
{
    return std::hypot(probe->pathSpeedsX().at(j), probe->pathSpeedsY().at(j));
}

// Takes the energy from the program's own formula, so the cyclotron test compares differences of
// the same quantity the program uses.
double kinetic(const GraphicsEllipseItem *probe, qsizetype j)
{
    return Exact::kineticEnergy(probe->masse(0), speedAt(probe, j));
}

// Divides by the amount of the expected value, so negative expectations work too; an expected
// value of 0 is not allowed.
double relative(double value, double expected)
{
    return std::abs(value - expected) / std::abs(expected);
}

// Distance from a scene point to the nearest edge of a plate item.
double toPlateEdge(const StopperItem *plate, QPointF p)
{
    // Uses the scene transform and the bounding rectangle, so the edge is measured where a turned
    // plate really stands and at its full outline.
    return Exact::distanceToPlateEdge(
        Exact::plateOf(plate->sceneTransform(), plate->boundingRect()), p);
}

} // namespace

// The physics tests compute a flight and compare it with a closed formula, mostly from the values
// held by the loaded scene, so an example may change its numbers but not its geometry. The window
// test follows the setting between combo box and scene, and the vemo-cli tests run the program as
// a process and read its output.
class TestExactMethod : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Loads an example and computes its flight; method -1 keeps the one in the file, 0 is
    // "einfach" and 1 is "genau". The method is set after loading, because loading sets it as
    // well. A failed check returns from this helper only, so callers must ask currentTestFailed()
    // before using the path.
    void calculated(const QString &name, SimulScene *scene, int method)
    {
        QVERIFY2(loadInto(example(name), scene), qPrintable(name));
        if (method >= 0)
            scene->setIntegrationMethod(Exact::Method(method));
        scene->startCalculation();
        QVERIFY2(scene->probeItem()->pathPositions().size() > 1, "no flight was computed");
    }

private Q_SLOTS:
    void initTestCase()
    {
        initVemoResources();
        QVERIFY(m_dir.isValid());
    }

    // ---- the examples at the textbook tolerances ----------------------------

    void examplesUseTheExactMethod_data()
    {
        // The numbers are those of Exact::Method: 0 for Simple, 1 for Exact. No flight is computed
        // here, only the loaded setting is read.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("method");
        QTest::newRow("fine-beam tube") << "fadenstrahlrohr" << 1;
        QTest::newRow("mass spectrometer") << "massenspektrometer-neon20" << 1;
        QTest::newRow("cyclotron") << "zyklotron" << 1;
        QTest::newRow("crossed fields") << "exb-drift" << 1;
        QTest::newRow("Braun tube") << "braunsche-roehre" << 0;
        QTest::newRow("Wien filter") << "wienfilter" << 0;
    }
    void examplesUseTheExactMethod()
    {
        QFETCH(QString, name);
        QFETCH(int, method);
        SimulScene scene;
        QVERIFY(loadInto(example(name), &scene));
        QCOMPARE(int(scene.integrationMethod()), method);
    }

    // r = gamma m v / (|q| B) at every point, |v| constant.
    void fineBeamTube()
    {
        SimulScene scene;
        calculated(QStringLiteral("fadenstrahlrohr"), &scene, -1);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        const HomoBFieldItem *field = itemsOf<HomoBFieldItem>(scene).first();
        const double v = std::hypot(probe->startSpeedX(), probe->startSpeedY());
        // The formula gives metres; dividing by the scale turns them into scene pixels, the unit
        // of the path points.
        const double r = gammaOf(v) * probe->masse(0) * v
            / (std::abs(probe->charge()) * field->fluxDensity()) / scene.meterPerPx();
        // True for a start along x that bends towards larger y, which is downwards in the scene.
        // An example that started otherwise would need another centre.
        const QPointF centre = probe->pos() + QPointF(0, r);
        double worstR = 0;
        double worstV = 0;
        for (qsizetype j = 0; j < probe->pathPositions().size(); ++j) {
            // The largest deviation over the whole path is kept, so one bad point is enough to
            // fail and the message shows how far off it was.
            worstR = std::max(
                worstR, relative(QLineF(centre, probe->pathPositions().at(j)).length(), r));
            worstV = std::max(worstV, relative(speedAt(probe, j), v));
        }
        QVERIFY2(worstR < 1e-4, qPrintable(QString::number(worstR)));
        // A magnetic field does no work, so the speed may differ by little more than rounding; the
        // radius gets the wider tolerance.
        QVERIFY2(worstV < 1e-12, qPrintable(QString::number(worstV)));
    }

    // A half circle of the relativistic radius, ending on the detector's edge.
    void massSpectrometer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("neon 20") << "massenspektrometer-neon20";
        QTest::newRow("neon 22") << "massenspektrometer-neon22";
    }
    void massSpectrometer()
    {
        QFETCH(QString, name);
        SimulScene scene;
        calculated(name, &scene, -1);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        // Checked first: without a hit the last point would just be where the calculation ended,
        // and the distances below would mean nothing.
        QCOMPARE(probe->stopReason(), GraphicsEllipseItem::StopReason::Stopper);
        const HomoBFieldItem *field = itemsOf<HomoBFieldItem>(scene).first();
        const StopperItem *detector = itemsOf<StopperItem>(scene).first();
        const double v = std::hypot(probe->startSpeedX(), probe->startSpeedY());
        // The charge is used with its sign, so this expects a positive ion; a negative one would
        // give a negative radius.
        const double r = gammaOf(v) * probe->masse(0) * v / (probe->charge() * field->fluxDensity())
            / scene.meterPerPx();
        const QPointF hit = probe->pathPositions().last();
        // After half a circle the ion is one diameter away along x, so the expected distance is 2
        // r and not r.
        QVERIFY2(relative(hit.x() - probe->pos().x(), 2 * r) < 1e-4,
            qPrintable(QString::number(relative(hit.x() - probe->pos().x(), 2 * r))));
        QVERIFY2(toPlateEdge(detector, hit) <= 1e-9,
            qPrintable(QString::number(toPlateEdge(detector, hit))));
    }

    // Every passage through the alternating gap gains q U within 1 %, U = E d
    // with d the height of the gap field.
    void cyclotron()
    {
        SimulScene scene;
        calculated(QStringLiteral("zyklotron"), &scene, -1);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        const QList<HomoEFieldItem *> gaps = itemsOf<HomoEFieldItem>(scene);
        // The area in which a field acts: it starts at the item's origin and has the size of the
        // bounding rectangle, which is larger than the drawn one. The energy has to be computed
        // with this height.
        auto acting = [](const HomoEFieldItem *item) {
            return item->mapRectToScene(QRectF(QPointF(0, 0), item->boundingRect().size()));
        };
        const QRectF gap = acting(gaps.first());
        // In joules: charge times field strength times the height in metres. A passage that
        // changed the energy by the same amount in the other direction would be off by 200 % and
        // fail.
        const double gain
            = probe->charge() * gaps.first()->fieldPower() * gap.height() * scene.meterPerPx();
        const QList<QPointF> &points = probe->pathPositions();
        // The edges themselves count as outside, so a point lying exactly on an edge serves as the
        // last before or the first after a passage.
        auto inGap = [&](qsizetype j) {
            const QPointF p = points.at(j);
            return p.x() > gap.left() && p.x() < gap.right() && p.y() > gap.top()
                && p.y() < gap.bottom();
        };
        int crossings = 0;
        qsizetype j = 0;
        // A start inside the gap covers only part of its height and gains less than q U, so this
        // first stretch is skipped.
        while (j < points.size() && inGap(j))
            ++j;
        while (j < points.size()) {
            while (j < points.size() && !inGap(j))
                ++j;
            // The last point outside before the gap. At least one point has been passed by now, so
            // the index is not negative as long as the path has points.
            const qsizetype before = j - 1;
            while (j < points.size() && inGap(j))
                ++j;
            // The path ended before leaving the gap again, so there is no complete passage to
            // judge.
            if (j >= points.size())
                break;
            const double gained = kinetic(probe, j) - kinetic(probe, before);
            QVERIFY2(relative(gained, gain) < 0.01,
                qPrintable(
                    QStringLiteral("crossing %1: %2").arg(crossings).arg(relative(gained, gain))));
            ++crossings;
        }
        // Makes sure the loop compared something: a path that missed the gap would otherwise pass.
        QVERIFY(crossings >= 10);
    }

    // From rest: drift E / B, arch height 2 m E / (q B^2).
    void crossedFields()
    {
        SimulScene scene;
        calculated(QStringLiteral("exb-drift"), &scene, -1);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        const HomoEFieldItem *e = itemsOf<HomoEFieldItem>(scene).first();
        const HomoBFieldItem *b = itemsOf<HomoBFieldItem>(scene).first();
        // In m/s; the result depends on neither charge nor mass.
        const double drift = e->fieldPower() / b->fluxDensity();
        const double mpp = scene.meterPerPx();
        const double q = std::abs(probe->charge());
        // The period without gamma: from rest the speed reaches at most 2 E / B, small enough here
        // for the tolerance. acos(-1) is pi.
        const double period = 2 * std::acos(-1.0) * probe->masse(0) / (q * b->fluxDensity());
        const QList<QPointF> &points = probe->pathPositions();
        const QList<double> &times = probe->pathTimes();
        // Where the electron is after whole periods: at rest on a cusp, so
        // the position between two recorded points is found by interpolation.
        const double last = times.at(probe->pathPositions().size() - 1);
        // Cut down to whole periods, since the mean speed equals the drift only after complete
        // arches; within an arch the electron is ahead of it or behind.
        const int periods = int(last / period);
        QVERIFY(periods >= 2);
        const double t = periods * period;
        // Starts at 1 so that the point before always exists for the interpolation.
        qsizetype j = 1;
        while (times.at(j) < t)
            ++j;
        // The share of the way from point j - 1 to point j at which t lies, from just above 0 up
        // to 1.
        const double f = (t - times.at(j - 1)) / (times.at(j) - times.at(j - 1));
        const double x = points.at(j - 1).x() + f * (points.at(j).x() - points.at(j - 1).x());
        const double measured = (x - points.first().x()) * mpp / t;
        QVERIFY2(relative(measured, drift) < 1e-4, qPrintable(QString::number(measured)));
        double highest = 0;
        for (const QPointF &p : points) {
            // Leaves out the path near and beyond the right edge, where the electron leaves the
            // field and no longer follows the arches.
            if (p.x() < e->sceneBoundingRect().right() - 10)
                highest = std::max(highest, std::abs(p.y() - points.first().y()));
        }
        // The arch is a cycloid whose height is twice the radius (E / B) m / (q B), here turned
        // into pixels. The highest recorded point can lie slightly below the true top, hence the
        // wider tolerance.
        const double height = 2 * probe->masse(0) * e->fieldPower()
            / (q * b->fluxDensity() * b->fluxDensity()) / mpp;
        QVERIFY2(relative(highest, height) < 1e-3, qPrintable(QString::number(highest)));
    }

    // Deflection on the screen with the region's effective length (its
    // width + 2 px), the screen hit on the plate's edge.
    void braunTube_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("genau") << 1 << 1e-3;
        // The described method, at its own tolerance, so the test compares.
        QTest::newRow("einfach") << 0 << 2e-2;
    }
    // Builds the tube by hand instead of loading one, so that the numbers in the formula below are
    // fixed here.
    void braunTube()
    {
        QFETCH(int, method);
        QFETCH(double, tolerance);
        SimulScene scene;
        scene.setMeterPerPx(5e-4);
        scene.setSteps(10000);
        scene.setIntegrationMethod(Exact::Method(method));
        GraphicsEllipseItem *probe = scene.probeItem();
        probe->setMasse(9.10938188e-31);
        probe->setCharge(-1.6e-19);
        probe->setStartSpeedX(2e6);
        probe->setStartSpeedY(0);
        probe->setAdaptiveStepControl(true);
        probe->setAdaptiveStepLength(0.5);
        // Drawn 78 by 58 px but acting on 80 by 60: from x = 40 to 120 and y = -30 to 30. The
        // electron is deflected by about 7 px inside, so it leaves through the right side and the
        // formula for the full length holds.
        auto *plates = new HomoEFieldItem(QRectF(0, 0, 78, 58));
        scene.addItem(plates);
        plates->setPos(40, -30);
        plates->setFieldPower(100);
        auto *screen = new StopperItem(QPointF(0, 0), QPointF(400, 0));
        scene.addItem(screen);
        screen->setPos(300, -200);
        // The plate lies from x = 300 to 700 and turns about its centre, so it ends up upright
        // near x = 500, across the beam.
        screen->setRotation(90);
        scene.startCalculation();
        QCOMPARE(probe->stopReason(), GraphicsEllipseItem::StopReason::Stopper);

        const double mpp = scene.meterPerPx();
        const double v = 2e6;
        const double length = (78 + 2) * mpp;
        const QPointF hit = probe->pathPositions().last();
        // The screen turns about its centre; the flight ends on its near face.
        const double drift = (hit.x() - 120) * mpp;
        QVERIFY(hit.x() > 400);
        // Keeps the sign of the charge: for the electron the acceleration, and so the expected y,
        // is negative, which is upwards in the scene.
        const double a = probe->charge() * 100 / (gammaOf(v) * probe->masse(0));
        // The deflection grows as if the beam had bent in the middle of the field: a L / v^2 is
        // the slope, L / 2 plus the drift its lever. With L = 0.04 m this gives about -73 px.
        const double expected = a * length / (v * v) * (length / 2 + drift) / mpp;
        // Guards the comparison below: a deflection near 0 would make the relative error
        // meaningless.
        QVERIFY(expected < -20);
        QVERIFY2(relative(hit.y(), expected) < tolerance,
            qPrintable(QStringLiteral("%1 vs %2").arg(hit.y()).arg(expected)));
        // Ending exactly on the plate's edge is asked of the exact method only; the simple one is
        // held to its deflection alone.
        if (method == 1) {
            QVERIFY(toPlateEdge(screen, hit) <= 1e-9);
            // Confirms that the flight was really computed by the chosen method.
            QCOMPARE(probe->lastMethod(), Exact::Method::Exact);
        }
    }

    // Through the scene: a circle that reaches x = 250 px in a magnetic
    // region drawn 1247 px wide from x = -1000 (so acting up to x = 249 px)
    // leaves on that edge within a step of T/18 and flies straight on.
    void arcLeavesFieldWithinStep()
    {
        SimulScene scene;
        const double mpp = 2.5e-4;
        const double v = 1e7;
        const double mass = 9.10938188e-31;
        const double charge = -1.6e-19;
        const double r = 250; // px
        // The radius formula solved for B, so that the circle has exactly 250 px; 250 * 2.5e-4
        // gives 0.0625 m and a field of about 9.1e-4 T.
        const double flux = gammaOf(v) * mass * v / (std::abs(charge) * r * mpp);
        const double period = 2 * std::acos(-1.0) * gammaOf(v) * mass / (std::abs(charge) * flux);
        scene.setMeterPerPx(mpp);
        scene.setSteps(40);
        // One step turns the electron by 20 degrees. The edge is reached after about 84.9 degrees,
        // so in the middle of the fifth step and not at its end.
        scene.setTimePerStep(period / 18);
        scene.setIntegrationMethod(Exact::Method::Exact);
        GraphicsEllipseItem *probe = scene.probeItem();
        probe->setMasse(mass);
        probe->setCharge(charge);
        probe->setStartSpeedX(v);
        probe->setStartSpeedY(0);
        // With step control on, the steps would not keep this fixed angle and the edge might not
        // fall inside a long step.
        probe->setAdaptiveStepControl(false);
        auto *field = new HomoBFieldItem(QRectF(0, 0, 1247, 1998));
        scene.addItem(field);
        field->setPos(-1000, -1000);
        field->setFluxDensity(flux);
        scene.startCalculation();
        const QList<QPointF> &points = probe->pathPositions();
        QCOMPARE(points.size(), qsizetype(40));
        // Centre (0, r); the circle meets x = 249 where sin phi = 249 / r.
        const double phi = std::asin(249 / r);
        // The start is the lowest y of the circle, at (0, 0), so a turn by phi gives y = r - r cos
        // phi: 250 - 22.34, about 227.66 px.
        const QPointF exit(249, r - r * std::cos(phi));
        qsizetype k = 0;
        // The first point on or past the edge; the slack of 1e-9 px accepts one that lies a
        // rounding error before it.
        while (k < points.size() && points.at(k).x() < 249 - 1e-9)
            ++k;
        QVERIFY(k < points.size());
        // The arc is steep here: an error of 1e-9 px in x moves the point about 11 times as far
        // along the arc (1 / cos phi), and the tolerance is widened by this factor.
        QVERIFY2(QLineF(points.at(k), exit).length() <= 1e-9 / std::cos(phi),
            qPrintable(QString::number(QLineF(points.at(k), exit).length())));
        for (qsizetype j = k + 1; j < points.size(); ++j) {
            // From the exit point on no field acts, so both speed components stay as they were
            // there. Growing x shows that the electron keeps moving and isn't held at the edge.
            QCOMPARE(probe->pathSpeedsX().at(j), probe->pathSpeedsX().at(k));
            QCOMPARE(probe->pathSpeedsY().at(j), probe->pathSpeedsY().at(k));
            QVERIFY(points.at(j).x() > points.at(j - 1).x());
        }
    }

    // The same Wien filter passes straight with both methods.
    void wienFilterExact()
    {
        SimulScene scene;
        // The file itself says "einfach", so the exact method has to be asked for.
        calculated(QStringLiteral("wienfilter"), &scene, 1);
        if (QTest::currentTestFailed())
            return;
        const GraphicsEllipseItem *probe = scene.probeItem();
        QCOMPARE(probe->stopReason(), GraphicsEllipseItem::StopReason::Stopper);
        // Electric and magnetic force cancel at the filter's speed, so y must stay at the start
        // value along the whole path, not just at its end.
        for (const QPointF &p : probe->pathPositions())
            QVERIFY(std::abs(p.y() - probe->pos().y()) < 1e-6);
        QVERIFY(toPlateEdge(itemsOf<StopperItem>(scene).first(), probe->pathPositions().last())
            <= 1e-9);
    }

    // Switching back gives the described results again, bit for bit.
    void describedResultsUnchanged()
    {
        SimulScene scene;
        // Asks for the simple method, as the file is set to the exact one.
        calculated(QStringLiteral("fadenstrahlrohr"), &scene, 0);
        if (QTest::currentTestFailed())
            return;
        // Kept as copies: the next calculation replaces the path in the probe item.
        const QList<QPointF> positions = scene.probeItem()->pathPositions();
        const QList<double> speeds = scene.probeItem()->pathSpeedsX();
        scene.setIntegrationMethod(Exact::Method::Exact);
        scene.startCalculation();
        // Shows that the exact method did run in between; otherwise the comparison below could
        // pass on an untouched path.
        QVERIFY(scene.probeItem()->pathPositions() != positions);
        scene.setIntegrationMethod(Exact::Method::Simple);
        // The first run left this setting alone, so equal results also mean that switching the
        // snapshot off doesn't alter the path.
        scene.setUseFieldSnapshot(false); // the per-step calls of the scene
        scene.startCalculation();
        QCOMPARE(scene.probeItem()->pathPositions(), positions);
        QCOMPARE(scene.probeItem()->pathSpeedsX(), speeds);
    }

    // ---- the window ----------------------------------------------------------

    void windowSettingAndHint()
    {
        // The answers are put in place before the window exists, so no dialog can open and wait
        // for a user.
        Dialogs &d = Dialogs::current();
        // Yes to "Wirklich Zurücksetzen?", discard to the question about
        // unsaved changes.
        d.question = [](QWidget *, const QString &, const QString &,
                         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) {
            // The two questions are told apart by their buttons: the one offering Discard is about
            // unsaved changes.
            return buttons.testFlag(QMessageBox::Discard) ? QMessageBox::Discard : QMessageBox::Yes;
        };
        d.critical = [](QWidget *, const QString &, const QString &) {};
        auto window = std::make_unique<vemo>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        SimulScene *scene = window->simulScene();
        auto *combo = window->findChild<QComboBox *>(QStringLiteral("methodField"));
        QVERIFY(combo);
        // The order of the entries is part of the check: the index in the box is also the number
        // of the method.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("einfach (Euler)"));
        QCOMPARE(combo->itemText(1), QStringLiteral("genau"));
        QVERIFY(combo->statusTip().contains(QStringLiteral("„einfach (Euler)“")));
        QVERIFY(combo->statusTip().contains(QStringLiteral("„genau“")));
        QCOMPARE(combo->currentIndex(), 0);

        // The user picks "genau" with the keyboard; the scene holds it.
        combo->setFocus();
        // A key press goes the way of a real choice by the user; the opposite direction, from
        // scene to box, is checked further down.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(scene->integrationMethod(), Exact::Method::Exact);
        // The choice is part of the arrangement: it counts as a change.
        QTRY_VERIFY(window->isWindowModified());
        scene->setIntegrationMethod(Exact::Method::Simple);
        QCOMPARE(combo->currentIndex(), 0);

        // The described method on 40,000 steps of the fine-beam tube: the
        // speed drifts, and the status bar names the other method.
        QVERIFY(loadInto(example(QStringLiteral("fadenstrahlrohr")), scene));
        // Set after loading, which brings the file's own method and step count along.
        scene->setIntegrationMethod(Exact::Method::Simple);
        scene->setSteps(40000);
        auto *simul = window->findChild<QAction *>(QStringLiteral("simulModeAct"));
        auto *edit = window->findChild<QAction *>(QStringLiteral("editModeAct"));
        simul->trigger();
        QVERIFY(waitForCalculation(scene));
        QVERIFY2(window->statusBar()->currentMessage().contains(QStringLiteral("„genau“")),
            qPrintable(window->statusBar()->currentMessage()));
        // Checks the cause as well as the message: the speed in the magnetic field has changed by
        // more than 1 %.
        QVERIFY(std::abs(magneticSpeedChange(scene)) > 0.01);
        // Back to edit mode before the method is changed, so the next trigger starts a new
        // calculation.
        edit->trigger();
        QCOMPARE(combo->currentIndex(), 0);
        combo->setCurrentIndex(1);
        simul->trigger();
        QVERIFY(waitForCalculation(scene));
        // With the exact method nothing is left to point out, and the earlier hint must be gone
        // too.
        QVERIFY(window->statusBar()->currentMessage().isEmpty());
        edit->trigger();

        // "Alles Zurücksetzen" restores the described method.
        window->findChild<QAction *>(QStringLiteral("resetAllAct"))->trigger();
        // The method was "genau" until here, so the reset has something to restore; its question
        // is answered with Yes by the function set above.
        QCOMPARE(scene->integrationMethod(), Exact::Method::Simple);
        QCOMPARE(combo->currentIndex(), 0);
    }

    // ---- vemo-cli -------------------------------------------------------------

    void cliRunMethod_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("energy");
        // The rows cover no option, the value as a separate argument and the value after an equals
        // sign. The energy texts are exact: the simple method's +1.594604 % depends on the steps
        // and values in the example file.
        QTest::newRow("as the file says") << QStringList() << "genau"
                                          << "0.000000 %";
        QTest::newRow("genau") << QStringList { "--method", "genau" } << "genau"
                               << "0.000000 %";
        QTest::newRow("einfach") << QStringList { "--method=einfach" } << "einfach (Euler)"
                                 << "+1.594604 %";
    }
    void cliRunMethod()
    {
        QFETCH(QStringList, extra);
        QFETCH(QString, method);
        QFETCH(QString, energy);
        const CliResult r = runCliProgram(kCli,
            QStringList { QStringLiteral("run"), example(QStringLiteral("fadenstrahlrohr")) }
                + extra);
        QCOMPARE(r.status, 0);
        // Split into lines so that whole lines are compared; a method name followed by other text
        // would not match.
        const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(QStringLiteral("Rechenverfahren: ") + method), r.out.constData());
        QVERIFY2(lines.contains(QStringLiteral("Änderung der kinetischen Energie: ") + energy),
            r.out.constData());
    }

    void cliRefusesAnUnknownMethod()
    {
        const CliResult r = runCliProgram(kCli,
            { QStringLiteral("run"), example(QStringLiteral("fadenstrahlrohr")),
                QStringLiteral("--method"), QStringLiteral("schnell") });
        // A wrong option value ends with status 2, while a wrong value inside a JSON file gives 1
        // in the test further down. The empty output shows that no summary was printed.
        QCOMPARE(r.status, 2);
        QVERIFY(r.err.contains("„--method“ braucht „einfach“ oder „genau“"));
        QVERIFY(r.out.isEmpty());
    }

    void cliPrintsTheHitPoint()
    {
        const CliResult r = runCliProgram(
            kCli, { QStringLiteral("run"), example(QStringLiteral("massenspektrometer-neon20")) });
        QCOMPARE(r.status, 0);
        const QString out = QString::fromUtf8(r.out);
        QVERIFY(
            out.contains(QStringLiteral("Ende der Flugbahn: von einer Metallplatte absorbiert")));
        // In the summary's number format: the same texts as the end position.
        const QRegularExpression end(QStringLiteral(
            "Endposition: x: (\\S+) px = \\S+ m, y: (\\S+) px = \\S+ m\n"));
        // The captured texts, not parsed numbers, build the line expected next, so a different
        // rounding of the same point would be noticed.
        const QRegularExpressionMatch endMatch = end.match(out);
        QVERIFY2(endMatch.hasMatch(), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral(
                                  "Auftreffpunkt auf der Metallplatte (letzter Punkt): x: %1 px, "
                                  "y: %2 px\n")
                                  .arg(endMatch.captured(1), endMatch.captured(2))),
            qPrintable(out));
        // Bounds the length of the printed number, so a coordinate with the full digits of a
        // double fails.
        QVERIFY(endMatch.captured(1).size() <= 8);
        // The start at rest has no relative energy change.
        const CliResult rest
            = runCliProgram(kCli, { QStringLiteral("run"), example(QStringLiteral("exb-drift")) });
        // Starting from rest, the relative change would divide by a kinetic energy of 0, so a text
        // stands in place of a percentage.
        QVERIFY(rest.out.contains(
            "Änderung der kinetischen Energie: nicht bestimmbar (Start in Ruhe)"));
    }

    void cliInfoAndJson()
    {
        const QString file = example(QStringLiteral("zyklotron"));
        const CliResult text = runCliProgram(kCli, { QStringLiteral("info"), file });
        QVERIFY(QString::fromUtf8(text.out)
                    .split(QLatin1Char('\n'))
                    .contains(QStringLiteral("  Rechenverfahren: genau")));
        const CliResult json
            = runCliProgram(kCli, { QStringLiteral("info"), file, QStringLiteral("--json") });
        const QJsonObject scene
            = QJsonDocument::fromJson(json.out).object().value(QStringLiteral("scene")).toObject();
        QCOMPARE(scene.value(QStringLiteral("method")).toString(), QStringLiteral("genau"));

        // JSON without the key, with "einfach", with "genau" and with a
        // wrong value.
        const QString source = QString::fromUtf8(json.out);
        struct Case
        {
            QString replacement;
            int status;
            int method;
        };
        // A missing key counts as "einfach", so files without it still load. The number 1 is
        // refused although it is the method's internal value: only the names are accepted.
        const QList<Case> cases { { QStringLiteral(""), 0, 0 },
            { QStringLiteral(",\n    \"method\": \"einfach\""), 0, 0 },
            { QStringLiteral(",\n    \"method\": \"genau\""), 0, 1 },
            { QStringLiteral(",\n    \"method\": 1"), 1, 0 } };
        for (const Case &c : cases) {
            QString changed = source;
            // Matches the printed layout exactly, with line break and indentation. If that layout
            // changed, nothing would be replaced and the first case would fail, finding "genau"
            // where 0 is expected.
            changed.replace(QStringLiteral(",\n    \"method\": \"genau\""), c.replacement);
            const QString in = m_dir.filePath(QStringLiteral("in.json"));
            const QString out = m_dir.filePath(QStringLiteral("out.vmo"));
            // Removes the result of the case before, so a conversion that writes nothing can't be
            // mistaken for a success.
            QFile::remove(out);
            QFile f(in);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(changed.toUtf8());
            // Closed before the program starts, so that the whole text is on disk when it is read.
            f.close();
            const CliResult r = runCliProgram(kCli, { QStringLiteral("convert"), in, out });
            QCOMPARE(r.status, c.status);
            // A refused file must be explained by naming the key; there is no result to load.
            if (c.status != 0) {
                QVERIFY2(r.err.contains("„scene.method“"), r.err.constData());
                continue;
            }
            SimulScene loaded;
            // Starts from the opposite method, so the check passes only if loading really sets it,
            // even for the value 0.
            loaded.setIntegrationMethod(Exact::Method(1 - c.method));
            QVERIFY(loadInto(out, &loaded));
            QCOMPARE(int(loaded.integrationMethod()), c.method);
        }
    }
};

VEMO_TEST_MAIN(TestExactMethod)
#include "tst_exactmethod.moc"

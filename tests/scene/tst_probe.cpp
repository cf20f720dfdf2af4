/*
 * Checks the probe on its own and inside scenes: defaults, change signals, mouse handling,
 * reported positions, mass at high speed, flight path and the lifetime of its editor form. The
 * five double values share a table of setter, getter, signal and default, and the data rows pick
 * an entry by its index. Position tests follow a fixed path: the item moves, the scene's change
 * report reaches handleSceneChange, and only then are signals sent and the remembered position
 * replaced. Bare probes stand on the stack where a value alone is tested; SimulScene supplies its
 * own probe where look, scale or delivery of the report matter.
 */
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "scenemouse.h"
#include "testsupport.h"
#include "widgets/probechargewidget.h"

#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QPointer>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

using Probe = GraphicsEllipseItem;

// The probe's double values with their setter, getter and change signal.
struct DoubleValue
{
    // The setter is a member pointer, but the getter is a plain function pointer, which a lambda
    // without captures converts to. That lets masse, which needs a speed argument, sit in the same
    // table as the simple getters.
    void (Probe::*setter)(double);
    double (*getter)(const Probe &);
    void (Probe::*signal)(double);
    double defaultValue;
};

// The order matters: doubleValueNames follows it, and two rows of doubleSetters_data use the
// indexes 0 (masse) and 2 (startSpeedX) directly. The mass is read at speed 0, which gives the
// rest mass that setMasse stored.
const DoubleValue doubleValues[] = {
    { &Probe::setMasse, [](const Probe &p) { return p.masse(0); }, &Probe::masseChanged,
        9.10938188e-31 },
    { &Probe::setCharge, [](const Probe &p) { return p.charge(); }, &Probe::chargeChanged,
        -1.6e-19 },
    { &Probe::setStartSpeedX, [](const Probe &p) { return p.startSpeedX(); },
        &Probe::startSpeedXChanged, 0.0 },
    { &Probe::setStartSpeedY, [](const Probe &p) { return p.startSpeedY(); },
        &Probe::startSpeedYChanged, 0.0 },
    { &Probe::setAdaptiveStepLength, [](const Probe &p) { return p.adaptiveStepLength(); },
        &Probe::adaptiveStepLengthChanged, 0.01 },
};

// Needs one name for each entry of doubleValues, in the same order, because the loop that reads it
// is bounded by the size of doubleValues.
const char *const doubleValueNames[]
    = { "masse", "charge", "startSpeedX", "startSpeedY", "adaptiveStepLength" };

// Spies on every value signal of the probe.
struct ValueSpies
{
    // A spy counts from its creation on, so create this after the preparing setters when only
    // later signals should count.
    explicit ValueSpies(Probe *p)
        : masse(p, &Probe::masseChanged)
        , charge(p, &Probe::chargeChanged)
        , speedX(p, &Probe::startSpeedXChanged)
        , speedY(p, &Probe::startSpeedYChanged)
        , stepLength(p, &Probe::adaptiveStepLengthChanged)
        , stepControl(p, &Probe::adaptiveStepControlChanged)
        , pos(p, &Probe::ScenePosChanged)
    { }
    // One sum over all seven signals, enough to show that nothing at all was sent.
    int total() const
    {
        return masse.count() + charge.count() + speedX.count() + speedY.count() + stepLength.count()
            + stepControl.count() + pos.count();
    }
    QSignalSpy masse, charge, speedX, speedY, stepLength, stepControl, pos;
};

} // namespace

class TestProbe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructionState()
    {
        Probe probe;
        for (const DoubleValue &v : doubleValues)
            QCOMPARE(v.getter(probe), v.defaultValue);
        // The default is true, which is why the setter test below expects silence when it sets
        // true first.
        QVERIFY(probe.adaptiveStepControl());
        QCOMPARE(probe.pos(), QPointF(0, 0));
        QVERIFY(probe.flags() & QGraphicsItem::ItemIsFocusable);
        QVERIFY(!(probe.flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(!(probe.flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(probe.probeChargeWidget());
        QVERIFY(probe.flightPath().isEmpty());
        QVERIFY(probe.pathPositions().isEmpty());
    }

    void sceneSetsTheLook()
    {
        SimulScene scene;
        Probe *probe = scene.probeItem();
        QCOMPARE(probe->scene(), &scene);
        // The square reaches from -2 to 3 on both axes, so its centre is (0.5, 0.5), the point
        // that pressStaysWithProbe presses.
        QCOMPARE(probe->rect(), QRectF(-2, -2, 5, 5));
        QCOMPARE(probe->pen().style(), Qt::NoPen);
        QCOMPARE(probe->brush(), QBrush(Qt::red));
        QCOMPARE(probe->zValue(), 200.0);
    }

    void doubleSetters_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("emitted");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (int i = 0; i < int(std::size(doubleValues)); ++i) {
            const QByteArray name = doubleValueNames[i];
            QTest::newRow(name + " unchanged") << i << doubleValues[i].defaultValue << 0;
            QTest::newRow(name + " changed") << i << 123.25 << 1;
            QTest::newRow(name + " NaN") << i << nan << 1;
        }
        // Exact comparison: the neighbouring double is a change.
        QTest::newRow("masse next double") << 0 << std::nextafter(9.10938188e-31, 1.0) << 1;
        // -0.0 == 0.0 holds, so setting it on a start speed of 0 is no change and sends nothing.
        QTest::newRow("speed negative zero") << 2 << -0.0 << 0;
    }
    void doubleSetters()
    {
        QFETCH(int, index);
        QFETCH(double, value);
        QFETCH(int, emitted);
        const DoubleValue &v = doubleValues[index];
        Probe probe;
        // Without its form: the form would send a NaN back as a number.
        delete probe.probeChargeWidget();
        QSignalSpy spy(&probe, v.signal);
        (probe.*v.setter)(value);
        QCOMPARE(spy.count(), emitted);
        // The argument can be read only when a signal was recorded; the spy is empty in the
        // unchanged rows.
        if (emitted)
            QCOMPARE(spy.at(0).at(0).toDouble(), value); // NaN compares equal in QCOMPARE
        if (std::isnan(value)) {
            (probe.*v.setter)(value);
            // One signal from the first call and one from the repeat.
            QCOMPARE(spy.count(), 2); // a NaN is never equal to the stored NaN
        }
    }

    void adaptiveStepControlSetter()
    {
        Probe probe;
        QSignalSpy spy(&probe, &Probe::adaptiveStepControlChanged);
        probe.setAdaptiveStepControl(true);
        QCOMPARE(spy.count(), 0);
        probe.setAdaptiveStepControl(false);
        probe.setAdaptiveStepControl(false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QVERIFY(!probe.adaptiveStepControl());
    }

    void resetProbe()
    {
        Probe probe;
        QGraphicsScene scene;
        scene.addItem(&probe);
        // A fresh probe already holds the defaults, so a reset has nothing to announce.
        ValueSpies quiet(&probe);
        probe.resetProbe();
        QCOMPARE(quiet.total(), 0);

        // 7.5 differs from all five defaults, so the later reset has to change, and announce, each
        // of them once.
        for (const DoubleValue &v : doubleValues)
            (probe.*v.setter)(7.5);
        probe.setAdaptiveStepControl(false);
        probe.setPos(10, 20);
        QPainterPath path(QPointF(0, 0));
        path.lineTo(10, 0);
        probe.setFlightPath(path);

        // New spies start at zero; the quiet ones have also counted the setters above.
        ValueSpies spies(&probe);
        probe.resetProbe();
        for (const DoubleValue &v : doubleValues)
            QCOMPARE(v.getter(probe), v.defaultValue);
        QVERIFY(probe.adaptiveStepControl());
        QCOMPARE(probe.pos(), QPointF(0, 0));
        QCOMPARE(spies.masse.count(), 1);
        QCOMPARE(spies.charge.count(), 1);
        QCOMPARE(spies.speedX.count(), 1);
        QCOMPARE(spies.speedY.count(), 1);
        QCOMPARE(spies.stepLength.count(), 1);
        QCOMPARE(spies.stepControl.count(), 1);
        QCOMPARE(probe.flightPath(), path); // results are kept
        // The scene is declared after the probe and so destroyed first, and it deletes the items
        // it still holds. The probe stands on the stack and has to be taken out before that.
        scene.removeItem(&probe);
    }

    // A press on the probe ends with the probe, also above a selectable item
    // that would otherwise take it; beside the probe that item gets it.
    void pressStaysWithProbe_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("itemBelowSelected");
        QTest::newRow("on the probe") << QPointF(0.5, 0.5) << false;
        QTest::newRow("beside the probe") << QPointF(30, 30) << true;
    }
    void pressStaysWithProbe()
    {
        QFETCH(QPointF, at);
        QFETCH(bool, itemBelowSelected);
        QGraphicsScene scene;
        QGraphicsRectItem *below = scene.addRect(-50, -50, 100, 100);
        below->setFlag(QGraphicsItem::ItemIsSelectable);
        auto *probe = new Probe;
        // The same rectangle and stacking value as the probe of SimulScene. The point (30, 30)
        // lies outside this square but inside the one below, which covers -50 to 50.
        probe->setRect(-2, -2, 5, 5);
        probe->setZValue(200);
        scene.addItem(probe);
        SceneMouse mouse(&scene);
        mouse.press(at);
        QCOMPARE(below->isSelected(), itemBelowSelected);
        // Checked before the release, as the item that accepted the press holds the mouse only
        // until then. The cast gives both branches of the conditional one type.
        QCOMPARE(scene.mouseGrabberItem(),
            itemBelowSelected ? static_cast<QGraphicsItem *>(below) : probe);
        mouse.release(at);
    }

    void scenePosSlots()
    {
        Probe probe;
        probe.setPos(3, 4);
        // Each slot moves one coordinate and has to leave the other as it was.
        probe.setScenePosX(-17.5);
        QCOMPARE(probe.pos(), QPointF(-17.5, 4));
        probe.setScenePosY(99);
        QCOMPARE(probe.pos(), QPointF(-17.5, 99));
    }

    void scenePosAnnouncedAfterSceneReport()
    {
        SimulScene scene;
        Probe *probe = scene.probeItem();
        QSignalSpy pos(probe, &Probe::ScenePosChanged);
        QSignalSpy x(probe, &Probe::ScenePosXChanged);
        QSignalSpy y(probe, &Probe::ScenePosYChanged);
        probe->setScenePosX(50);
        // QGraphicsScene sends its change report from the event loop, so nothing has arrived right
        // after the move. QTRY_COMPARE runs that loop until it has.
        QCOMPARE(x.count(), 0);
        QTRY_COMPARE(x.count(), 1);
        QCOMPARE(x.at(0).at(0).toDouble(), 50.0);
        // y is announced as well, although only x has moved.
        QCOMPARE(y.at(0).at(0).toDouble(), 0.0);
        QCOMPARE(pos.at(0).at(0).toPointF(), QPointF(50, 0));
    }

    void handleSceneChangeFuzzyRule_data()
    {
        // In the first two moving rows the relative change is 5e-13 and 3e-12, on either side of
        // the limit 1e-12. Next to zero a relative measure has no meaning: a step of 1e-11 counts
        // there in both directions.
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("announced");
        QTest::newRow("unchanged") << QPointF(5, 5) << QPointF(5, 5) << false;
        QTest::newRow("below relative 1e-12")
            << QPointF(1000, -2000) << QPointF(1000 * (1 + 5e-13), -2000) << false;
        QTest::newRow("above relative 1e-12")
            << QPointF(1000, -2000) << QPointF(1000, -2000 * (1 + 3e-12)) << true;
        QTest::newRow("small step off zero") << QPointF(7, 0) << QPointF(7, 1e-11) << true;
        QTest::newRow("small step back to zero") << QPointF(7, 1e-11) << QPointF(7, 0) << true;
    }
    void handleSceneChangeFuzzyRule()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(bool, announced);
        Probe probe;
        probe.setPos(from);
        // Makes the start the remembered position before a spy listens, so that only the move to
        // the second point can be counted. Without a scene the report is called by hand; its list
        // of regions may be empty.
        probe.handleSceneChange({});
        QSignalSpy pos(&probe, &Probe::ScenePosChanged);
        QSignalSpy x(&probe, &Probe::ScenePosXChanged);
        QSignalSpy y(&probe, &Probe::ScenePosYChanged);
        // Separate spies cannot show the order between signals, so all three write into one list.
        QList<QByteArray> order;
        connect(&probe, &Probe::ScenePosChanged, this, [&] { order << "pos"; });
        connect(&probe, &Probe::ScenePosXChanged, this, [&] { order << "x"; });
        connect(&probe, &Probe::ScenePosYChanged, this, [&] { order << "y"; });
        probe.setPos(to);
        probe.handleSceneChange({});
        QCOMPARE(pos.count(), announced ? 1 : 0);
        if (announced) {
            QCOMPARE(order, QList<QByteArray>({ "pos", "x", "y" }));
            QCOMPARE(x.at(0).at(0).toDouble(), to.x());
            QCOMPARE(y.at(0).at(0).toDouble(), to.y());
            // The remembered position is the new one: a second report is quiet.
            probe.handleSceneChange({});
            QCOMPARE(pos.count(), 1);
        }
    }

    void positionTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("texts");
        // Three significant digits: 1234.5 px becomes 1.23e+03, and at 0.001 m per pixel 1.2345 m
        // becomes 1.23 and 0.25 px becomes 0.00025 m.
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << QStringList { "1.23e+03 px", "0.25 px", "1.23 m", "0.00025 m" };
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany)
                               << QStringList { "1,23e+03 px", "0,25 px", "1,23 m", "0,00025 m" };
    }
    void positionTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, texts);
        const LocaleGuard guard(locale);
        SimulScene scene;
        scene.setMeterPerPx(0.001);
        Probe *probe = scene.probeItem();
        probe->setPos(1234.5, 0.25);
        probe->handleSceneChange({});
        probe->setPos(-1, -1); // not yet reported: the texts use the last report

        QStringList got;
        // The texts are collected in the order the signals are sent, not the order of connecting,
        // so the expected list also fixes that order: both pixel texts, then both metre texts.
        for (auto signal : { &Probe::ScenePosXChangedPixel, &Probe::ScenePosYChangedPixel,
                 &Probe::ScenePosXChangedMeter, &Probe::ScenePosYChangedMeter })
            connect(probe, signal, this, [&](const QString &t) { got << t; });
        probe->updateScenePosLabels();
        QCOMPARE(got, texts);
    }

    void positionTextsOutsideSimulScene()
    {
        QGraphicsScene plain;
        Probe probe;
        plain.addItem(&probe);
        QSignalSpy text(&probe, &Probe::ScenePosXChangedPixel);
        // A plain scene has no metre scale, and after the removal there is no scene at all;
        // neither call may send a text.
        probe.updateScenePosLabels();
        plain.removeItem(&probe);
        probe.updateScenePosLabels();
        QCOMPARE(text.count(), 0);
    }

    void masse_data()
    {
        const double rest = 9.10938188e-31;
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("mass");
        QTest::newRow("zero") << 0.0 << rest;
        // A negative speed lies below the 0.1 c threshold whatever its size, so it gives the rest
        // mass.
        QTest::newRow("negative") << -3e8 << rest;
        QTest::newRow("just below 0.1 c") << std::nextafter(29979245.8, 0.0) << rest;
        // The threshold itself already takes the relativistic form: 1 - 0.1² = 0.99. At 0.6 c the
        // root is sqrt(1 - 0.36) = 0.8, a mass 1.25 times the rest mass.
        QTest::newRow("at 0.1 c") << 29979245.8 << rest / std::sqrt(0.99);
        QTest::newRow("0.6 c") << 0.6 * 299792458.0 << rest / 0.8;
    }
    void masse()
    {
        QFETCH(double, speed);
        QFETCH(double, mass);
        Probe probe;
        QCOMPARE(probe.masse(speed), mass);
    }

    void masseStaysFiniteFromC_data()
    {
        QTest::addColumn<double>("speed");
        QTest::newRow("c") << 299792458.0;
        QTest::newRow("2 c") << 2 * 299792458.0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    }
    void masseStaysFiniteFromC()
    {
        QFETCH(double, speed);
        Probe probe;
        // The largest double below c. The mass there is roughly 5e7 times the rest mass, so the
        // bound of 1e7 leaves room for rounding, and speeds from c upwards have to give this same
        // value.
        const double atLimit = probe.masse(299792457.99999994);
        QVERIFY(std::isfinite(atLimit));
        QVERIFY(atLimit > 1e7 * probe.masse(0));
        QCOMPARE(probe.masse(speed), atLimit);
    }

    void setFlightPath()
    {
        Probe probe;
        QPainterPath path(QPointF(1, 2));
        path.lineTo(46, 2);
        probe.setFlightPath(path);
        QCOMPARE(probe.flightPath(), path);
        QCOMPARE(probe.flightPath().length(), 45.0);
    }

    // The editor goes with the probe unless a dock took it.
    void editorOwnership()
    {
        // A QPointer turns null when its object is deleted, which makes the form's end visible
        // after the probe is gone.
        QPointer<ProbeChargeWidget> alone;
        {
            Probe probe;
            alone = probe.probeChargeWidget();
        }
        QVERIFY(alone.isNull());

        // Declared outside the inner block so that it outlives the probe; as the new parent it
        // owns the form and deletes it at the end.
        QWidget dock;
        QPointer<ProbeChargeWidget> docked;
        {
            Probe probe;
            docked = probe.probeChargeWidget();
            docked->setParent(&dock);
        }
        QVERIFY(!docked.isNull());
        // The form outlives the probe: editing it must not reach the dead probe.
        auto *x = docked->findChild<QDoubleSpinBox *>();
        QVERIFY(x);
        // Changing the value sends the spin box's signals, so a connection still leading to the
        // destroyed probe would be followed here.
        x->setValue(12);
        QCOMPARE(x->value(), 12.0);
    }
};

VEMO_TEST_MAIN(TestProbe)
#include "tst_probe.moc"

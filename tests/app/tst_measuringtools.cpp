#include "testsupport.h"

#include "app/dialogs.h"
#include "app/vemo.h"
#include "core/numbertext.h"
#include "core/particles.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/comparisonpaths.h"
#include "scene/probevectoritems.h"
#include "scene/simulscene.h"
#include "scene/tiledpathitem.h"
#include "view/graphicsview.h"
#include "view/measuretool.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimeLine>
#include <QToolBar>

#include <cmath>
#include <memory>

// The tools of the window for seeing and measuring: comparison paths,
// vectors on the probe, the evaluation group and the measuring tool, driven
// through the window's own controls.
class TestMeasuringTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void keptPathsSurviveAndClear();
    void keptPathsAreLimited();
    void keptPathsBelongToTheArrangement_data();
    void keptPathsBelongToTheArrangement();
    void keptLabelsStandApart();
    void keptPathIsItsDrawnForm();
    void keptPathsAreNotSaved();
    void vectorsFollowTheAnimation();
    void vectorsOnlyInSimulation();
    void evaluationGroup();
    void measuring_data();
    void measuring();

private:
    vemo *w() const { return m_window.get(); }
    SimulScene *scene() const { return m_window->simulScene(); }
    GraphicsEllipseItem *probe() const { return scene()->probeItem(); }
    template<typename T> T *child(const char *name) const
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QAction *act(const char *name) const { return child<QAction>(name); }
    ComparisonPaths *comparison() const { return scene()->findChild<ComparisonPaths *>(); }
    ProbeVectorDisplay *vectors() const { return scene()->findChild<ProbeVectorDisplay *>(); }
    void simulate()
    {
        act("simulModeAct")->trigger();
        QVERIFY(waitForCalculation(scene()));
    }
    void edit() { act("editModeAct")->trigger(); }

    std::unique_ptr<vemo> m_window;
};

void TestMeasuringTools::init()
{
    m_window = std::make_unique<vemo>();
    scene()->setSteps(2000);
    probe()->setStartSpeedX(1e6);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w()));
}

void TestMeasuringTools::cleanup()
{
    m_window.reset();
}

void TestMeasuringTools::keptPathsSurviveAndClear()
{
    // The mass spectrometer's two isotopes in one picture.
    auto *field = new HomoBFieldItem(QRectF(0, 0, 500, 300));
    scene()->addItem(field);
    field->setPos(-20, 0);
    field->setFluxDensity(0.1);
    scene()->setMeterPerPx(0.001);
    scene()->setSteps(4000);
    probe()->setScenePosY(-40);
    probe()->setStartSpeedX(0);
    probe()->setStartSpeedY(1e5);
    probe()->setAdaptiveStepLength(0.5);
    const Particles::Particle ne20 = Particles::all().at(5);
    const Particles::Particle ne22 = Particles::all().at(6);
    probe()->setMasse(ne20.mass);
    probe()->setCharge(ne20.charge);

    auto *keep = child<QCheckBox>("keepPathField");
    auto *clear = child<QPushButton>("clearComparisonPathsButton");
    QVERIFY(!keep->isChecked());
    QVERIFY(!clear->isEnabled());
    simulate();
    const QList<QPointF> first = probe()->pathPositions();
    keep->click();
    QVERIFY(comparison()->keepPath());
    // Back to editing: the drawn path goes, the kept one is still to come.
    edit();
    QCOMPARE(comparison()->count(), 0);
    probe()->setMasse(ne22.mass);
    simulate();
    QCOMPARE(comparison()->count(), 1);
    // Its drawn form: through recorded points of that flight, from its
    // start to its end.
    const QPainterPath kept = comparison()->keptPath(0);
    QVERIFY(kept.elementCount() >= 2);
    QCOMPARE(QPointF(kept.elementAt(0)), first.first());
    QCOMPARE(kept.currentPosition(), first.last());
    QCOMPARE(comparison()->keptEnd(0), first.last());
    for (int e = 0; e < kept.elementCount(); ++e)
        QVERIFY(first.contains(QPointF(kept.elementAt(e))));
    QCOMPARE(comparison()->keptLabel(0), QStringLiteral("Ne-20⁺, 1e+05 m/s"));
    QVERIFY(clear->isEnabled());
    // The heavier isotope lands further out.
    QVERIFY(probe()->pathPositions().last().x() > first.last().x() + 10);
    // It stays through another calculation without keeping.
    keep->click();
    QVERIFY(!comparison()->keepPath());
    edit();
    simulate();
    QCOMPARE(comparison()->count(), 1);
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(comparison()->count(), 0);
    QVERIFY(!clear->isEnabled());
    for (QGraphicsItem *item : scene()->items()) {
        auto *path = dynamic_cast<QGraphicsPathItem *>(item);
        QVERIFY(!path || path == scene()->flightPathItem());
    }
}

// Kept paths stay over edits and new runs, and go with their arrangement:
// "Alles Zurücksetzen" and opening another file clear them, and the next
// run does not keep the last path of the arrangement before.
void TestMeasuringTools::keptPathsBelongToTheArrangement_data()
{
    QTest::addColumn<bool>("byOpening");
    QTest::newRow("Alles Zurücksetzen") << false;
    QTest::newRow("Öffnen") << true;
}

void TestMeasuringTools::keptPathsBelongToTheArrangement()
{
    QFETCH(bool, byOpening);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString other = dir.filePath(QStringLiteral("andere.vmo"));
    const Dialogs saved = Dialogs::current();
    const auto named = [other](QWidget *, const QString &, const QString &) { return other; };
    Dialogs::current().getOpenFileName = named;
    Dialogs::current().getSaveFileName = named;
    // Changes are thrown away, the reset is wanted.
    Dialogs::current().question
        = [](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons buttons,
              QMessageBox::StandardButton) {
              return buttons & QMessageBox::Discard ? QMessageBox::Discard : QMessageBox::Yes;
          };
    act("saveAsAct")->trigger();
    QVERIFY(QFileInfo::exists(other));

    child<QCheckBox>("keepPathField")->click();
    simulate();
    edit();
    probe()->setStartSpeedY(3e5);
    simulate();
    QCOMPARE(comparison()->count(), 1);
    scene()->startCalculation();
    QCOMPARE(comparison()->count(), 2);

    act(byOpening ? "openAct" : "resetAllAct")->trigger();
    Dialogs::current() = saved;
    QCOMPARE(comparison()->count(), 0);
    simulate();
    QCOMPARE(comparison()->count(), 0);
    for (QGraphicsItem *item : scene()->items()) {
        auto *path = dynamic_cast<QGraphicsPathItem *>(item);
        QVERIFY(!path || path == scene()->flightPathItem());
    }
    // Still kept from here on.
    scene()->startCalculation();
    QCOMPARE(comparison()->count(), 1);
}

// Flights that end at one point: their labels neither overlap one another
// nor any path end, and stay inside the view; "Alles zeigen" shows the kept
// paths too.
void TestMeasuringTools::keptLabelsStandApart()
{
    // Straight flights of 2000 steps of 0.6 px: 1200 px to the right, at
    // any speed.
    probe()->setAdaptiveStepLength(0.6);
    // A plate just above the ends.
    auto *plate = new StopperItem(QPointF(0, 0), QPointF(140, 0));
    scene()->addItem(plate);
    plate->setPos(1120, -14);
    w()->resize(1000, 700);
    child<QCheckBox>("keepPathField")->click();
    simulate();
    for (int i = 1; i <= 4; ++i) {
        probe()->setStartSpeedX(1e6 + i * 1e5);
        scene()->startCalculation();
    }
    // The last flight is short: the kept ones reach further.
    scene()->setSteps(200);
    scene()->startCalculation();
    QCOMPARE(comparison()->count(), 5);
    GraphicsView *view = w()->graphicsView();
    const auto check = [&](const char *where, bool plateInView) {
        QCoreApplication::processEvents();
        const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
        QList<QRectF> ends;
        for (int i = 0; i < comparison()->count(); ++i) {
            const QPointF end = comparison()->keptEnd(i);
            ends << QRectF(end - QPointF(2, 2), QSizeF(4, 4));
        }
        ends << QRectF(probe()->pathPositions().last() - QPointF(2, 2), QSizeF(4, 4));
        for (int i = 0; i < comparison()->count(); ++i) {
            const QRectF label = comparison()->keptLabelRect(i);
            QVERIFY2(visible.contains(label), where);
            for (const QRectF &end : std::as_const(ends))
                QVERIFY2(!label.intersects(end), where);
            for (int j = 0; j < i; ++j)
                QVERIFY2(!label.intersects(comparison()->keptLabelRect(j)), where);
            if (plateInView)
                QVERIFY2(!label.intersects(plate->sceneBoundingRect()), where);
        }
    };
    // The ends lie far to the right, outside the view.
    view->setZoom(1);
    view->centerOn(0, 0);
    check("ends outside the view", false);
    act("showAllAct")->trigger();
    const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
    for (int i = 0; i < comparison()->count(); ++i)
        QVERIFY(visible.contains(comparison()->keptPath(i).elementAt(0))
            && visible.contains(comparison()->keptPath(i).currentPosition()));
    check("all shown", true);
}

// A kept flight holds only its drawn form: an electron circling some 130
// times on one circle is kept as one circle of a few dozen segments, not as
// its 400,000 points nor thousands of chords, and a kept path holds no
// computed points of its own.
void TestMeasuringTools::keptPathIsItsDrawnForm()
{
    auto *field = new HomoBFieldItem(QRectF(0, 0, 320, 320));
    scene()->addItem(field);
    field->setPos(-160, -60);
    field->setFluxDensity(1.1386727e-3);
    scene()->setMeterPerPx(0.0005);
    scene()->setSteps(400000);
    scene()->setIntegrationMethod(Exact::Method::Exact);
    probe()->setStartSpeedX(1e7);
    probe()->setAdaptiveStepLength(0.2);
    child<QCheckBox>("keepPathField")->click();
    simulate();
    const QList<QPointF> flown = probe()->pathPositions();
    QCOMPARE(flown.size(), 400000);
    scene()->startCalculation();
    QCOMPARE(comparison()->count(), 1);
    const QPainterPath kept = comparison()->keptPath(0);
    // One turn of 628 px in segments of some 14 px, a few more where the
    // scene's tiles cut it.
    QVERIFY2(kept.elementCount() <= 400, qPrintable(QString::number(kept.elementCount())));
    QVERIFY(kept.elementCount() >= 30);
    // On the circle the electron flies: r = m v / (q B), 0.05 m = 100 px,
    // about the point 100 px below the start.
    const double radius = 9.10938188e-31 * 1e7 / (1.6e-19 * 1.1386727e-3) / 0.0005;
    QVERIFY(std::abs(radius - 100) < 0.1);
    for (int e = 0; e < kept.elementCount(); ++e) {
        const QPointF p = QPointF(kept.elementAt(e)) - QPointF(0, radius);
        QVERIFY(std::abs(std::hypot(p.x(), p.y()) - radius) < 0.5);
    }
    for (QGraphicsItem *item : scene()->items()) {
        auto *path = dynamic_cast<TiledPathItem *>(item);
        if (path && path != scene()->flightPathItem())
            QVERIFY(!path->hasComputedPath());
    }
}

void TestMeasuringTools::keptPathsAreLimited()
{
    comparison()->setKeepPath(true);
    simulate();
    for (int i = 1; i <= 8; ++i) {
        probe()->setStartSpeedY(i * 1e5);
        scene()->startCalculation();
    }
    QCOMPARE(comparison()->count(), ComparisonPaths::maxKept);
    // The oldest went first: the first kept is the run with vy = 2e5 m/s.
    QCOMPARE(comparison()->keptLabel(0),
        QStringLiteral("m = 9.11e-31 kg, q = -1.6e-19 As, 1.02e+06 m/s"));
    QVERIFY(comparison()->keptLabel(5).endsWith(QStringLiteral(", 1.22e+06 m/s")));
    QSet<QRgb> colours;
    for (int i = 0; i < comparison()->count(); ++i)
        colours.insert(comparison()->keptColour(i).rgb());
    QCOMPARE(colours.size(), ComparisonPaths::maxKept);
}

void TestMeasuringTools::keptPathsAreNotSaved()
{
    const auto records = [this] {
        QList<QVariant> all = scene()->toData();
        all += probe()->toData();
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        s << all << int(scene()->sortedFieldItems().size());
        return b;
    };
    simulate();
    // A second run of the same arrangement: the first one's duration went
    // through the duration field, whose minimum of 1 s rounds it up.
    scene()->startCalculation();
    const QByteArray before = records();
    comparison()->setKeepPath(true);
    scene()->startCalculation();
    QCOMPARE(comparison()->count(), 1);
    QCOMPARE(records(), before);
}

void TestMeasuringTools::vectorsFollowTheAnimation()
{
    // A proton entering a magnetic field out of the plane after an electric one.
    auto *e = new HomoEFieldItem(QRectF(0, 0, 100, 100));
    scene()->addItem(e);
    e->setPos(-10, -50);
    e->setFieldPower(1e4);
    probe()->setMasse(Particles::all().at(2).mass);
    probe()->setCharge(Particles::all().at(2).charge);
    probe()->setStartSpeedX(1e5);
    auto *box = child<QCheckBox>("vectorsVisibleField");
    box->click();
    QVERIFY(vectors()->vectorsVisible());
    simulate();
    VectorArrowItem *v = vectors()->arrow(ProbeVectorDisplay::Velocity);
    VectorArrowItem *fel = vectors()->arrow(ProbeVectorDisplay::Electric);
    VectorArrowItem *fl = vectors()->arrow(ProbeVectorDisplay::Lorentz);
    QVERIFY(v->isVisible());
    QCOMPARE(v->label(), QStringLiteral("v"));
    QCOMPARE(fel->label(), QStringLiteral("F_el"));
    QCOMPARE(fl->label(), QStringLiteral("F_L"));
    QVERIFY(!fl->isVisible()); // no magnetic field
    // Positive charge, rotation 0: the electric force points down the screen.
    QVERIFY(fel->isVisible());
    QVERIFY(std::abs(fel->vector().x()) < 1e-9 && fel->vector().y() > 0);
    QVERIFY(std::abs(fel->vector().y() - 60) < 1e-9); // the same force all the run
    // Halfway through the animation the arrows sit on the probe and show
    // the recorded point of that time.
    QTimeLine *line = scene()->timeLine();
    line->setCurrentTime(line->duration() / 2);
    const qsizetype i = vectors()->shownIndex();
    const QList<double> &t = probe()->pathTimes();
    QVERIFY(i > 0 && i < t.size() - 1);
    QVERIFY(std::abs(t.at(i) - line->currentValue() * t.last()) <= t.at(i + 1) - t.at(i - 1));
    QCOMPARE(v->pos(), probe()->pos() + QPointF(0.5, 0.5));
    const QPointF vel(probe()->pathSpeedsX().at(i), probe()->pathSpeedsY().at(i));
    QVERIFY(std::abs(v->vector().x() - 60 * vel.x() / vectors()->run().maxVelocity) < 1e-9);
    QVERIFY(v->vector().y() > 0); // pushed downwards meanwhile
    // Switched off: gone.
    box->click();
    QVERIFY(!v->isVisible() && !fel->isVisible());
}

void TestMeasuringTools::vectorsOnlyInSimulation()
{
    vectors()->setVectorsVisible(true);
    simulate();
    VectorArrowItem *v = vectors()->arrow(ProbeVectorDisplay::Velocity);
    QVERIFY(v->isVisible());
    edit();
    QVERIFY(!v->isVisible());
    simulate();
    QVERIFY(v->isVisible());
}

void TestMeasuringTools::evaluationGroup()
{
    auto *group = child<QGroupBox>("evaluationGroup");
    QCOMPARE(group->title(), QStringLiteral("Auswertung"));
    auto *time = child<QLabel>("evaluationFlightTime");
    auto *fitted = child<QLabel>("evaluationFittedRadius");
    QCOMPARE(time->text(), QStringLiteral("keine Daten"));
    auto *field = new HomoBFieldItem(QRectF(0, 0, 400, 400));
    scene()->addItem(field);
    field->setPos(-200, -200);
    field->setFluxDensity(1e-3);
    simulate();
    QCOMPARE(time->text(), formatGeneral(probe()->pathTimes().last(), 6) + QStringLiteral(" s"));
    QVERIFY(fitted->text().endsWith(QStringLiteral(" m")));
    QCOMPARE(
        child<QLabel>("evaluationEnd")->text(), QStringLiteral("maximale Schrittanzahl erreicht"));
    // Without the field the flight is straight: no circle.
    edit();
    delete field;
    simulate();
    QCOMPARE(fitted->text(), QStringLiteral("–"));
    QCOMPARE(child<QLabel>("evaluationDeflection")->text(), QStringLiteral("0 px = 0 m"));
}

void TestMeasuringTools::measuring_data()
{
    QTest::addColumn<double>("meterPerPx");
    QTest::addColumn<bool>("simulation");
    QTest::newRow("1 mm, editing") << 0.001 << false;
    QTest::newRow("0.5 mm, simulation") << 0.0005 << true;
}

void TestMeasuringTools::measuring()
{
    QFETCH(double, meterPerPx);
    QFETCH(bool, simulation);
    scene()->setMeterPerPx(meterPerPx);
    if (simulation)
        simulate();
    GraphicsView *view = w()->graphicsView();
    QAction *measureAct = act("measureAct");
    QCOMPARE(measureAct->text(), QStringLiteral("Messen"));
    QVERIFY(child<QToolBar>("modeToolBar")->actions().contains(measureAct));
    measureAct->trigger();
    auto *tool = scene()->findChild<MeasureTool *>();
    QVERIFY(tool->isActive());
    const int itemsBefore = scene()->items().size();
    // 30 px right and 40 px up on the screen: 50 px at 53.13 degrees.
    const QPoint a = view->mapFromScene(QPointF(10, 10));
    const QPoint b = view->mapFromScene(QPointF(40, -30));
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, a);
    QTest::mouseMove(view->viewport(), (a + b) / 2);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, b);
    const Measurement::Result r = tool->lastMeasurement();
    const double px = std::hypot(QPointF(view->mapToScene(b) - view->mapToScene(a)).x(),
        QPointF(view->mapToScene(b) - view->mapToScene(a)).y());
    QCOMPARE(r.pixels, px);
    QVERIFY(std::abs(r.pixels - 50) < 1.5);
    QCOMPARE(r.metres, r.pixels * meterPerPx);
    QVERIFY(std::abs(r.angle - 53.13) < 2);
    QCOMPARE(w()->statusBar()->currentMessage(), MeasureTool::textFor(r));
    QVERIFY(tool->lineItem()->isVisible());
    // The drag measured only: nothing was drawn, moved or placed.
    QCOMPARE(scene()->items().size(), itemsBefore);
    QCOMPARE(probe()->pos(), QPointF(0, 0));
    // Switched off, the line goes.
    measureAct->trigger();
    QVERIFY(!tool->isActive());
    QVERIFY(!tool->lineItem()->isVisible());
}

VEMO_TEST_MAIN(TestMeasuringTools)
#include "tst_measuringtools.moc"

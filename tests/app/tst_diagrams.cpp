#include "nativefiles.h"
#include "testsupport.h"

#include "app/dialogs.h"
#include "app/vemo.h"
#include "core/nativenames.h"
#include "core/plotdata.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/diagramwidget.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimeLine>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>

// The diagrams of the last flight: the plotted points are the recorded ones
// (thinned, extremes kept), the marker follows the animation, the exports
// write what is shown.
class TestDiagrams : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plotEqualsRecord_data();
    void plotEqualsRecord();
    void secondCurveAndUnits();
    void markerFollowsTimeLine();
    void exports();
    void contextMenuExports();
    void dockInSimulationMode();
    void markerWaitsBehindAnotherTab();
    void constantIsFlat();
    void dockLeavesWithRefusedCalculation();
};

namespace {

// A slanted field makes every quantity change over the flight.
void prepare(SimulScene &scene, int steps)
{
    auto *e = new HomoEFieldItem(QRectF(0, 0, 400, 300));
    scene.addItem(e);
    e->setPos(-200, -150);
    e->setRotation(30);
    e->setFieldPower(2e3);
    scene.setSteps(steps);
    scene.setMeterPerPx(0.001);
    scene.probeItem()->setStartSpeedX(3e6);
    scene.probeItem()->setAdaptiveStepLength(0.001);
    scene.startCalculation();
}

// Opens the diagram's context menu and picks its entry 'entry' (from 0), as
// a user would with the keys.
void chooseFromContextMenu(DiagramWidget &diagram, int entry)
{
    QTimer::singleShot(0, &diagram, [entry] {
        QWidget *menu = QApplication::activePopupWidget();
        if (!menu)
            return;
        for (int i = 0; i <= entry; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(50, 50), diagram.mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(&diagram, &event);
}

} // namespace

void TestDiagrams::plotEqualsRecord_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("quantity");
    QTest::newRow("500 points, x") << 500 << int(PlotData::Quantity::X);
    QTest::newRow("300000 points, vy") << 300000 << int(PlotData::Quantity::SpeedY);
    QTest::newRow("300000 points, E_kin") << 300000 << int(PlotData::Quantity::KineticEnergy);
}

void TestDiagrams::plotEqualsRecord()
{
    QFETCH(int, steps);
    QFETCH(int, quantity);
    SimulScene scene;
    DiagramWidget diagram(&scene);
    prepare(scene, steps);
    diagram.firstChoice()->setCurrentIndex(quantity);
    const GraphicsEllipseItem *probe = scene.probeItem();
    const qsizetype n = probe->pathTimes().size();
    QCOMPARE(n, qsizetype(steps));
    const PlotData::Flight flight { probe->pathPositions(), probe->pathSpeedsX(),
        probe->pathSpeedsY(), probe->pathTimes(), scene.meterPerPx(), probe->masse(0) };
    const QList<double> values = PlotData::values(flight, PlotData::Quantity(quantity));

    const QList<QPointF> points = diagram.series(0)->points();
    const QList<qsizetype> &indices = diagram.plottedIndices(0);
    QCOMPARE(points.size(), indices.size());
    QVERIFY(points.size() <= DiagramWidget::maxPlotPoints);
    if (n <= DiagramWidget::maxPlotPoints)
        QCOMPARE(points.size(), n);
    const double tf = diagram.timeScale();
    const double vf = diagram.valueScale(0);
    for (qsizetype k = 0; k < points.size(); ++k) {
        const qsizetype j = indices.at(k);
        QCOMPARE(points.at(k).x(), probe->pathTimes().at(j) / tf);
        QCOMPARE(points.at(k).y(), values.at(j) / vf);
    }
    // The extremes of the record are plotted, and so are both ends.
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    QVERIFY(indices.contains(lo - values.begin()));
    QVERIFY(indices.contains(hi - values.begin()));
    QCOMPARE(indices.first(), qsizetype(0));
    QCOMPARE(indices.last(), n - 1);
    // The axis shows them all.
    QVERIFY(diagram.valueAxis(0)->min() <= *lo / vf);
    QVERIFY(diagram.valueAxis(0)->max() >= *hi / vf);
}

void TestDiagrams::secondCurveAndUnits()
{
    SimulScene scene;
    DiagramWidget diagram(&scene);
    prepare(scene, 2000);
    diagram.firstChoice()->setCurrentIndex(int(PlotData::Quantity::Speed));
    diagram.secondChoice()->setCurrentIndex(1 + int(PlotData::Quantity::KineticEnergy));
    // 3e6 m/s and some 1e-17 J, over some 1e-10 s.
    QCOMPARE(diagram.valueAxis(0)->titleText(), QStringLiteral("|v| in Mm/s"));
    // (gamma - 1) m c^2 of an electron near 3e6 m/s: some 4e-18 J.
    QCOMPARE(diagram.valueAxis(1)->titleText(), QStringLiteral("E_kin in aJ"));
    QVERIFY(diagram.timeAxis()->titleText().endsWith(QStringLiteral("s")));
    QVERIFY(diagram.series(1)->isVisible());
    QCOMPARE(diagram.series(1)->count(), 2000);
    // None for the second: its curve goes.
    diagram.secondChoice()->setCurrentIndex(0);
    QVERIFY(!diagram.series(1)->isVisible());
    QCOMPARE(diagram.series(1)->count(), 0);
}

void TestDiagrams::markerFollowsTimeLine()
{
    SimulScene scene;
    DiagramWidget diagram(&scene);
    diagram.show();
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    prepare(scene, 2000);
    const double total = scene.probeItem()->pathTimes().last();
    QTimeLine *line = scene.timeLine();
    for (int ms : { line->duration() / 4, line->duration() / 2, line->duration() }) {
        line->setCurrentTime(ms);
        const QList<QPointF> marker = diagram.marker()->points();
        QCOMPARE(marker.size(), 2);
        const double t = line->currentValue() * total / diagram.timeScale();
        QCOMPARE(marker.at(0).x(), t);
        QCOMPARE(marker.at(1).x(), t);
        QCOMPARE(marker.at(0).y(), diagram.valueAxis(0)->min());
        QCOMPARE(marker.at(1).y(), diagram.valueAxis(0)->max());
    }
    // A new run starts the marker at 0 again.
    scene.startCalculation();
    QCOMPARE(diagram.marker()->points().at(0).x(), 0.0);

    // Hidden (another dock tab in front), the diagram lets the marker be;
    // shown again, the marker stands where the animation is.
    diagram.hide();
    line->setCurrentTime(line->duration() / 2);
    QCOMPARE(diagram.marker()->points().at(0).x(), 0.0);
    diagram.show();
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    const double half
        = line->currentValue() * scene.probeItem()->pathTimes().last() / diagram.timeScale();
    QVERIFY(half > 0);
    QCOMPARE(diagram.marker()->points().at(0).x(), half);
}

void TestDiagrams::exports()
{
    SimulScene scene;
    DiagramWidget diagram(&scene);
    diagram.resize(400, 300);
    prepare(scene, 300);
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("flug.csv"));
    QVERIFY(diagram.exportData(csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.first(), QByteArray("t_s,x_m,y_m"));
    // Every recorded point, not only the plotted ones, and a final newline.
    QCOMPARE(lines.size(), 300 + 2);
    const QList<QByteArray> last = lines.at(300).split(',');
    QCOMPARE(last.at(0).toDouble(), scene.probeItem()->pathTimes().last());
    QCOMPARE(last.at(1).toDouble(), scene.probeItem()->pathPositions().last().x() * 0.001);
    // The spreadsheet form: the same numbers with semicolons and decimal
    // commas, and the note that y grows downwards.
    const QString sheet = dir.filePath(QStringLiteral("tabelle.csv"));
    QVERIFY(diagram.exportData(sheet, FlightTableForm::Spreadsheet));
    QFile sheetFile(sheet);
    QVERIFY(sheetFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = sheetFile.readAll().split('\n');
    QCOMPARE(rows.first(), QByteArray("t_s;x_m;y_m (y down, as on screen)"));
    QCOMPARE(rows.size(), 300 + 2);
    const QLocale german(QLocale::German, QLocale::Germany);
    for (int j = 1; j <= 300; ++j) {
        const QList<QByteArray> cells = rows.at(j).split(';');
        QCOMPARE(cells.size(), 3);
        const QPointF p = scene.probeItem()->pathPositions().at(j - 1);
        const double expected[3]
            = { scene.probeItem()->pathTimes().at(j - 1), p.x() * 0.001, p.y() * 0.001 };
        for (int c = 0; c < 3; ++c) {
            QVERIFY(!cells.at(c).contains('.'));
            bool ok = false;
            QCOMPARE(german.toDouble(QString::fromLatin1(cells.at(c)), &ok), expected[c]);
            QVERIFY(ok);
        }
    }
    const QString png = dir.filePath(QStringLiteral("flug.png"));
    QVERIFY(diagram.exportPicture(png));
    QImage image(png);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 100);
    // A place that cannot be written reports failure.
    QVERIFY(!diagram.exportData(dir.filePath(QStringLiteral("kein/ordner/flug.csv"))));
}

void TestDiagrams::contextMenuExports()
{
    SimulScene scene;
    DiagramWidget diagram(&scene);
    diagram.resize(400, 300);
    diagram.show();
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    prepare(scene, 300);
    QTemporaryDir dir;
    QStringList asked;
    diagram.askFileName = [&](QWidget *, const QString &caption, const QString &filter) {
        asked << caption + QLatin1Char('|') + filter;
        return dir.filePath(filter.contains(QLatin1String("png"))
                ? QStringLiteral("d.png")
                : (filter.contains(QLatin1String("Semikolon")) ? QStringLiteral("s.csv")
                                                               : QStringLiteral("d.csv")));
    };
    QStringList warnings;
    diagram.warn = [&](QWidget *, const QString &, const QString &text) { warnings << text; };
    for (int entry = 0; entry < 3; ++entry)
        chooseFromContextMenu(diagram, entry);
    QCOMPARE(asked,
        (QStringList { QStringLiteral("Diagramm exportieren|PNG-Bilder (*.png)"),
            QStringLiteral("Daten exportieren|CSV-Tabellen (*.csv)"),
            QStringLiteral("Daten exportieren|CSV-Tabellen für Tabellenkalkulation, Semikolon "
                           "und Dezimalkomma (*.csv)") }));
    QVERIFY(warnings.isEmpty());
    QVERIFY(!QImage(dir.filePath(QStringLiteral("d.png"))).isNull());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("d.csv"))));
    QFile sheet(dir.filePath(QStringLiteral("s.csv")));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    QVERIFY(sheet.readLine().startsWith("t_s;"));

    // An existing file whose name is no valid text (0xFF in UTF-8), chosen
    // in the dialog that hands over its text with U+FFFD for the lost byte,
    // is replaced by its bytes; a text that fits two such files writes
    // neither.
    const QByteArray folder = QFile::encodeName(dir.path());
    const QList<QByteArray> files { "d\xff.png", "d\xff.csv", "s\xff.csv" };
    const QList<QByteArray> starts { "\x89PNG", "t_s,", "t_s;" };
    int entry = 0;
    diagram.askFileName = [&](QWidget *, const QString &, const QString &) {
        return QFile::decodeName(folder + '/' + files.at(entry));
    };
    for (entry = 0; entry < 3; ++entry) {
        NativeNames::forgetAll();
        QVERIFY(writeNativeFile(folder + '/' + files.at(entry), QByteArray("alt")));
        chooseFromContextMenu(diagram, entry);
        QCOMPARE(warnings, QStringList());
        QVERIFY(readNativeFile(folder + '/' + files.at(entry)).startsWith(starts.at(entry)));
    }
    QCOMPARE(folderEntries(folder),
        (QList<QByteArray> { "d.csv", "d.png", "d\xff.csv", "d\xff.png", "s.csv", "s\xff.csv" }));

    entry = 0;
    QVERIFY(writeNativeFile(folder + "/d\xff.png", QByteArray("alt")));
    QVERIFY(writeNativeFile(folder + "/d\xfe.png", QByteArray("alt")));
    NativeNames::forgetAll();
    chooseFromContextMenu(diagram, entry);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().endsWith(
                 QStringLiteral("\nmehrere Einträge des Ordners tragen diesen Namen")),
        qPrintable(warnings.first()));
    QCOMPARE(readNativeFile(folder + "/d\xff.png"), QByteArray("alt"));
    QCOMPARE(readNativeFile(folder + "/d\xfe.png"), QByteArray("alt"));
}

void TestDiagrams::dockInSimulationMode()
{
    vemo window;
    window.simulScene()->setSteps(500);
    window.simulScene()->probeItem()->setStartSpeedX(1e6);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("diagramDock"));
    auto *data = window.findChild<QDockWidget *>(QStringLiteral("dataDock"));
    QVERIFY(dock);
    QCOMPARE(dock->windowTitle(), QStringLiteral("Diagramme"));
    QVERIFY(!dock->isVisible());
    window.findChild<QAction *>(QStringLiteral("simulModeAct"))->trigger();
    QVERIFY(waitForCalculation(window.simulScene()));
    QVERIFY(window.dockWidgetArea(dock) == Qt::LeftDockWidgetArea);
    QVERIFY(window.tabifiedDockWidgets(data).contains(dock));
    auto *diagram = dock->findChild<DiagramWidget *>();
    QCOMPARE(diagram->series(0)->count(), 500);
    window.findChild<QAction *>(QStringLiteral("editModeAct"))->trigger();
    QVERIFY(!dock->isVisible());
    // Back in simulation mode it is where it was, in the same tab group.
    window.findChild<QAction *>(QStringLiteral("simulModeAct"))->trigger();
    QVERIFY(waitForCalculation(window.simulScene()));
    QVERIFY(dock->isVisible());
    QVERIFY(window.tabifiedDockWidgets(data).contains(dock));
}

// A dock tab behind another is still "visible" to the toolkit, only covered:
// its diagram leaves the marker while covered and catches up when its tab
// is clicked.
void TestDiagrams::markerWaitsBehindAnotherTab()
{
    vemo window;
    SimulScene *scene = window.simulScene();
    scene->setSteps(500);
    scene->probeItem()->setStartSpeedX(1e6);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction *>(QStringLiteral("simulModeAct"))->trigger();
    QVERIFY(waitForCalculation(window.simulScene()));
    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("diagramDock"));
    auto *data = window.findChild<QDockWidget *>(QStringLiteral("dataDock"));
    data->raise();
    QCoreApplication::processEvents();
    auto *diagram = dock->findChild<DiagramWidget *>();
    QVERIFY(diagram->visibleRegion().isEmpty());
    QCOMPARE(diagram->marker()->points().at(0).x(), 0.0);

    QTimeLine *line = scene->timeLine();
    line->setCurrentTime(line->duration() / 2);
    QCOMPARE(diagram->marker()->points().at(0).x(), 0.0);

    QTabBar *tabs = nullptr;
    int index = -1;
    for (QTabBar *bar : window.findChildren<QTabBar *>()) {
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) == QStringLiteral("Diagramme")) {
                tabs = bar;
                index = i;
            }
        }
    }
    QVERIFY(tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCoreApplication::processEvents();
    QVERIFY(!diagram->visibleRegion().isEmpty());
    const double half
        = line->currentValue() * scene->probeItem()->pathTimes().last() / diagram->timeScale();
    QVERIFY(half > 0);
    QCOMPARE(diagram->marker()->points().at(0).x(), half);
}

// The fine-beam tube: the electron circles at constant speed. "|v|" gets its
// curve, its own axis and unit after another quantity; it and E_kin,
// constant up to round-off, are flat lines on an axis at least a small
// share of their value wide.
void TestDiagrams::constantIsFlat()
{
    vemo window;
    SimulScene *scene = window.simulScene();
    auto *field = new HomoBFieldItem(QRectF(0, 0, 320, 320));
    scene->addItem(field);
    field->setPos(-160, -60);
    field->setFluxDensity(1.1386727e-3);
    scene->setMeterPerPx(0.0005);
    scene->setSteps(4000);
    scene->setIntegrationMethod(Exact::Method::Exact);
    GraphicsEllipseItem *probe = scene->probeItem();
    probe->setStartSpeedX(1e7);
    probe->setAdaptiveStepLength(0.2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction *>(QStringLiteral("simulModeAct"))->trigger();
    QVERIFY(waitForCalculation(window.simulScene()));
    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("diagramDock"));
    dock->raise();
    auto *diagram = dock->findChild<DiagramWidget *>();
    QComboBox *choice = diagram->firstChoice();
    // With the keys: to the first entry, then down to the quantity.
    const auto choose = [&](PlotData::Quantity q) {
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Home);
        for (int i = 0; i < int(q); ++i)
            QTest::keyClick(choice, Qt::Key_Down);
        QCoreApplication::processEvents();
    };
    choose(PlotData::Quantity::SpeedY);
    QCOMPARE(choice->currentIndex(), int(PlotData::Quantity::SpeedY));
    struct Case
    {
        PlotData::Quantity quantity;
        QString title;
        double value;
    };
    // |v| = 1e7 m/s; E_kin = (gamma - 1) m c^2 at 1e7 m/s, some 45.6 aJ.
    const double c = 299792458.0;
    const double gamma = 1 / std::sqrt(1 - 1e14 / (c * c));
    const Case cases[] = { { PlotData::Quantity::Speed, QStringLiteral("|v| in Mm/s"), 1e7 },
        { PlotData::Quantity::KineticEnergy, QStringLiteral("E_kin in aJ"),
            (gamma - 1) * 9.10938188e-31 * c * c } };
    for (const Case &k : cases) {
        choose(k.quantity);
        QCOMPARE(diagram->valueAxis(0)->titleText(), k.title);
        QVERIFY(diagram->series(0)->isVisible());
        const QList<QPointF> points = diagram->series(0)->points();
        QVERIFY(points.size() > 100);
        const double f = diagram->valueScale(0);
        const double lo = diagram->valueAxis(0)->min();
        const double hi = diagram->valueAxis(0)->max();
        double top = points.first().y(), bottom = top;
        for (const QPointF &p : points) {
            QVERIFY2(p.y() >= lo && p.y() <= hi, qPrintable(k.title));
            top = std::max(top, p.y());
            bottom = std::min(bottom, p.y());
        }
        // The value itself, within the rounding of the flight.
        QVERIFY(std::abs(points.first().y() * f - k.value) <= 1e-6 * k.value);
        // An axis a few per cent of the value wide; the curve flat in it.
        QVERIFY2(hi - lo >= PlotData::kFlatShare * 0.99 * std::abs(k.value / f),
            qPrintable(QStringLiteral("%1: %2 .. %3").arg(k.title).arg(lo).arg(hi)));
        QVERIFY(hi - lo <= 0.1 * std::abs(k.value / f));
        QVERIFY(top - bottom <= 1e-3 * (hi - lo));
    }
}

// A calculation refused (mass 0) goes back to edit mode, and the diagrams,
// a dock of simulation mode, do not stay.
void TestDiagrams::dockLeavesWithRefusedCalculation()
{
    const Dialogs saved = Dialogs::current();
    QStringList messages;
    Dialogs::current().critical
        = [&messages](QWidget *, const QString &title, const QString &) { messages << title; };
    vemo window;
    window.simulScene()->probeItem()->setMasse(0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction *>(QStringLiteral("simulModeAct"))->trigger();
    QVERIFY(waitForCalculation(window.simulScene()));
    Dialogs::current() = saved;
    QCOMPARE(messages.size(), 1);
    QCOMPARE(window.windowMode(), vemo::EditMode);
    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("diagramDock"));
    QVERIFY(!dock->isVisible());
    QVERIFY(window.findChild<QDockWidget *>(QStringLiteral("probeDock"))->isVisible());
}

VEMO_TEST_MAIN(TestDiagrams)
#include "tst_diagrams.moc"

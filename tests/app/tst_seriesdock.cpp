/*
 * Drives the series dock of a real main window with key strokes and mouse clicks, then checks what
 * the widgets, the scene's records and the written files hold. init() gives every test a new
 * window, and most tests go on through openExample(), which loads an example, switches to
 * simulation mode and opens the dock. The settings are entered next, and runSeries() starts the
 * series and waits for its end, because a series runs while the event loop goes on. Measured
 * values are compared with the same computation done directly by the core, and settings with the
 * series record that the scene keeps and the file stores. Fields are named in that record by their
 * index in the stacking order, so the editing tests compare kind and position instead of numbers.
 */
#include "testsupport.h"

#include "app/vemo.h"
#include "core/arrangementfile.h"
#include "core/flightrun.h"
#include "core/numbertext.h"
#include "core/series.h"
#include "filecontents.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "widgets/dockform.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/serieswidget.h"
#include "widgets/wholespinbox.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoStack>
#include <QGraphicsItem>

#include <cmath>
#include <memory>

// The "Messreihe" dock in the window, driven through its widgets: the
// fine-beam tube's r(U) with its power law, the linearised r² against U and
// its q/m, both CSV exports, cancel, and the refusal of a series the
// arrangement cannot run.
class TestSeriesDock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each of the test slots, so no test sees the
    // window, undo stack or series of another.
    void init();
    void cleanup();
    void actionFollowsTheMode();
    void radiusAgainstVoltage();
    void linearisedGivesTheChargeToMassRatio();
    void exportsBothForms();
    void cancelStops();
    void refusedWithReason();
    void beamIsNamed();
    void fieldsFollowEditing();
    void seriesFileRoundTrip();
    void settingsKeptWithTheFile();
    void settingUpASeriesModifiesTheArrangement();

private:
    // Helpers stand outside the slots section, since Qt Test would run a private slot without
    // arguments as a test of its own.
    void openExample(const char *name);
    void typeInto(QAbstractSpinBox *box, const QString &keys);
    void chooseByKeys(QComboBox *box, int index);
    void runSeries();
    QStringList namedFields(const QList<QVariant> &series) const;
    void setUpWienSeries();

    // Owns the window and with it the widget tree; m_form is only a pointer to a child in that
    // tree and is valid as long as the window lives.
    std::unique_ptr<vemo> m_window;
    SeriesWidget *m_form = nullptr;
};

// The window is shown and exposed before a test starts, because the helpers send real key and
// mouse events and the tests ask for visibility, which a hidden window would not give.
void TestSeriesDock::init()
{
    initVemoResources();
    m_window = std::make_unique<vemo>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_form = m_window->findChild<SeriesWidget *>();
    QVERIFY(m_form);
}

void TestSeriesDock::cleanup()
{
    // Destroying the window deletes the form with it, so the pointer is cleared as well and the
    // next init() looks up a new one.
    m_window.reset();
    m_form = nullptr;
}

// Takes an example from file to open dock. The records go straight into the scene, not through the
// window's own file opening, which settingUpASeriesModifiesTheArrangement() uses instead. A test
// that opens a second example returns to edit mode first, so that the switch to simulation mode
// and the opening of the dock happen again.
void TestSeriesDock::openExample(const char *name)
{
    QFile file(
        QStringLiteral(VEMO_EXAMPLES_DIR "/") + QLatin1String(name) + QStringLiteral(".vmo"));
    ArrangementRecords records;
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(readArrangement(&file, &records));
    openArrangement(m_window->simulScene(), records);
    m_window->findChild<QAction *>(QStringLiteral("simulModeAct"))->trigger();
    // The calculation has to be over before the mode is compared and the series action is expected
    // to be enabled.
    QVERIFY(waitForCalculation(m_window->simulScene()));
    QCOMPARE(m_window->windowMode(), vemo::SimulMode);
    QAction *act = m_window->findChild<QAction *>(QStringLiteral("seriesAct"));
    QVERIFY(act && act->isEnabled());
    // In the timer tool bar of simulation mode too.
    auto *timerBar = m_window->findChild<QToolBar *>(QStringLiteral("timerToolBar"));
    QVERIFY(timerBar && timerBar->isVisible());
    QVERIFY(timerBar->actions().contains(act));
    act->trigger();
    QTRY_VERIFY(m_window->findChild<QDockWidget *>(QStringLiteral("seriesDock"))->isVisible());
}

// Enters a value as a user would: selecting everything makes the keys replace the old text, and
// Return ends the editing, so the box takes the typed text over. Calling a setter would leave out
// the parsing of the text.
void TestSeriesDock::typeInto(QAbstractSpinBox *box, const QString &keys)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
}

// Home goes to the first entry and each Down one further, so index 3 takes three key strokes.
// Unlike setCurrentIndex(), keys also make the box emit activated(), as a user's choice does. The
// comparison at the end catches a list that is too short or an entry that was skipped.
void TestSeriesDock::chooseByKeys(QComboBox *box, int index)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), index);
}

// A check box without text is clicked on its box, at its left end.
void clickIndicator(QCheckBox *box)
{
    // Without a position mouseClick() takes the centre of the widget, which in a wide box lies
    // away from the indicator; 6 pixels from the left at half height lies on it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void TestSeriesDock::runSeries()
{
    auto *start = m_form->findChild<QPushButton *>(QStringLiteral("seriesStartButton"));
    QVERIFY(start->isEnabled());
    // The spy has to exist before the click, or a series that ends quickly could emit its signal
    // unseen and the wait would run into its timeout.
    QSignalSpy finished(m_form, &SeriesWidget::finished);
    QTest::mouseClick(start, Qt::LeftButton);
    // The waiting macro keeps the event loop turning, which the series needs to report its end;
    // the 60 seconds are an upper limit and are used up only on failure.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QVERIFY(!m_form->running());
}

void TestSeriesDock::actionFollowsTheMode()
{
    QAction *act = m_window->findChild<QAction *>(QStringLiteral("seriesAct"));
    QVERIFY(act);
    // A new window has no series action to offer; openExample() then checks that simulation mode
    // enables it, and the way back to edit mode has to disable it and hide the open dock.
    QVERIFY(!act->isEnabled());
    openExample("fadenstrahlrohr");
    m_window->findChild<QAction *>(QStringLiteral("editModeAct"))->trigger();
    QVERIFY(!act->isEnabled());
    QTRY_VERIFY(!m_window->findChild<QDockWidget *>(QStringLiteral("seriesDock"))->isVisible());
}

void TestSeriesDock::radiusAgainstVoltage()
{
    openExample("fadenstrahlrohr");
    // The first choice is the accelerating voltage, the first measurement
    // the radius, the fit the power law.
    typeInto(m_form->findChild<ExpDoubleSpinBox *>(QStringLiteral("seriesFromField")), "100");
    typeInto(m_form->findChild<ExpDoubleSpinBox *>(QStringLiteral("seriesToField")), "400");
    typeInto(m_form->findChild<WholeSpinBox *>(QStringLiteral("seriesCountField")), "7");
    chooseByKeys(m_form->findChild<QComboBox *>(QStringLiteral("seriesFitField")), 3);
    // Reading the setup back shows that the typed text and the chosen entries arrived as values.
    // It is also the input of the comparison run below, so both series are computed from the same
    // settings.
    const Series::Setup setup = m_form->setup();
    QCOMPARE(setup.varied, Series::Varied::Voltage);
    QCOMPARE(setup.measured, Series::Measured::Radius);
    QCOMPARE(setup.from, 100.0);
    QCOMPARE(setup.to, 400.0);
    QCOMPARE(setup.count, 7);
    runSeries();

    // The core's series of the same records, value for value.
    const ArrangementRecords records
        = FlightRun::openedRecords(recordsOfScene(m_window->simulScene()));
    const Series::Result expected = Series::run(records, setup);
    QCOMPARE(m_form->result().points.size(), 7);
    QTableWidget *table = m_form->table();
    QCOMPARE(table->rowCount(), 7);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("U (V)"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("r (m)"));
    QLocale locale;
    // The table's numbers come without a group separator, so the expected text needs the same
    // option; otherwise a locale's thousands mark could make equal values differ as text. Both
    // sides use six digits.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(m_form->result().points.at(i).y, expected.points.at(i).y);
        QCOMPARE(table->item(i, 1)->text(), formatGeneral(expected.points.at(i).y, 6, locale));
    }
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("100"));
    QCOMPARE(m_form->measuredSeries()->count(), 7);
    // Seven values from 100 to 400 lie (400 - 100) / 6 = 50 apart, so the last one, index 6, is
    // 100 + 6 * 50 = 400: both ends belong to the series.
    QCOMPARE(m_form->measuredSeries()->at(6), QPointF(400, expected.points.at(6).y));
    // The power law and its curve through the range.
    const Series::FitResult law = Series::fit(expected.points, Series::Fit::Power);
    // The radius grows with the square root of the voltage, so the exponent is 0.5 in theory. The
    // fitted 0.500105 is 1.05e-4 off, inside the limit of 1e-3; the label is then held to exactly
    // these digits.
    QVERIFY(std::abs(law.exponent - 0.5) < 1e-3);
    QCOMPARE(m_form->shownFit().exponent, law.exponent);
    QVERIFY2(m_form->fitLabel()->text().contains(QStringLiteral("Exponent n = 0.500105")),
        qPrintable(m_form->fitLabel()->text()));
    QVERIFY(m_form->fitLabel()->text().contains(QStringLiteral("R² = ")));
    // The curve is drawn from far more points than the seven measured ones, so that it looks
    // smooth. Its middle point has to satisfy y = a * x^n with the fitted numbers.
    QVERIFY(m_form->fitSeries()->count() > 100);
    const QPointF mid = m_form->fitSeries()->at(m_form->fitSeries()->count() / 2);
    QVERIFY(std::abs(mid.y() - law.a * std::pow(mid.x(), law.exponent)) < 1e-12);
    auto *progress = m_form->findChild<QProgressBar *>(QStringLiteral("seriesProgress"));
    QCOMPARE(progress->value(), 7);
}

void TestSeriesDock::linearisedGivesTheChargeToMassRatio()
{
    openExample("fadenstrahlrohr");
    typeInto(m_form->findChild<ExpDoubleSpinBox *>(QStringLiteral("seriesFromField")), "100");
    typeInto(m_form->findChild<ExpDoubleSpinBox *>(QStringLiteral("seriesToField")), "400");
    // The run comes before the choice of fit and of the linearised form, because both only present
    // the result that is already there; result() still holds the plain radii afterwards.
    runSeries();
    // Proportional, then linearised: r² against U, with no new flights.
    chooseByKeys(m_form->findChild<QComboBox *>(QStringLiteral("seriesFitField")), 1);
    auto *linear = m_form->findChild<QCheckBox *>(QStringLiteral("seriesLinearisedField"));
    clickIndicator(linear);
    QVERIFY(linear->isChecked());
    // The power is the exponent applied to the measured value before plotting and fitting: 2 turns
    // r into r². The table keeps r and gets r² as a third column, and the plotted y must be the
    // square of the stored radius.
    QCOMPARE(m_form->shownPower(), 2.0);
    QCOMPARE(m_form->table()->columnCount(), 3);
    QCOMPARE(m_form->table()->horizontalHeaderItem(2)->text(), QStringLiteral("r^2 (m^2)"));
    const double r = m_form->result().points.at(0).y;
    QCOMPARE(m_form->measuredSeries()->at(0).y(), r * r);
    const Series::FitResult line = m_form->shownFit();
    QVERIFY(line.valid);
    QCOMPARE(line.fit, Series::Fit::Proportional);
    // r² = 2 m U / (q B²): q/m = 2 / (a B²), the file's own within 5e-4.
    const ArrangementRecords records
        = FlightRun::openedRecords(recordsOfScene(m_window->simulScene()));
    const double m = records.probe.at(Record::Probe::Masse).toDouble();
    // The charge may be negative, while the radius depends only on its magnitude, so the sign is
    // dropped before the ratio is formed.
    const double q = std::abs(records.probe.at(Record::Probe::Charge).toDouble());
    const double b = records.fields.at(0).at(Record::BField::FluxDensity).toDouble();
    // The slope of the line is a = 2 m / (q B²), solved here for q/m. With a = 1e-5 and b = 1e-3,
    // for instance, the ratio would be 2 / (1e-5 * 1e-6) = 2e11. The limit in the next check is
    // relative to q/m, as numbers of this size need.
    const double ratio = 2 / (line.a * b * b);
    QVERIFY2(std::abs(ratio - q / m) <= 5e-4 * q / m, qPrintable(QString::number(ratio)));
    QVERIFY(m_form->fitLabel()->text().contains(QStringLiteral("m^2/V")));
}

void TestSeriesDock::exportsBothForms()
{
    openExample("braunsche-roehre");
    // The voltage of field 1 against the hit point on the screen, field 2.
    chooseByKeys(m_form->findChild<QComboBox *>(QStringLiteral("seriesVariedField")), 6);
    auto *region = m_form->findChild<QComboBox *>(QStringLiteral("seriesRegionField"));
    // The region list offers only fields of the kind that the varied quantity belongs to: of this
    // tube's fields just the first one, an electric field. The number in front of the name is the
    // field's index plus one.
    QCOMPARE(region->count(), 1);
    QCOMPARE(region->currentText(), QStringLiteral("1. Elektrisches Feld"));
    typeInto(m_form->findChild<ExpDoubleSpinBox *>(QStringLiteral("seriesFromField")), "-300");
    typeInto(m_form->findChild<ExpDoubleSpinBox *>(QStringLiteral("seriesToField")), "300");
    typeInto(m_form->findChild<WholeSpinBox *>(QStringLiteral("seriesCountField")), "5");
    chooseByKeys(m_form->findChild<QComboBox *>(QStringLiteral("seriesMeasuredField")), 4);
    auto *plate = m_form->findChild<QComboBox *>(QStringLiteral("seriesPlateField"));
    QVERIFY(plate->isEnabled());
    chooseByKeys(plate, 1);
    QCOMPARE(plate->currentText(), QStringLiteral("2. Metallplatte"));
    // The list shows "2. Metallplatte" while the setup holds 1: the texts count the fields from
    // one, the setup from zero.
    QCOMPARE(m_form->setup().plate, 1);
    runSeries();
    // The five voltages are -300, -150, 0, 150 and 300, and at each of them the probe has to reach
    // the screen, so no row of the exported tables lacks its hit.
    for (const Series::Point &p : m_form->result().points)
        QVERIFY(p.valid);

    QTemporaryDir dir;
    QString asked;
    // Takes the place of the file dialog, which would otherwise wait for a user. The two exports
    // are told apart by their filter text: the one that mentions the semicolon goes to s.csv, the
    // other to p.csv.
    m_form->askFileName = [&](QWidget *, const QString &, const QString &filter) {
        asked = filter;
        return dir.filePath(filter.contains(QLatin1String("Semikolon")) ? QStringLiteral("s.csv")
                                                                        : QStringLiteral("p.csv"));
    };
    const struct
    {
        const char *button;
        FlightTableForm form;
        const char *file;
    } exports[] = { { "seriesExportButton", FlightTableForm::Plain, "p.csv" },
        { "seriesExportSpreadsheetButton", FlightTableForm::Spreadsheet, "s.csv" } };
    for (const auto &e : exports) {
        QTest::mouseClick(
            m_form->findChild<QPushButton *>(QLatin1String(e.button)), Qt::LeftButton);
        const QByteArray bytes = fileContent(dir.filePath(QLatin1String(e.file)));
        QCOMPARE(
            bytes, Series::csvTable(m_form->setup(), m_form->result().points, nullptr, 1, e.form));
        // One header line and five rows, each ended by a line feed, make six.
        QCOMPARE(bytes.count('\n'), 6);
    }
    // The plain form separates with commas and has a bare column name; the spreadsheet form
    // separates with semicolons and states the direction of y in the header. The -300 after it
    // shows that the rows start at the lower end.
    QVERIFY(fileContent(dir.filePath(QStringLiteral("p.csv"))).startsWith("U_V,y_hit_m\n"));
    QVERIFY(fileContent(dir.filePath(QStringLiteral("s.csv")))
                .startsWith("U_V;y_hit_m (y down, as on screen)\n-300;"));
}

void TestSeriesDock::cancelStops()
{
    openExample("fadenstrahlrohr");
    // Long flights, so that the series is still running when cancelled.
    m_window->simulScene()->setSteps(400000);
    typeInto(m_form->findChild<WholeSpinBox *>(QStringLiteral("seriesCountField")), "1000");
    auto *start = m_form->findChild<QPushButton *>(QStringLiteral("seriesStartButton"));
    auto *cancel = m_form->findChild<QPushButton *>(QStringLiteral("seriesCancelButton"));
    QSignalSpy finished(m_form, &SeriesWidget::finished);
    QTest::mouseClick(start, Qt::LeftButton);
    // The click returns with the series still under way, and the two buttons have swapped: start
    // is blocked so that no second series can begin, and cancel is available.
    QVERIFY(m_form->running());
    QVERIFY(!start->isEnabled());
    QVERIFY(cancel->isEnabled());
    // The window goes on answering while the flights are computed.
    QTest::qWait(50);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // A cancelled series ends with the same finished() signal as a complete one, and it comes
    // after the click, not within it, so the test waits here before it reads the result.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QVERIFY(m_form->result().cancelled);
    // A point counts as measured only if it is valid. Fewer than 1000 of them prove that the
    // cancel cut the series short; how many there are depends on the speed of the machine and is
    // left open.
    int measured = 0;
    for (const Series::Point &p : m_form->result().points)
        measured += p.valid ? 1 : 0;
    QVERIFY(measured < 1000);
    QVERIFY(m_form->noteLabel()->text().startsWith(QStringLiteral("Abgebrochen:")));
    QVERIFY(start->isEnabled());
    QVERIFY(!cancel->isEnabled());
}

void TestSeriesDock::refusedWithReason()
{
    openExample("fadenstrahlrohr");
    // The tube has no electric field.
    chooseByKeys(m_form->findChild<QComboBox *>(QStringLiteral("seriesVariedField")), 5);
    auto *region = m_form->findChild<QComboBox *>(QStringLiteral("seriesRegionField"));
    QCOMPARE(region->count(), 0);
    QVERIFY(!region->isEnabled());
    // The start button can still be clicked without a region. The refusal comes at the start, as a
    // note with the reason, and no series runs.
    QTest::mouseClick(
        m_form->findChild<QPushButton *>(QStringLiteral("seriesStartButton")), Qt::LeftButton);
    QVERIFY(!m_form->running());
    QCOMPARE(
        m_form->noteLabel()->text(), QStringLiteral("Die Anordnung hat kein elektrisches Feld."));
    // Logarithmic steps through 0 are refused as well.
    chooseByKeys(m_form->findChild<QComboBox *>(QStringLiteral("seriesVariedField")), 4);
    // Logarithmic steps multiply by a constant factor, which can never lead from a negative value
    // through 0 to a positive one.
    typeInto(m_form->findChild<ExpDoubleSpinBox *>(QStringLiteral("seriesFromField")), "-1e-19");
    auto *log = m_form->findChild<QCheckBox *>(QStringLiteral("seriesLogField"));
    clickIndicator(log);
    QVERIFY(log->isChecked());
    QTest::mouseClick(
        m_form->findChild<QPushButton *>(QStringLiteral("seriesStartButton")), Qt::LeftButton);
    QVERIFY(!m_form->running());
    QVERIFY(m_form->noteLabel()->text().startsWith(QStringLiteral("Logarithmische Schritte")));
}

// On an arrangement with a beam the series measures the probe's own flight
// and says so under its result; without a beam nothing is said.
void TestSeriesDock::beamIsNamed()
{
    const QString said = QStringLiteral("Jeder Wert der Messreihe ist ein Flug der Probeladung "
                                        "allein; den Teilchenstrahl der Anordnung rechnet die "
                                        "Messreihe nicht.");
    openExample("wienfilter-strahl");
    // Two values are enough here, as only the note under the result matters, and they keep the run
    // short.
    typeInto(m_form->findChild<WholeSpinBox *>(QStringLiteral("seriesCountField")), "2");
    // The note can have several lines, so only the last one is compared with the whole sentence.
    // The counter-check further down looks for a single word instead, so that a reworded sentence
    // would be noticed too.
    runSeries();
    // Below what the flights gave (here no radius: the straight ones).
    QCOMPARE(m_form->noteLabel()->text().split(QLatin1Char('\n')).constLast(), said);
    // The way back to edit mode also closes the dock, so openExample() starts from the same state
    // as the first time.
    m_window->findChild<QAction *>(QStringLiteral("editModeAct"))->trigger();
    openExample("wienfilter");
    typeInto(m_form->findChild<WholeSpinBox *>(QStringLiteral("seriesCountField")), "2");
    runSeries();
    QVERIFY2(!m_form->noteLabel()->text().contains(QStringLiteral("Teilchenstrahl")),
        qPrintable(m_form->noteLabel()->text()));
}

// The series' region and plate as "kind at x,y" of the fields the numbers name
// now, "none" for -1.
QStringList TestSeriesDock::namedFields(const QList<QVariant> &series) const
{
    using S = Record::SeriesSettings;
    const QList<QGraphicsItem *> fields = m_window->simulScene()->sortedFieldItems();
    const ArrangementRecords records = recordsOfScene(m_window->simulScene());
    QStringList named;
    // The order is fixed: the region comes first in the returned list, the plate second, and
    // fieldsFollowEditing() reads the plate at index 1.
    for (int slot : { int(S::Region), int(S::Plate) }) {
        const int index = series.at(slot).toInt();
        // Both odd cases get a word of their own: -1 stands for no chosen field, while an index
        // past the end means that the series was not adapted when fields were deleted.
        if (index < 0 || index >= fields.size()) {
            named.append(index < 0 ? QStringLiteral("none") : QStringLiteral("beyond"));
            continue;
        }
        // The same index is used for the scene's items and for the records, which rests on both
        // being in stacking order.
        const QPointF at = fields.at(index)->pos();
        named.append(QStringLiteral("%1 at %2,%3")
                         .arg(fieldRecordKind(records.fields.at(index)))
                         .arg(at.x())
                         .arg(at.y()));
    }
    return named;
}

// Wien filter with its beam: the series varies the second field, a magnetic
// one, and reads the hits on the fourth, the slit's second plate.
void TestSeriesDock::setUpWienSeries()
{
    // The numbers below are only right for this example's stacking order, so the kinds of fields 1
    // and 3 are checked before a series is built on them.
    openExample("wienfilter-strahl");
    const ArrangementRecords records = recordsOfScene(m_window->simulScene());
    QVERIFY(records.fields.size() >= 4);
    QCOMPARE(fieldRecordKind(records.fields.at(1)), kBFieldKind);
    QCOMPARE(fieldRecordKind(records.fields.at(3)), kStopperKind);
    Series::Setup s;
    s.varied = Series::Varied::BField;
    s.region = 1;
    s.from = 1e-3;
    s.to = 2e-3;
    s.count = 3;
    s.measured = Series::Measured::HitY;
    s.plate = 3;
    // The series goes directly into the scene, not through the dock's widgets; the next check
    // shows that the form follows the scene's record.
    m_window->simulScene()->setSeriesRecord(Series::settingsRecord(s, Series::Fit::Linear, false));
    QCOMPARE(m_form->setup().plate, 3);
}

// Deleting and restacking other fields, and undoing all of it, leave the
// series naming the same fields, in the file and in the dock; deleting the
// plate itself leaves "jede".
void TestSeriesDock::fieldsFollowEditing()
{
    setUpWienSeries();
    SimulScene *scene = m_window->simulScene();
    QUndoStack *undo = m_window->undoStack();
    // Taken before any edit, as the reference for the whole test. It must not contain "none", or a
    // series that had lost its fields could still compare equal.
    const QStringList expected = namedFields(recordsOfScene(scene).series);
    QVERIFY(!expected.contains(QStringLiteral("none")));
    const int fieldCount = scene->sortedFieldItems().size();
    QGraphicsItem *region = scene->sortedFieldItems().at(1);
    QGraphicsItem *plate = scene->sortedFieldItems().at(3);

    m_window->findChild<QAction *>(QStringLiteral("editModeAct"))->trigger();
    QCOMPARE(m_window->windowMode(), vemo::EditMode);
    const int start = undo->index();
    const auto select = [scene](QGraphicsItem *item) {
        scene->clearSelection();
        item->setSelected(true);
    };
    // The first field is neither the region (1) nor the plate (3), so its deletion must only shift
    // both numbers, to 0 and 2.
    select(scene->sortedFieldItems().first());
    scene->deleteSelectedFieldItems();
    // The deletion has to arrive on the undo stack as one single step.
    QTRY_COMPARE(undo->index(), start + 1);
    QCOMPARE(namedFields(recordsOfScene(scene).series), expected);
    select(plate);
    scene->moveSelectedFieldItemOnBottom();
    // The bottom is index 0. The plate goes there from 2 and the region moves from 0 to 1, so this
    // step changes both numbers although only one field was moved.
    QCOMPARE(scene->sortedFieldItems().indexOf(plate), 0);
    QCOMPARE(namedFields(recordsOfScene(scene).series), expected);
    scene->moveSelectedFieldItemUp();
    QCOMPARE(namedFields(recordsOfScene(scene).series), expected);
    select(region);
    scene->moveSelectedFieldItemOnTop();
    QCOMPARE(namedFields(recordsOfScene(scene).series), expected);
    scene->moveSelectedFieldItemDown();
    QCOMPARE(namedFields(recordsOfScene(scene).series), expected);

    // The dock names them too once the arrangement is calculated.
    const auto dockShows = [this, scene] {
        m_window->findChild<QAction *>(QStringLiteral("simulModeAct"))->trigger();
        QVERIFY(waitForCalculation(scene));
        QCOMPARE(m_window->windowMode(), vemo::SimulMode);
    };
    dockShows();
    const Series::Setup shown = m_form->setup();
    // The dock's two numbers are put into a copy of the scene's record, so that namedFields() can
    // turn them into kind and position as well.
    QList<QVariant> fromDock = recordsOfScene(scene).series;
    fromDock[int(Record::SeriesSettings::Region)] = shown.region;
    fromDock[int(Record::SeriesSettings::Plate)] = shown.plate;
    QCOMPARE(namedFields(fromDock), expected);
    auto *plateBox = m_form->findChild<QComboBox *>(QStringLiteral("seriesPlateField"));
    // The entry's number follows the plate's present place, index plus one, and not the place it
    // had in the file.
    QCOMPARE(plateBox->currentText(),
        QStringLiteral("%1. Metallplatte").arg(scene->sortedFieldItems().indexOf(plate) + 1));

    // Undone back to the file's arrangement, the deleted field is back first.
    m_window->findChild<QAction *>(QStringLiteral("editModeAct"))->trigger();
    QTRY_VERIFY(undo->index() > start);
    // Going to the index noted at the beginning undoes the deletion and all restackings in one go;
    // region and plate must have their first numbers, 1 and 3, again.
    undo->setIndex(start);
    QCOMPARE(scene->sortedFieldItems().size(), fieldCount);
    QCOMPARE(recordsOfScene(scene).series.at(int(Record::SeriesSettings::Region)).toInt(), 1);
    QCOMPARE(recordsOfScene(scene).series.at(int(Record::SeriesSettings::Plate)).toInt(), 3);
    QCOMPARE(namedFields(recordsOfScene(scene).series), expected);
    dockShows();
    QCOMPARE(m_form->setup().region, 1);
    QCOMPARE(m_form->setup().plate, 3);
    QCOMPARE(plateBox->currentText(), QStringLiteral("4. Metallplatte"));

    // Its own field deleted, the plate is none; the undo brings it back.
    m_window->findChild<QAction *>(QStringLiteral("editModeAct"))->trigger();
    // A new mark on the undo stack, so that only the deletion of the plate is undone at the end.
    const int beforePlate = undo->index();
    select(scene->sortedFieldItems().at(3));
    scene->deleteSelectedFieldItems();
    // The plate's number becomes -1 and does not pass to the field that moves up into its place; a
    // series must not silently read its hits on another field.
    QCOMPARE(namedFields(recordsOfScene(scene).series).at(1), QStringLiteral("none"));
    dockShows();
    QCOMPARE(plateBox->currentText(), QStringLiteral("jede"));
    m_window->findChild<QAction *>(QStringLiteral("editModeAct"))->trigger();
    QTRY_VERIFY(undo->index() > beforePlate);
    undo->setIndex(beforePlate);
    QCOMPARE(namedFields(recordsOfScene(scene).series), expected);
}

// A file with a series, opened and saved again unchanged, gives the same
// bytes.
void TestSeriesDock::seriesFileRoundTrip()
{
    setUpWienSeries();
    QByteArray saved;
    {
        // The writing buffer lives in its own block, so it is gone before a second buffer reads
        // the same byte array.
        QBuffer buffer(&saved);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(writeArrangement(&buffer, m_window->simulScene()));
    }
    // A second window with its own scene makes sure that the series comes from the bytes and not
    // from anything the first window still holds.
    vemo other;
    ArrangementRecords read;
    QBuffer in(&saved);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QVERIFY(readArrangement(&in, &read));
    // Without this check the byte comparison would also hold if writing and reading both dropped
    // the series.
    QVERIFY(!read.series.isEmpty());
    openArrangement(other.simulScene(), read);
    QByteArray again;
    {
        QBuffer buffer(&again);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(writeArrangement(&buffer, other.simulScene()));
    }
    QCOMPARE(again, saved);
}

void TestSeriesDock::settingsKeptWithTheFile()
{
    openExample("braunsche-roehre");
    SimulScene *scene = m_window->simulScene();
    // Choosing alone sets up no series: the file stays as it was.
    chooseByKeys(m_form->findChild<QComboBox *>(QStringLiteral("seriesVariedField")), 6);
    typeInto(m_form->findChild<ExpDoubleSpinBox *>(QStringLiteral("seriesFromField")), "-250");
    typeInto(m_form->findChild<WholeSpinBox *>(QStringLiteral("seriesCountField")), "4");
    chooseByKeys(m_form->findChild<QComboBox *>(QStringLiteral("seriesMeasuredField")), 4);
    chooseByKeys(m_form->findChild<QComboBox *>(QStringLiteral("seriesPlateField")), 1);
    QVERIFY(recordsOfScene(scene).series.isEmpty());
    // The run is what makes the series part of the arrangement. The fit is chosen only afterwards
    // and must still reach the record, so the records are taken after both.
    runSeries();
    chooseByKeys(m_form->findChild<QComboBox *>(QStringLiteral("seriesFitField")), 2);
    const ArrangementRecords records = recordsOfScene(scene);
    QVERIFY(!records.series.isEmpty());
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(writeArrangementRecords(&buffer, records));
    }

    // Opened in another window, the dock shows the same series.
    vemo other;
    ArrangementRecords read;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QVERIFY(readArrangement(&buffer, &read));
    openArrangement(other.simulScene(), read);
    auto *form = other.findChild<SeriesWidget *>();
    const Series::Setup shown = form->setup();
    QCOMPARE(shown.varied, Series::Varied::PlateVoltage);
    // Region 0 and plate 1 are field indices, shown in the lists as fields 1 and 2. The fit is
    // checked separately, since it is not part of the setup.
    QCOMPARE(shown.region, 0);
    QCOMPARE(shown.from, -250.0);
    QCOMPARE(shown.count, 4);
    QCOMPARE(shown.measured, Series::Measured::HitY);
    QCOMPARE(shown.plate, 1);
    QCOMPARE(form->fitChoice(), Series::Fit::Linear);
    QCOMPARE(recordsOfScene(other.simulScene()).series, records.series);
    // A reset of the scene takes it away with the arrangement.
    other.simulScene()->resetScene();
    QVERIFY(recordsOfScene(other.simulScene()).series.isEmpty());
}

void TestSeriesDock::settingUpASeriesModifiesTheArrangement()
{
    // Opened through the window and not with openExample(), because the modified state belongs to
    // the window's handling of files.
    QVERIFY(m_window->openFileNamed(QStringLiteral(VEMO_EXAMPLES_DIR "/fadenstrahlrohr.vmo")));
    m_window->findChild<QAction *>(QStringLiteral("simulModeAct"))->trigger();
    QVERIFY(waitForCalculation(m_window->simulScene()));
    m_window->findChild<QAction *>(QStringLiteral("seriesAct"))->trigger();
    // Showing the dock alone is no change; only the run below sets up a series and marks the
    // arrangement as modified.
    QVERIFY(!m_window->isWindowModified());
    runSeries();
    // Closing would ask to save the series.
    QTRY_VERIFY(m_window->isWindowModified());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reihe.vmo"));
    // The lambda is called on the spot and yields the file's bytes. They are written past the
    // window's own saving, so the state checked at the end comes from opening the file.
    QVERIFY(writeFileContent(path, [&] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        writeArrangementRecords(&buffer, recordsOfScene(m_window->simulScene()));
        return bytes;
    }()));
    // A file with a series opens clean.
    QVERIFY(m_window->openFileNamed(path));
    QVERIFY(!recordsOfScene(m_window->simulScene()).series.isEmpty());
    QVERIFY(!m_window->isWindowModified());
}

// The class with Q_OBJECT is declared in this source file, so its moc output is included after it.
VEMO_TEST_MAIN(TestSeriesDock)
#include "tst_seriesdock.moc"

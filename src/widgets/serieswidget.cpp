/*
 * Runs a series of flights in which one quantity is varied and another measured, and shows it as
 * table, plot and fit. setup() reads the controls, start() checks them and calculates on a worker
 * thread, and queued calls bring progress and result back to the widget's thread. takeResult()
 * keeps the result, from which showResult() derives everything shown, so another fit or plot form
 * only repeats that last step. The scene holds the settings as a record: start() and
 * storeSettings() write it, showSettings() reads it back, and m_storing stops the widget from
 * reacting to its own writing.
 */
#include "widgets/serieswidget.h"
#include "core/controlranges.h"
#include "core/flightrun.h"
#include "core/numbertext.h"
#include "core/safewrite.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/fieldeditorrows.h"
#include "widgets/wholespinbox.h"

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Any value a series may start or end at; the unit follows the choice.
constexpr ControlRange kSeriesValue { -1e200, 1e200, 50 };

// One entry of the "Verändert" list, with the range that is filled into "Von" and "Bis" when the
// user picks it. The name is only marked for translation here and goes through tr() when the list
// is filled.
struct VariedChoice
{
    Series::Varied varied;
    const char *name; // German, context SeriesWidget
    double from;
    double to;
};

// The order matters twice: setup() turns the list index into an entry of this table, while
// showSettings() uses the number of the enum value as the list index. An entry out of step with
// Series::Varied would make a stored series come back with another quantity.
const VariedChoice kVariedChoices[] = {
    { Series::Varied::Voltage, QT_TRANSLATE_NOOP("SeriesWidget", "Beschleunigungsspannung U"), 100,
        400 },
    { Series::Varied::Speed, QT_TRANSLATE_NOOP("SeriesWidget", "Startgeschwindigkeit v"), 1e6,
        1e7 },
    { Series::Varied::Angle, QT_TRANSLATE_NOOP("SeriesWidget", "Startrichtung"), -30, 30 },
    { Series::Varied::Mass, QT_TRANSLATE_NOOP("SeriesWidget", "Masse m"), 1e-30, 1e-29 },
    { Series::Varied::Charge, QT_TRANSLATE_NOOP("SeriesWidget", "Ladung q"), 1e-19, 1e-18 },
    { Series::Varied::EField, QT_TRANSLATE_NOOP("SeriesWidget", "Feldstärke E eines Felds"), 1000,
        10000 },
    { Series::Varied::PlateVoltage, QT_TRANSLATE_NOOP("SeriesWidget", "Spannung U eines Felds"),
        100, 1000 },
    { Series::Varied::BField, QT_TRANSLATE_NOOP("SeriesWidget", "Flussdichte B eines Felds"), 1e-3,
        2e-3 },
    { Series::Varied::Frequency, QT_TRANSLATE_NOOP("SeriesWidget", "Frequenz f eines Felds"), 1e6,
        1e7 },
};

struct MeasuredChoice
{
    Series::Measured measured;
    const char *name;
};

// As with the varied quantities, the place in this table must equal the number of the
// Series::Measured value, since showSettings() selects the row by that number.
const MeasuredChoice kMeasuredChoices[] = {
    { Series::Measured::Radius,
        QT_TRANSLATE_NOOP("SeriesWidget", "Radius des Ausgleichskreises r") },
    { Series::Measured::EndX, QT_TRANSLATE_NOOP("SeriesWidget", "x des Endpunkts") },
    { Series::Measured::EndY, QT_TRANSLATE_NOOP("SeriesWidget", "y des Endpunkts") },
    { Series::Measured::HitX, QT_TRANSLATE_NOOP("SeriesWidget", "x des Auftreffpunkts") },
    { Series::Measured::HitY, QT_TRANSLATE_NOOP("SeriesWidget", "y des Auftreffpunkts") },
    { Series::Measured::Deflection, QT_TRANSLATE_NOOP("SeriesWidget", "Größte Ablenkung d") },
    { Series::Measured::Time, QT_TRANSLATE_NOOP("SeriesWidget", "Flugzeit t") },
    { Series::Measured::Speed, QT_TRANSLATE_NOOP("SeriesWidget", "Endgeschwindigkeit v") },
    { Series::Measured::Energy, QT_TRANSLATE_NOOP("SeriesWidget", "Kinetische Energie am Ende") },
};

// The unit as the program writes it (a charge in As, or C in English).
QString shownUnit(const QString &unit)
{
    // The translated text has a leading space, for use behind a number. It is cut off because the
    // callers put the unit in brackets, in a title or behind a space of their own.
    if (unit == QLatin1String("As"))
        return SeriesWidget::tr(" As").trimmed();
    if (unit == QLatin1String("deg"))
        return QStringLiteral("°");
    return unit;
}

// For table cells and fit results. Without group separators ten thousand reads 10000 in a German
// locale too, and not 10.000, which could be taken for a decimal number elsewhere.
QString number(double value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return formatGeneral(value, 6, locale);
}

// Hands the new grid back through 'grid' for the caller to fill. The box owns it, so the caller
// must not delete it.
QGroupBox *group(const QString &title, QGridLayout **grid)
{
    auto *box = new QGroupBox(title);
    *grid = new QGridLayout;
    box->setLayout(*grid);
    return box;
}

} // namespace

SeriesWidget::SeriesWidget(SimulScene *scene)
    : m_scene(scene)
{
    using FieldEditorRows::addRow;
    QGridLayout *setupGrid = nullptr;
    QGroupBox *setupGroup = group(tr("Messreihe"), &setupGrid);

    m_varied = new QComboBox;
    m_varied->setObjectName(QStringLiteral("seriesVariedField"));
    for (const VariedChoice &choice : kVariedChoices)
        m_varied->addItem(tr(choice.name));
    addRow(setupGrid, 0, tr("Verändert:"), m_varied);
    m_region = new QComboBox;
    m_region->setObjectName(QStringLiteral("seriesRegionField"));
    addRow(setupGrid, 1, tr("Feld:"), m_region);
    m_from = FieldEditorRows::expBox(kSeriesValue, QString());
    m_from->setObjectName(QStringLiteral("seriesFromField"));
    addRow(setupGrid, 2, tr("Von:"), m_from);
    m_to = FieldEditorRows::expBox(kSeriesValue, QString());
    m_to->setObjectName(QStringLiteral("seriesToField"));
    addRow(setupGrid, 3, tr("Bis:"), m_to);
    m_count = new WholeSpinBox;
    m_count->setObjectName(QStringLiteral("seriesCountField"));
    m_count->setRange(Series::kMinCount, Series::kMaxCount);
    m_count->setValue(7);
    m_count->setKeyboardTracking(false);
    addRow(setupGrid, 4, tr("Anzahl der Werte:"), m_count);
    m_log = new QCheckBox;
    m_log->setObjectName(QStringLiteral("seriesLogField"));
    addRow(setupGrid, 5, tr("Logarithmische Schritte:"), m_log);
    m_measured = new QComboBox;
    m_measured->setObjectName(QStringLiteral("seriesMeasuredField"));
    for (const MeasuredChoice &choice : kMeasuredChoices)
        m_measured->addItem(tr(choice.name));
    addRow(setupGrid, 6, tr("Messwert:"), m_measured);
    m_plate = new QComboBox;
    m_plate->setObjectName(QStringLiteral("seriesPlateField"));
    addRow(setupGrid, 7, tr("Metallplatte:"), m_plate);

    QGridLayout *fitGrid = nullptr;
    QGroupBox *fitGroup = group(tr("Ausgleich"), &fitGrid);
    m_fitBox = new QComboBox;
    m_fitBox->setObjectName(QStringLiteral("seriesFitField"));
    // fitChoice() maps these rows to the fits by position, and showSettings() selects a row by the
    // number of the fit, so a new form has to be added in the same place in both. Row 3, the power
    // law, is the choice at the start.
    m_fitBox->addItems({ tr("keiner"), tr("proportional: y = a·x"), tr("linear: y = a·x + b"),
        tr("Potenzgesetz: y = a·x^n") });
    m_fitBox->setCurrentIndex(3);
    addRow(fitGrid, 0, tr("Ausgleichskurve:"), m_fitBox);
    m_linearised = new QCheckBox;
    m_linearised->setObjectName(QStringLiteral("seriesLinearisedField"));
    addRow(fitGrid, 1, tr("Linearisiert:"), m_linearised);

    m_start = new QPushButton(tr("Berechnen"));
    m_start->setObjectName(QStringLiteral("seriesStartButton"));
    m_cancel = new QPushButton(tr("Abbrechen"));
    m_cancel->setObjectName(QStringLiteral("seriesCancelButton"));
    m_cancel->setEnabled(false);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("seriesProgress"));
    m_progress->setAccessibleName(tr("Fortschritt der Messreihe"));
    // A range from 0 to 1 shows an empty bar. With 0 to 0 Qt would show a busy indicator although
    // nothing runs.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("seriesNote"));
    m_note->setWordWrap(true);
    m_note->setAccessibleName(tr("Hinweis zur Messreihe"));
    m_fitLabel = new QLabel;
    m_fitLabel->setObjectName(QStringLiteral("seriesFitLabel"));
    m_fitLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_fitLabel->setWordWrap(true);
    m_fitLabel->setAccessibleName(tr("Ergebnis des Ausgleichs"));

    m_table = new QTableWidget(0, 2);
    m_table->setObjectName(QStringLiteral("seriesTable"));
    m_table->setAccessibleName(tr("Tabelle der Messreihe"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setHorizontalHeaderLabels({ QStringLiteral("x"), QStringLiteral("y") });
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setMinimumHeight(120);
    // The corner button selects every cell; its text names it for screen
    // readers (it draws none).
    if (auto *corner = m_table->findChild<QAbstractButton *>())
        corner->setText(tr("Alle Zellen auswählen"));

    m_chart = new QChart;
    m_chart->legend()->hide();
    m_points = new QScatterSeries;
    m_points->setMarkerSize(8);
    m_curve = new QLineSeries;
    // The curve is added before the points so that the markers are drawn on top of it. The chart
    // takes ownership of both series and, below, of the axes.
    m_chart->addSeries(m_curve);
    m_chart->addSeries(m_points);
    m_xAxis = new QValueAxis;
    m_yAxis = new QValueAxis;
    m_chart->addAxis(m_xAxis, Qt::AlignBottom);
    m_chart->addAxis(m_yAxis, Qt::AlignLeft);
    // A series can be attached only to an axis its chart already has, hence after addAxis().
    // Without the attachment the ranges set in showResult() would not apply to the series.
    for (QAbstractSeries *s :
        { static_cast<QAbstractSeries *>(m_points), static_cast<QAbstractSeries *>(m_curve) }) {
        s->attachAxis(m_xAxis);
        s->attachAxis(m_yAxis);
    }
    auto *chartView = new QChartView(m_chart);
    chartView->setObjectName(QStringLiteral("seriesChart"));
    chartView->setAccessibleName(tr("Diagramm der Messreihe"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumSize(260, 220);

    m_export = new QPushButton(tr("CSV exportieren..."));
    m_export->setObjectName(QStringLiteral("seriesExportButton"));
    m_exportSpreadsheet = new QPushButton(tr("CSV für Tabellenkalkulation..."));
    m_exportSpreadsheet->setObjectName(QStringLiteral("seriesExportSpreadsheetButton"));
    // Nothing can be exported yet; showResult() enables both buttons as soon as the result has
    // points.
    m_export->setEnabled(false);
    m_exportSpreadsheet->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_cancel);
    auto *exports = new QHBoxLayout;
    exports->addWidget(m_export);
    exports->addWidget(m_exportSpreadsheet);
    auto *layout = new QVBoxLayout;
    layout->addWidget(setupGroup);
    layout->addWidget(fitGroup);
    layout->addLayout(buttons);
    layout->addWidget(m_progress);
    layout->addWidget(m_note);
    layout->addWidget(m_fitLabel);
    layout->addWidget(chartView, 1);
    layout->addWidget(m_table, 1);
    layout->addLayout(exports);
    setLayout(layout);

    const auto choiceChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    // The steps build on each other: the new quantity brings its own range, then its own kind of
    // field for the region list, and last its unit. Choosing "Startrichtung", for example, sets
    // -30 to 30, empties and disables the region list and shows the values in degrees. The slot
    // also runs when code changes the index, so showSettings() has to block it to keep a stored
    // range.
    connect(m_varied, choiceChanged, this, [this](int index) {
        if (index >= 0 && index < int(std::size(kVariedChoices))) {
            m_from->setValue(kVariedChoices[index].from);
            m_to->setValue(kVariedChoices[index].to);
        }
        refillRegions();
        followChoices();
    });
    connect(m_measured, choiceChanged, this, [this] { followChoices(); });
    // A new fit or plot form needs no new flights.
    connect(m_fitBox, choiceChanged, this, [this] {
        showResult();
        storeSettings();
    });
    connect(m_linearised, &QCheckBox::toggled, this, [this] {
        showResult();
        storeSettings();
    });
    connect(m_start, &QPushButton::clicked, this, &SeriesWidget::start);
    connect(m_cancel, &QPushButton::clicked, this, &SeriesWidget::cancel);
    connect(
        m_export, &QPushButton::clicked, this, [this] { exportChosen(FlightTableForm::Plain); });
    connect(m_exportSpreadsheet, &QPushButton::clicked, this,
        [this] { exportChosen(FlightTableForm::Spreadsheet); });
    if (scene) {
        // The arrangement changes only in edit mode; entering simulation
        // mode calculates it anew, and the lists follow.
        connect(scene, &SimulScene::calculationFinished, this, [this] {
            refillRegions();
            refillPlates();
            // The stored series names its fields as they stand now (fields
            // before them may have gone), not by the numbers the lists had.
            const QList<QVariant> record = m_scene->seriesRecord();
            Series::Setup stored;
            Series::Fit fit = Series::Fit::None;
            bool linear = false;
            // Left alone during a run, whose setup is already fixed. The stored field is taken
            // only if the list still shows the stored quantity, because for another one the rows
            // are fields of another kind or none. A plate that is gone falls back to row 0,
            // "jede".
            if (!running() && Series::fromSettingsRecord(record, &stored, &fit, &linear)) {
                const int region = m_region->findData(stored.region);
                if (region >= 0 && stored.varied == setup().varied)
                    m_region->setCurrentIndex(region);
                const int plate = m_plate->findData(stored.plate);
                m_plate->setCurrentIndex(plate >= 0 ? plate : 0);
            }
        });
        connect(scene, &SimulScene::seriesRecordChanged, this, &SeriesWidget::showSettings);
    }
    // The lists took row 0 while they were being filled, before any slot was connected, so the
    // range of the first quantity (100 to 400) and the dependent lists are set by hand. The
    // scene's record comes last and overrides these defaults if it can be read.
    m_from->setValue(kVariedChoices[0].from);
    m_to->setValue(kVariedChoices[0].to);
    refillRegions();
    refillPlates();
    followChoices();
    if (scene)
        showSettings(scene->seriesRecord());
}

// Deleting a QThread that still runs would abort the program, so the run is told to stop and then
// waited for. How long this blocks depends on how soon Series::run() heeds the flag. The flag
// exists whenever the thread does, as start() creates it first.
SeriesWidget::~SeriesWidget()
{
    if (m_thread) {
        *m_cancelFlag = true;
        m_thread->wait();
        delete m_thread;
    }
}

// Reads the controls into a setup that stands on its own. An index of -1 is clamped to row 0, so
// the table access stays within bounds.
Series::Setup SeriesWidget::setup() const
{
    Series::Setup s;
    const int v = std::clamp(m_varied->currentIndex(), 0, int(std::size(kVariedChoices)) - 1);
    s.varied = kVariedChoices[v].varied;
    s.region = Series::isRegionQuantity(s.varied) ? m_region->currentData().toInt() : -1;
    // An empty list gives an invalid QVariant, which toInt() turns into 0, the number of the first
    // field. The check keeps "no field" as -1.
    if (Series::isRegionQuantity(s.varied) && m_region->currentIndex() < 0)
        s.region = -1;
    s.from = m_from->value();
    s.to = m_to->value();
    s.count = m_count->value();
    s.logarithmic = m_log->isChecked();
    const int m = std::clamp(m_measured->currentIndex(), 0, int(std::size(kMeasuredChoices)) - 1);
    s.measured = kMeasuredChoices[m].measured;
    // A plate counts only when a point of impact is measured. Row 0 is "jede" and yields -1 like
    // every other measured value; the further rows carry the plate's index among the scene's
    // fields.
    s.plate = (s.measured == Series::Measured::HitX || s.measured == Series::Measured::HitY)
            && m_plate->currentIndex() > 0
        ? m_plate->currentData().toInt()
        : -1;
    return s;
}

Series::Fit SeriesWidget::fitChoice() const
{
    // In the order of the rows of m_fitBox.
    static const Series::Fit fits[]
        = { Series::Fit::None, Series::Fit::Proportional, Series::Fit::Linear, Series::Fit::Power };
    return fits[std::clamp(m_fitBox->currentIndex(), 0, 3)];
}

bool SeriesWidget::linearisedChoice() const
{
    return m_linearised->isChecked();
}

void SeriesWidget::storeSettings()
{
    // Only a series the user set up is kept (a file without one stays as
    // it was).
    if (!m_scene || (m_scene->seriesRecord().isEmpty() && m_result.points.isEmpty()))
        return;
    // The scene's seriesRecordChanged leads back to showSettings(), which would set the controls
    // again while they are being saved. The flag covers just this call, so it relies on the signal
    // being delivered directly and not queued.
    m_storing = true;
    m_scene->setSeriesRecord(Series::settingsRecord(setup(), fitChoice(), linearisedChoice()));
    m_storing = false;
}

// Puts a stored record into the controls; one that cannot be read leaves them as they are. The
// order counts: the quantity must be set before refillRegions(), which asks setup() for it, and
// each list must be refilled before a stored field or plate can be looked up in it.
void SeriesWidget::showSettings(const QList<QVariant> &record)
{
    if (m_storing)
        return;
    Series::Setup s;
    Series::Fit fit = Series::Fit::Power;
    bool linear = false;
    if (!Series::fromSettingsRecord(record, &s, &fit, &linear))
        return;
    // While the values are set one by one, the slots of these three must stay quiet: the
    // quantity's slot would put its default range in place of the stored one, and those of the fit
    // controls would store a half-filled setup.
    const QSignalBlocker quietFit(m_fitBox);
    const QSignalBlocker quietLinear(m_linearised);
    const QSignalBlocker quietVaried(m_varied);
    m_varied->setCurrentIndex(int(s.varied));
    refillRegions();
    const int region = m_region->findData(s.region);
    if (region >= 0)
        m_region->setCurrentIndex(region);
    m_from->setValue(s.from);
    m_to->setValue(s.to);
    m_count->setValue(s.count);
    m_log->setChecked(s.logarithmic);
    m_measured->setCurrentIndex(int(s.measured));
    refillPlates();
    const int plate = m_plate->findData(s.plate);
    m_plate->setCurrentIndex(plate >= 0 ? plate : 0);
    m_fitBox->setCurrentIndex(int(fit));
    m_linearised->setChecked(linear);
    followChoices();
}

// Lists the fields whose kind fits the varied quantity. The selection is kept by the field's index
// and not by its row, since rows shift when fields come or go.
void SeriesWidget::refillRegions()
{
    const Series::Varied varied = setup().varied;
    const int kind = Series::regionKindOf(varied);
    const int kept = m_region->currentData().isValid() ? m_region->currentData().toInt() : -1;
    const QSignalBlocker quiet(m_region);
    m_region->clear();
    // Kind 0 belongs to quantities that are not a field's; the list then stays empty and disabled.
    if (m_scene && kind != 0) {
        const ArrangementRecords records = FlightRun::openedRecords(recordsOfScene(m_scene));
        for (int i = 0; i < records.fields.size(); ++i) {
            if (fieldRecordKind(records.fields.at(i)) != kind)
                continue;
            const QString name = kind == kEFieldKind ? tr("Elektrisches Feld") : tr("Magnetfeld");
            // The number shown counts all fields from 1, the item's data from 0. With an electric,
            // a magnetic and a second electric field, the list for E reads "1. Elektrisches Feld"
            // and "3. Elektrisches Feld" with the data 0 and 2.
            m_region->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(name), i);
        }
    }
    const int at = m_region->findData(kept);
    // The former field if it is still listed, else the first one, else no selection.
    m_region->setCurrentIndex(at >= 0 ? at : (m_region->count() > 0 ? 0 : -1));
    m_region->setEnabled(kind != 0 && m_region->count() > 0);
}

void SeriesWidget::refillPlates()
{
    const int kept = m_plate->currentData().isValid() ? m_plate->currentData().toInt() : -1;
    const QSignalBlocker quiet(m_plate);
    m_plate->clear();
    // The data -1 means any plate. It is also the value of 'kept' when nothing was selected
    // before, so the lookup below then lands on this row.
    m_plate->addItem(tr("jede"), -1);
    if (m_scene) {
        const ArrangementRecords records = FlightRun::openedRecords(recordsOfScene(m_scene));
        for (int i = 0; i < records.fields.size(); ++i) {
            if (fieldRecordKind(records.fields.at(i)) == kStopperKind)
                m_plate->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(tr("Metallplatte")), i);
        }
    }
    const int at = m_plate->findData(kept);
    m_plate->setCurrentIndex(at >= 0 ? at : 0);
}

// Brings the units and the plate list in line with the present choices. It depends on running() as
// well, which is why start() and takeResult() call it too.
void SeriesWidget::followChoices()
{
    const Series::Setup s = setup();
    const QString suffix = QLatin1Char(' ') + shownUnit(Series::unitOf(s.varied));
    m_from->setSuffix(suffix);
    m_to->setSuffix(suffix);
    const bool hit = s.measured == Series::Measured::HitX || s.measured == Series::Measured::HitY;
    m_plate->setEnabled(hit && !running());
}

// Both refusals are checked before anything changes, so a refused start leaves the last result,
// the stored record and the buttons as they were and only shows the reason.
void SeriesWidget::start()
{
    if (running() || !m_scene)
        return;
    const ArrangementRecords records = FlightRun::openedRecords(recordsOfScene(m_scene));
    const Series::Setup s = setup();
    const QString refusal = Series::refusal(records, s);
    if (!refusal.isEmpty()) {
        m_note->setText(refusal);
        return;
    }
    const FlightRun::Inputs in = FlightRun::inputsOf(records);
    const QString stop
        = FlightRun::refusal(in.path.meterPerPx, in.restMass, in.path.adaptiveStepLength);
    if (!stop.isEmpty()) {
        m_note->setText(stop);
        return;
    }
    // Kept until takeResult() can add it to the closing note, as the notes in between replace the
    // label's text.
    m_beamNote = Series::beamNote(records);
    m_note->setText(tr("Berechne %n Flugbahnen ...", nullptr, s.count));
    // Written directly and not through storeSettings(), which would skip the very first series
    // because neither a record nor a result exists yet.
    m_storing = true;
    m_scene->setSeriesRecord(Series::settingsRecord(s, fitChoice(), linearisedChoice()));
    m_storing = false;
    m_progress->setRange(0, s.count);
    m_progress->setValue(0);
    m_start->setEnabled(false);
    m_cancel->setEnabled(true);
    // Each run gets a flag of its own, so cancelling an earlier run cannot stop this one. Widget
    // and worker share its ownership, and it lives until both have let go of it.
    m_cancelFlag = std::make_shared<std::atomic<bool>>(false);
    QPointer<SeriesWidget> self(this);
    auto flag = m_cancelFlag;
    // The worker has its own copies of the records and the setup, so later changes to the controls
    // do not reach a running series. It must not touch a widget: progress and result are queued
    // and carried out on the widget's thread.
    m_thread = QThread::create([self, records, s, flag] {
        Series::RunControl control;
        control.cancel = flag.get();
        control.progress = [self](int done, int count) {
            QMetaObject::invokeMethod(
                self,
                [self, done, count] {
                    if (self)
                        self->showProgress(done, count);
                },
                Qt::QueuedConnection);
        };
        const Series::Result result = Series::run(records, s, control);
        QMetaObject::invokeMethod(
            self,
            [self, result, s] {
                if (self)
                    self->takeResult(result, s);
            },
            Qt::QueuedConnection);
    });
    m_thread->start();
    // After the start, because followChoices() asks running() to lock the plate list.
    followChoices();
}

// Only asks the worker to stop. The buttons change in takeResult(), which also receives the result
// of a cancelled run.
void SeriesWidget::cancel()
{
    if (m_cancelFlag)
        *m_cancelFlag = true;
}

void SeriesWidget::showProgress(int done, int count)
{
    m_progress->setMaximum(count);
    // The bar never goes back within a run: a 5 that arrives after a 6 leaves it at 6. start()
    // sets it to 0 again.
    m_progress->setValue(std::max(m_progress->value(), done));
}

// Queued by the worker as its last step, so the wait is only for the thread to wind up; it must
// have ended before it is deleted. The setup comes along from the start because the controls may
// show other choices by now, and the table and the export need the one that was calculated.
void SeriesWidget::takeResult(const Series::Result &result, const Series::Setup &setup)
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    m_result = result;
    m_resultSetup = setup;
    m_start->setEnabled(true);
    m_cancel->setEnabled(false);
    int valid = 0;
    for (const Series::Point &p : result.points)
        valid += p.valid ? 1 : 0;
    // Cancelling is checked first, since flights that were not calculated may lack a value too.
    // The number done is the progress bar's. Otherwise, with 7 points of which 5 are valid, the
    // note reads "2 von 7".
    if (result.cancelled)
        m_note->setText(tr("Abgebrochen: %1 von %2 Flugbahnen berechnet.")
                            .arg(m_progress->value())
                            .arg(result.points.size()));
    else if (valid < result.points.size())
        m_note->setText(tr("%1 von %2 Flugbahnen ohne Messwert (–).")
                            .arg(result.points.size() - valid)
                            .arg(result.points.size()));
    else
        m_note->clear();
    if (!m_beamNote.isEmpty()) {
        m_note->setText(m_note->text().isEmpty() ? m_beamNote
                                                 : m_note->text() + QLatin1Char('\n') + m_beamNote);
    }
    followChoices();
    showResult();
    // Last, so that a receiver finds the result, the table and the fit complete.
    emit finished();
}

// Derives the whole display from m_result and m_resultSetup; only the fit and the linearised form
// come from the controls. It can run at any time, also before the first series, when it shows an
// empty table and plot.
void SeriesWidget::showResult()
{
    const Series::Setup &s = m_resultSetup;
    const QList<Series::Point> &points = m_result.points;
    const bool any = !points.isEmpty();
    m_export->setEnabled(any);
    m_exportSpreadsheet->setEnabled(any);
    m_power = 1;
    QList<Series::Point> shown = points;
    const QString x = Series::symbolOf(s.varied);
    const QString xUnit = shownUnit(Series::unitOf(s.varied));
    QString y = Series::symbolOf(s.measured);
    QString yUnit = Series::unitOf(s.measured);
    QString note;
    if (linearisedChoice() && any) {
        // A power-law fit of the raw points decides which power of y to plot: values that follow y
        // = a·x^0.5, say, lie on a straight line as y² over x. 0 means no such power was found;
        // m_power then returns to 1, the plain plot, and a note says so.
        const Series::FitResult law = Series::fit(points, Series::Fit::Power);
        m_power = law.valid ? Series::linearisingPower(law.exponent) : 0;
        if (m_power == 0) {
            m_power = 1;
            note = tr("Die Messwerte folgen keinem Potenzgesetz, das sich linearisieren ließe.");
        } else {
            shown = Series::linearised(points, m_power);
            y += Series::powerText(m_power);
            yUnit += Series::powerText(m_power);
        }
    }
    const bool linear = m_power != 1;

    // The table: the varied and the measured value, and the plotted power.
    m_table->clear();
    m_table->setColumnCount(linear ? 3 : 2);
    m_table->setRowCount(int(points.size()));
    QStringList header { QStringLiteral("%1 (%2)").arg(x, xUnit),
        QStringLiteral("%1 (%2)").arg(Series::symbolOf(s.measured), Series::unitOf(s.measured)) };
    if (linear)
        header << QStringLiteral("%1 (%2)").arg(y, yUnit);
    // clear() has removed the header texts with the cells, so they are set anew each time, with
    // the symbols and units of the calculated series.
    m_table->setHorizontalHeaderLabels(header);
    for (int i = 0; i < points.size(); ++i) {
        // A point without a measured value keeps its row, with its x and a dash. The third column
        // relies on 'shown' having the same points in the same order as 'points'.
        const auto cell = [](const Series::Point &p, double value) {
            return new QTableWidgetItem(p.valid ? number(value) : QStringLiteral("–"));
        };
        m_table->setItem(i, 0, new QTableWidgetItem(number(points.at(i).x)));
        m_table->setItem(i, 1, cell(points.at(i), points.at(i).y));
        if (linear)
            m_table->setItem(i, 2, cell(shown.at(i), shown.at(i).y));
    }

    // The plot of what is fitted, and the fit's curve over the whole range.
    m_points->clear();
    m_curve->clear();
    // Start values that any valid point replaces. If there is none, xMin stays above xMax, and the
    // test further down leaves the axes alone.
    double xMin = qInf(), xMax = -qInf(), yMin = qInf(), yMax = -qInf();
    for (const Series::Point &p : shown) {
        if (!p.valid)
            continue;
        m_points->append(p.x, p.y);
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    // Fitted to what is plotted: in the linearised form a, b and n describe the power of y and not
    // y itself, as the changed symbol in the text shows.
    m_fit = Series::fit(shown, fitChoice());
    QString fitText;
    if (fitChoice() != Series::Fit::None && any) {
        if (!m_fit.valid) {
            fitText = tr("Ausgleich nicht bestimmbar (zu wenige Werte oder Werte, die diese Form "
                         "nicht annehmen kann).");
        } else {
            // 200 steps give 201 points including both ends; from 100 to 400 each step is 1.5. The
            // curve widens yMin and yMax so that the axes do not cut it off, and values that are
            // not finite are left out because they would spoil that range.
            constexpr int kCurvePoints = 200;
            for (int k = 0; k <= kCurvePoints; ++k) {
                const double cx = xMin + (xMax - xMin) * k / kCurvePoints;
                const double cy = m_fit.at(cx);
                if (std::isfinite(cy)) {
                    m_curve->append(cx, cy);
                    yMin = std::min(yMin, cy);
                    yMax = std::max(yMax, cy);
                }
            }
            switch (m_fit.fit) {
            case Series::Fit::Proportional:
                fitText = tr("%1 = a·%2 mit a = %3 %4/%5").arg(y, x, number(m_fit.a), yUnit, xUnit);
                break;
            case Series::Fit::Linear:
                fitText = tr("%1 = a·%2 + b mit a = %3 %4/%5, b = %6 %4")
                              .arg(y, x, number(m_fit.a), yUnit, xUnit, number(m_fit.b));
                break;
            // The unit of a depends on the exponent here, so a is given as a bare number.
            case Series::Fit::Power:
                fitText = tr("%1 = a·%2^n mit a = %3, Exponent n = %4")
                              .arg(y, x, number(m_fit.a), number(m_fit.exponent));
                break;
            case Series::Fit::None:
                break;
            }
            fitText += QLatin1Char('\n') + tr("Bestimmtheitsmaß R² = %1").arg(number(m_fit.r2));
            if (m_fit.fit == Series::Fit::Power)
                fitText += QLatin1Char(' ') + tr("(der Geraden ln %1 gegen ln %2)").arg(y, x);
        }
    }
    if (!note.isEmpty())
        fitText = note + (fitText.isEmpty() ? QString() : QLatin1Char('\n') + fitText);
    m_fitLabel->setText(fitText);
    if (xMin <= xMax) {
        // A margin of 5 % on each side: 100 to 400 gives 15, hence 85 to 415. If all values are
        // equal it is a tenth of the value, so 50 gives 45 to 55, and at 0 the tiny lower limit
        // still keeps the range from being empty.
        const double xPad
            = xMax > xMin ? 0.05 * (xMax - xMin) : std::max(std::abs(xMin) * 0.1, 1e-300);
        const double yPad
            = yMax > yMin ? 0.05 * (yMax - yMin) : std::max(std::abs(yMin) * 0.1, 1e-300);
        m_xAxis->setRange(xMin - xPad, xMax + xPad);
        m_yAxis->setRange(yMin - yPad, yMax + yPad);
        // Round ticks, as one would draw the axes on paper.
        m_xAxis->applyNiceNumbers();
        m_yAxis->applyNiceNumbers();
    }
    m_xAxis->setTitleText(QStringLiteral("%1 in %2").arg(x, xUnit));
    m_yAxis->setTitleText(QStringLiteral("%1 in %2").arg(y, yUnit));
}

// Writes the series as it is shown: m_power is the one the last showResult() settled on, and with
// a power other than 1 the linearised values are worked out again and passed along as well. On
// failure the result is false and 'reason' may hold the cause.
bool SeriesWidget::exportTable(const QString &path, FlightTableForm form, QString *reason)
{
    const bool linear = m_power != 1;
    const QList<Series::Point> shown
        = linear ? Series::linearised(m_result.points, m_power) : QList<Series::Point>();
    return writeFileSafely(path,
        Series::csvTable(m_resultSetup, m_result.points, linear ? &shown : nullptr, m_power, form),
        reason);
}

void SeriesWidget::exportChosen(FlightTableForm form)
{
    // The file dialog and the warning are functions set from outside. Without the first there is
    // no path to write to, so nothing happens; an empty path means the user gave none.
    if (!askFileName)
        return;
    const QString path = askFileName(this, tr("Messreihe exportieren"),
        form == FlightTableForm::Spreadsheet
            ? tr("CSV-Tabellen für Tabellenkalkulation, Semikolon und Dezimalkomma (*.csv)")
            : tr("CSV-Tabellen (*.csv)"));
    if (path.isEmpty())
        return;
    QString reason;
    // The export stands first in the condition so that it runs whether or not 'warn' is set;
    // 'warn' only decides if a failure is shown.
    if (!exportTable(path, form, &reason) && warn) {
        QString text = tr("Die Datei %1 konnte nicht geschrieben werden.").arg(path);
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        warn(this, tr("Fehler"), text);
    }
}

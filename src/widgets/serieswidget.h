#pragma once

#include "core/flighttable.h"
#include "core/series.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class ExpDoubleSpinBox;
class QChart;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QScatterSeries;
class QTableWidget;
class QThread;
class QValueAxis;
class SimulScene;
class WholeSpinBox;

// The form of the "Messreihe" dock: what varies (a region chosen from the
// arrangement's list), from, to, how many values, linear or logarithmic
// steps, what is measured (a plate for the hit point), the fit and the
// linearised plot. "Berechnen" runs the series off the GUI thread on every
// core (Series::run on the records a save would write), with progress and
// "Abbrechen"; the table, the plot with its fit curve, the fit's parameters
// and R² follow, and both CSV forms export it.
class SeriesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SeriesWidget(SimulScene *scene);
    ~SeriesWidget() override;

    // How the export asks for a file name and reports a failure; the window
    // puts its dialogs here, tests their answers.
    std::function<QString(QWidget *parent, const QString &caption, const QString &filter)>
        askFileName;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> warn;

    // The setup the controls show.
    Series::Setup setup() const;
    Series::Fit fitChoice() const;
    bool linearisedChoice() const;
    // Whether a series is being computed.
    bool running() const { return m_thread != nullptr; }
    // The last finished series (empty before the first).
    const Series::Result &result() const { return m_result; }
    Series::FitResult shownFit() const { return m_fit; }
    double shownPower() const { return m_power; }

    QTableWidget *table() const { return m_table; }
    QChart *chart() const { return m_chart; }
    QScatterSeries *measuredSeries() const { return m_points; }
    QLineSeries *fitSeries() const { return m_curve; }
    QLabel *fitLabel() const { return m_fitLabel; }
    QLabel *noteLabel() const { return m_note; }

    // The shown series as CSV (Series::csvTable) through writeFileSafely.
    bool exportTable(const QString &path, FlightTableForm form, QString *reason = nullptr);

public Q_SLOTS:
    // Starts the series on the scene's current records; refused (the reason
    // shown below the buttons) when it cannot run.
    void start();
    // Stops a running series between two flights.
    void cancel();

Q_SIGNALS:
    void finished();

private:
    void refillRegions();
    void refillPlates();
    void followChoices();
    void showProgress(int done, int count);
    void takeResult(const Series::Result &result, const Series::Setup &setup);
    void showResult();
    void exportChosen(FlightTableForm form);
    // The scene keeps the settings with the arrangement once a series is set
    // up; a file's settings are shown when it is opened.
    void storeSettings();
    void showSettings(const QList<QVariant> &record);

    QPointer<SimulScene> m_scene;
    QComboBox *m_varied = nullptr;
    QComboBox *m_region = nullptr;
    ExpDoubleSpinBox *m_from = nullptr;
    ExpDoubleSpinBox *m_to = nullptr;
    WholeSpinBox *m_count = nullptr;
    QCheckBox *m_log = nullptr;
    QComboBox *m_measured = nullptr;
    QComboBox *m_plate = nullptr;
    QComboBox *m_fitBox = nullptr;
    QCheckBox *m_linearised = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_cancel = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_note = nullptr;
    // Said under every result of the series that was started.
    QString m_beamNote;
    QLabel *m_fitLabel = nullptr;
    QTableWidget *m_table = nullptr;
    QChart *m_chart = nullptr;
    QScatterSeries *m_points = nullptr;
    QLineSeries *m_curve = nullptr;
    QValueAxis *m_xAxis = nullptr;
    QValueAxis *m_yAxis = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_exportSpreadsheet = nullptr;

    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancelFlag;
    Series::Result m_result;
    Series::Setup m_resultSetup;
    Series::FitResult m_fit;
    double m_power = 1;
    bool m_storing = false;
};

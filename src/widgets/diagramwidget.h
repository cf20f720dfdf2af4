#pragma once

#include "core/flighttable.h"

#include "core/plotdata.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>

class QChart;
class QChartView;
class QComboBox;
class QLineSeries;
class QValueAxis;
class SimulScene;

// The diagrams of the last flight over time: one or two chosen quantities on
// their own axes, in SI units with a prefix, and a vertical marker at the
// animation's current time. At most maxPlotPoints points per curve are
// plotted (min/max thinning), so that a flight of 300 000 points stays
// interactive. Its context menu exports the picture (PNG) and the data
// (CSV).
class DiagramWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxPlotPoints = 4000;

    explicit DiagramWidget(SimulScene *scene);

    // How the exports ask for a file name and report a failure; the window
    // puts its dialogs here, tests their answers.
    std::function<QString(QWidget *parent, const QString &caption, const QString &filter)>
        askFileName;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> warn;

    QComboBox *firstChoice() const { return m_first; }
    QComboBox *secondChoice() const { return m_second; }
    QChart *chart() const { return m_chart; }
    QLineSeries *series(int i) const { return m_series[i]; }
    QLineSeries *marker() const { return m_marker; }
    QValueAxis *timeAxis() const { return m_timeAxis; }
    QValueAxis *valueAxis(int i) const { return m_valueAxis[i]; }
    // Shown time = time / timeScale (s).
    double timeScale() const { return m_timeScale.factor; }
    double valueScale(int i) const { return m_valueScale[i].factor; }
    // The recorded indices each curve plots.
    const QList<qsizetype> &plottedIndices(int i) const { return m_indices[i]; }

    // The picture as PNG and the recorded data of the chosen quantities as
    // CSV (every point, SI units); false when the file could not be written.
    // The spreadsheet form has semicolons and decimal commas, as the window's
    // flight table of that form. On failure, reason (if given) holds why
    // (writeFileSafely).
    bool exportPicture(const QString &path, QString *reason = nullptr);
    bool exportData(const QString &path, FlightTableForm form = FlightTableForm::Plain,
        QString *reason = nullptr);

public Q_SLOTS:
    // Takes the last flight of the scene's probe.
    void takeFlight();
    void showTime(qreal timeLineValue);
    // A dock tab behind another leaves its widget shown but covered: the
    // dock tells whether it is in front, and in front again the marker
    // catches up.
    void setOnScreen(bool onScreen);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The marker is placed only while the diagram is on screen (moving it
    // re-lays the chart out on every animation frame); shown again, it
    // catches up.
    void showEvent(QShowEvent *event) override;
    // The chart's texts follow the widget's font: larger in the window's
    // presentation mode.
    void changeEvent(QEvent *event) override;

private:
    void plot();
    // The curve of q, from the calculation's when it has it for this flight.
    PlotData::Curve curveOf(const PlotData::Flight &flight, PlotData::Quantity q) const;
    // Tells the scene which quantities the calculation is to work out.
    void announceQuantities();
    void placeMarker();
    PlotData::Quantity quantityOf(int curve, bool *none) const;

    QPointer<SimulScene> m_scene;
    // The calculation's curves, for the probe's flight of this serial.
    QList<PlotData::Curve> m_prepared;
    quint64 m_preparedFor = 0;
    double m_preparedScale = 0;
    double m_preparedMass = 0;
    // The chart's own fonts as built, for the normal size.
    QFont m_axisLabelFont;
    QFont m_axisTitleFont;
    QFont m_legendFont;
    QComboBox *m_first;
    QComboBox *m_second;
    QChartView *m_view;
    QChart *m_chart;
    QLineSeries *m_series[2];
    QLineSeries *m_marker;
    QValueAxis *m_timeAxis;
    QValueAxis *m_valueAxis[2];
    PlotData::Scale m_timeScale;
    PlotData::Scale m_valueScale[2];
    QList<qsizetype> m_indices[2];
    double m_totalTime = 0;
    qreal m_timeLineValue = 0;
    bool m_onScreen = true;
};

/*
 * Plots one or two quantities of the probe's last flight against time and exports the picture or
 * the recorded points. When a calculation finishes, takeFlight() keeps the scene's ready-made
 * curves together with the serial, scale and mass they belong to, and plot() rebuilds series and
 * axes from the probe's lists. plot() sets the total time, time scale and axis ranges that
 * placeMarker() reads, so it ends by placing the marker. Time line values are stored even while
 * the diagram is hidden or covered, and the marker catches up later. A changed choice replots and
 * tells the scene which quantities are wanted.
 */
#include "widgets/diagramwidget.h"
#include "core/filereasons.h"
#include "core/nativenames.h"
#include "core/numbertext.h"
#include "core/safewrite.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/fieldeditorrows.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QTimeLine>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Index 0 is the curve on the left axis, index 1 the one on the right; pen and axis share the
// colour so that a reader can match them.
const QColor kCurveColours[2] = { QColor(31, 119, 180), QColor(214, 39, 40) };

// The exact value as text, the same way back and forth ('g', 17 digits).
QByteArray csvNumber(double v)
{
    // Independent of the locale, with a decimal point: 0.1 becomes 0.10000000000000001, which
    // reads back as the same double.
    return QByteArray::number(v, 'g', 17);
}

} // namespace

DiagramWidget::DiagramWidget(SimulScene *scene)
    : m_scene(scene)
{
    setObjectName(QStringLiteral("diagramWidget"));
    askFileName = [](QWidget *parent, const QString &caption, const QString &filter) {
        return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
    };
    warn = [](QWidget *parent, const QString &title, const QString &text) {
        QMessageBox::warning(parent, title, text);
    };

    m_first = new QComboBox;
    m_first->setObjectName(QStringLiteral("diagramFirstChoice"));
    m_second = new QComboBox;
    m_second->setObjectName(QStringLiteral("diagramSecondChoice"));
    // This entry carries no item data, and that is how quantityOf() recognises "no second curve".
    // The first box has no such entry, so curve 0 always has a quantity.
    m_second->addItem(tr("keine"));
    for (PlotData::Quantity q : PlotData::quantities()) {
        m_first->addItem(PlotData::choiceText(q), int(q));
        m_second->addItem(PlotData::choiceText(q), int(q));
    }
    // An index is taken straight from the enum value, which holds as long as quantities() lists
    // the values in enum order from 0. The second box is shifted by one for its leading "keine".
    m_first->setCurrentIndex(int(PlotData::Quantity::X));
    m_second->setCurrentIndex(1 + int(PlotData::Quantity::Y));

    m_chart = new QChart;
    m_chart->legend()->setVisible(true);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    // Axis numbers in the user's notation, as every other number text.
    m_chart->setLocalizeNumbers(true);
    m_chart->setLocale(QLocale());
    m_timeAxis = new QValueAxis;
    m_chart->addAxis(m_timeAxis, Qt::AlignBottom);
    for (int i = 0; i < 2; ++i) {
        m_valueAxis[i] = new QValueAxis;
        m_valueAxis[i]->setLinePenColor(kCurveColours[i]);
        m_valueAxis[i]->setLabelsColor(kCurveColours[i].darker(120));
        m_chart->addAxis(m_valueAxis[i], i == 0 ? Qt::AlignLeft : Qt::AlignRight);
        m_series[i] = new QLineSeries;
        m_series[i]->setPen(QPen(kCurveColours[i], 1.5));
        // The series must already belong to the chart, as must the axes, before attachAxis() can
        // link them; adding them also hands their ownership to the chart.
        m_chart->addSeries(m_series[i]);
        m_series[i]->attachAxis(m_timeAxis);
        m_series[i]->attachAxis(m_valueAxis[i]);
    }
    m_marker = new QLineSeries;
    m_marker->setName(tr("Animation"));
    m_marker->setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    m_chart->addSeries(m_marker);
    m_marker->attachAxis(m_timeAxis);
    // The marker shares the left value axis, so its two end points are given in that axis's units.
    m_marker->attachAxis(m_valueAxis[0]);

    m_view = new QChartView(m_chart);
    m_view->setObjectName(QStringLiteral("diagramView"));
    m_view->setAccessibleName(tr("Diagramm"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(260, 220);
    // The context menu is the widget's own.
    m_view->setContextMenuPolicy(Qt::NoContextMenu);

    auto *choices = new QGridLayout;
    FieldEditorRows::addRow(choices, 0, tr("Größe 1:"), m_first);
    FieldEditorRows::addRow(choices, 1, tr("Größe 2:"), m_second);
    choices->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_view, 1);

    // Kept before any scaling: changeEvent() works from these originals each time, so repeated
    // font changes don't multiply up.
    m_axisLabelFont = m_timeAxis->labelsFont();
    m_axisTitleFont = m_timeAxis->titleFont();
    m_legendFont = m_chart->legend()->font();

    // Connected after the initial indices are set, so filling the boxes triggers no plot; the
    // first announcement and the first plot are therefore made by hand below.
    connect(m_first, &QComboBox::currentIndexChanged, this, &DiagramWidget::plot);
    connect(m_second, &QComboBox::currentIndexChanged, this, &DiagramWidget::plot);
    connect(m_first, &QComboBox::currentIndexChanged, this, &DiagramWidget::announceQuantities);
    connect(m_second, &QComboBox::currentIndexChanged, this, &DiagramWidget::announceQuantities);
    announceQuantities();
    connect(scene, &SimulScene::calculationFinished, this, &DiagramWidget::takeFlight);
    connect(scene->timeLine(), &QTimeLine::valueChanged, this, &DiagramWidget::showTime);
    takeFlight();
}

void DiagramWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    // As much larger as the widget's font is than the application's.
    const double own = font().pointSizeF();
    const double base = QApplication::font().pointSizeF();
    // A font set in pixels reports a point size of -1, and the scale then stays at 1. A 15 pt
    // widget under a 10 pt application gives 1.5, turning an 8 pt axis label into 12 pt.
    const double scale = own > 0 && base > 0 ? own / base : 1.0;
    auto scaled = [scale](QFont f) {
        // A font has either a pixel size or a point size, the other being -1, so the one in use is
        // scaled. Pixel sizes are rounded and kept at 1 or more, since Qt rejects 0.
        if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * scale))));
        else
            f.setPointSizeF(f.pointSizeF() * scale);
        return f;
    };
    for (QValueAxis *axis : { m_timeAxis, m_valueAxis[0], m_valueAxis[1] }) {
        axis->setLabelsFont(scaled(m_axisLabelFont));
        axis->setTitleFont(scaled(m_axisTitleFont));
    }
    m_chart->legend()->setFont(scaled(m_legendFont));
}

// The none pointer must not be null. When it is set to true, the returned quantity is merely the
// conversion of a missing value to 0 and must be ignored.
PlotData::Quantity DiagramWidget::quantityOf(int curve, bool *none) const
{
    const QComboBox *box = curve == 0 ? m_first : m_second;
    const QVariant data = box->currentData();
    *none = !data.isValid();
    return PlotData::Quantity(data.toInt());
}

void DiagramWidget::takeFlight()
{
    // A new flight starts with the marker at time 0, whatever the time line last reported.
    m_timeLineValue = 0;
    // The curves the calculation worked out for this flight, while they are
    // the ones the flight's values give.
    m_prepared = m_scene ? m_scene->lastCurves() : QList<PlotData::Curve>();
    // Serial, scale and mass are remembered beside the curves because curveOf() compares all three
    // before it uses one of them.
    m_preparedFor = m_scene ? m_scene->lastCurvesSerial() : 0;
    m_preparedScale = m_scene ? m_scene->meterPerPx() : 0;
    m_preparedMass = m_scene ? m_scene->probeItem()->masse(0) : 0;
    plot();
}

PlotData::Curve DiagramWidget::curveOf(const PlotData::Flight &flight, PlotData::Quantity q) const
{
    // The doubles are compared exactly on purpose: they are copies of stored values, not results
    // of arithmetic. If scale or mass has changed since takeFlight(), the prepared values no
    // longer fit and the curve is worked out afresh from the flight.
    if (m_scene && m_scene->probeItem()->flightSerial() == m_preparedFor
        && flight.meterPerPx == m_preparedScale && flight.restMass == m_preparedMass) {
        for (const PlotData::Curve &c : m_prepared) {
            if (c.quantity == q)
                return c;
        }
    }
    return PlotData::curve(flight, q, maxPlotPoints);
}

void DiagramWidget::announceQuantities()
{
    if (!m_scene)
        return;
    // Kept in box order, first before second; the same quantity chosen in both boxes appears
    // twice.
    QList<PlotData::Quantity> shown;
    for (int i = 0; i < 2; ++i) {
        bool none = false;
        const PlotData::Quantity q = quantityOf(i, &none);
        if (!none)
            shown.append(q);
    }
    m_scene->setPlottedQuantities(shown);
}

void DiagramWidget::plot()
{
    if (!m_scene)
        return;
    const GraphicsEllipseItem *probe = m_scene->probeItem();
    const PlotData::Flight flight { probe->pathPositions(), probe->pathSpeedsX(),
        probe->pathSpeedsY(), probe->pathTimes(), m_scene->meterPerPx(), probe->masse(0) };
    const QList<double> &times = flight.times;
    const qsizetype n = times.size();
    // With no points the total time is 0 and the axis falls back to 0 to 1, because a range of
    // zero width could not be drawn.
    m_totalTime = n ? times.last() : 0;
    m_timeScale = PlotData::scaleFor(m_totalTime);
    m_timeAxis->setTitleText(tr("t in %1s").arg(m_timeScale.prefix));
    m_timeAxis->setRange(0, m_totalTime > 0 ? m_totalTime / m_timeScale.factor : 1);

    for (int i = 0; i < 2; ++i) {
        bool none = false;
        const PlotData::Quantity q = quantityOf(i, &none);
        m_indices[i].clear();
        // Each point needs its position and both speeds at the same index as its time, so lists of
        // unequal length are treated like an empty flight.
        if (none || n == 0 || flight.positions.size() != n || flight.speedsX.size() != n
            || flight.speedsY.size() != n) {
            m_series[i]->clear();
            m_series[i]->setName(QString());
            // The left axis stays visible even without a curve, so the empty chart keeps its
            // frame; the right one disappears.
            m_valueAxis[i]->setVisible(i == 0);
            m_valueAxis[i]->setTitleText(QString());
            m_series[i]->setVisible(false);
            continue;
        }
        const PlotData::Curve curve = curveOf(flight, q);
        const double lo = curve.lo;
        const double hi = curve.hi;
        // One prefix serves the whole curve and follows its largest magnitude: with lo = -0.003
        // and hi = 0.001, 0.003 decides.
        m_valueScale[i] = PlotData::scaleFor(std::max(std::abs(lo), std::abs(hi)));
        const double f = m_valueScale[i].factor;
        m_indices[i] = curve.indices;
        QList<QPointF> points;
        points.reserve(m_indices[i].size());
        // The curve's values run parallel to its indices: value k belongs to the recorded point
        // indices[k], whose time is looked up in the full list.
        for (qsizetype k = 0; k < curve.indices.size(); ++k)
            points.append(QPointF(
                times.at(curve.indices.at(k)) / m_timeScale.factor, curve.values.at(k) / f));
        m_series[i]->replace(points);
        const QString unit = m_valueScale[i].prefix + PlotData::unit(q);
        // "x in m": the quantity's symbol and its unit.
        const QString title = tr("%1 in %2").arg(PlotData::symbol(q), unit);
        m_series[i]->setName(title);
        m_series[i]->setVisible(true);
        m_valueAxis[i]->setVisible(true);
        m_valueAxis[i]->setTitleText(title);
        // A flat curve still gets a band to lie in.
        const PlotData::AxisRange range = PlotData::axisRange(lo / f, hi / f);
        m_valueAxis[i]->setRange(range.min, range.max);
    }
    // Comes last because the marker spans the left axis from min to max and depends on the new
    // total time and time scale.
    placeMarker();
}

void DiagramWidget::showTime(qreal timeLineValue)
{
    // Stored even when nothing is moved, so that showEvent() and setOnScreen() can catch up from
    // it.
    m_timeLineValue = timeLineValue;
    if (isVisible() && m_onScreen)
        placeMarker();
}

void DiagramWidget::setOnScreen(bool onScreen)
{
    m_onScreen = onScreen;
    if (onScreen && isVisible())
        placeMarker();
}

void DiagramWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeMarker();
}

void DiagramWidget::placeMarker()
{
    // The key frames spread the simulated time linearly over the time line.
    const double t = m_timeLineValue * m_totalTime / m_timeScale.factor;
    const double lo = m_valueAxis[0]->min();
    const double hi = m_valueAxis[0]->max();
    m_marker->replace(QList<QPointF> { QPointF(t, lo), QPointF(t, hi) });
}

void DiagramWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *picture = menu.addAction(tr("Diagramm als PNG exportieren..."));
    menu.addAction(tr("Daten als CSV exportieren..."));
    QAction *spreadsheet
        = menu.addAction(tr("Daten als CSV für Tabellenkalkulation exportieren..."));
    QAction *chosen = menu.exec(event->globalPos());
    // A menu closed without a choice gives null. The plain CSV action needs no variable: it is
    // what remains when neither of the other two was chosen.
    if (!chosen)
        return;
    const bool isPicture = chosen == picture;
    const QString path = askFileName(this,
        isPicture ? tr("Diagramm exportieren") : tr("Daten exportieren"),
        isPicture ? tr("PNG-Bilder (*.png)")
                  : (chosen == spreadsheet
                          ? tr("CSV-Tabellen für Tabellenkalkulation, Semikolon und Dezimalkomma "
                               "(*.csv)")
                          : tr("CSV-Tabellen (*.csv)")));
    if (path.isEmpty())
        return;
    // The name comes from a file dialog, which may have lost bytes of it.
    QString reason;
    bool ok = false;
    // A failed look-up leaves ok false, so nothing is written and the message below gives the
    // reason.
    if (!NativeNames::lookUpChosen(path))
        reason = FileReasons::severalEntries();
    else if (isPicture)
        ok = exportPicture(path, &reason);
    else
        ok = exportData(path,
            chosen == spreadsheet ? FlightTableForm::Spreadsheet : FlightTableForm::Plain, &reason);
    if (!ok) {
        QString text
            = tr("Die Datei %1 konnte nicht geschrieben werden.").arg(NativeNames::shown(path));
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        warn(this, tr("Fehler"), text);
    }
}

bool DiagramWidget::exportPicture(const QString &path, QString *reason)
{
    // The marker may lag behind while the diagram is covered, so it is brought up to date before
    // the picture is taken.
    placeMarker();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A failed encoding leaves reason untouched, so the caller's message then has no second
        // line. The PNG is built completely in memory before the target file is touched.
        if (!m_view->grab().save(&buffer, "PNG"))
            return false;
    }
    return writeFileSafely(path, bytes, reason);
}

bool DiagramWidget::exportData(const QString &path, FlightTableForm form, QString *reason)
{
    if (!m_scene)
        return false;
    // Reads the recorded flight itself, not the thinned curves on screen, so the number of rows
    // isn't limited by maxPlotPoints.
    const GraphicsEllipseItem *probe = m_scene->probeItem();
    const PlotData::Flight flight { probe->pathPositions(), probe->pathSpeedsX(),
        probe->pathSpeedsY(), probe->pathTimes(), m_scene->meterPerPx(), probe->masse(0) };
    QList<PlotData::Quantity> chosen;
    for (int i = 0; i < 2; ++i) {
        bool none = false;
        const PlotData::Quantity q = quantityOf(i, &none);
        if (!none)
            chosen.append(q);
    }
    const bool spreadsheet = form == FlightTableForm::Spreadsheet;
    const char separator = flightTableSeparator(form);
    // The plain form as it always was (C notation, commas); the other with
    // the flight table's cells and its note on y.
    auto cell = [&](double v) {
        return spreadsheet ? flightTableCell(v, form).toLatin1() : csvNumber(v);
    };
    QByteArray csv("t_s");
    for (PlotData::Quantity q : chosen) {
        // Builds headings such as "x_m"; a slash in a unit becomes an underscore, so "m/s" would
        // give "m_s".
        csv += separator + PlotData::symbol(q).toUtf8() + '_'
            + PlotData::unit(q).toUtf8().replace('/', '_');
        if (spreadsheet && (q == PlotData::Quantity::Y || q == PlotData::Quantity::SpeedY))
            csv += kDownwardsNote;
    }
    csv += '\n';
    const qsizetype n = flight.times.size();
    const bool complete
        = flight.positions.size() == n && flight.speedsX.size() == n && flight.speedsY.size() == n;
    // With lists of unequal length no row is written and the file holds the heading line alone.
    for (qsizetype j = 0; complete && j < n; ++j) {
        csv += cell(flight.times.at(j));
        for (PlotData::Quantity q : chosen)
            csv += separator + cell(PlotData::value(flight, q, j));
        csv += '\n';
    }
    return writeFileSafely(path, csv, reason);
}

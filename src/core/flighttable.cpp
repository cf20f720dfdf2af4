#include "core/flighttable.h"
#include "core/exactnumber.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

bool flightTableFormFromKey(const QString &key, FlightTableForm *form)
{
    if (key == QLatin1String("plain"))
        *form = FlightTableForm::Plain;
    else if (key == QLatin1String("spreadsheet"))
        *form = FlightTableForm::Spreadsheet;
    else
        return false;
    return true;
}

QString flightTableCell(double value, FlightTableForm form)
{
    QString text = exactNumber(value);
    if (form == FlightTableForm::Spreadsheet)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

char flightTableSeparator(FlightTableForm form)
{
    return form == FlightTableForm::Spreadsheet ? ';' : ',';
}

QByteArray flightTableCsv(const QList<QPointF> &positions, const QList<double> &speedsX,
    const QList<double> &speedsY, const QList<double> &times, double meterPerPx, int stride,
    FlightTableForm form)
{
    // The four lists are of equal length after a calculation; a shorter one
    // ends the table rather than being read past its end.
    const qsizetype n
        = std::min({ positions.size(), speedsX.size(), speedsY.size(), times.size() });
    stride = std::max(stride, 1);
    const QLatin1Char separator(flightTableSeparator(form));
    // The cell texts are the same in both forms but for the decimal sign, so
    // a spreadsheet reads the very numbers a script does.
    auto number = [form](double value) { return flightTableCell(value, form); };
    QByteArray csv;
    if (form == FlightTableForm::Spreadsheet) {
        const QByteArray down(kDownwardsNote);
        csv = "t_s;x_px;y_px" + down + ";x_m;y_m" + down + ";vx_m_s;vy_m_s" + down + ";v_m_s\n";
    } else {
        csv = "t_s,x_px,y_px,x_m,y_m,vx_m_s,vy_m_s,v_m_s\n";
    }
    for (qsizetype j = 0; j < n; ++j) {
        if (j % stride != 0 && j != n - 1)
            continue;
        const QPointF p = positions.at(j);
        const double vx = speedsX.at(j);
        const double vy = speedsY.at(j);
        const double speed = std::sqrt(vx * vx + vy * vy);
        const QStringList row { number(times.at(j)), number(p.x()), number(p.y()),
            number(p.x() * meterPerPx), number(p.y() * meterPerPx), number(vx), number(vy),
            number(speed) };
        csv += row.join(separator).toLatin1();
        csv += '\n';
    }
    return csv;
}

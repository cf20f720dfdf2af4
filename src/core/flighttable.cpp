#include "core/flighttable.h"
#include "core/exactnumber.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

QByteArray flightTableCsv(const QList<QPointF> &positions, const QList<double> &speedsX,
    const QList<double> &speedsY, const QList<double> &times, double meterPerPx, int stride)
{
    // The four lists are of equal length after a calculation; a shorter one
    // ends the table rather than being read past its end.
    const qsizetype n
        = std::min({ positions.size(), speedsX.size(), speedsY.size(), times.size() });
    stride = std::max(stride, 1);
    QByteArray csv("t_s,x_px,y_px,x_m,y_m,vx_m_s,vy_m_s,v_m_s\n");
    for (qsizetype j = 0; j < n; ++j) {
        if (j % stride != 0 && j != n - 1)
            continue;
        const QPointF p = positions.at(j);
        const double vx = speedsX.at(j);
        const double vy = speedsY.at(j);
        const double speed = std::sqrt(vx * vx + vy * vy);
        const QStringList row { exactNumber(times.at(j)), exactNumber(p.x()), exactNumber(p.y()),
            exactNumber(p.x() * meterPerPx), exactNumber(p.y() * meterPerPx), exactNumber(vx),
            exactNumber(vy), exactNumber(speed) };
        csv += row.join(QLatin1Char(',')).toLatin1();
        csv += '\n';
    }
    return csv;
}

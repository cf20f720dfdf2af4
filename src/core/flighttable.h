#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>

// The recorded points of a calculation as a CSV table, as vemo-cli's run
// --csv and the window's export write it: a header line with the units, then
// one line per point (every stride-th point and always the last), numbers in
// C notation with 17 significant digits, so spreadsheets and scripts read
// them back unchanged whatever the desktop's language.
QByteArray flightTableCsv(const QList<QPointF> &positions, const QList<double> &speedsX,
    const QList<double> &speedsY, const QList<double> &times, double meterPerPx, int stride = 1);

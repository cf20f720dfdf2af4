#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

// The two forms of the table. Plain: commas between the cells and numbers
// in C notation, for scripts and spreadsheets in English. Spreadsheet:
// semicolons and decimal commas, which a spreadsheet set to German (and
// most other European languages) reads as numbers; its header also says
// that y grows downwards, as on screen.
enum class FlightTableForm { Plain, Spreadsheet };

// The form's name on vemo-cli's command line ("plain", "spreadsheet");
// false for any other text.
bool flightTableFormFromKey(const QString &key, FlightTableForm *form);

// One number as a cell of the form: 17 significant digits, with a decimal
// comma in the spreadsheet form.
QString flightTableCell(double value, FlightTableForm form);
// The form's cell separator.
char flightTableSeparator(FlightTableForm form);
// What the spreadsheet form's header adds to a column of y: that it grows
// downwards, as on screen.
inline constexpr char kDownwardsNote[] = " (y down, as on screen)";

// The recorded points of a calculation as a CSV table, as vemo-cli's run
// --csv and the window's export write it: a header line with the units, then
// one line per point (every stride-th point and always the last), numbers
// with 17 significant digits, so spreadsheets and scripts read them back
// unchanged whatever the desktop's language.
QByteArray flightTableCsv(const QList<QPointF> &positions, const QList<double> &speedsX,
    const QList<double> &speedsY, const QList<double> &times, double meterPerPx, int stride = 1,
    FlightTableForm form = FlightTableForm::Plain);

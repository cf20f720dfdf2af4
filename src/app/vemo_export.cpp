#include "app/calculationcheck.h"
#include "app/dialogs.h"
#include "app/filenames.h"
#include "app/vemo.h"
#include "core/flighttable.h"
#include "core/safewrite.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "view/arrangementpicture.h"
#include "view/graphicsview.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStatusBar>

namespace {

// The largest side of an exported picture, in pixels.
constexpr int kLargestPictureSide = 8000;

// Paints the page of a print job onto a printer or a PDF writer.
bool paintPrinterPage(SimulScene *scene, QPagedPaintDevice *device, const QPageLayout &layout,
    int resolution, const QString &caption)
{
    if (auto *pdf = dynamic_cast<QPdfWriter *>(device)) {
        pdf->setResolution(resolution);
        pdf->setPageLayout(layout);
    }
    QPainter painter;
    if (!painter.begin(device))
        return false;
    const QRect page(QPoint(0, 0), layout.paintRectPixels(resolution).size());
    paintArrangementPage(scene, &painter, page, caption);
    return painter.end();
}

} // namespace

QString printCaption(const QString &fileName, const QDate &date)
{
    //: The date's format, as QDate::toString reads it.
    const QString format = vemo::tr("dd.MM.yyyy");
    return vemo::tr("%1, %2").arg(fileName, date.toString(format));
}

bool vemo::calculateForExport(SimulScene *copy)
{
    // The export draws and lists the arrangement as saving would write it
    // and as vemo-cli computes such a file, on a scene of its own: the
    // window's path and animation stay as they are.
    clearAnyFocus();
    scene->stopTimer();
    applyArrangement(copy, recordsOfScene(scene));
    statusBar()->showMessage(tr("Berechne Flugbahn. Bitte Warten ..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString refusal = calculateDetached(copy);
    QApplication::restoreOverrideCursor();
    statusBar()->clearMessage();
    if (!refusal.isEmpty()) {
        Dialogs::current().critical(this, tr("Böser Fehler!"), refusal);
        return false;
    }
    // The picture is about the flight, whatever the arrangement says about
    // showing it during the animation.
    copy->setFlightPathVisible(true);
    return true;
}

bool vemo::writeExport(const QString &name, const QByteArray &bytes)
{
    QString reason;
    if (!bytes.isEmpty() && writeFileSafely(name, bytes, &reason)) {
        statusBar()->showMessage(tr("Gespeichert: %1").arg(QDir::toNativeSeparators(name)), 5000);
        return true;
    }
    // The first line names the file already; the reason follows it.
    QString text = tr("Die Datei „%1“ konnte leider nicht gespeichert werden.")
                       .arg(fileNameAsLine(QDir::toNativeSeparators(name)));
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    Dialogs::current().warning(this, tr("Exportieren Fehlgeschlagen"), text);
    return false;
}

void vemo::exportPicture()
{
    QString filter = tr("PNG-Bild (*.png)");
    const QStringList filters { filter, tr("SVG-Grafik (*.svg)"), tr("PDF-Dokument (*.pdf)") };
    const QString chosen = Dialogs::current().getExportFileName(
        this, tr("Bild exportieren"), filters.join(QLatin1String(";;")), &filter);
    if (chosen.isEmpty())
        return;
    // The name's extension chooses the format; without a known one, the
    // chosen filter does, and its extension is added.
    const QStringList suffixes { QStringLiteral("png"), QStringLiteral("svg"),
        QStringLiteral("pdf") };
    const qsizetype filterIndex = std::max<qsizetype>(0, filters.indexOf(filter));
    const QString name = exportFileName(chosen, suffixes, suffixes.at(filterIndex));
    const PictureFormat formats[] = { PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf };
    const PictureFormat format = formats[suffixes.indexOf(QFileInfo(name).suffix().toLower())];

    const QSize suggested = view->viewport()
                                ->size()
                                .boundedTo(QSize(kLargestPictureSide, kLargestPictureSide))
                                .expandedTo(QSize(1, 1));
    const QSize size = Dialogs::current().getPictureSize(this, suggested, kLargestPictureSide);
    if (!size.isValid())
        return;
    const QSize bounded = size.boundedTo(QSize(kLargestPictureSide, kLargestPictureSide));

    SimulScene copy;
    if (!calculateForExport(&copy))
        return;
    QByteArray bytes;
    if (!arrangementPicture(&copy, bounded, format, &bytes))
        bytes.clear();
    writeExport(name, bytes);
}

void vemo::exportFlightTable()
{
    QString filter;
    const QString chosen = Dialogs::current().getExportFileName(
        this, tr("Bahndaten exportieren"), tr("CSV-Tabelle (*.csv);;Alle Dateien (*)"), &filter);
    if (chosen.isEmpty())
        return;
    const QString name = exportFileName(chosen, QStringList(), QStringLiteral("csv"));
    SimulScene copy;
    if (!calculateForExport(&copy))
        return;
    const GraphicsEllipseItem *probe = copy.probeItem();
    writeExport(name,
        flightTableCsv(probe->pathPositions(), probe->pathSpeedsX(), probe->pathSpeedsY(),
            probe->pathTimes(), copy.meterPerPx()));
}

void vemo::printArrangement()
{
    const QString fileName
        = m_currentFile.isEmpty() ? tr("Unbenannt") : QFileInfo(m_currentFile).fileName();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(fileName);
    if (!Dialogs::current().print(this, &printer))
        return;
    SimulScene copy;
    if (!calculateForExport(&copy))
        return;
    const QString caption = printCaption(fileName, QDate::currentDate());
    const QString target = printer.outputFileName();
    if (target.isEmpty()) {
        if (!paintPrinterPage(&copy, &printer, printer.pageLayout(), printer.resolution(), caption))
            Dialogs::current().warning(this, tr("Drucken Fehlgeschlagen"),
                tr("Die Anordnung konnte leider nicht gedruckt werden."));
        return;
    }
    // Printing into a file: the document is made in memory and written as
    // every other file is, complete or not at all, and a failure (a full
    // disk, a missing folder) is reported with its reason.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString reason;
    bool printed = false;
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(fileName);
        pdf.setCreator(QStringLiteral("vemo"));
        printed = paintPrinterPage(&copy, &pdf, printer.pageLayout(), printer.resolution(), caption);
    }
    buffer.close();
    if (printed)
        printed = writeFileSafely(target, bytes, &reason);
    if (!printed) {
        Dialogs::current().warning(this, tr("Drucken Fehlgeschlagen"),
            fileMessage(tr("Die Anordnung konnte leider nicht gedruckt werden."), target, reason));
    }
}

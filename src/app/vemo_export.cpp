#include "app/calculationcheck.h"
#include "app/dialogs.h"
#include "app/filenames.h"
#include "app/vemo.h"
#include "core/filereasons.h"
#include "core/flighttable.h"
#include "core/handout.h"
#include "core/nativenames.h"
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
    int resolution, const PictureCaption &caption)
{
    if (auto *pdf = dynamic_cast<QPdfWriter *>(device)) {
        pdf->setResolution(resolution);
        pdf->setPageLayout(layout);
    }
    QPainter painter;
    if (!painter.begin(device))
        return false;
    const QRect page(QPoint(0, 0), layout.paintRectPixels(resolution).size());
    // Ten-point text at the printer's resolution.
    paintArrangementPage(scene, &painter, page, caption, resolution * 10.0 / 72.0);
    return painter.end();
}

} // namespace

QString printCaption(const QString &fileName, const QDate &date)
{
    return Handout::title(fileName, date);
}

// Fills the caller's scene and returns true once its path is calculated. On false the user has
// already seen the reason, so callers just return without a second message.
bool vemo::calculateForExport(SimulScene *copy)
{
    // The export draws and lists the arrangement as saving would write it
    // and as vemo-cli computes such a file, on a scene of its own: the
    // window's path and animation stay as they are.
    clearAnyFocus();
    scene->stopTimer();
    // Comes after the focus is cleared, so that a value still being typed is part of the records.
    applyArrangement(copy, recordsOfScene(scene));
    statusBar()->showMessage(tr("Berechne Flugbahn. Bitte Warten ..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString refusal = calculateDetached(copy);
    // Restored before the refusal is shown, otherwise the message box would appear under the wait
    // cursor. Each override needs exactly one restore.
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
    // The name comes from a file dialog, which may have lost bytes of it.
    const bool found = NativeNames::lookUpChosen(name);
    QString reason = found ? QString() : FileReasons::severalEntries();
    const QString shown = fileNameAsLine(QDir::toNativeSeparators(NativeNames::shown(name)));
    if (found && !bytes.isEmpty() && writeFileSafely(name, bytes, &reason)) {
        statusBar()->showMessage(tr("Gespeichert: %1").arg(shown), 5000);
        return true;
    }
    // The first line names the file already; the reason follows it.
    QString text = tr("Die Datei „%1“ konnte leider nicht gespeichert werden.").arg(shown);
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
    const qsizetype formatIndex = suffixes.indexOf(QFileInfo(name).suffix().toLower());
    const bool pdf = formatIndex == 2;

    // A PDF is a hand-out page of the country's paper; a picture has the
    // size the user asks for, with the caption on request.
    QSize bounded;
    bool withCaption = false;
    if (!pdf) {
        const QSize suggested = view->viewport()
                                    ->size()
                                    .boundedTo(QSize(kLargestPictureSide, kLargestPictureSide))
                                    .expandedTo(QSize(1, 1));
        const QSize size
            = Dialogs::current().getPictureSize(this, suggested, kLargestPictureSide, &withCaption);
        if (!size.isValid())
            return;
        bounded = size.boundedTo(QSize(kLargestPictureSide, kLargestPictureSide));
    }

    SimulScene copy;
    if (!calculateForExport(&copy))
        return;
    const PictureCaption caption = pictureCaption(&copy, handoutTitle());
    QByteArray bytes;
    bool made = false;
    if (pdf) {
        made = arrangementHandoutPdf(
            &copy, caption, Handout::pageFor(pictureFrame(copy).size(), QLocale()), &bytes);
    } else {
        made = arrangementPicture(&copy, bounded,
            formatIndex == 1 ? PictureFormat::Svg : PictureFormat::Png, &bytes, nullptr,
            withCaption ? &caption : nullptr);
    }
    if (!made)
        bytes.clear();
    writeExport(name, bytes);
}

QString vemo::handoutTitle() const
{
    const QString fileName
        = m_currentFile.isEmpty() ? tr("Unbenannt") : QFileInfo(m_currentFile).fileName();
    return printCaption(fileName, QDate::currentDate());
}

void vemo::exportFlightTable()
{
    // The first form is vemo-cli's default; the second is the one a
    // spreadsheet set to German reads as numbers.
    const QString plain = tr("CSV-Tabelle (*.csv)");
    const QString spreadsheet
        = tr("CSV-Tabelle für Tabellenkalkulation, Semikolon und Dezimalkomma (*.csv)");
    QString filter = plain;
    const QString chosen = Dialogs::current().getExportFileName(this, tr("Bahndaten exportieren"),
        QStringList { plain, spreadsheet, tr("Alle Dateien (*)") }.join(QLatin1String(";;")),
        &filter);
    if (chosen.isEmpty())
        return;
    const FlightTableForm form
        = filter == spreadsheet ? FlightTableForm::Spreadsheet : FlightTableForm::Plain;
    const QString name = exportFileName(chosen, QStringList(), QStringLiteral("csv"));
    SimulScene copy;
    if (!calculateForExport(&copy))
        return;
    const GraphicsEllipseItem *probe = copy.probeItem();
    writeExport(name,
        flightTableCsv(probe->pathPositions(), probe->pathSpeedsX(), probe->pathSpeedsY(),
            probe->pathTimes(), copy.meterPerPx(), 1, form));
}

void vemo::printArrangement()
{
    const QString fileName
        = m_currentFile.isEmpty() ? tr("Unbenannt") : QFileInfo(m_currentFile).fileName();
    // Calculated first: the picture's shape, path included, chooses the
    // page's orientation that the dialog then offers.
    SimulScene copy;
    if (!calculateForExport(&copy))
        return;
    // At the screen's resolution a line of one device pixel prints as a
    // quarter of a millimetre, as in the window; text and lines stay vectors.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(fileName);
    printer.setPageLayout(Handout::pageFor(pictureFrame(copy).size(), QLocale()));
    if (!Dialogs::current().print(this, &printer))
        return;
    const PictureCaption caption = pictureCaption(&copy, handoutTitle());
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
    if (printed && !NativeNames::lookUpChosen(target)) {
        printed = false;
        reason = FileReasons::severalEntries();
    }
    if (printed)
        printed = writeFileSafely(target, bytes, &reason);
    if (!printed) {
        Dialogs::current().warning(this, tr("Drucken Fehlgeschlagen"),
            fileMessage(tr("Die Anordnung konnte leider nicht gedruckt werden."), target, reason));
    }
}

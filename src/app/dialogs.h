#pragma once

#include <QMessageBox>
#include <QSize>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// The seam between the window's commands and the toolkit's modal dialogs.
// The program uses the static dialogs; tests replace the functions so that
// no modal dialog is ever left open.
struct Dialogs
{
    std::function<QString(QWidget *parent, const QString &caption, const QString &filter)>
        getSaveFileName;
    std::function<QString(QWidget *parent, const QString &caption, const QString &filter)>
        getOpenFileName;
    // A save dialog that also tells which filter was chosen.
    std::function<QString(
        QWidget *parent, const QString &caption, const QString &filter, QString *selectedFilter)>
        getExportFileName;
    // The size of an exported picture; an invalid size when cancelled.
    // 'caption' (never null) comes in unchecked and tells whether the
    // picture carries the hand-out's caption.
    std::function<QSize(QWidget *parent, const QSize &suggested, int largestSide, bool *caption)>
        getPictureSize;
    // The print dialog; true when the user chose to print.
    std::function<bool(QWidget *parent, QPrinter *printer)> print;
    std::function<QMessageBox::StandardButton(QWidget *parent, const QString &title,
        const QString &text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton)>
        question;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> critical;
    // A text of several lines shows its first line as the message and the
    // rest as the informative text (fileMessage, app/filenames.h).
    std::function<void(QWidget *parent, const QString &title, const QString &text)> warning;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> about;

    // The functions in force; initially the toolkit's dialogs.
    static Dialogs &current();
    static Dialogs toolkit();
};

// The toolkit's picture-size dialog: width and height in pixels, 1 to
// largestSide each, and whether the caption goes below the picture.
QSize askPictureSize(
    QWidget *parent, const QSize &suggested, int largestSide, bool *caption = nullptr);

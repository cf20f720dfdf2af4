#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// The seam between the window's commands and the toolkit's modal dialogs.
// The program uses the static dialogs; tests replace the functions so that
// no modal dialog is ever left open.
struct Dialogs {
    std::function<QString(QWidget *parent, const QString &caption, const QString &filter)>
        getSaveFileName;
    std::function<QString(QWidget *parent, const QString &caption, const QString &filter)>
        getOpenFileName;
    std::function<QMessageBox::StandardButton(QWidget *parent, const QString &title,
                                              const QString &text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)>
        question;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> critical;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> warning;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> about;

    // The functions in force; initially the toolkit's dialogs.
    static Dialogs &current();
    static Dialogs toolkit();
};

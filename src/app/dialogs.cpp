#include "app/dialogs.h"

#include <QFileDialog>

Dialogs Dialogs::toolkit()
{
    Dialogs d;
    d.getSaveFileName = [](QWidget *parent, const QString &caption, const QString &filter) {
        return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
    };
    d.getOpenFileName = [](QWidget *parent, const QString &caption, const QString &filter) {
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    };
    d.question
        = [](QWidget *parent, const QString &title, const QString &text,
              QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
              return QMessageBox::question(parent, title, text, buttons, defaultButton);
          };
    d.critical = [](QWidget *parent, const QString &title, const QString &text) {
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
    };
    d.warning = [](QWidget *parent, const QString &title, const QString &text) {
        QMessageBox::warning(parent, title, text, QMessageBox::Ok);
    };
    d.about = [](QWidget *parent, const QString &title, const QString &text) {
        QMessageBox::about(parent, title, text);
    };
    return d;
}

Dialogs &Dialogs::current()
{
    static Dialogs dialogs = toolkit();
    return dialogs;
}

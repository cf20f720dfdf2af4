#ifndef HELPWINDOW_H
#define HELPWINDOW_H

#include <QWidget>

class QTextBrowser;

// The handbook inside the program: docs/handbuch.md (German) or
// docs/handbook.md (English) with its pictures, compiled into the resources,
// so it needs neither a network nor a browser.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    QTextBrowser *browser() const { return textBrowser; }

    // Where the handbook of the installed language lies in the resources.
    static QString handbookUrl();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitPictures();

    QTextBrowser *textBrowser = nullptr;
};

#endif

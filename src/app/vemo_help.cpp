#include "app/helpwindow.h"
#include "app/vemo.h"
#include "widgets/dockform.h"
#include "widgets/whatsthis.h"

#include <QAction>
#include <QDockWidget>
#include <QWhatsThis>

// Hilfe: the handbook (F1) and "Was ist das?" (Shift+F1).
void vemo::createHelpActions()
{
    handbookAct = new QAction(tr("&Handbuch"), this);
    handbookAct->setObjectName(QStringLiteral("handbookAct"));
    handbookAct->setStatusTip(tr("Das Handbuch von vemo anzeigen"));
    handbookAct->setShortcut(QKeySequence::HelpContents);
    connect(handbookAct, &QAction::triggered, this, &vemo::showHandbook);

    whatsThisAct = new QAction(tr("&Was ist das?"), this);
    whatsThisAct->setObjectName(QStringLiteral("whatsThisAct"));
    whatsThisAct->setStatusTip(tr("Ein Feld anklicken, um zu erfahren, was es bedeutet"));
    whatsThisAct->setShortcut(QKeySequence::WhatsThis);
    connect(whatsThisAct, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
}

void vemo::showHandbook()
{
    // One help window per main window, kept while it lives; F1 again brings
    // it to the front.
    if (!helpWindow)
        helpWindow = new HelpWindow(this);
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

void vemo::explainDockFields()
{
    for (QDockWidget *dock : findChildren<QDockWidget *>())
        if (QWidget *form = dockForm(dock))
            WhatsThis::apply(form);
}

#include "app/abouttext.h"
#include "app/dialogs.h"
#include "app/filenames.h"
#include "app/vemo.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "scene/undocommands.h"
#include "view/graphicsview.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString fileFilter()
{
    return vemo::tr("vemo Dateien (*.vmo);;Alle Dateien (*)");
}

} // namespace

void vemo::saveFileAs()
{
    clearAnyFocus();
    scene->stopTimer();

    const QString chosen
        = Dialogs::current().getSaveFileName(this, tr("Speichern unter..."), fileFilter());
    if (chosen.isEmpty())
        return;
    const QString name = arrangementFileName(chosen, QFileInfo::exists(chosen));

    // Written beside the old file and renamed over it only when complete, so
    // a failed save never destroys an older file of the same name.
    QSaveFile file(name);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved) {
        saved = writeArrangement(&file, scene);
        if (saved)
            saved = file.commit();
        else
            file.cancelWriting();
    }
    if (!saved) {
        Dialogs::current().warning(this, tr("Speichern Fehlgeschlagen"),
            tr("Die Datei konnte leider nicht gespeichert werden"));
    }
}

void vemo::openFile()
{
    const QString name = Dialogs::current().getOpenFileName(this, tr("Öffnen..."), fileFilter());
    if (name.isEmpty())
        return;

    // The whole file is read and checked before anything changes: a file
    // that cannot be used leaves the current arrangement as it was.
    QFile file(name);
    ArrangementRecords records;
    if (!file.open(QIODevice::ReadOnly) || !readArrangement(&file, &records)) {
        Dialogs::current().warning(
            this, tr("Öffnen Fehlgeschlagen"), tr("Die Datei konnte leider nicht geöffnet werden"));
        return;
    }
    file.close();

    // One step, so that undo brings back the arrangement before the file.
    m_history->beginStep(tr("Datei öffnen"));
    resetAll();
    applyArrangement(scene, records);
    m_history->endStep();
    view->showAll();
}

void vemo::about()
{
    Dialogs::current().about(this, tr("Über vemo"), aboutText());
}

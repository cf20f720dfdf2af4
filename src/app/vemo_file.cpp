#include "app/abouttext.h"
#include "app/dialogs.h"
#include "app/filenames.h"
#include "app/vemo.h"
#include "core/safewrite.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QFile>
#include <QFileInfo>
#include <QStatusBar>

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

    // A failed save never destroys an older file of the same name.
    const bool saved = writeFileSafely(
        name, [this](QIODevice *device) { return writeArrangement(device, scene); });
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

    resetAll();
    if (openArrangement(scene, records))
        statusBar()->showMessage(tr("Werte außerhalb des Bereichs wurden angepasst"));
}

void vemo::about()
{
    Dialogs::current().about(this, tr("Über vemo"), aboutText());
}

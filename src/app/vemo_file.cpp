#include "app/abouttext.h"
#include "app/dialogs.h"
#include "app/filenames.h"
#include "app/recentfiles.h"
#include "app/vemo.h"
#include "core/filereasons.h"
#include "core/nativenames.h"
#include "core/safewrite.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "scene/undocommands.h"
#include "view/graphicsview.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString fileFilter()
{
    return vemo::tr("vemo Dateien (*.vmo);;Alle Dateien (*)");
}

// The first local file among dragged URLs; empty when there is none.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        // The address holds the name's own bytes, which its text may lose.
        if (url.isLocalFile())
            return NativeNames::remember(
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    }
    return QString();
}

} // namespace

void vemo::setCurrentFile(const QString &name)
{
    m_currentFile = name.isEmpty() ? QString() : QFileInfo(name).absoluteFilePath();
    setWindowFilePath(m_currentFile);
    QString shown = m_currentFile.isEmpty() ? tr("Unbenannt")
                                            : fileNameAsLine(QFileInfo(NativeNames::shown(m_currentFile)).fileName());
    // "[*]" is where the toolkit puts the unsaved-changes marker; one in
    // the file name itself is written doubled to stay text.
    shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(tr("%1[*] - vemo").arg(shown));
}

bool vemo::isArrangementModified()
{
    return m_history && m_history->isModified();
}

void vemo::setArrangementModified(bool modified)
{
    if (!m_history)
        return;
    if (modified)
        m_history->markModified();
    else
        m_history->markClean();
}

bool vemo::maybeSave()
{
    // A value typed into a field counts once the field has let it go.
    clearAnyFocus();
    if (!isArrangementModified())
        return true;
    const QMessageBox::StandardButton answer = Dialogs::current().question(this, tr("Frage"),
        tr("Die Anordnung wurde geändert. Änderungen speichern?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return saveFile();
    return answer == QMessageBox::Discard;
}

bool vemo::saveFile()
{
    if (m_currentFile.isEmpty())
        return saveFileAs();
    clearAnyFocus();
    scene->stopTimer();
    return writeArrangementFile(m_currentFile);
}

bool vemo::saveFileAs()
{
    clearAnyFocus();
    scene->stopTimer();

    const QString chosen
        = Dialogs::current().getSaveFileName(this, tr("Speichern unter..."), fileFilter());
    if (chosen.isEmpty())
        return false;
    const QString failed = tr("Die Datei konnte leider nicht gespeichert werden");
    if (!NativeNames::lookUpChosen(chosen)) {
        Dialogs::current().warning(this, tr("Speichern Fehlgeschlagen"),
            fileMessage(failed, chosen, FileReasons::severalEntries()));
        return false;
    }
    const QString name = arrangementFileName(chosen, NativeNames::exists(chosen));
    if (name != chosen && !NativeNames::lookUpChosen(name)) {
        Dialogs::current().warning(this, tr("Speichern Fehlgeschlagen"),
            fileMessage(failed, name, FileReasons::severalEntries()));
        return false;
    }
    // The dialog asked only about the name it was given; a file under the
    // extended name is not replaced without asking.
    if (name != chosen && NativeNames::exists(name)) {
        const QMessageBox::StandardButton answer
            = Dialogs::current().question(this, tr("Speichern unter..."),
                tr("Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?")
                    .arg(fileNameAsLine(QFileInfo(NativeNames::shown(name)).fileName())),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    return writeArrangementFile(name);
}

bool vemo::writeArrangementFile(const QString &name)
{
    // A failed save never destroys an older file of the same name, and the
    // arrangement stays marked as changed.
    QString reason;
    const bool saved = writeNativeFileSafely(NativeNames::of(name),
        [this](QIODevice *device) { return writeArrangement(device, scene); }, &reason);
    if (!saved) {
        Dialogs::current().warning(this, tr("Speichern Fehlgeschlagen"),
            fileMessage(tr("Die Datei konnte leider nicht gespeichert werden"), name, reason));
        return false;
    }
    setCurrentFile(name);
    m_history->markClean();
    rememberRecentFile(m_currentFile);
    return true;
}

void vemo::openFile()
{
    if (!maybeSave())
        return;
    const QString name = Dialogs::current().getOpenFileName(this, tr("Öffnen..."), fileFilter());
    if (name.isEmpty())
        return;
    if (!NativeNames::lookUpChosen(name)) {
        Dialogs::current().warning(this, tr("Öffnen Fehlgeschlagen"),
            fileMessage(tr("Die Datei konnte leider nicht geöffnet werden"), name,
                FileReasons::severalEntries()));
        return;
    }
    openFileNamed(name);
}

bool vemo::openFileNamed(const QString &name)
{
    // The whole file is read and checked before anything changes: a file
    // that cannot be used leaves the current arrangement as it was.
    // Opened by the name's own bytes, which a name from the command line that
    // is no valid text in the system's encoding needs.
    const QByteArray native = NativeNames::of(name);
    QFile file;
    ArrangementRecords records;
    QString reason = FileReasons::whyNotReadableNative(native);
    if (reason.isEmpty()) {
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            reason = FileReasons::ofSystemError(fd < 0 ? errno : EIO, FileReasons::Access::Reading);
            if (fd >= 0)
                ::close(fd);
        }
    }
    if (!reason.isEmpty() || !readArrangement(&file, &records, &reason)) {
        Dialogs::current().warning(this, tr("Öffnen Fehlgeschlagen"),
            fileMessage(tr("Die Datei konnte leider nicht geöffnet werden"), name, reason));
        return false;
    }
    file.close();

    // One step, so that undo brings back the arrangement before the file.
    m_history->beginStep(tr("Datei öffnen"));
    resetAll();
    const bool adjusted = openArrangement(scene, records);
    m_history->endStep();
    view->showAll();
    if (adjusted)
        statusBar()->showMessage(tr("Werte außerhalb des Bereichs wurden angepasst"));
    setCurrentFile(name);
    m_history->markClean();
    rememberRecentFile(m_currentFile);
    return true;
}

void vemo::rememberRecentFile(const QString &name)
{
    const QStringList files = recentFilesWith(loadRecentFiles(), name);
    storeRecentFiles(files);
    recentMenu->showFiles(files, clearRecentAct);
}

void vemo::openRecentFile(QAction *action)
{
    if (!recentMenu->fileActions().contains(action))
        return;
    const QString name = action->data().toString();
    if (!NativeNames::isFile(name)) {
        QStringList files = loadRecentFiles();
        files.removeAll(name);
        storeRecentFiles(files);
        recentMenu->showFiles(files, clearRecentAct);
        Dialogs::current().warning(this, tr("Öffnen Fehlgeschlagen"),
            tr("Die Datei „%1“ gibt es nicht mehr. Sie wurde aus der Liste entfernt.")
                .arg(fileNameAsLine(QDir::toNativeSeparators(NativeNames::shown(name)))));
        return;
    }
    if (maybeSave())
        openFileNamed(name);
}

void vemo::clearRecentFiles()
{
    storeRecentFiles(QStringList());
    recentMenu->showFiles(QStringList(), clearRecentAct);
}

void vemo::closeEvent(QCloseEvent *event)
{
    if (maybeSave()) {
        saveWindowPlace();
        event->accept();
    } else {
        event->ignore();
    }
}

void vemo::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void vemo::dropEvent(QDropEvent *event)
{
    const QString name = droppedFile(event->mimeData());
    if (name.isEmpty())
        return;
    event->acceptProposedAction();
    // The drag source waits for the drop to finish: ask and open after it.
    QTimer::singleShot(0, this, [this, name] {
        if (maybeSave())
            openFileNamed(name);
    });
}

void vemo::about()
{
    Dialogs::current().about(this, tr("Über vemo"), aboutText());
}

#include "app/recentfiles.h"
#include "app/usersettings.h"
#include "core/nativenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyleOptionMenuItem>

#include <climits>
#include <cstdlib>

namespace {

const char *const kRecentFilesKey = "recentFiles";
// Beside the names, the bytes of those whose text lost some (core/nativenames.h),
// percent-encoded; the names alone stay readable by any version.
const char *const kRecentFileBytesKey = "recentFileBytes";
const char *const kMissingProperty = "vemoMissingFile";
// A longer file name is shortened in its middle; the tip shows it whole.
constexpr int kShownNameChars = 40;

} // namespace

QString recentFileKey(const QString &name)
{
    const QByteArray native = NativeNames::of(name);
    if (native != QFile::encodeName(name)) {
        char canonical[PATH_MAX];
        if (::realpath(native.constData(), canonical))
            return NativeNames::remember(QByteArray(canonical));
        return QDir::cleanPath(QFileInfo(name).absoluteFilePath());
    }
    const QFileInfo info(name);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QStringList recentFilesWith(const QStringList &list, const QString &name)
{
    QStringList out{recentFileKey(name)};
    for (const QString &entry : list) {
        if (out.size() >= kRecentFilesKept)
            break;
        const QString key = recentFileKey(entry);
        if (!out.contains(key))
            out << key;
    }
    return out;
}

QStringList loadRecentFiles()
{
    // A hand-edited settings file may hold anything: keep only absolute
    // names (a relative one would mean a different file in every folder the
    // program is started from), each file once, and not more than the menu
    // shows.
    QStringList files;
    const QSettings settings = userSettings();
    const QStringList stored = settings.value(QLatin1String(kRecentFilesKey)).toStringList();
    // Bytes are taken only for a listed name whose text they are, absolute
    // and without a zero byte; anything else in their place is passed over.
    const QStringList bytes = settings.value(QLatin1String(kRecentFileBytesKey)).toStringList();
    for (const QString &encoded : bytes) {
        const QByteArray raw = QByteArray::fromPercentEncoding(encoded.toLatin1());
        if (raw.startsWith('/') && !raw.contains('\0') && stored.contains(QFile::decodeName(raw)))
            NativeNames::remember(raw);
    }
    for (const QString &name : stored) {
        if (files.size() >= kRecentFilesKept)
            break;
        if (name.isEmpty() || !QDir::isAbsolutePath(name))
            continue;
        const QString key = recentFileKey(name);
        if (!files.contains(key))
            files << key;
    }
    return files;
}

void storeRecentFiles(const QStringList &files)
{
    QStringList bytes;
    for (const QString &name : files) {
        const QByteArray native = NativeNames::of(name);
        if (native != QFile::encodeName(name))
            bytes << QString::fromLatin1(native.toPercentEncoding("/"));
    }
    QSettings settings = userSettings();
    settings.setValue(QLatin1String(kRecentFilesKey), files);
    if (bytes.isEmpty())
        settings.remove(QLatin1String(kRecentFileBytesKey));
    else
        settings.setValue(QLatin1String(kRecentFileBytesKey), bytes);
}

RecentFilesMenu::RecentFilesMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
    setToolTipsVisible(true);
}

void RecentFilesMenu::showFiles(const QStringList &files, QAction *clearAction)
{
    // The chosen entry may be the one being replaced: it goes once its
    // signal is done.
    for (QAction *action : fileActions()) {
        removeAction(action);
        action->setParent(nullptr);
        action->deleteLater();
    }
    clear();
    for (int i = 0; i < files.size(); ++i) {
        const QString &name = files.at(i);
        // The number is the mnemonic; the full path is in the tip. An "&" of
        // the name is shown as itself, not as a second mnemonic.
        const QString whole = QDir::toNativeSeparators(NativeNames::shown(name));
        QString shown = fontMetrics().elidedText(QFileInfo(whole).fileName(), Qt::ElideMiddle,
            fontMetrics().averageCharWidth() * kShownNameChars);
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto *action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), this);
        action->setObjectName(QStringLiteral("recentFile%1").arg(i));
        action->setData(name);
        action->setStatusTip(whole);
        action->setToolTip(whole);
        action->setProperty(kMissingProperty, !NativeNames::isFile(name));
        addAction(action);
    }
    if (!files.isEmpty())
        addSeparator();
    addAction(clearAction);
    clearAction->setEnabled(!files.isEmpty());
}

QList<QAction *> RecentFilesMenu::fileActions() const
{
    QList<QAction *> out;
    const QList<QAction *> all = actions();
    for (QAction *action : all) {
        // Both tests are needed: the string marks an entry that carries a file name, and the
        // parent leaves out actions that were added here but belong elsewhere.
        if (action->data().typeId() == QMetaType::QString && action->parent() == this)
            out << action;
    }
    return out;
}

bool RecentFilesMenu::showsMissing(const QAction *action)
{
    // An action without the property gives an invalid value, which reads as false, so separators
    // and foreign actions are drawn normally.
    return action && action->property(kMissingProperty).toBool();
}

void RecentFilesMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    // The base class fills the option first; changed earlier, the grey look would be overwritten.
    // Just the drawing is altered: the action stays enabled, so a missing file can still be
    // chosen.
    QMenu::initStyleOption(option, action);
    if (showsMissing(action)) {
        option->state &= ~QStyle::State_Enabled;
        option->palette.setCurrentColorGroup(QPalette::Disabled);
    }
}

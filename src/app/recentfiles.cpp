#include "app/recentfiles.h"
#include "app/usersettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStyleOptionMenuItem>

namespace {

const char *const kRecentFilesKey = "recentFiles";
const char *const kMissingProperty = "vemoMissingFile";
// A longer file name is shortened in its middle; the tip shows it whole.
constexpr int kShownNameChars = 40;

} // namespace

QString recentFileKey(const QString &name)
{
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
    const QStringList stored = userSettings().value(QLatin1String(kRecentFilesKey)).toStringList();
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
    QSettings settings = userSettings();
    settings.setValue(QLatin1String(kRecentFilesKey), files);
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
        QString shown = fontMetrics().elidedText(QFileInfo(name).fileName(), Qt::ElideMiddle,
            fontMetrics().averageCharWidth() * kShownNameChars);
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto *action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), this);
        action->setObjectName(QStringLiteral("recentFile%1").arg(i));
        action->setData(name);
        action->setStatusTip(QDir::toNativeSeparators(name));
        action->setToolTip(QDir::toNativeSeparators(name));
        action->setProperty(kMissingProperty, !QFileInfo(name).isFile());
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
        if (action->data().typeId() == QMetaType::QString && action->parent() == this)
            out << action;
    }
    return out;
}

bool RecentFilesMenu::showsMissing(const QAction *action)
{
    return action && action->property(kMissingProperty).toBool();
}

void RecentFilesMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    if (showsMissing(action)) {
        option->state &= ~QStyle::State_Enabled;
        option->palette.setCurrentColorGroup(QPalette::Disabled);
    }
}

#pragma once

#include <QMenu>
#include <QStringList>

// The files of "Zuletzt geöffnet": the last eight arrangements opened or
// saved, newest first, kept in the user's settings (QSettings under
// organisation and application "vemo", on Linux ~/.config/vemo/vemo.conf).
constexpr int kRecentFilesKept = 8;

// The name a file is listed under: absolute and clean, and for a file that
// exists its canonical path, so that one file has one entry however it was
// reached (a relative name, "..", a symbolic link).
QString recentFileKey(const QString &name);
// The list after 'name' was opened or saved: it moves to the front, once.
QStringList recentFilesWith(const QStringList &list, const QString &name);
QStringList loadRecentFiles();
void storeRecentFiles(const QStringList &files);

// The submenu. Long file names are shortened in the middle, the full path is
// the entry's tool tip. Entries of files that are missing are drawn greyed out but
// can still be chosen, so that choosing one can say why it goes away.
class RecentFilesMenu : public QMenu
{
    Q_OBJECT

public:
    explicit RecentFilesMenu(const QString &title, QWidget *parent = nullptr);

    // Rebuilds the entries for these files, followed by 'clearAction'.
    void showFiles(const QStringList &files, QAction *clearAction);
    QList<QAction *> fileActions() const;
    // Whether the entry stands for a file that was missing when shown.
    static bool showsMissing(const QAction *action);

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
};

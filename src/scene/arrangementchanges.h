#pragma once

#include <QByteArray>
#include <QObject>

class SimulScene;

// Whether the arrangement differs from what was last opened, saved or
// reset: the scene's records (what a save would write) are compared with
// those of that moment. So every change that reaches the file counts, from
// any editor, and nothing else does (selection, zoom, the animation).
class ArrangementChanges : public QObject
{
    Q_OBJECT

public:
    explicit ArrangementChanges(SimulScene *scene, QObject *parent = nullptr);

    bool isModified() const { return m_modified; }
    // Compares at once (a change may not have been announced yet) and
    // returns the up-to-date answer.
    bool checkNow();

public Q_SLOTS:
    // The arrangement as it is now counts as unchanged.
    void markClean();
    // The arrangement counts as changed until the next markClean().
    void markModified();

Q_SIGNALS:
    void modifiedChanged(bool modified);

private:
    void scheduleCheck();
    void watchFieldItems();
    void setModified(bool modified);
    QByteArray state() const;

    SimulScene *m_scene;
    QByteArray m_clean;
    bool m_modified = false;
    bool m_checkPending = false;
};

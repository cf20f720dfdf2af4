#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QString>

class QGraphicsPathItem;
class QGraphicsSimpleTextItem;
class SimulScene;

// Flight paths kept for comparison: while "Bahn behalten" is on, the path of
// the last calculation stays drawn, fainter and labelled with its particle
// and start speed, when the next calculation draws a new one. At most six,
// each in its own colour; the oldest goes first. They are no part of the
// arrangement: never saved, and kept across "Alles Zurücksetzen" and opening
// a file, so that two files can be compared; "Vergleichsbahnen löschen"
// removes them.
class ComparisonPaths : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxKept = 6;

    // Owned by the scene, whose calculation runs it follows.
    explicit ComparisonPaths(SimulScene *scene);

    bool keepPath() const { return m_keepPath; }
    int count() const { return int(m_kept.size()); }
    QPainterPath keptPath(int i) const;
    QString keptLabel(int i) const;
    QColor keptColour(int i) const;

    // The label of a flight: the particle's name, or its mass and charge,
    // and the start speed.
    static QString labelFor(double mass, double charge, double speed);

public Q_SLOTS:
    void setKeepPath(bool keep);
    void clear();

Q_SIGNALS:
    void keepPathChanged(bool keep);
    void countChanged(int count);

private:
    void rememberFinishedPath();
    void keepRememberedPath();

    struct Kept
    {
        QGraphicsPathItem *path;
        QGraphicsSimpleTextItem *label;
        int colour;
        QFont font; // the label's normal font
    };
    // A kept path's pen and its label's font, large in presentation mode.
    void applyLook(const Kept &kept) const;

    SimulScene *m_scene;
    bool m_keepPath = false;
    QList<Kept> m_kept;
    int m_nextColour = 0;
    // The last calculation's path and label, kept until the next one.
    QPainterPath m_lastPath;
    QString m_lastLabel;
};

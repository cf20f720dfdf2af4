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
// each in its own colour; the oldest goes first. They belong to their
// arrangement, drawn in its pixel scale: kept over edits and new runs,
// never saved, and gone when the arrangement is reset or another one is
// opened; "Vergleichsbahnen löschen" removes them too. A kept path holds
// only its drawn form, at most maxKeptPoints points, so later runs do not
// pay for it.
class ComparisonPaths : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxKept = 6;
    static constexpr int maxKeptPoints = 65536;

    // Owned by the scene, whose calculation runs it follows.
    explicit ComparisonPaths(SimulScene *scene);

    bool keepPath() const { return m_keepPath; }
    int count() const { return int(m_kept.size()); }
    QPainterPath keptPath(int i) const;
    QString keptLabel(int i) const;
    // Where the flight of kept path i ended.
    QPointF keptEnd(int i) const;
    QColor keptColour(int i) const;
    // Where the label of kept path i stands, in scene coordinates.
    QRectF keptLabelRect(int i) const;
    // The scene area of the kept paths (null without any).
    QRectF keptBounds() const;

    // Places the labels inside 'visible' (the view's part of the scene),
    // each beside its path's end, apart from one another and from every
    // path end.
    void placeLabels(const QRectF &visible);

    // The label of a flight: the particle's name, or its mass and charge,
    // and the start speed.
    static QString labelFor(double mass, double charge, double speed);
    // What a kept path holds of a flight's points: its drawn form at zoom 1,
    // coarser where that has more than maxKeptPoints points. The worker's
    // job makes it while "Bahn behalten" is on (FlightJob::Tail::kept).
    static QPainterPath keptForm(const QList<QPointF> &points);

public Q_SLOTS:
    void setKeepPath(bool keep);
    void clear();

Q_SIGNALS:
    void keepPathChanged(bool keep);
    void countChanged(int count);

private:
    void rememberFinishedPath();
    void keepRememberedPath();
    void forgetAll();

    struct Kept
    {
        QGraphicsPathItem *path;
        QGraphicsSimpleTextItem *label;
        int colour;
        QPointF end;
        QFont font; // the label's normal font
    };
    // A kept path's pen and its label's font, large in presentation mode.
    void applyLook(const Kept &kept) const;

    SimulScene *m_scene;
    bool m_keepPath = false;
    QList<Kept> m_kept;
    int m_nextColour = 0;
    // The last calculation's points and label, kept until the next one
    // starts (shared with the probe, and let go before it computes anew).
    QList<QPointF> m_lastPoints;
    // Its kept form when the calculation made it (empty otherwise).
    QPainterPath m_lastForm;
    QString m_lastLabel;
    QRectF m_visible;
};

#pragma once

#include "core/probevectors.h"

#include <QColor>
#include <QGraphicsItem>
#include <QObject>
#include <QString>

class SimulScene;

// One arrow on the probe: a line from the probe's centre, a head and a
// label, in its own colour.
class VectorArrowItem : public QGraphicsItem
{
public:
    VectorArrowItem(const QColor &colour, const QString &label);

    void setVector(QPointF vector); // scene pixels from the item's position
    QPointF vector() const { return m_vector; }
    QString label() const { return m_label; }
    QColor colour() const { return m_colour; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QColor m_colour;
    QString m_label;
    QPointF m_vector;
};

// The arrows for the velocity (v), the electric force (F_el) and the
// Lorentz force (F_L) on the probe during the animation, each scaled so that
// the largest value of the run is 60 px long.
class ProbeVectorDisplay : public QObject
{
    Q_OBJECT

public:
    enum Kind { Velocity, Electric, Lorentz };

    // Owned by the scene, whose runs and time line it follows.
    explicit ProbeVectorDisplay(SimulScene *scene);

    bool vectorsVisible() const { return m_visible; }
    VectorArrowItem *arrow(Kind kind) const { return m_arrows[kind]; }
    const ProbeVectors::Run &run() const { return m_run; }
    // The recorded entry the arrows show.
    qsizetype shownIndex() const { return m_index; }

public Q_SLOTS:
    void setVectorsVisible(bool visible);
    // Off while the window edits the arrangement: there is no animation.
    void setActive(bool active);
    // Places the arrows for the time line's value (0 .. 1).
    void showAt(qreal value);

Q_SIGNALS:
    void vectorsVisibleChanged(bool visible);

private:
    void takeRun();
    void refresh();

    SimulScene *m_scene;
    VectorArrowItem *m_arrows[3];
    ProbeVectors::Run m_run;
    bool m_runTaken = false;
    bool m_visible = false;
    bool m_active = true;
    qreal m_value = 0;
    qsizetype m_index = -1;
};

#pragma once

#include "core/beam.h"

#include <QList>
#include <QPointer>

class QGraphicsEllipseItem;
class QGraphicsPathItem;
class SimulScene;
class StopperItem;

// The particles of the probe's beam in the scene: every particle's drawn
// path, thin and coloured by its start speed (by its particle in a mix),
// and a dot per particle that the animation moves with the probe. The
// probe's own flight is the scene's flight path as without a beam. The
// plates hit are told their hits (StopperItem::setBeamHits).
class BeamPaths
{
public:
    explicit BeamPaths(SimulScene *scene);
    ~BeamPaths();
    BeamPaths(const BeamPaths &) = delete;
    BeamPaths &operator=(const BeamPaths &) = delete;

    // Draws the flights of a beam of 'settings' (Beam::run; computed
    // elsewhere, FlightJob::runBeam) and tells the first 'plates' of
    // 'stoppers' their hits by index; nothing for a single particle. What
    // was drawn before goes first.
    void show(const Beam::Settings &settings, QList<Beam::Flight> flights, qsizetype plates,
        const QList<StopperItem *> &stoppers);
    // Takes every path and dot out of the scene and the hits off the plates.
    void clear();
    // Takes the paths and dots out of the scene; the plates keep the last
    // beam's hits, so that their editors show them in edit mode.
    void clearDrawing();
    // Places every particle's dot where its drawn path is at time t (s):
    // between two drawn points on the line between them, after its end at
    // its end.
    void showAt(double t);

    const QList<Beam::Flight> &flights() const { return m_flights; }
    // Where a particle's dot stands now.
    QPointF dotPosition(int index) const;
    // The path items, for tests.
    const QList<QGraphicsPathItem *> &pathItems() const { return m_paths; }

private:
    SimulScene *m_scene;
    QList<Beam::Flight> m_flights;
    QList<QGraphicsPathItem *> m_paths;
    QList<QGraphicsEllipseItem *> m_dots;
    QList<QPointer<StopperItem>> m_hitPlates;
};

// Where a path of drawn points (ascending times) stands at time t: the first
// point before it, the last after it, else between the two points around t.
QPointF positionAtTime(const QList<QPointF> &positions, const QList<double> &times, double t);
// The colour of a particle's path: by its place in the spread from blue
// (slowest) to red (fastest), or, in a mix, one colour for each particle.
QColor beamColour(const Beam::Member &member, bool mix);

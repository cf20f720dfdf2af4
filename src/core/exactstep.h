#pragma once

// The method "genau": relativistic throughout (momentum u = gamma v per unit
// rest mass), with steps that end where their path first meets a region edge
// instead of straddling it, and the exact point where the path first touches
// a plate. Inside one step the fields are therefore constant, and the step is
// solved in closed form (exactmotion.h): a line, a circle, hyperbolic motion,
// or the motion in crossed fields.

#include "core/calculationmethod.h"
#include "core/exactmotion.h"
#include "core/integration.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <vector>

namespace Exact {

// The largest double below c: faster start speeds are taken as this speed.
constexpr double kMaxSpeed = 299792457.99999994;

// The short key of a method ("einfach", "genau"), as vemo-cli and the JSON
// form write it, and its name in the window ("einfach (Euler)", "genau").
QString methodKey(Method method);
QString methodLabel(Method method);
// The method of a key; false for anything else.
bool methodFromKey(const QString &key, Method *method);

// One field region as the exact method sees it: where it acts, in item
// coordinates [0, width] x [0, height] (edges inside), and the field it adds.
struct Region
{
    QTransform toItem;
    Integration::MapKind mapKind = Integration::MapKind::Translate;
    double width = 0;
    double height = 0;
    double ex = 0; // V/m, scene axes
    double ey = 0;
    double bz = 0; // T along the third axis, into the drawing plane positive
    // An alternating electric region: ex, ey are the amplitude, the field at
    // time t is (ex, ey) cos(2 pi f t + phi). 0 Hz is a static field.
    double frequency = 0; // Hz
    double phase = 0; // degrees
};

// One metal plate: its rectangle in item coordinates (normalised) and the
// map from the scene into them.
struct Plate
{
    QTransform toItem;
    Integration::MapKind mapKind = Integration::MapKind::Translate;
    QRectF rect;
};

// The electric field region as the scene holds it: the field of strength
// fieldPower turned by rotation degrees points along (-sin, cos).
Region electricRegion(const Integration::EFieldSample &e);
Region magneticRegion(const Integration::BFieldSample &b);
Plate plateOf(const QTransform &sceneTransform, const QRectF &boundingRect);
Plate plateOf(const Integration::PlateSample &sample);

// The regions of a run's snapshot, electric ones first, in list order, and
// its plates.
std::vector<Region> regionsOf(const Integration::FieldSnapshot &snapshot);
std::vector<Plate> platesOf(const Integration::FieldSnapshot &snapshot);

// u = gamma v for a velocity; speeds of c and above count as kMaxSpeed.
State stateFromVelocity(QPointF p, double vx, double vy);
// The velocity of a state, m/s.
QPointF velocityOf(const State &s);

// Kinetic energy (gamma - 1) m c^2 in J of a particle moving at 'speed' m/s,
// without the cancellation of gamma - 1 at low speeds.
double kineticEnergy(double restMass, double speed);

// One step of duration h under constant fields, in closed form (Motion).
State step(const State &s, const Fields &f, const Particle &particle, double h);

// Whether a scene point lies in a region (edges inside).
bool contains(const Region &r, QPointF scenePoint);

// The part [s0, s1] of the segment a -> b (parameters in 0 .. 1) that lies
// in the closed rectangle, all in item coordinates; false when they do not
// meet.
bool clipSegment(QPointF a, QPointF b, const QRectF &rect, double *s0, double *s1);

// The first point where the straight step from 'from' to 'to' meets the
// plate (scene pixels); false when it does not touch it.
bool plateEntry(const Plate &plate, QPointF from, QPointF to, QPointF *entry);

// Distance in pixels from a scene point to the nearest edge of a plate.
double distanceToPlateEdge(const Plate &plate, QPointF scenePoint);
// Distance in pixels from a scene point to the nearest edge of a region.
double distanceToRegionEdge(const Region &r, QPointF scenePoint);

// How close (pixels) a shortened step ends past the edge it meets.
constexpr double kEdgeTolerance = 2e-10;

struct PathInputs
{
    QPointF start;
    double startSpeedX = 0;
    double startSpeedY = 0;
    double timePerStep = 0;
    int steps = 0;
    Particle particle;
    bool adaptiveStepControl = false;
    double adaptiveStepLength = 0;
};

struct PathResult
{
    Integration::PathEnd end = Integration::PathEnd::MaxSteps;
    // Steps shortened to end on a region edge.
    int edgeSteps = 0;
};

// Integrates from in.start with the method "genau" into the (empty) lists,
// with the step limit, range stop and end reasons of the described method.
// A step that meets a plate ends the path on the plate's edge: that point is
// recorded as the last one.
PathResult integratePath(const PathInputs &in, const std::vector<Region> &regions,
    const std::vector<Plate> &plates, Integration::PathLists out);

// The relative change of the kinetic energy from the first to the last
// recorded speed; NaN when the first energy is 0 (a start at rest).
double relativeEnergyChange(
    double restMass, const QList<double> &speedsX, const QList<double> &speedsY);

// The relative change of the speed over those recorded steps that started
// where magnetic fields act and no electric field: the product of their
// speed ratios minus 1. 0 when there is no such step.
// With 'snapshot' (the one 'regions' was made from by regionsOf), only the
// regions near each point are asked, so that paths through thousands of
// regions take linear time.
double magneticSpeedChange(const std::vector<Region> &regions, const QList<QPointF> &positions,
    const QList<double> &speedsX, const QList<double> &speedsY,
    const Integration::FieldSnapshot *snapshot = nullptr);

} // namespace Exact

#pragma once

// A particle beam from the probe's start: many flights over one field
// snapshot, with the arrangement's method, run in parallel. The spread is
// even and deterministic, so a file always gives the same beam.
//
// Particle i of N (numbered i + 1) takes s = -1 + 2i/(N - 1) (s = 0 for
// N = 1): its start speed is the probe's times 1 + s * speed spread, its
// start direction the probe's turned by s * direction spread (anticlockwise
// on screen for s > 0). So the particles are numbered slowest first, and
// with an odd N the middle one starts as the probe does.
//
// A second particle (rest mass, charge) takes its share of the N, rounded to
// whole particles, at least one when its share is above 0 and at most N - 1
// when it is below 100 %. Its particles are spread evenly over the numbers
// (the middle one of an odd N left to the probe's own particle), so both
// kinds cover the whole spread.

#include "core/flightrun.h"

#include <QList>
#include <QPointF>

#include <atomic>
#include <limits>

namespace Beam {

struct Settings
{
    int particles = 1;
    double speedSpread = 0; // % either side
    double angleSpread = 0; // degrees either side
    double secondMasse = 0; // kg, rest mass
    double secondCharge = 0; // As
    double secondShare = 0; // % of the particles; 0: one kind only

    bool operator==(const Settings &o) const
    {
        return particles == o.particles && speedSpread == o.speedSpread
            && angleSpread == o.angleSpread && secondMasse == o.secondMasse
            && secondCharge == o.secondCharge && secondShare == o.secondShare;
    }
    bool operator!=(const Settings &o) const { return !(*this == o); }
};

// Whether these settings send a beam: two particles or more.
inline bool sendsBeam(const Settings &s)
{
    return s.particles >= 2;
}

// Why vemo refuses to compute the beam, as the window says it; empty when it
// computes: a second particle in the beam without mass.
QString refusal(const Settings &settings);

// The beam's record (Record::Beam); empty for the default settings (nothing
// set), so a file without a beam stays as it was.
QList<QVariant> record(const Settings &settings);
// The settings of a beam record; the defaults for an empty or invalid one.
Settings settingsOf(const QList<QVariant> &record);

// One particle of the beam: its number (1 .. N), its place in the spread,
// its kind and the inputs of its flight.
struct Member
{
    int number = 1;
    double s = 0;
    bool second = false; // the second particle
    bool probe = false; // starts exactly as the probe (kind and start)
    FlightRun::Inputs in;
};

// How many of N particles are of the second kind.
int secondCount(const Settings &settings);
// The beam's particles in the order of their numbers, from the probe's
// inputs. N = 1 gives the probe alone.
QList<Member> members(const Settings &settings, const FlightRun::Inputs &probe);

// Where a flight that ended on a plate met it.
struct PlateHit
{
    int plate = -1; // index into the snapshot's stoppers; -1: none
    QPointF point; // scene px
    // px along the plate's longer side, from its corner (in the plate's
    // own, unturned frame: from the left for a wide plate, from the top
    // for a tall one).
    double along = std::numeric_limits<double>::quiet_NaN();
};
// The plate a flight ending at p with velocity (vx, vy) runs into: the
// first plate the straight line from p along the velocity meets (p itself
// when it lies in one). Within one step of the point the flight was
// stopped at for the described method; on the plate's edge for "genau".
PlateHit plateHitFrom(const Integration::FieldSnapshot &fields, QPointF p, double vx, double vy);

// What a particle's flight keeps: its drawn path (the computed points
// thinned to half a pixel, with their speeds and times), its end state and
// the plate it hit.
struct Flight
{
    Member member;
    Integration::PathEnd end = Integration::PathEnd::MaxSteps;
    qsizetype points = 0; // computed
    QList<QPointF> positions; // drawn points, computed ones
    QList<double> speedsX;
    QList<double> speedsY;
    QList<double> times;
    PlateHit hit;
    QPointF endPosition() const { return positions.isEmpty() ? QPointF() : positions.last(); }
};

// The drawn points of computed lists: those of the thinned path
// (PathGeometry at level 0), each with its speed and time.
void keepDrawnPoints(const QList<QPointF> &positions, const QList<double> &speedsX,
    const QList<double> &speedsY, const QList<double> &times, Flight *flight);

// Every member's flight over the snapshot, on 'jobs' threads (0: one per
// core), each thread with its own copy of the snapshot and its own lists.
// A 'progress' told to stop ends the running flights within a stride of
// points and starts no more (what was computed is then of no use); 'done'
// counts the flights finished.
QList<Flight> run(const QList<Member> &members, const Integration::FieldSnapshot &fields,
    int jobs = 0, Integration::RunProgress *progress = nullptr, std::atomic<int> *done = nullptr);

// The animation's clock with a beam: the longest of the flights' times and
// the probe's own (s), so that every particle reaches its end.
double clockTime(const QList<Flight> &flights, double probeTime);
// The animation's duration for that clock: the probe's duration (ms)
// stretched by clock / probe time, saturated at the int range; unchanged
// when the clock is the probe's time or cannot be told.
int animationDurationMs(int probeMs, double probeTime, double clock);

// The field numbers (1-based, in the order of opened.fields, as vemo-cli's
// info lists them) of the snapshot's stoppers (fieldSnapshotOf lists them
// topmost first).
QList<int> plateNumbersOf(const ArrangementRecords &opened);

// How many flights hit each of the snapshot's stoppers.
QList<int> hitCounts(const QList<Flight> &flights, qsizetype stoppers);
// The hit positions along one stopper's face, in the flights' order.
QList<double> hitPositions(const QList<Flight> &flights, int stopper);
// 'bins' counts of positions between 0 and 'length' (the last bin closed);
// positions outside are left out.
QList<int> histogram(const QList<double> &positions, double length, int bins);
// The length of a stopper's longer side, the range of its hit positions.
double faceLength(const Integration::StopperSample &stopper);

} // namespace Beam

#pragma once

// The arithmetic of the flight-path integration over plain values: one step,
// the adaptive step rule, the range test, the thinning of the drawn path, the
// key frames of the animation, and a snapshot of the field items that the
// integration reads instead of asking every item twice per step.

#include "core/apparatus.h"
#include "core/fieldlaws.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <shared_mutex>
#include <type_traits>
#include <utility>

namespace Integration {

constexpr double kSpeedOfLight = Apparatus::speedOfLight;
// Below a tenth of the speed of light the rest mass is used unchanged.
constexpr double kRelativisticThreshold = 29979245.8;
// The largest double below c: the mass formula stays finite.
constexpr double kHighestSpeedInMassFormula = 299792457.99999994;

// The mass in kg of a particle of rest mass restMass at 'speed' m/s:
// m / sqrt(1 - v^2/c^2) from a tenth of c on, with speeds beyond c taken as
// just below it.
inline double relativisticMass(double restMass, double speed)
{
    if (speed > kHighestSpeedInMassFormula)
        speed = kHighestSpeedInMassFormula;
    else if (speed < kRelativisticThreshold)
        return restMass;
    const double beta = speed / kSpeedOfLight;
    return restMass / std::sqrt(1 - beta * beta);
}

// Time in s that covers stepLength metres at the speed the particle would
// have after accelerating over that distance: s / sqrt(v^2 + 2 a s).
inline double adaptiveTimeStep(double stepLength, double force, double mass, double speed)
{
    const double a = force / mass;
    return stepLength / std::sqrt(speed * speed + 2 * a * stepLength);
}

struct StepResult
{
    double x;
    double y;
    double vx;
    double vy;
};

// One step with the force taken at the old point: forward Euler for the
// velocity, constant acceleration for the position (metres turned into
// pixels with mpp).
inline StepResult advance(
    QPointF p, double vx, double vy, double fx, double fy, double mass, double dt, double mpp)
{
    StepResult r;
    r.vx = vx + (fx / mass) * dt;
    r.vy = vy + (fy / mass) * dt;
    r.x = p.x() + (dt * vx + (0.5 * fx / mass) * dt * dt) / mpp;
    r.y = p.y() + (dt * vy + (0.5 * fy / mass) * dt * dt) / mpp;
    return r;
}

// Whether a point lies too close to the limits of the 32-bit pixel range to
// be recorded.
inline bool leavesRange(double x, double y)
{
    return x + 10 > 2147483647.0 || x - 10 < -2147483648.0 || y + 10 > 2147483647.0
        || y - 10 < -2147483648.0;
}

enum class PathEnd { MaxSteps, Stopper, OutOfRange, NotFinite };

struct PathInputs
{
    QPointF start;
    double startSpeedX = 0;
    double startSpeedY = 0;
    double timePerStep = 0;
    int steps = 0;
    double meterPerPx = 0;
    double charge = 0;
    bool adaptiveStepControl = false;
    double adaptiveStepLength = 0;
};

// What the recorded points of a run add up to, gathered while they are
// written (the values are at hand then), so that evaluating a long flight
// needs no pass over its lists. Each sum runs in the order of the points,
// so it is bit for bit what a pass over the lists gives.
struct PathTally
{
    qsizetype points = 0; // how many points it covers: the lists' size
    double length = 0; // px: the straight pieces between the points
    // Largest |vx0 (y - y0) - vy0 (x - x0)| of a point against the start
    // point and start velocity, in (m/s) px: divided by the start speed it
    // is the largest distance from the start line.
    double maxCross = 0;
};

// How far a run on another thread has come, and whether it is to stop:
// written and read without order, since a late figure only shows a little
// less progress and a late stop costs one stride more.
struct RunProgress
{
    std::atomic<qint64> steps { 0 }; // points recorded, published every kProgressStride
    std::atomic<bool> cancelled { false };
};

// Points between two looks at a run's progress: rare enough to cost nothing
// per step, frequent enough (well under a millisecond) to stop at once.
constexpr qsizetype kProgressStride = qsizetype(1) << 14;

// Thrown out of a run whose progress says it is to stop: the loops stay as
// they are, without a test per step; the lists it leaves are of no use.
struct RunCancelled
{
};

// The positions a run has recorded so far, for a reader on another thread
// that works on them while the run goes on. The run publishes its count
// every kProgressStride points (with its progress); it moves its lists only
// while no piece is being read, and leaves them for good when it ends,
// however it ends.
class PointFeed
{
public:
    // Calls read(points, from, to) for the positions [from, to) in pieces
    // as the run publishes them, from the first on, until the run has left
    // its lists; returns how many were read. The rest, up to the lists'
    // end, is the caller's to read from the lists once the run is over.
    template<class Read> qsizetype follow(Read &&read);
    // Touches the memory of the lists' room up to 'ahead' entries beyond
    // what the run has published, so that the system clears and maps it
    // here and the run, which writes there next, does not stop for it;
    // until the run has left its lists.
    void prepareAhead(qsizetype ahead);

private:
    friend class PathWriter;
    void publish(qsizetype count) { m_published.store(count, std::memory_order_release); }
    // Whether more than 'done' entries are published, waiting a little.
    bool waitForMore(qsizetype done);
    // The run is about to write entries [from, to): it waits while a piece
    // there is being touched, and no piece is claimed below 'to' after.
    void allowWriting(qsizetype from, qsizetype to);

    // Shared while the lists are read or prepared, the run's alone while
    // it moves or leaves them.
    std::shared_mutex m_lists;
    // The four lists' room (entries): the positions first.
    void *m_room[4] = {};
    std::size_t m_entryBytes[4] = {};
    qsizetype m_capacity = 0;
    std::atomic<bool> m_left { false };
    std::atomic<qsizetype> m_published { 0 };
    std::mutex m_waiting;
    std::condition_variable m_leaving;
    // Under m_claims: where the run may write, and the piece being touched.
    std::mutex m_claims;
    std::condition_variable m_claimDone;
    qsizetype m_writable = 0;
    qsizetype m_claimFrom = 0, m_claimTo = 0;
};

template<class Read> qsizetype PointFeed::follow(Read &&read)
{
    qsizetype done = 0;
    while (waitForMore(done)) {
        const std::shared_lock<std::shared_mutex> hold(m_lists);
        if (m_left.load())
            break;
        const qsizetype count = m_published.load(std::memory_order_acquire);
        read(static_cast<const QPointF *>(m_room[0]), done, count);
        done = count;
    }
    return done;
}

// The four recorded lists, owned elsewhere, where the tally of a run goes
// (none: not gathered), where it tells its progress (none: it runs to
// its end), and where it publishes its positions (none: read afterwards).
struct PathLists
{
    QList<QPointF> &positions;
    QList<double> &speedsX;
    QList<double> &speedsY;
    QList<double> &times;
    PathTally *tally = nullptr;
    RunProgress *progress = nullptr;
    PointFeed *feed = nullptr;
};

// Empties the lists for a run of at most 'steps' points: their memory is kept
// when it fits, else released before room is reserved (bounded, so that a
// huge setting does not claim memory up front; beyond the bound the lists
// grow as needed). Large new room is backed by huge pages where offered.
void preparePathLists(PathLists lists, int steps);
// Gives back the capacity a run that ended early did not use.
void trimPathLists(PathLists lists);
// Asks for transparent huge pages over the whole 2 MiB pages of a large
// block, where the system offers them on request: one page fault per 2 MiB
// instead of per 4 KiB when the block is first written.
void adviseHugePages(const void *data, std::size_t bytes);

// Appends the recorded entries of a run without a call per entry: the
// entries are written straight into the lists' reserved room, which is never
// filled beforehand, and the lists get their sizes when room runs out and
// from finish(). With a progress, the test for room that every entry makes
// anyway also stops every kProgressStride entries, to publish the count and
// to throw RunCancelled when the run is to stop; so it does with a feed, to
// publish the positions.
class PathWriter
{
public:
    PathWriter(PathLists lists, qsizetype maxPoints);
    // Leaves the feed: the lists are the run's owner's again.
    ~PathWriter();
    PathWriter(const PathWriter &) = delete;
    PathWriter &operator=(const PathWriter &) = delete;
    void append(QPointF p, double vx, double vy, double t)
    {
        if (m_used == m_room)
            grow();
        m_positions[m_used] = p;
        m_speedsX[m_used] = vx;
        m_speedsY[m_used] = vy;
        m_times[m_used] = t;
        ++m_used;
    }
    // Also hands the tally of the appended points to the lists' tally.
    void finish(double length, double maxCross);
    void finish();

private:
    void grow();
    // Publishes the count and sets where the next look comes; throws
    // RunCancelled when the run is to stop.
    void lookAtProgress();
    void setSizes();

    PathLists m_lists;
    qsizetype m_maxPoints;
    qsizetype m_used = 0;
    // Where append next calls grow(): the end of the room, or before it the
    // next look at the progress.
    qsizetype m_room = 0;
    qsizetype m_capacity = 0; // the room the lists have
    QPointF *m_positions = nullptr;
    double *m_speedsX = nullptr;
    double *m_speedsY = nullptr;
    double *m_times = nullptr;
};

// Integrates from in.start until 'steps' points are recorded, a step hits a
// plate, the next point would leave the pixel range, or the next point or
// speed is not a finite number; the offending point is never recorded.
//   mass(speed) -> kg
//   forces(point, vx, vy, double &fx, double &fy) -> N, at the old point, or
//   forces(point, t, vx, vy, fx, fy, double &stepLimit): also at the old
//   time, with the longest step the alternating regions there allow (s, 0
//   for none); the step is shortened to it, or
//   forces(point, t, vx, vy, v, fx, fy, stepLimit): the same, given the
//   speed v = sqrt(vx^2 + vy^2) of the step, or
//   forces(point, vx, vy, v, fx, fy): static fields, given the speed
//   hit(from, to) -> whether the straight step touches a plate
// The lists must be empty (preparePathLists).
template<typename Mass, typename Forces, typename Hit>
PathEnd integratePath(const PathInputs &in, Mass &&mass, Forces &&forces, Hit &&hit, PathLists out)
{
    PathWriter writer(out, in.steps);
    QPointF p = in.start;
    double vx = in.startSpeedX;
    double vy = in.startSpeedY;
    double t = 0.0;
    writer.append(p, vx, vy, t);
    // The tally, kept here where the points are at hand (in registers, not
    // in the writer, which the compiler must keep in memory).
    double length = 0;
    double maxCross = 0;

    double dt = in.timePerStep;
    const double stepLength = in.adaptiveStepLength * in.meterPerPx;
    const double mpp = in.meterPerPx;
    PathEnd end = PathEnd::MaxSteps;
    for (int i = 1; i < in.steps; ++i) {
        const double v = std::sqrt(vx * vx + vy * vy);
        const double m = mass(v);
        double fx = 0;
        double fy = 0;
        double stepLimit = 0;
        if constexpr (std::is_invocable_v<Forces &, QPointF, double, double, double, double,
                          double &, double &, double &>)
            forces(p, t, vx, vy, v, fx, fy, stepLimit);
        else if constexpr (std::is_invocable_v<Forces &, QPointF, double, double, double, double &,
                               double &, double &>)
            forces(p, t, vx, vy, fx, fy, stepLimit);
        else if constexpr (std::is_invocable_v<Forces &, QPointF, double, double, double, double &,
                               double &>)
            forces(p, vx, vy, v, fx, fy);
        else
            forces(p, vx, vy, fx, fy);
        const double f = std::sqrt(fx * fx + fy * fy);
        if (in.adaptiveStepControl && (f != 0 || v != 0))
            dt = adaptiveTimeStep(stepLength, f, m, v);
        // The limit shortens this step only; a fixed step comes back after it.
        const double h = stepLimit > 0 && !(dt <= stepLimit) ? stepLimit : dt;

        const StepResult r = advance(p, vx, vy, fx, fy, m, h, mpp);
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.vx)
            || !std::isfinite(r.vy)) {
            end = PathEnd::NotFinite;
            break;
        }
        if (leavesRange(r.x, r.y)) {
            end = PathEnd::OutOfRange;
            break;
        }
        const QPointF next(r.x, r.y);
        if (hit(p, next)) {
            end = PathEnd::Stopper;
            break;
        }

        const double dx = next.x() - p.x();
        const double dy = next.y() - p.y();
        length += std::sqrt(dx * dx + dy * dy);
        const double cross = std::abs(in.startSpeedX * (next.y() - in.start.y())
            - in.startSpeedY * (next.x() - in.start.x()));
        if (cross > maxCross)
            maxCross = cross;
        p = next;
        vx = r.vx;
        vy = r.vy;
        t = t + h;
        writer.append(p, vx, vy, t);
    }
    writer.finish(length, maxCross);
    return end;
}

// The drawn path at zoom 1: the recorded points thinned by geometry to half
// a pixel (PathGeometry::simplified at level 0). Deeper zooms draw finer
// levels of the same points (TiledPathItem).
QPainterPath thinnedFlightPath(const QList<QPointF> &positions);

// Distance in recorded points between two key frames of the animation:
// ceil(n / 2500), at least 1.
int keyFrameStride(qsizetype n);
// Recorded indices that become key frames: every stride-th and the last.
QList<qsizetype> keyFrameIndices(qsizetype n);
// Animation steps (0 .. 1) of the key frames: recorded time over total time.
// A path whose total time is 0 or not finite (a single point, or a time step
// of 0) is spread evenly by index instead, so the animation stays defined.
QList<double> keyFrameSteps(const QList<double> &times, const QList<qsizetype> &indices);

// The recorded entry to show for the time-line value 'value', given the
// ascending steps of the key frames and the number of recorded points.
// Inside an open interval between key frames k and k + 1 it is k * n / m
// (m key frames); on a key frame's own step it is the point of that key
// frame, so that the read-out matches where the probe stands. -1 when there
// is nothing recorded.
qsizetype readOutIndex(const QList<double> &keySteps, double value, qsizetype n);

// Where the item animation places its item for 'step', given its key frames
// in ascending step order: the same clamping and linear interpolation between
// the key frames around the step, bit for bit, found by a binary search
// instead of a walk over all key frames (2,500 of them on every tick).
QPointF keyFramePosition(
    const QList<double> &keySteps, const QList<QPointF> &keyPoints, double step);

// What one electric region offers the integration, taken once per run.
// Where in the scene a region can contain a point: the hull of its corners
// widened for the rounding of the mapping, or 'anywhere' when that cannot
// be told (a projective mapping, numbers that are not finite).
struct RegionReach
{
    QRectF rect;
    bool anywhere = true;
};

struct EFieldSample
{
    RegionSample region;
    ElectricDirection direction;
    double fieldPower = 0;
    double frequency = 0; // Hz; 0 is a static field
    double phase = 0; // degrees
    RegionReach reach;
};

struct BFieldSample
{
    RegionSample region;
    double fluxDensity = 0;
    bool intoPlane = true;
    RegionReach reach;
};

struct StopperSample
{
    PlateSample plate;
    QRectF sceneBounds; // the hull of the plate's corners in the scene
    QRectF reach; // sceneBounds widened by the rounding margin
};

// The field items of one run, in list order. Its results are bit for bit
// those of asking the items themselves at every step.
class FieldSnapshot
{
public:
    QList<EFieldSample> eFields;
    QList<BFieldSample> bFields;
    QList<StopperSample> stoppers;

    // Both force components in N at a scene point, summed in list order,
    // electric regions first.
    inline void forces(
        QPointF point, double charge, double speedX, double speedY, double &fx, double &fy) const;
    // The same at time t in s, the electric regions with their strength at
    // that time; stepLimit gets the longest step the alternating regions
    // containing the point allow (0 for none). Static regions give exactly
    // the numbers of forces().
    inline void forcesAt(QPointF point, double t, double charge, double speedX, double speedY,
        double &fx, double &fy, double &stepLimit) const;
    // The same with the speed sqrt(speedX^2 + speedY^2) already worked out
    // by the caller, so it is not worked out again.
    inline void forcesAt(QPointF point, double t, double charge, double speedX, double speedY,
        double speed, double &fx, double &fy, double &stepLimit) const;
    // forcesAt() with the speed given, for a snapshot without alternating
    // regions (hasAlternatingFields() false): no time, no step limit.
    inline void staticForces(QPointF point, double charge, double speedX, double speedY,
        double speed, double &fx, double &fy) const;
    // Whether any electric region alternates.
    bool hasAlternatingFields() const;
    // Whether the straight step touches a plate: plates the step's bounding
    // box cannot reach are passed over, the others get the plate test.
    bool stopperHit(QPointF from, QPointF to) const;

    // The indices, in list order, of the electric (magnetic) regions that can
    // contain the point; no other region can. Valid until the next call.
    const QList<qsizetype> &nearEFields(QPointF point) const
    {
        if (!insideNearBox(point))
            findNearRegions(point);
        return m_nearE;
    }
    const QList<qsizetype> &nearBFields(QPointF point) const
    {
        if (!insideNearBox(point))
            findNearRegions(point);
        return m_nearB;
    }

private:
    template<bool Timed>
    inline void sumForces(QPointF point, double t, double charge, double speedX, double speedY,
        double speed, double &fx, double &fy, double &stepLimit) const;
    bool stopperHitNearPlates(QPointF from, QPointF to) const;
    // The regions that can contain a point of a square around 'point', in
    // list order, so that sums over them are those over all regions.
    void findNearRegions(QPointF point) const;
    bool insideNearBox(QPointF point) const
    {
        return m_haveNearBox && m_nearBox.left() <= point.x() && point.x() <= m_nearBox.right()
            && m_nearBox.top() <= point.y() && point.y() <= m_nearBox.bottom()
            && m_nearECount == eFields.size() && m_nearBCount == bFields.size();
    }

    // Steps of a run lie close together, while an arrangement may hold
    // thousands of regions: each step tests only those near it.
    mutable QRectF m_nearBox;
    mutable bool m_haveNearBox = false;
    mutable qsizetype m_nearECount = 0; // the lists' sizes the square was found for
    mutable qsizetype m_nearBCount = 0;
    mutable QList<qsizetype> m_nearE;
    mutable QList<qsizetype> m_nearB;

    // A square around a recent point that no plate reaches: steps inside it
    // need no test at all. Found again when a step leaves it.
    mutable QRectF m_freeBox;
    mutable bool m_haveFreeBox = false;
};

inline bool FieldSnapshot::stopperHit(QPointF from, QPointF to) const
{
    if (stoppers.isEmpty())
        return false;
    if (m_haveFreeBox && m_freeBox.left() <= from.x() && from.x() <= m_freeBox.right()
        && m_freeBox.top() <= from.y() && from.y() <= m_freeBox.bottom()
        && m_freeBox.left() <= to.x() && to.x() <= m_freeBox.right() && m_freeBox.top() <= to.y()
        && to.y() <= m_freeBox.bottom())
        return false;
    return stopperHitNearPlates(from, to);
}

Q_ALWAYS_INLINE void FieldSnapshot::forces(
    QPointF point, double charge, double speedX, double speedY, double &fx, double &fy) const
{
    double stepLimit = 0;
    forcesAt(point, 0.0, charge, speedX, speedY, fx, fy, stepLimit);
}

Q_ALWAYS_INLINE void FieldSnapshot::forcesAt(QPointF point, double t, double charge, double speedX,
    double speedY, double &fx, double &fy, double &stepLimit) const
{
    forcesAt(point, t, charge, speedX, speedY, std::sqrt(speedX * speedX + speedY * speedY), fx, fy,
        stepLimit);
}

Q_ALWAYS_INLINE void FieldSnapshot::forcesAt(QPointF point, double t, double charge, double speedX,
    double speedY, double speed, double &fx, double &fy, double &stepLimit) const
{
    sumForces<true>(point, t, charge, speedX, speedY, speed, fx, fy, stepLimit);
}

Q_ALWAYS_INLINE void FieldSnapshot::staticForces(QPointF point, double charge, double speedX,
    double speedY, double speed, double &fx, double &fy) const
{
    double stepLimit = 0;
    sumForces<false>(point, 0.0, charge, speedX, speedY, speed, fx, fy, stepLimit);
}

template<bool Timed>
Q_ALWAYS_INLINE void FieldSnapshot::sumForces(QPointF point, double t, double charge, double speedX,
    double speedY, double speed, double &fx, double &fy, double &stepLimit) const
{
    stepLimit = 0;
    double sumX = 0;
    double sumY = 0;
    if (eFields.isEmpty() && bFields.isEmpty()) {
        fx = sumX;
        fy = sumY;
        return;
    }
    if (!insideNearBox(point))
        findNearRegions(point);
    // Read through const: the lists are mutable members, and a non-const
    // walk would detach them, which for an empty list allocates afresh at
    // every step.
    for (const qsizetype i : std::as_const(m_nearE)) {
        const EFieldSample &e = eFields.at(i);
        if (regionContains(e.region, point)) {
            if constexpr (Timed) {
                addElectricForce(e.direction,
                    fieldPowerAt(e.fieldPower, e.frequency, e.phase, t), charge, sumX, sumY);
                stepLimit = tighterStepLimit(stepLimit, alternatingStepLimit(e.frequency));
            } else {
                addElectricForce(e.direction, e.fieldPower, charge, sumX, sumY);
            }
        }
    }
    MagneticForce magnetic(charge, speedX, speedY, speed);
    for (const qsizetype i : std::as_const(m_nearB)) {
        const BFieldSample &b = bFields.at(i);
        if (regionContains(b.region, point))
            magnetic.add(b.fluxDensity, b.intoPlane, sumX, sumY);
    }
    fx = sumX;
    fy = sumY;
}

EFieldSample makeEFieldSample(const QTransform &sceneTransform, const QRectF &boundingRect,
    double fieldPower, int rotation, double frequency = 0, double phase = 0);
BFieldSample makeBFieldSample(const QTransform &sceneTransform, const QRectF &boundingRect,
    double fluxDensity, bool intoPlane);
StopperSample makeStopperSample(
    const QTransform &sceneTransform, const QRectF &boundingRect, const QPainterPath &shape);

} // namespace Integration

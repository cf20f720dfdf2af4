/*
 * Turns a beam's settings into single flights around the probe, computes them and sums up where
 * they end. The settings travel to and from a file record; members() spreads them into one input
 * per particle, and run() computes those inputs on several threads, thinning each path and finding
 * the plate it struck. The remaining functions read the finished flights for the animation's
 * length and the hit statistics. A hit names its plate by the index in the snapshot's stopper
 * list, and the counting functions expect that same index.
 */
#include "core/beam.h"

#include "core/pathgeometry.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace Beam {

// Settings equal to the defaults give an empty record. The values are stored unchecked, so they
// must already be within bounds: settingsOf answers a record it refuses with the defaults.
QList<QVariant> record(const Settings &settings)
{
    if (settings == Settings())
        return {};
    using B = Record::Beam;
    QList<QVariant> r(B::Count);
    r[B::Kind] = kBeamKind;
    r[B::Version] = kBeamVersion;
    r[B::Particles] = settings.particles;
    r[B::SpeedSpread] = settings.speedSpread;
    r[B::AngleSpread] = settings.angleSpread;
    r[B::SecondMasse] = settings.secondMasse;
    r[B::SecondCharge] = settings.secondCharge;
    r[B::SecondShare] = settings.secondShare;
    return r;
}

// The whole record is checked first, so one bad element discards all of it and no half-read
// settings result.
Settings settingsOf(const QList<QVariant> &r)
{
    if (!isValidBeamRecord(r))
        return Settings();
    using B = Record::Beam;
    Settings s;
    s.particles = r.at(B::Particles).toInt();
    s.speedSpread = r.at(B::SpeedSpread).toDouble();
    s.angleSpread = r.at(B::AngleSpread).toDouble();
    s.secondMasse = r.at(B::SecondMasse).toDouble();
    s.secondCharge = r.at(B::SecondCharge).toDouble();
    s.secondShare = r.at(B::SecondShare).toDouble();
    return s;
}

// An empty string means the beam may run. The mass matters only if secondCount gives at least one
// second particle, so a zero mass with a share of 0 passes.
QString refusal(const Settings &settings)
{
    if (secondCount(settings) > 0 && settings.secondMasse == 0)
        return QCoreApplication::translate(
            "vemo", "Die Masse des zweiten Teilchens im Strahl darf nicht 0 sein!");
    return QString();
}

namespace {

// The numbers open to the second particle: all but an odd beam's middle.
QList<int> secondCandidates(int n)
{
    QList<int> out;
    for (int i = 0; i < n; ++i) {
        if (n % 2 == 1 && i == (n - 1) / 2)
            continue;
        out.append(i);
    }
    return out;
}

} // namespace

// Rounds the share to whole particles, with at least one for any positive share and at least one
// left over below 100 %. Five particles at 1 % give 1; ten at 99 % round to 10 and are cut to 9;
// five at 100 % give 4, because the middle one is not a candidate.
int secondCount(const Settings &settings)
{
    const int n = std::max(settings.particles, 1);
    const double share = settings.secondShare;
    if (n < 2 || !(share > 0))
        return 0;
    int k = int(std::lround(n * share / 100.0));
    k = std::max(k, 1);
    if (share < 100)
        k = std::min(k, n - 1);
    return std::min<int>(k, int(secondCandidates(n).size()));
}

// The members are ordered by s, and an even count has no undisturbed middle one.
QList<Member> members(const Settings &settings, const FlightRun::Inputs &probe)
{
    const int n = std::clamp(settings.particles, 1, kMaxBeamParticles);
    QList<Member> out;
    out.reserve(n);
    const QList<int> candidates = secondCandidates(n);
    const int k = secondCount(settings);
    QList<bool> second(n, false);
    // The k taken from the middles of k equal runs of the candidates.
    for (int j = 0; j < k; ++j) {
        // With five particles and k = 2 the candidates are 0, 1, 3, 4; the indices 1 and 3 pick
        // particles 1 and 4. While k is at most the number of candidates, the steps are at least 1
        // and no candidate is picked twice.
        const qsizetype at = qsizetype(std::floor((j + 0.5) * double(candidates.size()) / k));
        second[candidates.at(std::min(at, candidates.size() - 1))] = true;
    }
    for (int i = 0; i < n; ++i) {
        Member m;
        m.number = i + 1;
        // Runs evenly from -1 to 1: five particles get -1, -0.5, 0, 0.5, 1. A single one is set to
        // 0 apart, as the formula would divide by zero. The middle of an odd count is exactly 0,
        // which the comparisons below rely on.
        m.s = n == 1 ? 0.0 : -1.0 + 2.0 * i / (n - 1);
        m.second = second.at(i);
        m.in = probe;
        if (m.second) {
            m.in.restMass = settings.secondMasse;
            m.in.path.charge = settings.secondCharge;
        }
        // The probe's own start is taken as it is, not recomputed.
        if (m.s != 0) {
            // Speed and direction change together with s: at a speed spread of 10 % the first
            // member starts with 0.9 and the last with 1.1 times the probe's speed.
            const double factor = 1.0 + m.s * settings.speedSpread / 100.0;
            const double a = m.s * settings.angleSpread * M_PI / 180.0;
            const double c = std::cos(a);
            const double sn = std::sin(a);
            const double vx = probe.path.startSpeedX * factor;
            const double vy = probe.path.startSpeedY * factor;
            // Anticlockwise on screen, where y grows downwards.
            m.in.path.startSpeedX = vx * c + vy * sn;
            m.in.path.startSpeedY = -vx * sn + vy * c;
        }
        m.probe = m.s == 0 && !m.second;
        out.append(m);
    }
    return out;
}

// Extends the last point along its velocity and takes the plate reached first. On equal t the
// earlier plate in the list stays.
PlateHit plateHitFrom(const Integration::FieldSnapshot &fields, QPointF p, double vx, double vy)
{
    PlateHit best;
    double bestT = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < fields.stoppers.size(); ++i) {
        const Integration::PlateSample &plate = fields.stoppers.at(i).plate;
        const QRectF r = plate.bounds.normalized();
        const QPointF a = plate.toItem.map(p);
        const QPointF b = plate.toItem.map(QPointF(p.x() + vx, p.y() + vy));
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        // The ray a + t (dx, dy), t >= 0, against the rectangle, slab by slab.
        double t0 = 0;
        double t1 = std::numeric_limits<double>::infinity();
        const auto slab = [&](double start, double d, double lo, double hi) {
            // Parallel to this slab there is no crossing to divide for: the start either lies
            // between the sides or the plate is missed.
            if (d == 0)
                return start >= lo && start <= hi;
            double ta = (lo - start) / d;
            double tb = (hi - start) / d;
            if (ta > tb)
                std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            return t0 <= t1;
        };
        if (!slab(a.x(), dx, r.left(), r.right()) || !slab(a.y(), dy, r.top(), r.bottom()))
            continue;
        if (!(t0 < bestT))
            continue;
        bestT = t0;
        const QPointF local(a.x() + t0 * dx, a.y() + t0 * dy);
        best.plate = int(i);
        best.point = plate.toItem.inverted().map(local);
        // Measured along the longer side in the plate's own coordinates, the same side that
        // faceLength returns; a square uses x.
        best.along = r.width() >= r.height() ? local.x() - r.left() : local.y() - r.top();
    }
    return best;
}

// The four lists of the flight are filled together, so one index stands for the same moment in all
// of them.
void keepDrawnPoints(const QList<QPointF> &positions, const QList<double> &speedsX,
    const QList<double> &speedsY, const QList<double> &times, Flight *flight)
{
    const QPolygonF drawn
        = PathGeometry::simplified(positions, PathGeometry::levelTolerance(0));
    flight->positions.clear();
    flight->speedsX.clear();
    flight->speedsY.clear();
    flight->times.clear();
    flight->positions.reserve(drawn.size());
    flight->speedsX.reserve(drawn.size());
    flight->speedsY.reserve(drawn.size());
    flight->times.reserve(drawn.size());
    // The drawn points are computed ones in their order: found again by a
    // walk along the computed lists.
    qsizetype j = 0;
    const qsizetype n = positions.size();
    for (const QPointF &q : drawn) {
        // j stays on the point just matched, so after the loop it tells whether the last computed
        // point was kept.
        while (j < n && positions.at(j) != q)
            ++j;
        if (j >= n)
            break;
        flight->positions.append(positions.at(j));
        flight->speedsX.append(speedsX.value(j));
        flight->speedsY.append(speedsY.value(j));
        flight->times.append(times.value(j));
    }
    // The last computed point is the end state, kept even where thinning
    // left it out (it never does for a finite last point).
    if (n > 0 && (flight->positions.isEmpty() || j != n - 1)
        && std::isfinite(positions.last().x()) && std::isfinite(positions.last().y())) {
        flight->positions.append(positions.last());
        flight->speedsX.append(speedsX.value(n - 1));
        flight->speedsY.append(speedsY.value(n - 1));
        flight->times.append(times.value(n - 1));
    }
}

// The result keeps the order of the members, whichever thread finishes first. After a cancel,
// flights not completed still carry their member but no drawn points, and are not counted in done.
QList<Flight> run(const QList<Member> &members, const Integration::FieldSnapshot &fields, int jobs,
    Integration::RunProgress *progress, std::atomic<int> *done)
{
    QList<Flight> flights(members.size());
    for (qsizetype i = 0; i < members.size(); ++i)
        flights[i].member = members.at(i);
    if (jobs <= 0)
        jobs = std::max(1, QThread::idealThreadCount());
    jobs = int(std::min<qsizetype>(jobs, std::max<qsizetype>(members.size(), 1)));
    std::atomic<qsizetype> next { 0 };
    // Each thread writes only its own flights' entries; the list itself is
    // not resized while they run.
    Flight *out = flights.data();
    const auto work = [&]() {
        // The snapshot keeps search caches: one copy per thread.
        const Integration::FieldSnapshot own = fields;
        QList<QPointF> positions;
        QList<double> speedsX;
        QList<double> speedsY;
        QList<double> times;
        for (;;) {
            if (progress && progress->cancelled.load(std::memory_order_relaxed))
                return;
            // The atomic counter hands each index to exactly one thread, so long and short flights
            // balance themselves.
            const qsizetype i = next.fetch_add(1);
            if (i >= members.size())
                return;
            Flight &f = out[i];
            f.end = FlightRun::runFlight(
                f.member.in, own, { positions, speedsX, speedsY, times, nullptr, progress });
            if (progress && progress->cancelled.load(std::memory_order_relaxed))
                return;
            f.points = positions.size();
            keepDrawnPoints(positions, speedsX, speedsY, times, &f);
            // Uses the full computed lists, whose last entries are the state at the stop, instead
            // of the thinned copy.
            if (f.end == Integration::PathEnd::Stopper && !positions.isEmpty())
                f.hit = plateHitFrom(own, positions.last(), speedsX.last(), speedsY.last());
            if (done)
                done->fetch_add(1, std::memory_order_relaxed);
        }
    };
    if (jobs == 1) {
        work();
        return flights;
    }
    std::vector<std::thread> threads;
    threads.reserve(size_t(jobs));
    for (int t = 0; t < jobs; ++t)
        threads.emplace_back(work);
    // The threads refer to local variables of this function, so all must have ended before it
    // returns.
    for (std::thread &t : threads)
        t.join();
    return flights;
}

double clockTime(const QList<Flight> &flights, double probeTime)
{
    double clock = probeTime;
    for (const Flight &f : flights) {
        if (!f.times.isEmpty() && f.times.last() > clock)
            clock = f.times.last();
    }
    return clock;
}

// Lengthens the animation in proportion, so the probe keeps its pace: 4000 ms for a probe time of
// 2 and a clock of 3 become 6000 ms. Without a longer flight, or with unusable times, probeMs is
// returned unchanged.
int animationDurationMs(int probeMs, double probeTime, double clock)
{
    if (probeMs <= 0 || !(probeTime > 0) || !(clock > probeTime) || !std::isfinite(clock))
        return probeMs;
    const double ms = probeMs * (clock / probeTime);
    // Converting a double beyond the int range is undefined, hence the cap first.
    if (!std::isfinite(ms) || ms >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(ms);
}

// Gives one-based positions among all field records, last first: plate, field, plate yields 3, 1.
QList<int> plateNumbersOf(const ArrangementRecords &opened)
{
    QList<int> numbers;
    for (qsizetype i = opened.fields.size() - 1; i >= 0; --i) {
        if (fieldRecordKind(opened.fields.at(i)) == kStopperKind)
            numbers.append(int(i + 1));
    }
    return numbers;
}

QList<int> hitCounts(const QList<Flight> &flights, qsizetype stoppers)
{
    QList<int> counts(stoppers, 0);
    for (const Flight &f : flights) {
        // The range check also protects the index below from flights whose plate number names no
        // stopper.
        if (f.hit.plate >= 0 && f.hit.plate < stoppers)
            ++counts[f.hit.plate];
    }
    return counts;
}

QList<double> hitPositions(const QList<Flight> &flights, int stopper)
{
    QList<double> out;
    for (const Flight &f : flights) {
        if (f.hit.plate == stopper)
            out.append(f.hit.along);
    }
    return out;
}

// Positions outside 0 to length, and NaN, are left out, so the counts may sum to less than the
// number of positions.
QList<int> histogram(const QList<double> &positions, double length, int bins)
{
    QList<int> counts(std::max(bins, 0), 0);
    if (bins <= 0 || !(length > 0))
        return counts;
    for (double x : positions) {
        if (!(x >= 0 && x <= length))
            continue;
        // With length 10 and five bins, 3.9 falls into bin 1; exactly 10 would give bin 5 and is
        // put into the last one, 4.
        const int bin = std::min(bins - 1, int(x / length * bins));
        ++counts[bin];
    }
    return counts;
}

double faceLength(const Integration::StopperSample &stopper)
{
    const QRectF r = stopper.plate.bounds.normalized();
    return std::max(r.width(), r.height());
}

} // namespace Beam

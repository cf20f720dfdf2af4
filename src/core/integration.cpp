#include "core/integration.h"
#include "core/pathgeometry.h"

#include <QPolygonF>

#include <climits>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Integration {

namespace {

    // Entries whose pages PointFeed::prepareAhead touches at a time: a few
    // dozen pages, so that a run that catches up waits little.
    constexpr qsizetype kTouchedAtOnce = 4096;

    // Up to this many points are reserved before a run; a longer run grows its
    // lists as it goes.
    constexpr qsizetype kReserveLimit = qsizetype(1) << 23;

    // Room needed around a plate's scene bounds to cover the rounding of the
    // mappings both ways, for coordinates of the given magnitude.
    inline double roundingMargin(double magnitude)
    {
        return 1e-3 + 1e-9 * magnitude;
    }

    inline double magnitude(double a, double b, double c, double d)
    {
        return std::max(std::max(std::abs(a), std::abs(b)), std::max(std::abs(c), std::abs(d)));
    }

    template<typename List> void trimList(List &list)
    {
        if (list.capacity() - list.size() > list.size() / 8)
            list.squeeze();
    }

    template<typename List> void reserveRoom(List &list, qsizetype room)
    {
        list.reserve(room);
        adviseHugePages(
            list.constData(), std::size_t(list.capacity()) * sizeof(typename List::value_type));
    }

    // The list's own storage, so that entries written straight into its
    // reserved room can be counted in without filling the room first (the
    // toolkit offers no such call before 6.8). A QList is exactly its data
    // pointer and of standard layout, so the two share their address.
    template<typename T> QArrayDataPointer<T> &storage(QList<T> &list)
    {
        static_assert(std::is_standard_layout_v<
                          QList<T>> && sizeof(QList<T>) == sizeof(QArrayDataPointer<T>));
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
            "entries are written into the room without being constructed");
        return *reinterpret_cast<QArrayDataPointer<T> *>(&list);
    }

    // Room for at least 'room' entries, those the list holds kept; how many
    // entries fit. The list is not shared afterwards.
    template<typename T> qsizetype makeRoom(QList<T> &list, qsizetype room)
    {
        QArrayDataPointer<T> &d = storage(list);
        if (d.needsDetach() || d.size + d.freeSpaceAtEnd() < room)
            reserveRoom(list, room);
        return d.size + d.freeSpaceAtEnd();
    }

} // namespace

// Large lists are backed by transparent huge pages where the system
// offers them on request: one page fault per 2 MiB instead of per 4 KiB.
void adviseHugePages(const void *data, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHuge = std::uintptr_t(2) << 20;
    if (bytes < 2 * kHuge)
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHuge - 1);
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

template<typename List> void prepareList(List &list, qsizetype room)
{
    // The previous run's memory is used again when it fits the new run;
    // otherwise it is freed before the new room is taken, so two runs never
    // sit in memory at once.
    const qsizetype capacity = list.capacity();
    if (list.isDetached() && capacity >= room && capacity - room <= room / 8) {
        list.clear();
        return;
    }
    list = List();
    reserveRoom(list, room);
}

void preparePathLists(PathLists lists, int steps)
{
    const qsizetype room = std::clamp<qsizetype>(steps, 1, kReserveLimit);
    prepareList(lists.positions, room);
    prepareList(lists.speedsX, room);
    prepareList(lists.speedsY, room);
    prepareList(lists.times, room);
}

void trimPathLists(PathLists lists)
{
    trimList(lists.positions);
    trimList(lists.speedsX);
    trimList(lists.speedsY);
    trimList(lists.times);
}

bool PointFeed::waitForMore(qsizetype done)
{
    // The run publishes every kProgressStride points, which takes it a
    // millisecond or two; a short nap between looks costs the reader
    // nothing it would notice and the run nothing at all.
    std::unique_lock<std::mutex> hold(m_waiting);
    for (;;) {
        if (m_left.load())
            return false;
        if (m_published.load(std::memory_order_acquire) > done)
            return true;
        m_leaving.wait_for(hold, std::chrono::microseconds(250));
    }
}

void PointFeed::prepareAhead(qsizetype ahead)
{
    // The pages are touched as the run's own first writes would touch them
    // (a page fault each, not a call that holds the process's memory map),
    // one claimed piece at a time: the run never writes into a piece while
    // it is touched, and a piece starts beyond where the run may write.
    std::uintptr_t page = 4096;
#if defined(__unix__)
    if (const long size = sysconf(_SC_PAGESIZE); size > 0)
        page = std::uintptr_t(size);
#endif
    const void *room = nullptr;
    qsizetype ready = 0; // entries touched in the present room
    qsizetype seen = 0;
    while (waitForMore(seen)) {
        seen = m_published.load(std::memory_order_acquire);
        const std::shared_lock<std::shared_mutex> hold(m_lists);
        if (m_left.load())
            return;
        if (m_room[0] != room) {
            // Moved: what the run has written was copied, the rest is new.
            room = m_room[0];
            ready = seen;
        }
        const qsizetype until = std::min(m_capacity, seen + ahead);
        while (ready < until && !m_left.load()) {
            qsizetype from = 0, to = 0;
            {
                const std::lock_guard<std::mutex> claim(m_claims);
                from = std::max(ready, m_writable);
                to = std::min(until, from + kTouchedAtOnce);
                if (from >= to)
                    break;
                m_claimFrom = from;
                m_claimTo = to;
            }
            for (int list = 0; list < 4; ++list) {
                // A byte of a claimed entry in every page the piece reaches.
                char *const first = static_cast<char *>(m_room[list]) + from * m_entryBytes[list];
                char *const end = static_cast<char *>(m_room[list]) + to * m_entryBytes[list];
                for (char *p = first; p < end;) {
                    *reinterpret_cast<volatile char *>(p) = 0;
                    const std::uintptr_t next
                        = (reinterpret_cast<std::uintptr_t>(p) & ~(page - 1)) + page;
                    p = first + (next - reinterpret_cast<std::uintptr_t>(first));
                }
            }
            {
                const std::lock_guard<std::mutex> claim(m_claims);
                m_claimFrom = m_claimTo = 0;
            }
            m_claimDone.notify_all();
            ready = to;
        }
    }
}

void PointFeed::allowWriting(qsizetype from, qsizetype to)
{
    std::unique_lock<std::mutex> claim(m_claims);
    // Only when the run has caught up with the piece being touched.
    m_claimDone.wait(claim, [&] { return m_claimTo <= from || m_claimFrom >= to; });
    m_writable = to;
}

PathWriter::PathWriter(PathLists lists, qsizetype maxPoints)
    : m_lists(lists)
    , m_maxPoints(std::max<qsizetype>(maxPoints, 1))
{ }

PathWriter::~PathWriter()
{
    if (PointFeed *feed = m_lists.feed) {
        {
            const std::unique_lock<std::shared_mutex> hold(feed->m_lists);
            feed->m_left.store(true);
        }
        {
            const std::lock_guard<std::mutex> wake(feed->m_waiting);
        }
        feed->m_leaving.notify_all();
    }
}

void PathWriter::setSizes()
{
    storage(m_lists.positions).size = m_used;
    storage(m_lists.speedsX).size = m_used;
    storage(m_lists.speedsY).size = m_used;
    storage(m_lists.times).size = m_used;
}

void PathWriter::grow()
{
    if (m_used < m_capacity) {
        // Only the look at the progress: the room lasts.
        lookAtProgress();
        return;
    }
    // The reserved room is used as it is; when it runs out (or there is
    // none), the room doubles, up to what the run can use. A reader of the
    // feed is never in the lists while they move.
    std::unique_lock<std::shared_mutex> hold;
    if (m_lists.feed)
        hold = std::unique_lock<std::shared_mutex>(m_lists.feed->m_lists);
    if (m_capacity > 0)
        setSizes();
    else {
        m_lists.positions.clear();
        m_lists.speedsX.clear();
        m_lists.speedsY.clear();
        m_lists.times.clear();
    }
    const qsizetype wanted
        = m_capacity == 0 ? 1 : std::min(m_maxPoints, std::max(2 * m_capacity, m_used + 1));
    qsizetype room = makeRoom(m_lists.positions, wanted);
    room = std::min(room, makeRoom(m_lists.speedsX, wanted));
    room = std::min(room, makeRoom(m_lists.speedsY, wanted));
    room = std::min(room, makeRoom(m_lists.times, wanted));
    m_capacity = std::min(room, m_maxPoints);
    m_positions = m_lists.positions.data();
    m_speedsX = m_lists.speedsX.data();
    m_speedsY = m_lists.speedsY.data();
    m_times = m_lists.times.data();
    if (PointFeed *feed = m_lists.feed) {
        feed->m_room[0] = m_positions;
        feed->m_room[1] = m_speedsX;
        feed->m_room[2] = m_speedsY;
        feed->m_room[3] = m_times;
        feed->m_entryBytes[0] = sizeof(QPointF);
        feed->m_entryBytes[1] = feed->m_entryBytes[2] = feed->m_entryBytes[3] = sizeof(double);
        feed->m_capacity = m_capacity;
    }
    lookAtProgress();
}

void PathWriter::lookAtProgress()
{
    RunProgress *progress = m_lists.progress;
    if (!progress && !m_lists.feed) {
        m_room = m_capacity;
        return;
    }
    const qsizetype room = std::min(m_capacity, m_used + kProgressStride);
    if (PointFeed *feed = m_lists.feed) {
        feed->allowWriting(m_used, room);
        feed->publish(m_used);
    }
    if (progress) {
        progress->steps.store(m_used, std::memory_order_relaxed);
        if (progress->cancelled.load(std::memory_order_relaxed))
            throw RunCancelled();
    }
    m_room = room;
}

void PathWriter::finish()
{
    if (m_capacity > 0)
        setSizes();
}

void PathWriter::finish(double length, double maxCross)
{
    finish();
    if (m_lists.tally) {
        m_lists.tally->points = m_used;
        m_lists.tally->length = length;
        m_lists.tally->maxCross = maxCross;
    }
}

QPainterPath thinnedFlightPath(const QList<QPointF> &positions)
{
    QPainterPath path;
    path.addPolygon(PathGeometry::simplified(positions, PathGeometry::levelTolerance(0)));
    return path;
}

int keyFrameStride(qsizetype n)
{
    const double s = std::ceil(double(n) / 2500.0);
    return s < 1 ? 1 : int(s);
}

QList<qsizetype> keyFrameIndices(qsizetype n)
{
    QList<qsizetype> indices;
    if (n <= 0)
        return indices;
    const int s = keyFrameStride(n);
    indices.reserve(n / s + 2);
    for (qsizetype j = 0; j < n; j += s)
        indices.append(j);
    if (indices.last() != n - 1)
        indices.append(n - 1);
    return indices;
}

QList<double> keyFrameSteps(const QList<double> &times, const QList<qsizetype> &indices)
{
    QList<double> steps;
    steps.reserve(indices.size());
    if (times.isEmpty())
        return steps;
    const double total = times.last();
    const bool byTime = total != 0 && std::isfinite(total);
    const qsizetype n = times.size();
    for (qsizetype j : indices) {
        double step = 0;
        if (byTime)
            step = times.at(j) / total;
        else if (n > 1)
            step = double(j) / double(n - 1);
        // The animation accepts steps in 0 .. 1 only.
        steps.append(std::clamp(step, 0.0, 1.0));
    }
    return steps;
}

qsizetype readOutIndex(const QList<double> &keySteps, double value, qsizetype n)
{
    const qsizetype m = keySteps.size();
    if (n <= 0 || m == 0)
        return -1;
    // The first key frame after the value; the one before it must lie
    // strictly before the value for an open interval.
    const auto after = std::upper_bound(keySteps.cbegin(), keySteps.cend(), value);
    const qsizetype i = after - keySteps.cbegin();
    if (i > 0 && i < m && keySteps.at(i - 1) < value)
        return std::min<qsizetype>((qint64(i - 1) * qint64(n)) / qint64(m), n - 1);
    // On a key frame the probe stands exactly at that key frame's point.
    const auto on = std::lower_bound(keySteps.cbegin(), keySteps.cend(), value);
    if (on != keySteps.cend() && *on == value) {
        const qsizetype k = on - keySteps.cbegin();
        return k == m - 1 ? n - 1 : std::min<qsizetype>(qint64(k) * keyFrameStride(n), n - 1);
    }
    return value < keySteps.first() ? 0 : n - 1;
}

QPointF keyFramePosition(
    const QList<double> &keySteps, const QList<QPointF> &keyPoints, double step)
{
    const qsizetype m = std::min(keySteps.size(), keyPoints.size());
    if (m == 0)
        return QPointF(0, 0);
    // Clamped as the item animation clamps (a step that is not a number
    // comes out as 1).
    step = step < 0 ? 0.0 : step;
    step = step < 1 ? step : 1.0;
    if (step == 1)
        return keyPoints.at(m - 1);
    const auto begin = keySteps.cbegin();
    const qsizetype after = std::upper_bound(begin, begin + m, step) - begin;
    double stepBefore = 0;
    QPointF before = keySteps.first() == 0 ? keyPoints.first() : QPointF(0, 0);
    if (after > 0) {
        stepBefore = keySteps.at(after - 1);
        before = keyPoints.at(after - 1);
    }
    double stepAfter = 1;
    QPointF next = keyPoints.at(m - 1);
    if (after < m) {
        stepAfter = keySteps.at(after);
        next = keyPoints.at(after);
    }
    const double share = (step - stepBefore) / (stepAfter - stepBefore);
    return QPointF(
        before.x() + (next.x() - before.x()) * share, before.y() + (next.y() - before.y()) * share);
}

namespace {

    RegionReach regionReach(const QTransform &sceneTransform, const RegionSample &region)
    {
        const QRectF bounds
            = sceneTransform.mapRect(QRectF(0, 0, region.width, region.height)).normalized();
        const double m = roundingMargin(
            magnitude(bounds.left(), bounds.right(), bounds.top(), bounds.bottom()));
        RegionReach reach;
        reach.rect = bounds.adjusted(-m, -m, m, m);
        reach.anywhere = mapKind(sceneTransform) == MapKind::General || !std::isfinite(m)
            || !std::isfinite(region.width) || !std::isfinite(region.height);
        return reach;
    }

    bool mayReach(const RegionReach &reach, const QRectF &box)
    {
        return reach.anywhere
            || !(box.right() < reach.rect.left() || box.left() > reach.rect.right()
                || box.bottom() < reach.rect.top() || box.top() > reach.rect.bottom());
    }

} // namespace

void FieldSnapshot::findNearRegions(QPointF point) const
{
    // Found again when a step leaves the square; 128 pixels either way hold
    // hundreds of small steps, and a fast particle costs no more than
    // testing every region at every step.
    constexpr double kNearHalf = 128;
    const double m = roundingMargin(magnitude(point.x(), point.y(), 0, 0) + kNearHalf);
    m_nearBox = QRectF(point.x() - kNearHalf, point.y() - kNearHalf, 2 * kNearHalf, 2 * kNearHalf);
    const QRectF wide = m_nearBox.adjusted(-m, -m, m, m);
    m_nearE.clear();
    for (qsizetype i = 0; i < eFields.size(); ++i) {
        if (mayReach(eFields.at(i).reach, wide))
            m_nearE.append(i);
    }
    m_nearB.clear();
    for (qsizetype i = 0; i < bFields.size(); ++i) {
        if (mayReach(bFields.at(i).reach, wide))
            m_nearB.append(i);
    }
    m_nearECount = eFields.size();
    m_nearBCount = bFields.size();
    // Only a finite point has a square around it.
    m_haveNearBox = std::isfinite(m) && std::isfinite(point.x()) && std::isfinite(point.y());
}

EFieldSample makeEFieldSample(const QTransform &sceneTransform, const QRectF &boundingRect,
    double fieldPower, int rotation, double frequency, double phase)
{
    EFieldSample e;
    e.region = makeRegionSample(sceneTransform, boundingRect);
    e.reach = regionReach(sceneTransform, e.region);
    e.direction = electricDirection(rotation);
    e.fieldPower = fieldPower;
    e.frequency = frequency;
    e.phase = phase;
    return e;
}

bool FieldSnapshot::hasAlternatingFields() const
{
    for (const EFieldSample &e : eFields) {
        if (e.frequency != 0)
            return true;
    }
    return false;
}

BFieldSample makeBFieldSample(const QTransform &sceneTransform, const QRectF &boundingRect,
    double fluxDensity, bool intoPlane)
{
    BFieldSample b;
    b.region = makeRegionSample(sceneTransform, boundingRect);
    b.reach = regionReach(sceneTransform, b.region);
    b.fluxDensity = fluxDensity;
    b.intoPlane = intoPlane;
    return b;
}

bool FieldSnapshot::stopperHitNearPlates(QPointF from, QPointF to) const
{
    const double minX = std::min(from.x(), to.x());
    const double maxX = std::max(from.x(), to.x());
    const double minY = std::min(from.y(), to.y());
    const double maxY = std::max(from.y(), to.y());
    // Rejection by bounding boxes is only trusted for finite steps; anything
    // else goes to the plate test. The plate's share of the margin is in
    // its reach already.
    const bool finite = std::isfinite(from.x()) && std::isfinite(from.y()) && std::isfinite(to.x())
        && std::isfinite(to.y());
    const double margin = roundingMargin(magnitude(minX, maxX, minY, maxY));

    QPainterPath segment;
    bool built = false;
    for (const StopperSample &s : stoppers) {
        if (finite
            && (maxX < s.reach.left() - margin || minX > s.reach.right() + margin
                || maxY < s.reach.top() - margin || minY > s.reach.bottom() + margin))
            continue;
        if (!built) {
            segment = QPainterPath(from);
            segment.lineTo(to);
            built = true;
        }
        if (plateTouchesScenePath(s.plate, segment))
            return true;
    }

    // A new free square around the step's end, half as wide as the gap to
    // the nearest plate (at most kFreeHalf), with the margin for its own
    // coordinates taken off.
    m_haveFreeBox = false;
    if (finite) {
        constexpr double kFreeHalf = 512;
        const QPointF c = to;
        const double boxMargin = roundingMargin(magnitude(c.x(), c.y(), 0, 0) + kFreeHalf) + 1e-3;
        double gap = 2 * kFreeHalf;
        for (const StopperSample &s : stoppers) {
            const double d = std::max(std::max(s.reach.left() - c.x(), c.x() - s.reach.right()),
                std::max(s.reach.top() - c.y(), c.y() - s.reach.bottom()));
            gap = std::min(gap, d);
        }
        const double half = std::min(kFreeHalf, gap / 2 - boxMargin);
        // Not for NaN in a plate's geometry: the comparison fails then.
        if (half > 0) {
            m_freeBox = QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half);
            m_haveFreeBox = true;
        }
    }
    return false;
}

StopperSample makeStopperSample(
    const QTransform &sceneTransform, const QRectF &boundingRect, const QPainterPath &shape)
{
    StopperSample s;
    s.plate = makePlateSample(sceneTransform, boundingRect, shape);
    // The corners' hull, whatever the sign of the rectangle's size.
    s.sceneBounds = sceneTransform.map(QPolygonF(boundingRect)).boundingRect();
    const double m = roundingMargin(magnitude(
        s.sceneBounds.left(), s.sceneBounds.right(), s.sceneBounds.top(), s.sceneBounds.bottom()));
    s.reach = s.sceneBounds.adjusted(-m, -m, m, m);
    return s;
}

} // namespace Integration

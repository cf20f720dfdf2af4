#include "scene/tiledpathitem.h"
#include "core/pathgeometry.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <unordered_map>
#include <vector>

namespace {

// The smallest stretch the transform gives any direction: one device pixel
// is at most 1/this item units long.
qreal smallestStretch(const QTransform &t)
{
    const qreal a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    const qreal sum = a * a + b * b + c * c + d * d;
    const qreal det = a * d - b * c;
    const qreal root = std::sqrt(std::max(sum * sum - 4 * det * det, qreal(0)));
    return std::sqrt(std::max((sum - root) / 2, qreal(0)));
}

// How far from its line a stroke of 'pen' can reach, in item units, with
// two device pixels added for smoothing and rounding.
qreal strokeReach(const QPen &pen, qreal stretch)
{
    const bool cosmetic = pen.isCosmetic() || pen.widthF() == 0;
    const qreal width = cosmetic ? std::max(pen.widthF(), qreal(1)) / stretch : pen.widthF();
    qreal corner = std::sqrt(qreal(2)); // a square cap's corner
    if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
        corner = std::max(corner, pen.miterLimit());
    return width / 2 * corner + 2 / stretch;
}

} // namespace

namespace {

constexpr signed char kDrawn = 1;
constexpr signed char kLeftOut = 2;
// Taken into a tile whose decision is still to come.
constexpr signed char kTaken = 3;

quint64 cellKey(qint64 x, qint64 y)
{
    return (quint64(x) << 32) ^ quint64(quint32(y));
}

// Where segments are decided: squares of 512 times the reach (the tile
// of a segment is that of its first point), cut into cells of 4 times it.
struct Grid
{
    explicit Grid(double reach)
        : reach(reach)
        , tile(512 * reach)
        , cell(4 * reach)
    { }
    // Whether segments can be left out at all; else every one is drawn.
    bool decides() const { return reach > 0 && std::isfinite(tile); }
    QPoint tileOf(QPointF p) const
    {
        return QPoint(int(std::clamp(std::floor(p.x() / tile), -1e9, 1e9)),
            int(std::clamp(std::floor(p.y() / tile), -1e9, 1e9)));
    }
    qint64 cellOf(double v) const { return qint64(std::floor(v / cell)); }

    double reach, tile, cell;
};

// The decisions of one tile, its segments taken in ascending order: one is
// left out when it lies wholly within 'reach' of a single segment drawn
// before it there, piece by piece (halved up to six times). Within reach
// of one straight segment at both ends means within reach all along, the
// distance to a segment being convex. A decision reads only the tile's own
// segments and their states, so the segments that follow may still be
// unknown when it is made.
class TileDecision
{
public:
    std::vector<int> segments;

    // Decides segments[at], all before it decided.
    void decide(int at, const QPolygonF &points, std::vector<signed char> &state, const Grid &grid)
    {
        const int k = segments[size_t(at)];
        const QPointF &a = points.at(k);
        const QPointF &b = points.at(k + 1);
        if (!m_cells.empty() && covered(a, b, points, state, grid)) {
            state[size_t(k)] = kLeftOut;
            return;
        }
        state[size_t(k)] = kDrawn;
        // Into every cell it passes, sampled at half a cell: a point
        // within reach of it then finds it among its own cell's
        // neighbours.
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double length = std::sqrt(dx * dx + dy * dy);
        const int samples = 1 + int(std::min(length / (grid.cell / 2), 1e6));
        quint64 last = 0;
        for (int i = 0; i <= samples; ++i) {
            const QPointF p = a + (b - a) * (double(i) / samples);
            const quint64 c = cellKey(grid.cellOf(p.x()), grid.cellOf(p.y()));
            if (i > 0 && c == last)
                continue;
            std::vector<int> &list = m_cells[c];
            if (list.empty() || list.back() != at)
                list.push_back(at);
            last = c;
        }
    }

private:
    // The place of segment j among this tile's, looked for near place
    // 'at' (the segments ascend without repeats, so j lies within
    // |j - k| places of segment k); -1 when it is not one of them.
    int placeOf(int j, int at) const
    {
        const int from = std::max(at - 2, 0);
        const int to = std::min(at + 3, int(segments.size()));
        for (int i = from; i < to; ++i) {
            if (segments[size_t(i)] == j)
                return i;
        }
        return -1;
    }

    bool covers(int at, QPointF a, QPointF b, const QPolygonF &points, double reach)
    {
        const int j = segments[size_t(at)];
        const QPointF &p = points.at(j);
        const QPointF &q = points.at(j + 1);
        if (PathGeometry::distanceToSegment(a, p, q) <= reach
            && PathGeometry::distanceToSegment(b, p, q) <= reach) {
            m_hint = at;
            return true;
        }
        return false;
    }

    bool near(QPointF a, QPointF b, const QPolygonF &points,
        const std::vector<signed char> &state, const Grid &grid)
    {
        if (m_hint >= 0) {
            const int k = segments[size_t(m_hint)];
            for (int j : { k, k + 1, k - 1, k + 2 }) {
                const int at = placeOf(j, m_hint);
                if (at >= 0 && state[size_t(j)] == kDrawn && covers(at, a, b, points, grid.reach))
                    return true;
            }
        }
        const qint64 cx = grid.cellOf(a.x()), cy = grid.cellOf(a.y());
        for (qint64 x = cx - 1; x <= cx + 1; ++x) {
            for (qint64 y = cy - 1; y <= cy + 1; ++y) {
                const auto it = m_cells.find(cellKey(x, y));
                if (it == m_cells.end())
                    continue;
                for (int at : it->second) {
                    if (covers(at, a, b, points, grid.reach))
                        return true;
                }
            }
        }
        return false;
    }

    // Halved up to six times; the stack holds the pieces still to cover.
    bool covered(QPointF a, QPointF b, const QPolygonF &points,
        const std::vector<signed char> &state, const Grid &grid)
    {
        struct Piece
        {
            QPointF a, b;
            int depth;
        };
        Piece stack[16];
        int top = 0;
        stack[top++] = { a, b, 6 };
        while (top > 0) {
            const Piece piece = stack[--top];
            if (near(piece.a, piece.b, points, state, grid))
                continue;
            if (piece.depth == 0)
                return false;
            const QPointF m = (piece.a + piece.b) / 2;
            stack[top++] = { m, piece.b, piece.depth - 1 };
            stack[top++] = { piece.a, m, piece.depth - 1 };
        }
        return true;
    }

    // The segments drawn so far in this tile, by the cells they pass
    // (as places among the tile's segments).
    std::unordered_map<quint64, std::vector<int>> m_cells;
    // The segment that covered last, and its neighbours, are tried
    // first: a flight over its own track is covered by consecutive
    // segments.
    int m_hint = -1;
};

} // namespace

// The segments of one level that are drawn, decided tile by tile (see
// TileDecision), lazily or all at once.
class TiledPathItem::Coverage
{
public:
    Coverage(const QPolygonF &points, const QList<QRectF> &runBounds, double reach)
        : m_points(points)
        , m_runBounds(runBounds)
        , m_grid(reach)
    {
        const int segments = std::max(int(points.size()) - 1, 0);
        m_state.assign(size_t(segments), 0);
        if (!m_grid.decides())
            std::fill(m_state.begin(), m_state.end(), kDrawn);
    }
    // With every segment decided already, as the tiles one by one decide.
    Coverage(const QPolygonF &points, const QList<QRectF> &runBounds, double reach,
        std::vector<signed char> decided)
        : m_points(points)
        , m_runBounds(runBounds)
        , m_grid(reach)
        , m_state(std::move(decided))
    { }

    bool drawn(int k)
    {
        if (m_state[size_t(k)] == 0)
            decideSegments(segmentsOf(m_grid.tileOf(m_points.at(k))));
        return m_state[size_t(k)] == kDrawn;
    }

    // Decides every segment, the tiles side by side: a tile's decision reads
    // and writes only its own segments. The tiles and their segments are the
    // ones the decisions one by one would take.
    void decideAll()
    {
        std::vector<std::pair<QPoint, std::vector<int>>> tiles;
        for (int k = 0; k < int(m_state.size()); ++k) {
            if (m_state[size_t(k)] != 0)
                continue;
            const QPoint tile = m_grid.tileOf(m_points.at(k));
            tiles.emplace_back(tile, segmentsOf(tile));
        }
        // The largest first, so that no thread is left with one at the end.
        std::vector<size_t> order(tiles.size());
        for (size_t t = 0; t < order.size(); ++t)
            order[t] = t;
        std::stable_sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return tiles[a].second.size() > tiles[b].second.size(); });
        std::atomic<size_t> next { 0 };
        const auto work = [&] {
            for (size_t t; (t = next.fetch_add(1)) < order.size();)
                decideSegments(std::move(tiles[order[t]].second));
        };
        const size_t threads
            = std::min(order.size(), size_t(std::max(QThread::idealThreadCount(), 1)));
        std::vector<std::future<void>> running;
        for (size_t i = 1; i < threads; ++i)
            running.push_back(std::async(std::launch::async, work));
        work();
        for (std::future<void> &thread : running)
            thread.get();
    }

private:
    // The undecided segments of the tile in their order, found through the
    // runs that reach into it; they are marked taken.
    std::vector<int> segmentsOf(QPoint tile)
    {
        const double size = m_grid.tile;
        const QRectF area(tile.x() * size, tile.y() * size, size, size);
        std::vector<int> segments;
        const int count = int(m_state.size());
        for (int r = 0; r < m_runBounds.size(); ++r) {
            const QRectF &b = m_runBounds.at(r);
            if (b.left() > area.right() || b.right() < area.left() || b.top() > area.bottom()
                || b.bottom() < area.top())
                continue;
            const int first = r * TiledPathItem::runLength;
            const int last = std::min(first + TiledPathItem::runLength, count);
            for (int k = first; k < last; ++k) {
                if (m_state[size_t(k)] == 0 && m_grid.tileOf(m_points.at(k)) == tile) {
                    segments.push_back(k);
                    m_state[size_t(k)] = kTaken;
                }
            }
        }
        return segments;
    }

    // Decides the segments of one tile, in ascending order.
    void decideSegments(std::vector<int> segments)
    {
        TileDecision tile;
        tile.segments = std::move(segments);
        for (int at = 0; at < int(tile.segments.size()); ++at)
            tile.decide(at, m_points, m_state, m_grid);
    }

    const QPolygonF m_points;
    const QList<QRectF> m_runBounds;
    const Grid m_grid;
    std::vector<signed char> m_state;
};

TiledPathItem::TiledPathItem(const QPainterPath &path, QGraphicsItem *parent)
    : QGraphicsPathItem(path, parent)
{
    // The view then tells the painted area in the item's coordinates.
    setFlag(ItemUsesExtendedStyleOption);
}

struct TiledPathItem::Prepared
{
    std::map<int, Level> levels;
    QRectF bounds;
    std::optional<std::pair<QPen, QRectF>> pathBounds;
};

void TiledPathItem::addPathBounds(Prepared &prepared, const QPainterPath &path, const QPen &pen)
{
    // An item of no scene is plain data: its bounds are those the shown
    // item works out, made here on whatever thread this runs.
    QGraphicsPathItem alone(path);
    alone.setPen(pen);
    prepared.pathBounds.emplace(pen, alone.boundingRect());
}

void TiledPathItem::BoundsSum::add(QPointF p)
{
    if (!(std::isfinite(p.x()) && std::isfinite(p.y())))
        return;
    if (!any) {
        left = right = p.x();
        top = bottom = p.y();
        any = true;
        return;
    }
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
}

QRectF TiledPathItem::BoundsSum::rect() const
{
    return any ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

QRectF TiledPathItem::boundsOf(const QList<QPointF> &points)
{
    BoundsSum sum;
    for (const QPointF &p : points)
        sum.add(p);
    return sum.rect();
}

void TiledPathItem::setComputedPath(const QList<QPointF> &points, const QPainterPath &path)
{
    setComputedPath(points, path, nullptr);
}

std::shared_ptr<TiledPathItem::Prepared> TiledPathItem::prepare(
    const QList<QPointF> &points, int coarsest, const QList<int> &decided)
{
    auto prepared = std::make_shared<Prepared>();
    if (points.isEmpty())
        return prepared;
    auto bounds = std::async(std::launch::async, [&points] { return boundsOf(points); });
    std::vector<const Level *> levels;
    for (int level : decided) {
        if (level <= baseLevel)
            levels.push_back(&levelOf(points, prepared->levels, level));
    }
    // Each level's coverage is its own: they are decided side by side, and
    // beside the coarser levels, which only read the finer ones' points.
    std::vector<std::future<void>> decisions;
    for (const Level *level : levels) {
        decisions.push_back(
            std::async(std::launch::async, [level] { level->coverage->decideAll(); }));
    }
    levelOf(points, prepared->levels, std::min(coarsest, int(baseLevel)));
    for (std::future<void> &decision : decisions)
        decision.get();
    prepared->bounds = bounds.get();
    return prepared;
}

void TiledPathItem::setComputedPath(
    const QList<QPointF> &points, const QPainterPath &path, std::shared_ptr<Prepared> prepared)
{
    prepareGeometryChange();
    m_levels.clear();
    m_computed = points;
    m_computedFor = path;
    m_computedBounds = QRectF();
    m_pathBounds.reset();
    if (prepared) {
        m_levels = std::move(prepared->levels);
        m_computedBounds = prepared->bounds;
        m_pathBounds = std::move(prepared->pathBounds);
    } else if (!m_computed.isEmpty()) {
        m_computedBounds = boundsOf(m_computed);
    }
    setPath(path);
}

bool TiledPathItem::computedIsCurrent()
{
    if (m_computed.isEmpty())
        return false;
    const QPainterPath current = path();
    if (current == m_computedFor) {
        // Shared, so the next comparison is a pointer's.
        m_computedFor = current;
        return true;
    }
    // The path was set anew: the computed points no longer stand behind it.
    prepareGeometryChange();
    m_computed.clear();
    m_computedFor = QPainterPath();
    m_computedBounds = QRectF();
    m_pathBounds.reset();
    m_levels.clear();
    return false;
}

int TiledPathItem::levelForTransform(const QTransform &transform)
{
    return PathGeometry::levelFor(smallestStretch(transform));
}

bool TiledPathItem::hasComputedPath() const
{
    return !m_computed.isEmpty() && path() == m_computedFor;
}

QRectF TiledPathItem::boundingRect() const
{
    const QRectF own = m_pathBounds && m_pathBounds->first == pen() && hasComputedPath()
        ? m_pathBounds->second
        : QGraphicsPathItem::boundingRect();
    if (m_computedBounds.isNull() || !hasComputedPath())
        return own;
    // A deeper level may reach a little beyond the drawn form at zoom 1.
    const qreal half = pen().style() == Qt::NoPen ? 0 : std::max(pen().widthF(), qreal(1)) / 2;
    return own | m_computedBounds.adjusted(-half, -half, half, half);
}

void TiledPathItem::cut(Runs &runs)
{
    const int n = int(runs.points.size());
    runs.bounds.clear();
    runs.bounds.reserve((n - 1) / runLength + 1);
    for (int first = 0; first < n - 1; first += runLength) {
        const int last = std::min(first + runLength, n - 1);
        const QPointF &start = runs.points.at(first);
        qreal left = start.x(), right = start.x(), top = start.y(), bottom = start.y();
        for (int i = first + 1; i <= last; ++i) {
            const QPointF &p = runs.points.at(i);
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        runs.bounds.append(QRectF(QPointF(left, top), QPointF(right, bottom)));
    }
}

bool TiledPathItem::cutPath()
{
    const QPainterPath current = path();
    if (current == m_cut) {
        // Equal paths may have been built apart: share this one, so the
        // next comparison is a pointer's.
        m_cut = current;
        return m_tiled;
    }
    m_cut = current;
    m_pathRuns = Runs();
    const int n = current.elementCount();
    m_tiled = n > runLength;
    for (int i = 0; m_tiled && i < n; ++i)
        m_tiled = !current.elementAt(i).isCurveTo();
    if (!m_tiled)
        return false;
    m_pathRuns.points.reserve(n);
    m_pathRuns.startsSubpath.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element &e = current.elementAt(i);
        m_pathRuns.points.append(QPointF(e.x, e.y));
        m_pathRuns.startsSubpath.append(e.isMoveTo());
    }
    cut(m_pathRuns);
    return true;
}

QPainterPath TiledPathItem::drawnForm(const QList<QPointF> &points, int level)
{
    const double tolerance = PathGeometry::levelTolerance(level);
    Runs runs;
    runs.points = PathGeometry::simplified(points, tolerance / 2);
    cut(runs);
    Coverage coverage(runs.points, runs.bounds, tolerance / 2);
    QPainterPath path;
    const int segments = std::max(int(runs.points.size()) - 1, 0);
    int first = -1;
    for (int k = 0; k <= segments; ++k) {
        const bool on = k < segments && coverage.drawn(k);
        if (on && first < 0)
            first = k;
        if (!on && first >= 0) {
            path.addPolygon(runs.points.mid(first, k - first + 1));
            first = -1;
        }
    }
    if (runs.points.size() == 1)
        path.addPolygon(runs.points);
    return path;
}

bool TiledPathItem::drawn(const Runs *runs, int k)
{
    if (runs == &m_pathRuns || !m_paintLevel)
        return true;
    return m_paintLevel->coverage->drawn(k);
}

const TiledPathItem::Runs *TiledPathItem::runsFor(qreal stretch)
{
    m_paintLevel = nullptr;
    if (!computedIsCurrent())
        return cutPath() ? &m_pathRuns : nullptr;
    m_paintLevel = &levelAt(PathGeometry::levelFor(stretch));
    return &m_paintLevel->runs;
}

const TiledPathItem::Level &TiledPathItem::levelAt(int level)
{
    return levelOf(m_computed, m_levels, level);
}

const TiledPathItem::Level &TiledPathItem::levelOf(
    const QList<QPointF> &computed, std::map<int, Level> &levels, int level)
{
    const auto found = levels.find(level);
    if (found != levels.end())
        return found->second;
    // Half the tolerance for the thinning, half for leaving out what is
    // drawn already. From the base level on a level is thinned from the
    // computed points; a coarser one from the next finer level, with what
    // that one leaves of the half.
    QPolygonF points;
    if (level >= baseLevel) {
        // Deeper than the base only one at a time: such levels are long.
        for (auto it = levels.upper_bound(baseLevel); it != levels.end();)
            it = levels.erase(it);
        points = PathGeometry::simplified(computed, thinningTolerance(level));
    } else {
        const QPolygonF &finer = levelOf(computed, levels, level + 1).runs.points;
        points = PathGeometry::simplified(finer, thinningTolerance(level));
    }
    return levels.emplace(level, madeLevel(level, std::move(points), nullptr)).first->second;
}

double TiledPathItem::thinningTolerance(int level)
{
    const double tolerance = PathGeometry::levelTolerance(level);
    return level >= baseLevel ? tolerance / 2 : tolerance / 4;
}

TiledPathItem::Level TiledPathItem::madeLevel(
    int level, QPolygonF points, std::vector<signed char> *decided)
{
    const double reach = PathGeometry::levelTolerance(level) / 2;
    Level made { level, {}, nullptr };
    made.runs.points = std::move(points);
    made.runs.startsSubpath.fill(false, made.runs.points.size());
    if (!made.runs.startsSubpath.isEmpty())
        made.runs.startsSubpath.first() = true;
    cut(made.runs);
    if (decided) {
        made.coverage = std::make_shared<Coverage>(
            made.runs.points, made.runs.bounds, reach, std::move(*decided));
    } else {
        made.coverage = std::make_shared<Coverage>(made.runs.points, made.runs.bounds, reach);
    }
    return made;
}

// One level as the points arrive: thinned from the finer one's (or the
// computed) points, its segments decided as soon as both their ends are
// known, in their order, with the decisions of their tiles.
struct TiledPathItem::Preparation::Follow
{
    Follow(int level, bool decides)
        : level(level)
        , thinning(thinningTolerance(level))
        , grid(PathGeometry::levelTolerance(level) / 2)
        , decides(decides)
    { }

    // Decides the segments whose ends are both known.
    void decideKnown()
    {
        const QPolygonF &points = thinning.points();
        const int segments = std::max(int(points.size()) - 1, 0);
        state.resize(size_t(segments), 0);
        for (; decided < segments; ++decided) {
            if (!grid.decides()) {
                state[size_t(decided)] = kDrawn;
                continue;
            }
            const QPoint tile = grid.tileOf(points.at(decided));
            TileDecision &own = tiles[cellKey(tile.x(), tile.y())];
            own.segments.push_back(decided);
            own.decide(int(own.segments.size()) - 1, points, state, grid);
        }
    }

    const int level;
    PathGeometry::Thinning thinning;
    const Grid grid;
    const bool decides;
    qsizetype handedOn = 0; // points handed to the next coarser level
    int decided = 0;
    std::vector<signed char> state;
    std::unordered_map<quint64, TileDecision> tiles;
};

TiledPathItem::Preparation::Preparation(int coarsest, const QList<int> &decided)
{
    // The levels prepare makes: from the base down to the coarsest one
    // asked for or decided.
    int lowest = std::min(coarsest, int(baseLevel));
    for (int level : decided) {
        if (level <= baseLevel)
            lowest = std::min(lowest, level);
    }
    for (int level = baseLevel; level >= lowest; --level) {
        const bool decides = decided.contains(level);
        m_levels.push_back(std::make_unique<Follow>(level, decides));
    }
}

TiledPathItem::Preparation::~Preparation() = default;

void TiledPathItem::Preparation::add(const QPointF *points, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        m_bounds.add(points[i]);
    m_added += n;
    m_levels.front()->thinning.add(points, n);
    handOn(false);
}

void TiledPathItem::Preparation::handOn(bool last)
{
    for (size_t i = 0; i < m_levels.size(); ++i) {
        Follow &level = *m_levels[i];
        if (last)
            level.thinning.finish();
        if (level.decides)
            level.decideKnown();
        if (i + 1 < m_levels.size()) {
            const QPolygonF &own = level.thinning.points();
            m_levels[i + 1]->thinning.add(
                own.constData() + level.handedOn, own.size() - level.handedOn);
            level.handedOn = own.size();
        }
    }
}

std::shared_ptr<TiledPathItem::Prepared> TiledPathItem::Preparation::finish()
{
    auto prepared = std::make_shared<Prepared>();
    if (m_added == 0)
        return prepared;
    handOn(true);
    for (const std::unique_ptr<Follow> &level : m_levels) {
        prepared->levels.emplace(level->level,
            madeLevel(level->level, level->thinning.takePoints(),
                level->decides ? &level->state : nullptr));
    }
    prepared->bounds = m_bounds.rect();
    return prepared;
}

void TiledPathItem::paint(
    QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const qreal stretch = smallestStretch(painter->worldTransform());
    const Runs *runs = nullptr;
    if (brush().style() == Qt::NoBrush && !(option->state & QStyle::State_Selected))
        runs = runsFor(stretch);
    if (!runs) {
        QGraphicsPathItem::paint(painter, option, widget);
        return;
    }
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    const int n = int(runs->points.size());
    QPainterPath pieces;
    QPolygonF points;
    // Builds pieces from the points first .. last, split where a subpath
    // starts. A polygon adds a moveTo and its lineTos in one call, the same
    // elements as one by one at a fraction of the cost.
    const auto addStretch = [&](int first, int last) {
        int from = first;
        for (int i = first + 1; i <= last + 1; ++i) {
            if (i <= last && !runs->startsSubpath.at(i))
                continue;
            points.resize(0);
            for (int j = from; j < i; ++j)
                points.append(runs->points.at(j));
            pieces.addPolygon(points);
            from = i;
        }
    };
    const int segments = std::max(n - 1, 0);
    if (!(stretch > 1e-9) || option->exposedRect.contains(boundingRect())) {
        // Every stretch of drawn segments.
        int first = -1;
        for (int k = 0; k <= segments; ++k) {
            const bool on = k < segments && drawn(runs, k);
            if (on && first < 0)
                first = k;
            if (!on && first >= 0) {
                addStretch(first, k);
                first = -1;
            }
        }
        if (n == 1)
            addStretch(0, 0);
        if (!pieces.isEmpty())
            painter->drawPath(pieces);
        return;
    }
    const qreal reach = strokeReach(pen(), stretch);
    const QRectF area = option->exposedRect.adjusted(-reach, -reach, reach, reach);
    const int count = int(runs->bounds.size());
    const qreal left = area.left(), right = area.right(), top = area.top(), bottom = area.bottom();
    // Closed bounds, so a run or a segment along a straight line (no width
    // or height) still meets the area.
    const auto meets = [&](qreal x0, qreal x1, qreal y0, qreal y1) {
        return x0 <= right && x1 >= left && y0 <= bottom && y1 >= top;
    };
    // Only the segments near the area are stroked, each piece reaching one
    // segment beyond them on either side: the stroker treats a segment that
    // starts or ends a path otherwise along its whole length, so those ends
    // go to segments that keep their distance from the area. Pieces that
    // meet make one, so no join near the area is lost. All pieces are
    // stroked in one go, so where they cross, a smoothed stroke is blended
    // once, as in the whole path.
    int pieceFirst = -1;
    int pieceLast = -1;
    for (int r = 0; r < count; ++r) {
        const QRectF &b = runs->bounds.at(r);
        if (!meets(b.left(), b.right(), b.top(), b.bottom()))
            continue;
        const int first = r * runLength;
        const int last = std::min(first + runLength, n - 1);
        for (int k = first; k < last; ++k) {
            const QPointF &p = runs->points.at(k);
            const QPointF &q = runs->points.at(k + 1);
            if (!meets(std::min(p.x(), q.x()), std::max(p.x(), q.x()), std::min(p.y(), q.y()),
                    std::max(p.y(), q.y()))
                || !drawn(runs, k))
                continue;
            // In segments: one more on either side where it is drawn.
            const int from = k > 0 && drawn(runs, k - 1) ? k - 1 : k;
            const int to = k + 1 < segments && drawn(runs, k + 1) ? k + 1 : k;
            if (pieceFirst >= 0 && from <= pieceLast + 1) {
                pieceLast = std::max(pieceLast, to);
            } else {
                if (pieceFirst >= 0)
                    addStretch(pieceFirst, pieceLast + 1);
                pieceFirst = from;
                pieceLast = to;
            }
        }
    }
    if (pieceFirst >= 0)
        addStretch(pieceFirst, pieceLast + 1);
    if (!pieces.isEmpty())
        painter->drawPath(pieces);
}

#pragma once

#include <QGraphicsPathItem>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A path item for long flight paths. What it draws is cut into runs of a
// few dozen points, each with its own bounds, and a paint looks only into
// the runs near the area being painted and strokes only their segments near
// it: the moving probe repaints a few pixels per frame, and the thousands
// of points elsewhere are not stroked again. Inside the painted area it
// draws exactly what the whole drawing draws.
//
// Given the computed points of a flight (setComputedPath), it draws them
// thinned for the zoom it is painted at: the level of PathGeometry whose
// tolerance is at most half a device pixel, so that the drawn path is the
// computed one at every zoom, in the window and in every picture, while the
// number of segments stays bounded by the drawn length in device pixels.
// A level is the computed points thinned to half its tolerance, less the
// segments that lie within the other half of segments drawn before them in
// the same tile of the scene (so what is drawn does not depend on the area
// painted). A few levels are kept. Otherwise it draws its path(); paths
// with curves, a fill or a selection are drawn whole.
class TiledPathItem : public QGraphicsPathItem
{
public:
    explicit TiledPathItem(
        const QPainterPath &path = QPainterPath(), QGraphicsItem *parent = nullptr);

    // The computed points and their drawn form at zoom 1, which becomes
    // path(). An empty list goes back to drawing path() alone; so does a
    // later setPath.
    void setComputedPath(const QList<QPointF> &points, const QPainterPath &path);
    // Levels of 'points' made ahead of painting (on any thread): from the
    // base level down to 'coarsest', the segments of the levels 'decided'
    // decided whole (side by side), and the points' bounds; what the first
    // paints at those zooms would make.
    struct Prepared;
    static std::shared_ptr<Prepared> prepare(
        const QList<QPointF> &points, int coarsest, const QList<int> &decided);
    // The bounds of the finite points among those added.
    struct BoundsSum
    {
        void add(QPointF p);
        QRectF rect() const;
        qreal left = 0, right = 0, top = 0, bottom = 0;
        bool any = false;
    };
    // The same levels made while the points arrive, piece by piece in
    // their order (all on one thread, any but the item's): what prepare
    // makes of all of them, ready soon after the last.
    class Preparation
    {
    public:
        Preparation(int coarsest, const QList<int> &decided);
        ~Preparation();
        Preparation(const Preparation &) = delete;
        Preparation &operator=(const Preparation &) = delete;
        void add(const QPointF *points, qsizetype n);
        // After the last point.
        std::shared_ptr<Prepared> finish();

    private:
        struct Follow;
        void handOn(bool last);
        // From the base level on, each the next coarser one's source.
        std::vector<std::unique_ptr<Follow>> m_levels;
        qsizetype m_added = 0;
        BoundsSum m_bounds;
    };
    // The bounds a path item gives 'path' stroked with 'pen' (for a long
    // path a long stroke), worked out ahead on any thread; the item takes
    // them with the levels instead of stroking the path itself.
    static void addPathBounds(Prepared &prepared, const QPainterPath &path, const QPen &pen);
    // setComputedPath with such levels, made from these very points.
    void setComputedPath(
        const QList<QPointF> &points, const QPainterPath &path, std::shared_ptr<Prepared> prepared);
    bool hasComputedPath() const;
    // The level a painter with this transform draws at (PathGeometry::levelFor
    // of its smallest stretch).
    static int levelForTransform(const QTransform &transform);
    // What the item draws of 'points' at 'level' (PathGeometry), as a path
    // of the drawn stretches: a flight's drawn form, for keeping it.
    static QPainterPath drawnForm(const QList<QPointF> &points, int level);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Points per run; neighbouring runs share their end point.
    static constexpr int runLength = 64;
    // Levels down to this one are kept once made (each at most about
    // half as long as the next deeper one); of the deeper ones only the
    // last.
    static constexpr int baseLevel = 5;

private:
    struct Runs
    {
        QPolygonF points;
        // Where a subpath starts: pieces are built in whole stretches.
        QList<bool> startsSubpath;
        QList<QRectF> bounds;
    };
    static void cut(Runs &runs);
    // The runs to draw at 'stretch'; null for a path drawn whole.
    const Runs *runsFor(qreal stretch);
    // Cuts the path anew when it is not the one cut last; false for a path
    // that is drawn whole.
    bool cutPath();
    bool computedIsCurrent();

    QPainterPath m_cut;
    bool m_tiled = false;
    Runs m_pathRuns;

    QList<QPointF> m_computed;
    QPainterPath m_computedFor;
    QRectF m_computedBounds;
    // The path item's own bounds of m_computedFor, made ahead for this pen.
    std::optional<std::pair<QPen, QRectF>> m_pathBounds;
    class Coverage;
    struct Level
    {
        int level;
        Runs runs;
        // Which segments are drawn: a segment lying within half the
        // level's tolerance of segments drawn before it is left out (a
        // flight that circles a thousand times on one circle is drawn once).
        std::shared_ptr<Coverage> coverage;
    };
    // Whether segment k (points k .. k + 1) of the runs is drawn.
    bool drawn(const Runs *runs, int k);
    const Level *m_paintLevel = nullptr;
    const Level &levelAt(int level);
    static const Level &levelOf(
        const QList<QPointF> &computed, std::map<int, Level> &levels, int level);
    // A level's thinning: from the computed points down to the base level,
    // from the next finer level above it.
    static double thinningTolerance(int level);
    // A level of these thinned points, its segments decided already or not.
    static Level madeLevel(int level, QPolygonF points, std::vector<signed char> *decided);
    static QRectF boundsOf(const QList<QPointF> &points);
    std::map<int, Level> m_levels;
};

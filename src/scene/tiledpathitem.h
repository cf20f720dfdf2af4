#pragma once

#include <QGraphicsPathItem>
#include <QList>
#include <QPolygonF>
#include <QRectF>

// A path item for long flight paths. Its path is cut once into runs of a few
// dozen points, each with its own bounds, and a paint looks only into the
// runs near the area being painted and strokes only their segments near it:
// the moving probe repaints a few pixels per frame, and the thousands of
// points elsewhere are not stroked again. Inside the painted area it draws
// exactly what the whole path draws; paths with curves, a fill or a
// selection are drawn whole.
class TiledPathItem : public QGraphicsPathItem
{
public:
    explicit TiledPathItem(
        const QPainterPath &path = QPainterPath(), QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Points per run; neighbouring runs share their end point.
    static constexpr int runLength = 64;

private:
    // Cuts the path anew when it is not the one cut last; false for a path
    // that is drawn whole.
    bool cutPath();

    QPainterPath m_cut;
    bool m_tiled = false;
    QList<QRectF> m_runBounds;
    // The cut path's points, and where a subpath starts: pieces are built
    // from these in whole stretches.
    QPolygonF m_points;
    QList<bool> m_startsSubpath;
};

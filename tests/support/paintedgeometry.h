/*
 * Runs an item's paint() against a paint device that records outlines instead of filling pixels,
 * and returns their points. QPainter asks GeometryDevice for its engine, the engine maps each
 * path, polygon or line through the current transform, and paintedPoints() flattens the collected
 * paths into one list. Pixmaps leave no trace.
 */
#pragma once

// What an item paints, as geometry rather than pixels: every path, polygon
// and line drawn, in device coordinates.

#include <QGraphicsItem>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

// Keeps the geometry of everything painted, in device coordinates.
class GeometryEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating some itself, so shapes arrive unaltered
    // and their transform comes separately.
    GeometryEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // The painter reports a changed transform here before the next drawing call; the copy stays
    // valid until the flag is set again.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPath(const QPainterPath &path) override { paths.append(m_transform.map(path)); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        // The outline stays open: a triangle gives three points, and the first is not repeated.
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        paths.append(m_transform.map(path));
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            QPainterPath path(lines[i].p1());
            path.lineTo(lines[i].p2());
            paths.append(m_transform.map(path));
        }
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    Type type() const override { return QPaintEngine::User; }

    QList<QPainterPath> paths;

private:
    QTransform m_transform;
};

class GeometryDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    // mutable because paintEngine() is const yet must return a non-const pointer.
    mutable GeometryEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 4000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1;
        }
    }
};

// Every point 'item' paints when the whole of it is painted at 'zoom', in
// the order drawn.
inline QList<QPointF> paintedPoints(QGraphicsItem &item, double zoom)
{
    GeometryDevice device;
    {
        QPainter painter(&device);
        painter.setWorldTransform(QTransform::fromScale(zoom, zoom));
        QStyleOptionGraphicsItem option;
        // An item may paint just the exposed part, so the whole bounding rectangle is declared
        // exposed.
        option.exposedRect = item.boundingRect();
        item.paint(&painter, &option, nullptr);
    }
    QList<QPointF> points;
    for (const QPainterPath &p : std::as_const(device.engine.paths)) {
        // Elements include the control points of curves, so a full ellipse adds 13 points: one
        // start and four curves of three.
        for (int i = 0; i < p.elementCount(); ++i)
            points.append(QPointF(p.elementAt(i).x, p.elementAt(i).y));
    }
    return points;
}

// The flight path item strokes only the pieces of its path near the painted
// area; inside that area the picture is, pixel for pixel, the one of the
// whole path, for thin and thick pens, smoothed or not, at any zoom and turn.

#include "testsupport.h"

#include "core/integration.h"
#include "scene/tiledpathitem.h"
#include "paintedgeometry.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A wandering, self-crossing path of 'points' points, with a second subpath
// after the first third; sharp turns, so joins matter.
QPainterPath wanderingPath(int points, quint32 seed)
{
    QRandomGenerator random(seed);
    QPainterPath path(QPointF(20, 20));
    QPointF p(20, 20);
    for (int i = 1; i < points; ++i) {
        p += QPointF(random.bounded(60.0) - 30.0, random.bounded(50.0) - 25.0);
        // Reflected at the edges, so it keeps crossing the whole picture.
        p.setX(p.x() < 0 ? -p.x() : p.x() > 400 ? 800 - p.x() : p.x());
        p.setY(p.y() < 0 ? -p.y() : p.y() > 300 ? 600 - p.y() : p.y());
        if (i == points / 3)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

// Paints 'item' as a view does for the device rectangle 'clip': clipped to
// it, told the same area in item coordinates.
QImage paintedArea(QGraphicsItem *item, const QTransform &toDevice, const QRect &clip, bool smooth)
{
    QImage image(420, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setClipRect(clip);
    painter.setWorldTransform(toDevice);
    QStyleOptionGraphicsItem option;
    option.exposedRect = toDevice.inverted().mapRect(QRectF(clip)).adjusted(-1, -1, 1, 1);
    option.rect = item->boundingRect().toAlignedRect();
    item->paint(&painter, &option, nullptr);
    return image;
}

// A particle circling many times, drifting outwards a little each turn, in
// steps of a quarter pixel: as a long flight records it.
QList<QPointF> manyStepCircle()
{
    QList<QPointF> points;
    const int turns = 200;
    const double radius = 100;
    const int perTurn = int(2 * M_PI * radius / 0.25);
    points.reserve(turns * perTurn + 1);
    for (int i = 0; i <= turns * perTurn; ++i) {
        const double a = 2 * M_PI * i / perTurn;
        const double r = radius + 0.004 * i / perTurn;
        points.append(QPointF(r * std::cos(a), 40 + r * std::sin(a)));
    }
    return points;
}

// Straight pieces as consecutive point pairs.
struct Segment
{
    QPointF a, b;
};

double distanceToSegment(QPointF p, const Segment &s)
{
    const QPointF d = s.b - s.a;
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - s.a, d) / len2, 0.0, 1.0) : 0.0;
    const QPointF q = s.a + t * d - p;
    return std::hypot(q.x(), q.y());
}

// The segments in a grid of cells, to find the ones near a point.
class SegmentGrid
{
public:
    SegmentGrid(const QList<Segment> &segments, double cell)
        : m_segments(segments)
        , m_cell(cell)
    {
        for (int i = 0; i < segments.size(); ++i) {
            const Segment &s = segments.at(i);
            const int x0 = cellOf(std::min(s.a.x(), s.b.x())),
                      x1 = cellOf(std::max(s.a.x(), s.b.x()));
            const int y0 = cellOf(std::min(s.a.y(), s.b.y())),
                      y1 = cellOf(std::max(s.a.y(), s.b.y()));
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y)
                    m_cells[key(x, y)].append(i);
        }
    }
    // Whether a segment lies within 'limit' (at most a cell) of p.
    bool near(QPointF p, double limit) const
    {
        const int cx = cellOf(p.x()), cy = cellOf(p.y());
        for (int x = cx - 1; x <= cx + 1; ++x)
            for (int y = cy - 1; y <= cy + 1; ++y) {
                const auto it = m_cells.constFind(key(x, y));
                if (it == m_cells.constEnd())
                    continue;
                for (int i : *it) {
                    if (distanceToSegment(p, m_segments.at(i)) <= limit)
                        return true;
                }
            }
        return false;
    }

private:
    int cellOf(double v) const { return int(std::floor(v / m_cell)); }
    static quint64 key(int x, int y) { return (quint64(quint32(x)) << 32) | quint32(y); }
    QList<Segment> m_segments;
    double m_cell;
    QHash<quint64, QList<int>> m_cells;
};

QList<Segment> segmentsOf(const QList<QPainterPath> &paths)
{
    QList<Segment> segments;
    for (const QPainterPath &path : paths) {
        for (int i = 1; i < path.elementCount(); ++i) {
            if (path.elementAt(i).isLineTo())
                segments.append({ QPointF(path.elementAt(i - 1)), QPointF(path.elementAt(i)) });
        }
    }
    return segments;
}

} // namespace

class TestTiledPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsWholePath_data()
    {
        QTest::addColumn<double>("penWidth");
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<QTransform>("toDevice");
        const QTransform plain;
        const QTransform zoomed = QTransform::fromTranslate(-60, -40).scale(2.5, 2.5);
        const QTransform turned = QTransform::fromTranslate(150, -30).rotate(30).scale(0.8, 0.8);
        QTest::newRow("thin") << 1.0 << false << plain;
        QTest::newRow("thin smoothed") << 1.0 << true << plain;
        QTest::newRow("presentation pen") << 3.0 << false << plain;
        QTest::newRow("presentation pen smoothed") << 3.0 << true << plain;
        QTest::newRow("thin zoomed") << 1.0 << false << zoomed;
        QTest::newRow("thick zoomed smoothed") << 3.0 << true << zoomed;
        QTest::newRow("thin turned") << 1.0 << false << turned;
        QTest::newRow("thin smoothed zoomed out")
            << 1.0 << true << QTransform::fromTranslate(30, 20).scale(0.6, 0.6);
        QTest::newRow("thick turned smoothed") << 3.0 << true << turned;
    }
    void sameAsWholePath()
    {
        QFETCH(double, penWidth);
        QFETCH(bool, smooth);
        QFETCH(QTransform, toDevice);
        const QPainterPath path = wanderingPath(3000, 7);
        const QPen pen(
            QBrush(QColor(255, 137, 11)), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        QGraphicsPathItem whole(path);
        whole.setPen(pen);
        TiledPathItem tiled(path);
        tiled.setPen(pen);
        QVERIFY(path.elementCount() > 10 * TiledPathItem::runLength);

        QRandomGenerator random(11);
        int drawn = 0;
        for (int i = 0; i < 64; ++i) {
            // Areas of the size a moving probe repaints, and a few larger.
            const int w = i % 8 == 0 ? 150 : 6 + random.bounded(20);
            const int h = i % 8 == 0 ? 110 : 6 + random.bounded(20);
            const QRect clip(random.bounded(400 - w), random.bounded(300 - h), w, h);
            const QImage expected = paintedArea(&whole, toDevice, clip, smooth);
            const QImage actual = paintedArea(&tiled, toDevice, clip, smooth);
            QVERIFY2(actual == expected,
                qPrintable(
                    QStringLiteral("area %1,%2 %3x%4").arg(clip.x()).arg(clip.y()).arg(w).arg(h)));
            QImage blank(expected.size(), expected.format());
            blank.fill(Qt::white);
            drawn += expected != blank;
        }
        // The areas did meet the path.
        QVERIFY(drawn > 24);
    }

    // The drawn path is the computed one at every zoom: inside the painted
    // area every computed point lies within half a device pixel of a drawn
    // segment and every drawn segment within half a device pixel of the
    // computed points (their straight pieces), and one paint strokes fewer
    // segments than the visible computed path is long in device pixels.
    void drawnIsComputed_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("zoomed out to a quarter") << 0.25;
        QTest::newRow("zoom 1") << 1.0;
        QTest::newRow("zoom 3") << 3.0;
        QTest::newRow("zoom 32") << 32.0;
    }
    void drawnIsComputed()
    {
        QFETCH(double, zoom);
        static const QList<QPointF> computed = manyStepCircle();
        TiledPathItem item;
        item.setComputedPath(computed, Integration::thinnedFlightPath(computed));
        item.setPen(QPen(QBrush(Qt::black), 1));
        // A view of 800 x 600 device pixels on the circle's top.
        const QTransform toDevice
            = QTransform::fromTranslate(400, 100).scale(zoom, zoom).translate(0, 60);
        const QRectF view(0, 0, 800, 600);
        GeometryDevice device;
        {
            QPainter painter(&device);
            painter.setWorldTransform(toDevice);
            QStyleOptionGraphicsItem option;
            option.exposedRect = toDevice.inverted().mapRect(view);
            option.rect = item.boundingRect().toAlignedRect();
            item.paint(&painter, &option, nullptr);
        }
        const QList<Segment> drawn = segmentsOf(device.engine.paths);
        QVERIFY(!drawn.isEmpty());
        QList<Segment> pieces;
        double visibleLength = 0;
        const QRectF near = view.adjusted(-2, -2, 2, 2);
        for (int i = 1; i < computed.size(); ++i) {
            const Segment s { toDevice.map(computed.at(i - 1)), toDevice.map(computed.at(i)) };
            if (!near.contains(s.a) && !near.contains(s.b))
                continue;
            pieces.append(s);
            visibleLength += std::hypot(s.b.x() - s.a.x(), s.b.y() - s.a.y());
        }
        QVERIFY(visibleLength > 100);
        const double cell = 1;
        const SegmentGrid drawnGrid(drawn, cell);
        const SegmentGrid computedGrid(pieces, cell);
        int farPoints = 0;
        for (const Segment &s : std::as_const(pieces)) {
            if (view.contains(s.a) && !drawnGrid.near(s.a, 0.5))
                ++farPoints;
        }
        int farDrawn = 0;
        int inView = 0;
        for (const Segment &s : drawn) {
            const double length = std::hypot(s.b.x() - s.a.x(), s.b.y() - s.a.y());
            const int samples = 1 + int(std::ceil(length / 0.2));
            for (int k = 0; k <= samples; ++k) {
                const QPointF p = s.a + (s.b - s.a) * (double(k) / samples);
                if (!view.contains(p))
                    continue;
                ++inView;
                farDrawn += !computedGrid.near(p, 0.5);
            }
        }
        QVERIFY(inView > 0);
        QCOMPARE(farPoints, 0);
        QCOMPARE(farDrawn, 0);
        QVERIFY2(drawn.size() < visibleLength,
            qPrintable(QStringLiteral("%1 segments, %2 px").arg(drawn.size()).arg(visibleLength)));
    }

    // Levels made ahead, their segments decided whole with the tiles side by
    // side, or made as the points arrive in pieces (0: all at once), draw
    // exactly what the same levels decided tile by tile as they are painted
    // draw: every point, in order, at the zoom they were made for and at
    // the coarser ones made with them.
    void preparedDrawsAsPainted_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("piece");
        for (const double zoom : { 0.25, 1.0, 3.0, 16.0 }) {
            for (const int piece : { 0, 1, 16384 }) {
                QTest::addRow("circling, zoom %g, pieces of %d", zoom, piece) << 0 << zoom << piece;
                QTest::addRow("wandering, zoom %g, pieces of %d", zoom, piece)
                    << 1 << zoom << piece;
            }
        }
    }
    void preparedDrawsAsPainted()
    {
        QFETCH(int, path);
        QFETCH(double, zoom);
        QFETCH(int, piece);
        static const QList<QPointF> circling = manyStepCircle();
        static const QList<QPointF> wandering = [] {
            // Fine steps along the wandering path, so that its levels differ.
            const QPainterPath coarse = wanderingPath(3000, 11);
            QList<QPointF> points;
            for (int i = 1; i < coarse.elementCount(); ++i) {
                const QPointF a = coarse.elementAt(i - 1), b = coarse.elementAt(i);
                for (int k = 0; k < 40; ++k)
                    points.append(a + (b - a) * (k / 40.0));
            }
            return points;
        }();
        const QList<QPointF> &computed = path == 0 ? circling : wandering;
        const QPainterPath drawnForm = Integration::thinnedFlightPath(computed);
        const int level = TiledPathItem::levelForTransform(QTransform::fromScale(zoom, zoom));
        std::shared_ptr<TiledPathItem::Prepared> levels;
        if (piece == 0) {
            levels = TiledPathItem::prepare(computed, level - 2, { level });
        } else {
            TiledPathItem::Preparation preparation(level - 2, { level });
            for (qsizetype from = 0; from < computed.size(); from += piece) {
                preparation.add(computed.constData() + from,
                    std::min<qsizetype>(piece, computed.size() - from));
            }
            levels = preparation.finish();
        }
        TiledPathItem painted, prepared;
        painted.setPen(QPen(QBrush(Qt::black), 1));
        prepared.setPen(QPen(QBrush(Qt::black), 1));
        painted.setComputedPath(computed, drawnForm);
        prepared.setComputedPath(computed, drawnForm, levels);
        QCOMPARE(prepared.boundingRect(), painted.boundingRect());
        // What the item deciding as it paints draws, once for all rows.
        static std::map<std::pair<int, double>, QList<QPointF>> paintedAt;
        for (const double at : { zoom, zoom / 2, zoom / 4 }) {
            auto known = paintedAt.find({ path, at });
            if (known == paintedAt.end())
                known = paintedAt.emplace(std::make_pair(path, at), paintedPoints(painted, at)).first;
            const QList<QPointF> &expected = known->second;
            const QList<QPointF> actual = paintedPoints(prepared, at);
            QVERIFY(expected.size() > 10);
            QCOMPARE(actual.size(), expected.size());
            for (qsizetype i = 0; i < expected.size(); ++i) {
                if (actual.at(i) != expected.at(i))
                    QFAIL(qPrintable(QStringLiteral("zoom %1: point %2 differs").arg(at).arg(i)));
            }
        }
    }

    // A probe in no field flies straight: runs along a line have bounds
    // without width or height and must still count as near.
    void straightPath_data()
    {
        QTest::addColumn<QPointF>("step");
        QTest::newRow("along x") << QPointF(0.37, 0);
        QTest::newRow("along y") << QPointF(0, 0.29);
    }
    void straightPath()
    {
        QFETCH(QPointF, step);
        QPainterPath path(QPointF(20, 30));
        for (int i = 1; i < 1000; ++i)
            path.lineTo(QPointF(20, 30) + i * step);
        const QPen pen(QBrush(Qt::black), 1);
        QGraphicsPathItem whole(path);
        whole.setPen(pen);
        TiledPathItem tiled(path);
        tiled.setPen(pen);
        const QPointF middle = path.pointAtPercent(0.5);
        const QRect clip(int(middle.x()) - 5, int(middle.y()) - 4, 10, 8);
        const QImage expected = paintedArea(&whole, QTransform(), clip, false);
        QImage blank(expected.size(), expected.format());
        blank.fill(Qt::white);
        QVERIFY(expected != blank);
        QCOMPARE(paintedArea(&tiled, QTransform(), clip, false), expected);
    }

    // A new path is cut anew: the item never draws the one before.
    void followsNewPath()
    {
        TiledPathItem tiled(wanderingPath(2000, 3));
        QGraphicsPathItem whole;
        const QRect clip(100, 80, 40, 40);
        (void)paintedArea(&tiled, QTransform(), clip, false);
        const QPainterPath next = wanderingPath(2500, 5);
        tiled.setPath(next);
        whole.setPath(next);
        QCOMPARE(paintedArea(&tiled, QTransform(), clip, false),
            paintedArea(&whole, QTransform(), clip, false));
    }

    // In a real view: a small update around a point of the path shows the
    // same pixels as a view of the plain path item.
    void inAView()
    {
        const QPainterPath path = wanderingPath(4000, 9);
        QGraphicsScene plainScene(0, 0, 400, 300), tiledScene(0, 0, 400, 300);
        plainScene.addPath(path, QPen(Qt::black, 1));
        auto *tiled = new TiledPathItem(path);
        tiled->setPen(QPen(Qt::black, 1));
        tiledScene.addItem(tiled);
        QImage plainPicture(400, 300, QImage::Format_ARGB32_Premultiplied);
        QImage tiledPicture(400, 300, QImage::Format_ARGB32_Premultiplied);
        for (const QRectF &area : { QRectF(50, 50, 12, 12), QRectF(200, 120, 30, 8) }) {
            plainPicture.fill(Qt::white);
            tiledPicture.fill(Qt::white);
            QPainter a(&plainPicture), b(&tiledPicture);
            a.setClipRect(area);
            b.setClipRect(area);
            plainScene.render(&a, area, area);
            tiledScene.render(&b, area, area);
            a.end();
            b.end();
            QCOMPARE(tiledPicture, plainPicture);
        }
    }
};

VEMO_TEST_MAIN(TestTiledPath)
#include "tst_tiledpath.moc"

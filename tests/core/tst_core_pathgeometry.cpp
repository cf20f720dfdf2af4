// The drawn path's thinning by geometry: which level a zoom draws, the
// length of the computed path, and thinned polylines that keep every point
// within the tolerance, found against the exact shapes.

#include "coretestsupport.h"

#include "core/pathgeometry.h"

#include <QList>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

QList<QPointF> sampled(const QList<QPointF> &corners, double step)
{
    QList<QPointF> points { corners.first() };
    for (int c = 1; c < corners.size(); ++c) {
        const QPointF a = corners.at(c - 1), b = corners.at(c);
        const int n = int(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) / step));
        for (int i = 1; i <= n; ++i)
            points.append(a + (b - a) * (double(i) / n));
    }
    return points;
}

// The largest distance of a point to the polyline 'line'.
double farthest(const QList<QPointF> &points, const QPolygonF &line)
{
    double worst = 0;
    for (const QPointF &p : points) {
        double best = std::numeric_limits<double>::infinity();
        for (int i = 1; i < line.size(); ++i)
            best = std::min(best, PathGeometry::distanceToSegment(p, line.at(i - 1), line.at(i)));
        if (line.size() == 1)
            best = std::hypot(p.x() - line.first().x(), p.y() - line.first().y());
        worst = std::max(worst, best);
    }
    return worst;
}

} // namespace

class TestCorePathGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void levels_data()
    {
        QTest::addColumn<double>("stretch");
        QTest::addColumn<int>("level");
        QTest::newRow("zoom 1") << 1.0 << 0;
        QTest::newRow("just above 1") << 1.0001 << 1;
        QTest::newRow("zoom 2") << 2.0 << 1;
        QTest::newRow("zoom 32") << 32.0 << 5;
        QTest::newRow("zoom 0.5") << 0.5 << -1;
        QTest::newRow("zoom 0.3") << 0.3 << -1;
        QTest::newRow("no stretch") << 0.0 << PathGeometry::kMinLevel;
        QTest::newRow("endless") << std::numeric_limits<double>::infinity()
                                 << PathGeometry::kMaxLevel;
    }
    void levels()
    {
        QFETCH(double, stretch);
        QFETCH(int, level);
        QCOMPARE(PathGeometry::levelFor(stretch), level);
        if (stretch > 0 && std::isfinite(stretch)) {
            // At most half a device pixel, and the coarsest such.
            QVERIFY(PathGeometry::levelTolerance(level) * stretch <= 0.5);
            QVERIFY(PathGeometry::levelTolerance(level - 1) * stretch > 0.5);
        }
    }

    void length()
    {
        QCOMPARE(
            PathGeometry::polylineLength({ QPointF(0, 0), QPointF(3, 4), QPointF(3, 0) }), 9.0);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QCOMPARE(
            PathGeometry::polylineLength({ QPointF(0, 0), QPointF(nan, nan), QPointF(3, 4) }), 5.0);
        QCOMPARE(PathGeometry::polylineLength({ QPointF(1, 1) }), 0.0);
    }

    // Corner points stay, straight stretches become one segment, and every
    // computed point lies within the tolerance of the thinned line and the
    // thinned line within the tolerance of the computed points.
    void thinned_data()
    {
        QTest::addColumn<QList<QPointF>>("corners");
        QTest::addColumn<int>("kept");
        QTest::newRow("straight") << QList<QPointF> { QPointF(0, 0), QPointF(100, 30) } << 2;
        QTest::newRow("right angle")
            << QList<QPointF> { QPointF(0, 0), QPointF(10, 0), QPointF(10, 10) } << 3;
        // Out and back along one line: the turn stays, or the drawn line
        // would miss the way out.
        QTest::newRow("there and back")
            << QList<QPointF> { QPointF(0, 0), QPointF(10, 0), QPointF(2, 0) } << 3;
        QTest::newRow("zigzag below the tolerance")
            << QList<QPointF> { QPointF(0, 0), QPointF(5, 0.2), QPointF(10, 0), QPointF(15, 0.2) }
            << 2;
    }
    void thinned()
    {
        QFETCH(QList<QPointF>, corners);
        QFETCH(int, kept);
        const double tolerance = 0.5;
        const QList<QPointF> points = sampled(corners, 0.05);
        const QPolygonF line = PathGeometry::simplified(points, tolerance);
        QCOMPARE(int(line.size()), kept);
        QCOMPARE(line.first(), points.first());
        QCOMPARE(line.last(), points.last());
        QVERIFY(farthest(points, line) <= tolerance);
        // The other way: points along the thinned line against the
        // computed polyline.
        QList<QPointF> along;
        for (int i = 1; i < line.size(); ++i)
            along << sampled({ line.at(i - 1), line.at(i) }, 0.05);
        QVERIFY(farthest(along, QPolygonF(points)) <= tolerance + 1e-12);
    }

    // Thinned and summed in pieces, as a run records its points: the same
    // polyline and length, bit for bit, as all at once, wherever the
    // pieces end (inside a segment, on an anchor, among points that are
    // not finite).
    void inPieces_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("piece");
        for (const int piece : { 1, 2, 7, 64, 4099 }) {
            QTest::addRow("circling, pieces of %d", piece) << 0 << piece;
            QTest::addRow("wave with gaps, pieces of %d", piece) << 1 << piece;
        }
    }
    void inPieces()
    {
        QFETCH(int, path);
        QFETCH(int, piece);
        QList<QPointF> points;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        if (path == 0) {
            for (int i = 0; i < 20000; ++i)
                points.append(QPointF(200 * std::cos(i * 0.003), 200 * std::sin(i * 0.003)));
        } else {
            points.append(QPointF(nan, 1));
            for (int i = 0; i < 8000; ++i)
                points.append(QPointF(i * 0.05, 3 * std::sin(i * 0.01) + (i % 2) * 0.3));
            for (int i = 100; i < points.size(); i += 997)
                points[i] = QPointF(nan, nan);
        }
        for (const double tolerance : { 0.5, 1.0 / 64 }) {
            PathGeometry::Thinning thinning(tolerance);
            PathGeometry::LengthSum length;
            qsizetype had = 0;
            QPointF lastHad;
            for (qsizetype from = 0; from < points.size(); from += piece) {
                const qsizetype n = std::min<qsizetype>(piece, points.size() - from);
                thinning.add(points.constData() + from, n);
                length.add(points.constData() + from, n);
                // Anchors are final: what was there stays, a coarser
                // thinning may take it on at once.
                const QPolygonF &sofar = thinning.points();
                QVERIFY(sofar.size() >= had);
                if (had > 0)
                    QCOMPARE(sofar.at(had - 1), lastHad);
                had = sofar.size();
                if (had > 0)
                    lastHad = sofar.last();
            }
            thinning.finish();
            const QPolygonF whole = PathGeometry::simplified(points, tolerance);
            QVERIFY(whole.size() > 10);
            QCOMPARE(thinning.points(), whole);
            const double expected = PathGeometry::polylineLength(points);
            const double got = length.length();
            QVERIFY(std::memcmp(&got, &expected, sizeof(double)) == 0);
        }
    }

    void notFinitePointsLeftOut()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const QPolygonF line = PathGeometry::simplified(
            { QPointF(nan, 0), QPointF(0, 0), QPointF(nan, nan), QPointF(10, 0) }, 0.5);
        QCOMPARE(line, QPolygonF({ QPointF(0, 0), QPointF(10, 0) }));
        QVERIFY(PathGeometry::simplified({ QPointF(nan, nan) }, 0.5).isEmpty());
    }
};

VEMO_CORE_TEST_MAIN(TestCorePathGeometry)
#include "tst_core_pathgeometry.moc"

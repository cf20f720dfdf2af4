// The flight path item strokes only the pieces of its path near the painted
// area; inside that area the picture is, pixel for pixel, the one of the
// whole path, for thin and thick pens, smoothed or not, at any zoom and turn.

#include "testsupport.h"

#include "scene/tiledpathitem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyleOptionGraphicsItem>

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

// A view that repaints a few pixels of a field region (the moving probe's
// old and new place) shows there exactly what a paint of the whole view
// shows: the regions build their symbols only for the exposed part, and
// none may go missing at its edges, zoomed, turned, or with the electric
// arrows mirrored.

#include "testsupport.h"

#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace {

enum Kind { Electric, ElectricReversed, IntoPlane, OutOfPlane };

QGraphicsItem *makeRegion(Kind kind)
{
    const QRectF rect(-130, -90, 260, 180);
    if (kind == Electric || kind == ElectricReversed) {
        auto *e = new HomoEFieldItem(rect);
        if (kind == ElectricReversed) {
            // A quarter period past the phase's zero: E(t) < 0.
            e->setFrequency(1);
            e->setPhase(0);
            e->setShownTime(0.75);
        }
        return e;
    }
    auto *b = new HomoBFieldItem(rect);
    b->setIsDirectionIntoPlane(kind == IntoPlane);
    return b;
}

QImage blankLike(const QImage &image)
{
    QImage blank(image.size(), image.format());
    blank.fill(Qt::magenta);
    return blank;
}

} // namespace

class TestFieldRepaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void smallAreaAsWholeView_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QTransform>("viewTransform");
        const struct
        {
            Kind kind;
            const char *name;
        } kinds[] = { { Electric, "E" }, { ElectricReversed, "E reversed" },
            { IntoPlane, "B into plane" }, { OutOfPlane, "B out of plane" } };
        for (const auto &k : kinds) {
            QTest::addRow("%s 1:1", k.name) << int(k.kind) << QTransform();
            QTest::addRow("%s zoomed", k.name) << int(k.kind) << QTransform::fromScale(2.5, 2.5);
            QTest::addRow("%s zoomed out, turned", k.name)
                << int(k.kind) << QTransform().rotate(30).scale(0.7, 0.7);
        }
    }

    void smallAreaAsWholeView()
    {
        QFETCH(int, kind);
        QFETCH(QTransform, viewTransform);
        QGraphicsScene scene(-400, -300, 800, 600);
        QGraphicsItem *region = makeRegion(Kind(kind));
        scene.addItem(region);
        region->setPos(13.4, -7.6);
        QGraphicsView view(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(400, 300);
        view.setTransform(viewTransform);
        view.centerOn(region);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QWidget *viewport = view.viewport();

        QImage whole = blankLike(QImage(viewport->size(), QImage::Format_ARGB32_Premultiplied));
        viewport->render(&whole);
        if (kind == ElectricReversed) {
            // The arrows do point the other way.
            auto *e = static_cast<HomoEFieldItem *>(region);
            const QRectF all = region->sceneBoundingRect();
            QImage reversed(all.size().toSize(), QImage::Format_ARGB32_Premultiplied);
            QImage forward = blankLike(reversed);
            reversed = blankLike(reversed);
            QPainter reversedPainter(&reversed);
            scene.render(&reversedPainter, QRectF(reversed.rect()), all);
            reversedPainter.end();
            e->setShownTime(0.25);
            QPainter forwardPainter(&forward);
            scene.render(&forwardPainter, QRectF(forward.rect()), all);
            forwardPainter.end();
            QVERIFY(forward != reversed);
            e->setShownTime(0.75);
        }

        // Areas over the region and its edges.
        const QRect over = view.mapFromScene(region->sceneBoundingRect())
                               .boundingRect()
                               .adjusted(-10, -10, 10, 10)
                               .intersected(viewport->rect());
        QRandomGenerator random(5);
        int withSymbols = 0;
        for (int i = 0; i < 120; ++i) {
            // Areas of the size a moving probe repaints.
            const int w = 4 + random.bounded(14);
            const int h = 4 + random.bounded(14);
            const QRect area(over.x() + random.bounded(over.width() - w),
                over.y() + random.bounded(over.height() - h), w, h);
            QImage part = blankLike(whole);
            viewport->render(&part, area.topLeft(), QRegion(area));
            const QImage expected = whole.copy(area);
            QVERIFY2(part.copy(area) == expected,
                qPrintable(
                    QStringLiteral("area %1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(w).arg(h)));
            // Symbols are drawn in a colour the background has not.
            const QRgb background = expected.pixel(0, 0);
            bool coloured = false;
            for (int y = 0; y < expected.height() && !coloured; ++y)
                for (int x = 0; x < expected.width() && !coloured; ++x)
                    coloured = expected.pixel(x, y) != background;
            withSymbols += coloured;
        }
        // The areas did meet symbols, so their edges were put to the test.
        QVERIFY2(withSymbols > 15, qPrintable(QString::number(withSymbols)));
    }
};

VEMO_TEST_MAIN(TestFieldRepaint)
#include "tst_fieldrepaint.moc"

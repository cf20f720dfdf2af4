// While the animation plays, each frame repaints only the probe's old and
// new place, and there the flight path and the field regions draw only what
// lies near. What the screen shows after many such frames is, pixel for
// pixel, what a paint of the whole view shows, smoothed or not, zoomed in or
// out; a new flight replaces the old one on the screen.

#include "testsupport.h"

#include "fields/homobfielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "scene/tiledpathitem.h"
#include "view/graphicsview.h"

#include <QGraphicsPathItem>
#include <QImage>
#include <QScreen>
#include <QTimeLine>
#include <QWindow>

namespace {

// An electron turning in a magnetic region: a long, curved, self-near path.
void curvedFlight(SimulScene &scene, double speed)
{
    auto *field = new HomoBFieldItem(QRectF(0, 0, 2000, 2000));
    scene.addItem(field);
    field->setPos(-1000, -1000);
    field->setFluxDensity(1e-4);
    GraphicsEllipseItem *probe = scene.probeItem();
    // Away from the axes, whose own kept pictures are not under test.
    probe->setPos(300, 250);
    probe->setStartSpeedX(speed);
    probe->setStartSpeedY(0);
    // Steps of 0.2 px: several turns, drawn with many segments.
    probe->setAdaptiveStepLength(0.2);
    scene.setSteps(60000);
    scene.startCalculation();
}

// What the screen shows of the view: the window's backing store, with all
// the partial repaints it received.
QImage shown(QWidget *view)
{
    // The scene tells the view of changed items, the view asks its window
    // for a repaint: a few rounds of the event loop.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
    return view->screen()->grabWindow(view->winId()).toImage();
}

int differentPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace

class TestAnimationFrames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framesShowTheWholePath_data()
    {
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<double>("zoom");
        QTest::newRow("plain") << false << 1.0;
        QTest::newRow("plain, zoomed out") << false << 0.5;
        QTest::newRow("plain, zoomed in") << false << 3.0;
        QTest::newRow("smoothed") << true << 1.0;
        QTest::newRow("smoothed, zoomed out") << true << 0.5;
    }
    void framesShowTheWholePath()
    {
        QFETCH(bool, smooth);
        QFETCH(double, zoom);
        SimulScene scene;
        scene.setFlightPathAntialiased(smooth);
        curvedFlight(scene, 2e7);
        QGraphicsPathItem *path = scene.flightPathItem();
        QVERIFY(path->path().elementCount() > 4 * TiledPathItem::runLength);

        GraphicsView view(nullptr, nullptr);
        view.setScene(&scene);
        view.resize(500, 400);
        view.setZoom(zoom);
        // Zoomed in, on the start, where every turn passes.
        view.centerOn(
            zoom > 1 ? scene.probeItem()->pathPositions().first() : path->boundingRect().center());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        (void)shown(&view);

        // The probe flies a stretch of the path; each frame repaints only
        // its old and new place.
        QTimeLine *line = scene.timeLine();
        for (int i = 1; i <= 40; ++i) {
            line->setCurrentTime(line->duration() * i / 100);
            QCoreApplication::processEvents();
        }
        const QImage afterFrames = shown(&view);

        // The same state painted at once.
        view.viewport()->update();
        const QImage whole = shown(&view);
        QCOMPARE(afterFrames.size(), whole.size());
        // The path is in the picture.
        path->hide();
        const int pathPixels = differentPixels(shown(&view), whole);
        path->show();
        QVERIFY2(pathPixels > 50, qPrintable(QString::number(pathPixels)));
        QCOMPARE(differentPixels(afterFrames, whole), 0);
    }

    void newFlightReplacesTheOld()
    {
        SimulScene scene;
        curvedFlight(scene, 2e7);
        GraphicsView view(nullptr, nullptr);
        view.setScene(&scene);
        view.resize(500, 400);
        view.centerOn(scene.flightPathItem()->boundingRect().center());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage first = shown(&view);

        // A faster probe turns in a wider circle.
        scene.probeItem()->setStartSpeedX(4e7);
        scene.startCalculation();
        const QImage second = shown(&view);
        QVERIFY(differentPixels(second, first) > 50);
        view.viewport()->update();
        QCOMPARE(differentPixels(shown(&view), second), 0);
    }
};

VEMO_TEST_MAIN(TestAnimationFrames)
#include "tst_animationframes.moc"

/*
 * Checks the graphics view from outside: the text for a mouse position, the choice of grid lines
 * and their painting, and centring on the probe. The free functions mousePositionText and
 * backgroundGridLines are called directly with rows of values, which a _data slot supplies to the
 * slot of the same name. The view itself is exercised through events sent to its viewport, a
 * painter on an image, and scroll positions.
 */
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "testsupport.h"
#include "view/graphicsview.h"

#include <QGraphicsScene>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>

#include <limits>

namespace {

// The background is drawn by a protected member; subclasses may call it.
class PaintableView : public GraphicsView
{
public:
    using GraphicsView::drawBackground;
    using GraphicsView::GraphicsView;
};

void moveMouse(GraphicsView &view, QPoint viewportPos)
{
    QMouseEvent move(QEvent::MouseMove, viewportPos, view.viewport()->mapToGlobal(viewportPos),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so a caller can read the status bar on its
    // next line without running the event loop.
    QApplication::sendEvent(view.viewport(), &move);
}

} // namespace

class TestView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mousePositionText_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("meterPerPx");
        QTest::addColumn<QString>("text");
        QTest::newRow("origin") << QPointF(0, 0) << 0.01
                                << "Mausposition: x: 0 px/0 m    y: 0 px/0 m";
        QTest::newRow("example") << QPointF(120, -40) << 0.01
                                 << "Mausposition: x: 120 px/1.2 m    y: -40 px/-0.4 m";
        // Numbers carry six significant digits: 1234567 px turns into 1.23457e+06, while 1234567 *
        // 0.001 = 1234.567 m becomes 1,234.57 with a group separator.
        QTest::newRow("six digits") << QPointF(1234567, 0.5) << 1e-3
                                    << "Mausposition: x: 1.23457e+06 px/1,234.57 m    "
                                       "y: 0.5 px/0.0005 m";
    }
    void mousePositionText()
    {
        QFETCH(QPointF, point);
        QFETCH(double, meterPerPx);
        QFETCH(QString, text);
        // The leading :: is needed because this slot has the same name as the function under test
        // and would hide it.
        QCOMPARE(::mousePositionText(point, meterPerPx), text);
    }

    void mousePositionTextGerman()
    {
        const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        // 3e7 px needs more than six digits and gets an exponent, but 3e7 * 0.01 = 300000 m just
        // fits and is grouped with the German point.
        QCOMPARE(::mousePositionText(QPointF(-2.5, 3e7), 0.01),
            QStringLiteral("Mausposition: x: -2,5 px/-0,025 m    y: 3e+07 px/300.000 m"));
    }

    void mouseMoveShowsPosition()
    {
        QStatusBar statusBar;
        SimulScene scene;
        scene.setMeterPerPx(0.01);
        scene.setSceneRect(-200, -200, 400, 400);
        GraphicsView view(nullptr, &statusBar);
        view.setScene(&scene);
        view.resize(300, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QPoint at = view.mapFromScene(QPointF(120, -40));
        // mapFromScene rounds to whole viewport pixels. This confirms that the round trip loses
        // nothing, since an offset would show up as a wrong text below.
        QCOMPARE(view.mapToScene(at), QPointF(120, -40));
        moveMouse(view, at);
        QCOMPARE(statusBar.currentMessage(),
            QStringLiteral("Mausposition: x: 120 px/1.2 m    y: -40 px/-0.4 m"));
        moveMouse(view, view.mapFromScene(QPointF(0, 0)));
        QCOMPARE(
            statusBar.currentMessage(), QStringLiteral("Mausposition: x: 0 px/0 m    y: 0 px/0 m"));
    }

    void mouseMoveWithoutSimulSceneOrStatusBar()
    {
        QStatusBar statusBar;
        statusBar.showMessage(QStringLiteral("vorher"));
        QGraphicsScene plain(-200, -200, 400, 400);
        GraphicsView view(nullptr, &statusBar);
        view.setScene(&plain);
        view.resize(300, 300);
        moveMouse(view, QPoint(10, 10));
        QCOMPARE(statusBar.currentMessage(), QStringLiteral("vorher"));

        SimulScene scene;
        GraphicsView noBar(nullptr, nullptr);
        noBar.setScene(&scene);
        noBar.resize(300, 300);
        moveMouse(noBar, QPoint(10, 10)); // must not crash
    }

    void gridLines_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QList<int>>("vertical");
        QTest::addColumn<QList<int>>("horizontal");
        // Lines lie 20 apart, starting at the multiple at or below the near edge: -30 gives -40.
        // The far edge 50 ends the list at 40, and 0 is left out because the axis is drawn there.
        QTest::newRow("around the origin")
            << QRectF(QPointF(-30, -30), QPointF(50, 10)) << QList<int> { -40, -20, 20, 40 }
            << QList<int> { -40, -20 };
        // The start is inclusive and the end exclusive: x runs from 20 to 60 and yields 20 and 40,
        // y from 40 to 60 and yields only 40.
        QTest::newRow("on multiples")
            << QRectF(20, 40, 40, 20) << QList<int> { 20, 40 } << QList<int> { 40 };
        QTest::newRow("empty rect") << QRectF(5, 5, 0, 0) << QList<int> {} << QList<int> {};
        // Rounding goes downwards for negative values too: the top edge -1000001 starts at
        // -1000020, not at -1000000.
        QTest::newRow("far out") << QRectF(1e6 + 1, -1e6 - 1, 30, 10)
                                 << QList<int> { 1000000, 1000020 }
                                 << QList<int> { -1000020, -1000000 };
    }
    void gridLines()
    {
        QFETCH(QRectF, rect);
        QFETCH(QList<int>, vertical);
        QFETCH(QList<int>, horizontal);
        const BackgroundGrid grid = backgroundGridLines(rect);
        QCOMPARE(grid.verticalX, vertical);
        QCOMPARE(grid.horizontalY, horizontal);
    }

    // Beyond the int range the described conversion would be undefined; the
    // lines stop at the range's edge instead.
    void gridLinesAtTheIntRange()
    {
        const double big = 4e9;
        BackgroundGrid grid = backgroundGridLines(QRectF(big, big, 100, 100));
        QVERIFY(grid.verticalX.isEmpty());
        QVERIFY(grid.horizontalY.isEmpty());
        // An int ends at 2147483647 and -2147483648. In x the expected list stops at 2147483620,
        // one step before 2147483640, the last multiple that fits. In y it starts at -2147483640,
        // the first multiple in range, rather than near the rectangle's edge at -2147483700.
        grid = backgroundGridLines(QRectF(2147483600.0, -2147483700.0, 1000, 100));
        QCOMPARE(grid.verticalX, QList<int>({ 2147483600, 2147483620 }));
        QCOMPARE(grid.horizontalY, QList<int>({ -2147483640, -2147483620 }));
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(backgroundGridLines(QRectF(nan, nan, 10, 10)).verticalX.isEmpty());
    }

    void drawBackground()
    {
        // Scene rectangle (-30, -30)-(50, 10) painted into an image of the
        // same size: image pixel (i, j) is scene point (i - 30, j - 30).
        SimulScene scene;
        PaintableView view(nullptr, nullptr);
        view.setScene(&scene);
        QImage image(80, 40, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the fill is what gives the later white checks
        // their meaning.
        image.fill(Qt::white);
        {
            // The block ends the painter before the pixels are read.
            QPainter painter(&image);
            painter.translate(30, 30);
            view.drawBackground(&painter, QRectF(QPointF(-30, -30), QPointF(50, 10)));
        }
        const auto at
            = [&](int sceneX, int sceneY) { return QColor(image.pixel(sceneX + 30, sceneY + 30)); };
        const QColor gray(Qt::lightGray), green(Qt::green), white(Qt::white);
        QCOMPARE(at(-20, -25), gray);
        QCOMPARE(at(20, 5), gray);
        QCOMPARE(at(40, -10), gray);
        QCOMPARE(at(-25, -20), gray);
        QCOMPARE(at(0, -25), green); // y axis, no gray line under it
        QCOMPARE(at(0, 5), green);
        QCOMPARE(at(-25, 0), green); // x axis
        QCOMPARE(at(45, 0), green);
        QCOMPARE(at(-10, -10), white); // no background brush between the lines
        QCOMPARE(at(10, 5), white);
        QCOMPARE(at(-21, -25), white); // lines are one pixel wide
        QCOMPARE(at(-19, -25), white);
    }

    void centerOnProbe()
    {
        SimulScene scene;
        // The scene is far larger than the view, so the probe can reach the middle; near the
        // scene's edge the scroll range would stop it short.
        scene.setSceneRect(-1000, -1000, 2000, 2000);
        scene.probeItem()->setPos(400, -300);
        GraphicsView view(nullptr, nullptr);
        view.setScene(&scene);
        view.resize(200, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.centerOnProbe();
        const QPointF centre = view.mapToScene(view.viewport()->rect().center());
        const QPointF probeCentre = scene.probeItem()->sceneBoundingRect().center();
        // Scrolling moves in whole pixels and rect().center() is an integer point, so the
        // deviations in x and y may add up to 2.
        QVERIFY2((centre - probeCentre).manhattanLength() <= 2,
            qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
    }

    void centerOnProbeWithoutSimulScene()
    {
        QGraphicsScene plain(-1000, -1000, 2000, 2000);
        GraphicsView view(nullptr, nullptr);
        view.setScene(&plain);
        view.resize(200, 200);
        view.horizontalScrollBar()->setValue(-700);
        view.verticalScrollBar()->setValue(-600);
        view.centerOnProbe();
        QCOMPARE(view.horizontalScrollBar()->value(), -700);
        QCOMPARE(view.verticalScrollBar()->value(), -600);

        GraphicsView empty(nullptr, nullptr);
        empty.centerOnProbe(); // no scene at all
    }
};

VEMO_TEST_MAIN(TestView)
#include "tst_view.moc"

#include "comfortwindow.h"
#include "contrast.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "testsupport.h"
#include "view/measuretool.h"

#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QPalette>
#include <QSettings>

#include <cmath>

// A dark colour scheme of the desktop: the view still draws its items so
// that they stand out from what lies around them, and the grid does not
// outshine them.
namespace {

QPalette darkScheme()
{
    QPalette dark;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 32);
    const QColor text(230, 230, 230);
    for (QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Highlight, QColor(60, 110, 200));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return dark;
}

// Lines wanted 3:1 against their ground, text 4.5:1.
constexpr double kLine = 3.0;
constexpr double kText = 4.5;

} // namespace

class TestDarkPalette : public QObject
{
    Q_OBJECT

    QPalette m_saved;
    std::unique_ptr<ComfortWindow> m_w;

private Q_SLOTS:
    void initTestCase()
    {
        initVemoResources();
        QSettings(QStringLiteral("vemo"), QStringLiteral("vemo")).clear();
        m_saved = QApplication::palette();
    }
    void cleanup()
    {
        m_w.reset();
        QApplication::setPalette(m_saved);
    }

    void itemsStandOut_data()
    {
        QTest::addColumn<bool>("fromTheStart");
        QTest::newRow("dark from the start") << true;
        QTest::newRow("desktop turns dark while running") << false;
    }

    // The painted pixels of each item against the painted ground next to it.
    // Every place looked at lies off the 20 px grid and the axes, so only the
    // item's own colour can count there.
    void itemsStandOut()
    {
        QFETCH(bool, fromTheStart);
        if (fromTheStart)
            QApplication::setPalette(darkScheme());
        m_w = std::make_unique<ComfortWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(m_w->w()));
        if (!fromTheStart)
            QApplication::setPalette(darkScheme());
        ComfortWindow::settle();
        QCOMPARE(m_w->w()->palette().color(QPalette::Window), QColor(45, 45, 48));

        SimulScene *scene = m_w->scene();
        auto *e = new HomoEFieldItem(QRectF(0, 0, 130, 90));
        scene->addItem(e);
        e->setPos(-237, -213);
        e->setFrequency(50);
        auto *b = new HomoBFieldItem(QRectF(0, 0, 130, 90));
        scene->addItem(b);
        b->setPos(-237, 47);
        GraphicsView *view = m_w->view();
        view->setZoom(1);
        view->centerOn(0, 0);

        // A measurement from (233, 133) to (53, 193), dragged as a user would.
        m_w->act("measureAct")->trigger();
        const QPoint from = view->mapFromScene(QPointF(233, 133));
        const QPoint to = view->mapFromScene(QPointF(53, 193));
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view->viewport(), (from + to) / 2);
        QTest::mouseMove(view->viewport(), to);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
        auto *tool = scene->findChild<MeasureTool *>();
        QVERIFY(tool && tool->hasMeasurement());
        ComfortWindow::settle();

        const QImage image = view->viewport()->grab().toImage();
        const QColor ground = commonestColour(image);
        // Off the grid lines and the axes by more than a pixel.
        auto offGrid = [view](QPoint pixel) {
            const QPointF s = view->mapToScene(pixel);
            auto near = [](double v) { return std::abs(v - 20 * std::round(v / 20)) < 1.5; };
            return !near(s.x()) && !near(s.y());
        };
        auto around = [view](QPointF scenePoint, int reach) {
            const QPoint p = view->mapFromScene(scenePoint);
            return QRect(p - QPoint(reach, reach), p + QPoint(reach, reach));
        };
        auto sceneArea = [view](const QRectF &r) { return view->mapFromScene(r).boundingRect(); };

        struct Place
        {
            const char *what;
            QRect area;
            double wanted;
        };
        const QRectF eRect = e->sceneBoundingRect();
        QGraphicsSimpleTextItem *xLabel = scene->axisLabels().first();
        QGraphicsSimpleTextItem *measureLabel = nullptr;
        for (QGraphicsItem *item : scene->items()) {
            auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item);
            if (text && text->isVisible() && !scene->axisLabels().contains(text))
                measureLabel = text;
        }
        QVERIFY(measureLabel);
        const QList<Place> places {
            { "electric outline", around(QPointF(-237, -173), 1), kLine },
            // The first field line, 14 px from the left edge, and its head.
            { "electric arrow", around(QPointF(-223, -193), 1), kLine },
            { "electric arrowhead", around(QPointF(-223, -137), 2), kLine },
            { "magnetic outline", around(QPointF(-237, 93), 1), kLine },
            // The first cross, 15 px in from the corner, 8 px wide.
            { "magnetic cross", around(QPointF(-218, 66), 1), kLine },
            { "axis arrowhead", around(QPointF(95, -3), 1), kLine },
            { "measuring line", around(QPointF(143, 163), 2), kLine },
            { "axis label", sceneArea(xLabel->sceneBoundingRect()), kText },
            { "alternating mark", sceneArea(QRectF(eRect.left() + 5, eRect.top() + 4, 50, 8)),
                kText },
            // The text keeps its size at any zoom: placed by its device transform.
            { "measured text",
                measureLabel->deviceTransform(view->viewportTransform())
                    .mapRect(measureLabel->boundingRect())
                    .toAlignedRect(),
                kText },
        };
        for (const Place &place : places) {
            QVERIFY2(image.rect().contains(place.area),
                qPrintable(QStringLiteral("%1 lies outside the view of %2x%3")
                               .arg(QLatin1String(place.what))
                               .arg(image.width())
                               .arg(image.height())));
            const double contrast = strongestContrast(image, place.area, ground, offGrid);
            QVERIFY2(contrast >= place.wanted,
                qPrintable(QStringLiteral("%1: %2:1 on %3")
                               .arg(QLatin1String(place.what))
                               .arg(contrast, 0, 'f', 2)
                               .arg(ground.name())));
        }

        // The grid stays in the background: fainter than every line above.
        const QRect gridPlace = around(QPointF(240, -110), 1);
        QVERIFY(image.rect().contains(gridPlace));
        const double grid = strongestContrast(image, gridPlace, ground);
        QVERIFY2(grid > 1.1, "no grid line found");
        const double outline = strongestContrast(image, places.at(3).area, ground, offGrid);
        QVERIFY2(grid < outline,
            qPrintable(QStringLiteral("grid %1:1, magnetic outline %2:1").arg(grid).arg(outline)));
    }
};

VEMO_TEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"

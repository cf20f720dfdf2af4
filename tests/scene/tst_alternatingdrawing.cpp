// The arrows of an alternating electric region show the sign of E(t) at the
// animation's time: they point the other way while E(t) is negative, and a
// static region never turns them. Checked on the drawn pixels.

#include "testsupport.h"

#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QImage>
#include <QPainter>
#include <QTimeLine>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;

// The region alone, drawn at 1:1 into a white picture of its rectangle.
QImage drawRegion(QGraphicsScene &scene)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, kWidth, kHeight), QRectF(0, 0, kWidth, kHeight));
    return image;
}

bool isInk(QRgb pixel)
{
    return qBlue(pixel) > 128 && qRed(pixel) < 128;
}

// Ink in the upper and the lower part of the region's right side, away from
// the frame and from the frequency mark in the top left corner.
struct InkBalance
{
    int upper = 0;
    int lower = 0;
};

// Mirrored lines fall on neighbouring pixel rows, so the halves are compared
// by which one is heavier and by their sums within a few pixels.
bool isMirrored(const InkBalance &a, const InkBalance &b)
{
    const int slack = (a.upper + a.lower) / 20;
    return (a.upper > a.lower) == (b.lower > b.upper) && std::abs(a.upper - b.lower) <= slack
        && std::abs(a.lower - b.upper) <= slack && std::abs(a.upper - a.lower) > 2 * slack;
}

InkBalance inkBalance(const QImage &image)
{
    InkBalance balance;
    for (int y = 4; y < kHeight - 4; ++y) {
        for (int x = 80; x < kWidth - 4; ++x) {
            if (!isInk(image.pixel(x, y)))
                continue;
            if (y < kHeight / 2)
                ++balance.upper;
            else if (y >= kHeight / 2)
                ++balance.lower;
        }
    }
    return balance;
}

} // namespace

class TestAlternatingDrawing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrowsFollowTheSign_data();
    void arrowsFollowTheSign();
    void animationTurnsTheArrows();
};

void TestAlternatingDrawing::arrowsFollowTheSign_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("phase");
    QTest::addColumn<double>("time");
    QTest::addColumn<bool>("reversed");

    // f = 1 Hz: cos(2 pi t) is negative from t = 0.25 s to 0.75 s.
    QTest::newRow("alternating, positive at t = 0") << 1.0 << 0.0 << 0.0 << false;
    QTest::newRow("alternating, negative at t = 0.5 s") << 1.0 << 0.0 << 0.5 << true;
    QTest::newRow("alternating, positive again at t = 0.9 s") << 1.0 << 0.0 << 0.9 << false;
    QTest::newRow("phase 180 degrees, negative at t = 0") << 1.0 << 180.0 << 0.0 << true;
    QTest::newRow("no time: as drawn")
        << 1.0 << 180.0 << std::numeric_limits<double>::quiet_NaN() << false;
    QTest::newRow("static region never turns") << 0.0 << 180.0 << 0.5 << false;
}

void TestAlternatingDrawing::arrowsFollowTheSign()
{
    QFETCH(double, frequency);
    QFETCH(double, phase);
    QFETCH(double, time);
    QFETCH(bool, reversed);

    QGraphicsScene scene;
    auto *item = new HomoEFieldItem(QRectF(0, 0, kWidth, kHeight));
    item->setFieldPower(1000);
    item->setFrequency(frequency);
    item->setPhase(phase);
    scene.addItem(item);

    item->setShownTime(std::numeric_limits<double>::quiet_NaN());
    const QImage asDrawn = drawRegion(scene);
    item->setShownTime(time);
    const QImage shown = drawRegion(scene);

    const InkBalance before = inkBalance(asDrawn);
    const InkBalance after = inkBalance(shown);
    // The arrow heads make one half heavier; the field lines alone would be
    // the same in both halves.
    QVERIFY2(before.upper != before.lower, "the drawn arrows have a direction");
    if (reversed) {
        QVERIFY2(isMirrored(before, after),
            qPrintable(QStringLiteral("upper/lower %1/%2 then %3/%4")
                           .arg(before.upper)
                           .arg(before.lower)
                           .arg(after.upper)
                           .arg(after.lower)));
    } else {
        QCOMPARE(shown, asDrawn);
    }
}

void TestAlternatingDrawing::animationTurnsTheArrows()
{
    // A flight of 1 s in 100 steps beside an alternating region of 1 Hz: half
    // way through the animation E(t) is negative.
    SimulScene scene;
    scene.setTimePerStep(0.01);
    scene.setSteps(100);
    auto *item = new HomoEFieldItem(QRectF(0, 0, kWidth, kHeight));
    item->setFieldPower(1000);
    item->setFrequency(1);
    scene.connectFieldItem(item);
    scene.addItem(item);
    item->setPos(400, 400);
    scene.startCalculation();
    QVERIFY(!scene.probeItem()->pathTimes().isEmpty());
    const double total = scene.probeItem()->pathTimes().last();
    QVERIFY(total > 0.75);

    auto balanceNow = [&]() {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, kWidth, kHeight), QRectF(400, 400, kWidth, kHeight));
        painter.end();
        return inkBalance(image);
    };
    auto balanceAt = [&](double t) {
        scene.handleTimeLineValueChange(t / total);
        return balanceNow();
    };
    const InkBalance start = balanceAt(0);
    const InkBalance middle = balanceAt(0.5);
    QVERIFY(isMirrored(start, middle));
    // Without a flight the region is drawn as it is set.
    balanceAt(0.5);
    scene.clearFlightPath();
    const InkBalance edit = balanceNow();
    QCOMPARE(edit.upper, start.upper);
    QCOMPARE(edit.lower, start.lower);
}

VEMO_TEST_MAIN(TestAlternatingDrawing)
#include "tst_alternatingdrawing.moc"

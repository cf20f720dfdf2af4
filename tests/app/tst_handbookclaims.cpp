// What the handbooks say about the program is what the program does: each
// claim is read from both handbooks and checked against the program itself.

#include "fieldlab.h"
#include "testsupport.h"

#include "app/vemo.h"

#include <QCheckBox>
#include <QFile>
#include <QGraphicsPathItem>
#include <QRegularExpression>

#include <cmath>

namespace {

// A handbook with its line breaks and spacing made plain.
QString handbook(const QString &name)
{
    QFile file(QStringLiteral(":/handbuch/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).simplified();
}

} // namespace

class TestHandbookClaims : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initVemoResources(); }

    // The handbook says what a claim below finds in the program, and not the
    // old words that said otherwise.
    void handbookSays_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("never");
        QTest::newRow("overlap, de")
            << "handbuch.md"
            << "wo sich Felder überlappen, wirken sie alle: ihre Kräfte addieren sich"
            << "gilt das oberste";
        QTest::newRow("overlap, en") << "handbook.md"
                                     << "where fields overlap, they all act: their forces add up"
                                     << "the top one applies";
        QTest::newRow("read-out switch, de")
            << "handbuch.md"
            << "Das Dock „Daten“ zeigt dabei Ort und Geschwindigkeit, wenn dort „Anzeige "
               "aktivieren“ angehakt ist; beim Start von vemo ist es aus."
            << "das Dock „Daten“ zeigt dabei Ort und Geschwindigkeit.";
        QTest::newRow("read-out switch, en")
            << "handbook.md"
            << "The dock “Data” shows its position and velocity meanwhile when “Enable display” "
               "is ticked there; it is off when vemo starts."
            << "the dock “Data” shows its position and velocity meanwhile.";
        QTest::newRow("method, de") << "handbuch.md"
                                    << "„einfach (Euler)“ rechnet schnell und nimmt in jedem "
                                       "Schritt die Kraft am Schrittanfang"
                                    << "festen kleinen Schritten";
        QTest::newRow("method, en") << "handbook.md"
                                    << "“simple (Euler)” calculates quickly and takes the force "
                                       "at the beginning of each step"
                                    << "small fixed steps";
        QTest::newRow("duration, de")
            << "handbuch.md"
            << "Jede Berechnung setzt sie neu, auf die Länge der Flugbahn geteilt durch die "
               "Simulationsgeschwindigkeit"
            << "höchstens dauert";
        QTest::newRow("duration, en")
            << "handbook.md"
            << "Every calculation sets it anew, to the length of the flight path divided by the "
               "simulation speed"
            << "lasts at most";
    }
    void handbookSays()
    {
        QFETCH(QString, book);
        QFETCH(QString, says);
        QFETCH(QString, never);
        const QString text = handbook(book);
        QVERIFY(!text.isEmpty());
        QVERIFY2(text.contains(says, Qt::CaseInsensitive), qPrintable(says));
        QVERIFY2(!text.contains(never, Qt::CaseInsensitive), qPrintable(never));
    }

    // Overlapping fields add up, whichever lies on top: the force in an
    // electric and a magnetic region is q (E + v × B).
    void overlappingFieldsAddUp_data()
    {
        QTest::addColumn<bool>("electricOnTop");
        QTest::newRow("electric field on top") << true;
        QTest::newRow("magnetic field on top") << false;
    }
    void overlappingFieldsAddUp()
    {
        QFETCH(bool, electricOnTop);
        Lab lab;
        HomoEFieldItem *e = lab.eField(QRectF(0, 0, 200, 100), QPointF(0, 0), 0, 2000);
        HomoBFieldItem *b = lab.bField(QRectF(0, 0, 200, 100), QPointF(0, 0), 2e-4, true);
        e->setZValue(electricOnTop ? 11 : 10);
        b->setZValue(electricOnTop ? 10 : 11);
        lab.run(1);
        const double q = -1.6e-19;
        for (double vx : { 0.0, 8e6, 1e7, 1.2e7 }) {
            // E along +y, B into the plane (+z): F_y = q (E - vx B).
            const double expected = q * (2000 - vx * 2e-4);
            const double fy = lab.scene->fieldForce(QPointF(100, 50), q, vx, 0, 'y');
            QVERIFY2(std::abs(fy - expected) <= 1e-12 * std::abs(q * 2000),
                qPrintable(QStringLiteral("vx %1: %2, not %3").arg(vx).arg(fy).arg(expected)));
        }
    }

    // The data dock starts switched off, as the quick start now says.
    void readOutStartsOff()
    {
        vemo window;
        auto *active = window.findChild<QCheckBox *>(QStringLiteral("scenePosLablesActiveField"));
        QVERIFY(active);
        QVERIFY(!active->isChecked());
    }

    // The animation lasts the path's length over the simulation speed, also
    // beyond a duration set before (a file's value): no upper bound.
    void durationFollowsThePath()
    {
        Lab lab;
        lab.particle(9.10938188e-31, -1.6e-19, 1e6, 0);
        lab.probe()->setAdaptiveStepControl(false);
        lab.scene->setTimePerStep(1e-9);
        lab.scene->setPxPerSec(100);
        lab.scene->setTimeLineDuration(30000);
        // 1e6 m/s for 5000 steps of 1 ns at 0.01 m per px: 500 px, 5 s.
        lab.run(5001);
        const double length = lab.scene->flightPathItem()->path().length();
        QVERIFY(std::abs(length - 500) < 1e-6);
        QCOMPARE(lab.scene->timeLineDuration(), 5000);
        lab.scene->setTimeLineDuration(3000);
        lab.scene->setPxPerSec(10);
        lab.run(5001);
        QCOMPARE(lab.scene->timeLineDuration(), 50000);
    }
};

VEMO_TEST_MAIN(TestHandbookClaims)
#include "tst_handbookclaims.moc"

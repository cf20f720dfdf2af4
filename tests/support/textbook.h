#pragma once

// Textbook cases shared by the core's plain integration tests and the
// scene-level ones, so that both layers check the same numbers.

#include <QList>
#include <QPointF>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace Textbook {

constexpr double kElectronMass = 9.10938188e-31;
constexpr double kProtonMass = 1.67262192e-27;
constexpr double kE = 1.6e-19;
constexpr double kC = 299792458.0;

// Signed area by the shoelace formula, in scene axes (y down): positive for a
// path that runs clockwise on the screen.
inline double signedArea(const QList<QPointF> &p, qsizetype count)
{
    double a = 0;
    for (qsizetype i = 0; i + 1 < count; ++i)
        a += p[i].x() * p[i + 1].y() - p[i + 1].x() * p[i].y();
    return a / 2;
}

// Circles in a magnetic field: radius gamma m v / (|q| B), period
// 2 pi gamma m / (|q| B).
inline void magneticCircleData()
{
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("charge");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("flux");
    QTest::addColumn<bool>("into");
    QTest::addColumn<int>("orientation"); // +1 clockwise on the screen
    QTest::newRow("electron, into the plane, clockwise")
        << kElectronMass << -kE << 1e6 << 2e-5 << true << 1;
    QTest::newRow("positive charge, counter-clockwise")
        << kElectronMass << kE << 1e6 << 2e-5 << true << -1;
    QTest::newRow("electron, out of the plane, counter-clockwise")
        << kElectronMass << -kE << 1e6 << 2e-5 << false << -1;
    QTest::newRow("proton at 0.5 c, relativistic radius")
        << kProtonMass << kE << 0.5 * kC << 1.0 << true << -1;
}

struct Circle
{
    double radiusPx;
    double period;
};

inline Circle expectedCircle(double mass, double charge, double speed, double flux, double mpp)
{
    const double beta = speed / kC;
    const double gamma = speed < 0.1 * kC ? 1.0 : 1.0 / std::sqrt(1 - beta * beta);
    return Circle { gamma * mass * speed / (std::abs(charge) * flux) / mpp,
        2 * M_PI * gamma * mass / (std::abs(charge) * flux) };
}

// The first turn of a path that starts at the origin: its diameter, where it
// closes, its sense and area. With steps of at most L px on a circle of r px,
// the Euler velocity step lets the speed grow by about pi * L / r per turn;
// tolerances: diameter 4 pi L px, closing 4 pi L px.
inline void verifyFirstTurn(const QList<QPointF> &points, const QList<double> &times,
    const Circle &circle, int orientation, double stepLength)
{
    QVERIFY(times.last() > circle.period);
    const double r = circle.radiusPx;
    qsizetype turn = 0;
    double farthest = 0;
    while (times[turn] <= circle.period) {
        farthest = std::max(farthest, std::hypot(points[turn].x(), points[turn].y()));
        ++turn;
    }
    const double tolerance = 4 * M_PI * stepLength;
    QVERIFY2(std::abs(farthest - 2 * r) < tolerance,
        qPrintable(QStringLiteral("diameter %1, expected %2").arg(farthest).arg(2 * r)));
    const QPointF closing = points[turn];
    QVERIFY2(std::hypot(closing.x(), closing.y()) < tolerance,
        qPrintable(QStringLiteral("after one period at %1, %2").arg(closing.x()).arg(closing.y())));
    const double area = signedArea(points, turn + 1);
    QCOMPARE(area > 0 ? 1 : -1, orientation);
    QVERIFY(std::abs(std::abs(area) - M_PI * r * r) < 0.01 * M_PI * r * r);
}

} // namespace Textbook

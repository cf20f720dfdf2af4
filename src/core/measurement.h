#pragma once

#include <QPointF>

#include <cmath>

// A distance measured with the mouse between two scene points.
namespace Measurement {

struct Result
{
    double pixels = 0;
    double metres = 0;
    // Angle of the line from a to b against the +x axis in degrees, counted
    // counter-clockwise as a pupil reads it on the screen (y grows
    // downwards), in (-180, 180]; 0 for a = b.
    double angle = 0;
};

inline Result measure(QPointF a, QPointF b, double meterPerPx)
{
    Result r;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    r.pixels = std::sqrt(dx * dx + dy * dy);
    r.metres = r.pixels * meterPerPx;
    if (r.pixels > 0) {
        r.angle = std::atan2(0.0 - dy, dx) * 180 / std::acos(-1.0);
        if (r.angle <= -180)
            r.angle += 360;
    }
    return r;
}

} // namespace Measurement

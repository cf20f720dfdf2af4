#pragma once

#include <QPointF>
#include <QRectF>
#include <cmath>

// The comparison that decides whether a position or rectangle really changed:
// two coordinates are equal when |a - b| <= 1e-12 * min(|a|, |b|). Unlike
// QPointF/QRectF operator== of Qt 6, an exact 0 equals only an exact 0.
inline bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::min(std::abs(a), std::abs(b));
}

inline bool fuzzyEqual(const QPointF &a, const QPointF &b)
{
    return fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y());
}

inline bool fuzzyEqual(const QRectF &a, const QRectF &b)
{
    return fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y())
        && fuzzyEqual(a.width(), b.width()) && fuzzyEqual(a.height(), b.height());
}

// "1 + d equals 1" within the same tolerance: used to tell whether a
// transform carries a translation (a rotated field item).
inline bool fuzzyIsNullOffset(double d)
{
    return fuzzyEqual(1.0 + d, 1.0);
}

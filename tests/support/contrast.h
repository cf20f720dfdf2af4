#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <functional>

// Contrast as the web's accessibility guidelines define it: the relative
// luminances of two colours, (lighter + 0.05) / (darker + 0.05), from 1
// (equal) to 21 (black on white). Lines want 3, text 4.5.
inline double relativeLuminance(const QColor &c)
{
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast to 'ground' among the pixels of 'area' that
// 'counts' accepts: what an eye finds of a line or a glyph drawn there.
inline double strongestContrast(const QImage &image, const QRect &area, const QColor &ground,
    const std::function<bool(QPoint)> &counts = nullptr)
{
    double best = 1;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (!counts || counts(QPoint(x, y)))
                best = std::max(best, contrastRatio(image.pixelColor(x, y), ground));
        }
    }
    return best;
}

// The colour most pixels of the image have.
inline QColor commonestColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int n = ++counts[image.pixel(x, y)];
            if (n > most) {
                most = n;
                best = image.pixel(x, y);
            }
        }
    }
    return QColor::fromRgb(best);
}

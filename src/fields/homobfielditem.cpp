#include "fields/homobfielditem.h"
#include "fields/shownvalue.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr double kMaxPerDirection = 1 << 20;

// The indices 1..n of one direction of the grid, where n + 1 is the first
// index the drawing rule stops at (the rule is monotone in the index),
// narrowed to the symbols that reach from 'from' to 'to'. False when none is
// left.
bool gridIndices(double origin, double length, double pitch, double symbolSize, double from,
    double to, double &first, double &last)
{
    const double reach = std::abs(std::trunc(origin));
    const double limit = std::floor(length / pitch);
    auto stops = [&](double i) { return limit < i || i * pitch - reach >= length - 4; };
    double n = std::min(limit, std::ceil((length - 4 + reach) / pitch) - 1);
    // The closed form may be one off by rounding; the rule itself decides.
    for (int k = 0; k < 2 && n >= 1 && stops(n); ++k)
        --n;
    for (int k = 0; k < 2 && !stops(n + 1); ++k)
        ++n;
    first = std::max(1.0, std::ceil((from - 2 - origin) / pitch));
    last = std::min(n, std::floor((to + 2 - origin + symbolSize) / pitch));
    return first <= last;
}

} // namespace

int bFieldSymbolSize(bool intoPlane)
{
    return intoPlane ? 8 : 12;
}

QList<QPointF> bFieldSymbolCorners(
    const QRectF &rect, int gap, int symbolSize, const QRectF &visible)
{
    QList<QPointF> corners;
    const double x = rect.x();
    const double y = rect.y();
    const double w = rect.width();
    const double h = rect.height();
    const double d = gap;
    const double s = symbolSize;
    const double p = d + s;
    // A region read from a file may carry any number; such a one gets no
    // symbols rather than an endless loop.
    if (gap < 0 || symbolSize < 0 || p <= 0 || !std::isfinite(x) || !std::isfinite(y)
        || !std::isfinite(w) || !std::isfinite(h) || visible.isEmpty())
        return corners;
    double firstRow, lastRow, firstColumn, lastColumn;
    if (!gridIndices(y, h, p, s, visible.top(), visible.bottom(), firstRow, lastRow)
        || !gridIndices(x, w, p, s, visible.left(), visible.right(), firstColumn, lastColumn))
        return corners;
    // Counted in whole steps: the visible part of a region holds a few
    // hundred symbols at most, the cap only guards absurd scales.
    const qint64 rows = qint64(std::min(lastRow - firstRow, kMaxPerDirection)) + 1;
    const qint64 columns = qint64(std::min(lastColumn - firstColumn, kMaxPerDirection)) + 1;
    for (qint64 r = 0; r < rows; ++r) {
        const double i = firstRow + double(r);
        const double y0 = y + i * d + (i - 1) * s;
        for (qint64 c = 0; c < columns; ++c) {
            const double j = firstColumn + double(c);
            const double x0 = x + j * d + (j - 1) * s;
            if (fitsInt(x0 - 1) && fitsInt(x0 + s + 1) && fitsInt(y0 - 1) && fitsInt(y0 + s + 1))
                corners.append(QPointF(x0, y0));
        }
    }
    return corners;
}

HomoBFieldItem::HomoBFieldItem(QRectF rect)
{
    setRectF(rect);
    setFieldLineDistance(15);
    // The view then tells which part a repaint covers.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemUsesExtendedStyleOption);
    setOuterPenWidth(2);
    setIsDirectionIntoPlane(true);
    setFluxDensity(2e-5);
}

QRectF HomoBFieldItem::rectF() const
{
    return FieldItem::rectF();
}

QRectF HomoBFieldItem::boundingRect() const
{
    return marginRect(rectF(), m_outerPenWidth);
}

void HomoBFieldItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QRectF exposed = exposedDeviceArea(painter, option);
    const QColor colour(0, 86, 30);
    painter->setPen(itemLinePen(this, colour));
    painter->setBrush(isSelected() ? QBrush(Qt::black, Qt::Dense6Pattern) : QBrush(Qt::NoBrush));
    painter->drawRect(rectF());
    painter->setBrush(Qt::NoBrush);

    const int s = bFieldSymbolSize(m_directionIntoPlane);
    const QList<QPointF> corners
        = bFieldSymbolCorners(rectF(), m_fieldLineDistance, s, paintableItemRect(painter, exposed));
    for (const QPointF &c : corners) {
        const int x0 = int(std::trunc(c.x()));
        const int y0 = int(std::trunc(c.y()));
        if (m_directionIntoPlane) {
            const int x1 = int(std::trunc(c.x() + s));
            const int y1 = int(std::trunc(c.y() + s));
            painter->drawLine(x0, y0, x1, y1);
            painter->drawLine(x1, y0, x0, y1);
        } else {
            painter->drawEllipse(QRect(x0, y0, s, s));
            const int cx = int(std::trunc(c.x() + s / 2.0));
            const int cy = int(std::trunc(c.y() + s / 2.0));
            painter->setBrush(QBrush(colour));
            // The dot covers the pixels cx - 1 and cx in both directions. The
            // outline of a tiny ellipse reaches one pixel beyond the rectangle's
            // width, so its rectangle is 1 x 1 (a 2 x 2 one comes out as a
            // three-pixel plus).
            painter->drawEllipse(QRect(cx - 1, cy - 1, 1, 1));
            painter->setBrush(Qt::NoBrush);
        }
    }
}

void HomoBFieldItem::takeShownValues()
{
    FieldItem::takeShownValues();
    m_shownFluxDensity = shownValue(m_fluxDensity, ControlRanges::kFluxDensity);
}

bool HomoBFieldItem::isInField(QPointF p) const
{
    return isInFieldOf(boundingRect(), p);
}

void HomoBFieldItem::setOuterPenWidth(double theValue)
{
    m_outerPenWidth = theValue;
}

void HomoBFieldItem::setFieldLineDistance(int theValue)
{
    if (theValue != m_fieldLineDistance)
        m_fieldLineDistance = theValue;
}

void HomoBFieldItem::setIsDirectionIntoPlane(bool theValue)
{
    if (theValue == m_directionIntoPlane)
        return;
    prepareGeometryChange();
    m_directionIntoPlane = theValue;
    Q_EMIT directionChanged(theValue);
}

void HomoBFieldItem::setFluxDensity(double theValue)
{
    if (theValue == m_fluxDensity)
        return;
    theValue
        = settledValue(theValue, m_shownFluxDensity, ControlRanges::kFluxDensity, fitsToEditor());
    m_fluxDensity = theValue;
    Q_EMIT fluxDensityChanged(theValue);
}

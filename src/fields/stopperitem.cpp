#include "fields/stopperitem.h"

#include <QPainter>

StopperItem::StopperItem(QPointF start, QPointF end)
{
    setRectFromPoints(start, end);
    setOuterPenWidth(0);
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
}

QRectF StopperItem::boundingRect() const
{
    return marginRect(rectF(), m_outerPenWidth);
}

void StopperItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // For a whole room the pale blue would vanish on the wall: a strong blue
    // with a dark outline instead.
    const bool large = drawnLarge(this);
    QColor colour = large ? QColor(60, 120, 220) : QColor(172, 214, 255);
    painter->setPen(itemLinePen(this, large ? QColor(10, 50, 140) : colour));
    if (isSelected()) {
        painter->setBrush(QBrush(Qt::black, Qt::Dense6Pattern));
        painter->drawRect(rectF());
    }
    // A translucent plate over the selection pattern; the outline stays opaque.
    colour.setAlpha(large ? 230 : 188);
    painter->setBrush(QBrush(colour));
    painter->drawRect(rectF());
}

void StopperItem::setRectFromPoints(QPointF start, QPointF end)
{
    // The 10 is added to the height so that two level points still span a plate: (10, 20) to (110,
    // 20) gives 100 by 10.
    setRectF(QRectF(start.x(), start.y(), end.x() - start.x(), end.y() - start.y() + 10));
}

void StopperItem::setOuterPenWidth(double theValue)
{
    m_outerPenWidth = theValue;
}

void StopperItem::setBeamHits(const QList<double> &along, bool beam)
{
    if (along == m_beamHits && beam == m_beam)
        return;
    m_beamHits = along;
    m_beam = beam;
    emit beamHitsChanged();
}

double StopperItem::faceLength() const
{
    const QRectF r = boundingRect().normalized();
    return qMax(r.width(), r.height());
}

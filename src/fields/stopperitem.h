#pragma once

#include "fields/fielditem.h"

// A metal plate that absorbs the probe charge: a rectangle 10 pixels high,
// drawn from a start point to an end point.
class StopperItem : public FieldItem
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 3 };

    StopperItem(QPointF start, QPointF end);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QList<QVariant> toData() override;
    void fromData(QList<QVariant> record) override;
    int type() const override { return Type; }

    void setRectFromPoints(QPointF start, QPointF end);
    double outerPenWidth() const { return m_outerPenWidth; }

public Q_SLOTS:
    void setOuterPenWidth(double theValue);

private:
    double m_outerPenWidth = 0;
};

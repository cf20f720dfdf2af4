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

    // The plate as a detector of the last beam: where along its face (px
    // from its corner along its longer side) the particles hit it, and
    // whether a beam was computed at all.
    void setBeamHits(const QList<double> &along, bool beam);
    const QList<double> &beamHits() const { return m_beamHits; }
    bool hasBeamHits() const { return m_beam; }
    // The length of the face the hit positions run along.
    double faceLength() const;

Q_SIGNALS:
    void beamHitsChanged();

public Q_SLOTS:
    void setOuterPenWidth(double theValue);

private:
    double m_outerPenWidth = 0;
    QList<double> m_beamHits;
    bool m_beam = false;
};

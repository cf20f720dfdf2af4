#pragma once

#include "fields/fielditem.h"

// Side in pixels of the symbol drawn for the field's sense: a cross into the
// plane, a ringed dot out of it.
int bFieldSymbolSize(bool intoPlane);

// Top-left corners of the symbols of a region 'rect' (item coordinates) with
// 'gap' pixels between neighbouring symbols of side 'symbolSize', row by row;
// only those that reach into 'visible' are returned.
QList<QPointF> bFieldSymbolCorners(
    const QRectF &rect, int gap, int symbolSize, const QRectF &visible);

// A rectangular region of homogeneous magnetic field perpendicular to the
// drawing plane, into it (crosses) or out of it (ringed dots).
class HomoBFieldItem : public FieldItem
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 2 };

    explicit HomoBFieldItem(QRectF rect);

    QRectF rectF() const override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QList<QVariant> toData() override;
    void fromData(QList<QVariant> record) override;
    bool isInField(QPointF p) const;
    int type() const override { return Type; }
    void takeShownValues() override;

    double fluxDensity() const { return m_fluxDensity; }
    bool isDirectionIntoPlane() const { return m_directionIntoPlane; }
    int fieldLineDistance() const { return m_fieldLineDistance; }
    double outerPenWidth() const { return m_outerPenWidth; }

public Q_SLOTS:
    void setOuterPenWidth(double theValue);
    void setFieldLineDistance(int theValue);
    void setIsDirectionIntoPlane(bool theValue);
    void setFluxDensity(double theValue);

Q_SIGNALS:
    void directionChanged(bool theValue);
    void fluxDensityChanged(double theValue);

private:
    int m_fieldLineDistance = 15;
    double m_outerPenWidth = 2;
    bool m_directionIntoPlane = true;
    double m_shownFluxDensity = 0;
    double m_fluxDensity = 0;
};

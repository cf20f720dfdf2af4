#pragma once

#include "fields/fielditem.h"

#include <QLine>
#include <QPolygonF>

// One drawn field line: the line in whole pixels and its arrowhead, whose tip
// touches the line's lower end.
struct EFieldLine
{
    QLine line;
    QPolygonF arrowHead;
};

// The field lines of a region 'rect' (item coordinates) drawn 'distance'
// pixels apart; only those that reach into 'visible' are returned.
QList<EFieldLine> eFieldLines(const QRectF &rect, int distance, const QRectF &visible);

// A rectangular region of homogeneous electric field. The field points along
// the item's own +y axis; turning the item turns the field.
class HomoEFieldItem : public FieldItem
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 1 };

    explicit HomoEFieldItem(QRectF rect);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QList<QVariant> toData() override;
    void fromData(QList<QVariant> record) override;
    int type() const override { return Type; }
    void takeShownValues() override;

    void setFieldLineDistance(int distance);
    int fieldLineDistance() const { return m_fieldLineDistance; }
    // p in item coordinates; edges count as inside.
    bool isInField(QPointF p) const;

    double fieldPower() const { return m_fieldPower; }
    // An alternating field E cos(2 pi f t + phi): f in Hz (0 is static), phi
    // in degrees.
    double frequency() const { return m_frequency; }
    double phase() const { return m_phase; }
    bool isAlternating() const { return m_frequency != 0; }
    // The field strength at time t in s.
    double fieldPowerAt(double t) const;
    // The time the drawing shows the sign of the field for (the animation's
    // time); the arrows point the other way while E(t) is negative.
    void setShownTime(double t);
    double outerPenWidth() const { return m_outerPenWidth; }

public Q_SLOTS:
    void setFieldPower(double fieldPower);
    void setFrequency(double frequency);
    void setPhase(double phase);
    void setOuterPenWidth(double theValue);

Q_SIGNALS:
    void fieldPowerChanged(double fieldPower);
    void frequencyChanged(double frequency);
    void phaseChanged(double phase);

private:
    int m_fieldLineDistance = 14;
    double m_outerPenWidth = 2;
    double m_fieldPower = 0;
    double m_frequency = 0;
    double m_phase = 0;
    double m_shownFieldPower = 0;
    double m_shownFrequency = 0;
    double m_shownPhase = 0;
    bool m_arrowsReversed = false;
};

#pragma once

#include "fields/fielditem.h"

#include <QPointer>

class StopperWidget;

// A metal plate that absorbs the probe charge: a rectangle 10 pixels high,
// drawn from a start point to an end point.
class StopperItem : public FieldItem
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 3 };

    StopperItem(QPointF start, QPointF end);
    ~StopperItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QWidget *editorWidget() override;
    QList<QVariant> toData() override;
    void fromData(QList<QVariant> record) override;
    int type() const override { return Type; }

protected:
    bool hasEditor() const override;
    bool editsHeight() const override { return false; }

public:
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
    // Owned by the item, deleted with it; guarded because the window that
    // shows the editor may have destroyed it first at the end of the run.
    QPointer<StopperWidget> m_editor;
    bool m_editorBuilt = false;
};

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

public Q_SLOTS:
    void setOuterPenWidth(double theValue);

private:
    double m_outerPenWidth = 0;
    // Owned by the item, deleted with it; guarded because the window that
    // shows the editor may have destroyed it first at the end of the run.
    QPointer<StopperWidget> m_editor;
    bool m_editorBuilt = false;
};

#include "fields/stopperitem.h"
#include "widgets/stopperwidget.h"

#include <QPainter>

StopperItem::StopperItem(QPointF start, QPointF end)
{
    setRectFromPoints(start, end);
    setOuterPenWidth(0);
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
}

StopperItem::~StopperItem()
{
    delete m_editor.data();
}

QRectF StopperItem::boundingRect() const
{
    return marginRect(rectF(), m_outerPenWidth);
}

void StopperItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QColor colour(172, 214, 255);
    QPen pen(QBrush(colour), 0, Qt::SolidLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    if (isSelected()) {
        painter->setBrush(QBrush(Qt::black, Qt::Dense6Pattern));
        painter->drawRect(rectF());
    }
    // A translucent plate over the selection pattern; the outline stays opaque.
    colour.setAlpha(188);
    painter->setBrush(QBrush(colour));
    painter->drawRect(rectF());
}

QWidget *StopperItem::editorWidget()
{
    return editorFor(m_editor, m_editorBuilt, this);
}

void StopperItem::setRectFromPoints(QPointF start, QPointF end)
{
    setRectF(QRectF(start.x(), start.y(), end.x() - start.x(), end.y() - start.y() + 10));
}

void StopperItem::setOuterPenWidth(double theValue)
{
    m_outerPenWidth = theValue;
}

bool StopperItem::hasEditor() const
{
    return !m_editor.isNull();
}

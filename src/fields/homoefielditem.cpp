#include "homoefielditem.h"
#include "homoefieldwidget.h"

#include <QPainter>

HomoEFieldItem::HomoEFieldItem(QRectF rect)
{
    setRectF(rect);
    m_editor = new HomoEFieldWidget(nullptr, Qt::WindowFlags(), this);
    setFieldPower(10);
    setFieldLineDistance(14);
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    setOuterPenWidth(2);
}

HomoEFieldItem::~HomoEFieldItem()
{
    delete m_editor.data();
}

QRectF HomoEFieldItem::boundingRect() const
{
    const QRectF r = rectF();
    const double m = m_outerPenWidth;
    return QRectF(r.x() - m, r.y() - m, r.width() + m, r.height() + m);
}

void HomoEFieldItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

QWidget *HomoEFieldItem::editorWidget()
{
    return m_editor;
}

void HomoEFieldItem::setFieldLineDistance(int distance)
{
    m_fieldLineDistance = distance;
}

bool HomoEFieldItem::isInField(QPointF p) const
{
    const QRectF b = boundingRect();
    return p.x() >= 0 && p.x() <= b.width() && p.y() >= 0 && p.y() <= b.height();
}

void HomoEFieldItem::setFieldPower(double fieldPower)
{
    // Always announced, also when unchanged.
    m_fieldPower = fieldPower;
    Q_EMIT fieldPowerChanged(fieldPower);
}

void HomoEFieldItem::setOuterPenWidth(double theValue)
{
    if (theValue != m_outerPenWidth)
        m_outerPenWidth = theValue;
}

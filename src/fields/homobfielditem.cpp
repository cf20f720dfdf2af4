#include "homobfielditem.h"
#include "homobfieldwidget.h"

#include <QGraphicsSceneWheelEvent>
#include <QPainter>

HomoBFieldItem::HomoBFieldItem(QRectF rect)
{
    setRectF(rect);
    setFieldLineDistance(15);
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    setOuterPenWidth(2);
    setIsDirectionIntoPlane(true);
    m_editor = new HomoBFieldWidget(nullptr, Qt::WindowFlags(), this);
    setFluxDensity(2e-5);
}

HomoBFieldItem::~HomoBFieldItem()
{
    delete m_editor.data();
}

QRectF HomoBFieldItem::rectF() const
{
    return FieldItem::rectF();
}

QRectF HomoBFieldItem::boundingRect() const
{
    const QRectF r = rectF();
    const double m = m_outerPenWidth;
    return QRectF(r.x() - m, r.y() - m, r.width() + m, r.height() + m);
}

void HomoBFieldItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

QWidget *HomoBFieldItem::editorWidget()
{
    return m_editor;
}

bool HomoBFieldItem::isInField(QPointF p) const
{
    const QRectF b = boundingRect();
    return p.x() >= 0 && p.x() <= b.width() && p.y() >= 0 && p.y() <= b.height();
}

void HomoBFieldItem::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // A magnetic region is not turned: the wheel goes on to what lies below.
    event->ignore();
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
    m_fluxDensity = theValue;
    Q_EMIT fluxDensityChanged(theValue);
}

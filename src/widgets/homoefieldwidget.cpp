#include "homoefieldwidget.h"
#include "homoefielditem.h"

HomoEFieldWidget::HomoEFieldWidget(QWidget *parent, Qt::WindowFlags flags, HomoEFieldItem *item)
    : QWidget(parent, flags), m_item(item)
{
}

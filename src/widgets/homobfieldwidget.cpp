#include "homobfieldwidget.h"
#include "homobfielditem.h"

HomoBFieldWidget::HomoBFieldWidget(QWidget *parent, Qt::WindowFlags flags, HomoBFieldItem *item)
    : QWidget(parent, flags), m_item(item)
{
}

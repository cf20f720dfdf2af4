#include "stopperwidget.h"
#include "stopperitem.h"

StopperWidget::StopperWidget(QWidget *parent, Qt::WindowFlags flags, StopperItem *item)
    : QWidget(parent, flags), m_item(item)
{
}

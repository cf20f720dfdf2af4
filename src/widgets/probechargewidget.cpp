#include "probechargewidget.h"
#include "graphicsellipseitem.h"

ProbeChargeWidget::ProbeChargeWidget(QWidget *parent, Qt::WindowFlags flags,
                                     GraphicsEllipseItem *probe)
    : QWidget(parent, flags), m_probe(probe)
{
}

#pragma once

#include <QWidget>

class GraphicsEllipseItem;

// The form in which the user edits the probe charge: position, start
// velocity, charge and mass, each bound both ways to the probe.
class ProbeChargeWidget : public QWidget
{
    Q_OBJECT

public:
    ProbeChargeWidget(QWidget *parent, Qt::WindowFlags flags, GraphicsEllipseItem *probe);

private:
    GraphicsEllipseItem *m_probe;
};

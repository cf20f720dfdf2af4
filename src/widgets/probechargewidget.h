#pragma once

#include <QWidget>

class GraphicsEllipseItem;
class QGroupBox;

// The form in which the user edits the probe charge: position, start
// velocity, charge and mass, each bound both ways to the probe, and the
// beam sent from its start ("Strahl").
class ProbeChargeWidget : public QWidget
{
    Q_OBJECT

public:
    ProbeChargeWidget(QWidget *parent, Qt::WindowFlags flags, GraphicsEllipseItem *probe);

private:
    // "Strahl": the number of particles, the spreads and the second particle
    // with its share, bound both ways to the probe's beam settings.
    static QGroupBox *beamGroup(GraphicsEllipseItem *probe);

    GraphicsEllipseItem *m_probe;
};

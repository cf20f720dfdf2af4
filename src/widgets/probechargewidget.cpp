#include "widgets/probechargewidget.h"
#include "core/controlranges.h"
#include "probe/graphicsellipseitem.h"
#include "widgets/apparatusrows.h"
#include "widgets/decimalspinbox.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/fieldeditorrows.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

ProbeChargeWidget::ProbeChargeWidget(
    QWidget *parent, Qt::WindowFlags flags, GraphicsEllipseItem *probe)
    : QWidget(parent, flags)
    , m_probe(probe)
{
    using FieldEditorRows::addRow;
    using FieldEditorRows::expBox;
    // Values that may be tiny are stored with 50 decimals.
    using namespace ControlRanges;
    DecimalSpinBox *x = FieldEditorRows::lengthBox(kProbePosition);
    DecimalSpinBox *y = FieldEditorRows::lengthBox(kProbePosition);
    ExpDoubleSpinBox *speedX = expBox(kStartSpeed, QStringLiteral(" m/s"));
    ExpDoubleSpinBox *speedY = expBox(kStartSpeed, QStringLiteral(" m/s"));
    ExpDoubleSpinBox *charge = expBox(kCharge, tr(" As"));
    charge->setObjectName(QStringLiteral("chargeField"));
    ExpDoubleSpinBox *masse = expBox(kMasse, QStringLiteral(" kg"));

    auto *geometry = new QGroupBox(tr("Geometrie"));
    auto *geometryGrid = new QGridLayout;
    addRow(geometryGrid, 1, tr("x:"), x);
    addRow(geometryGrid, 2, tr("y:"), y);
    addRow(geometryGrid, 3, tr("Startgeschwindigkeit x:"), speedX);
    addRow(geometryGrid, 4, tr("Startgeschwindigkeit y:"), speedY);
    addRow(geometryGrid, 5, tr("Beschleunigungsspannung:"),
        ApparatusRows::accelerationVoltageBox(probe));
    geometry->setLayout(geometryGrid);

    auto *constants = new QGroupBox(tr("Konstanten"));
    auto *constantsGrid = new QGridLayout;
    addRow(constantsGrid, 0, tr("Ladung:"), charge);
    addRow(constantsGrid, 1, tr("Masse:"), masse);
    addRow(constantsGrid, 2, tr("Teilchen:"), ApparatusRows::particleBox(probe));
    constants->setLayout(constantsGrid);

    auto *layout = new QVBoxLayout;
    layout->addWidget(geometry);
    layout->addWidget(constants);
    layout->addStretch();
    setLayout(layout);

    setTabOrder(x, y);
    setTabOrder(y, speedY);
    setTabOrder(speedY, speedX);

    // The probe holds every value; the fields only show (quietly, follow)
    // and forward them.
    // The values arrive through the probe's change signals, starting with
    // its defaults right after this form is built.
    using Probe = GraphicsEllipseItem;
    const auto changed = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(x, changed, probe, &Probe::setScenePosX);
    FieldEditorRows::follow(probe, &Probe::ScenePosXChanged, x, &QDoubleSpinBox::setValue);
    connect(y, changed, probe, &Probe::setScenePosY);
    FieldEditorRows::follow(probe, &Probe::ScenePosYChanged, y, &QDoubleSpinBox::setValue);
    connect(speedX, changed, probe, &Probe::setStartSpeedX);
    FieldEditorRows::follow(probe, &Probe::startSpeedXChanged, speedX, &QDoubleSpinBox::setValue);
    connect(speedY, changed, probe, &Probe::setStartSpeedY);
    FieldEditorRows::follow(probe, &Probe::startSpeedYChanged, speedY, &QDoubleSpinBox::setValue);
    connect(charge, changed, probe, &Probe::setCharge);
    FieldEditorRows::follow(probe, &Probe::chargeChanged, charge, &QDoubleSpinBox::setValue);
    connect(masse, changed, probe, &Probe::setMasse);
    FieldEditorRows::follow(probe, &Probe::masseChanged, masse, &QDoubleSpinBox::setValue);
}

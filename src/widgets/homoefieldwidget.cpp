#include "widgets/homoefieldwidget.h"
#include "fields/homoefielditem.h"
#include "widgets/apparatusrows.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/fieldeditorrows.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace FieldEditorRows;

HomoEFieldWidget::HomoEFieldWidget(QWidget *parent, Qt::WindowFlags flags, HomoEFieldItem *item)
    : QWidget(parent, flags)
    , m_item(item)
{
    // The controls are not filled from the item here: each shows the item's
    // value from the item's next announcement.
    QSpinBox *rotation = rotationBox();
    QDoubleSpinBox *x = lengthBox(-5000, 5000);
    QDoubleSpinBox *y = lengthBox(-5000, 5000);
    QDoubleSpinBox *width = lengthBox(20, 5000);
    QDoubleSpinBox *height = lengthBox(30, 5000);

    auto *geometryGrid = new QGridLayout;
    addRow(geometryGrid, 0, tr("Rotation:"), rotation);
    addRow(geometryGrid, 1, tr("x:"), x);
    addRow(geometryGrid, 2, tr("y:"), y);
    addRow(geometryGrid, 3, tr("Breite(l):"), width);
    addRow(geometryGrid, 4, tr("Höhe(d):"), height);
    auto *geometry = new QGroupBox(tr("Geometrie"));
    geometry->setLayout(geometryGrid);

    ExpDoubleSpinBox *power = expBox(0, 1e200, 35, QStringLiteral(" V/m"));

    auto *constantsGrid = new QGridLayout;
    addRow(constantsGrid, 0, tr("Feldstärke(E):"), power);
    addRow(constantsGrid, 1, tr("Spannung:"), ApparatusRows::plateVoltageBox(m_item));
    auto *constants = new QGroupBox(tr("Feldkonstanten"));
    constants->setLayout(constantsGrid);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(geometry);
    layout->addWidget(constants);
    layout->addStretch();

    setTabOrder(rotation, x);
    setTabOrder(x, y);
    setTabOrder(y, width);
    setTabOrder(width, height);

    // Both ways: the control clamps and rounds what the item announces and
    // sends a changed value straight back, so item and control agree.
    bindRotation(m_item, rotation);
    bindGeometry(m_item, x, y, width, height);
    connect(m_item, &HomoEFieldItem::fieldPowerChanged, power, &QDoubleSpinBox::setValue);
    connect(power, &QDoubleSpinBox::valueChanged, m_item, &HomoEFieldItem::setFieldPower);
}

#include "widgets/homobfieldwidget.h"
#include "core/controlranges.h"
#include "core/fieldkinds.h"
#include "fields/homobfielditem.h"
#include "widgets/apparatusrows.h"
#include "widgets/decimalspinbox.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/fieldeditorrows.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace FieldEditorRows;

HomoBFieldWidget::HomoBFieldWidget(QWidget *parent, Qt::WindowFlags flags, HomoBFieldItem *item)
    : QWidget(parent, flags)
    , m_item(item)
{
    // A magnetic region is not turned by the user: no rotation row.
    DecimalSpinBox *x = lengthBox(ControlRanges::kFieldPosition);
    DecimalSpinBox *y = lengthBox(ControlRanges::kFieldPosition);
    y->setStatusTip(tr("Position des Feldes in y-Richtung"));
    // The size boxes take what the kind allows.
    const FieldKinds::FieldKind &kind = *FieldKinds::fieldKind(HomoBFieldItem::Type);
    DecimalSpinBox *width = lengthBox(kind.width);
    DecimalSpinBox *height = lengthBox(kind.height);

    auto *geometryGrid = new QGridLayout;
    addRow(geometryGrid, 0, tr("x:"), x);
    addRow(geometryGrid, 1, tr("y:"), y);
    addRow(geometryGrid, 2, tr("Breite(l):"), width);
    addRow(geometryGrid, 3, tr("Höhe(d):"), height);
    auto *geometry = new QGroupBox(tr("Geometrie"));
    geometry->setLayout(geometryGrid);

    auto *into = new QRadioButton(tr("in die Ebene hinein"));
    auto *outOf = new QRadioButton(tr("aus der Ebene heraus"));
    auto *senses = new QButtonGroup(this);
    senses->setExclusive(true);
    senses->addButton(into);
    senses->addButton(outOf);
    // The form is built when first shown and starts with the item's values,
    // sending nothing back; from then on it follows the item's announcements.
    if (m_item->isDirectionIntoPlane())
        into->setChecked(true);
    else
        outOf->setChecked(true);
    auto *directionGrid = new QGridLayout;
    directionGrid->addWidget(into, 0, 0);
    directionGrid->addWidget(outOf, 1, 0);
    auto *direction = new QGroupBox(tr("Feldrichtung"));
    direction->setLayout(directionGrid);

    ExpDoubleSpinBox *flux = expBox(ControlRanges::kFluxDensity, QStringLiteral(" T"));
    const QString fluxTip = tr("Die Manetische Flussdichte B in Tesla");
    flux->setStatusTip(fluxTip);

    auto *constantsGrid = new QGridLayout;
    addRow(constantsGrid, 0, tr("Flussdichte(B):"), flux)->setStatusTip(fluxTip);
    constantsGrid->addWidget(ApparatusRows::helmholtzButton(m_item), 1, 1);
    auto *constants = new QGroupBox(tr("Feldkonstanten"));
    constants->setLayout(constantsGrid);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(geometry);
    layout->addWidget(direction);
    layout->addWidget(constants);
    layout->addStretch();

    setTabOrder(x, y);
    setTabOrder(y, width);
    setTabOrder(width, height);

    bindGeometry(m_item, x, y, width, height);
    // In an exclusive pair only checking a button moves the mark, so the sense
    // checks the one button that stands for it; the first button's state is
    // what the item receives from a click on either.
    follow(
        m_item, &HomoBFieldItem::directionChanged, into, [outOf](QRadioButton *in, bool intoPlane) {
            showQuietly(outOf, [&] { (intoPlane ? in : outOf)->setChecked(true); });
        });
    connect(into, &QRadioButton::toggled, m_item, &HomoBFieldItem::setIsDirectionIntoPlane);
    showQuietly(flux, [&] { flux->setValue(m_item->fluxDensity()); });
    follow(m_item, &HomoBFieldItem::fluxDensityChanged, flux, &QDoubleSpinBox::setValue);
    connect(flux, &QDoubleSpinBox::valueChanged, m_item, &HomoBFieldItem::setFluxDensity);
}

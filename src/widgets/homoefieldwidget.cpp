/*
 * Builds the editor form of one homogeneous electric field and ties its controls to the item. The
 * constructor creates the controls, lays them out in two groups, sets the tab order and then
 * binds. For each bound value the control first takes the item's value quietly, then follows the
 * item's change signal, and sends its own changes to the item's setter. The item thus remains the
 * only holder of the values, and a change made elsewhere, such as by the resonance button, reaches
 * the form through the item's signals.
 */
#include "widgets/homoefieldwidget.h"
#include "core/controlranges.h"
#include "core/fieldkinds.h"
#include "fields/homoefielditem.h"
#include "scene/simulscene.h"
#include "widgets/apparatusrows.h"
#include "widgets/decimalspinbox.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/fieldeditorrows.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace FieldEditorRows;

HomoEFieldWidget::HomoEFieldWidget(QWidget *parent, Qt::WindowFlags flags, HomoEFieldItem *item)
    : QWidget(parent, flags)
    , m_item(item)
{
    // The form is built when first shown and starts with the item's values
    // (bindRotation, bindGeometry and the strength below), sending nothing
    // back; from then on each control follows the item's announcements.
    QSpinBox *rotation = rotationBox();
    DecimalSpinBox *x = lengthBox(ControlRanges::kFieldPosition);
    DecimalSpinBox *y = lengthBox(ControlRanges::kFieldPosition);
    // The size boxes take what the kind allows.
    const FieldKinds::FieldKind &kind = *FieldKinds::fieldKind(HomoEFieldItem::Type);
    DecimalSpinBox *width = lengthBox(kind.width);
    DecimalSpinBox *height = lengthBox(kind.height);

    auto *geometryGrid = new QGridLayout;
    addRow(geometryGrid, 0, tr("Rotation:"), rotation);
    addRow(geometryGrid, 1, tr("x:"), x);
    addRow(geometryGrid, 2, tr("y:"), y);
    addRow(geometryGrid, 3, tr("Breite(l):"), width);
    addRow(geometryGrid, 4, tr("Höhe(d):"), height);
    auto *geometry = new QGroupBox(tr("Geometrie"));
    geometry->setLayout(geometryGrid);

    // Like the other boxes from expBox, this one passes a typed value on only when it is complete,
    // so the item never sees the half-typed number.
    ExpDoubleSpinBox *power = expBox(ControlRanges::kFieldPower, QStringLiteral(" V/m"));

    ExpDoubleSpinBox *frequency = expBox(ControlRanges::kFrequency, QStringLiteral(" Hz"));
    frequency->setObjectName(QStringLiteral("frequencyField"));
    const QString frequencyTip = tr("Frequenz des Wechselfeldes E(t) = E · cos(2π f t + φ); "
                                    "0 Hz ist ein statisches Feld");
    frequency->setStatusTip(frequencyTip);
    auto *phase = new DecimalSpinBox;
    phase->setObjectName(QStringLiteral("phaseField"));
    phase->setRange(ControlRanges::kPhase.minimum, ControlRanges::kPhase.maximum);
    phase->setDecimals(ControlRanges::kPhase.decimals);
    phase->setSuffix(QStringLiteral(" °"));
    phase->setKeyboardTracking(false);
    const QString phaseTip = tr("Phase φ des Wechselfeldes zur Zeit t = 0");
    phase->setStatusTip(phaseTip);

    auto *constantsGrid = new QGridLayout;
    addRow(constantsGrid, 0, tr("Feldstärke(E):"), power);
    addRow(constantsGrid, 1, tr("Spannung:"), ApparatusRows::plateVoltageBox(m_item));
    // addRow returns the new label, which gets the same status tip as the box, so that pointing at
    // either one explains the value.
    addRow(constantsGrid, 2, tr("Frequenz(f):"), frequency)->setStatusTip(frequencyTip);
    addRow(constantsGrid, 3, tr("Phase(φ):"), phase)->setStatusTip(phaseTip);
    auto *resonance = new QPushButton(tr("Resonanz"));
    resonance->setObjectName(QStringLiteral("resonanceButton"));
    resonance->setStatusTip(tr("Setzt die Frequenz auf die Zyklotronfrequenz |q|·B/(2π·m) der "
                               "Probeladung im Magnetfeld an ihrem Startpunkt"));
    constantsGrid->addWidget(resonance, 4, 1);
    auto *constants = new QGroupBox(tr("Feldkonstanten"));
    constants->setLayout(constantsGrid);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(geometry);
    layout->addWidget(constants);
    layout->addStretch();

    // The tab order can only link widgets of the same window, so it is set after the layouts have
    // made all these controls children of this form.
    setTabOrder(rotation, x);
    setTabOrder(x, y);
    setTabOrder(y, width);
    setTabOrder(width, height);

    // Both ways: the controls show what the item announces, sending nothing
    // back, and send what the user enters.
    bindRotation(m_item, rotation);
    bindGeometry(m_item, x, y, width, height);
    const auto setValue = &QDoubleSpinBox::setValue;
    // The start value is shown before valueChanged is connected and with signals blocked, so a
    // strength the box rounds or clamps does not overwrite the one in the item.
    showQuietly(power, [&] { power->setValue(m_item->fieldPower()); });
    follow(m_item, &HomoEFieldItem::fieldPowerChanged, power, setValue);
    // A user's entry goes to the setter; when the item then announces it, follow sets the box with
    // its signals blocked, so the exchange ends there instead of going round. Frequency and phase
    // work the same way.
    connect(power, &QDoubleSpinBox::valueChanged, m_item, &HomoEFieldItem::setFieldPower);
    showQuietly(frequency, [&] { frequency->setValue(m_item->frequency()); });
    follow(m_item, &HomoEFieldItem::frequencyChanged, frequency, setValue);
    connect(frequency, &QDoubleSpinBox::valueChanged, m_item, &HomoEFieldItem::setFrequency);
    // The item is the context of the connection, so the lambda is no longer called once the item
    // is destroyed. The frequency goes to the item and not to the box, which shows it when
    // frequencyChanged arrives.
    connect(resonance, &QPushButton::clicked, m_item, [this] {
        // The scene the item is in knows the probe and the magnetic regions.
        if (auto *scene = qobject_cast<SimulScene *>(m_item->scene())) {
            // The cast gives null when the item is in no scene or in one of another type; the
            // click then changes nothing.
            const double f = scene->cyclotronFrequency();
            // Without a positive frequency the entered one stays; 0 Hz would turn the alternating
            // field into a static one.
            if (f > 0)
                m_item->setFrequency(f);
        }
    });
    showQuietly(phase, [&] { phase->setValue(m_item->phase()); });
    follow(m_item, &HomoEFieldItem::phaseChanged, phase, setValue);
    connect(phase, &QDoubleSpinBox::valueChanged, m_item, &HomoEFieldItem::setPhase);
}

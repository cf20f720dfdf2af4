/*
 * Builds the form and wires its editors in two directions: a user's change goes straight to a
 * setter of the scene or its probe, and the holder's change signal comes back through
 * FieldEditorRows::follow. The editors made here get their current value before their outgoing
 * connection exists, so opening the form changes nothing. After the constructor the connections do
 * all the work.
 */
#include "widgets/calculationsettingswidget.h"
#include "core/controlranges.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/fieldeditorrows.h"
#include "widgets/formrows.h"
#include "widgets/methodcombo.h"
#include "widgets/wholespinbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

using namespace FormRows;

CalculationSettingsWidget::CalculationSettingsWidget(SimulScene *scene, QWidget *parent)
    : QWidget(parent)
{
    using namespace ControlRanges;
    // The form stays bound to the probe the scene has at this moment; both pointers are used
    // unchecked and must not be null.
    GraphicsEllipseItem *probe = scene->probeItem();

    auto *stepsField = new WholeSpinBox;
    stepsField->setObjectName(QStringLiteral("stepsField"));
    // The range must come before the value: a spin box starts with 0 to 99 and would cut 500 steps
    // down to 99.
    stepsField->setRange(kMinimumSteps, kMaximumSteps);
    // Without keyboard tracking, typing 1500 sends one value when the entry is finished, not 1, 15
    // and 150 on the way.
    stepsField->setKeyboardTracking(false);
    stepsField->setValue(scene->steps());
    connect(stepsField, &QSpinBox::valueChanged, scene, &SimulScene::setSteps);
    // Each field shows what its holder announces, sending nothing back.
    using FieldEditorRows::follow;
    follow(scene, &SimulScene::stepsChanged, stepsField, &QSpinBox::setValue);

    ExpDoubleSpinBox *timeField
        = expField("timePerStepField", kTimePerStep, QStringLiteral(" s"), scene->timePerStep());
    connect(timeField, &QDoubleSpinBox::valueChanged, scene, &SimulScene::setTimePerStep);
    follow(scene, &SimulScene::timePerStepChanged, timeField, &QDoubleSpinBox::setValue);

    QCheckBox *adaptiveBox = checkField("adaptiveStepControlField", probe->adaptiveStepControl());
    ExpDoubleSpinBox *stepLengthField = expField("adaptiveStepLengthField", kAdaptiveStepLength,
        QStringLiteral(" px"), probe->adaptiveStepLength());
    // A length in px keeps its fixed decimals ("0,010 px").
    stepLengthField->setSignificantDigits(0);
    connect(adaptiveBox, &QCheckBox::toggled, probe, &GraphicsEllipseItem::setAdaptiveStepControl);
    connect(adaptiveBox, &QCheckBox::toggled, stepLengthField, &QWidget::setEnabled);
    // The box is set without sending its toggled signal, so the connection above does not run here
    // and the length field has to be enabled or disabled by hand.
    follow(probe, &GraphicsEllipseItem::adaptiveStepControlChanged, adaptiveBox,
        [stepLengthField](QCheckBox *box, bool on) {
            box->setChecked(on);
            stepLengthField->setEnabled(on);
        });
    connect(stepLengthField, &QDoubleSpinBox::valueChanged, probe,
        &GraphicsEllipseItem::setAdaptiveStepLength);
    follow(probe, &GraphicsEllipseItem::adaptiveStepLengthChanged, stepLengthField,
        &QDoubleSpinBox::setValue);

    ExpDoubleSpinBox *meterField
        = expField("meterPerPxField", kMeterPerPx, QStringLiteral(" m"), scene->meterPerPx());
    // A new scale also reaches the plate voltage box, which listens to the same meterPerPxChanged
    // signal.
    connect(meterField, &QDoubleSpinBox::valueChanged, scene, &SimulScene::setMeterPerPx);
    follow(scene, &SimulScene::meterPerPxChanged, meterField, &QDoubleSpinBox::setValue);

    stackGroups(this,
        { labelledGroup(tr("Allgemeines"),
            { { tr("Maximale Schrittanzahl:"), stepsField }, { tr("Zeit pro Schritt:"), timeField },
                { tr("Automatische Schrittlänge:"), adaptiveBox },
                { tr("Schrittlänge:"), stepLengthField },
                { tr("Ein Pixel entspricht:"), meterField },
                { tr("Rechenverfahren:"), createMethodCombo(scene) } }) });
}

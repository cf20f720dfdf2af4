#include "widgets/animationsettingswidget.h"
#include "core/controlranges.h"
#include "scene/simulscene.h"
#include "widgets/formrows.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>

using namespace FormRows;

AnimationSettingsWidget::AnimationSettingsWidget(
    SimulScene *scene, double durationSec, QWidget *parent)
    : QWidget(parent)
{
    using namespace ControlRanges;

    QCheckBox *pathBox = checkField("flightPathVisibleField", scene->isFlightPathVisible());
    connect(
        pathBox, &QCheckBox::toggled, scene, qOverload<bool>(&SimulScene::setFlightPathVisible));
    connect(scene, &SimulScene::flightPathVisibilityChanged, pathBox, &QCheckBox::setChecked);

    m_durationField = plainField("durationField", kDurationSec, QStringLiteral(" s"), durationSec);
    connect(m_durationField, &QDoubleSpinBox::valueChanged, this,
        &AnimationSettingsWidget::durationChanged);

    QDoubleSpinBox *speedField
        = plainField("pxPerSecField", kPxPerSec, QStringLiteral(" px/s"), scene->pxPerSec());
    connect(speedField, &QDoubleSpinBox::valueChanged, scene, &SimulScene::setPxPerSec);
    connect(scene, &SimulScene::pxPerSecChanged, speedField, &QDoubleSpinBox::setValue);

    QLabel *realTime = valueLabel(tr("keine Daten"), "realSimulTimeLabel");
    connect(scene, &SimulScene::realSimulTimeChanged, realTime, &QLabel::setText);

    stackGroups(this,
        { labelledGroup(tr("Allgemeines"),
            { { tr("Flugbahn anzeigen:"), pathBox },
                { tr("Dauer der Animation:"), m_durationField },
                { tr("Simulationsgeschwindigkeit:"), speedField },
                { tr("\"Reale\" Simulationsdauer:"), realTime } }) });
}

void AnimationSettingsWidget::setDuration(double seconds)
{
    m_durationField->setValue(seconds);
}

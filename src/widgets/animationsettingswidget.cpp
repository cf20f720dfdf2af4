#include "widgets/animationsettingswidget.h"
#include "core/controlranges.h"
#include "scene/simulscene.h"
#include "widgets/decimalspinbox.h"
#include "widgets/fieldeditorrows.h"
#include "widgets/formrows.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>

#include <optional>

using namespace FormRows;

// Shows announced values in a field with keyboard tracking, whose every
// keystroke is announced back at once. The field is left alone while the
// user edits it (the echo of "2" would rewrite the text to "2.000 s" under
// the cursor, and "2.5" would end as 2 s) and when it already holds the
// value; once editing is finished, it shows the last announced value.
class FieldEcho : public QObject
{
public:
    // A quiet echo only shows (FieldEditorRows::showQuietly); the duration's
    // echo is announced back, as the duration is the form's own value that
    // goes out through durationChanged (the window stops the animation on it).
    FieldEcho(QDoubleSpinBox *field, bool quiet)
        : QObject(field)
        , m_field(field)
        , m_quiet(quiet)
    {
        connect(field, &QAbstractSpinBox::editingFinished, this, [this] {
            if (m_announced)
                showIfDifferent(*m_announced);
        });
    }

    void show(double value)
    {
        m_announced = value;
        if (!m_field->hasFocus())
            showIfDifferent(value);
    }

private:
    void showIfDifferent(double value)
    {
        if (m_field->value() == value)
            return;
        if (m_quiet)
            FieldEditorRows::showQuietly(m_field, [&] { m_field->setValue(value); });
        else
            m_field->setValue(value);
    }

    QDoubleSpinBox *m_field;
    bool m_quiet;
    std::optional<double> m_announced;
};

AnimationSettingsWidget::AnimationSettingsWidget(
    SimulScene *scene, double durationSec, QWidget *parent)
    : QWidget(parent)
{
    using namespace ControlRanges;

    QCheckBox *pathBox = checkField("flightPathVisibleField", scene->isFlightPathVisible());
    connect(
        pathBox, &QCheckBox::toggled, scene, qOverload<bool>(&SimulScene::setFlightPathVisible));
    FieldEditorRows::follow(
        scene, &SimulScene::flightPathVisibilityChanged, pathBox, &QCheckBox::setChecked);

    m_durationField = plainField("durationField", kDurationSec, QStringLiteral(" s"), durationSec);
    m_durationEcho = new FieldEcho(m_durationField, false);
    connect(m_durationField, &QDoubleSpinBox::valueChanged, this,
        &AnimationSettingsWidget::durationChanged);

    QDoubleSpinBox *speedField
        = plainField("pxPerSecField", kPxPerSec, QStringLiteral(" px/s"), scene->pxPerSec());
    connect(speedField, &QDoubleSpinBox::valueChanged, scene, &SimulScene::setPxPerSec);
    auto *speedEcho = new FieldEcho(speedField, true);
    connect(scene, &SimulScene::pxPerSecChanged, speedEcho, &FieldEcho::show);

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
    m_durationEcho->show(seconds);
}

#pragma once

#include <QWidget>

class FieldEcho;
class QDoubleSpinBox;
class SimulScene;

// The animation settings form of the simulation mode's "Allgemeines" dock:
// flight path shown, duration, speed and the "real" duration, bound both
// ways to the scene. The duration belongs to the window (which turns
// seconds into the scene's milliseconds and stops the animation), so it
// goes out as durationChanged and comes in through setDuration.
class AnimationSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    AnimationSettingsWidget(SimulScene *scene, double durationSec, QWidget *parent = nullptr);

public Q_SLOTS:
    void setDuration(double seconds);

Q_SIGNALS:
    void durationChanged(double seconds);

private:
    QDoubleSpinBox *m_durationField;
    FieldEcho *m_durationEcho;
};

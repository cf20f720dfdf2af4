#pragma once

#include <QWidget>

class SimulScene;

// The calculation settings form of the edit mode's "Allgemeines" dock:
// steps, time per step, the adaptive step control and its length, the
// scale and the integration method, bound both ways to the scene and its probe; it holds no values.
class CalculationSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CalculationSettingsWidget(SimulScene *scene, QWidget *parent = nullptr);
};

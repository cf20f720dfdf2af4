#pragma once

#include <QWidget>

class SimulScene;

// The calculation settings form of the edit mode's "Allgemeines" dock:
// steps, time per step, the adaptive step control and its length, and the
// scale, bound both ways to the scene and its probe; it holds no values.
class CalculationSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CalculationSettingsWidget(SimulScene *scene, QWidget *parent = nullptr);
};

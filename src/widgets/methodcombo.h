#pragma once

class QComboBox;
class SimulScene;

// The choice of the integration method in the calculation settings, bound
// both ways to the scene's setting.
QComboBox *createMethodCombo(SimulScene *scene);

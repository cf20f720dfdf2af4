#pragma once

#include <QDialog>

class ExpDoubleSpinBox;
class QLabel;
class QSpinBox;

// Asks for a Helmholtz pair (windings per coil, current, coil radius) and
// shows the flux density in its middle as the user types.
class HelmholtzDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HelmholtzDialog(QWidget *parent = nullptr);

    // In T, from the values entered so far.
    double fluxDensity() const;

    QSpinBox *windingsField() const { return m_windings; }
    ExpDoubleSpinBox *currentField() const { return m_current; }
    ExpDoubleSpinBox *radiusField() const { return m_radius; }

private:
    void showFluxDensity();

    QSpinBox *m_windings;
    ExpDoubleSpinBox *m_current;
    ExpDoubleSpinBox *m_radius;
    QLabel *m_result;
};

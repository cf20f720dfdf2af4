#include "expdoublespinbox.h"

ExpDoubleSpinBox::ExpDoubleSpinBox() {}
ExpDoubleSpinBox::~ExpDoubleSpinBox() {}
QValidator::State ExpDoubleSpinBox::validate(QString &input, int &pos) const
{
    return QDoubleSpinBox::validate(input, pos);
}
void ExpDoubleSpinBox::stepBy(int steps) { QDoubleSpinBox::stepBy(steps); }
double ExpDoubleSpinBox::valueFromText(const QString &text) const
{
    return QDoubleSpinBox::valueFromText(text);
}
QString ExpDoubleSpinBox::textFromValue(double value) const
{
    return QDoubleSpinBox::textFromValue(value);
}
void ExpDoubleSpinBox::setUpperExpThreshold(int threshold) { m_upperExpThreshold = threshold; }
void ExpDoubleSpinBox::setLowerExpThreshold(int threshold) { m_lowerExpThreshold = threshold; }
void ExpDoubleSpinBox::setDisplayDecimals(int decimals) { m_displayDecimals = decimals; }
QAbstractSpinBox::StepEnabled ExpDoubleSpinBox::stepEnabled() const
{
    return QDoubleSpinBox::stepEnabled();
}

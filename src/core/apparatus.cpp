#include "core/apparatus.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Apparatus {

double speedFromVoltage(double voltage, double mass, double charge)
{
    if (!(voltage > 0) || charge == 0 || !(mass > 0))
        return 0;
    // k = (gamma - 1); v = c sqrt(1 - 1/gamma^2) = c sqrt(k (k + 2)) / (1 + k),
    // which keeps its digits where gamma is close to 1.
    const double k = std::abs(charge) * voltage / (mass * speedOfLight * speedOfLight);
    if (k < 1)
        return speedOfLight * std::sqrt(k * (k + 2)) / (1 + k);
    // Large k would overflow k (k + 2); there 1 - 1/gamma^2 loses nothing.
    const double g = 1 + k;
    return std::min(speedOfLight, speedOfLight * std::sqrt(1 - 1 / (g * g)));
}

double kineticEnergy(double speed, double mass)
{
    const double beta = std::abs(speed) / speedOfLight;
    if (beta >= 1)
        return std::numeric_limits<double>::infinity();
    // gamma - 1 = beta^2 / (s (1 + s)) with s = sqrt(1 - beta^2).
    const double s = std::sqrt(1 - beta * beta);
    return mass * speedOfLight * speedOfLight * (beta * beta / (s * (1 + s)));
}

double voltageFromSpeed(double speed, double mass, double charge)
{
    if (charge == 0 || !(mass > 0))
        return 0;
    return kineticEnergy(speed, mass) / std::abs(charge);
}

double lorentzFactor(double speed)
{
    const double beta = std::abs(speed) / speedOfLight;
    if (beta >= 1)
        return std::numeric_limits<double>::infinity();
    return 1 / std::sqrt(1 - beta * beta);
}

double fieldFromVoltage(double voltage, double spacing)
{
    if (!(spacing > 0))
        return 0;
    return voltage / spacing;
}

double voltageFromField(double field, double spacing)
{
    if (!(spacing > 0))
        return 0;
    return field * spacing;
}

double helmholtzFluxDensity(double windings, double current, double radius)
{
    if (!(radius > 0))
        return 0;
    return std::pow(0.8, 1.5) * magneticConstant * windings * current / radius;
}

} // namespace Apparatus

#pragma once

// Apparatus quantities of school experiments turned into the values vemo
// computes with, and back: an accelerating voltage into a start speed, a
// plate voltage into a field strength, a Helmholtz pair into a flux density.
namespace Apparatus {

inline constexpr double speedOfLight = 299792458.0; // m/s
// Magnetic constant, CODATA 2018.
inline constexpr double magneticConstant = 1.25663706212e-6; // N/A^2

// Speed in m/s of a particle of rest mass 'mass' (kg) and charge 'charge'
// (As) accelerated from rest through 'voltage' (V): (gamma - 1) m c^2 =
// |q| U, relativistically exact. 0 for a voltage of 0 or below, a charge of
// 0, or a mass that is not positive.
double speedFromVoltage(double voltage, double mass, double charge);

// The voltage that gives the speed 'speed': the inverse of the above.
// Infinite from the speed of light on; 0 where no voltage accelerates
// (charge 0, mass not positive).
double voltageFromSpeed(double speed, double mass, double charge);

// Kinetic energy (gamma - 1) m c^2 in J, written so that it keeps its digits
// at low speeds; infinite from the speed of light on.
double kineticEnergy(double speed, double mass);

// Lorentz factor; infinite from the speed of light on.
double lorentzFactor(double speed);

// Field strength E = U / d (V/m) between plates 'spacing' metres apart, and
// the voltage U = E d. A spacing that is not positive gives 0.
double fieldFromVoltage(double voltage, double spacing);
double voltageFromField(double field, double spacing);

// Flux density in T in the middle of a Helmholtz pair: (4/5)^(3/2) mu0 n I / R
// with n windings per coil, current I (A) and coil radius R (m). A radius
// that is not positive gives 0.
double helmholtzFluxDensity(double windings, double current, double radius);

} // namespace Apparatus

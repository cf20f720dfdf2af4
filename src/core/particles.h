#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// The particles a pupil meets in school experiments, with their rest mass and
// charge, for the probe editor's choice.
namespace Particles {

struct Particle
{
    const char *source; // the German name, UTF-8
    double mass; // kg
    double charge; // As

    // As the user reads it, in the language installed now (the table
    // itself is built once and would keep the first one).
    QString name() const { return QCoreApplication::translate("Particles", source); }
};

// Elementary charge (exact since 2019) and the atomic mass constant, CODATA 2018.
inline constexpr double elementaryCharge = 1.602176634e-19;
inline constexpr double atomicMassConstant = 1.66053906660e-27;

// The listed particles in the order of the choice.
const QList<Particle> &all();

// Index into all() of the particle whose mass and charge are exactly these,
// or -1 for values of one's own.
int matching(double mass, double charge);

} // namespace Particles

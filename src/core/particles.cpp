#include "core/particles.h"

#include <QCoreApplication>

namespace Particles {

const QList<Particle> &all()
{
    // Rest masses from CODATA 2018. The two neon ions are the atoms of the
    // atomic mass evaluation (Ne-20: 19.9924401762 u, Ne-22: 21.991385114 u)
    // less one electron mass; the binding energy of that electron (some eV)
    // is far below the last digit.
    static const QList<Particle> table {
        { QT_TRANSLATE_NOOP("Particles", "Elektron"), 9.1093837015e-31, -elementaryCharge },
        { QT_TRANSLATE_NOOP("Particles", "Positron"), 9.1093837015e-31, elementaryCharge },
        { QT_TRANSLATE_NOOP("Particles", "Proton"), 1.67262192369e-27, elementaryCharge },
        { QT_TRANSLATE_NOOP("Particles", "Neutron"), 1.67492749804e-27, 0.0 },
        { QT_TRANSLATE_NOOP("Particles", "Alpha-Teilchen"), 6.6446573357e-27,
            2 * elementaryCharge },
        { "Ne-20⁺", 3.3197317010873338e-26, elementaryCharge },
        { "Ne-22⁺", 3.6516643172072545e-26, elementaryCharge },
        { QT_TRANSLATE_NOOP("Particles", "Deuteron"), 3.3435837724e-27, elementaryCharge },
    };
    return table;
}

int matching(double mass, double charge)
{
    const QList<Particle> &table = all();
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i).mass == mass && table.at(i).charge == charge)
            return i;
    }
    return -1;
}

} // namespace Particles

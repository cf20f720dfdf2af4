#pragma once

// The reference floor of the calculation: a plain loop over plain arrays
// doing the arithmetic of one flight path and nothing else, for the same
// arrangement the real calculation reads. The benchmarks set the real
// calculation's time beside this one.

#include "core/exactstep.h"
#include "core/integration.h"

#include <QPainterPath>

#include <memory>
#include <vector>

namespace Floor {

// One field region as plain numbers: the affine map into the region's
// coordinates and its extent there.
struct Region
{
    bool translateOnly = true;
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
    double width = 0, height = 0;
};

struct Electric
{
    Region region;
    int rotation = 0;
    double sinTheta = 0, cosTheta = 1, fieldPower = 0;
};

struct Magnetic
{
    Region region;
    double fluxDensity = 0;
    bool intoPlane = true;
};

// A plate: where in the scene it can be met, and the plate test itself for
// the steps that come that near.
struct Plate
{
    double left = 0, top = 0, right = 0, bottom = 0;
    const Integration::PlateSample *sample = nullptr;
};

struct Arrangement
{
    std::vector<Electric> electric;
    std::vector<Magnetic> magnetic;
    std::vector<Plate> plates;
    // The exact method's view of the regions.
    std::vector<Exact::Region> exactRegions;
};

// Plain numbers of the regions and plates the snapshot holds (which must
// outlive the result). Regions mapped other than affinely are refused.
Arrangement plainArrangement(const Integration::FieldSnapshot &snapshot);

// A plain array of doubles, left unwritten until the run writes it (as the
// program's lists are) and backed by huge pages where the system offers them.
class Array
{
public:
    void reserve(qsizetype n);
    double *data() { return m_data.get(); }
    const double *data() const { return m_data.get(); }
    double &operator[](size_t i) { return m_data[i]; }
    const double &operator[](size_t i) const { return m_data[i]; }

private:
    std::unique_ptr<double[]> m_data;
};

// The recorded lists as plain arrays, written once and reused, with what
// the described loop sums as it goes (the path length in px and the largest
// |vx0 (y - y0) - vy0 (x - x0)|, which the evaluation reads).
struct Record
{
    Array x, y, vx, vy, t;
    qsizetype n = 0;
    double length = 0;
    double maxCross = 0;
    QPainterPath path;
    void reserve(qsizetype points);
};

// The described method: the mass from a tenth of c on, both force
// components at the old point, the adaptive step, the Euler velocity and
// constant-acceleration position, the range, non-number and plate stops,
// the sums of the path length and the deflection, then (when 'drawn', as the
// window does) the drawn path, thinned by geometry to half a pixel.
void describedPath(const Integration::PathInputs &in, double restMass, const Arrangement &a,
    Record &out, bool drawn = true);

// The method "genau" at its floor: the fields of the regions holding the
// point, gamma from the momentum, the adaptive step, the closed-form step,
// the non-number and range stops. It does not shorten steps at region edges
// (a handful of steps per run), so its points differ there.
void exactPath(const Exact::PathInputs &in, const Arrangement &a, Record &out, bool drawn = true);

} // namespace Floor

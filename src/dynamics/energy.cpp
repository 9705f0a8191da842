// energy.cpp — the knot energies.
#include "dynamics/energy.h"

namespace {
// No energy function is built yet: the knot has no energy to measure.
double no_energy() { return 0.0; }
}  // namespace

double (*pfun_knot_energy)() = no_energy;

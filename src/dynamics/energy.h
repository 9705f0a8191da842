// energy.h — the knot energies the relaxation minimises and the energy readout.
// Only the pointer to the current energy function stands so far.
#pragma once

// the current knot energy function: called with no arguments, returns the energy
extern double (*pfun_knot_energy)();

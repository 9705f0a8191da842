// stats.h — how the knot sits around the origin: piercings of a sphere about the origin and the census of
// beads outside a radius by octant (the `stats` command).
#pragma once

#include "foundation/registry.h"

// counts (and with a file, locates) the piercings of the sphere of that radius (1 with npar below 2)
void statsPierce(double radius, const char* file, int npar);
// prints the beads at or beyond the radius (0 with npar below 2) by octant and labels each octant
void statsOctant(double radius, int npar);
// the `stats` command: "pierce" or "octant"
void stats(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void DISPATCH_stats();

// rmsd.h — the root of the summed squared distances between the beads of two equal components.
// Only the `rmsd` command stands here so far.
#pragma once

// handler of `rmsd`, `rmsdistance`: two components of equal size compared bead by bead
void rmsdistance(char words[][260], int* ints, double* reals, unsigned char* types, int npar);

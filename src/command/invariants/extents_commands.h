// extents_commands.h — the `cofm`, `rog` and `rmsd` commands over the extents of the knot.
#pragma once

#include "foundation/registry.h"

// handler of `cofm`: the centre and principal axes, chosen by the letters c, w, u, v
void cofm(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `rog`: the components' radii of gyration; with an argument also the centred knot's
void radius_of_gyration(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `rmsd`, `rmsdistance`
void rmsdistance(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

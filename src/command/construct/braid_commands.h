// braid_commands.h — the words of `braid`.
#pragma once

#include "foundation/registry.h"

// the `braid` forms over words[1] .. words[count]: options (-luxo, -cheapo, -super, -lattice, -closed,
// -open, -strings N, -TeX file macro), then the braid word, its words joined by '*'
void construct_braid(char words[][command_word_size], int count);
// handler of `braid`
void braid_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

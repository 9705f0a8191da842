// metadata_commands.h — the words of `meta`, which lists, shows, adds, removes and sorts the current
// knot's metadata pairs.
#pragma once

#include "foundation/registry.h"

void meta(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

// lorenz_commands.h — the words of `nlorenz`.
#pragma once

#include "foundation/registry.h"

// the body of `nlorenz`: the first argument's word and integer value, the integer values of arguments 2
// and 3, the real values of arguments 2 to 4 and the argument count
void fake_a_lorenz_knot(const char* word, int i1, int i2, int i3, double r2, double r3, double r4, int count);
// handler of `nlorenz`
void nlorenz_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

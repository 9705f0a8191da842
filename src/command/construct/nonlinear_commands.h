// nonlinear_commands.h — the words of `trform`.
#pragma once

#include "foundation/registry.h"

// handler of `trform`
void trform_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

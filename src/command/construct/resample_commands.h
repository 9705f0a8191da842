// resample_commands.h — the words of `nbeads` and `deform`.
#pragma once

#include "foundation/registry.h"

// handlers of `nbeads` and `deform`
void nbeads_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void deform_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

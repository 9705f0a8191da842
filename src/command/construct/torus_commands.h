// torus_commands.h — the words of `torus`.
#pragma once

#include "foundation/registry.h"

// handler of `torus`, `toru`
void torus_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

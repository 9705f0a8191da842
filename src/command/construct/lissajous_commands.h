// lissajous_commands.h — the words of `lissa` and `2lissa`.
#pragma once

#include "foundation/registry.h"

// handlers of `lissa` and `2lissa`
void lissajous_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void two_mode_lissajous_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

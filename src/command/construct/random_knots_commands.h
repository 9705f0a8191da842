// random_knots_commands.h — the words of `random`, `spool` and `arc`.
#pragma once

#include "foundation/registry.h"

// handlers of `random`, `spool` and `arc`
void random_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void arc(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void spool(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers `random`, `spool` and `arc`
void register_random_commands();

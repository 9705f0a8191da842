// chains_commands.h — the words of `chain`, `hedgehog` and `helix`.
#pragma once

#include "foundation/registry.h"

// handlers of `chain` and `hedgehog`
void chain_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void hedgehog_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `helix`: "?" prints the usage; "..." as the radius repeats the last helix's settings
void helix(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

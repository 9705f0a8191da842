// saving_commands.h — the words of `save` and `osave`.
#pragma once

#include "foundation/registry.h"

void save(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void osave(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

// cut_commands.h — the words of `cut`.
#pragma once

#include "foundation/registry.h"

// the handler of `cut`
void cut_component(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

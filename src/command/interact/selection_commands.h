// selection_commands.h — the `select` command.
#pragma once

#include "foundation/registry.h"

// registers "select"
void DISPATCH_select();
// the `select` command
void set_selection(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

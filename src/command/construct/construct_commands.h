// construct_commands.h — the table of the construction commands.
#pragma once

#include "foundation/registry.h"

// the handler of the construction commands that are not built yet: "!%s is not built yet"
void construction_not_built_yet(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

// registers the construction commands
void DISPATCH_construct();
// registers `cable`, `companion` and `double`
void DISPATCH_old_construct();

// arrow_commands.h — the `arrow` command over the orientation arrows of render/arrows.h.
#pragma once

#include "foundation/registry.h"

// the handler of `arrow`
void orientation_arrow_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types,
                               int npar);

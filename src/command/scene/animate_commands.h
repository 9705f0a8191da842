// animate_commands.h — animation inside one command: parameter sweeps and view keyframes.
// Only the command's handler stands so far.
#pragma once

#include "foundation/registry.h"

// `animate`, `anim`: not built yet, it complains and changes nothing
void animate(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

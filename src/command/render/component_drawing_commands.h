// component_drawing_commands.h — the `profile` timing command over render/component_drawing.h.
#pragma once

#include "foundation/registry.h"

// the `profile` command
void profile_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers profile
void DISPATCH_profile();

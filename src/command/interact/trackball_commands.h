// trackball_commands.h — the `trackmouse` command over the trackball (interact/trackball.h).
#pragma once

#include "foundation/registry.h"

// registers "trackmouse"
void DISPATCH_trackmouse();
// the `trackmouse` command
void trackmouse(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

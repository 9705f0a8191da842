// reset_commands.h — `reset` and the goodies commands (shell/reset.h).
#pragma once

#include "foundation/registry.h"

// registers "reset", "glmatrix", "GLinfo", "chkmouse", "NONPROP" and "func,function"
void DISPATCH_goodies();
// handler of `NONPROP x y z`: sets permanent_nonprop_scale for the next reset
void nonPropPerm(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `chkmouse`: does nothing
void chkmouse(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `reset`
void reset_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

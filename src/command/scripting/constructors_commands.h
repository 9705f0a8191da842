// constructors_commands.h — `construct` (also `cons`) and `whereis` (scripting/constructors.h).
#pragma once

#include "foundation/registry.h"

// registers "construct,cons" and "whereis"
void DISPATCH_auxcons();
// handler of `construct`: "-whereis NAME", "-basename NAME", or NAME and its arguments
void construct(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `whereis`: the path under which FILE is found along the read path
void whereis(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

// zoos_commands.h — the words of `zoo`: making, filling, listing, choosing and loading zoos.
#pragma once

#include "foundation/registry.h"

// handler of `zoo`
void newzoo(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers `zoo`
void DISPATCH_newzoo();

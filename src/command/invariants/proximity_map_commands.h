// proximity_map_commands.h — the `map` command: the proximity map's window, settings, measures and files.
#pragma once

#include "foundation/registry.h"

// handler of `map`: the option word first, then its values
void map(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

void DISPATCH_map();

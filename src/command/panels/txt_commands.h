// txt_commands.h — the `txt` command over the txt objects of panels/txt.h.
#pragma once

#include "foundation/registry.h"

// the `txt` command
void txt(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "txt"
void DISPATCH_txt();

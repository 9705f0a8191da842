// history_commands.h — the `history` command over the knot history (panels/history.h).
#pragma once

#include "foundation/registry.h"

// handler of `history`: save, delete, get, update, on, off, or the listing
void history(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "history,hist"
void DISPATCH_example();

// memo_commands.h — the `memo` command over the typed-line memo (shell/memo.h).
#pragma once

#include "foundation/registry.h"

// the command `memo`: lists the remembered lines, oldest first
void memo(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "memo"
void DISPATCH_Testing();

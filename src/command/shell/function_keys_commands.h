// function_keys_commands.h — the `func` command over the function keys (shell/function_keys.h).
#pragma once

#include "foundation/registry.h"

// handler of `func`, `function` (registered with the goodies)
void func_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

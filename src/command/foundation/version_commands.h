// version_commands.h — `prompt`, `version` and `arch` over the program's identity (foundation/version.h).
#pragma once

#include "foundation/registry.h"

// handlers of `prompt`, `version`/`vers` and `arch`
void prompt_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void version_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void arch_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "prompt", "version,vers" and "arch"
void DISPATCH_version();

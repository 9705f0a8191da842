// modes_commands.h — the `idle` command over the program modes (shell/modes.h).
#pragma once

#include "foundation/registry.h"

// registers the mouse module's commands: "idle,idlefunc"
void DISPATCH_mouse();
// handler of `idle`, `idlefunc`
void idle_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

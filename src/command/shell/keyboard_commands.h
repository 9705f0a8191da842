// keyboard_commands.h — the `bindkey` and `fullscreen` commands over the keyboard (shell/keyboard.h).
#pragma once

#include "foundation/registry.h"

void fullscreen_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handlers of `bindkey`, `bind` and of `fullscreen`, `full`
void bindkey_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

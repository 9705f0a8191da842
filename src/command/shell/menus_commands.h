// menus_commands.h — the `menu` command over the menus (shell/menus.h).
#pragma once

#include "foundation/registry.h"

// registers "menu"
void DISPATCH_menu();
// handler of `menu`: registers a companion application by name
void menu_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

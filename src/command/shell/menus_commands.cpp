// menus_commands.cpp — `menu`: registers a companion application of the menus.
#include "command/shell/menus_commands.h"

#include "foundation/registry.h"
#include "shell/menus.h"

void menu_command(char words[][command_word_size], int*, double*, unsigned char*, int) {
    register_companion(words[1]);
}

void DISPATCH_menu() { commandDispatch::addCallback("menu", menu_command); }

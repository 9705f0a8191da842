// keyboard_commands.cpp — `bindkey` and `fullscreen`.
#include "command/shell/keyboard_commands.h"

#include "foundation/registry.h"
#include "shell/keyboard.h"

void bindkey_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    bindkey(words[1], words[2], npar);
}

void fullscreen_command(char words[][command_word_size], int*, double*, unsigned char*, int) {
    fullScreen(words[1]);
}

// keyboard_commands.cpp — `bindkey` and `fullscreen`.
#include "command/shell/keyboard_commands.h"

#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "shell/keyboard.h"

void bindkey_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    // a bound key runs its line when the user presses it, after the line from outside has ended
    if (npar >= 1 && refused_by_gate(words[0], "bind keys")) return;
    bindkey(words[1], words[2], npar);
}

void fullscreen_command(char words[][command_word_size], int*, double*, unsigned char*, int) {
    fullScreen(words[1]);
}

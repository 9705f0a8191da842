// links_commands.cpp — `notify`.
#include "command/scripting/links_commands.h"

#include "scripting/links.h"
#include "foundation/way_out.h"
#include "shell/windows.h"

// Passes the arguments of `notify`, `osc` and `shm` to scripting/links.h, where ints[1] is the
// number form of words[2] and is 0 when that argument is missing.
void notify_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    std::vector<std::string> args;
    for (int k = 1; k <= npar; k++) args.push_back(words[k]);
    notify(args, npar >= 2 ? ints[1] : 0);
}

void osc(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    osc_command(words[1], words[2], npar >= 2 ? ints[1] : 0, npar);
}

void shm(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    shm_command(words[1], npar >= 2 ? ints[1] : 0, npar);
}

void DISPATCH_shm() {
    commandDispatch::addCallback("shm", shm);
    // Registration also installs the hook through which the links code reaches the program's exit,
    // so it needs no direct dependency on it.
    links_exit_program = ExitNodarium;
}

void DISPATCH_osc() { commandDispatch::addCallback("osc", osc); }

void DISPATCH_notify() {
    commandDispatch::addCallback("notify", notify_command);
    links_update_window_info = update_window_info;
}

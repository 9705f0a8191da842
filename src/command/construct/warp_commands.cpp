// warp_commands.cpp — the words of `warp`.
#include "command/construct/warp_commands.h"

#include "construct/warp.h"
#include "foundation/registry.h"

namespace {

// Hands the option word, arguments 2 to 7 as reals and the argument count to the warp code;
// registration binds the command name.
void warp_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    warp(words[1], reals[1], reals[2], reals[3], reals[4], reals[5], reals[6], npar);
}

}  // namespace

void DISPATCH_warp() { commandDispatch::addCallback("warp", warp_command); }

// image_commands.cpp — the `showpnm` command over render/images.h.
#include "command/render/image_commands.h"

#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "render/images.h"

namespace {
// Registers `showpnm` and, only when graphics are on, forwards its first word, the two integers
// after it and the argument count to show_pnm.
void showpnm_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    if (!doing_graphics) return;
    show_pnm(words[1], ints[1], ints[2], 0, npar);
}
}  // namespace

void DISPATCH_showpnm() { commandDispatch::addCallback("showpnm", showpnm_command); }

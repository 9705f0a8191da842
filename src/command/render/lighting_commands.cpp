// lighting_commands.cpp — the `light` and `glop` commands over render/lighting.h.
#include "command/render/lighting_commands.h"

#include "foundation/registry.h"
#include "render/lighting.h"

namespace {
// Unpacks the arguments of `light` and `glop` and passes them on, with their count, to the
// lighting code, which does the interpreting; nothing is checked or kept here.
void lighting(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    // words[2] and ints[1] are both argument 2.
    set_lighting_properties(words[1], words[2], ints[1], ints[2], reals[1], reals[2], reals[3], reals[4], npar);
}

void gloption(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    set_opengl_option(words[1], words[2], ints[0], ints[1], reals[0], reals[1], npar);
}
}  // namespace

void DISPATCH_lighting() {
    commandDispatch::addCallback("light", lighting);
    commandDispatch::addCallback("glop,gloption", gloption);
}

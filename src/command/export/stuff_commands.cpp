// stuff_commands.cpp — the commands of DISPATCH_stuff: `breakup`, the break-up transform of the broken
// styles; `surface`, the radial function and the per-bead surface colours; `cmask`, the colour write
// mask; and the mesh exports (command/export/mesh_export_commands.h).
#include "command/export/stuff_commands.h"

#include "command/export/mesh_export_commands.h"
#include "foundation/registry.h"
#include "render/breakup.h"
#include "render/radial.h"

namespace {
void breakup_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    set_break_up_stuff(words[1], ints[1], reals[1], reals[2], reals[3], npar);
}
void surface_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    set_surface_properties(words, ints, npar);
}
void cmask_command(char[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    set_colour_mask(ints, npar);
}
}  // namespace

void DISPATCH_stuff() {
    commandDispatch::addCallback("cmask", cmask_command);
    commandDispatch::addCallback("psdl", psdl_command);
    commandDispatch::addCallback("breakup", breakup_command);
    commandDispatch::addCallback("stlout", stlout_command);
    commandDispatch::addCallback("surface", surface_command);
    commandDispatch::addCallback("surf", surface_command);
    commandDispatch::addCallback("jvxout", jvxout_command);
    commandDispatch::addCallback("vertex", vertex_command);
    commandDispatch::addCallback("objout", objout_command);
    commandDispatch::addCallback("lobjout", lobjout_command);
}

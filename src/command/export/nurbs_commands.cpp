// nurbs_commands.cpp — the argument words of the NURBS, DXF mesh, Bezier-patch and path exports.
#include "command/export/nurbs_commands.h"

#include "export/dxf.h"
#include "foundation/registry.h"

namespace {
// The commands here are thin fronts over shared writers: pdxf and kpath differ only in the leading
// 1 or 0 handed to the path writer, and sdxf and dxf call the same DXF writer. Words count from 1
// and numbers from 0, so ints[1] belongs to the same parameter as words[2].
void pdxf_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    output_knot_as_path(1, words[1], words[2], ints[1], words[3], ints[2], npar);
}
void kpath_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    output_knot_as_path(0, words[1], words[2], ints[1], words[3], ints[2], npar);
}
void povray_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // The whole array goes along, so npar is what tells the writer how many entries were typed.
    output_knot_as_Bezier_Patches(words[1], ints, npar);
}
void sdxf_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // A number left out becomes 0: `sdxf a 5` passes 5 and 0, while `sdxf a` makes the same call
    // as `dxf a`.
    output_knot_as_dxf(words[1], npar >= 2 ? ints[1] : 0, npar >= 3 ? ints[2] : 0, npar);
}
void sdl_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    output_knot_as_NURBS(words[1], words[2], words[3], npar);
}
void dxf_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    output_knot_as_dxf(words[1], 0, 0, npar);
}
}  // namespace

void DISPATCH_nurbs() {
    commandDispatch::addCallback("pdxf", pdxf_command);
    commandDispatch::addCallback("povray", povray_command);
    commandDispatch::addCallback("kpath", kpath_command);
    commandDispatch::addCallback("sdxf", sdxf_command);
    commandDispatch::addCallback("sdl", sdl_command);
    commandDispatch::addCallback("dxf", dxf_command);
}

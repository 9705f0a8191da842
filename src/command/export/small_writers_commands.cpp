// small_writers_commands.cpp — `ascii`, `ooo`, `mf` and `bssdl`.
#include "command/export/small_writers_commands.h"

#include "command/arguments.h"
#include "export/ascii_view.h"
#include "export/bead_stick.h"
#include "export/metafont.h"

namespace {
// Four small handlers turn parsed parameters into calls of their writers. DISPATCH_nog registers
// just ascii and ooo, while mf and bssdl stay outside the unnamed namespace so that other command
// tables can register them.
void ascii_command(char[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    ascii(ints[0], ints[1], npar);
}
void ooo_command(char[][command_word_size], int*, double* reals, unsigned char*, int) {
    set_ascii_angle_offset(reals[0]);
}
}  // namespace

void mf_command(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    // The flag is true when the first parameter was parsed as an integer; npar is tested first, so
    // a bare `mf` gives false.
    output_metafont(ints[0], words[1], npar >= 1 && types[0] == PAR_INT, words[2], words[3], npar);
}

void bssdl_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    output_beads_and_sticks_as_sdl(words[1], words[2], npar);
}

void DISPATCH_nog() {
    commandDispatch::addCallback("ascii", ascii_command);
    commandDispatch::addCallback("ooo", ooo_command);
}

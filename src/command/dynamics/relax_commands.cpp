// relax_commands.cpp — the commands of the relaxation: go, ago, rmsgo, safe, snaff, bswap, fmax and
// rmass.
#include "command/dynamics/relax_commands.h"

#include "dynamics/relax.h"
#include "foundation/registry.h"

namespace {
void go_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    do_n_relaxation_steps(ints[0], words[1], words[2], ints[1], 0, npar, reals[1], reals[2]);
}
void ago_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    do_n_relaxation_steps(ints[0], words[1], words[2], ints[1], 1, npar, reals[1], reals[2]);
}
void rmsgo_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    rms_do_relaxtion_steps(words[1], npar, reals[0], reals[1]);
}
void safe_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    check_if_safe_aux(npar == 1 ? words[1] : "");
}
void snaff_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    relax_and_output_ppm(words[1], ints[1], ints[2], npar);
}
void bswap_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    swap_knot_buffers(npar >= 1 ? words[1] : "", npar >= 2 ? words[2] : "");
}
void fmax_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    find_maximum_force_on_knot(npar >= 1 ? words[1] : "");
}
void rmass_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    set_rmass(words[0], ints[0], words[1], ints[1], words[2], ints[2], npar, reals[1], reals[2], reals[3]);
}
}  // namespace

void DISPATCH_relax() {
    commandDispatch::addCallback("go", go_command);
    commandDispatch::addCallback("ago", ago_command);
    commandDispatch::addCallback("rmsgo", rmsgo_command);
    commandDispatch::addCallback("safe", safe_command);
    commandDispatch::addCallback("snaff", snaff_command);
    commandDispatch::addCallback("bswap", bswap_command);
    commandDispatch::addCallback("fmax", fmax_command);
    commandDispatch::addCallback("rmass,mass,r-mass", rmass_command);
}

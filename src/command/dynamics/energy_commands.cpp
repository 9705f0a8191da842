// energy_commands.cpp — the commands energy and distance.
#include "command/dynamics/energy_commands.h"

#include "dynamics/energy.h"
#include "foundation/registry.h"

namespace {
void energy_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    compute_knot_energy(words[1], words[2], npar, reals);
}
void distance_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    find_shortest_distance(words[1], npar);
}
}  // namespace

void DISPATCH_energy() {
    commandDispatch::addCallback("energy", energy_command);
    commandDispatch::addCallback("distance,dist", distance_command);
}

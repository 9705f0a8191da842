// alexander_commands.cpp — the `alexander` and `determinant` commands.
#include "command/invariants/alexander_commands.h"

#include "command/arguments.h"
#include "foundation/registry.h"
#include "invariants/alexander.h"

namespace {
void alexander_command(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    compute_alexander_polynomial(words[1], words[2], words[3], ints[0], types[0] == PAR_INT ? 1 : 0, npar);
}

// the value at −1, as "alex -1" would give it, without a line in the history
void determinant_command(char[][command_word_size], int*, double*, unsigned char*, int) { alexander_compute(-1); }
}  // namespace

void DISPATCH_alexander() {
    commandDispatch::addCallback("alexander,alex", alexander_command);
    commandDispatch::addCallback("determinant,det", determinant_command);
}

// split_commands.cpp — the `split` command over the cylinder splitting, `rsplit` beside it, and the
// registration of `pairs`, the cylinder-pair report of the relaxation's safety test.
#include "command/model/split_commands.h"

#include "dynamics/relax.h"
#include "foundation/registry.h"
#include "model/split.h"

namespace {

void split_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    split_knot(npar >= 1 ? words[1] : "", npar >= 2 ? ints[1] : 0, npar >= 3 ? ints[2] : 0, npar,
               npar >= 1 ? reals[0] : 0.0);
}

// `rsplit`: accepted, does nothing
void rsplit_command(char[][command_word_size], int*, double*, unsigned char*, int) {}

}  // namespace

namespace {
// handler of `pairs`
void pairs_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    all_cylinder_pairs(npar >= 1 ? words[1] : "", npar >= 2 ? ints[1] : 0, npar, npar >= 3 ? reals[2] : 0.0);
}
}  // namespace

void DISPATCH_split() {
    commandDispatch::addCallback("split", split_command);
    commandDispatch::addCallback("rsplit", rsplit_command);
    commandDispatch::addCallback("pairs", pairs_command);
}

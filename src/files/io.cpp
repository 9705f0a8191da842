// io.cpp — what a loaded knot file leaves for the next new knot.
#include "files/io.h"

#include "dynamics/relax.h"
#include "foundation/common_utilities.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "model/knot_metadata.h"

int reset_par_iteration_value = 0;
int rmasses_set_to_1 = 1;

namespace {
// what a loaded file left for the knot it loaded lasts exactly one new knot: the iteration count and
// the masses (loaded masses survive the first reset, which is the load's own), and the rational value
void forget_what_the_file_left() {
    rational_knot_value[0] = rational_knot_value[1] = 0;
    par_iteration = reset_par_iteration_value;
    reset_par_iteration_value = 0;
    const int was_silent = super_silent;
    super_silent = 1;
    if (number_of_beads >= 2 && rmasses_set_to_1) set_rmasses_by_bead(0, number_of_beads - 1, 1.0);
    rmasses_set_to_1 = 1;
    super_silent = was_silent;
}
// registered as the program is loaded: no new knot can come before it
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(forget_what_the_file_left), true);
}  // namespace

// forces.cpp — the forces of the relaxation.
#include "dynamics/forces.h"

#include "foundation/common_utilities.h"

int anchors_currently_set = 0;

namespace {
// anchors hold beads of the knot they were set on
void forget_anchors() { anchors_currently_set = 0; }
// registered as the program is loaded: no new knot can come before it
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(forget_anchors), true);
}  // namespace

// four_d.cpp — four-dimensional knots.
#include "scene/four_d.h"

#include "foundation/common_utilities.h"

int spin_plane_positioned = 0;

namespace {
// a spin plane belongs to the knot it was placed for
void forget_spin_plane() { spin_plane_positioned = 0; }
// registered as the program is loaded: no new knot can come before it
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(forget_spin_plane), true);
}  // namespace
double tinc_mul_4d = 1.0;

int extern_4d_surf = 0;

void reset_4d_time_step() {
    tinc_mul_4d = 1.0;
}

int without_hidden_4d_bit(int mode) {
    return (mode & (0x1 | 0x800000 | 0x200)) ? mode & ~0x800 : mode;
}

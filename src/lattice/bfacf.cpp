// bfacf.cpp — the BFACF engine.
#include "lattice/bfacf.h"

#include <cmath>

#include "dynamics/relax.h"
#include "foundation/complain.h"
#include "foundation/vectors.h"
#include "invariants/geometry.h"
#include "model/arrays.h"

int bfacf_method = 1;
bool equilateral = true;

// The engine cannot load a knot yet, so there is never one to check.
bool taut_bfacf() {
    complain("!nothing loaded to check, do a `bfacf load' first");
    return false;
}

bool bead_is_flexible(int b) {
    double saved[3];
    copy_vector(saved, location[b]);
    // the flex: the bead mirrored through the midpoint of its neighbours
    for (int k = 0; k < 3; k++) location[b][k] = location[prev_bead[b]][k] + location[next_bead[b]][k] - saved[k];
    const bool safe = check_if_safe() != 0;
    copy_vector(location[b], saved);
    return safe;
}

bool taut_not_working() {
    for (int b = 0; b < number_of_beads; b++)
        if (std::fabs(angle_at_bead(b) - 90) < 1 && bead_is_flexible(b)) return false;
    return true;
}

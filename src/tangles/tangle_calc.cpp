// tangle_calc.cpp — the tangle calculator and rational tangles.
#include "tangles/tangle_calc.h"

#include "foundation/complain.h"

// No rational zoo can be loaded yet, so no fraction names a knot.
const char* rational_zoo_knot(int, int) { return ""; }

double tangcalc_scale = 1.0, tangcalc_xtrans = 0.0, tangcalc_ytrans = 0.0;
// The calculator's drawing comes with the calculator.
void tangle_calc_display_function() {}

bool construct_tangle(const char*, int) {
    complain("!the tangle calculator is not built yet");
    return false;
}

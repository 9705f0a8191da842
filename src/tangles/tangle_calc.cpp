// tangle_calc.cpp — the tangle calculator and rational tangles.
#include "tangles/tangle_calc.h"

#include <cstdio>

#include "foundation/line_runner.h"
#include "foundation/complain.h"

void zangle(const char* text) {
    int numerator = 0, denominator = 0;
    if (sscanf(text, "(%d/%d)", &numerator, &denominator) != 2) {
        // nothing read: both stay 0
    }
    // No rational zoo can be loaded yet, so no fraction names a knot.
    const char* name = "";
    fprintf(stderr, "%s -> %d %d, %s\n", text, numerator, denominator, name);
    char line[300];
    snprintf(line, sizeof line, "load %s\n", name);
    run_line(line);
}

double tangcalc_scale = 1.0, tangcalc_xtrans = 0.0, tangcalc_ytrans = 0.0;
// The calculator's drawing comes with the calculator.
void tangle_calc_display_function() {}

bool construct_tangle(const char*, int) {
    complain("!the tangle calculator is not built yet");
    return false;
}

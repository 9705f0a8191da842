// tangle_calc_commands.cpp — loading the knot of a rational tangle.
#include "command/tangles/tangle_calc_commands.h"

#include <cstdio>

#include "foundation/line_runner.h"
#include "tangles/tangle_calc.h"

void zangle(const char* text) {
    int numerator = 0, denominator = 0;
    if (sscanf(text, "(%d/%d)", &numerator, &denominator) != 2) {
        // nothing read: both stay 0
    }
    const char* name = rational_zoo_knot(numerator, denominator);
    fprintf(stderr, "%s -> %d %d, %s\n", text, numerator, denominator, name);
    // the zoo's knot comes in as the user's `load' of it would bring it
    char line[300];
    snprintf(line, sizeof line, "load %s\n", name);
    run_line(line);
}

// tangle_calc_commands.cpp — loading the knot of a named fraction.
#include "command/tangles/tangle_calc_commands.h"

#include <cstdio>

#include "foundation/complain.h"
#include "foundation/line_runner.h"
#include "tangles/vexilon/fraction_zoo.h"

void zangle(const char* text) {
    int numerator = 0, denominator = 0;
    if (sscanf(text, "(%d/%d)", &numerator, &denominator) != 2) {
        // nothing read: both stay 0
    }
    read_fractions();
    const FractionEntry* e = find_fraction(numerator, denominator);
    if (!e) {
        complain("!fraction not found");
        return;
    }
    fprintf(stderr, "%s -> %d %d, %s\n", text, numerator, denominator, e->name.c_str());
    // the table's knot comes in as the user's `load' of it would bring it
    char line[300];
    snprintf(line, sizeof line, "load %s\n", e->name.c_str());
    run_line(line);
}

// relax.cpp — the relaxation of the knot.
#include "dynamics/relax.h"

#include <algorithm>
#include <cstdio>

#include "command/console.h"
#include "command/parameters.h"
#include "model/arrays.h"

int number_frozen = 0;

int which_component(int b) {
    for (int c = 0; c < number_of_components; c++)
        if (links[c].last >= b) return c;
    return 0;
}

void set_rmasses_by_bead(int from, int to, double value) {
    // the arrays keep spare slots past the last bead, so number_of_beads itself is a valid index
    from = std::clamp(from, 0, number_of_beads);
    to = std::clamp(to, 0, number_of_beads);
    if (from > to) std::swap(from, to);
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "setting rmasses of beads #%d to #%d to %f\n", from, to, value);
        output_it(output_buffer);
    }
    if (!mass) return;
    for (int b = from; b <= to; b++) mass[b] = value;
}

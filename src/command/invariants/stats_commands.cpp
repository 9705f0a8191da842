// stats_commands.cpp — the `stats` command.
#include "command/invariants/stats_commands.h"

#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "invariants/stats.h"
#include "model/arrays.h"

void statsOctant(double radius, int npar) {
    if (number_of_beads < 2) return;
    const double r = npar >= 2 ? radius : 0.0;
    const OctantCensus census = octant_census(r);
    const int* count = census.count;
    const int total = census.total;
    // The total is the divisor of the percentages below, so an empty census has to leave here.
    if (total == 0) {
        output_it("no points outside radius %f\n", r);
        return;
    }
    output_it("\n");
    // the labels are texts of the view's txt overlay, placed by its own command lines
    for (const char* line : {"txt push", "txt font 4", "txt cent", "txt group 777", "txt delete group 777"})
        run_line(line);
    char text[160];
    for (int k = 0; k < 8; k++) {
        // The bits of k give the signs: 4 for x, 2 for y, 1 for z. Octant 5 therefore has x
        // negative, y positive and z negative.
        const double sx = k >= 4 ? -1 : 1, sy = (k & 2) ? -1 : 1, sz = (k & 1) ? -1 : 1;
        // The shift is at most 0.03 against 0.32, so a label stays in its own octant.
        const double jx = rand_real(-0.03, 0.03);
        const double jy = rand_real(-0.03, 0.03);
        const double jz = rand_real(-0.03, 0.03);
        snprintf(text, sizeof text, "txt %f %f %f %d", sx * 0.32 + jx, sy * 0.32 + jy, sz * 0.32 + jz, count[k]);
        run_line(text);
        // A break after 3 and 7 gives two rows of four.
        snprintf(text, sizeof text, "%d: %d (%.2f%%)%s", k, count[k], 100.0 * count[k] / total,
                 (k == 3 || k == 7) ? "\n" : "  ");
        output_it(text);
    }
    run_line("txt pop");
    output_it("outside radius %f\n", r);
}

namespace {
void stats(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    const char* w1 = words[1];
    if (scom(w1, "pierce")) statsPierce(npar >= 2 ? reals[1] : 1.0, npar == 3 ? words[3] : nullptr);
    else if (scom(w1, "octant")) statsOctant(reals[1], npar);
    else complain("!unknown option `%s'", w1);
}
}  // namespace

void DISPATCH_stats() { commandDispatch::addCallback("stats", stats); }

// acn_commands.cpp — the average-crossing-number commands.
#include "command/invariants/acn_commands.h"

#include <cstdio>

#include "dynamics/relax.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "invariants/acn.h"
#include "invariants/data_recording.h"
#include "model/arrays.h"

// Computes average crossing numbers by the method the option word picks, and builds random links
// to test on. The `acn` handler passes its word and count to the worker of the same name, which
// prints the result and, while data is being recorded, stores it with the writhe. The writhe comes
// back through the shared space_writhe_sum, so it has to be read before another computation
// replaces it. acn_test overwrites the current link, so the knot that was loaded is lost.
int acn_test() {
    int safe = 0;
    do {
        number_of_beads = 0;
        number_of_components = rand_integer(1, 4);
        if (number_of_components + 2 > max_number_components) allocate_components(number_of_components + 2, 1);
        for (int c = 0; c < number_of_components; c++) {
            // Each component takes a contiguous run of beads: counts of 3 and 4 give beads 0 to 2
            // and 3 to 6.
            const int first = number_of_beads;
            const int count = rand_integer(2, 6);
            // Growth asks for 1022 beads beyond the present need, so small components do not
            // reallocate each time.
            if (number_of_beads + count + 1 > max_number_beads) allocate_beads(number_of_beads + count + 1022, 1);
            number_of_beads += count;
            const int last = number_of_beads - 1;
            const double u = rand_uniform();
            links[c].first = first;
            links[c].last = last;
            // Only a component of three or more beads can close, since last - first must exceed 1;
            // about one in three of those does, and a pair of beads stays open.
            links[c].closed = u < 0.666 ? 0 : last - first > 1 ? 1 : 0;
            for (int b = first; b <= last; b++) {
                double p[3];
                // Points are drawn in a cube and redrawn until they fall within radius 6, which
                // fills the ball evenly instead of favouring the corners.
                do {
                    for (double& x : p) x = rand_real(-6, 6);
                } while (magnitude(p) > 6);
                copy_vector(location[b], p);
            }
        }
        // The neighbour numbering depends on the first, last and closed values set above, so it is
        // rebuilt before check_if_safe looks at the link.
        fix_next_prev_numbering();
        par_location_dirty = 1;
        par_dirty = 1;
        // A single two-bead component is too small, so the check is skipped and a new link is
        // drawn.
        safe = number_of_beads >= 3 ? check_if_safe() : 0;
    } while (number_of_beads < 3 || !safe);
    return safe;
}

void compute_average_crossing_number(const char* word, int n, int npar) {
    double acn = 0;
    bool record = true;
    char line[300];
    if (npar == 0 || scom(word, "exact")) {
        acn = exact_xing_number();
        snprintf(line, sizeof line, "Average xing # = %f (exact), space writhe = %f\n", acn, space_writhe_sum);
        output_it(line);
    } else if (scom(word, "bf")) {
        acn = brute_force_xing_number(n, true);
    } else if (scom(word, "gauss")) {
        acn = gauss_xing_number();
        complain("!Option is deprecated, simply enter `acn'");
        snprintf(line, sizeof line, "Average xing # (Gauss approx) = %f, space writhe = %f\n", acn, space_writhe_sum);
        output_it(line);
    } else if (scom(word, "sgauss")) {
        acn = split_gauss_xing_number(n);
        complain("!Option is deprecated, simply enter `acn'");
        snprintf(line, sizeof line, "Average xing # (Gauss approx, splitting) = %f, space writhe = %f\n", acn,
                 space_writhe_sum);
        output_it(line);
    } else if (scom(word, "isgauss")) {
        acn = split_gauss_xing_number_interdomainal(n);
        snprintf(line, sizeof line, "Average xing # (Gauss approx, splitting) = %f, space writhe = %f, interdomainal\n",
                 acn, space_writhe_sum);
        output_it(line);
    } else if (scom(word, "check")) {
        // Without a positive count, 7 splits are used.
        const int k = n > 0 ? n : 7;
        const double a = split_gauss_xing_number_interdomainal(k);
        // The next call replaces space_writhe_sum, so the interdomainal writhe is saved first. The
        // line prints the plain number, the interdomainal one, then their writhes in the same
        // order; the plain pair is what gets recorded.
        const double wa = space_writhe_sum;
        acn = split_gauss_xing_number(k);
        snprintf(line, sizeof line, "%f %f %f %f\n", acn, a, space_writhe_sum, wa);
        output_it(line);
    } else if (scom(word, "test")) {
        acn_test();
        // The test yields no crossing number, so the initial 0 must not reach the recorded data.
        record = false;
    } else {
        complain("!Unknown option (choose from: bf #-of-views | gauss | sgauss #-of-splits | abn).");
        record = false;
    }
    if (record && recording_data) {
        data_record('a', acn);
        data_record('W', space_writhe_sum);
    }
}

void compute_average_crossing_number(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // The count is the second word: `acn sgauss 5` passes 5 from ints[1].
    compute_average_crossing_number(words[1], ints[1], npar);
}

void xing(char[][command_word_size], int*, double*, unsigned char*, int) {
    // The crossings are counted for the single direction along the z axis, not averaged over
    // views.
    const double z[3] = {0, 0, 1};
    output_it("%d\n", brute_force_xing_number_aux(z));
}

void cublicLatticeACN(char[][command_word_size], int*, double*, unsigned char*, int) {
    output_it("clacn is being implemented...\n");
}

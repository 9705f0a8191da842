// refine_commands.cpp — the `refine` command: smooth refinement by a factor, or a list of resampling
// options applied in order to the knot.
#include "command/model/refine_commands.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "command/arguments.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/internal_knots.h"
#include "model/knot.h"
#include "model/refine.h"

namespace {

bool is_number(unsigned char type) { return type == PAR_INT || type == PAR_REAL; }

// reads the bead count asked for after "nbeads" into n, consuming its value from argument i + 1 on;
// false abandons the command (after any complaint)
bool requested_bead_count(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int nargs, int& i,
                          int& n) {
    if (i + 1 > nargs) {
        complain("!incorrect usage of command");
        return false;
    }
    const int v = i + 1;  // the value's argument number
    const unsigned char type = types[v - 1];
    i = v;
    n = 0;
    if (type == PAR_INT) {
        n = ints[v - 1];
        return true;
    }
    if (type == PAR_REAL) {
        n = round_to_long(reals[v - 1] * number_of_beads);
        return true;
    }
    const char* word = words[v];
    if (v + 1 <= nargs && is_number(types[v])) {
        i = v + 1;
        if (scom(word, "mult")) n = round_to_long(reals[v] * number_of_beads);
        return true;
    }
    if (strlen(word) < 2) {
        complain("!Usage: refine nbeads xVALUE\n            where VALUE is a positive integer");
        return false;
    }
    if (word[0] != 'x') return true;
    const long read = strtol(word + 1, nullptr, 10);
    const int m = read < 1 ? 0 : read > INT_MAX ? INT_MAX : static_cast<int>(read);
    if (m < 1) return false;
    const int r = number_of_beads % m;
    n = r < m - r ? number_of_beads - r : number_of_beads - r + m;
    if (par_verbose >= 2) output_it("refining to %d beads\n", n);
    return true;
}

// the options form; false when a complaint abandoned it
bool resample(Knot& knot, char words[][command_word_size], int* ints, double* reals, unsigned char* types, int nargs) {
    for (int i = 1; i <= nargs && !stop_requested(); i++) {
        const char* word = words[i];
        // an option's value is the next argument when that is a number
        auto value = [&](double fallback) {
            if (i + 1 <= nargs && is_number(types[i])) return reals[i++];
            return fallback;
        };
        if (scom(word, "equilateral")) {
            const double length = value(1.0);
            if (length <= 0) {
                complain("!surprising value of %f for requested length of edges", length);
                return false;
            }
            if (!room_for_average_length(knot, length)) return false;
            knot.remakeToAverageLength(length);
            par_dirty = 1;
        } else if (scom(word, "nbeads")) {
            int n = 0;
            if (!requested_bead_count(words, ints, reals, types, nargs, i, n)) return false;
            if (n < 3 || n > max_number_beads) {
                complain("!bad value of %d for number of beads", n);
                return false;
            }
            const double length = knot.length() / n;
            if (length <= 0) {
                complain("!surprising value of %f for requested length of edges", length);
                return false;
            }
            knot.remakeToAverageLength(length);
            par_dirty = 1;
        } else if (scom(word, "merge")) {
            if (knot.mergeEdges(value(1.0))) par_dirty = 1;
        } else if (scom(word, "combine")) {
            if (knot.combineEdges(value(0.001))) par_dirty = 1;
        } else if (scom(word, "bends")) {
            // accepted for old scripts; bends are left as they are
        } else {
            complain("!unknown option `%s'", word);
            return false;
        }
    }
    return true;
}

// the `refine` command: no argument or one integer refines smoothly, anything else is a list of options
// (equilateral, nbeads, merge, combine, bends) applied in order
void refine_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int nargs) {
    if (nargs == 0) {
        refine_link(2, 0);
        return;
    }
    if (nargs == 1 && types[0] == PAR_INT) {
        refine_link(ints[0], 1);
        return;
    }
    saveForUndo();
    Knot knot;
    knot.copyFromClassic();
    knot.reIndex();
    if (!resample(knot, words, ints, reals, types, nargs)) return;
    if (!knot.filaments.empty()) {
        knot.copyToClassic();
        par_dirty = 1;
    }
}

}  // namespace

void DISPATCH_refine() { commandDispatch::addCallback("refine", refine_command); }

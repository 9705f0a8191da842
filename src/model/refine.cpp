// refine.cpp — smooth refinement and resampling of the knot, and the refine command.
#include "model/refine.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "command/arguments.h"
#include "model/graph.h"
#include "model/internal_knots.h"
#include "foundation/checked_math.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/knot.h"

namespace {

// the next slot refine_component writes
int refine_write_position = 0;

void put(const double p[3]) { copy_vector(spare_bead_buffer[refine_write_position++], p); }

// the k points of the Bezier piece that runs from the midpoint before bead b to the midpoint after it
void put_piece(int b, int k, double placement) {
    const double* p = location[b];
    double m1[3], m2[3], c1[3], c2[3];
    midpoint(m1, location[prev_bead[b]], p);
    midpoint(m2, p, location[next_bead[b]]);
    interp_vector(c1, m1, p, placement);
    interp_vector(c2, m2, p, placement);
    for (int j = 0; j < k; j++) {
        const double t = static_cast<double>(j) / k, s = 1 - t;
        const double w0 = s * s * s, w1 = 3 * t * s * s, w2 = 3 * t * t * s, w3 = t * t * t;
        double q[3];
        for (int i = 0; i < 3; i++) q[i] = w0 * m1[i] + w1 * c1[i] + w2 * c2[i] + w3 * m2[i];
        put(q);
    }
}

// the beads remaking the knot to the average edge length would write: each filament's length over it,
// rounded, plus the end bead of an open one; a real, since a tiny length asks for more than an int counts
double beads_at_average_length(const Knot& knot, double length) {
    double beads = 0;
    for (const Filament& f : knot.filaments) beads += std::floor(f.length() / length + 0.5) + (f.closed ? 0 : 1);
    return beads;
}

// false, after the complaint the bead count form gives, when the arrays cannot hold the remade knot
bool room_for_average_length(const Knot& knot, double length) {
    const double beads = beads_at_average_length(knot, length);
    if (beads <= max_number_beads) return true;
    complain("!bad value of %d for number of beads", saturating_double_to_int(beads));
    return false;
}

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
    for (int i = 1; i <= nargs; i++) {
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

}  // namespace

void refine_component(int c, int k) {
    if (c == 0) refine_write_position = 0;
    const FilamentC& l = links[c];
    const int first = l.first, last = l.last;
    const int start = refine_write_position;
    const double placement = par_bezier_control_point_placement;
    if (l.closed) {
        for (int b = first; b <= last; b++) put_piece(b, k, placement);
    } else if (last <= first) {
        put(location[first]);  // a lone bead has no edge to refine
    } else {
        put(location[first]);
        for (int b = first + 1; b < last; b++) put_piece(b, k, placement);
        // the final edge's midpoint ends the last piece (for two beads it is the only new point)
        double m[3];
        midpoint(m, location[last - 1], location[last]);
        put(m);
        put(location[last]);
    }
    links[c].first = start;
    links[c].last = refine_write_position - 1;
    if (c == number_of_components - 1) number_of_beads = refine_write_position;
}

void refine_link(int k, int nargs) {
    if (number_of_components < 1) return;
    if (nargs == 0) k = 2;
    if (k < 2) {
        complain("!refinement must be greater than 1");
        return;
    }
    if (static_cast<long long>(number_of_beads) * k >= max_number_beads) {
        complain("!not enough space to make refinement");
        return;
    }
    if (refuse_in_graph_mode("refine")) return;
    saveForUndo();
    for (int c = 0; c < number_of_components; c++) refine_component(c, k);
    for (int b = 0; b < number_of_beads; b++) copy_vector(location[b], spare_bead_buffer[b]);
    fix_next_prev_numbering();
    par_location_dirty = 1;
    par_dirty = 1;
}

void refine_link(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int nargs) {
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

void DISPATCH_refine() { commandDispatch::addCallback("refine", refine_link); }

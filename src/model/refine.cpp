// refine.cpp — smooth refinement and resampling of the knot.
#include "model/refine.h"

#include <cmath>

#include "foundation/checked_math.h"
#include "foundation/complain.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/graph.h"
#include "model/internal_knots.h"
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

}  // namespace

bool room_for_average_length(const Knot& knot, double length) {
    const double beads = beads_at_average_length(knot, length);
    if (beads <= max_number_beads) return true;
    complain("!bad value of %d for number of beads", saturating_double_to_int(beads));
    return false;
}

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

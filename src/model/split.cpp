// split.cpp — splitting cylinders, renumbering, collapsing straight runs.
#include "model/split.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/distances.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/components.h"
#include "model/graph.h"
#include "model/internal_knots.h"
#include "model/iterators.h"
#include "model/knot.h"

int32_t* bead_marks() {
    // every slot of the buffer is three doubles wide, so one int per bead fits many times over
    return reinterpret_cast<int32_t*>(spare_bead_buffer);
}

namespace {

void zero_marks() {
    int32_t* marks = bead_marks();
    for (int b = 0; b < number_of_beads; b++) marks[b] = 0;
}

// the bead the cylinder starting at b (in component c) runs to, from the contiguous range
int cylinder_end(int b, int c) { return b < links[c].last ? b + 1 : links[c].first; }

// a mark that fits an int; a tiny or zero length asks for more beads than any arena holds, which the
// capacity check then refuses
int32_t mark_from(double count) {
    if (!(count < static_cast<double>(INT_MAX))) return INT_MAX;
    return count > 0 ? static_cast<int32_t>(count) : static_cast<int32_t>(std::max(count, -1e9));
}

void mark_cylinders_for_split(const char* word, int first_int, int second_int, int nargs, double first_real,
                              bool& stop) {
    int32_t* marks = bead_marks();
    stop = false;
    if (scom(word, "stuck")) {
        if (number_frozen < 1) {
            stop = true;
            return;
        }
        mark_stuck_cylinders();
    } else if (scom(word, "cylinder")) {
        if (first_int < 0 || nargs < 2 || first_int >= number_of_beads) {
            usage("split cyl <<cylinder number>> [<<number new beads>>]");
            stop = true;
            return;
        }
        marks[first_int] = nargs == 2 ? 1 : second_int;
    } else if (scom(word, "maxaccel")) {
        mark_max_acceleration_beads(nargs < 2 ? 1 : first_int);
    } else if (scom(word, "smaxaccel")) {
        if (number_frozen < 1) {
            output_it("ignoring...\n");
            stop = true;
            return;
        }
        mark_max_acceleration_beads(nargs < 2 ? 1 : first_int);
    } else if (nargs == 1) {
        mark_long_cylinders(first_real);
    } else {
        for (int b = 0; b < number_of_beads; b++) marks[b] = 1;
    }
}

// the last bead of an open component starts no cylinder; glued components keep their beads
void clear_marks_that_must_not_split() {
    int32_t* marks = bead_marks();
    for (int c = 0; c < number_of_components; c++)
        if (!links[c].closed) marks[links[c].last] = 0;
    if (number_identity_clusters <= 0 || !cluster) return;
    for (int c = 0; c < number_of_components; c++) {
        const int first = links[c].first, last = links[c].last;
        bool glued = false;
        for (int b = first; b <= last && !glued; b++) glued = cluster[b] != 0;
        if (glued)
            for (int b = first; b <= last; b++) marks[b] = 0;
    }
}

// permutes one per-bead triple array into the order of table (new -> old) by way of the spare buffer
void permute_triples(double (*&array)[3], const int* table) {
    for (int b = 0; b < number_of_beads; b++) copy_vector(spare_bead_buffer[b], array[table[b]]);
    std::swap(array, spare_bead_buffer);
}

}  // namespace

bool split_cylinder(int b, int bn, int k, int start) {
    if (number_of_beads > par_maxsplit) return false;
    if (k < 1 || start < 0 || static_cast<long long>(start) + k > max_number_beads) return false;
    int previous = b;
    for (int i = 1; i <= k; i++) {
        const int n = start + i - 1;
        const double t = static_cast<double>(i) / (k + 1);
        interp_vector(location[n], location[b], location[bn], t);
        interp_vector(velocity[n], velocity[b], velocity[bn], t);
        mass[n] = interp_real(mass[b], mass[bn], t);
        next_bead[previous] = n;
        prev_bead[n] = previous;
        previous = n;
    }
    next_bead[previous] = bn;
    prev_bead[bn] = previous;
    return true;
}

void monotonize() {
    if (refuse_in_graph_mode("monotonize")) return;
    int* table = prev_bead;  // new number -> old number; the links are rebuilt at the end
    int index = 0;
    int acquired_new = -1;
    bool overflow = false;
    for (int c = 0; c < number_of_components && !overflow; c++) {
        const int old_first = links[c].first;
        links[c].first = index;
        int b = old_first;
        do {
            // a chain that does not come back within the bead count is broken; stop and report
            if (index >= number_of_beads || b < 0 || b >= max_number_beads) {
                overflow = true;
                break;
            }
            if (b == acquired_bead) acquired_new = index;
            table[index++] = b;
            b = next_bead[b];
        } while (b != old_first);
        links[c].last = index - 1;
    }
    if (overflow || index != number_of_beads) {
        char line[120];
        snprintf(line, sizeof line, "montonize(): index (%d) != number_of_beads (%d)\n", overflow ? index + 1 : index,
                 number_of_beads);
        output_it(line);
        delete_knot_component(0, "all", 1);
        par_nbeads = number_of_beads;
        par_ncomps = number_of_components;
        return;
    }
    if (acquired_new >= 0) acquired_bead = acquired_new;
    permute_triples(location, table);
    permute_triples(velocity, table);
    permute_triples(acceleration, table);
    for (int b = 0; b < number_of_beads; b++) spare_bead_buffer[b][0] = mass[b];
    for (int b = 0; b < number_of_beads; b++) mass[b] = spare_bead_buffer[table[b]][0];
    fix_next_prev_numbering();
}

void mark_long_cylinders(double length) {
    int32_t* marks = bead_marks();
    for (int c = 0; c < number_of_components; c++)
        for (int b = links[c].first; b <= links[c].last; b++)
            marks[b] = mark_from(std::trunc(distanceBetween(location[next_bead[b]], location[b]) / length));
}

void mark_stuck_cylinders() {
    if (par_iteration_stuck > 0) par_iteration_target = par_iteration + par_iteration_stuck;
    int32_t* marks = bead_marks();
    cylinders::each_non_adjacent_pair([&](int b1, int c1, int b2, int c2) {
        double a[3], b[3];
        const double d = distance_between(location[b1], location[cylinder_end(b1, c1)], location[b2],
                                          location[cylinder_end(b2, c2)], a, b);
        if (d <= par_stuck_cylinders_threshold) marks[b1] = marks[b2] = 1;
    });
}

void mark_max_acceleration_beads(int n) {
    zero_marks();
    if (number_of_beads < 1) return;
    int32_t* marks = bead_marks();
    // once every acceleration is zero further passes mark the same two cylinders again
    n = std::min(n, number_of_beads + 1);
    for (int pass = 0; pass < n; pass++) {
        int best = 0;
        double largest = magnitude_SQ(acceleration[0]);
        for (int b = 1; b < number_of_beads; b++) {
            const double m = magnitude_SQ(acceleration[b]);
            if (m > largest) {
                largest = m;
                best = b;
            }
        }
        marks[best] = 1;
        marks[prev_bead[best]] = 1;
        zero_vector(acceleration[best]);
    }
}

void newSplit(int n) {
    if (n < 2) {
        complain("!provide a splitting value of at least 2");
        return;
    }
    Knot knot;
    knot.copyFromClassic();
    // room first: the knot is copied back into the arrays, and a growth restores the arrays' knot
    const long long added = static_cast<long long>(knot.numEdges()) * (n - 1);
    if (!check_new_beads_comps_okay(static_cast<int>(std::min<long long>(added, INT_MAX)), 0, 0)) return;
    saveForUndo();
    knot.splitEdges(n);
    knot.copyToClassic();
    par_location_dirty = 1;
    par_dirty = 1;
}

void split_knot(const char* word, int first_int, int second_int, int nargs, double first_real) {
    if (scom(word, "dozez") || scom(word, "redux")) {
        newSplit(first_int);
        return;
    }
    if (number_of_beads < 1 || number_of_beads > par_maxsplit) return;
    if (refuse_in_graph_mode("split")) return;

    zero_marks();
    bool stop = false;
    mark_cylinders_for_split(word, first_int, second_int, nargs, first_real, stop);
    if (stop) return;
    clear_marks_that_must_not_split();

    long long sum = 0;
    for (int b = 0; b < number_of_beads; b++) sum += bead_marks()[b];
    if (sum < 1) return;
    // A growth replaces every per-bead array, the marks' buffer among them: keep the marks aside
    // while the arrays grow, and write them back into the new buffer.
    const std::vector<int32_t> marks(bead_marks(), bead_marks() + number_of_beads);
    if (!check_new_beads_comps_okay(static_cast<int>(std::min<long long>(sum, INT_MAX)), 0, 0)) return;
    std::copy(marks.begin(), marks.end(), bead_marks());

    saveForUndo();
    const double threshold = par_minimum_splitting_factor * par_close;
    int next_free = number_of_beads;
    for (int c = 0; c < number_of_components; c++) {
        for (int b = links[c].first; b <= links[c].last; b++) {
            const int m = marks[static_cast<size_t>(b)];
            if (m <= 0) continue;
            const int bn = next_bead[b];
            if (distanceBetween(location[bn], location[b]) / (m + 1.0) <= threshold) continue;
            if (split_cylinder(b, bn, m, next_free)) next_free += m;
        }
    }
    number_of_beads = next_free;
    monotonize();
    par_dirty = 1;
}

void collapse_edges() {
    const int32_t* marks = bead_marks();
    int slot = 0;
    for (int c = 0; c < number_of_components; c++) {
        const int first = links[c].first, last = links[c].last;
        int kept = 0;
        for (int b = first; b <= last; b++) kept += marks[b] == 0;
        const bool drop = !links[c].closed || kept >= 3;
        links[c].first = slot;
        // slots only move down, so copying in place never overwrites a bead still to be read
        for (int b = first; b <= last; b++)
            if (!drop || marks[b] == 0) copy_vector(location[slot++], location[b]);
        links[c].last = slot - 1;
    }
    number_of_beads = slot;
    par_location_dirty = 1;
    par_dirty = 1;
    fix_next_prev_numbering();
}

void collapse_edges(double angle, int nargs) {
    if (refuse_in_graph_mode("collapse")) return;
    zero_marks();
    int32_t* marks = bead_marks();
    const double threshold = nargs < 2 ? 179.9 : angle;
    cylinders::each_cylinder([&](int b, int) {
        const int n = next_bead[b];
        if (angle_at_bead(n) > threshold) marks[n] = 1;
    });
    for (int c = 0; c < number_of_components; c++)
        if (!links[c].closed) marks[links[c].first] = marks[links[c].last] = 0;
    int count = 0;
    for (int b = 0; b < number_of_beads; b++) {
        if (b % 2) marks[b] = 0;
        count += marks[b] != 0;
    }
    if (count == 0) {
        output_it("no edges collapsed\n");
        return;
    }
    char line[80];
    snprintf(line, sizeof line, "collapsing edges by removing %d bead%s\n", count, count >= 2 ? "s" : "");
    output_it(line);
    saveForUndo();
    collapse_edges();
}

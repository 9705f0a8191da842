// construct.cpp — the construction frame.
#include "construct/construct.h"

#include <climits>
#include <cmath>

#include "construct/simple_constructions.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "model/knot.h"

// Appends and duplicates components, recolours them, and writes transformed positions back only
// when all of them are finite. New beads go in at number_of_beads and new records at
// number_of_components, so the indices of existing components do not change. A builder writes its
// coordinates first and then calls the appender, which does the bookkeeping.
int spooling_enabled = 1;
Knot work_knot;

// Room is not checked here, so the caller must have done so before writing the beads. With 30
// beads present, appending 10 gives the range 30 to 39.
void add_new_component(int nbeads, int closed) {
    const int c = number_of_components;
    FilamentC& record = links[c];
    record.first = number_of_beads;
    number_of_beads += nbeads;
    record.last = number_of_beads - 1;
    record.closed = closed;
    // The slot may still carry the name of a component that used it earlier.
    record.name[0] = '\0';
    number_of_components++;
    fix_next_prev_numbering_in_component(c);
    par_location_dirty = 1;
    par_dirty = 1;
    if (par_autocolour_upon_loading) autocolour_it();
    reset_stuff_for_new_knot();
}

void duplicate_component_aux(int c) {
    if (number_of_components == 0) {
        complain("!duplicate: nothing to duplicate");
        return;
    }
    if (c < 0 || c >= number_of_components) {
        complain("!duplicate: illegal value (%d) for parameter", c);
        return;
    }
    const int n = links[c].last - links[c].first + 1;
    if (!check_new_beads_comps_okay(n, 1, 0)) return;
    const int d = number_of_components;
    const int from = links[c].first;
    // Copying the whole record brings the closed flag and name along; the range must then be
    // replaced, as it still points at the source beads.
    links[d] = links[c];
    links[d].first = number_of_beads;
    links[d].last = number_of_beads + n - 1;
    const double offset[3] = {par_dup_offset_x, par_dup_offset_y, par_dup_offset_z};
    for (int i = 0; i < n; i++)
        for (int k = 0; k < 3; k++) location[number_of_beads + i][k] = location[from + i][k] + offset[k];
    // The total grows only after the loop, which uses it as the base of the destination.
    number_of_beads += n;
    number_of_components++;
    fix_next_prev_numbering_in_component(d);
    par_nbeads = number_of_beads;
    par_ncomps = number_of_components;
    par_dirty = 1;
}

void duplicate_component(const char* word, int c, int) {
    if (scom(word, "all")) {
        // The count is fixed before the loop; otherwise the fresh copies would be duplicated in
        // turn.
        const int existing = number_of_components;
        // The loop would not run for an empty knot, so this call is there to produce the
        // complaint.
        if (existing == 0) duplicate_component_aux(0);
        for (int k = 0; k < existing; k++) duplicate_component_aux(k);
    } else if (scom(word, "last")) {
        duplicate_component_aux(number_of_components - 1);
    } else {
        duplicate_component_aux(c);
    }
    if (par_autocolour_upon_loading) autocolour_it();
}

void recolour_components() {
    if (par_autocolour_upon_loading)
        autocolour_it();
    else
        set_component_colours(0);
}

int first_undefined_position(const BeadPositions& positions) {
    for (size_t b = 0; b < positions.size(); b++)
        for (double v : positions[b])
            if (!std::isfinite(v)) return static_cast<int>(b);
    return -1;
}

bool commit_positions(const BeadPositions& positions) {
    const int bad = first_undefined_position(positions);
    if (bad >= 0) {
        complain("!transformation undefined at bead %d", bad);
        return false;
    }
    // The whole list has passed the check by now, so a failure cannot leave half the beads moved.
    // Setting par_dirty is left to the caller.
    for (size_t b = 0; b < positions.size(); b++)
        for (int k = 0; k < 3; k++) location[b][k] = positions[b][k];
    return true;
}

void reset_construction_parameters() {
    line_step[0] = 0;
    line_step[1] = 0;
    line_step[2] = 1;
    for (int k = 0; k < 3; k++) line_start[k] = line_end[k] = 0;
    line_trim = 0;
    line_smallest = 15;
    line_largest = 15;
}

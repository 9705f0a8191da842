// companion.cpp — cables, doubles and companions sampled from the drawn tube.
#include "render/companion.h"

#include <cstdio>
#include <cstring>

#include "foundation/line_runner.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "model/arrays.h"
#include "model/components.h"
#include "render/draw.h"
#include "render/twist.h"

// Replaces a knot by strands sampled from the surface of its own drawn tube. For a single
// component, satellite_of_knot adjusts the facet counts and twist, and sample_tube draws the knot
// once while companion_end_polygon collects points. One of fix_cable, fix_double or fix_companion
// then turns these into beads. The velocity and acceleration arrays hold the two strands
// meanwhile, so their former contents are lost, while location stays intact until assembly. A link
// is split by satellite_of_link, which runs the same command on each component and combines the
// results.
CompanionSampling companion_sampling;

namespace {

constexpr int companion_debug_mode = 125765;
constexpr int most_link_components = 40;
// clasp positions the companion uses, of the 20 collected
constexpr int clasp_used = 12;

void copy3(double* to, const double* from) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

// the kind line run for each component of a link: the kind word, with the radius when one was given
void kind_line(char* line, size_t size, const char* kind, int count, double radius) {
    if (count >= 1)
        snprintf(line, size, "%s %f", kind, radius);
    else
        snprintf(line, size, "%s", kind);
}

void satellite_of_link(const char* kind, int count, double radius) {
    const int was_silent = par_silent;
    par_silent = 1;
    char kind_text[command_word_size];
    kind_line(kind_text, sizeof kind_text, kind, count, radius);
    // Counted now, because the load and keep commands below change number_of_components.
    const int components = number_of_components;
    run_line("save |tmplink");
    // The first component is done outside the loop since there is no accumulated result to combine
    // with until it has been saved.
    run_line("keep 0");
    run_line(kind_text);
    run_line("save |tmpaccum");
    for (int k = 1; k < components; k++) {
        char keep[40];
        snprintf(keep, sizeof keep, "keep %d", k);
        run_line("load |tmplink");
        run_line(keep);
        run_line(kind_text);
        run_line("load comb |tmpaccum");
        run_line("save |tmpaccum");
    }
    run_line("load |tmpaccum");
    par_silent = was_silent;
}

// Reads par_nseg and par_ncur, so it must follow their adjustment. With 12 facets and 5 rings per
// segment, step is 3 and skip_limit is 48.
void reset_sampling() {
    CompanionSampling& s = companion_sampling;
    s = CompanionSampling{};
    s.step = par_nseg / 4;
    s.skip_limit = (par_ncur - 1) * par_nseg;
}

// the knot drawn once as smooth tubes through the sampling hook
void sample_tube() {
    const int mode = knot_drawing_mode, internal = set_df_internal;
    // Mode, drawing functions and the internal flag are all put back, so the sampling pass leaves
    // the user's style as it was. The internal flag is raised just for the style change, not for
    // the drawing.
    knot_drawing_mode = 1;
    save_restore_drawing_function(0);
    set_df_internal = 1;
    set_drawing_functions("companion");
    set_df_internal = internal;
    draw_knot();
    save_restore_drawing_function(1);
    knot_drawing_mode = mode;
}

// enough was sampled for the kind to be assembled inside the arrays
bool sampling_fits(bool companion) {
    const CompanionSampling& s = companion_sampling;
    // Widened so that doubling the count cannot overflow an int.
    const long long c = s.strand_index;
    if (2 * c > max_number_beads) return false;
    // a tube with nothing drawn (a hidden or one-bead component) or too short for the clasp gives
    // nothing to build from
    if (c < 2) return false;
    if (companion && (2 * c + clasp_used > max_number_beads || s.clasp_count < clasp_used)) return false;
    return true;
}

void satellite_of_knot(bool companion, bool twin) {
    const int nseg = par_nseg, ncur = par_ncur, atw = par_twist_for_Alias;
    par_twist_for_Alias = 1;
    // At least three rings keep skip_limit above zero, which the skipping in companion_end_polygon
    // depends on.
    if (par_ncur < 4) par_ncur = 3;
    // Rounded up to a multiple of four so that a ring gives exactly four samples a quarter turn
    // apart: 10 becomes 12. If the limit were 30, a count of 30 would go to 32 and then down to
    // 28.
    par_nseg = (par_nseg + 3) / 4 * 4;
    // the facet limit would clip a rounded-up count and break the four-point sampling
    if (par_nseg > max_par_nseg) par_nseg = max_par_nseg / 4 * 4;
    // The offset goes with how the strands are joined. With 12 facets it is 3 for a companion, 0
    // for a double, whose strands each close on themselves, and 6 for a cable, where each strand
    // runs on into the other half a turn away.
    par_twist_alignment = companion ? par_nseg / 4 : (twin ? 0 : par_nseg / 2);
    fix_twist(0.0, 0);
    reset_sampling();
    char text[200];
    if (par_verbose >= 2) {
        snprintf(text, sizeof text, "number of beads is %d before\n", number_of_beads);
        output_it(text);
    }
    sample_tube();
    // Sampling is over, so the user's counts return before assembly, whether or not it succeeds.
    par_nseg = nseg;
    par_ncur = ncur;
    // Saved before the fix functions overwrite location.
    saveForUndo();
    const CompanionSampling& s = companion_sampling;
    if (!sampling_fits(companion)) {
        complain("!Construction failed because of overly acute cylinder join (see manual).");
    } else {
        if (companion) fix_companion();
        else if (twin) fix_double();
        else fix_cable();
        reset_stuff_for_new_knot();
        open_close_component(1, "all", "", 0, 0, 0, 1);
    }
    if (par_verbose >= 2) {
        snprintf(text, sizeof text, "number of beads is %d after\n", number_of_beads);
        output_it(text);
        snprintf(text, sizeof text, "cindex = %d, cflip = %d, v's = %d, a's = %d.\n", s.strand_index, s.strand_flip,
                 s.velocity_count, s.acceleration_count);
        output_it(text);
    }
    // A ring stores its acceleration point before its velocity point, so a drawing that stops
    // between the two leaves the counts unequal.
    if (s.velocity_count != s.acceleration_count) complain("!WARNING: cvcount not equal to cacount (could be bad!).");
    par_twist_alignment = 0;
    par_twist_for_Alias = atw;
}

}  // namespace

void debug_blurt_for_construction(const char* text) {
    if (par_debug_mode == companion_debug_mode) output_it(text);
}

// Called once per quad. It samples one whole ring, then skips the quads of the next par_ncur - 1
// rings. With 12 facets, the samples are quads 0, 3, 6 and 9: acceleration strand, clasp, velocity
// strand, clasp. The two strands thus lie half a turn apart, with the clasp points between them.
void companion_end_polygon() {
    CompanionSampling& s = companion_sampling;
    debug_blurt_for_construction(" ");
    if (s.skipping && s.skip_limit != 0) {
        debug_blurt_for_construction("s");
        if (++s.skip_count >= s.skip_limit) {
            s.skipping = false;
            s.segment = 0;
        }
        return;
    }
    debug_blurt_for_construction("c");
    const int old = s.segment;
    // The ring's last quad starts the skipping, which applies from the next call on; segment
    // returns to 0 once the skipping ends.
    if (old == par_nseg - 1) {
        s.skipping = true;
        s.skip_count = 0;
    }
    s.segment++;
    // The first test also keeps a zero step, from fewer than four facets, out of the remainder.
    if (s.step <= 0 || old % s.step != 0) return;
    if (s.strand_or_clasp_flip) {
        // past the arrays' capacity the count goes on, so the construction is refused afterwards
        const bool room = s.strand_index < max_number_beads;
        if (s.strand_flip == 0) {
            debug_blurt_for_construction("0");
            if (room) {
                copy3(acceleration[s.strand_index], vertex_a);
                s.acceleration_count++;
            }
        } else {
            debug_blurt_for_construction("1");
            if (room) {
                copy3(velocity[s.strand_index], vertex_a);
                s.velocity_count++;
            }
            // Advances after the velocity point, so an index below strand_index has both strands
            // filled.
            s.strand_index++;
        }
        s.strand_flip = !s.strand_flip;
    } else if (s.clasp_count < 20) {
        copy3(s.clasp[s.clasp_count++], vertex_a);
    }
    s.strand_or_clasp_flip = !s.strand_or_clasp_flip;
}

void fix_numbering() {
    number_of_components = 1;
    links[0].first = 0;
    links[0].last = number_of_beads - 1;
    links[0].closed = 1;
    fix_next_prev_numbering();
}

// The velocity strand fills beads 0 to c - 1 and the acceleration strand c to 2c - 1; closing them
// as one component joins each strand's end to the other's start.
void fix_cable() {
    const int c = companion_sampling.strand_index;
    for (int i = 0; i < c; i++) {
        copy3(location[i], velocity[i]);
        copy3(location[c + i], acceleration[i]);
    }
    number_of_beads = 2 * c;
    fix_numbering();
}

void fix_double() {
    const int c = companion_sampling.strand_index;
    for (int i = 0; i < c; i++) {
        copy3(location[i], velocity[i]);
        copy3(location[c + i], acceleration[i]);
    }
    number_of_beads = 2 * c;
    // Copied first so that the second component inherits the remaining settings of the original.
    // With c = 50 the ranges become 0 to 49 and 50 to 99.
    links[1] = links[0];
    links[0].first = 0;
    links[0].last = c - 1;
    links[0].closed = 1;
    links[1].first = c;
    links[1].last = 2 * c - 1;
    links[1].closed = 1;
    number_of_components = 2;
    fix_next_prev_numbering();
}

// The difference is taken before either bead moves, so both move by the same amount. The gap
// shrinks to 1 - 2f of its length: 0.375 leaves a quarter, 0.25 a half and 0.125 three quarters.
void fix_companion_locations(int a, int b, double f) {
    double d[3];
    for (int k = 0; k < 3; k++) d[k] = f * (location[b][k] - location[a][k]);
    for (int k = 0; k < 3; k++) {
        location[a][k] += d[k];
        location[b][k] -= d[k];
    }
}

void fix_companion() {
    const CompanionSampling& s = companion_sampling;
    const int c = s.strand_index;
    int b = 0;
    for (int i = 0; i < c; i++) copy3(location[b++], velocity[i]);
    // Even and odd clasp points lie on opposite sides of the tube. The path goes through six rings
    // along the even side, turns between 10 and 11, and returns along the odd side.
    static const int clasp_order[clasp_used] = {0, 2, 4, 6, 8, 10, 11, 9, 7, 5, 3, 1};
    for (int k : clasp_order) copy3(location[b++], s.clasp[k]);
    for (int i = c - 1; i >= 0; i--) copy3(location[b++], acceleration[i]);
    number_of_beads = b;
    fix_numbering();
    // The total is 2c + 12, so m falls on clasp point 11. With c = 50, n = 112 and m = 56: beads 0
    // and 111 are the closing ends, 55 and 56 the clasp's turn. Both places are pinched, less so
    // for the next two pairs.
    const int n = b, m = n / 2;
    fix_companion_locations(0, n - 1, 0.375);
    fix_companion_locations(1, n - 2, 0.25);
    fix_companion_locations(2, n - 3, 0.125);
    fix_companion_locations(m, m - 1, 0.375);
    fix_companion_locations(m + 1, m - 2, 0.25);
    fix_companion_locations(m + 2, m - 3, 0.125);
}

void construct_satellite(const char* kind, int count, double radius) {
    if (number_of_components == 0) {
        output_it("nothing loaded\n");
        return;
    }
    // The radius is changed just for this construction, so each return below this point has to put
    // it back.
    const double sradius = par_sradius;
    if (count >= 1) par_sradius = radius;
    // The head display would draw part of the knot and leave the rest unsampled.
    drawing_head_of_knot = false;
    const bool companion = strcmp(kind, "companion") == 0, twin = strcmp(kind, "double") == 0;
    const long long beads = number_of_beads;
    // An early estimate from the present bead count, made before anything is altered;
    // sampling_fits checks the real sample counts later.
    const bool room = 2 * beads + (companion ? 20 : 0) <= max_number_beads;
    if (twin && 2LL * number_of_components > max_number_components) {
        complain("too many components in link to double");
        par_sradius = sradius;
        return;
    }
    if (!room) {
        complain("!not enough space to construct knot");
        par_sradius = sradius;
        return;
    }
    if (number_of_components == 1)
        satellite_of_knot(companion, twin);
    else if (number_of_components <= most_link_components)
        satellite_of_link(kind, count, radius);
    else
        complain("!too many components");
    par_sradius = sradius;
}

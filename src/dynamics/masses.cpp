// masses.cpp — the per-bead reciprocal masses behind the `rmass` command.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "dynamics/relax.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "model/arrays.h"

// Keeps the array of per-bead reciprocal masses: it fills them by bead range, by component part or
// by position against the utility sphere, combines them with their neighbours' values, and lists
// or saves them. The setters write straight into mass, while rmasses_on is a separate switch that
// rmasses_changed turns into the choice of the function giving each bead's next position. Whoever
// changes the switch calls rmasses_changed afterwards for that choice to follow at once. A value
// of 1 is what resets restore and what the short listing leaves out.
bool save_rmasses = false;
int rmasses_on = 0;
int rmasses_jitter = 0;

void reset_masses() {
    rmasses_on = 0;
    rmasses_jitter = 0;
    if (number_of_beads >= 2) set_rmasses_by_bead(0, number_of_beads - 1, 1.0);
}

void set_rmasses_by_bead(int from, int to, double value) {
    // the arrays keep spare slots past the last bead, so number_of_beads itself is a valid index
    from = std::clamp(from, 0, number_of_beads);
    to = std::clamp(to, 0, number_of_beads);
    // Clamping comes before the swap, so reversed and overshooting bounds both work: with 10
    // beads, 12 and 3 become 10 and 3, then 3 to 10.
    if (from > to) std::swap(from, to);
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "setting rmasses of beads #%d to #%d to %f\n", from, to, value);
        output_it(output_buffer);
    }
    if (!mass) return;
    for (int b = from; b <= to; b++) mass[b] = value;
}

void set_rmasses_by_component(const char* word, int c1, int c2, double value) {
    int lo, hi;
    // A negative number for either component means the last one. With no components that gives -1,
    // which the range check below turns into a complaint.
    if (c1 < 0 || c2 < 0) {
        lo = hi = number_of_components - 1;
    } else {
        lo = std::min(c1, c2);
        hi = std::max(c1, c2);
    }
    if (lo < 0 || hi >= number_of_components) {
        complain("!bad value for component number");
        return;
    }
    enum { All, Ends, First, Last, Inside, None } which = None;
    const char* name = "";
    if (scom(word, "comp")) which = All, name = "all";
    else if (scom(word, "ends")) which = Ends, name = "end";
    else if (scom(word, "first")) which = First, name = "first";
    else if (scom(word, "last")) which = Last, name = "last";
    else if (scom(word, "inside")) which = Inside, name = "inside";
    if (which == None) return;
    if (par_verbose) {
        char line[200];
        snprintf(line, sizeof line, "setting rmasses of %s beads in components #%d to #%d to value %f.\n", name, lo, hi,
                 value);
        output_it(line);
    }
    for (int c = lo; c <= hi; c++) {
        const FilamentC& l = links[c];
        switch (which) {
        case All:
            for (int b = l.first; b <= l.last; b++) mass[b] = value;
            break;
        case Inside:
            // A closed component has no ends, so all its beads count as inside. An open one
            // running from bead 10 to 14 gets 11, 12 and 13 set.
            if (l.closed)
                for (int b = l.first; b <= l.last; b++) mass[b] = value;
            else
                for (int b = l.first + 1; b < l.last; b++) mass[b] = value;
            break;
        case Ends:
        case First:
        case Last:
            if (l.closed) break;
            if (which != Last) mass[l.first] = value;
            if (which != First) mass[l.last] = value;
            break;
        default: break;
        }
    }
}

namespace {
bool strictly_inside(int b) {
    double r2 = 0, d;
    for (int k = 0; k < 3; k++) {
        d = location[b][k] - utility_sphere_centre[k];
        r2 += d * d;
    }
    // Comparing squares avoids the root. With radius 2, a bead 2 away gives 4 < 4 and counts as
    // outside, as does one with a NaN coordinate.
    return r2 < utility_sphere_radius * utility_sphere_radius;
}
}  // namespace

void set_rmasses_inout_sphere(int inside, double value) {
    for (int b = 0; b < number_of_beads; b++)
        if (strictly_inside(b) == (inside == 1)) mass[b] = value;
    par_dirty = 1;
    output_it("bead rmasses ");
    output_it(inside == 1 ? "in" : "out");
    output_it("side utility sphere set to %f\n", value);
}

void set_bead_masses_inside___OBSOLete(int inside, double value) {
    const double R2 = utility_sphere_radius * utility_sphere_radius;
    for (int b = 0; b < number_of_beads; b++) {
        double r2 = 0, d;
        for (int k = 0; k < 3; k++) {
            d = location[b][k] - utility_sphere_centre[k];
            r2 += d * d;
        }
        // A bead exactly on the surface is set in neither case here, while
        // set_rmasses_inout_sphere counts it as outside.
        if (inside ? r2 < R2 : r2 > R2) mass[b] = value;
    }
    check_for_dirty_labels();
}

void check_for_dirty_labels() {
    if ((special_mode & 1) && (par_label_mode == 1 || par_label_mode == 2)) par_dirty = 1;
}

double mass_average(double a, double b, double c) { return (a + b + c) / 3.0; }
double mass_minimum(double a, double b, double c) { return std::min({a, b, c}); }
double mass_maximum(double a, double b, double c) { return std::max({a, b, c}); }

void function_bead_rmasses_with_neighbours(double (*f)(double, double, double)) {
    if (!prev_bead || !next_bead) return;  // graph mode keeps no neighbour links
    // the results go through the spare buffer so that every bead sees its neighbours' old values
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        for (int b = l.first; b <= l.last; b++) {
            const bool open = !l.closed;
            // An open end stands in for its own missing neighbour: averaging an end of mass 0
            // beside a bead of mass 1 gives (0 + 0 + 1) / 3, about 0.333.
            const double prev = open && b == l.first ? mass[b] : mass[prev_bead[b]];
            const double next = open && b == l.last ? mass[b] : mass[next_bead[b]];
            spare_bead_buffer[b][0] = f(prev, mass[b], next);
        }
    }
    // This pass covers every bead, so the components together must cover them too, or stale buffer
    // values become masses. The first slot of each spare entry is overwritten, including any
    // positions rmsgo_start stored there.
    for (int b = 0; b < number_of_beads; b++) mass[b] = spare_bead_buffer[b][0];
    check_for_dirty_labels();
}

void rmass_list(int component, int npar, int mode) {
    int lo = 0, hi = number_of_components - 1;
    if (npar == 2) {
        if (component < 0 || component >= number_of_components) {
            complain("!no component `%d'", component);
            return;
        }
        lo = hi = component;
    }
    char line[80];
    for (int c = lo; c <= hi; c++)
        for (int b = links[c].first; b <= links[c].last; b++) {
            // Mode 1 prints bare values, mode 0 prints every bead with its number, and other modes
            // print only the beads whose mass is not exactly 1.
            if (mode == 1) snprintf(line, sizeof line, "%f\n", mass[b]);
            else if (mode == 0 || mass[b] != 1.0) snprintf(line, sizeof line, "rmass %d %f\n", b, mass[b]);
            else continue;
            output_it(line);
        }
}

void rmasses_changed() {
    // choose_integrator sets the same pointer again during a knot step for force types 1, 2 and
    // 64, so this choice lasts only under other types.
    pfun_get_test_location = rmasses_on ? get_test_location_massive : get_test_location;
    check_for_dirty_labels();
}

void set_rmasses_off() {
    rmasses_on = 0;
    if (par_verbose) output_it("disabling bead r-masses disabled\n");
}

void write_rmasses() {
    if (refuse_file_writing("rmass write")) return;
    FILE* f = nullptr;
    if (!open_file("brmasses.txt", "w", &f)) return;
    for (int b = 0; b < number_of_beads; b++) fprintf(f, "rmass %d %f\n", b, mass[b]);
    // Closing flushes the buffered lines, so a full disk may show up only here; the success
    // message waits for it.
    if (fclose(f) != 0) return;
    output_it("Bead masses written to file `brmasses.txt'.\n");
}

void rmasses_for_open_components() {
    // all beads back to 1, then the open components' ends held, or r-masses off when none is open
    set_rmasses_by_bead(0, number_of_beads - 1, 1.0);
    rmasses_changed();
    if (!all_components_closed()) set_rmasses_by_component("ends", 0, number_of_components - 1, 0.0);
    else set_rmasses_off();
    // The second call is needed because set_rmasses_off may have cleared rmasses_on since the
    // first.
    rmasses_changed();
}

void reset_mass_saving() {
    save_rmasses = false;
}

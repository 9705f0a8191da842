// resample.cpp — `nbeads` and `deform`.
#include "construct/resample.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/components.h"

int deform_twist_fixing = 0;
int deform_stored_nbeads = 0;

namespace {

int nbeads_notices = 0;

// a bead count far out of range stays out of range without overflowing
int clamp_count(long long n) { return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : static_cast<int>(n); }

// every bead = a weight of one array plus b weight of the other
void blend(double (*from)[3], double (*to)[3], double t) {
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) location[b][k] = (1 - t) * from[b][k] + t * to[b][k];
}

// the current knot can take the stored shape's bead count
bool stored_shape_reachable() {
    if (deform_stored_nbeads < 1) return false;
    if (number_of_beads == deform_stored_nbeads) return true;
    return number_of_components == 1 && deform_stored_nbeads >= 2 && deform_stored_nbeads <= max_number_beads;
}

}  // namespace

int change_number_of_beads(const char* word, int n) {
    if (number_of_components != 1) {
        complain("!command only works for proper knots");
        return 0;
    }
    saveForUndo();
    if (word[0] == '+' || word[0] == '-') {
        const long long change = word[1] == '\0' ? (word[0] == '+' ? 1 : -1) : strtoll(word, nullptr, 10);
        n = clamp_count(change + number_of_beads);
    }
    if (n == number_of_beads) {
        if (par_verbose) complain("!knot already has that many beads");
        return 0;
    }
    if (n < 2 || n > max_number_beads) {
        complain("!bad value (%d) for new number of beads", n);
        return 0;
    }
    const int m = number_of_beads;
    for (int i = 0; i < n; i++) {
        const double t = static_cast<double>(m) * i / n;
        const int j = static_cast<int>(t);
        const int k = (j + 1) % m;
        const double f = t - j;
        for (int c = 0; c < 3; c++) velocity[i][c] = (1 - f) * location[j][c] + f * location[k][c];
    }
    std::swap(location, velocity);
    number_of_beads = n;
    links[0].first = 0;
    links[0].last = n - 1;
    fix_next_prev_numbering();
    reset_stuff_for_new_knot();
    open_close_component(1, "all", "", 0, 0, 0, 1);
    return 1;
}

void new_change_number_of_beads(char* word, int n, double f) {
    if (nbeads_notices < 4) {
        nbeads_notices++;
        output_it("*** this command is obsolete, use `refine nbeads' instead as\n");
        output_it("    (it works with links)\n");
    }
    if (scom(word, "mult")) {
        n = round_to_long(f * number_of_beads);
    } else if (strchr(word, ':') != nullptr) {
        int A, B, C, D;
        if (sscanf(word, "%d:%d:%d:%d", &A, &B, &C, &D) != 4) {
            complain("!bad usage of command");
            return;
        }
        if (B < 1) {
            complain("!bad value (%d) for B!", B);
            return;
        }
        char text[120];
        snprintf(text, sizeof text, "%d %d %d %d\n", A, B, C, D);
        output_it(text);
        if (A % B != C) return;
        n = clamp_count(static_cast<long long>(D) + number_of_beads);
        snprintf(word, command_word_size, "%d", n);
    }
    change_number_of_beads(word, n);
}

// the current positions become the stored shape and the knot is emptied
void deform_store_shape() {
    std::swap(location, acceleration);
    par_zero_vel_acc_upon_reset = 0;
    deform_stored_nbeads = number_of_beads;
    number_of_components = 0;
    number_of_beads = 0;
    fix_next_prev_numbering();
    par_dirty = 1;
}

// "store", then the file in the knot's place; a file that will not load brings the knot back as it was
// (the store empties the knot, and a failed load must not lose it)
bool deform_store_and_load(const std::function<bool()>& load) {
    const int components = number_of_components, beads = number_of_beads;
    const int stored_before = deform_stored_nbeads, zvareset = par_zero_vel_acc_upon_reset;
    deform_store_shape();
    // the spare position arrays are the loader's to use (and array growth zeroes them): keep the shape aside
    std::vector<double> shape(static_cast<size_t>(beads) * 3);
    for (int b = 0; b < beads; b++)
        for (int k = 0; k < 3; k++) shape[static_cast<size_t>(b) * 3 + k] = acceleration[b][k];
    if (!load()) {
        for (int b = 0; b < beads; b++)
            for (int k = 0; k < 3; k++) location[b][k] = shape[static_cast<size_t>(b) * 3 + k];
        number_of_components = components;
        number_of_beads = beads;
        deform_stored_nbeads = stored_before;
        par_zero_vel_acc_upon_reset = zvareset;
        fix_next_prev_numbering();
        return false;
    }
    for (int b = 0; b < beads; b++)
        for (int k = 0; k < 3; k++) acceleration[b][k] = shape[static_cast<size_t>(b) * 3 + k];
    return true;
}

// "interp" with p, or the animation of "go"/"rgo" with the given steps and argument count
void deform_morph(bool interp, bool rgo, int i2, double p, int count, const DeformFrame& frame) {
    if (!stored_shape_reachable()) {
        complain("!no stored shape with this bead count");
        return;
    }
    int steps = count >= 2 || i2 >= 2 ? i2 : 10;
    if (number_of_beads != deform_stored_nbeads && !change_number_of_beads("", deform_stored_nbeads)) return;
    std::swap(location, velocity);
    if (rgo) std::swap(velocity, acceleration);
    if (interp) {
        blend(acceleration, velocity, p);
        frame(1 - p, false);
        par_location_dirty = 1;
        par_dirty = 1;
        return;
    }
    // no steps shows the end shape once; without a view the in-between frames are never seen, so only
    // the end shape is made, unless each frame's twist is to be reported
    if (steps <= 0 || (!doing_graphics && !deform_twist_fixing)) steps = 0;
    for (int s = 0; s <= steps; s++) {
        const double t = steps == 0 ? 1.0 : static_cast<double>(s) / steps;
        blend(velocity, acceleration, t);
        frame(t, doing_graphics != 0);
    }
    if (rgo) std::swap(velocity, acceleration);
    par_location_dirty = 1;
    par_dirty = 1;
}

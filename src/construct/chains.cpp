// chains.cpp — chains of rings, hedgehogs and helices.
#include "construct/chains.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "construct/construct.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "model/components.h"
#include "model/dictionary.h"
#include "model/knot_metadata.h"

// Builds new components from formulas: closed chains of rings, random closed polygons and helices.
// construct_chain, the hedgehog that takes a bead count, and construct_helix share one order:
// check the arguments, ask check_new_beads_comps_okay for room, and only then call
// clear_for_construction, so a refusal leaves the knot alone. They then write straight into
// location behind the last bead and register the result as components. Where there is a count
// argument, it tells how many arguments were given; the rest take defaults.
double helix_inner_radius = 0, helix_outer_radius = 0, helix_rise = 0, helix_turns = 0, helix_A = 0, helix_B = 0;

namespace {

bool warned_about_half_twists = false;

// replaces the knot when new constructions replace it
void clear_for_construction() {
    // Saved before the old knot goes, so undo can bring it back; with par_new off the new
    // components join the ones already there.
    saveForUndo();
    if (par_new) delete_knot_component(0, "all", 1);
}

struct Spine {
    double v[3];
    double key;
};

bool spine_comp(const Spine& a, const Spine& b) { return a.key > b.key; }

}  // namespace

void construct_ring(const double* centre, const double* axis, double radius, int n) {
    double a[3], b[3];
    perp_vector(a, axis);
    cross(b, a, axis);
    normalize_vector(a, a);
    normalize_vector(b, b);
    for (int k = 0; k < 3; k++) a[k] *= radius, b[k] *= radius;
    const int first = number_of_beads;
    for (int j = 0; j < n; j++) {
        const double t = 2 * M_PI * j / n;
        double* p = location[first + j];
        for (int k = 0; k < 3; k++) p[k] = centre[k] + std::cos(t) * a[k] + std::sin(t) * b[k];
        if (j > 0 && equal_vector(p, location[first + j - 1])) output_it("zero length cylinder in `construct_ring'!!!\n");
    }
    FilamentC& l = links[number_of_components];
    l.first = first;
    l.last = first + n - 1;
    l.closed = 1;
    l.name[0] = '\0';
    number_of_beads += n;
    number_of_components++;
    fix_next_prev_numbering_in_component(number_of_components - 1);
}

void construct_chain(int n, int ringbeads, double halftwists, double angle, int count) {
    int size = 9;
    if (count == 0) n = 12;
    if (count >= 1 && n < 4) {
        complain("!can't make a chain with %d components", n);
        return;
    }
    if (count >= 2) {
        size = ringbeads;
        if (size <= 3) {
            complain("!can't make chains with %d beads in each ring", size);
            return;
        }
    }
    double tilt = M_PI / 2;
    if (count >= 4) tilt += angle * M_PI / 180;
    if (count < 3) halftwists = 0;
    if (halftwists != std::floor(halftwists) && !warned_about_half_twists) {
        output_it("non-integral number of half-twists may cause weirdness!\n");
        warned_about_half_twists = true;
    }
    // Ring axes must agree, up to sign, after a full trip round. Each step turns a quarter turn
    // plus a share of the twist; with n = 5 and no twist the extra 0.5 makes it 108 degrees, and 5
    // steps give 540, three half turns.
    if (n % 2 == 1) halftwists += 0.5;
    // Multiplied as long long and capped, so a huge request reaches the check as INT_MAX rather
    // than as an overflowed number.
    const long long need = static_cast<long long>(n) * size;
    if (!check_new_beads_comps_okay(need > INT_MAX ? INT_MAX : static_cast<int>(need), n, par_new)) return;
    clear_for_construction();
    const double increment = halftwists * M_PI / n + M_PI / 2;
    // 2 * par_chain_D * sin(pi / n) is the distance between neighbouring centres, so par_chain_d
    // sets the ring radius as a fraction of it.
    const double radius = 2 * par_chain_d * par_chain_D * std::sin(M_PI / n);
    for (int k = 0; k < n; k++) {
        const double u[3] = {std::cos(k * 2 * M_PI / n), std::sin(k * 2 * M_PI / n), 0};
        double centre[3], axis[3];
        for (int i = 0; i < 3; i++) {
            centre[i] = par_chain_D * u[i];
            axis[i] = std::cos(tilt) * u[i];
        }
        axis[2] += std::sin(tilt);
        construct_ring(centre, axis, radius, size);
        tilt += increment;
    }
    if (par_autocolour_upon_loading) autocolour_it();
    reset_stuff_for_new_knot();
    metasClassic.clear();
    par_location_dirty = 1;
    par_dirty = 1;
}

void hedgehog(double length, double (*positions)[3], int spines) {
    std::vector<Spine> entries;
    entries.reserve(2 * static_cast<size_t>(spines));
    for (int s = 0; s < spines; s++) {
        double v[3];
        random_unit_vector(v);
        const double k1 = rand_uniform(), k2 = rand_uniform();
        entries.push_back({{length * v[0], length * v[1], length * v[2]}, k1});
        entries.push_back({{-length * v[0], -length * v[1], -length * v[2]}, k2});
    }
    // Sorting by random keys shuffles the steps, which were added in opposite pairs.
    std::stable_sort(entries.begin(), entries.end(), spine_comp);
    for (int k = 0; k < 3; k++) positions[0][k] = 0;
    // Each step has its opposite in the list, so all of them sum to zero. Step 0 is left out here
    // because the closing edge, from the last bead back to the first, supplies it.
    for (size_t i = 1; i < entries.size(); i++)
        for (int k = 0; k < 3; k++) positions[i][k] = positions[i - 1][k] + entries[i].v[k];
}

void hedgehog(int n, double length, int count) {
    if (par_debug_mode) printf("hh: %d %f %d\n", n, length, count);
    if (count == 0) n = par_Ntorus;
    if (count <= 1) length = 1.0;
    if (n < 6) complain("alarming number (%d) of vertices requested", n);
    // Steps come in opposite pairs, so an odd count is rounded down: 7 gives 6.
    const int beads = n - n % 2;
    if (beads < 2) {
        complain("!too few beads");
        return;
    }
    if (!check_new_beads_comps_okay(beads, 1, par_new)) return;
    clear_for_construction();
    hedgehog(length, location + number_of_beads, beads / 2);
    add_new_component(beads, 1);
}

void construct_helix(int n, double inner, double outer, double rise, double turns, double A, double B) {
    if (n <= 3) {
        complain("!absurd number (%d) of beads requested", n);
        return;
    }
    helix_inner_radius = inner, helix_outer_radius = outer, helix_rise = rise, helix_turns = turns;
    helix_A = A, helix_B = B;
    // the capacity is known before the knot goes, so a refusal keeps it
    if (!check_new_beads_comps_okay(n, 1, par_new)) return;
    clear_for_construction();
    char name[300];
    if (inner != outer)
        snprintf(name, sizeof name, "helix %f/%f %f %f", inner, outer, rise, turns);
    else
        snprintf(name, sizeof name, "helix %f %f %f", inner, rise, turns);
    // n beads span n - 1 steps, so the last one lands on the full angle and the outer radius; n >
    // 3 keeps m above zero.
    const int m = n - 1;
    for (int i = 0; i < n; i++) {
        const double theta = i * turns * 2 * M_PI / m;
        const double rho = inner + (outer - inner) * i / m;
        double* p = location[number_of_beads + i];
        p[0] = rho * std::cos(A * theta);
        p[1] = rho * std::sin(B * theta);
        // Centres the helix on z = 0: rise 2 and 3 turns run from -3 to 3.
        p[2] = rise * theta / (2 * M_PI) - turns * rise / 2;
    }
    add_new_component(n, 0);
    name_the_knot(name);
}

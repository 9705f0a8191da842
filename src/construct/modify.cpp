// modify.cpp — bead edits, bending, inversion, re-embeddings, alternating layouts and mangling.
#include "construct/modify.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <string>
#include <utility>

#include "construct/construct.h"
#include "construct/transform.h"
#include "dynamics/energy.h"
#include "dynamics/relax.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/distances.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "invariants/extents.h"
#include "model/arrays.h"
#include "model/iterators.h"

// Edits the bead positions of the loaded knot in place, from single-bead moves to whole-knot maps
// and random turns of arcs. Edits such as snapping, bending and inversion call saveForUndo before
// the first write and mark_moved after the last. The mangle variants are built on
// mangle_knot_once: they keep the earlier positions in spare_bead_buffer and bring them back when
// a result is rejected. That buffer is shared scratch space, also used for crossing flags by the
// alternating layout, so its contents do not survive from one edit to another.
bool addbead_new_component = false;
bool mangle_inside = false;
double mangle_inside_radius = 0;
bool mangle_outside = false;
double mangle_outside_radius = 0;
int over_under = 0;

namespace {

void mark_moved() {
    par_location_dirty = 1;
    par_dirty = 1;
}

void move_usage() {
    output_it("Usage:\n");
    output_it("  mbead BEAD           -- to query location\n");
    output_it("  mbead BEAD to X Y Z  -- absolute move\n");
    output_it("  mbead BEAD DX DY DZ  -- relative move\n");
}

}  // namespace

// ---- bead edits

void add_bead_to_last_component(const char* w1, double x, double y, double z, int npar) {
    if (npar < 3) {
        // The word only sets a flag; the component itself comes into being with the next bead, so
        // no empty component ever exists.
        if (scom(w1, "newcomp"))
            addbead_new_component = true;
        else
            complain("!Unknown option, try: newcomp | x y z");
        return;
    }
    if (npar > 3) {
        complain("!Expecting three numeric arguments");
        return;
    }
    if (!check_new_beads_comps_okay(1, 1, 0)) return;
    const int b = number_of_beads;
    set_vector(location[b], x, y, z);
    // The first bead of an empty knot opens a component even without newcomp. The record starts
    // open, with first at the new bead.
    if (number_of_components == 0 || addbead_new_component) {
        addbead_new_component = false;
        FilamentC& record = links[number_of_components];
        record.first = b;
        record.closed = 0;
        record.name[0] = '\0';
        number_of_components++;
    }
    // The last component ends at the highest bead index, so the bead appended at number_of_beads
    // keeps its range contiguous.
    links[number_of_components - 1].last = b;
    number_of_beads++;
    // The renumbering works on the component just changed, so first, last and the bead count have
    // to be up to date before it.
    fix_next_prev_numbering_in_component(number_of_components - 1);
    par_nbeads = number_of_beads;
    par_ncomps = number_of_components;
    mark_moved();
}

void move_bead(int b, double r1, double r2, double r3, double r4, const char* word, int npar) {
    if (npar == 0) {
        move_usage();
        return;
    }
    if (b < 0 || b >= number_of_beads) {
        complain("!bad value (%d) for bead number (move_bead)", b);
        return;
    }
    if (npar == 1) {
        snprintf(output_buffer, sizeof output_buffer, "bead %d at %f %f %f\n", b, location[b][0], location[b][1],
                 location[b][2]);
        output_it(output_buffer);
        return;
    }
    saveForUndo();
    // The word "to" takes the place of r1, so an absolute move finds its coordinates in r2, r3,
    // r4, whereas a relative one uses r1, r2, r3.
    if (npar == 5 && !strcmp(word, "to")) {
        set_vector(location[b], r2, r3, r4);
    } else if (npar == 4) {
        add_vector2(location[b], r1, r2, r3);
    } else {
        move_usage();
        return;
    }
    mark_moved();
}

bool is_bead_flexible(int b) { return b >= 0 && b < number_of_beads && !is_open_end(b) && next_bead; }

void flex_bead_number(int b) {
    if (b < 0 || b >= number_of_beads) {
        complain("!bad bead number %d", b);
        return;
    }
    if (is_open_end(b)) {
        complain("!bead %d cannot be flexed", b);
        return;
    }
    if (!next_bead || !prev_bead) return;
    const double* p = location[prev_bead[b]];
    const double* n = location[next_bead[b]];
    // p + n - b is the reflection through the midpoint: with neighbours at 0 and 2, a bead at 3
    // goes to -1. The two edge lengths at the bead swap places, so the length of the knot stays
    // the same.
    for (int k = 0; k < 3; k++) location[b][k] = p[k] + n[k] - location[b][k];
    mark_moved();
}

void snap_to_grid(double s, int npar) {
    if (npar == 0) s = 1;
    if (s <= 0) {
        complain("!bad parameter value (%f)", s);
        return;
    }
    saveForUndo();
    // Dividing by s, rounding and multiplying back snaps to the grid: with s 0.5, 1.3 becomes 2.6,
    // then 3, then 1.5. Nearby beads can end on the same grid point.
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) location[b][k] = round_to_long(location[b][k] / s) * s;
    mark_moved();
}

// Direction and length are drawn separately. Undo and the dirty flags are left to the caller.
void jitter_bead(int b, double amount) {
    double d[3];
    random_unit_vector(d);
    const double u = rand_uniform();
    for (int k = 0; k < 3; k++) location[b][k] += d[k] * u * amount;
}

// Without a mass array the factor is 1, which makes this the same as jitter_bead.
void jitter_bead_using_mass(int b, double amount) { jitter_bead(b, amount * (mass ? mass[b] : 1.0)); }

void jitter_knot(double amount) {
    for (int b = 0; b < number_of_beads; b++) {
        if (rmasses_jitter)
            jitter_bead_using_mass(b, amount);
        else
            jitter_bead(b, amount);
    }
}

void jitter_knot(double amount, int given) { jitter_knot(given ? amount : par_close / 3); }

// ---- bending and inversion

void bend_knot(double factor, int npar) {
    // C refers to the global sphere centre, so the move below outlasts this call. It is needed
    // because the bending axis runs from the centre to the origin and has no direction when the
    // two coincide.
    double* C = utility_sphere_centre;
    if (C[0] == 0 && C[1] == 0 && C[2] == 0) {
        output_it("Utility sphere moved away from origin to 0,0,15\n");
        set_vector(C, 0, 0, 15);
    }
    if (npar == 0) factor = 1.1;
    double a[3], b[3], c[3];
    // a is the polar axis from the sphere centre towards the origin, and b and c complete the
    // perpendicular frame. A centre at (0, 0, 15) gives a = (0, 0, -1).
    negate_vector(a, C);
    normalize_vector(a, a);
    perp_vector(b, a);
    normalize_vector(b, b);
    cross(c, a, b);
    saveForUndo();
    for (int k = 0; k < number_of_beads; k++) {
        double d[3];
        sub_vector(d, location[k], C);
        const double q[3] = {dot(d, b), dot(d, c), dot(d, a)};
        const double r = magnitude(q);
        // A bead at the centre has no angle to scale and stays where it is.
        if (r == 0) continue;
        // The distance r is kept and only the angle from the axis is multiplied: 30 degrees
        // becomes 33 with factor 1.1. The clamp stops rounding from pushing the argument of acos
        // outside -1 to 1, which would give NaN.
        double theta = std::acos(std::max(-1.0, std::min(1.0, q[2] / r))) * factor;
        double phi = std::atan2(q[1], q[0]);
        // An angle past pi is rewritten as one on the opposite side of the axis: 170 degrees times
        // 1.1 is 187, which becomes 173 with phi turned by 180. It names the same point.
        if (theta > M_PI) {
            theta = 2 * M_PI - theta;
            phi += M_PI;
        }
        const double st = std::sin(theta), ct = std::cos(theta);
        for (int j = 0; j < 3; j++)
            location[k][j] = C[j] + r * (st * std::cos(phi) * b[j] + st * std::sin(phi) * c[j] + ct * a[j]);
    }
    mark_moved();
}

void moebius() {
    if (number_of_components < 1) return;
    saveForUndo();
    const double* C = utility_sphere_centre;
    const double R = utility_sphere_radius;
    for (int b = 0; b < number_of_beads; b++) {
        double d[3];
        sub_vector(d, location[b], C);
        double m = magnitude(d);
        if (m == 0) m = 1e-9;
        // The new distance is R * R / m, so points on the sphere stay put: with R 2, a bead at
        // distance 4 gets f = 0.25 and lands at distance 1.
        const double f = (R / m) * (R / m);
        for (int k = 0; k < 3; k++) location[b][k] = C[k] + d[k] * f;
    }
    reset_stuff_for_new_knot();
    mark_moved();
}

// ---- alternating layout

namespace {

// Crossing flags per cylinder, indexed by its first bead. They are reached through this pointer
// because the pair callback gets only indices; it is set only while make_link_alternating runs.
int* xings = nullptr;

void mark_crossing_cylinders(int i, int, int j, int) {
    // The test sees x and y alone, so it finds crossings of the projection along z.
    if (intersect_line_segments_2d(location[i], location[next_bead[i]], location[j], location[next_bead[j]])) {
        xings[i] = 1;
        xings[j] = 1;
    }
}

}  // namespace

void make_link_alternating(const char* pattern) {
    if (number_of_components < 1) {
        complain("!nothing to make alternating!");
        return;
    }
    if (!next_bead) return;
    saveForUndo();
    // spare_bead_buffer's slots are three doubles each, so one int per bead always fits
    xings = reinterpret_cast<int*>(spare_bead_buffer);
    // Flattening and clearing the flags must be finished for all beads before the pair scan starts
    // to set flags.
    for (int b = 0; b < number_of_beads; b++) {
        location[b][2] = 0;
        xings[b] = 0;
    }
    for_all_pairs_of_non_adjacent_cylinders(mark_crossing_cylinders);
    over_under = 0;
    const int L = static_cast<int>(strlen(pattern));
    if (par_verbose >= 2) output_it("sequence length is %d\n", L);
    int k = 0;
    for (int c = 0; c < number_of_components; c++) {
        // The last bead of an open component starts no cylinder, so it is left out.
        const int last = links[c].closed ? links[c].last : links[c].last - 1;
        for (int b = links[c].first; b <= last; b++) {
            if (!xings[b]) continue;
            // An 'o' means over and any other letter under; past the end of the pattern each
            // crossing flips the one before. "oou" gives 1, 1, -1, then 1, -1. An empty pattern
            // starts with over, since over_under was reset to 0. The count k runs on from one
            // component to the next.
            if (k < L)
                over_under = pattern[k] == 'o' ? 1 : 0;
            else
                over_under = over_under ? 0 : 1;
            const double z = over_under ? 1 : -1;
            location[b][2] = z;
            // Both ends of the cylinder are set so that it is lifted as a whole rather than
            // tilted.
            location[next_bead[b]][2] = z;
            k++;
        }
    }
    xings = nullptr;
    mark_moved();
}

void make_link_alternating() { make_link_alternating(""); }

// ---- mangling

void embed_on_circle(double R) {
    if (number_of_beads < 1) return;
    // The index runs over the whole knot, so several components share the one circle, each on its
    // own arc.
    const int n = number_of_beads;
    for (int i = 0; i < n; i++) set_vector(location[i], R * std::cos(2 * M_PI * i / n), R * std::sin(2 * M_PI * i / n), 0);
    mark_moved();
}

void copy_spare_bead_buffer_to_location() {
    // Copying instead of swapping leaves the saved positions intact in the spare buffer.
    for (int b = 0; b < number_of_beads; b++) copy_vector(location[b], spare_bead_buffer[b]);
}

bool mangle_knot_once(double maxangle) {
    if (number_of_beads < 1 || !next_bead) return true;
    const int b1 = rand_integer(0, number_of_beads);
    const int c = which_component(b1);
    const int first = links[c].first, last = links[c].last;
    // A closed component of three beads has no b2 that is neither b1 nor a neighbour, so the draw
    // below would never end; with four beads exactly one choice is left. Skipping such a component
    // still reports success.
    if (last - first < 3) return true;
    int b2;
    do {
        b2 = rand_integer(first, last + 1);
    } while (b2 == b1 || b1 == next_bead[b2] || b1 == prev_bead[b2]);
    const double* A = location[b1];
    const double* B = location[b2];
    // Coinciding beads define no line to turn about, so the turn is skipped and the knot stays
    // unchanged.
    if (equal_vector(A, B)) {
        complain("!beads too close to do mangling");
        return true;
    }
    double w[3], u[3], v[3], a[3];
    copy_vector(a, A);
    sub_vector(w, B, A);
    normalize_vector(w, w);
    perp_vector(u, w);
    normalize_vector(u, u);
    cross(v, u, w);
    int start, end;
    const int* step = next_bead;
    // In a closed component either arc between the two beads may turn, and the walking direction
    // from b1 decides which. In an open one only the stretch between the lower and higher index
    // turns, so the end pieces stay fixed.
    if (links[c].closed) {
        if (rand_uniform() < 0.5) step = prev_bead;
        start = b1, end = b2;
    } else {
        start = std::min(b1, b2), end = std::max(b1, b2);
    }
    const double alpha = rand_real(-maxangle, maxangle);
    // the positions before the turn, to put back when the ring turns out broken
    for (int k = first; k <= last; k++) copy_vector(spare_bead_buffer[k], location[k]);
    const int bound = last - first + 1;
    int k = step[start], walked = 0;
    while (k != end) {
        // A sound ring reaches end within the component's bead count. Without this bound a damaged
        // one could loop forever or drag in beads of another component.
        if (++walked > bound || k < first || k > last) {
            for (int j = first; j <= last; j++) copy_vector(location[j], spare_bead_buffer[j]);
            complain("!broken neighbour ring in component %d, mangling stopped", c);
            return false;
        }
        double d[3];
        sub_vector(d, location[k], a);
        // In this frame z runs along the axis and r is the distance from it; only phi changes. The
        // two axis beads are not visited and would not move anyway, so every edge of the component
        // keeps its length.
        const double x = dot(d, u), y = dot(d, v), z = dot(d, w);
        const double r = std::sqrt(x * x + y * y), phi = std::atan2(y, x) + alpha;
        for (int j = 0; j < 3; j++) location[k][j] = a[j] + r * std::cos(phi) * u[j] + r * std::sin(phi) * v[j] + z * w[j];
        k = step[k];
    }
    mark_moved();
    return true;
}

int mangle_knot_once_safely(double maxangle) {
    // The whole knot has to be saved here, because mangle_knot_once saves only the component it
    // turns and the swap below exchanges the positions of all beads.
    copy_location_to_spare_bead_buffer();
    mangle_knot_once(maxangle);
    if (check_if_safe()) return 1;
    std::swap(location, spare_bead_buffer);
    return 0;
}

void mangle_knot_minimize_E_MD(int n, double angle, int nargs) {
    if (nargs < 1) n = 100;
    if (nargs < 2) angle = 1;
    const double maxangle = angle * M_PI / 180;
    double E = MD_energy();
    // The saved positions must equal the current ones whenever a round starts, hence this copy and
    // the one closing each round.
    copy_location_to_spare_bead_buffer();
    for (int i = 0; i < n; i++) {
        if (i % 5000 == 4999) output_it("*");
        // a refused mangle leaves the knot as it was and counts as a pass all the same
        mangle_knot_once(maxangle);
        const double e = MD_energy();
        // An equal energy is rejected as well, so E falls strictly with each accepted turn.
        if (e >= E)
            std::swap(location, spare_bead_buffer);
        else
            E = e;
        // After a rejection the spare buffer holds the discarded positions, so it has to be filled
        // afresh.
        copy_location_to_spare_bead_buffer();
    }
}

namespace {

void report_mangle_constraints() {
    if (!mangle_inside && !mangle_outside) {
        output_it("mangling freely\n");
        return;
    }
    std::string text = "mangling ";
    char part[120];
    if (mangle_inside) {
        snprintf(part, sizeof part, "inside a sphere of radius %f ", mangle_inside_radius);
        text += part;
        if (mangle_outside) text += "and ";
    }
    if (mangle_outside) {
        snprintf(part, sizeof part, "outside a sphere of radius %f ", mangle_outside_radius);
        text += part;
    }
    text += "\n";
    output_it(text);
}

}  // namespace

void mangle_knot(const char* w1, double value, int minemd_n, double minemd_angle, int n, double angle, int drawperiod,
                 int centreperiod, int safe, int npar) {
    // The constraints are handled before the test for a loaded knot, so they can be set while none
    // is there.
    if (scom(w1, "inside") || scom(w1, "outside")) {
        bool& on = w1[0] == 'i' ? mangle_inside : mangle_outside;
        double& radius = w1[0] == 'i' ? mangle_inside_radius : mangle_outside_radius;
        // A value of 0 or less switches the constraint off and leaves its radius as it was.
        on = value > 0;
        if (on) radius = value;
        report_mangle_constraints();
        return;
    }
    if (number_of_components < 1) {
        complain("!nothing to mangle");
        return;
    }
    // One snapshot covers the whole run, so a single undo takes back all n turns.
    saveForUndo();
    if (scom(w1, "minemd")) {
        // npar counts the keyword too, while the callee counts only the numbers after it.
        mangle_knot_minimize_E_MD(minemd_n, minemd_angle, npar - 1);
        return;
    }
    double degrees = 180;
    // Arguments are positional, so npar tells which were given; the others get their defaults
    // here, whatever values were passed in.
    if (npar == 0) n = 1;
    if (npar >= 2) degrees = angle;
    if (npar < 3) drawperiod = 0;
    if (npar < 4) centreperiod = 0;
    if (npar < 5) safe = 0;
    const double maxangle = degrees * M_PI / 180;
    const bool constrained = mangle_inside || mangle_outside;
    int successes = 0;
    for (int k = 0; k < n; k++) {
        if (constrained) copy_location_to_spare_bead_buffer();
        if (safe) {
            copy_location_to_spare_bead_buffer();
            if (!mangle_knot_once(maxangle)) return;
            if (check_if_safe())
                successes++;
            else
                std::swap(location, spare_bead_buffer);
        } else if (!mangle_knot_once(maxangle)) {
            return;
        }
        // A positive period centres after each full group of turns: 10 acts at k = 9, 19 and so
        // on. A negative one centres once, after the loop.
        if (centreperiod > 0 && k % centreperiod == centreperiod - 1) centre_link();
        if (constrained) {
            double outer = 0, inner = 0;
            // The extent is measured after any centring, so the shift counts towards the
            // constraint.
            find_link_extent(outer, inner);
            if ((mangle_inside && outer > mangle_inside_radius) || (mangle_outside && inner < mangle_outside_radius))
                copy_spare_bead_buffer_to_location();
        }
        (void)drawperiod;  // frames are drawn by the view while a window is open
    }
    if (centreperiod < 0) centre_link();
    if (safe && par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "%d of %d succeeded.\n", successes, n);
        output_it(output_buffer);
    }
}

// Only the switches are cleared; the radii have no effect while these are off.
void modify_init() {
    mangle_inside = false;
    mangle_outside = false;
}

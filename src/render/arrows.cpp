// arrows.cpp — orientation arrows along the smooth tubes.
#include "render/arrows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "scene/solids.h"
#include "graphics/graphics.h"

namespace {
// the shape and spacing at start and after a reset
struct ArrowSettings {
    double b0 = 0.1, b1 = 2.0, h0 = 0.2, h1 = 4.0, o0 = -0.1, o1 = 0.0;
    int slices = 12, stacks = 5, N = 30, cap = 0;
};
// Both the initial values of the globals and set_defaults read this one object, so a default is
// changed in one place.
constexpr ArrowSettings defaults{};
}  // namespace

double oarrow_b0 = defaults.b0, oarrow_b1 = defaults.b1, oarrow_h0 = defaults.h0, oarrow_h1 = defaults.h1,
       oarrow_o0 = defaults.o0, oarrow_o1 = defaults.o1;
int oarrow_slices = defaults.slices, oarrow_stacks = defaults.stacks, oarrow_N = defaults.N, oarrow_cap = defaults.cap;
unsigned oarrow_list = 0;
int remake_oarrow_list = 1;

namespace {
// Leaves remake_oarrow_list alone; the callers mark the list for rebuilding.
void set_defaults() {
    oarrow_b0 = defaults.b0;
    oarrow_b1 = defaults.b1;
    oarrow_h0 = defaults.h0;
    oarrow_h1 = defaults.h1;
    oarrow_o0 = defaults.o0;
    oarrow_o1 = defaults.o1;
    oarrow_slices = defaults.slices;
    oarrow_stacks = defaults.stacks;
    oarrow_N = defaults.N;
    oarrow_cap = defaults.cap;
}

// the unit direction of the component at bead b (zero where neighbours coincide)
void direction_at(int b, const FilamentC& f, double d[3]) {
    const int next = next_bead[b], prev = prev_bead[b];
    const double* from = location[prev];
    const double* to = location[next];
    // An open component has no neighbour beyond its ends, so there the difference is taken to the
    // bead itself; inside, it spans both neighbours: from (0,0,0) to (2,0,0) gives (1,0,0).
    if (!f.closed && b == f.first) from = location[b];
    if (!f.closed && b == f.last) to = location[b];
    for (int k = 0; k < 3; k++) d[k] = to[k] - from[k];
    normalize_vector(d, d);
}

void place_arrow(const double* p, const double* d) {
    GraphicsServices& g = graphics();
    g.push_matrix();
    // Moving before turning makes the cone turn about p, and the offset inside the list then runs
    // along d.
    g.translate(p[0], p[1], p[2]);
    double a[3], e[3];
    make_orthonormal_triad(a, e, d);
    rotate_xyz_to_triad(a, e, d);
    g.call_list(oarrow_list);
    g.pop_matrix();
}
}  // namespace

void init_orientation_arrows() {
    set_defaults();
    remake_oarrow_list = 1;
}

void make_list_oarrow() {
    // Returning before the flag is cleared keeps the rebuild pending until there are graphics.
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    remake_oarrow_list = 0;
    const double s = par_sradius;
    // With par_sradius 0.5 and the defaults, the base radius is 0.1 + 2.0 * 0.5 = 1.1, the height
    // 2.2 and the offset -0.1.
    const double base = oarrow_b0 + oarrow_b1 * s;
    g.begin_list(&oarrow_list);
    // This shift is recorded in the list and is undone by place_arrow's pop_matrix.
    g.translate(0, 0, oarrow_o0 + oarrow_o1 * s);
    solidCone(base, oarrow_h0 + oarrow_h1 * s, oarrow_slices, oarrow_stacks);
    if (oarrow_cap) {
        const double down[3] = {0, 0, -1};
        g.normal(down);
        g.begin_primitive(1);
        for (int k = 0; k < oarrow_slices; k++) {
            // The rim starts a quarter turn round, at (0, base, 0); with 12 slices the vertices
            // are 30 degrees apart.
            const double t = M_PI / 2 + k * 2 * M_PI / oarrow_slices;
            const double v[3] = {base * cos(t), base * sin(t), 0};
            g.vertex(v);
        }
        g.end_primitive();
    }
    g.end_list();
}

void set_orientation_arrow(const char* word, double x, double y, int n, int, int npar) {
    bool rebuild = true;
    if (scom(word, "base")) {
        oarrow_b0 = x;
        oarrow_b1 = y;
    } else if (scom(word, "height")) {
        oarrow_h0 = x;
        oarrow_h1 = y;
    } else if (scom(word, "offset")) {
        oarrow_o0 = x;
        oarrow_o1 = y;
    } else if (scom(word, "slices")) {
        oarrow_slices = n < 3 ? 2 : std::min(n, 50);
    } else if (scom(word, "stacks")) {
        // a cone needs at least one ring
        oarrow_stacks = std::clamp(n, 1, 20);
    } else if (scom(word, "N")) {
        // At least 1, because draw_orientation_arrows steps back by this number and would not end
        // with 0. The spacing is read at drawing time, so the cone need not be rebuilt.
        oarrow_N = n < 2 ? 1 : n;
        rebuild = false;
    } else if (scom(word, "cap")) {
        oarrow_cap = n;
    } else if (scom(word, "reset") || scom(word, "init")) {
        set_defaults();
    } else {
        rebuild = false;
    }
    if (rebuild) remake_oarrow_list = 1;
    if (npar >= 1) {
        par_dirty = 1;
        return;
    }
    snprintf(output_buffer, sizeof output_buffer,
             "b0 = %f, b1 = %f, h0 = %f, h1 = %f, o0 = %f, o1 = %f\nslices = %d, stacks = %d, N = %d ", oarrow_b0,
             oarrow_b1, oarrow_h0, oarrow_h1, oarrow_o0, oarrow_o1, oarrow_slices, oarrow_stacks, oarrow_N);
    output_it(output_buffer);
    output_it(oarrow_cap ? "cap = true\n" : "cap = false\n");
}

void draw_orientation_arrows(int c) {
    if (!doing_graphics || c < 0 || c >= number_of_components) return;
    // place_arrow calls the list as it stands, so a pending rebuild has to come first.
    if (remake_oarrow_list) make_list_oarrow();
    const FilamentC& f = links[c];
    // Counting back from the last bead puts an arrow at the end of the component whatever its
    // length: beads 0 to 99 with oarrow_N 30 give 99, 69, 39 and 9.
    for (int b = f.last; b >= f.first; b -= oarrow_N) {
        double d[3];
        direction_at(b, f, d);
        place_arrow(location[b], d);
    }
}

void draw_orientation_arrow(const double* p, const double* d) {
    if (doing_graphics) place_arrow(p, d);
}

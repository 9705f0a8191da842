// beads.cpp — beads, knobs, clusters and the subdivided icosahedron.
#include "render/beads.h"

#include <cmath>
#include <cstdio>

#include "dynamics/forces.h"
#include "foundation/colours.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/materials.h"
#include "scene/specials.h"
#include "graphics/graphics.h"

// Draws beads as placed copies of one compiled shape, and feeds the triangles of a subdivided
// icosahedron to a drawing function. The shape is rebuilt lazily: a reset marks it stale, and the
// bead functions call build_if_needed before bead_at replays it at a position and radius. For the
// icosahedron, the icosahedron overloads start the clock and walk the twenty faces while
// icosahedron_aux recurses into each. Drawer, start time, time limit and normals switch are shared
// file variables, so one subdivision has to finish before another begins.
unsigned bead_dlist = 0;
unsigned point_colour = 0xffffffff;
bool bead_dlist_valid = false;

namespace {
// The facet counts count for nothing while the list is current. After a reset, whichever caller
// comes first decides them: draw_bead for a bead number asks for 24 by 24, the others here for 15
// by 15, and all later beads share that shape.
void build_if_needed(int slices, int stacks) {
    if (!bead_dlist_valid) make_bead_dlist(slices, stacks);
}

// The list must be built before this runs. Scaling is issued after the translation, so it acts on
// the shape alone and leaves the centre where it is: with p = (2, 0, 0) and r = 0.5, the unit
// sphere's point (1, 0, 0) lands at (2.5, 0, 0).
void bead_at(const double* p, double r) {
    GraphicsServices& g = graphics();
    g.push_matrix();
    g.translate(p[0], p[1], p[2]);
    g.scale(r, r, r);
    g.call_list(bead_dlist);
    g.pop_matrix();
}

void (*icos_func)(double*, double*, double*) = icos_tri;
double icos_start = 0, icos_limit = 1e7;
bool icos_normals = false;

// a regular icosahedron on the unit sphere and its faces
const double icos_x = 0.525731112119133606, icos_z = 0.850650808352039932;
// At level 0 the drawer gets pointers straight into this table, so a drawer must not write to its
// corners.
double icosahedron_vertex[12][3] = {
    {-icos_x, 0, icos_z}, {icos_x, 0, icos_z},  {-icos_x, 0, -icos_z}, {icos_x, 0, -icos_z},
    {0, icos_z, icos_x},  {0, icos_z, -icos_x}, {0, -icos_z, icos_x},  {0, -icos_z, -icos_x},
    {icos_z, icos_x, 0},  {-icos_z, icos_x, 0}, {icos_z, -icos_x, 0},  {-icos_z, -icos_x, 0}};
const int icosahedron_index[20][3] = {{0, 4, 1},  {0, 9, 4},  {9, 5, 4},  {4, 5, 8},  {4, 8, 1},
                                      {8, 10, 1}, {8, 3, 10}, {5, 3, 8},  {5, 2, 3},  {2, 7, 3},
                                      {7, 10, 3}, {7, 6, 10}, {7, 11, 6}, {11, 0, 6}, {0, 1, 6},
                                      {6, 1, 10}, {9, 0, 11}, {9, 11, 2}, {9, 2, 5},  {7, 2, 11}};

// The midpoint of a chord lies inside the sphere, so it is pushed out to length 1. Opposite points
// have their midpoint at the origin; the length test then leaves zeros instead of dividing by
// zero.
void midpoint_on_sphere(double* out, const double* a, const double* b) {
    double l = 0;
    for (int i = 0; i < 3; i++) {
        out[i] = (a[i] + b[i]) / 2;
        l += out[i] * out[i];
    }
    l = sqrt(l);
    if (l > 0)
        for (int i = 0; i < 3; i++) out[i] /= l;
}
}  // namespace

// No material is bound here, so the bead takes whichever one is current.
void draw_bead(double* p, double r) {
    if (!doing_graphics) return;
    build_if_needed(15, 15);
    bead_at(p, r);
}

void draw_bead(int b, double r, double*) {
    if (!doing_graphics || b < 0 || b >= number_of_beads) return;
    bind_material(bead_slot);
    build_if_needed(24, 24);
    bead_at(location[b], r);
}

void make_bead_dlist(int slices, int stacks) {
    if (slices == 0) {
        graphics().compile_cube(&bead_dlist, 1.0);
    } else {
        // Out-of-range counts are clamped, not refused: slices 3 becomes 5 and 100 becomes 60.
        // Negative slices also give 5, since exactly 0 is what selects the cube.
        slices = slices < 6 ? 5 : (slices > 60 ? 60 : slices);
        stacks = stacks < 7 ? 6 : (stacks > 60 ? 60 : stacks);
        graphics().compile_sphere(&bead_dlist, slices, stacks);
    }
    bead_dlist_valid = true;
    // a reset marks the list stale, so the next bead rebuilds the default one
    CommonUtilities::addResetCallback(resetBeadDlist, "resetBeadDlist");
}

// Clears the flag but keeps the id in bead_dlist, so the rebuild is handed the same id again.
void resetBeadDlist() { bead_dlist_valid = false; }

void draw_the_beads_fancy(int c) {
    if (!doing_graphics || c < 0 || c >= number_of_components) return;
    build_if_needed(15, 15);
    bind_material(bead_slot);
    // The range is inclusive. With first = 10, last = 40 and a head limit of 5, drawing ends at
    // bead 16, seven beads in all.
    int last = links[c].last;
    if (drawing_head_of_knot && links[c].first + drawing_head_limit + 1 < last)
        last = links[c].first + drawing_head_limit + 1;
    for (int b = links[c].first; b <= last; b++) {
        // A stop request ends this component's loop between two beads; the overload for all
        // components still visits the rest, and each tests the request again.
        if (knot_drawing_stop && knot_drawing_stop->after()) return;
        // while sketching, beads above the sketching plane look nearer, those below farther
        const double f = sketching_knot ? (location[b][2] > 0 ? 1.1 : 1 / 1.1) : 1.0;
        bead_at(location[b], par_bradius * f);
    }
}

void draw_the_beads_fancy() {
    for (int c = 0; c < number_of_components; c++)
        if (!(links[c].flags & 2)) draw_the_beads_fancy(c);
}

void draw_beads_as_points() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    // Lighting is off so that the points show the packed colour unshaded, and it is switched on
    // again afterwards whatever its state was before.
    g.enable(GLCapability::lighting, false);
    set_colour(point_colour);
    g.begin_more_primitive(1);
    for (int b = 0; b < number_of_beads; b++) g.vertex(location[b]);
    g.end_primitive();
    g.enable(GLCapability::lighting, true);
}

namespace {
// hands the direction towards the viewer (the screen's z axis in knot coordinates) to the normal slot
void normal_to_viewer() {
    double n[3] = {rotL[2], rotL[6], rotL[10]};
    pfun_normal(n);
}
}  // namespace

void draw_anchors() {
    if (!doing_graphics || !par_anchor) return;
    // Has to precede the loops below, which read anchor.
    init_anchors();
    build_if_needed(15, 15);
    bind_material(hbead_slot);
    for (int b = 0; b < number_of_beads; b++) bead_at(anchor[b], par_bradius);
    // A line has no surface of its own to take a normal from, so one facing the viewer is set for
    // the lines.
    normal_to_viewer();
    double r = 0, g = 0, bl = 0;
    pfun_RGB_Colour(0, 0.6, 1, &r, &g, &bl);
    graphics().colour(static_cast<float>(r), static_cast<float>(g), static_cast<float>(bl), 1.0f);
    for (int b = 0; b < number_of_beads; b++) {
        pfun_begin_lines();
        pfun_vertex(location[b]);
        pfun_vertex(anchor[b]);
        pfun_end_lines();
    }
}

void draw_knobs() {
    if (!doing_graphics) return;
    build_if_needed(15, 15);
    bind_material(cluster_slot);
    for (int c = 0; c < number_of_components; c++) {
        // Closed components have no ends to mark. An open component of a single bead gets one
        // knob, not two on the same spot.
        if (links[c].closed) continue;
        bead_at(location[links[c].first], par_cluster_radius);
        if (links[c].last != links[c].first) bead_at(location[links[c].last], par_cluster_radius);
    }
}

void getCentreOfMass(double* out) {
    if (number_of_beads < 1) return;
    double c[3] = {0, 0, 0};
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) c[k] += location[b][k];
    for (int k = 0; k < 3; k++) out[k] = c[k] / number_of_beads;
}

void draw_centre_of_mass() {
    // The two-bead minimum also guarantees that getCentreOfMass fills c, which is not initialised
    // here.
    if (!doing_graphics || number_of_beads < 2) return;
    double c[3];
    getCentreOfMass(c);
    build_if_needed(15, 15);
    bind_material(cluster_slot);
    bead_at(c, par_cluster_radius);
}

void draw_veloracc() {
    if (!doing_graphics) return;
    build_if_needed(15, 15);
    for (int b = 0; b < number_of_beads; b++) {
        // The scaled velocity is used as a position measured from the origin, not as an offset
        // from the bead.
        const double p[3] = {par_par0 * velocity[b][0], par_par0 * velocity[b][1], par_par0 * velocity[b][2]};
        bead_at(p, par_bradius);
    }
}

void draw_clusters() {
    if (!doing_graphics || number_identity_clusters < 1) return;
    build_if_needed(15, 15);
    bind_material(cluster_slot);
    for (int b = 0; b < number_of_beads; b++)
        if (cluster[b] > 0) bead_at(location[b], par_cluster_radius);
}

void set_colour(unsigned packed) {
    // Red is the low byte and alpha the high one: 0xff0000ff gives (1, 0, 0, 1), opaque red.
    graphics().colour((packed & 0xff) / 255.0f, ((packed >> 8) & 0xff) / 255.0f, ((packed >> 16) & 0xff) / 255.0f,
                      ((packed >> 24) & 0xff) / 255.0f);
}

bool icosahedron(int level, void (*drawer)(double*, double*, double*)) {
    // Level 12 gives 20 x 4^12 = 335,544,320 triangles, or 1,006,632,960 corners, which still fits
    // a 32-bit int; one level more would need four times that.
    if (level > icosahedron_deepest_level) {
        complain("!icosahedron subdivision level %d is too deep (at most %d)", level, icosahedron_deepest_level);
        return false;
    }
    icos_func = drawer;
    icos_start = elapsed_T();
    for (int f = 19; f >= 0; f--) {
        const int* v = icosahedron_index[f];
        // The second and third corners are swapped against the table. Face {0, 4, 1} is passed as
        // 0, 1, 4, which runs counterclockwise seen from outside.
        if (!icosahedron_aux(level, icosahedron_vertex[v[0]], icosahedron_vertex[v[2]], icosahedron_vertex[v[1]]))
            return false;
    }
    return true;
}

bool icosahedron(double seconds, double& out, int level, void (*drawer)(double*, double*, double*)) {
    icos_limit = seconds;
    const bool done = icosahedron(level, drawer);
    out = 108.0;
    // Puts the practically unlimited default back, so that a later call without a time limit does
    // not inherit this one.
    icos_limit = 1e7;
    return done;
}

bool icosahedron(int level, int normals) {
    // The switch keeps its value after the call, so a later run that passes icos_tri as its drawer
    // uses it too.
    icos_normals = normals != 0;
    return icosahedron(level, icos_tri);
}

// Splits the triangle at its edge midpoints into three corner triangles and a middle one, all with
// the parent's winding. Level 2 thus gives 16 triangles per face. The midpoints live in this
// call's frame, so a drawer may use the pointers during its call but must not keep them.
bool icosahedron_aux(int level, double* a, double* b, double* c) {
    if (elapsed_T() - icos_start > icos_limit) {
        complain("icosahedron subdivision timeout");
        return false;
    }
    if (level > 0) {
        double ab[3], bc[3], ca[3];
        midpoint_on_sphere(ab, a, b);
        midpoint_on_sphere(bc, b, c);
        midpoint_on_sphere(ca, c, a);
        icosahedron_aux(level - 1, a, ab, ca);
        icosahedron_aux(level - 1, ab, b, bc);
        icosahedron_aux(level - 1, ca, bc, c);
        icosahedron_aux(level - 1, ca, ab, bc);
    } else {
        icos_func(a, b, c);
    }
    return true;
}

FILE* fp_icosahedron_vertices = nullptr;

void icos_tri(double* a, double* b, double* c) {
    // Written before the graphics test, so the vertex file is filled even when nothing is drawn.
    if (fp_icosahedron_vertices)
        fprintf(fp_icosahedron_vertices, "%f %f %f|%f %f %f|%f %f %f\n", a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1],
                c[2]);
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    double* corners[3] = {a, b, c};
    for (double* p : corners) {
        // The corner serves as its own normal because it lies on the unit sphere. It is set before
        // the vertex, which picks up the current normal. The primitive has to be opened by the
        // caller.
        if (icos_normals) g.normal(p);
        g.vertex(p);
    }
}

// Entries i and 11 - i are opposite points, up to rounding in the last digit.
const double icos_vert[12][3] = {
    {-0.975677, 0.177816, 0.128204},  {-0.623196, -0.436643, -0.648822}, {-0.550563, -0.758025, 0.349683},
    {-0.437594, 0.598061, -0.671442}, {-0.320072, 0.078054, 0.944172},   {-0.250253, 0.916162, 0.313083},
    {0.250254, -0.916162, -0.313082}, {0.320073, -0.078055, -0.944172},  {0.437594, -0.598061, 0.671442},
    {0.550564, 0.758025, -0.349683},  {0.623196, 0.436643, 0.648822},    {0.975677, -0.177816, -0.128204}};

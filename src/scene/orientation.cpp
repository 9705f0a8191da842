// orientation.cpp — orientation arrows, attitude arrows, the tangle holders' glyphs and bead frames.
#include "scene/orientation.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/frame_hooks.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "graphics/text.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "model/tangle_holders.h"
#include "scene/display_options.h"
#include "scene/render_services.h"
#include "scene/solids.h"
#include "scene/stereo.h"

// Draws marks of direction and place: arrows along the tube, an axis arrow per component, and the
// tangle holders' glyphs. draw_orientation loads the arrow outline into a display list on first
// use, asks orientation_beads where arrows stand and draws each through draw_orientation_at_bead.
// The frames come from frame_at_bead, fed with a reference direction from the view or the model,
// and are multiplied onto the current matrix, so callers push and pop around them. Attitudes and
// holders are drawn independently of the outline.
unsigned orientation_arrow_dlist = 0;

namespace {
// Set before the default file is read, so a failed attempt is not repeated on every draw.
bool default_shape_tried = false;
// the list the outline is compiled into, kept and recompiled by every shape
unsigned arrow_list = 0;

// A zero vector is left as it is, which avoids a division by zero.
void unit(double v[3]) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (l > 0)
        for (int k = 0; k < 3; k++) v[k] /= l;
}

// The result is built in r first, so out may be the same array as a or b.
void cross(const double a[3], const double b[3], double out[3]) {
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    for (int k = 0; k < 3; k++) out[k] = r[k];
}

void multiply_by_frame(const double x[3], const double y[3], const double z[3]) { rotate_xyz_to_triad(x, y, z); }

void rotate_to(int b, const double z0[3]) {
    double x[3], t[3], z[3];
    frame_at_bead(b, z0, x, t, z);
    multiply_by_frame(x, t, z);
}
}  // namespace

// The current outline stays in use until a later read replaces or clears it.
void reset_orientation_arrows() { default_shape_tried = false; }

// Coordinates are scaled by 0.1, so a line "5 0 0" becomes x = 0.5. If the file cannot be opened
// the previous outline survives; once it has been read, a bad vertex count leaves no outline at
// all.
bool make_orientation_arrow_dlist(const char* file) {
    FILE* f = nullptr;
    if (!open_file(file, "r", &f)) return false;
    std::vector<std::vector<std::array<double, 3>>> polygons(1);
    char line[102];
    int vertices = 0;
    while (fgets(line, sizeof line, f)) {
        float x, y, z;
        if (sscanf(line, "%f%f%f", &x, &y, &z) == 3) {
            polygons.back().push_back({0.1 * x, 0.1 * y, 0.1 * z});
            // A separator opens a new polygon only after a vertex, so headings and repeated blank
            // lines add nothing; a separator at the end leaves one empty polygon, which the
            // drawing loop skips.
            vertices++;
        } else if (!polygons.back().empty()) {
            polygons.emplace_back();
        }
    }
    close_file(f);
    GraphicsServices& g = graphics();
    orientation_arrow_dlist = 0;
    if (vertices < 3 || vertices > 102) {
        print_formatted("bad number of vertices (%d)!\n", vertices);
        return false;
    }
    g.begin_list(&arrow_list);
    for (const auto& polygon : polygons) {
        if (polygon.empty()) continue;
        g.begin_primitive(1);
        for (const auto& v : polygon) g.vertex(v.data());
        g.end_primitive();
    }
    g.end_list();
    orientation_arrow_dlist = arrow_list;
    par_dirty = 1;
    return true;
}

// The tangent runs from the previous bead to the next. x is perpendicular to it and to z0, and z =
// x × t is then the part of z0 across the tangent, made unit length. With t = (0, 1, 0) and z0 =
// (0, 0, 1) this gives x = (1, 0, 0) and z = (0, 0, 1). z0 must not be parallel to the tangent, or
// x and z are both zero.
void frame_at_bead(int b, const double z0[3], double x[3], double t[3], double z[3]) {
    for (int k = 0; k < 3; k++) t[k] = location[next_bead[b]][k] - location[prev_bead[b]][k];
    unit(t);
    cross(t, z0, x);
    unit(x);
    cross(x, t, z);
}

void get_view_triad(double x[3], double y[3], double z[3]) {
    // rotL is column major: its rows are the screen's axes in model coordinates
    for (int k = 0; k < 3; k++) {
        if (x) x[k] = rotL[4 * k + 0];
        if (y) y[k] = rotL[4 * k + 1];
        if (z) z[k] = rotL[4 * k + 2];
    }
}

void rotate_to_orientation(int b) {
    double z0[3];
    get_view_triad(nullptr, nullptr, z0);
    rotate_to(b, z0);
}

void rotate_to_orientation_y(int b) {
    double y0[3];
    get_view_triad(nullptr, y0, nullptr);
    rotate_to(b, y0);
}

// The reference is fixed in the model, so this frame does not change when the view turns.
void rotate_to_orientation_walk(int b) {
    const double z0[3] = {0, 0, 1};
    rotate_to(b, z0);
}

void normal_to_viewer() {
    double z[3];
    get_view_triad(nullptr, nullptr, z);
    // The slot is a pointer to a function pointer, so both levels are checked before the call.
    if (scene_render.normal && *scene_render.normal) (*scene_render.normal)(z);
}

void draw_orientation_at_bead(int b, double height) {
    GraphicsServices& g = graphics();
    g.push_matrix();
    g.translate(location[b][0], location[b][1], location[b][2]);
    rotate_to_orientation(b);
    // The lift comes after the rotation, so it follows the frame's z axis, and before the scale,
    // so orientation_scale changes the arrow's size but not its height.
    g.translate(0, 0, height);
    g.scale(orientation_scale, orientation_scale, orientation_scale);
    g.call_list(orientation_arrow_dlist);
    g.pop_matrix();
}

void orientation_beads(int c, int out[], int* n, int capacity) {
    *n = 0;
    const FilamentC& l = links[c];
    // An open component leaves out its two end beads, which have a neighbour on one side only.
    // With beads 10 to 20, orientation_start 2 and orientation_step 3, the arrows stand at 13, 16
    // and 19. A step below 1 counts as 1, since the loop would otherwise not advance.
    const int start = l.closed ? l.first : l.first + 1;
    const int end = l.closed ? l.last : l.last - 1;
    const int step = orientation_step < 1 ? 1 : orientation_step;
    for (int b = start + orientation_start; b <= end && *n < capacity; b += step) out[(*n)++] = b;
}

void draw_orientation() {
    if (!doing_graphics) return;
    if (!default_shape_tried) {
        default_shape_tried = true;
        // Messages are muted while the default shape is tried, as its file may be absent, and the
        // user's setting is put back afterwards.
        const int silent = par_silent;
        par_silent = 1;
        make_orientation_arrow_dlist("orientation_arrow.txt");
        par_silent = silent;
    }
    if (!orientation_arrow_dlist) return;
    // The arrows float a fifth of the tube's radius above its surface, plus the user's offset; bit
    // 0 of the drawing mode decides which radius counts.
    const double h = 1.2 * ((knot_drawing_mode & 0x1) ? par_sradius : par_cradius) + orientationArrowOffset;
    if (number_of_components < 1) return;
    std::vector<int> beads(static_cast<size_t>(number_of_beads) + 1);
    for (int c = 0; c < number_of_components; c++) {
        // The callback runs before the colour is sent, so a change it makes to orientation_colour
        // would already apply to this component.
        if (drawCallbackLua) drawCallbackLua(1, c);
        scene_colour(orientation_colour);
        int n = 0;
        orientation_beads(c, beads.data(), &n, static_cast<int>(beads.size()));
        for (int k = 0; k < n; k++) draw_orientation_at_bead(beads[static_cast<size_t>(k)], h);
    }
}

void draw_component_attitude(int c) {
    const FilamentC& l = links[c];
    const int n = l.last - l.first + 1;
    // Two beads or fewer do not give a useful set of axes, so such a component is skipped.
    if (n <= 2 || !scene_render.draw_arrow) return;
    double centre[3] = {0, 0, 0};
    for (int b = l.first; b <= l.last; b++)
        for (int k = 0; k < 3; k++) centre[k] += location[b][k] / n;
    double ax1[3] = {1, 0, 0}, ax2[3] = {0, 1, 0};
    align_to_axes_aux(ax1, ax2, l.first, l.last, centre);
    scene_render.draw_arrow(centre, ax1, par_force_scale, 7.0, 22.0, 42.0, 12.0, par_nseg);
}

void draw_component_attitudes() {
    if (!doing_graphics) return;
    scene_bind_material(2);
    for (int c = 0; c < number_of_components; c++) draw_component_attitude(c);
}

namespace {
void quad(GraphicsServices& g, const double p[4][3], bool reversed) {
    g.begin_primitive(0);
    // Reversing the corner order turns the face round; bar draws both orders and so shows a front
    // face from either side.
    for (int k = 0; k < 4; k++) g.vertex(p[reversed ? 3 - k : k]);
    g.end_primitive();
}

void bar(GraphicsServices& g, double x0, double y0, double x1, double y1, double z) {
    const double p[4][3] = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
    quad(g, p, false);
    quad(g, p, true);
}
}  // namespace

// The glyph has unit radius and lies around the origin; draw_tangleholders supplies place, size
// and frame through the matrix.
void draw_tangleholder() {
    GraphicsServices& g = graphics();
    // True only when all four bytes of par_back are 255; the ring is then black, otherwise white.
    const bool white_background = (static_cast<unsigned>(par_back) & 0xffffffu) == 0xffffffu &&
                                  ((static_cast<unsigned>(par_back) >> 24) & 0xff) == 0xff;
    if (white_background)
        g.colour(0, 0, 0, 1);
    else
        g.colour(1, 1, 1, 1);
    const int n = 33;
    for (int k = 0; k < n; k++) {
        // The last segment ends at k + 1 = 33, the full turn, and so closes the ring.
        const double a0 = 2 * M_PI * k / n, a1 = 2 * M_PI * (k + 1) / n;
        const double p[4][3] = {{0.9 * std::cos(a0), 0.9 * std::sin(a0), 0},
                                {std::cos(a0), std::sin(a0), 0},
                                {std::cos(a1), std::sin(a1), 0},
                                {0.9 * std::cos(a1), 0.9 * std::sin(a1), 0}};
        quad(g, p, false);
    }
    // the L mark: raised in its colour, then its grey shadow below
    if (anaglyph_drawing)
        g.colour(0.7f, 0.7f, 0.7f, 1);
    else
        g.colour(1.0f, 0.7f, 0.4f, 1);
    bar(g, -0.08, -0.72, 0.08, 0.72, 0.04);
    bar(g, 0.08, -0.72, 0.48, -0.56, 0.04);
    g.colour(0.5f, 0.5f, 0.5f, 1);
    bar(g, -0.08, -0.72, 0.08, 0.72, -0.04);
    bar(g, 0.08, -0.72, 0.48, -0.56, -0.04);
    // the short slanted bar: the upright's corners at three quarters, turned by -60 degrees, raised
    const double c = std::cos(-M_PI / 3), s = std::sin(-M_PI / 3);
    const double corners[4][2] = {{-0.08, -0.72}, {0.08, -0.72}, {0.08, 0.72}, {-0.08, 0.72}};
    double p[4][3];
    for (int k = 0; k < 4; k++) {
        // The corner (0.08, 0.72) shrinks to (0.06, 0.54) and, once turned and moved up by 0.18,
        // lands near (0.50, 0.40). The bar uses the grey still in force and lies level with the
        // grey L.
        const double x = 0.75 * corners[k][0], y = 0.75 * corners[k][1];
        p[k][0] = c * x - s * y;
        p[k][1] = s * x + c * y + 0.18;
        p[k][2] = -0.04;
    }
    quad(g, p, false);
    quad(g, p, true);
}

void draw_tangleholders() {
    if (!doing_graphics || number_of_tangle_holders < 1) return;
    GraphicsServices& g = graphics();
    // The ring is emitted in one winding only, so culling is off to show it from behind; the
    // earlier state is restored after the last holder.
    const bool culling = g.is_enabled(GLCapability::cull_face);
    g.enable(GLCapability::cull_face, false);
    for (int i = 0; i < number_of_tangle_holders; i++) {
        const TangleHolder& h = tangleholder[i];
        g.push_matrix();
        g.translate(h.centre[0], h.centre[1], h.centre[2]);
        g.scale(h.radius, h.radius, h.radius);
        multiply_by_frame(h.u, h.v, h.w);
        draw_tangleholder();
        g.colour(1, 1, 1, 1);
        char label[24];
        snprintf(label, sizeof label, "H%d", i);
        draw_prop_text2(BitmapFont::helvetica_18, 0.6, 0, 0, label);
        g.pop_matrix();
    }
    g.enable(GLCapability::cull_face, culling);
}

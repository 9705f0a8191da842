// drawing_styles.cpp — the polygon-emission slots, their GL defaults and the table of drawing styles.
#include <cstdio>
#include <cstring>

#include "foundation/line_runner.h"
#include "dynamics/relax.h"
#include "foundation/complain.h"
#include "foundation/colours.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "model/arrays.h"
#include "render/beads.h"
#include "render/draw.h"
#include "render/drawing_styles.h"
#include "render/frame.h"
#include "render/materials.h"
#include "render/tubes.h"
#include <cmath>
#include "graphics/graphics.h"
#include "graphics/window_records.h"

namespace {
// the GL implementations, through the graphics services
void gl_begin_quads() { graphics().begin_primitive(0); }
// The number picks the primitive: 0 quads, 1 polygon, 2 line strip, 3 line loop.
// draw_knot_as_lines and SE_end_polygon pass the same numbers directly.
void gl_begin_polygon() { graphics().begin_primitive(1); }
void gl_begin_line_strip() { graphics().begin_primitive(2); }
void gl_begin_line_loop() { graphics().begin_primitive(3); }
void gl_end() { graphics().end_primitive(); }
void gl_normal(double* n) { graphics().normal(n); }
void gl_vertex(double* v) { graphics().vertex(v); }
void gl_zclear() { graphics().clear(clear_depth_bit); }
void gl_swap() { graphics().swap_buffers(); }
}  // namespace

// Stands in a vector slot when a style wants silence: emit_quad still makes its calls and counts
// the quad, but nothing reaches the graphics.
void do_nothing_with_vect(double*) {}

// The defaults are kept apart from the live slots, so a style function can replace a live slot and
// still draw through the default behind it. One gl_end closes all four kinds of primitive.
EmitFunction pfun_begin_quad_default = gl_begin_quads, pfun_end_quad_default = gl_end,
             pfun_begin_polygon_default = gl_begin_polygon, pfun_end_polygon_default = gl_end,
             pfun_begin_lines_default = gl_begin_line_strip, pfun_end_lines_default = gl_end,
             pfun_begin_closedline_default = gl_begin_line_loop, pfun_end_closedline_default = gl_end;
EmitVectorFunction pfun_normal_default = gl_normal, pfun_vertex_default = gl_vertex;

// The live slots start out on the same functions as the defaults, so drawing works before any
// style has been installed.
EmitFunction pfun_begin_quad = gl_begin_quads, pfun_end_quad = gl_end, pfun_begin_polygon = gl_begin_polygon,
             pfun_end_polygon = gl_end, pfun_begin_lines = gl_begin_line_strip, pfun_end_lines = gl_end,
             pfun_begin_closedline = gl_begin_line_loop, pfun_end_closedline = gl_end;
EmitVectorFunction pfun_normal = gl_normal, pfun_vertex = gl_vertex;
// A style that takes its frame slots from the save copies the two save pointers into the live
// ones, so a replacement stored in the save survives a change of style.
EmitFunction pfun_zclear = gl_zclear, pfun_swapbuffers = gl_swap, pfun_zclear_save = gl_zclear,
             pfun_swapbuffers_save = gl_swap, pfun_swapbuffers_default = gl_swap;

// These registers are the only way the corners reach the slots, whose begin and end functions take
// no arguments.
double vertex_a[3], vertex_b[3], vertex_c[3], vertex_d[3];
double normal_a[3], normal_b[3], normal_c[3], normal_d[3];
char last_drawing_function[32] = "";
char save_drawing_function[32] = "";
int set_df_internal = 1;
EmitFunction pfun_break_up_stuff = break_up_stuff;

// The begin slot runs before any corner is read, so it may move the corners or even swap the other
// slots for this same quad. The end slot still finds the corners in the registers, which lets the
// flat and SE styles draw everything there. The count rises last, so during the calls par_Npoly is
// the zero-based number of the current quad.
void emit_quad() {
    pfun_begin_quad();
    pfun_normal(normal_a);
    pfun_vertex(vertex_a);
    pfun_normal(normal_b);
    pfun_vertex(vertex_b);
    pfun_normal(normal_c);
    pfun_vertex(vertex_c);
    pfun_normal(normal_d);
    pfun_vertex(vertex_d);
    pfun_end_quad();
    par_Npoly++;
}

// ---- the displayed styles' slot functions

namespace {
// a ring of the current tube starts with this quad
bool ring_start() { return par_nseg > 0 && par_Npoly % par_nseg == 0; }
// With 12 facets quad 30 lies in ring 2, and rings start at quads 0, 12, 24 and so on. A facet
// count of zero gives ring 0, and ring_start is then false.
int ring_number() { return par_nseg > 0 ? par_Npoly / par_nseg : 0; }
// beads of the component being drawn
int component_beads() {
    // A component number out of range counts as one bead, which keeps the result usable as a
    // divisor in the hue formulas.
    const int c = component_being_drawn_now;
    return c >= 0 && c < number_of_components ? links[c].last - links[c].first + 1 : 1;
}
// This sets the current GL colour, not a material. Under lighting it shows only with colour
// material on, which set_drawing_functions switches on for the styles that call this.
void gl_colour_of_hue(double hue) {
    double r = 0, g = 0, b = 0;
    pfun_RGB_Colour(hue, par_saturation, par_value, &r, &g, &b);
    graphics().colour(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1.0f);
}
// the cylinder material at a hue
void material_of_hue(double hue) {
    double r = 0, g = 0, b = 0;
    pfun_RGB_Colour(hue, par_saturation, par_value, &r, &g, &b);
    new_set_material_rgb("cyl", r, g, b, "", 4);
}
// the centre of the previous ring, the mean of its corners a and b's ring
void previous_ring_centre(double c[3]) {
    const int n = par_nseg > 0 ? par_nseg : 1;
    c[0] = c[1] = c[2] = 0;
    // Without a stored ring the centre stays at the origin.
    if (!last_curve_seg) return;
    for (int i = 0; i < n; i++)
        for (int k = 0; k < 3; k++) c[k] += last_curve_seg[i][k] / n;
}
// Spreads current_spectrum_hincr evenly over the rings of the component. With ten beads, par_ncur
// 6 and a span of 360, ring 15 of 60 gets hue 90.
double spectrum_hue() {
    const int rings = component_beads() * (par_ncur > 0 ? par_ncur : 1);
    return ring_number() * current_spectrum_hincr / rings;
}
// the SE style's parameters
double se_linear = 0, se_quadratic = 1, se_ambient = 0, se_max_distance2 = 1000000;
int se_clamp = 0;
}  // namespace

// The quad must be closed first, because the arrow emits primitives of its own. par_Npoly has not
// risen yet, so the arrow comes once per ring, on its first quad, from corner a along that
// corner's normal.
void a_end_polygon() {
    pfun_end_quad_default();
    if (ring_start()) draw_arrow(vertex_a, normal_a, par_nscale, 7, 22, 42, 12, par_nseg);
}
// The hue is set only on the first quad of a ring; the current colour persists, so the other
// facets of the ring share it.
void b_begin_polygon() {
    if (ring_start()) gl_colour_of_hue(spectrum_hue());
    pfun_begin_polygon_default();
}
// the force at the ring, blended between the forces on the beads it lies between, as the emission
// of the knot's material: hue, saturation and value grow with the force
void forces_begin_polygon() {
    // the forces of the two beads, kept from the ring that read them to the rings between
    static double fa = 0, fb = 0;
    if (ring_start() && par_ncur > 0) {
        const int c = component_being_drawn_now;
        // The ring number is shifted back by about half a bead and wrapped at the start. With ten
        // beads and par_ncur 6, ring 2 gives t = 0, the start of bead 0's stretch, while ring 0
        // gives -2, which becomes 58: bead 9, step 4.
        int t = ring_number() - par_ncur / 2 + 1;
        if (t < 0) t += component_beads() * par_ncur;
        const int q = t / par_ncur, s = t % par_ncur;
        // The forces are read only where a new bead's stretch begins; the rings after it blend the
        // two kept values.
        if (s == 0 && c >= 0 && c < number_of_components) {
            int b = links[c].first + q;
            if (b > links[c].last) b = links[c].last;
            const double* a = acceleration[b];
            const double* n = acceleration[next_bead[b]];
            fa = sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
            fb = sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        }
        const double w = static_cast<double>(s) / par_ncur;
        // w runs from 0 at the first bead towards 1 at the second; with par_ncur 6, step 3 weighs
        // both equally. A maximum of zero would divide by zero, so it gives f = 0.
        const double f = par_maximum_force != 0 ? ((1 - w) * fa + w * fb) / par_maximum_force : 0;
        double r = 0, g = 0, bl = 0;
        // Half the maximum force gives hue 22, saturation 0.5 and value 0.5; saturation falls
        // while hue and value rise.
        pfun_RGB_Colour(44 * f, 1 - f, f, &r, &g, &bl);
        new_set_material_rgb("knot", r, g, bl, "e", 5);
    }
    pfun_begin_polygon_default();
}
// The corners have to move before emit_quad reads them, hence the call ahead of the begin. It goes
// through a pointer so that the same begin function can serve different ways of breaking up.
void broken_begin_polygon() {
    pfun_break_up_stuff();
    pfun_begin_polygon_default();
}
void sbroken_begin_polygon() {
    if (ring_start()) gl_colour_of_hue(spectrum_hue());
    pfun_break_up_stuff();
    pfun_begin_polygon_default();
}
void new_broken_begin_polygon() {
    // The span here is a fixed 360, so open components also run round the full hue circle, unlike
    // spectrum_hue, which follows current_spectrum_hincr.
    if (ring_start())
        material_of_hue(ring_number() * 360.0 / (component_beads() * (par_ncur > 0 ? par_ncur : 1)));
    pfun_break_up_stuff();
    pfun_begin_polygon_default();
}
double texture_coord[4][2];
int texture_corner = 0;

// the quad's corners take their places on the texture: a (u, v), b (u', v), c (u', v'), d (u, v')
void texture_begin_polygon() {
    // The corner counter restarts with each quad, so texture_vertex begins at corner a.
    texture_corner = 0;
    const int i = par_nseg > 0 ? par_Npoly / par_nseg : 0;
    const int j = par_nseg > 0 ? par_Npoly % par_nseg : 0;
    // With 12 facets and a u_repeat of 1, quad 30 is facet 6 of ring 2 and covers u from 6/12 to
    // 7/12. The last facet ends at u = 1 and not back at 0, so the texture is not squeezed
    // backwards across the seam.
    const double u = j * texture_uinc, u1 = u + texture_uinc;
    const double v = i * texture_vinc, v1 = v + texture_vinc;
    const double corners[4][2] = {{u, v}, {u1, v}, {u1, v1}, {u, v1}};
    for (int k = 0; k < 4; k++) {
        texture_coord[k][0] = corners[k][0];
        texture_coord[k][1] = corners[k][1];
    }
    pfun_begin_polygon_default();
}
void texture_broken_begin_polygon() {
    pfun_break_up_stuff();
    texture_begin_polygon();
}
// Relies on emit_quad sending the corners in the order a, b, c, d. The coordinate goes first
// because GL attaches the current one to the vertex that follows.
void texture_vertex(double* v) {
    graphics().tex_coord(texture_coord[texture_corner]);
    texture_corner = (texture_corner + 1) % 4;
    pfun_vertex_default(v);
}
// Turns the position of the ring's centre into a colour: x, y and z become red, green and blue
// after the offset is added and the scale applied. With offset 5 and scale 0.1 a coordinate of 0
// gives 0.5.
void r_begin_polygon() {
    if (ring_start()) {
        double c[3];
        previous_ring_centre(c);
        graphics().colour(static_cast<float>((c[0] + par_rnorm_offset) * par_rnorm_scale),
                          static_cast<float>((c[1] + par_rnorm_offset) * par_rnorm_scale),
                          static_cast<float>((c[2] + par_rnorm_offset) * par_rnorm_scale), 1.0f);
    }
    pfun_begin_polygon_default();
}
void s_begin_polygon() {
    if (ring_start()) {
        double c[3];
        previous_ring_centre(c);
        // The hue follows the distance from the origin, with a full turn of 360 every 10 units.
        gl_colour_of_hue(36 * sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]));
    }
    pfun_begin_polygon_default();
}
void c_begin_polygon() {
    if (ring_start()) material_of_hue(ring_number() * 360.0 / (component_beads() * (par_ncur > 0 ? par_ncur : 1)));
    pfun_begin_polygon_default();
}
// Draws the quad as an outline: a closed line through the same four corners. The end function must
// go to the closed-line slot as well, to match this begin.
void d_begin_polygon() {
    set_colour(0xFFFF9944u);
    pfun_begin_closedline();
}
void d_end_polygon() { pfun_end_closedline(); }
void circ_begin_polygon() {
    const int b = cylinder_being_drawn_now;
    if (b >= 0 && b < number_of_beads) {
        const double* p = location[b];
        const double* q = location[next_bead[b]];
        const double d[2] = {q[0] - p[0], q[1] - p[1]};
        // This is the z part of position cross direction, so its sign tells which way the knot
        // runs round the z axis at this bead. From (1, 0) to (1, 1) it is 1 and gives
        // par_hue_start; the reverse direction gives the opposite hue, as does exactly zero.
        const double z = p[0] * d[1] - p[1] * d[0];
        material_of_hue(z > 0 ? par_hue_start : par_hue_start + 180);
    }
    pfun_begin_polygon_default();
}
// The style silences the begin, normal and vertex slots, so the whole quad is drawn here. The
// registers of normals b and d are overwritten with the edges ab and ad, and normal a with their
// cross product, which then serves all four corners: edges (1, 0, 0) and (0, 1, 0) give (0, 0, 1).
void flat_end_polygon() {
    for (int k = 0; k < 3; k++) {
        normal_b[k] = vertex_b[k] - vertex_a[k];
        normal_d[k] = vertex_d[k] - vertex_a[k];
    }
    normal_a[0] = normal_b[1] * normal_d[2] - normal_b[2] * normal_d[1];
    normal_a[1] = normal_b[2] * normal_d[0] - normal_b[0] * normal_d[2];
    normal_a[2] = normal_b[0] * normal_d[1] - normal_b[1] * normal_d[0];
    pfun_begin_quad_default();
    pfun_normal_default(normal_a);
    pfun_vertex_default(vertex_a);
    pfun_vertex_default(vertex_b);
    pfun_vertex_default(vertex_c);
    pfun_vertex_default(vertex_d);
    pfun_end_quad_default();
}
// every bead is a point light of its component's colour
void SE_get_colour(const double* n, const double* v, float out[3]) {
    // The sum starts from the ambient share of the drawn component's own colour; without a valid
    // component it starts from black.
    const int c = component_being_drawn_now;
    double rgb[3] = {0, 0, 0};
    if (c >= 0 && c < number_of_components)
        for (int k = 0; k < 3; k++) rgb[k] = se_ambient * links[c].colour[k];
    for (int comp = 0; comp < number_of_components; comp++) {
        if (links[comp].first > links[comp].last) continue;
        for (int b = links[comp].first; b <= links[comp].last; b++) {
            const double q[3] = {location[b][0] - v[0], location[b][1] - v[1], location[b][2] - v[2]};
            const double t = q[0] * n[0] + q[1] * n[1] + q[2] * n[2];
            // A bead behind the surface or level with it gives no light. The test also guarantees
            // r > 0 for the divisions below.
            if (t <= 0) continue;
            const double r = sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
            // t / r is the cosine between the normal and the light, given a unit normal. A bead
            // straight above at distance 2, with linear 0 and quadratic 1, contributes 1 * 1/4 =
            // 0.25 of its colour times par_value.
            const double f = (t / r) * (0.5 * se_linear / r + se_quadratic / (r * r));
            for (int k = 0; k < 3; k++) rgb[k] += par_value * links[comp].colour[k] * f;
        }
    }
    // Only the upper side is clamped, and only when asked; otherwise sums above 1 are passed on as
    // they are.
    for (int k = 0; k < 3; k++) out[k] = static_cast<float>(se_clamp && rgb[k] > 1 ? 1 : rgb[k]);
}

// Calls SE_get_colour for each of the four corners, and each call visits the beads of all
// components, so the cost of a quad grows with the size of the knot.
void SE_end_polygon() {
    GraphicsServices& g = graphics();
    // The colours already hold the light, so GL lighting is switched off at the first quad of a
    // count.
    if (par_Npoly == 0) g.enable(GLCapability::lighting, false);
    g.begin_primitive(1);
    double* corners[4] = {vertex_a, vertex_b, vertex_c, vertex_d};
    double* normals[4] = {normal_a, normal_b, normal_c, normal_d};
    for (int k = 0; k < 4; k++) {
        float colour[3];
        SE_get_colour(normals[k], corners[k], colour);
        g.normal(normals[k]);
        g.colour(colour[0], colour[1], colour[2], 1.0f);
        g.vertex(corners[k]);
    }
    g.end_primitive();
}
// Corners a and b share one averaged normal and c and d another, so the shading is flat across a
// facet but still changes from ring to ring along the tube. The averages are not scaled back to
// unit length.
void half_flat_end_polygon() {
    double ab[3], cd[3];
    for (int k = 0; k < 3; k++) {
        ab[k] = (normal_a[k] + normal_b[k]) / 2;
        cd[k] = (normal_c[k] + normal_d[k]) / 2;
    }
    pfun_begin_quad_default();
    pfun_normal_default(ab);
    pfun_vertex_default(vertex_a);
    pfun_vertex_default(vertex_b);
    pfun_normal_default(cd);
    pfun_vertex_default(vertex_c);
    pfun_vertex_default(vertex_d);
    pfun_end_quad_default();
}
void e_begin_polygon() {
    if (ring_start()) {
        double c[3];
        previous_ring_centre(c);
        // The hue adds the centre's angle round the z axis in degrees times par_par1, its distance
        // from the origin times par_par0, and par_par2. For centre (0, 2, 0) and factors 1, 10 and
        // 5 that is 90 + 20 + 5 = 115.
        material_of_hue(atan2(c[1], c[0]) * 180 / M_PI * par_par1 + sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) * par_par0 +
                        par_par2);
    }
    pfun_begin_polygon_default();
}
// skips par_i quads, draws par_k, skips par_j, in every period of their sum
void skipping_begin_polygon() {
    const int period = par_i + par_j + par_k;
    // With par_i 2, par_k 3 and par_j 1 the period is 6: quads 2, 3 and 4 are drawn while 0, 1 and
    // 5 are skipped. Skipped quads still count in par_Npoly, which keeps the pattern moving.
    const int m = period > 0 ? par_Npoly % period : 0;
    if (period > 0 && (m < par_i || m >= par_i + par_k)) {
        // No primitive is begun for a skipped quad, so its normals, vertices and end must be
        // silent too. emit_quad reads these slots after this call, so the swap works on the same
        // quad.
        pfun_end_quad = do_nothing_function;
        pfun_normal = do_nothing_with_vect;
        pfun_vertex = do_nothing_with_vect;
        return;
    }
    // The quad before may have been a skipped one, so the slots are put back before each drawn
    // quad.
    pfun_end_quad = pfun_end_quad_default;
    pfun_normal = pfun_normal_default;
    pfun_vertex = pfun_vertex_default;
    pfun_begin_polygon_default();
}
FILE* fp_output = nullptr;
double vertex_output_probability = 1.02;
int vertex_polygons_output = 0;

// Without an open file nothing is written or counted. A probability of 0.1 keeps about one quad in
// ten, each as one line with corner a.
void vertex_end_polygon() {
    if (!fp_output) return;
    if (rand_uniform() < vertex_output_probability) {
        fprintf(fp_output, "%f %f %f\n", vertex_a[0], vertex_a[1], vertex_a[2]);
        vertex_polygons_output++;
    }
}
// moves the quad outward along the sum of its normals
void break_up_stuff() {
    // All four corners move by the same vector, so the quad keeps its shape and parts from its
    // neighbours. Four nearly parallel unit normals sum to a length near 4, so an offset of 0.1
    // moves the quad by about 0.4.
    double s[3];
    for (int k = 0; k < 3; k++) s[k] = (normal_a[k] + normal_b[k] + normal_c[k] + normal_d[k]) * par_broken_offset;
    for (double* v : {vertex_a, vertex_b, vertex_c, vertex_d})
        for (int k = 0; k < 3; k++) v[k] += s[k];
}
// n tells how many of the values were given: with n = 2 only the first two are taken and the rest
// keep their settings. A negative linear, quadratic or ambient value is ignored as well. The
// distance is kept squared, hence the root in the message.
void set_SE_parameters(double linear, double quadratic, double ambient, int clamp, double max_distance, int n) {
    if (n >= 1 && linear >= 0) se_linear = linear;
    if (n >= 2 && quadratic >= 0) se_quadratic = quadratic;
    if (n >= 3 && ambient >= 0) se_ambient = ambient;
    if (n >= 4) se_clamp = clamp;
    if (n >= 5) se_max_distance2 = max_distance * max_distance;
    snprintf(output_buffer, sizeof output_buffer,
             "Rendering parameters set to:\nlinear = %f, quadratic = %f, ambient = %f,\nclamp = %d, maxdist = %.2f (not used)\n",
             se_linear, se_quadratic, se_ambient, se_clamp, sqrt(se_max_distance2));
    output_it(output_buffer);
}

// ---- the table of styles

namespace {
// keep leaves a slot as the previous style set it, def puts the default in and none silences it. A
// function named in a row wins over the rule beside it.
constexpr StyleSlot K = StyleSlot::keep, D = StyleSlot::def, N = StyleSlot::none;

// the displayed styles, then the writers installed from above, then "skipping": the order of the
// prefix tests
const DrawingStyle displayed_styles[] = {
    {"normal", false, nullptr, D, nullptr, D, nullptr, D, D, true, false},
    {"nothing", false, nullptr, N, nullptr, N, nullptr, N, N, false, true},
    {"anormal", false, nullptr, D, a_end_polygon, K, nullptr, D, D, true, false},
    {"bnormal", false, b_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"spectrum", false, b_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"forces", false, forces_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"broken", false, broken_begin_polygon, K, nullptr, D, nullptr, D, D, true, false},
    {"sbroken", false, sbroken_begin_polygon, K, nullptr, D, nullptr, D, D, true, false},
    {"newbroken", false, new_broken_begin_polygon, K, nullptr, D, nullptr, D, D, true, false},
    {"tbroken", false, texture_broken_begin_polygon, K, nullptr, D, texture_vertex, D, D, true, false},
    {"t2broken", false, texture_broken_begin_polygon, K, nullptr, D, nullptr, D, D, true, false},
    {"texture", false, texture_begin_polygon, K, nullptr, D, texture_vertex, D, K, true, false},
    {"rnormal", false, r_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"snormal", false, s_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"cnormal", false, c_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"dnormal", false, d_begin_polygon, K, d_end_polygon, K, nullptr, D, K, true, false},
    {"circ", false, circ_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"flat", false, nullptr, N, flat_end_polygon, K, nullptr, N, K, true, false},
    {"SE", false, nullptr, N, SE_end_polygon, K, nullptr, N, K, true, false},
    {"shadow", false, nullptr, K, nullptr, K, nullptr, K, K, false, false},
    {"wshadow", false, nullptr, K, nullptr, K, nullptr, K, K, false, false},
    {"hflat", false, nullptr, N, half_flat_end_polygon, K, nullptr, N, K, true, false},
    {"enormal", false, e_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
};
// Held apart from the table so that it is matched after the writer styles. Its vector slots need
// no rule, since skipping_begin_polygon sets them for each quad.
const DrawingStyle skipping_style = {"skipping", false, skipping_begin_polygon, K, nullptr, N, nullptr, K, K, true, false};

const DrawingStyle* writer_styles = nullptr;
int writer_style_count = 0;

// Compares whole names, so it must be given the name from the style's row and not the word that
// was typed.
bool is_broken(const char* n) {
    for (const char* b : {"broken", "sbroken", "newbroken", "tbroken", "t2broken", "bwavefront-1", "bwavefront-2"})
        if (strcmp(n, b) == 0) return true;
    return false;
}

// run_line gets a writable copy, cut to the size of a command word, because the text passed in is
// constant.
void run(const char* text) {
    char line[command_word_size];
    snprintf(line, sizeof line, "%s", text);
    run_line(line);
}

void colour_material(bool on) {
    if (doing_graphics) graphics().colour_material(on);
}
}  // namespace

void set_drawing_functions(const char* name) {
    drawing_function_is_broken = 0;
    if (doing_graphics) select_view_window();
    if (!name) name = "";
    const DrawingStyle* style = nullptr;
    if (name[0]) {
        const auto matches = [name](const DrawingStyle& s) {
            // An internal style does not match while set_df_internal is 0, so asking for it ends
            // like an unknown name.
            return !(s.internal && !set_df_internal) && scom(name, s.name);
        };
        for (const DrawingStyle& s : displayed_styles)
            if (!style && matches(s)) style = &s;
        // The first match wins in the order displayed, writers, skipping, so a writer's name
        // cannot hide a displayed style that matches the same word.
        for (int k = 0; !style && k < writer_style_count; k++)
            if (matches(writer_styles[k])) style = &writer_styles[k];
        if (!style && matches(skipping_style)) style = &skipping_style;
    }
    if (!style) {
        complain("!Unknown drawing function.");
        return;
    }
    const std::string_view n = style->name;
    // These two are command scripts rather than sets of slots. The return comes before any slot is
    // touched or the name is recorded here.
    if (n == "shadow" || n == "wshadow") {
        run(n == "shadow" ? "<draw-shadow.nds" : "<draw-wshadow.nds");
        return;
    }
    // forces_begin_polygon divides by the maximum force, so one is found when none is set; a value
    // already there is kept.
    if (n == "forces" && par_maximum_force == 0) find_maximum_force_on_knot("set");
    if (n == "skipping" && par_i + par_j + par_k <= 0) {
        complain("!i + j + k must be greater than zero.");
        // After the complaint the style is installed all the same; with all three at zero the
        // period becomes 102 and every quad is drawn.
        par_k = 102;
    }
    // A rule of keep matches neither test, so the slot stays as it was. The end slot below works
    // the same way.
    if (style->begin_quad) pfun_begin_quad = style->begin_quad;
    else if (style->begin_rule == StyleSlot::def) pfun_begin_quad = pfun_begin_quad_default;
    else if (style->begin_rule == StyleSlot::none) pfun_begin_quad = do_nothing_function;
    if (style->end_quad) pfun_end_quad = style->end_quad;
    else if (style->end_rule == StyleSlot::def) pfun_end_quad = pfun_end_quad_default;
    else if (style->end_rule == StyleSlot::none) pfun_end_quad = do_nothing_function;
    // A row with its own normal function supplies both vector slots; a row with only a vertex
    // function keeps the default normal beside it, as the texture style does.
    if (style->normal) {
        pfun_normal = style->normal;
        pfun_vertex = style->vertex;
    } else if (style->vector_rule == StyleSlot::def) {
        pfun_normal = pfun_normal_default;
        pfun_vertex = style->vertex ? style->vertex : pfun_vertex_default;
    } else if (style->vector_rule == StyleSlot::none) {
        pfun_normal = do_nothing_with_vect;
        pfun_vertex = do_nothing_with_vect;
    }
    if (style->polygon_rule == StyleSlot::def) {
        // The broken style also breaks up surface pieces sent through the polygon slots, not just
        // the quads.
        pfun_begin_polygon = n == "broken" ? broken_begin_polygon : pfun_begin_polygon_default;
        pfun_end_polygon = pfun_end_polygon_default;
    } else if (style->polygon_rule == StyleSlot::none) {
        pfun_begin_polygon = do_nothing_function;
        pfun_end_polygon = do_nothing_function;
    }
    // Of the rows handled here only these two set the line slots, so lines silenced by "nothing"
    // stay silent through other displayed styles until "normal" is installed.
    if (n == "normal") {
        pfun_begin_lines = pfun_begin_lines_default;
        pfun_end_lines = pfun_end_lines_default;
        pfun_begin_closedline = pfun_begin_closedline_default;
        pfun_end_closedline = pfun_end_closedline_default;
        colour_material(false);
    } else if (n == "nothing") {
        pfun_begin_lines = pfun_end_lines = pfun_begin_closedline = pfun_end_closedline = do_nothing_function;
    }
    if (style->frame_from_save) {
        pfun_zclear = pfun_zclear_save;
        pfun_swapbuffers = pfun_swapbuffers_save;
    } else if (style->frame_none) {
        pfun_zclear = pfun_swapbuffers = do_nothing_function;
    }
    // These styles colour by the current GL colour, which lighting ignores unless colour material
    // is on.
    if (n == "bnormal" || n == "spectrum" || n == "sbroken" || n == "rnormal" || n == "snormal") colour_material(true);
    if (n == "t2broken") pfun_break_up_stuff = break_up_stuff_2;
    if (n == "texture") pfun_break_up_stuff = break_up_stuff;
    if (n == "SE") {
        par_back = 0;
        set_clear_colour(0);
    }
    // Runs after the slots are filled, so a style's finish can still change what the rules above
    // put there.
    if (style->finish) style->finish();
    if (is_broken(style->name)) drawing_function_is_broken = 1;
    // The word is kept as it was given, cut to 31 characters, so save_restore_drawing_function can
    // pass it through the same matching again.
    snprintf(last_drawing_function, sizeof last_drawing_function, "%s", name);
    // Asks for a redraw in the new style; draw_knot clears the flag when it completes.
    par_dirty = 1;
}

// Keeps the pointer and not a copy, so the array must outlive its use here. A second call replaces
// the first set.
void install_writer_styles(const DrawingStyle* styles, int count) {
    writer_styles = styles;
    writer_style_count = count;
}

void save_restore_drawing_function(int flag) {
    if (flag == 0) {
        snprintf(save_drawing_function, sizeof save_drawing_function, "%s", last_drawing_function);
    } else if (flag == 1) {
        // Works on a copy, so the name being installed does not lie in the save buffer, which
        // commands run by a style could overwrite. Flags other than 0 and 1 do nothing.
        char word[32];
        snprintf(word, sizeof word, "%s", save_drawing_function);
        set_drawing_functions(word);
    }
}

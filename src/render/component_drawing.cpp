// component_drawing.cpp — the per-component knot drawer, troughs and the `profile` command.
#include "model/component_hues.h"
#include "render/component_drawing.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/frame_hooks.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "render/beads.h"
#include "render/component_colours.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/materials.h"
#include "render/tubes.h"
#include "render/view.h"
#include "render/view_rotation.h"
#include "scene/accumulation.h"
#include "scene/specials.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "workbench/dna.h"
#include "workbench/scenery.h"

// Turns component records into geometry: the letters of a record's style string choose the
// drawers, which run one after another on the same beads. draw_component stores its index in
// component_being_drawn_now, and draw_component_smooth reads it from there, so the index must be
// set before that call. The three variables here hold the trough profile; newdraw_set_xsect fills
// them from the current knot and Trough sweeps them along a component's path. Null means that no
// profile is installed, and the trough is then skipped.
double (*xsect_vertex)[3] = nullptr;
int xsect_vertex_count = 0;
bool xsect_vertex_open = false;

namespace {
// Owns the memory behind xsect_vertex, as x, y, z triples in a row. Refilling it may move the
// data, so xsect_vertex must be set again after each assign.
std::vector<double> profile_storage;

// Mode 1 uses the material shared by all tubes, 2 and 4 use the component's own colour, and any
// other mode leaves the material bound before in force.
void colour_smooth(const FilamentC& f) {
    if (par_smooth_tubes_colouring_mode == 1) bind_material(smoothtube_slot);
    else if (par_smooth_tubes_colouring_mode == 2 || par_smooth_tubes_colouring_mode == 4)
        new_set_material_rgb("smoothtubes", f.colour[0], f.colour[1], f.colour[2], "", 4);
}

// the sweep of the trough profile along the path points of one component
struct Trough {
    int points_seen = 0;
    // The previous point and its B carry the frame forward; the ring fields keep the last cross
    // section, which is the near edge of the next strip.
    double previous[3] = {0, 0, 0}, previous_b[3] = {0, 0, 0};
    double ring_centre[3] = {0, 0, 0}, ring_b[3] = {0, 0, 0}, ring_n[3] = {0, 0, 0};

    // The first point is only stored, the second fixes a direction and the first frame, and each
    // point from the third on adds a strip back to the point before it. So k points give k - 2
    // strips. Consecutive points must differ, or T has no direction.
    void point(const double* P) {
        if (points_seen++ == 0) {
            copy_vector(previous, P);
            return;
        }
        double T[3], N[3], B[3];
        sub_vector(T, P, previous);
        normalize_vector(T, T);
        if (points_seen == 2) {
            perp_vector(N, T);
        } else {
            // Carries the frame along instead of choosing a new one. On a straight stretch T x B
            // gives back the same N, so the profile does not spin; a fresh perpendicular at each
            // point could jump and tear the trough.
            cross(N, T, previous_b);
        }
        normalize_vector(N, N);
        cross(B, N, T);
        copy_vector(previous, P);
        copy_vector(previous_b, B);
        if (points_seen >= 3) ring(P, B, N);
        copy_vector(ring_centre, P);
        copy_vector(ring_b, B);
        copy_vector(ring_n, N);
    }

    void ring(const double* P, const double* B, const double* N) {
        GraphicsServices& g = graphics();
        const int count = xsect_vertex_count;
        // A closed profile gets one extra step, whose index wraps to corner 0. Four closed corners
        // give m = 5 and four faces; four open corners give m = 4 and three faces.
        const int m = count + (xsect_vertex_open ? 0 : 1);
        const double r = par_radius_cylinder;
        double Q0[3], R0[3], Q1[3], R1[3];
        auto corner = [&](double* out, const double* centre, const double* b, const double* n, int j) {
            const int k = j % count;
            for (int i = 0; i < 3; i++) out[i] = centre[i] + r * (xsect_vertex[k][0] * b[i] + xsect_vertex[k][1] * n[i]);
        };
        corner(Q0, P, B, N, 0);
        corner(R0, ring_centre, ring_b, ring_n, 0);
        for (int j = 1; j < m; j++) {
            corner(Q1, P, B, N, j);
            corner(R1, ring_centre, ring_b, ring_n, j);
            double e1[3], e2[3], normal[3];
            sub_vector(e1, R1, R0);
            sub_vector(e2, Q0, R0);
            // One flat normal per face, from the edge along the profile and the edge along the
            // path. Swapping the two would turn the lit side over.
            cross(normal, e1, e2);
            normalize_vector(normal, normal);
            g.begin_primitive(0);
            g.normal(normal);
            g.vertex(Q0);
            g.vertex(R0);
            g.vertex(R1);
            g.vertex(Q1);
            g.end_primitive();
            // The far edge of this face becomes the near edge of the next, so each corner is
            // computed once.
            copy_vector(Q0, Q1);
            copy_vector(R0, R1);
        }
    }

    // the path points round bead b, as the smooth-tube pieces place them
    void bead(int b) {
        // Points continue the sweep left by the bead before, so beads must be passed in path order
        // to one Trough object.
        const BeadPath path(location[b], location[prev_bead[b]], location[next_bead[b]]);
        path.each(par_ncur, [this](const double* P) { point(P); });
    }
};

// Two points already make an open strip, while a closed outline needs three.
bool profile_usable() {
    if (!xsect_vertex) return false;
    return xsect_vertex_open ? xsect_vertex_count >= 2 : xsect_vertex_count >= 3;
}
}  // namespace

void draw_knot_by_component() {
    for (int c = 0; c < number_of_components; c++) draw_component(c);
}

void draw_component(int c) {
    component_being_drawn_now = c;
    par_npoly = 0;
    const FilamentC& f = links[c];
    // The size test stops the loop when the letters fill the whole array without a terminating
    // zero. Unknown letters are skipped, and a repeated letter draws again.
    for (size_t k = 0; k < sizeof f.drawing_style && f.drawing_style[k]; k++) {
        switch (f.drawing_style[k]) {
            case 'b': draw_component_beads(c); break;
            case 'B': draw_component_Beads(c); break;
            case 'c': draw_component_cylinders(c); break;
            case 's': draw_component_smooth(1); break;
            case 'x': draw_component_smooth(2); break;
            default: break;
        }
    }
}

void draw_component_smooth(int mode) {
    const int c = component_being_drawn_now;
    if (c < 0 || c >= number_of_components) return;
    const FilamentC& f = links[c];
    // Counts the steps along the whole component, so that the twist phase and the texture are
    // spread evenly over it: 10 beads at par_ncur 8 give 80 steps of 2 pi / 80 each.
    const int n = (f.last - f.first + 1) * par_ncur;
    par_arclength_incr = n > 0 ? 2 * M_PI / n : 0;
    par_arclength = 0;
    texture_uinc = par_nseg > 0 ? f.u_repeat / par_nseg : 0;
    texture_vinc = n > 0 ? f.v_repeat / n : 0;
    if (mode == 1) {
        // Only the tube takes radius and twist from the record, and the globals keep these values
        // after the call. The trough uses par_radius_cylinder as it finds it.
        par_radius_cylinder = f.cyl_rad;
        if (par_individual_twist) par_twisting_angle = f.twist;
    }
    set_fast_draw_curved_cylinder(1);
    par_Npoly = 0;
    colour_smooth(f);
    // a lone bead has no direction to sweep along
    if (f.last - f.first < 1) return;
    // The end beads of an open component lack a neighbour on one side, so the sweep leaves them
    // out: beads 0 to 4 are swept from 1 to 3, and the caps deal with the ends.
    const int start = f.closed ? f.first : next_bead[f.first];
    const int end = f.closed ? f.last : prev_bead[f.last];
    if (mode == 1) {
        if (!f.closed) draw_end_caps_open_component(0, c);
        for (int b = start; b <= end; b++) {
            cylinder_being_drawn_now = b;
            fast_draw_curved_cylinder(location[b], location[prev_bead[b]], location[next_bead[b]]);
        }
        if (f.closed) closeup_fast_draw_curved_cylinder();
        else draw_end_caps_open_component(1, c);
    } else if (mode == 2) {
        // Needs at least seven swept beads: a closed component of 7, or an open one of 9, since
        // its two end beads do not count.
        if (!profile_usable() || end - start < 6) return;
        Trough trough;
        for (int b = start; b <= end; b++) {
            cylinder_being_drawn_now = b;
            trough.bead(b);
        }
    }
}

void draw_component_cylinders(int c) {
    const FilamentC& f = links[c];
    if (par_cylinder_colouring_mode == 1) {
        bind_material(cylinder_slot);
    } else if (par_cylinder_colouring_mode == 2 || par_cylinder_colouring_mode == 4) {
        // Mode 2 refreshes the colours by rule before each component, while mode 4 draws what the
        // record holds. f is a reference, so the next line reads the record as it is after the
        // refresh.
        if (par_cylinder_colouring_mode == 2) set_component_colours(1);
        new_set_material_rgb("cyl", f.colour[0], f.colour[1], f.colour[2], "", 4);
    }
    if (f.last <= f.first) return;
    // Cylinder b runs from bead b to the next one, so an open component stops one bead early: 4
    // beads give 3 cylinders when open and 4 when closed.
    const int end = f.closed ? f.last : prev_bead[f.last];
    for (int b = f.first; b <= end; b++) {
        cylinder_being_drawn_now = b;
        draw_cylinder(location[b], location[next_bead[b]], f.cyl_rad);
    }
}

void draw_component_beads(int c) {
    bind_material(bead_slot);
    for (int b = links[c].first; b <= links[c].last; b++) draw_bead(b, par_bradius, nullptr);
}

void draw_component_Beads(int c) { draw_the_beads_fancy(c); }

void newdraw_set_xsect() {
    // A refused knot leaves the profile installed earlier in place.
    if (number_of_beads < 3 || number_of_beads > 1000) {
        complain("!bad value of `%d' for number of beads", number_of_beads);
        return;
    }
    profile_storage.assign(static_cast<size_t>(number_of_beads) * 3, 0.0);
    xsect_vertex = reinterpret_cast<double (*)[3]>(profile_storage.data());
    // The sweep multiplies profile coordinates by the tube radius, so after this scaling a bead at
    // distance 10 from the origin lies on the tube's surface.
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) xsect_vertex[b][k] = 0.1 * location[b][k];
    // All beads go in as one outline, but only component 0 decides whether it is open.
    xsect_vertex_open = number_of_components > 0 && !links[0].closed;
    xsect_vertex_count = number_of_beads;
    output_it("current knot with %d beads installed as trough cross section\n", number_of_beads);
}

void newest_of_draw_everythings() {
    if (!par_drawing || !doing_graphics) return;
    GraphicsServices& g = graphics();
    select_view_window();
    set_clear_colour_view_window(par_back);
    g.clear(clear_colour_bit | clear_depth_bit);
    g.enable(GLCapability::lighting, true);
    g.push_matrix();
    // The calls apply to a vertex in reverse order: it is scaled, then rotated, then moved, so the
    // shift is not affected by zoom or rotation.
    g.translate(par_xtrans, par_ytrans, par_ztrans);
    g.multiply_matrix(rotL);
    // this display ignores the non-proportional factors
    g.scale(par_vscale, par_vscale, par_vscale);
    for (int c = 0; c < number_of_components; c++) draw_component(c);
    if (dna_drawmode) draw_dna_post();
    draw_specials();
    if (vpshow) draw_viewport_objects();
    frame_scene_overlay_hooks.run();
    if (scenery_on == 1) render_scenery();
    // What follows is drawn without the knot's shift, rotation and scale.
    g.pop_matrix();
    draw_specials_camera();
    frame_window_overlay_hooks.run();
    if (use_accumulation_buffer) accbuffer_accumulate_frame();
    g.swap_buffers();
}

void do_profile(const char* word, int n, int count) {
    // count only tells whether n was given: count 2 with n = 50 draws 50 frames, count 1 draws 10.
    const int trials = count >= 2 ? n : 10;
    const double start = elapsed_T();
    if (scom(word, "draw") && trials > 0)
        for (int k = 0; k < trials; k++) draw_everything();
    const double seconds = elapsed_T() - start;
    snprintf(output_buffer, sizeof output_buffer, "Time is %g seconds for %d trials: %g seconds per trial.\n",
             seconds, trials, trials != 0 ? seconds / trials : 0.0);
    output_it(output_buffer);
}

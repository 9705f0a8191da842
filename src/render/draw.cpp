// draw.cpp — the knot drawing.
#include "render/draw.h"
#include "files/native_file.h"

#include <cmath>
#include <vector>

#include "render/graph_drawing.h"
#include "dynamics/relax.h"
#include "render/map_slabs.h"
#include "render/image_tiles.h"
#include "foundation/frame_hooks.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/component_hues.h"
#include "model/arrays.h"
#include "model/filament_harness.h"
#include "render/work_knot_drawing.h"
#include "render/arrows.h"
#include "render/beads.h"
#include "render/component_colours.h"
#include "render/filled_polygon.h"
#include "render/frame.h"
#include "render/lighting.h"
#include "render/materials.h"
#include "render/tube_mesh.h"
#include "render/tubes.h"
#include "scene/delaunay.h"
#include "scene/four_d.h"
#include "scene/shaders.h"
#include "scene/specials.h"
#include "graphics/graphics.h"
#include "workbench/field.h"
#include "workbench/particles.h"
#include "workbench/waves.h"
#include "workbench/worm.h"

// Draws the current knot by testing the bits of knot_drawing_mode and calling a drawer for the
// styles that are set. draw_knot is the entry: it hands over to the custom colour or graph drawing
// when those modes are on, and otherwise runs at most one tube style, then cylinders or polyhedra,
// then the independent extras in a fixed order. The drawers take each component's bead range from
// links and publish the component and bead in hand in globals that the polygon slots read. A look
// set in knot_drawing_stop can end the tube and cylinder walks early.
int draw_symmetry_N = 0;
bool show_silhouette_edges = false;
double radius_cylinder_last_draw_smooth = 0.0;
double radius_cylinder_last_draw_cylinders = 0.0;
double minimum_deltaT = -1.0;

// 18 is 0x10 | 0x2, beads plus plain cylinders. The whole mode is replaced, so extras set beside
// the smooth tubes go too: 0x1 | 0x8 also becomes 18.
void bns() {
    if (knot_drawing_mode & 0x1) knot_drawing_mode = 18;
}

int drawing_function_is_broken = 0;

// ---- the knot drawing

int component_being_drawn_now = 0;
int cylinder_being_drawn_now = 0;
int drawing_head_limit = 0;
int component_draw_lower_limit = 0;
// Both limits are inclusive; draw_smooth_tubes cuts this one down to the last component, so the
// huge value means no limit.
int component_draw_upper_limit = 1000000000;
double draw_knot_start_T = 0;
double current_spectrum_hincr = 360;
double texture_uinc = 0, texture_vinc = 0;
double current_line_width = 1.0;

StopLooks* knot_drawing_stop = nullptr;

namespace {
bool hidden(int c) { return (links[c].flags & 2) != 0; }

// Tubes, cylinders and lines share the colours in links. When cylinders (0x2) or lines (0x8) are
// drawn too, the tubes may recompute those colours only if the cylinder mode is 2 as well; with
// tube mode 2 and cylinder mode 4 the stored colours stay.
void recolour_when_free() {
    if (par_smooth_tubes_colouring_mode == 2 && (par_cylinder_colouring_mode == 2 || !(knot_drawing_mode & (0x2 | 0x8))))
        set_component_colours(1);
}

// Modes 2 and 4 both take the component's stored colour; they differ only in that 2 has it
// recomputed beforehand. Any other mode except 1 leaves the current material in force.
void colour_tube(int c, const char* material) {
    if (par_smooth_tubes_colouring_mode == 1) bind_material(smoothtube_slot);
    else if (par_smooth_tubes_colouring_mode == 2 || par_smooth_tubes_colouring_mode == 4)
        new_set_material_rgb(material, links[c].colour[0], links[c].colour[1], links[c].colour[2], "", 4);
}

void draw_smooth_tubes() {
    recolour_when_free();
    const int from = component_draw_lower_limit > 0 ? component_draw_lower_limit : 0;
    const int to = component_draw_upper_limit < number_of_components - 1 ? component_draw_upper_limit
                                                                         : number_of_components - 1;
    if (drawCallbackLua) drawCallbackLua(0, -1);
    for (int c = from; c <= to; c++) {
        component_being_drawn_now = c;
        if (hidden(c)) continue;
        const FilamentC& f = links[c];
        if (drawCallbackLua) drawCallbackLua(0, c);
        // Every way out of this loop body from here on must pass glsl_set(0): the lone bead, the
        // stop and the normal end each do so.
        glsl_set(1);
        set_glsl_component_colours(c, f.colour[0], f.colour[1], f.colour[2]);
        // The component's own counts must be in place first, because the ring count and the
        // texture steps below are computed from them.
        if (per_component_ncur_nseg) {
            par_nseg = f.nseg;
            par_ncur = f.ncur;
            update_thing_for_ncur_nseg();
        }
        // Ten beads with par_ncur 6 make 60 rings, so each ring advances the arclength by 2 pi /
        // 60 and v by v_repeat / 60, covering the whole repeat once along the component.
        const int rings = (f.last - f.first + 1) * par_ncur;
        par_arclength_incr = rings > 0 ? 2 * M_PI / rings : 0;
        par_arclength = 0;
        texture_uinc = par_nseg > 0 ? f.u_repeat / par_nseg : 0;
        texture_vinc = rings > 0 ? f.v_repeat / rings : 0;
        if (multi_cylinder_radius) par_sradius = f.cyl_rad;
        if (par_individual_twist) par_twisting_angle = f.twist;
        set_fast_draw_curved_cylinder(1);
        // Counting restarts for each component, since the style slots work out the ring and the
        // facet from par_Npoly.
        par_Npoly = 0;
        colour_tube(c, "smoothtubes");
        // a lone bead has no direction to build a ring across
        if (f.last - f.first < 1) {
            glsl_set(0);
            continue;
        }
        int start, end;
        if (f.closed) {
            start = f.first;
            end = f.last;
            current_spectrum_hincr = 360;
        } else {
            // Each piece needs a neighbour on both sides, so an open tube runs from its second
            // bead to its last but one and the caps finish the ends. With two beads the range is
            // empty and only the caps are drawn.
            start = next_bead[f.first];
            end = prev_bead[f.last];
            draw_end_caps_open_component(0, c);
            current_spectrum_hincr = ochmax;
        }
        // The limit is inclusive: with first 0 and limit 5 a closed component draws the pieces of
        // beads 0 to 5.
        if (drawing_head_of_knot && f.first + drawing_head_limit < end) end = f.first + drawing_head_limit;
        for (int b = start; b <= end; b++) {
            if (knot_drawing_stop && knot_drawing_stop->after(par_ncur)) break;
            cylinder_being_drawn_now = b;
            fast_draw_curved_cylinder(location[b], location[prev_bead[b]], location[next_bead[b]]);
        }
        // The break above leaves only the bead loop; this test ends the component loop too, before
        // a seam or end cap is added to an unfinished tube.
        if (knot_drawing_stop && knot_drawing_stop->stopped()) {
            glsl_set(0);
            break;
        }
        if (f.closed) {
            // The seam joins the last ring to the first, so it is made only when the walk reached
            // the last bead and not when the head limit cut it short.
            if (end == f.last) closeup_fast_draw_curved_cylinder();
        } else {
            draw_end_caps_open_component(1, c);
        }
        glsl_set(0);
        if (knot_drawing_mode & 0x40000) draw_orientation_arrows(c);
    }
    radius_cylinder_last_draw_smooth = par_sradius;
}

void draw_frenet_tubes() {
    for (int c = 0; c < number_of_components; c++) {
        component_being_drawn_now = c;
        const FilamentC& f = links[c];
        par_Npoly = 0;
        colour_tube(c, "smoo");
        initialize_fancy_drawing((f.last - f.first + 1) * par_ncur);
        int b = f.first;
        // This makes three steps more than there are beads, 13 for a component of ten. The walk
        // follows next_bead, so on a closed component it passes the first beads again.
        for (int k = 0; k < f.last - f.first + 4; k++) {
            if (knot_drawing_stop && knot_drawing_stop->after(par_ncur)) return;
            cylinder_being_drawn_now = b;
            frenet_draw_curved_cylinder(location[b], location[prev_bead[b]], location[next_bead[b]]);
            b = next_bead[b];
        }
    }
}

void draw_cylinders() {
    if (doing_graphics && par_cylinder_colouring_mode == 1) bind_material(cylinder_slot);
    if (par_cylinder_colouring_mode == 2) set_component_colours(1);
    for (int c = 0; c < number_of_components; c++) {
        component_being_drawn_now = c;
        if (hidden(c)) continue;
        const FilamentC& f = links[c];
        if (multi_cylinder_radius) par_cradius = f.cyl_rad;
        if (par_cylinder_colouring_mode == 2 || par_cylinder_colouring_mode == 4)
            new_set_material_rgb("cyl", f.colour[0], f.colour[1], f.colour[2], "", 4);
        if (f.last <= f.first) continue;
        // A cylinder runs from b to the next bead, so the last bead of an open component starts
        // none.
        int end = f.closed ? f.last : prev_bead[f.last];
        if (drawing_head_of_knot && f.first + drawing_head_limit < end) end = f.first + drawing_head_limit;
        for (int b = f.first; b <= end; b++) {
            if (knot_drawing_stop && knot_drawing_stop->after(par_nseg)) break;
            cylinder_being_drawn_now = b;
            // Plain cylinders win when both 0x2 and 0x4 are set. The bevelled kind also takes the
            // beads before and after its own two.
            if (knot_drawing_mode & 0x2)
                draw_cylinder(location[b], location[next_bead[b]], par_cradius);
            else
                draw_bevelled_cylinder(location[prev_bead[b]], location[b], location[next_bead[b]],
                                       location[next_bead[next_bead[b]]], par_cradius);
        }
        if (knot_drawing_stop && knot_drawing_stop->stopped()) break;
    }
    radius_cylinder_last_draw_cylinders = par_cradius;
}
}  // namespace

// Goes straight to the graphics services, so the installed drawing style has no effect on the
// lines. Lighting is off meanwhile, which lets the plain component colour show as it is.
void draw_knot_as_lines() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    g.enable(GLCapability::lighting, false);
    g.line_width(current_line_width * imtile_expansion_factor * par_vscale);
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& f = links[c];
        g.colour(static_cast<float>(f.colour[0]), static_cast<float>(f.colour[1]), static_cast<float>(f.colour[2]),
                 1.0f);
        // 3 is a line loop, which joins the last bead back to the first; 2 is an open strip.
        g.begin_primitive(f.closed ? 3 : 2);
        for (int b = f.first; b <= f.last; b++) g.vertex(location[b]);
        g.end_primitive();
    }
    g.enable(GLCapability::lighting, true);
}

// Both ends keep x and y and take grid_z as height. A component number out of range draws nothing,
// and an open component has no cylinder from its last bead.
void drawKnotShadow(int c) {
    if (c < 0 || c >= number_of_components) return;
    const FilamentC& f = links[c];
    if (doing_graphics) {
        graphics().enable(GLCapability::lighting, false);
        graphics().colour(0, 0, 0, 1);
    }
    const int end = f.closed ? f.last : f.last - 1;
    for (int b = f.first; b <= end; b++) {
        const int n = next_bead[b];
        double a[3] = {location[b][0], location[b][1], grid_z}, e[3] = {location[n][0], location[n][1], grid_z};
        draw_cylinder(a, e, par_cradius);
    }
    if (doing_graphics) graphics().enable(GLCapability::lighting, true);
}

// The dirty flags are cleared only at the end, so the returns for custom colours, an empty knot
// and graph mode leave them as they were.
void draw_knot() {
    if (cbc_mode_enabled) {
        customBeadsCylsDraw();
        return;
    }
    if (par_debug_mode >= 4) bigPointCallback(drawBigPoint, drawTriad);
    currently_having_a_graphics_panic = 0;
    draw_knot_start_T = elapsed_T_start();
    if (!per_component_ncur_nseg) update_thing_for_ncur_nseg();
    // An empty knot still goes on when extern_4d_surf is set.
    if ((number_of_beads <= 0 || number_of_components <= 0) && !extern_4d_surf) return;
    par_npoly = 0;
    if (par_graph_mode) {
        draw_a_graph();
        return;
    }
    // Enabled only after the early returns, so that the matching disable at the end is always
    // reached.
    const bool texturing = doing_graphics && doing_textures;
    if (texturing) graphics().enable(GLCapability::texture_2d, true);
    // Only the first tube bit found counts, in the order 0x1, 0x800000, 0x200, 0x800; most of the
    // later bits are tested on their own and can be combined freely.
    if (knot_drawing_mode & 0x1) draw_smooth_tubes();
    else if (knot_drawing_mode & 0x800000) draw_mesh_tubes();
    else if (knot_drawing_mode & 0x200) draw_frenet_tubes();
    else if (knot_drawing_mode & 0x800) draw_4dknot();
    if (knot_drawing_mode & (0x2 | 0x4)) draw_cylinders();
    else if (knot_drawing_mode & 0x100) polyhedraTest();
    if (knot_drawing_mode & 0x10) {
        for (int c = 0; c < number_of_components; c++) {
            if (hidden(c)) continue;
            glsl_set(2);
            draw_the_beads_fancy(c);
            glsl_set(0);
        }
    }
    if (knot_drawing_mode & 0x40000000) drawKnotShadow(shadowComponent);
    if (knot_drawing_mode & 0x20000000) drawDelaunay();
    if (knot_drawing_mode & 0x20) draw_beads_as_points();
    if (knot_drawing_mode & 0x80) draw_clusters();
    if (knot_drawing_mode & 0x4000) draw_anchors();
    if (knot_drawing_mode & 0x8000) draw_lights();
    if (knot_drawing_mode & 0x8) {
        // The lines read the colours in links directly, so these are refreshed first when both
        // colouring modes are 2.
        if (par_smooth_tubes_colouring_mode == 2 && par_cylinder_colouring_mode == 2) set_component_colours(1);
        draw_knot_as_lines();
    }
    if (knot_drawing_mode & 0x10000) draw_qmap_slabs();
    if (knot_drawing_mode & 0x4000000) draw_unity_slabs();
    if (knot_drawing_mode & 0x20000) draw_eofill_polygon();
    if (knot_drawing_mode & 0x80000) draw_field_lines();
    if (knot_drawing_mode & 0x100000) draw_soundwaves();
    if (knot_drawing_mode & 0x200000) draw_knobs();
    if (knot_drawing_mode & 0x10000000) drawKnotNew();
    if (drawingParticles == 1) drawParticles();
    if (knot_drawing_mode & 0x400000) {
        bind_material(arrow_slot);
        draw_triads();
    }
    if (knot_drawing_mode & (0x1000000 | 0x2000000)) {
        // the velocities as a cloud of beads
        bind_material(bead_slot);
        draw_veloracc();
    }
    if (knot_drawing_mode & 0x40) {
        if (doing_graphics) bind_material(arrow_slot);
        for (int b = 0; b < number_of_beads; b++)
            draw_arrow(location[b], acceleration[b], par_force_scale, 7, 22, 42, 12, par_nseg);
    }
    if (texturing) graphics().enable(GLCapability::texture_2d, false);
    par_location_dirty = 0;
    par_dirty = 0;
}

void reset_cbc_mode() {
    cbc_mode_enabled = false;
}

void reset_drawing_mode() {
    knot_drawing_mode = 1;
}

void reset_per_component_ncur_nseg() {
    per_component_ncur_nseg = 0;
}

void reset_draw_symmetry() {
    draw_symmetry_N = 0;
}

void reset_silhouette_edges() {
    show_silhouette_edges = false;
}

void reset_minimum_deltaT() {
    minimum_deltaT = -1.0;
}

void reset_head_of_knot() {
    drawing_head_of_knot = false;
}

void reset_last_drawn_radii() {
    radius_cylinder_last_draw_smooth = par_radius_cylinder_fat;
    radius_cylinder_last_draw_cylinders = par_radius_cylinder_thin;
}

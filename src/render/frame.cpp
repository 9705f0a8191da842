// frame.cpp — the frame of the view window.
#include "render/frame.h"

#include <cctype>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/line_runner.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/frame_hooks.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "invariants/dowker.h"
#include "render/component_drawing.h"
#include "render/draw.h"
#include "render/fitting.h"
#include "render/frame_options.h"
#include "render/lighting.h"
#include "render/materials.h"
#include "render/view.h"
#include "render/view_rotation.h"
#include "scene/accumulation.h"
#include "scene/four_d.h"
#include "scene/specials.h"
#include "scene/stereo.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "workbench/blocks.h"
#include "workbench/dla.h"
#include "workbench/dna.h"
#include "workbench/scenery.h"

// Draws the view window's frames and holds the settings that shape them. draw_everything chooses
// the plain, the eye-pair or the side-by-side route; each runs the start hooks, clears as asked,
// draws the scene and ends in a swap or flush, or draws just the bare knot when there is no
// graphics or window. Two function pointers let set_default_display_func replace the whole frame
// or only the knot inside it. Changed settings are found by comparing them with a snapshot, which
// raises par_dirty and leads to a redraw.
void (*pfun_draw_everything)() = draw_everything;
void (*pfun_draw_knot)() = draw_knot;
int glowing_steps = 22;
int symmetry_mirror = 0;
int recalculate_energy_for_drawing = 0;
int default_display_func = 0;
int double_buffering_view_window = 1;
unsigned view_window_clear_mask = clear_colour_bit | clear_depth_bit;
// A one-shot request for a full clear, obeyed even when view_window_clear_mask is 0; the frame
// that obeys it sets it back to 0.
int clear_once = 0;
int draw_as_triptych = 0;
// While this is set a finished frame is flushed but not swapped, and the accumulation buffer shows
// its sum without taking the frame in.
int hold_view_swap = 0;
double last_par_fovy = 0, last_par_viewing_distance = 0;
int gl_error_count = 0;
int currently_having_a_graphics_panic = 0;
char* dowker_code_for_display = nullptr;
char* xinginfo_for_display = nullptr;

// Only the pointer is kept, and draw_frame_once writes through it at each frame while it is not
// null. The caller's buffer must therefore outlive its use and hold dowker_code_size characters;
// the other text needs xinginfo_size.
void set_dowker_code_for_display(char* text) { dowker_code_for_display = text; }
void set_xinginfo_for_display(char* text) { xinginfo_for_display = text; }

namespace {
// the packed colour last handed to GL as the view window's clear colour
int last_clear_colour = 0;
// Needed because last_clear_colour starts at 0, itself a valid colour: without the flag a first
// request for 0 would be taken as already done.
bool clear_colour_set = false;

// the watched display values, in a fixed order; the conditional ones last
constexpr int watched_count = 33;
// Starts at zero, so the first check finds dirt as soon as one watched value is not zero.
double dirt_snapshot[watched_count] = {};

// The order is a contract with watched(), which knows the last six values by position. A new
// unconditional value goes before par_broken_offset, and then first_conditional and watched_count
// must both grow by one.
void read_watched(double v[watched_count]) {
    const double values[watched_count] = {
        par_xtrans, par_ytrans, par_vscale, static_cast<double>(par_back), par_twisting_angle, par_hue_start,
        par_hue_incr, static_cast<double>(projection_4d_mode), static_cast<double>(par_draw_mode_spun_knot_what),
        static_cast<double>(drawing_mode_4d), par_saturation, par_value, static_cast<double>(special_mode),
        static_cast<double>(par_grid_mode), static_cast<double>(par_vcyl_n), par_vcyl_phi,
        static_cast<double>(par_smooth_tubes_colouring_mode), static_cast<double>(par_cylinder_colouring_mode),
        par_cluster_radius, par_vcyl_A, static_cast<double>(knot_drawing_mode), static_cast<double>(par_nseg),
        par_sradius, par_cradius, static_cast<double>(par_grid_major), static_cast<double>(par_grid_minor),
        par_grid_size,
        // watched only while their drawing is on (see check_for_dirt)
        par_broken_offset, static_cast<double>(par_ncur), par_flash_point, par_force_scale, par_arrow_scale,
        par_bradius};
    memcpy(v, values, sizeof values);
}

// index of the first conditional value
constexpr int first_conditional = 27;

// An index below 27 makes the switch value negative and falls to the default, so it is always
// watched. Index 28, par_ncur, gives case 1 and counts only while bit 0x1 of knot_drawing_mode is
// on. Turning that bit on is itself a change of a watched value, so nothing is missed while the
// bit is off.
bool watched(int k) {
    switch (k - first_conditional) {
    case 0: return drawing_function_is_broken != 0;
    case 1: return (knot_drawing_mode & 0x1) != 0;
    case 2: return (special_mode & 0x40) != 0;
    case 3:
    case 4: return (knot_drawing_mode & 0x40) != 0;
    case 5: return (knot_drawing_mode & 0x10) != 0;
    default: return true;
    }
}


// The letter goes into the error label, so a report from init_graphics tells between which two
// checks the GL error arose.
void check(const char* letter) {
    char label[32];
    snprintf(label, sizeof label, "init_graphics %s", letter);
    check_for_GLerror(label);
}
}  // namespace

// the scene of one view: the knot under the view transformation with what is drawn in model space,
// then what is fixed to the camera and the window's texts
void draw_scene_sequence() {
    GraphicsServices& g = graphics();
    // every drawer of the frame may change the GL state (a 4-D knot turns lighting off, an overlay the depth
    // test); what it changes ends with the frame, so the next frame and the next knot start from the state
    // the settings commands made
    g.push_all_attributes();
    g.push_matrix();
    if (!flying) apply_view_transformation();
    // Kept in a local so that the disable below matches this enable even if something drawn in
    // between changes clip_plane_on.
    const bool clipping = clip_plane_on != 0;
    if (clipping) g.enable(GLCapability::clip_plane0, true);
    if (dna_drawmode) draw_dna_pre();
    // Called through the pointer so that the symmetry, flatten and by-component displays work in
    // the stereo routes as well.
    pfun_draw_knot();
    if (show_silhouette_edges) draw_silhouette_edges();
    if (dna_drawmode) draw_dna_post();
    draw_specials();
    if (vpshow) draw_viewport_objects();
    if (dla_show == 1) dla_draw();
    frame_scene_overlay_hooks.run();
    if (scenery_on == 1) render_scenery();
    if (drawingBlocks) drawBlocks();
    // The plane is switched off before the camera and window items, so that it cuts only what is
    // drawn in model space.
    if (clipping) g.enable(GLCapability::clip_plane0, false);
    g.pop_matrix();
    draw_specials_camera();
    frame_window_overlay_hooks.run();
    g.pop_attributes();
}

namespace {
void clear_view_for_frame() {
    GraphicsServices& g = graphics();
    if (clear_once) {
        g.clear(clear_colour_bit | clear_depth_bit);
        clear_once = 0;
    } else if (view_window_clear_mask) {
        g.clear(view_window_clear_mask);
    }
}

void swap_or_flush() {
    // A held or single-buffered frame still needs the flush, or its commands could wait unexecuted
    // in the GL queue.
    if (double_buffering_view_window && !hold_view_swap) graphics().swap_buffers();
    else graphics().flush();
}
}  // namespace

void draw_everything() {
    if (!par_drawing) return;
    // The side-by-side mode is tested first, so it wins when another stereo mode is on too.
    if (drawing_in_sstereo == 1) {
        draw_everything_sstereo();
        return;
    }
    if (drawing_in_stereo || anaglyph_drawing) {
        draw_everything_stereo();
        return;
    }
    draw_frame_once();
}

void draw_frame_once() {
    frame_start_hooks.run();
    // without graphics only the knot is drawn, so exporters reach every quad through the slots
    if (!doing_graphics || !view_window_ready()) {
        // This is draw_knot itself and not pfun_draw_knot, so the symmetry copies and the
        // flattening do not appear on this route.
        draw_knot();
        return;
    }
    GraphicsServices& g = graphics();
    if (dowker_code_for_display || xinginfo_for_display) {
        // the code fills both texts; a missing one is written into scratch space
        static char code_scratch[dowker_code_size], info_scratch[xinginfo_size];
        get_dowker_code2(dowker_code_for_display ? dowker_code_for_display : code_scratch,
                         xinginfo_for_display ? xinginfo_for_display : info_scratch);
    }
    select_view_window();
    // Must come before the clear, which fills the window with the colour in force at that moment.
    set_clear_colour_view_window(par_back);
    if (clear_once) {
        g.clear(clear_colour_bit | clear_depth_bit);
        clear_once = 0;
    } else if (view_window_clear_mask) {
        g.clear(view_window_clear_mask);
    }
    if (show_background_image == 1) {
        // Keeps the state changes made by the image from reaching the scene drawn over it.
        g.push_all_attributes();
        draw_background_image();
        g.pop_attributes();
    }
    // Asks for the energy only when beads have moved since the flag was last reset; a mere change
    // of view leaves it 0.
    recalculate_energy_for_drawing = par_location_dirty;
    draw_scene_sequence();
    // a grab for an image shows the trails as they stand without adding its own frame to them
    if (use_accumulation_buffer) hold_view_swap ? accbuffer_show_sum() : accbuffer_accumulate_frame();
    if (double_buffering_view_window && !hold_view_swap) g.swap_buffers();
    else g.flush();
}

void draw_everything_stereo() {
    frame_start_hooks.run();
    if (!doing_graphics || !view_window_ready()) {
        draw_knot();
        return;
    }
    GraphicsServices& g = graphics();
    select_view_window();
    set_clear_colour_view_window(par_back);
    // a stereo visual gives each eye its own back buffer; without one (drawing_in_stereo is dropped at
    // start) both eyes share the one back buffer and the anaglyph masks keep them apart
    const bool quad_buffered = drawing_in_stereo != 0;
    // clear_view_for_frame sets clear_once to 0 at the first eye. The saved value is put back for
    // each eye, so that both back buffers get the full clear.
    const int first_clear = clear_once;
    for (int eye = 0; eye < 2; eye++) {
        if (quad_buffered) {
            g.draw_eye_buffer(eye);
            clear_once = first_clear;
            clear_view_for_frame();
        }
        if (anaglyph_drawing) {
            if (!quad_buffered) {
                // With one shared buffer the second eye clears depth alone: its colours must join
                // the first eye's picture, but its surfaces must not be tested against the first
                // eye's depths. The clear comes before the colour mask is set because glClear
                // obeys that mask.
                g.clear(eye == 0 ? clear_colour_bit | clear_depth_bit : clear_depth_bit);
                clear_once = 0;
            }
            bind_material(eye == 0 ? 0 : 9);
            stereo_colour_mask(eye);
        }
        set_stereo_eye(eye);
        draw_scene_sequence();
    }
    if (quad_buffered) g.draw_eye_buffer(-1);
    if (anaglyph_drawing) stereo_colour_mask(-1);
    if (use_accumulation_buffer) hold_view_swap ? accbuffer_show_sum() : accbuffer_accumulate_frame();
    swap_or_flush();
}

void draw_everything_sstereo() {
    frame_start_hooks.run();
    if (!doing_graphics || !view_window_ready()) {
        draw_knot();
        return;
    }
    GraphicsServices& g = graphics();
    select_view_window();
    set_clear_colour_view_window(par_back);
    const int width = view_window_width, height = view_window_height;
    window_info[0].view_width = width / 2;
    // One clear serves both halves, since glClear is not limited by the viewport.
    clear_view_for_frame();
    for (int eye = 0; eye < 2; eye++) {
        // Integer halves: in a window 1001 wide each eye gets 500 columns, starting at 0 and at
        // 500, and the last column stays background.
        g.viewport(eye == 0 ? 0 : width / 2, 0, width / 2, height);
        set_stereo_eye(eye);
        if (show_background_image == 1) draw_background_image();
        draw_scene_sequence();
    }
    g.viewport(0, 0, width, height);
    if (use_accumulation_buffer) hold_view_swap ? accbuffer_show_sum() : accbuffer_accumulate_frame();
    swap_or_flush();
}

void apply_view_transformation() {
    GraphicsServices& g = graphics();
    // GL applies the last call to a point first: scale, then rotation, then translation. The
    // translation is therefore along the eye's axes and is neither turned nor magnified by the
    // other two.
    g.translate(par_xtrans, par_ytrans, par_ztrans);
    g.multiply_matrix(rotL);
    g.scale(nonp_scale_x * par_vscale, nonp_scale_y * par_vscale, nonp_scale_z * par_vscale);
}

void draw_everything_glowing() {
    // The cylinder radius is a global that draw_knot reads, so it is changed for each layer and
    // must be put back at the end; otherwise the next frame would start from the last layer's
    // radius.
    const double r = par_radius_cylinder;
    frame_start_hooks.run();
    GraphicsServices& g = graphics();
    g.clear(clear_colour_bit | clear_depth_bit);
    g.push_matrix();
    apply_view_transformation();
    const int n = glowing_steps;
    if (n > 0) {
        double x = 0.06 * r;
        // The layers' radii grow by a constant factor from 0.06 r to 3 r, a ratio of 50. For 22
        // steps that is the 21st root of 50, about 1.205; for 2 steps it is 50 itself. A single
        // step would divide by zero, hence the 1.0.
        const double f = n > 1 ? exp((log(3 * r) - log(0.06 * r)) / (n - 1)) : 1.0;
        for (int k = 0; k < n; k++) {
            par_radius_cylinder = x;
            draw_knot();
            x *= f;
        }
    }
    g.pop_matrix();
    if (double_buffering_view_window && !hold_view_swap) g.swap_buffers();
    else g.flush();
    par_radius_cylinder = r;
}

void draw_knot_symmetry() {
    const int n = draw_symmetry_N;
    if (n <= 0) return;
    GraphicsServices& g = graphics();
    for (int k = 0; k < n; k++) {
        g.push_matrix();
        // Copy k is turned about z by k/n of a full turn: for n = 4 the copies stand at 0, 90, 180
        // and 270 degrees.
        const double a = k * 2.0 * M_PI / n, c = cos(a), s = sin(a);
        const double m[16] = {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        g.multiply_matrix(m);
        draw_knot();
        if (symmetry_mirror == 1 || symmetry_mirror == 2) {
            // The scale joins the turn already on the matrix stack, so the second copy is flipped
            // first and then turned. Mode 1 reflects in x; mode 2 negates x and z together, which
            // amounts to a half turn about the y axis.
            g.scale(-1, 1, symmetry_mirror == 2 ? -1 : 1);
            draw_knot();
        }
        g.pop_matrix();
    }
}

void draw_knot_flatten() {
    GraphicsServices& g = graphics();
    g.push_matrix();
    // This follows the view transformation in the matrix product, so it squashes the knot onto its
    // own plane z = 0, and the view rotation then tilts the flat picture.
    g.scale(1, 1, 0);
    draw_knot();
    g.pop_matrix();
}

void init_graphics() {
    GraphicsServices& g = graphics();
    // Run before any setting is made, so an error left over from earlier GL calls is not blamed on
    // the steps below.
    check("a");
    check("b1");
    set_buffering_mode(1);
    check("b2");
    set_blending_function("off", " ", 1);
    check("b3");
    set_depth_buffer_test(1, 1);
    check("b4");
    set_clear_function(0, "zf", 0, 1);
    check("b5");
    check("c");
    // The view transformation scales the model, which scales the normals with it. Lighting needs
    // unit normals, so GL has to renormalise them.
    g.enable(GLCapability::normalize, true);
    reset_specials();
    // Called for its side effect as well as its printout: it also sets
    // hw_accumulation_buffer_present.
    GL_info(0, nullptr);
    check("d");
    last_par_fovy = par_fovy;
    last_par_viewing_distance = par_viewing_distance;
    check("e");
    set_perspective(1, par_fovy, par_viewing_distance - 7.0, par_viewing_distance + 20.0, 3, nullptr, nullptr,
                    nullptr);
    check("f");
    set_lookat(0, 0, 0, 0, 0, 0, 0, 0);
    check("g");
    initialize_surfaces();
    check("h");
    set_drawing_functions("normal");
    initialize_lighting();
    set_clear_colour_view_window(par_back);
    check("i");
    g.enable(GLCapability::cull_face, true);
}

void check_for_GLerror(const char* label) {
    char text[200];
    const int error = graphics().gl_error(text, sizeof text);
    if (!error) return;
    // Counted before the report is formatted, so the number at the end of each message includes
    // the error being reported.
    gl_error_count++;
    snprintf(output_buffer, sizeof output_buffer, "*** OpenGL Error in %s: %d %s %d\n\n", label, error, text,
             gl_error_count);
    fputs(output_buffer, stderr);
    fputs(output_buffer, stdout);
    output_it(output_buffer);
}

void check_if_redraw_needed() {
    // Applies only while commands come from a file or from standard input.
    if (!doing_graphics || !(read_from_file || read_from_stdin)) return;
    if (par_debug_mode >= 11) output_it("check_if_redraw_needed is checking for dirt ... ");
    check_for_dirt();
    if (!par_dirty) return;
    if (par_debug_mode >= 11) output_it("Found some.\n");
    if (!view_window_ready()) return;
    select_view_window();
    // This only asks for a frame; the drawing itself happens later, in the display callback.
    // par_dirty is left set here.
    graphics().post_redisplay();
}

int check_for_dirt() {
    double now[watched_count];
    read_watched(now);
    for (int k = 0; k < watched_count; k++) {
        if (!watched(k)) continue;
        // exactly, and a NaN always counts as a change
        if (!(now[k] == dirt_snapshot[k])) {
            par_dirty = 1;
            if (par_debug_mode >= 4) output_it("check_for_dirt () finds dirt.\n");
            // The whole snapshot is renewed at the first difference, so several settings changed
            // together count as one change and the rest of the loop has nothing left to find.
            memcpy(dirt_snapshot, now, sizeof now);
            break;
        }
    }
    // Returns the flag itself and not the outcome of the comparison, so dirt marked earlier by a
    // command is reported even when no watched value differs.
    return par_dirty;
}

namespace {
// what the clear function asks for, for the listing and to rebuild the mask
bool clear_colour_flag = true, clear_depth_flag = true;
void rebuild_clear_mask() {
    view_window_clear_mask = (clear_colour_flag ? clear_colour_bit : 0u) | (clear_depth_flag ? clear_depth_bit : 0u);
}
}  // namespace

void set_clear_function(int number, const char* word, int, int npar) {
    if (!doing_graphics) return;
    if (npar == 0) {
        output_it("Clearing these buffers: ");
        if (clear_colour_flag) output_it("colour buffer  ");
        if (clear_depth_flag) output_it("depth buffer");
        output_it("\n");
        return;
    }
    // A word starting with a letter takes precedence over the number. Its letters act from left to
    // right and n cancels those before it: `nc' clears colour only, while `cn' clears neither
    // buffer.
    if (word && isalpha(static_cast<unsigned char>(word[0]))) {
        bool colour = false, depth = false;
        // Reset for each such word, so the setting lasts only if the new word contains t again.
        clear_once_when_transformation = 0;
        for (const char* c = word; *c; c++) {
            switch (*c) {
            case 'A':
                if (view_window_ready()) {
                    select_view_window();
                    graphics().clear(clear_colour_bit | clear_depth_bit);
                    graphics().post_redisplay();
                }
                return;
            case 'c':
            case 'f': colour = true; break;
            case 'd':
            case 'z': depth = true; break;
            case 'n': colour = depth = false; break;
            case 't': clear_once_when_transformation = 1; break;
            // Returns before the two flags are assigned, so a word with an unknown letter leaves
            // the clear mask as it was.
            default: complain("!Unknown option."); return;
            }
        }
        clear_colour_flag = colour;
        clear_depth_flag = depth;
        rebuild_clear_mask();
        return;
    }
    // The number says what is not cleared: bit 0 spares the colour buffer and bit 1 the depth
    // buffer, so 1 clears depth only. Other numbers leave the flags alone.
    switch (number) {
    case 0: clear_colour_flag = clear_depth_flag = true; break;
    case 1: clear_colour_flag = false, clear_depth_flag = true; break;
    case 2: clear_colour_flag = true, clear_depth_flag = false; break;
    case 3: clear_colour_flag = clear_depth_flag = false; break;
    default: break;
    }
    rebuild_clear_mask();
}

void set_buffering_mode(int mode) {
    if (doing_graphics) {
        if (view_window_ready()) select_view_window();
        double_buffering_view_window = mode ? 1 : 0;
        if (view_window_ready()) graphics().draw_buffer(mode != 0);
        if (par_debug_mode) fputs(mode ? "Set to doublebuffering.\n" : "Set to singlebuffering.\n", stderr);
    } else {
        double_buffering_view_window = mode ? 1 : 0;
        // With no window there is nothing to swap, so the slot gets a function that does nothing
        // and can still be called.
        pfun_swapbuffers = do_nothing_function;
    }
    // Keeps the saved twin in step, so that a displayed style which restores its swap from the
    // saved one gets the current choice.
    pfun_swapbuffers_save = pfun_swapbuffers;
}

void set_clear_colour_view_window(int packed) {
    // Frames ask for their colour each time; an unchanged one costs no GL call.
    if (clear_colour_set && packed == last_clear_colour) return;
    last_clear_colour = packed;
    clear_colour_set = true;
    set_gl_clear_colour(packed);
}

void set_gl_clear_colour(int packed) {
    const unsigned p = static_cast<unsigned>(packed);
    // Red is in the lowest byte and alpha in the highest. 0x000080ff gives red 1, green 128/255 or
    // about 0.502, and blue and alpha 0.
    graphics().clear_colour((p & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f, ((p >> 16) & 0xff) / 255.0f,
                            ((p >> 24) & 0xff) / 255.0f);
}

void set_clear_colour(int packed) { set_gl_clear_colour(packed); }

void set_default_display_func(const char* word, int first, int second, int count, int) {
    if (view_window_ready()) select_view_window();
    if (word && word[0] && (scom(word, "normal") || scom(word, "reset"))) {
        default_display_func = 0;
        pfun_draw_everything = draw_everything;
        pfun_draw_knot = draw_knot;
    } else if (word && word[0] && scom(word, "glowing")) {
        default_display_func = 1;
        pfun_draw_everything = draw_everything_glowing;
        // count includes the option word, so from 2 on a number was given. It is held within 2 to
        // 222: 1 becomes 2 and 500 becomes 222.
        if (count >= 2) glowing_steps = first < 3 ? 2 : (first > 222 ? 222 : first);
        par_back = 0;
        if (last_clear_colour != 0 || !clear_colour_set) {
            // The remembered colour is updated along with GL's, or the next
            // set_clear_colour_view_window would compare against a stale value.
            last_clear_colour = 0;
            clear_colour_set = true;
            graphics().clear_colour(0, 0, 0, 0);
        }
        // Writable arrays, because run_line takes a char* and string literals are constant.
        char lines[3][20] = {"glop back t", "blend one one", "zbuff f"};
        for (char* line : lines) run_line(line);
    } else if (word && word[0] && scom(word, "symmetry")) {
        if (count >= 2) {
            // A count out of range returns before anything is stored, so both the former display
            // and the former count stay.
            if (first < 1 || first > 108) {
                snprintf(output_buffer, sizeof output_buffer, "!bad value (%d) for parameter", first);
                complain(output_buffer);
                return;
            }
            draw_symmetry_N = first;
            if (count >= 3) symmetry_mirror = second;
        }
        default_display_func = 2;
        pfun_draw_everything = draw_everything;
        pfun_draw_knot = draw_knot_symmetry;
    } else if (word && word[0] && scom(word, "flatten")) {
        default_display_func = 4;
        reset_default_display_func();
    } else if (word && word[0] && scom(word, "new")) {
        default_display_func = 3;
        reset_default_display_func();
    } else if (word && word[0] && scom(word, "affine")) {
        // No display function is chosen here: 0 calibrates the frame and another number corrects
        // the beads, after which the window is redrawn with the current functions.
        setAffineCorrection(first);
    } else {
        snprintf(output_buffer, sizeof output_buffer, "!unknown option `%s'", word ? word : "");
        complain(output_buffer);
        return;
    }
    if (view_window_ready()) {
        // The callback receives the pointer's present value, so it has to be registered again
        // after each change of pfun_draw_everything.
        graphics().set_display_callback(pfun_draw_everything);
        graphics().post_redisplay();
    }
}

void reset_default_display_func() {
    // Set first, so that the cases which replace only the knot need not name it. An unknown number
    // leaves the knot function unchanged.
    pfun_draw_everything = draw_everything;
    switch (default_display_func) {
    case 0: pfun_draw_knot = draw_knot; break;
    case 1: pfun_draw_everything = draw_everything_glowing; break;
    case 2: pfun_draw_knot = draw_knot_symmetry; break;
    case 3: pfun_draw_knot = draw_knot_by_component; break;
    case 4: pfun_draw_knot = draw_knot_flatten; break;
    default: break;
    }
    if (view_window_ready()) graphics().set_display_callback(pfun_draw_everything);
}

void set_triptych(int n) {
    draw_as_triptych = n;
    if (!view_window_ready()) return;
    select_view_window();
    graphics().post_redisplay();
    if (n) {
        const WindowInfo& view = window_info[0];
        // The aspect ratio of one third of the window: 1200 by 400 gives 1200 / (3 * 400) = 1. A
        // height of 0 falls back to 1 to avoid the division.
        graphics().perspective(45.0, view.height > 0 ? view.width / (3.0 * view.height) : 1.0, 1.0, 44.0);
    }
}

void GL_info(int npar, const char* word) {
    if (!doing_graphics) {
        output_it("Not running in graphics mode.\n");
        return;
    }
    const GLInfoReport info = read_gl_info();
    output_long_text(std::string("OpenGL version: ") + info.version + "\n");
    output_long_text(std::string("Vendor: ") + info.vendor + "\n");
    output_long_text(std::string("Renderer: ") + info.renderer + "\n");
    // Set before the early return, so even the short listing updates it. Index 1 is the green
    // channel, which needs at least 8 bits.
    hw_accumulation_buffer_present = info.accumulation_bits[1] >= 8;
    if (npar < 1 || !word) return;
    if (scom(word, "ext")) {
        output_long_text(std::string("Extensions: ") + info.extensions + "\n");
        return;
    }
    print_formatted("Point sizes from %f to %f with granularity %f.\n", info.point_sizes[0], info.point_sizes[1],
              info.point_granularity);
    print_formatted("Line widths from %f to %f with granularity %f.\n", info.line_widths[0], info.line_widths[1],
              info.line_granularity);
    print_formatted("draw buffer: %d %d %d %d (bits in red, green, blue, alpha channels)\n", info.colour_bits[0],
              info.colour_bits[1], info.colour_bits[2], info.colour_bits[3]);
    output_it("depth buffer: %d bits,  ", info.depth_bits);
    output_it("stencil buffer: %d bits\n", info.stencil_bits);
    print_formatted("accumulation buffer: %d %d %d %d (bits in red, green, blue, alpha channels)\n",
              info.accumulation_bits[0], info.accumulation_bits[1], info.accumulation_bits[2],
              info.accumulation_bits[3]);
    output_it("max texture size: %d,  ", info.max_texture_size);
    output_it("max hardware lights: %d,  ", info.max_lights);
    output_it("number aux buffers: %d\n", info.aux_buffers);
    output_it("use the command `GLinfo ext' to see supported extensions\n");
}

GLInfoReport read_gl_info() { return graphics().gl_info(); }

void read_gl_matrices(double projection[16], double modelview[16]) { graphics().gl_matrices(projection, modelview); }

namespace {
// the screen-size overrides, 0 while unset
int screen_width_override = 0;
int screen_height_override = 0;
}  // namespace

// Without graphics there is no screen to ask, so only an override gives a size.
int Nodarium_screenWidth(int n) {
    // A nonzero n stores an override and returns 0; n = 0 asks for the size. An override can thus
    // be replaced by another number but not removed by passing 0.
    if (n) {
        screen_width_override = n;
        return 0;
    }
    if (screen_width_override || !doing_graphics) return screen_width_override;
    return graphics().screen_width();
}

int Nodarium_screenHeight(int n) {
    if (n) {
        screen_height_override = n;
        return 0;
    }
    if (screen_height_override || !doing_graphics) return screen_height_override;
    return graphics().screen_height();
}

void redisplay_view_window() {
    check_for_dirt();
    // Bead positions are not among the watched values, so a moved knot is noticed through
    // par_location_dirty.
    if (par_location_dirty || par_dirty) {
        select_view_window();
        refreshWindow(0);
    }
}

void redisplay_view_window2() {
    redisplay_view_window();
    // Raised whether or not the call above found anything to redraw.
    current_projection_needs_update = 1;
}

void reset_graphics_panic() {
    currently_having_a_graphics_panic = 0;
}

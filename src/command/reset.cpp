// reset.cpp — the parameter reset and the goodies commands.
#include "command/reset.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdarg>
#include <string>

#include "command/aliases.h"
#include "command/console.h"
#include "command/control.h"
#include "command/decoder.h"
#include "command/frames.h"
#include "command/keywords.h"
#include "command/parameters.h"
#include "command/registry.h"
#include "command/scripts.h"
#include "construct/construct.h"
#include "construct/homeomorphisms.h"
#include "construct/torus.h"
#include "construct/transform.h"
#include "dynamics/relax.h"
#include "export/mesh_writers.h"
#include "export/movie.h"
#include "export/postscript.h"
#include "export/qmap.h"
#include "files/internal_knots.h"
#include "files/io.h"
#include "files/zoos.h"
#include "foundation/common_utilities.h"
#include "foundation/files.h"
#include "foundation/matrices.h"
#include "interact/manipulation.h"
#include "interact/selection.h"
#include "interact/sketching.h"
#include "interact/trackball.h"
#include "invariants/crossings.h"
#include "invariants/data_recording.h"
#include "invariants/names.h"
#include "invariants/proximity_map.h"
#include "model/arrays.h"
#include "panels/control_panel.h"
#include "panels/txt.h"
#include "render/component_colours.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/lighting.h"
#include "render/materials.h"
#include "render/view.h"
#include "render/view_rotation.h"
#include "scene/accumulation.h"
#include "scene/four_d.h"
#include "scene/plot.h"
#include "scene/shaders.h"
#include "scene/specials.h"
#include "scene/stereo.h"
#include "scripting/procomp.h"
#include "shell/events.h"
#include "shell/function_keys.h"
#include "shell/help.h"
#include "shell/modes.h"
#include "shell/startup.h"
#include "shell/windows.h"
#include "tangles/tangle_holders.h"
#include "workbench/celtic.h"
#include "workbench/dla.h"
#include "workbench/dna.h"
#include "workbench/field.h"
#include "workbench/waves.h"
#include "workbench/worm.h"

// Brings the program back to its starting state and carries a few small graphics commands.
// DISPATCH_goodies ties the command words to handlers; reset_command copies its option and hands
// it to reset_parameters_and_stuff, which resets the modules in a fixed order and sends some
// settings back through the command decoder with run_line. Two globals carry choices from one
// reset to the next: this flag, set by keepview, makes later resets leave the viewport, stereo
// camera, perspective and look-at alone, and the permanent scale is applied again by a full reset.
// Handlers find their first argument as text in words[1] but as a number in reals[0].
bool reset_keeps_view = false;
// Factors for x, y and z, stored by NONPROP and applied by a full reset; 1.0 on all three leaves
// the proportions as they are.
double permanent_nonprop_scale[3] = {1.0, 1.0, 1.0};

namespace {
// the option word matched by prefix; no option matches nothing
bool option_is(const char* option, const char* keyword) { return option && option[0] && scom(option, keyword); }

// formatted console text of several values, bounded
__attribute__((format(printf, 1, 2))) void print_formatted(const char* format, ...) {
    char text[400];
    va_list args;
    va_start(args, format);
    // The size limit cuts longer text to 399 characters and a terminator, so text of unbounded
    // length, such as the extension list, goes through output_long_text instead.
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    output_it(text);
}

// the decoder writes into the line it is given
void run_line(const char* text) {
    char line[260];
    // Copying gives the decoder a writable buffer even when the caller passes a string literal; a
    // command longer than 259 characters would be cut.
    snprintf(line, sizeof line, "%s", text);
    decode_line_nomemo(line);
}
}  // namespace

// The order is load-bearing: the named parameters are re-initialised late, the background and the
// view are derived from them afterwards, and the user's own alias runs last.
void reset_parameters_and_stuff(const char* option) {
    // These first assignments happen for every option, keepview and sliders included, because they
    // stand before both early returns.
    internalEnabled = true;
    save_rmasses = false;
    cbc_mode_enabled = false;
    for (double& v : label_offset) v = 0.0;
    show_dt = true;
    show_lktwwr = false;
    // keepview resets nothing further: it raises the flag and leaves. The flag takes effect in the
    // next full reset, where it guards the two view blocks.
    if (option_is(option, "keepview")) {
        reset_keeps_view = true;
        printf("not allowing change of view parameters in reset\n");
        fflush(stdout);
        return;
    }
    CommonUtilities::reset();
    celtic_init();
    tangle_padding = 0;
    resetTimers();
    initInternalKnots();
    drawControlPanel_idle = true;
    bad_input_lines = 0;
    flying = false;
    flying_method = 1;
    fps_count = 0;
    // The sliders option stops at this point, so the construction parameters, the aliases, the
    // knot's name and the named parameters keep their values, while the timers, internal knots and
    // flying state above have already been reset.
    if (option_is(option, "sliders")) {
        reset_sliders();
        refreshWindow(1);
        return;
    }
    delete tangleHolderForDisplay;
    // Cleared after the delete so that a second reset deletes a null pointer, which does nothing,
    // rather than the same object twice.
    tangleHolderForDisplay = nullptr;
    reset_construction_parameters();
    resetAliases();
    swirl_axis[0] = 0.0;
    swirl_axis[1] = 1.0;
    swirl_axis[2] = 0.0;
    vwt_string_blank = false;
    angle_units = 1.0;
    tinc_mul_4d = 1.0;
    trigger_alpha_on_colour = false;
    compute_xings_allocate(0);
    be_silent_when_processing = 0;
    set_opengl_option("reset", "", 0, 0, 0.0, 0.0, 1);
    xing_projection = 4;
    xing_projection2 = 2;
    alphabetic_dt = false;
    qmap_init_parameters();
    // Only these two options remove the knot. Other full resets keep its beads, which is why the
    // bead and component counts are put back further down.
    if (option_is(option, "all") || option_is(option, "dclean")) {
        delete_knot_component(0, "all", 1);
        free(temporary_path);
        temporary_path = nullptr;
    }
    // Unlike the knot itself, its name is dropped by every full reset. free accepts null, so a
    // knot without a name needs no test.
    free(knot_name);
    knot_name = nullptr;

    // quiet until the named parameters are initialised again
    par_silent = 1;
    reset_braid();
    currently_having_a_graphics_panic = 0;
    modify_init();
    if (doing_graphics) control_panel_command("on", "", "", "", 0, 0, 0, 0.0, 1);
    rotate("identity", 0.0, 1);
    knot_drawing_mode = 1;
    set_RGB_Colour_mode(2, 0, 0.0, 0.0, 0.0, 1);
    multi_cylinder_radius = 0;
    per_component_ncur_nseg = 0;
    number_of_tangle_holders = 0;
    dna_loop_flag = 0;
    dna_loop_type = 0;
    until_limits_reset();
    set_sense_of_rotation("reset", " ", 1);
    reset_StL();
    magnet_on = 0;
    data_record_averages = false;
    rmasses_on = 0;
    rmasses_jitter = 0;
    // The second argument is the index of the last bead: 100 beads give 0 and 99. Without the
    // guard an empty knot would pass -1; a single bead is skipped as well.
    if (number_of_beads >= 2) set_rmasses_by_bead(0, number_of_beads - 1, 1.0);
    draw_symmetry_N = 0;
    set_torus_cos_sin_function(0);
    rational_knot_value[0] = rational_knot_value[1] = 0;
    utility_sphere_init();

    // Window, mouse, material and GL state is touched only when graphics are running; otherwise
    // the drawing functions are set to "nothing" and the reset carries on with the parts both
    // cases share.
    if (doing_graphics) {
        show_silhouette_edges = false;
        blink();
        bptriad_init();
        resetTess();
        trackmouse_reset();
        set_cursor(0, 1);
        dla_init(false);
        init_surface_colours(true);

        help_handoff_special_key = false;
        field_init();
        plot_init();
        movieInit();
        surface_properties_init();
        map_init_pair();
        zooInit();
        accbuffer_reset();

        dna_drawmode = 1;
        manipulating = 0;
        minimum_deltaT = -1.0;
        reset_selections();
        acquired_bead = -1;
        reset_tfuncs(0, true);
        reset_procomp();
        reset_wavefronts();

        set_default_display_func("reset", 0, 0, 0, 1);
        enable_auto_splitting_after_sketching = 1;

        reset_view_window_callbacks();
        idleFunc(nullptr);
        clip_plane_on = 0;
        texture_alpha = 1.0;
        run_line("vport map 1 0");
        // First of the two places where the view is spared. The other one, after the named
        // parameters are initialised, covers the perspective and the look-at; a change to what
        // keepview preserves has to consider both.
        if (!reset_keeps_view) {
            set_view_window_viewport(view_window_width, view_window_height);
            reset_stereo_camera(view_window_width, view_window_height);
        }

        set_drawing_functions("normal");
        set_blending_function("off", " ", 1);
        set_back_face(0, 1);
        set_depth_buffer_test(1, 1);
        set_clear_function(0, "zf", 4, 1);
        set_buffering_mode(1);
        set_surfaces();

        new_set_material_rgb("bead", 1.0, 1.0, 1.0, "s", 5);
        new_set_material_rgb("knot", 0.0, 0.0, 0.0, "e", 5);
        new_set_material_rgb("s", 0.0, 0.0, 0.0, "e", 5);
    } else {
        set_drawing_functions("nothing");
    }

    reading_not_interrupted = 1;
    set_break_up_function(1);
    set_special_mode("", "", 0);
    reset_specials();
    init_PostScript_options();
    set_idle_function("", 0);
    initialize_dynamics();

    set_drawing_mode_4d("s", "", 1);
    set_4dknots_axes(0, 0, 3, 3);
    set_4dknots_axes(1, 1, 2, 3);
    set_4dknots_axes(2, 2, 3, 3);
    set_4d_3d_projection_mode(0, "persp", 1);
    set_4d_display_options("axes", "x", "y", "z", "w", 5);
    movie_4d_active = 0;

    init_3d_display_options(anaglyph_drawing);
    init_orientation_arrows();
    init_view_window_texts();
    // The scale comes from the stored factors rather than from 1.0, so what the user set with
    // NONPROP survives the reset.
    set_non_proportional_scaling(permanent_nonprop_scale[0], permanent_nonprop_scale[1],
                                 permanent_nonprop_scale[2], 3);
    init_sketching_parameters();
    reset_frame_actions();
    run_line("colour init");
    drawing_head_of_knot = false;
    set_shademodel("", 0);

    // panic and die-upon-complaint are the user's safety settings: they outlive the reset
    const int kept_panic = par_panic;
    // Both values have to be read before initialize_parameters and written back after it,
    // otherwise the reset would replace the user's choice.
    const int kept_die_upon_complaint = par_die_upon_complaint;
    initialize_parameters();
    // the counts describe the knot, which a plain reset keeps
    par_nbeads = number_of_beads;
    // Like the bead count above, this must follow initialize_parameters, or the initialisation
    // could overwrite the count of the knot that is still loaded.
    par_ncomps = number_of_components;
    if (doing_graphics) set_gl_clear_colour(par_back);
    initialize_cos_sin_cyl();
    txt_init();
    if (current_control_panel == 16384 && current_control_subpanel != 1) par_tangle_1star_offset = 6.0;
    int background;
    // Stereo, anaglyph and vj_mode force background 0, and they store it as the default too. In
    // the other case the existing default is used. The result waits in a local until it is
    // assigned to par_back below.
    if (drawing_in_stereo || anaglyph_drawing || vj_mode) {
        default_par_back = 0;
        background = 0;
    } else {
        background = default_par_back;
    }
    par_panic = kept_panic;
    par_die_upon_complaint = kept_die_upon_complaint;
    // The remembered radii are taken from the freshly initialised parameters, so these two lines
    // cannot move above initialize_parameters.
    radius_cylinder_last_draw_smooth = par_radius_cylinder_fat;
    radius_cylinder_last_draw_cylinders = par_radius_cylinder_thin;
    par_back = background;

    if (doing_graphics) {
        // Uses the background chosen above, so it has to come after the assignment to par_back;
        // the earlier clear colour was set before that choice was made.
        set_clear_colour_view_window(par_back);
        if (!reset_keeps_view) {
            // The two distances follow the viewing distance, which initialize_parameters has just
            // set: a viewing distance of 10 gives 3 and 30.
            set_perspective(1, par_fovy, par_viewing_distance - 7.0, par_viewing_distance + 20.0, 3, nullptr,
                            nullptr, nullptr);
            set_lookat(0, 0, 0, 0, 0, 0, 0, 0);
        }
        autocolour_it();
        set_lighting_properties("reset", " ", 0, 0, 0.0, 0.0, 0.0, 0.0, 1);
        glsl_off();
        reset_lighting_and_texturing();
    }

    // dclean passes this test as well as the earlier one, so it removes the knot and also ends
    // with the dirty mark cleared, whereas clean does the latter alone.
    if (option_is(option, "clean") || option_is(option, "dclean")) {
        check_for_dirt();
        // the reset itself is no change of the scene
        par_dirty = 0;
    }
    running_simulation = 0;
    reset_sliders();

    // the user's own reset runs silenced; without one there is nothing to run and nothing to complain of
    par_silent = 1;
    if (aliasTable.exists(".user-reset")) run_line(".user-reset");
    // Ends the silence begun before reset_braid and renewed for the alias. It is set outright, so
    // output is on after a full reset whatever the value was before.
    par_silent = 0;
}

void reset_command(char words[][260], int*, double*, unsigned char*, int npar) {
    char option[260];
    // The local copy keeps the option stable while the reset decodes further command lines, since
    // the option is tested again near the end. Without an argument it is an empty string, which
    // option_is matches to nothing.
    snprintf(option, sizeof option, "%s", npar >= 1 ? words[1] : "");
    reset_parameters_and_stuff(option);
}

// The matrices live in the GL state of the view window; without graphics there are none to show.
void show_current_matrix() {
    if (!doing_graphics) return;
    // GL matrices belong to the current context, so the view window has to be selected before they
    // are read.
    select_view_window();
    double projection[16], modelview[16];
    read_gl_matrices(projection, modelview);
    output_it("Projection matrix:\n");
    mat4x4print(projection);
    output_it("Viewing matrix:\n");
    mat4x4print(modelview);
    output_it("Rotation matrix:\n");
    // This matrix is the program's own rotation and is printed directly, not read back from GL
    // like the two above.
    mat4x4print(rotL);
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
    // A side effect beyond printing: the flag that `accbuffer hardware' checks is set from the
    // second channel, green in the order printed below, which needs at least 8 bits. It happens
    // even when no option word is given.
    hw_accumulation_buffer_present = info.accumulation_bits[1] >= 8;
    // Plain GLinfo ends after version, vendor and renderer. The word ext adds the extension list,
    // and any other word brings the table of limits and buffer sizes.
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

// Waits by polling the clock in a loop, so the calling thread stays busy and handles nothing else
// until the time is over. Zero or negative seconds return at once.
void graphicsNap(double seconds) {
    if (!doing_graphics) return;
    const double start = elapsed_T();
    while (elapsed_T() - start < seconds) {
    }
}

void check_mouse_buttons_perform_action() {}

void chkmouse(char[][260], int*, double*, unsigned char*, int) { check_mouse_buttons_perform_action(); }

namespace {
void show_current_matrix_command(char[][260], int*, double*, unsigned char*, int) { show_current_matrix(); }

void GL_info_command(char words[][260], int*, double*, unsigned char*, int npar) {
    // Passes null when no word was typed, which GL_info takes as a request for the short report.
    GL_info(npar, npar >= 1 ? words[1] : nullptr);
}
}  // namespace

void nonPropPerm(char[][260], int*, double* reals, unsigned char*, int npar) {
    // Exactly three numbers are needed, so the stored factors are never partly replaced.
    if (npar != 3) {
        output_it("usage: NONPROP x y z\n");
        return;
    }
    // Stores the factors without applying them: after NONPROP 1 1 2 the next full reset passes 1,
    // 1 and 2 to set_non_proportional_scaling.
    for (int k = 0; k < 3; k++) permanent_nonprop_scale[k] = reals[k];
    print_formatted("PERMANENT non-proportional scaling set to %f, %f, %f\n", reals[0], reals[1], reals[2]);
}

void DISPATCH_goodies() {
    commandDispatch::addCallback("reset", reset_command);
    commandDispatch::addCallback("glmatrix", show_current_matrix_command);
    commandDispatch::addCallback("GLinfo", GL_info_command);
    commandDispatch::addCallback("chkmouse", chkmouse);
    commandDispatch::addCallback("NONPROP", nonPropPerm);
    // One string may hold several command words separated by commas; both lead to the same
    // handler.
    commandDispatch::addCallback("func,function", func_command);
}

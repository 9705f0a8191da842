// modules.cpp — the program's composition root: the one list of modules whose commands are registered,
// and the reset that brings every module back to its start-up settings.
#include "shell/modules.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "command/aliases.h"
#include "command/control.h"
#include "command/decoder.h"
#include "command/dynamics/energy_commands.h"
#include "command/dynamics/forces_commands.h"
#include "command/dynamics/relax_commands.h"
#include "command/dynamics/rotor_commands.h"
#include "command/files/catalogue_fix_commands.h"
#include "command/files/io_commands.h"
#include "command/files/table_commands.h"
#include "command/files/zoos_commands.h"
#include "command/frames.h"
#include "command/invariants/crossing_commands.h"
#include "command/scripts.h"
#include "command/construct/construct_commands.h"
#include "command/construct/homeomorphisms_commands.h"
#include "command/construct/modify_commands.h"
#include "command/construct/transform_commands.h"
#include "command/construct/warp_commands.h"
#include "construct/construct.h"
#include "construct/homeomorphisms.h"
#include "construct/torus.h"
#include "construct/transform.h"
#include "construct/warp.h"
#include "dynamics/relax.h"
#include "export/mesh_writers.h"
#include "export/movie.h"
#include "export/postscript.h"
#include "export/qmap.h"
#include "export/stuff.h"
#include "model/internal_knots.h"
#include "files/zoos.h"
#include "foundation/common_utilities.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/knot_moved.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/relaxation_hooks.h"
#include "foundation/run_flags.h"
#include "graphics/window_records.h"
#include "interact/editing.h"
#include "interact/manipulation.h"
#include "interact/selection.h"
#include "interact/sketching.h"
#include "interact/trackball.h"
#include "invariants/crossings.h"
#include "invariants/data_recording.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "invariants/proximity_map.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "model/knot_metadata.h"
#include "panels/control_panel.h"
#include "panels/panel_set.h"
#include "panels/txt.h"
#include "render/arrows.h"
#include "render/component_colours.h"
#include "render/draw.h"
#include "render/filled_polygon.h"
#include "render/frame.h"
#include "render/frame_commands.h"
#include "render/images.h"
#include "render/lighting.h"
#include "render/materials.h"
#include "render/textures.h"
#include "render/twist.h"
#include "render/view.h"
#include "render/view_rotation.h"
#include "scene/accumulation.h"
#include "scene/four_d.h"
#include "scene/plot.h"
#include "scene/shaders.h"
#include "scene/specials.h"
#include "scene/stereo.h"
#include "scripting/lua.h"
#include "scripting/plugin.h"
#include "scripting/procomp.h"
#include "scripting/sound.h"
#include "shell/events.h"
#include "shell/function_keys.h"
#include "shell/help.h"
#include "shell/modes.h"
#include "shell/reset.h"
#include "shell/startup.h"
#include "shell/windows.h"
#include "model/tangle_holders.h"
#include "workbench/celtic.h"
#include "workbench/dla.h"
#include "workbench/dna.h"
#include "workbench/exhibit.h"
#include "workbench/field.h"
#include "workbench/scenery.h"
#include "workbench/waves.h"
#include "workbench/worm.h"


// Every module registers its own commands; this is the one place that names them all.
void DISPATCH_FilamentOps();
// Modules missing from this hand-written list, such as DISPATCH_warp and DISPATCH_relax, are
// declared by the included headers. A new module needs one or the other, and a call in
// addDispatches.
void DISPATCH_Testing();
void DISPATCH_admin();
void DISPATCH_beads_comps();
void DISPATCH_calc();
void DISPATCH_clusters();
void DISPATCH_commands();
void DISPATCH_component_colours();
void DISPATCH_construct();
void DISPATCH_construct_transform();
void DISPATCH_control();
void DISPATCH_data();
void DISPATCH_edgeOPS();
void DISPATCH_example();
void DISPATCH_frame();
void DISPATCH_geometry();
void DISPATCH_goodies();
void DISPATCH_home();
void DISPATCH_homeomorphisms();
void DISPATCH_modify();
void DISPATCH_graph();
void DISPATCH_info();
void DISPATCH_initND();
void DISPATCH_internal_knots();
void DISPATCH_io();
void DISPATCH_meta();
void DISPATCH_old_construct();
void DISPATCH_parameters();
void DISPATCH_play();
void DISPATCH_pots();
void DISPATCH_refine();
void DISPATCH_scripts();
void DISPATCH_split();
void DISPATCH_util();
void DISPATCH_events();
void DISPATCH_window();
void DISPATCH_menu();
void DISPATCH_help();
void DISPATCH_mouse();
void DISPATCH_version();

void DISPATCH_panel();
void DISPATCH_xsection();
void DISPATCH_customBeadsCyls();
void DISPATCH_profile();
void DISPATCH_source_buttons();
void DISPATCH_stats();
void DISPATCH_Portal();

namespace {
// the scenery moves along when the knot is centred
const bool scenery_follows_the_knot = (knot_recentred_hook = scenery_translate, true);

// the option word matched by prefix; no option matches nothing
bool option_is(const char* option, const char* keyword) { return option && option[0] && scom(option, keyword); }

// ---- what the relaxation step calls at its points, in the step's order

void fly_step() {
    if (flying) fly();
}
// The script callback gets 0 here and 1 from lua_after_move, which is how it tells the two points
// of a step apart.
void lua_before_forces() {
    if (relaxCallbackLua) relaxCallbackLua(0);
}
void lua_after_move() {
    if (relaxCallbackLua) relaxCallbackLua(1);
}
// the magnet pulls the bead the pointer holds while drag is on; off, it lets go
void magnet_step() {
    // Checked at each step, so turning drag off during a run releases the bead at the next step.
    if (!par_drag) {
        enable_magnet(0);
        return;
    }
    enable_magnet(1);
    // The projection is done only when do_magnet_forces reports a nonzero result. The index
    // max_number_beads lies just past the highest index a bead can have, so no bead's position is
    // involved.
    if (do_magnet_forces(acquired_bead)) project(magnet_mouse_loc, location[max_number_beads]);
}
void scenery_dynamics_step() {
    if (scenery_dynamic == 1) scenery_do_dynamics();
}
// Added ahead of lua_after_move, so that the script is meant to see the beads after the scenery
// has corrected them.
void scenery_push_back() {
    if (scenery_active_eobjs == 1) fix_beads_wrt_scenery();
}
// par_force_redisplay draws the scene directly at each frame; otherwise the frame goes through
// refreshWindow.
void frame_step() {
    if (par_force_redisplay) draw_everything();
    else refreshWindow(0);
}
void sound_step() {
    if (openal_playing == 1) update_soundsource_positions();
}
void exhibit_step() {
    if (exhibit_mode) check_for_exhibit_interrupt();
}
// a synchronous run draws the control panel once before its first step
void control_panel_before_run() {
    // drawControlPanel_idle is the switch a caller can turn off to skip this drawing; each reset
    // that gets past "keepview" turns it on again.
    if (exhibit_mode || !doing_graphics || !use_control_panel || !drawControlPanel_idle) return;
    draw_control_panel();
    // Drawing the panel is followed by a return to the view window, so that the run's own drawing
    // goes there.
    select_view_window();
}

// Lower layers call these hooks without knowing the modules behind them. Where two functions are
// added to one point, the order of the add calls is the intended order: magnet before scenery
// dynamics, scenery push-back before the script. The single hooks at the end are plain
// assignments, so a later assignment would replace them.
void install_relaxation_hooks() {
    relaxation_step_begins.add(fly_step);
    relaxation_before_forces.add(lua_before_forces);
    relaxation_plugin_forces.add(do_external_forces);
    relaxation_after_forces.add(magnet_step);
    relaxation_after_forces.add(scenery_dynamics_step);
    relaxation_after_move.add(scenery_push_back);
    relaxation_after_move.add(lua_after_move);
    relaxation_frame.add(frame_step);
    relaxation_frame.add(sound_step);
    relaxation_after_step.add(exhibit_step);
    relaxation_run_starts.add(control_panel_before_run);
    centre_knot_on_mass = [] { centre_link("mass", nullptr, nullptr); };
    draw_frame_now = [] { pfun_draw_everything(); };
    draw_everything_now = draw_everything;
    set_program_mode = set_nodarium_mode;
    // A run is interrupted by holding the cursor in a small zone, 0 to 2 in both directions.
    run_interrupt_requested = [] { return cursor_in_zone(0, 2, 0, 2); };
    // With "all" this also deletes the knot, unlike a reset without an option.
    reset_everything = [] { reset_parameters_and_stuff("all"); };
}
// installed as the program is loaded, before any step can run
const bool relaxation_hooks_installed = (install_relaxation_hooks(), true);

}  // namespace

// The one list of modules, in the program's registration order; modules join it as they are built.
void commandDispatch::addDispatches() {
    DISPATCH_admin();
    DISPATCH_admin();
    DISPATCH_beads_comps();
    DISPATCH_calc();
    DISPATCH_clusters();
    DISPATCH_commands();
    DISPATCH_component_colours();
    DISPATCH_construct_transform();
    DISPATCH_construct();
    DISPATCH_warp();
    DISPATCH_control();
    DISPATCH_data();
    DISPATCH_edgeOPS();
    DISPATCH_FilamentOps();
    DISPATCH_frame();
    DISPATCH_geometry();
    DISPATCH_goodies();
    DISPATCH_home();
    DISPATCH_example();
    DISPATCH_homeomorphisms();
    DISPATCH_modify();
    DISPATCH_graph();
    DISPATCH_info();
    DISPATCH_initND();
    DISPATCH_initND();
    DISPATCH_internal_knots();
    DISPATCH_io();
    DISPATCH_meta();
    DISPATCH_old_construct();
    DISPATCH_parameters();
    DISPATCH_play();
    DISPATCH_pots();
    DISPATCH_refine();
    DISPATCH_scripts();
    DISPATCH_split();
    DISPATCH_table();
    DISPATCH_newzoo();
    DISPATCH_catalogue();
    DISPATCH_Testing();
    DISPATCH_util();
    DISPATCH_xing();
    DISPATCH_window();
    DISPATCH_events();
    DISPATCH_menu();
    DISPATCH_help();
    DISPATCH_mouse();
    DISPATCH_trackmouse();
    DISPATCH_select();
    DISPATCH_edit();
    DISPATCH_sketch();
    DISPATCH_version();

    DISPATCH_relax();
    DISPATCH_forces();
    DISPATCH_energy();
    DISPATCH_rotors();

    DISPATCH_view();
    DISPATCH_transform();
    DISPATCH_surface();
    DISPATCH_lighting();
    DISPATCH_stuff2();
    DISPATCH_draw();
    DISPATCH_extras();
    DISPATCH_stuff();
    DISPATCH_showpnm();
    DISPATCH_texture();
    DISPATCH_panel();
    DISPATCH_xsection();
    DISPATCH_customBeadsCyls();
    DISPATCH_profile();
    DISPATCH_txt();
    DISPATCH_txt();
    DISPATCH_txt();
    DISPATCH_txt();
    DISPATCH_source_buttons();
    DISPATCH_stats();
    DISPATCH_Portal();
    // These two commands belong to the dispatcher itself, so they are registered here and not by a
    // module.
    addCallback("cdinfo", listCallbacks);
    addCallback("cdclear", clearKounts);
}

// The order is load-bearing: the named parameters are re-initialised late, the background and the
// view are derived from them afterwards, and the user's own alias runs last.
void reset_parameters_and_stuff(const char* option) {
    // The settings down to the first option test are restored by every call, even one with
    // "keepview".
    internalEnabled = true;
    save_rmasses = false;
    cbc_mode_enabled = false;
    for (double& v : label_offset) v = 0.0;
    show_dt = true;
    show_lktwwr = false;
    // This option does not go on to the reset proper. It sets reset_keeps_view, and later resets
    // then leave the viewport, stereo camera, perspective and look-at alone. Nothing in this
    // function clears the flag.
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
    // A partial reset: the Celtic tool, timers, internal knots and flying have been restored by
    // now, but the knot, its name, the aliases and the named parameters are untouched.
    if (option_is(option, "sliders")) {
        reset_sliders();
        refreshWindow(1);
        return;
    }
    delete tangleHolderForDisplay;
    // Nulled after the delete so that neither a display nor the next reset meets the old pointer.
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
    // Just these two options remove the knot. "clean" does not match "dclean", so it keeps the
    // beads and only clears the dirty mark near the end.
    if (option_is(option, "all") || option_is(option, "dclean")) {
        delete_knot_component(0, "all", 1);
        free(temporary_path);
        // Nulled so that a second reset frees nothing twice; free accepts null.
        temporary_path = nullptr;
    }
    // The name goes in every full reset, even when the beads stay.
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
    // The range includes both ends: 100 beads give 0 to 99. With fewer than two beads there is no
    // range to set.
    if (number_of_beads >= 2) set_rmasses_by_bead(0, number_of_beads - 1, 1.0);
    draw_symmetry_N = 0;
    set_torus_cos_sin_function(0);
    rational_knot_value[0] = rational_knot_value[1] = 0;
    utility_sphere_init();

    // the filled-polygon options, the per-bead colours and the radial function belong to the knot's
    // look, which exporters draw without graphics too: a reset clears them in every run
    resetTess();
    init_surface_colours(true);
    surface_properties_init();

    // Everything in this branch needs windows or a drawing context. A run without graphics only
    // gets the drawing functions "nothing" in the other branch.
    if (doing_graphics) {
        show_silhouette_edges = false;
        blink();
        bptriad_init();
        trackmouse_reset();
        set_cursor(0, 1);
        dla_init(false);

        help_handoff_special_key = false;
        field_init();
        plot_init();
        movieInit();
        map_init_pair();
        zooInit();
        accbuffer_reset();

        dna_drawmode = 1;
        manipulating = 0;
        minimum_deltaT = -1.0;
        reset_selections();
        // No bead is held after a reset, so the magnet has nothing to pull.
        acquired_bead = -1;
        reset_tfuncs(0, true);
        reset_procomp();
        reset_wavefronts();

        set_default_display_func("reset", 0, 0, 0, 1);
        enable_auto_splitting_after_sketching = 1;

        reset_view_window_callbacks();
        // Stops the idle callback right away, so that the old idle command is not called from
        // there while the reset goes on. Its text is kept until set_idle_function clears it
        // further down.
        idleFunc(nullptr);
        clip_plane_on = 0;
        texture_alpha = 1.0;
        // Goes through the command decoder, as a typed line would, so the commands must be
        // registered before the first reset with graphics.
        run_line("vport map 1 0");
        // Both calls depend on the present window size, and both are skipped once "keepview" has
        // been asked for.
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

        // The last number matches the count of arguments before it, here a name, three colour
        // values and a word. The same convention appears in many calls of this function, such as
        // set_4d_display_options with its 5.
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
    // No argument means clear: the idle command is dropped, idle redisplays come back and the mode
    // becomes 0. Without graphics the call returns at once.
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
    // Uses the permanent scales instead of 1, so a scaling the user made permanent outlives the
    // reset.
    set_non_proportional_scaling(permanent_nonprop_scale[0], permanent_nonprop_scale[1],
                                 permanent_nonprop_scale[2], 3);
    init_sketching_parameters();
    reset_frame_actions();
    run_line("colour init");
    drawing_head_of_knot = false;
    set_shademodel("", 0);

    // panic and die-upon-complaint are the user's safety settings: they outlive the reset
    const int kept_panic = par_panic;
    const int kept_die_upon_complaint = par_die_upon_complaint;
    // Resets the named parameters, so values to be kept are saved above and those derived from
    // parameters are computed below. Moving a par_ assignment from below to above this call would
    // let it be overwritten.
    initialize_parameters();
    // the counts describe the knot, which a plain reset keeps
    par_nbeads = number_of_beads;
    par_ncomps = number_of_components;
    if (doing_graphics) set_gl_clear_colour(par_back);
    initialize_cos_sin_cyl();
    txt_init();
    // Has to follow initialize_parameters, which could otherwise put the ordinary offset back.
    if (current_control_panel == 16384 && current_control_subpanel != 1) par_tangle_1star_offset = 6.0;
    int background;
    // Stereo, anaglyph and vj_mode force background 0. They change the default as well, so a later
    // reset outside these modes also starts from 0 unless the default has been set anew.
    if (drawing_in_stereo || anaglyph_drawing || vj_mode) {
        default_par_back = 0;
        background = 0;
    } else {
        background = default_par_back;
    }
    par_panic = kept_panic;
    par_die_upon_complaint = kept_die_upon_complaint;
    // The remembered radii start from the fresh parameters, so the first draw after the reset does
    // not work from radii of the old settings.
    radius_cylinder_last_draw_smooth = par_radius_cylinder_fat;
    radius_cylinder_last_draw_cylinders = par_radius_cylinder_thin;
    par_back = background;

    if (doing_graphics) {
        // Comes after par_back has its final value; the clear colour set earlier used the value
        // from initialize_parameters.
        set_clear_colour_view_window(par_back);
        if (!reset_keeps_view) {
            // The two depths follow the viewing distance: at 12.0 they are 5.0 and 32.0, always 27
            // apart.
            set_perspective(1, par_fovy, par_viewing_distance - 7.0, par_viewing_distance + 20.0, 3, nullptr,
                            nullptr, nullptr);
            set_lookat(0, 0, 0, 0, 0, 0, 0, 0);
        }
        autocolour_it();
        set_lighting_properties("reset", " ", 0, 0, 0.0, 0.0, 0.0, 0.0, 1);
        glsl_off();
        reset_lighting_and_texturing();
    }

    if (option_is(option, "clean") || option_is(option, "dclean")) {
        // Runs before the mark is cleared, so that dirt it finds is cleared too. Other options
        // leave par_dirty as the reset made it.
        check_for_dirt();
        // the reset itself is no change of the scene
        par_dirty = 0;
    }
    running_simulation = 0;
    reset_sliders();

    // the user's own reset runs silenced; without one there is nothing to run and nothing to complain of
    par_silent = 1;
    if (aliasTable.exists(".user-reset")) run_line(".user-reset");
    // A full reset ends with output on, even if par_silent was set when it began. The early
    // returns for "keepview" and "sliders" come before par_silent is first assigned here.
    par_silent = 0;
}

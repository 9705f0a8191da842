// modules.cpp — the program's composition root: the one list of modules whose commands are registered,
// and the reset that brings every module back to its start-up settings.
#include "app/modules.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// the shared-memory twin follows the view's scale
#include "foundation/view_scaled.h"
#include "scripting/links.h"

#include "command/aliases.h"
#include "command/construct/construct_commands.h"
#include "command/construct/graph_commands.h"
#include "command/construct/homeomorphisms_commands.h"
#include "command/construct/modify_commands.h"
#include "command/construct/transform_commands.h"
#include "command/construct/warp_commands.h"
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
#include "command/foundation/version_commands.h"
#include "command/frames.h"
#include "command/interact/editing_commands.h"
#include "command/interact/selection_commands.h"
#include "command/interact/sketching_commands.h"
#include "command/workbench/celtic_commands.h"
// the DNA loop, worm, aggregation, field-line and wavefront workbenches
#include "command/workbench/dna_commands.h"
#include "command/workbench/worm_commands.h"
#include "command/workbench/dla_commands.h"
#include "command/workbench/waves_commands.h"
#include "command/workbench/field_commands.h"
#include "command/workbench/exhibit_commands.h"
#include "command/workbench/star_commands.h"
#include "command/workbench/test_commands.h"
#include "command/interact/trackball_commands.h"
#include "command/invariants/crossing_commands.h"
// knot sequences
#include "command/lattice/sequence_commands.h"
// the lattice engine's command, its classes and the lattice paths
#include "command/lattice/bfacf_commands.h"
#include "command/lattice/embedding_commands.h"
#include "command/lattice/eqclass_commands.h"
#include "command/panels/history_commands.h"
#include "command/panels/panel_commands.h"
#include "command/panels/portal_commands.h"
#include "command/panels/source_button_commands.h"
#include "command/panels/txt_commands.h"
#include "command/scene/plot_commands.h"
#include "command/scene/specials_commands.h"
#include "command/scripting/speech_commands.h"
#include "command/scripting/absent_facilities_commands.h"
#include "command/scripting/lua_commands.h"
#include "command/scripting/plugin_commands.h"
#include "command/scripting/constructors_commands.h"
#include "command/panels/lua_panel_commands.h"
// sound, MIDI, biofeedback and the links between processes
#include "command/scripting/sound_commands.h"
#include "command/scripting/procomp_commands.h"
#include "command/scripting/links_commands.h"
#include "command/scripts.h"
#include "command/shell/events_commands.h"
#include "command/shell/memo_commands.h"
#include "command/shell/menus_commands.h"
#include "command/shell/modes_commands.h"
#include "command/shell/reset_commands.h"
#include "command/shell/startup_commands.h"
#include "command/shell/windows_commands.h"
#include "construct/construct.h"
#include "construct/homeomorphisms.h"
#include "construct/torus.h"
#include "construct/transform.h"
#include "construct/warp.h"
#include "dynamics/relax.h"
#include "export/emission_writers.h"
#include "export/mesh_writers.h"
#include "export/movie.h"
#include "export/postscript.h"
#include "command/export/stuff_commands.h"
// the PostScript and PDF pictures
#include "command/export/postscript_commands.h"
#include "command/export/nurbs_commands.h"
#include "command/export/export_model_commands.h"
// the effects and the small exporters
#include "command/export/level_map_commands.h"
#include "command/export/small_writers_commands.h"
#include "command/export/volume_commands.h"
#include "command/scene/delaunay_commands.h"
#include "command/scene/glsl_commands.h"
#include "model/internal_knots.h"
#include "render/map_slabs.h"
#include "files/zoos.h"
#include "foundation/common_utilities.h"
#include "foundation/files.h"
#include "foundation/frame_hooks.h"
#include "foundation/keywords.h"
#include "foundation/knot_moved.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/relaxation_hooks.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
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
#include "command/invariants/proximity_map_commands.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "model/knot_metadata.h"
#include "panels/control_panel.h"
#include "panels/history.h"
#include "panels/panel_definitions.h"
#include "panels/panel_set.h"
#include "panels/txt.h"
#include "render/arrows.h"
#include "render/component_colours.h"
#include "render/draw.h"
#include "render/breakup.h"
#include "render/filled_polygon.h"
#include "render/beads.h"
#include "render/frame.h"
#include "render/image_tiles.h"
#include "render/tubes.h"
#include "command/render/component_colour_commands.h"
#include "command/render/component_drawing_commands.h"
#include "command/render/frame_commands.h"
#include "command/render/image_commands.h"
#include "command/render/lighting_commands.h"
#include "command/render/material_commands.h"
#include "command/render/twist_commands.h"
#include "command/render/view_commands.h"
#include "command/render/view_rotation_commands.h"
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
#include "scene/render_services.h"
#include "scene/shaders.h"
#include "scene/specials.h"
#include "scene/stereo.h"
#include "scripting/lua.h"
#include "scripting/lua_hooks.h"
#include "scripting/plugin.h"
#include "scripting/procomp.h"
#include "scripting/sound.h"
#include "shell/events.h"
#include "shell/function_keys.h"
#include "shell/help.h"
#include "shell/modes.h"
#include "shell/reset.h"
#include "app/startup.h"
#include "command/preferences.h"
#include "shell/windows.h"
#include "model/tangle_holders.h"
#include "tangles/tangle_templates.h"
#include "files/loading.h"
#include "command/tangles/tangle_commands.h"
#include "command/tangles/tholder_commands.h"
#include "command/tangles/tsolver_commands.h"
// the tangle solver's zoos and the knot-distance graph
#include "command/tangles/tsolver_paths_commands.h"
#include "files/lzw.h"
#include "tangles/tsolver_zoo.h"
#include "tangles/vexilon/knot_distance.h"
#include "command/scene/four_d_commands.h"
#include "workbench/celtic.h"
#include "workbench/dla.h"
#include "workbench/dna.h"
#include "workbench/triad_models.h"
#include "scene/solids.h"
#include "graphics/graphics.h"
#include "scene/utility_sphere.h"
#include "shell/command_window.h"
#include "graphics/text.h"
#include "workbench/exhibit.h"
#include "workbench/field.h"
#include "workbench/scenery.h"
#include "workbench/waves.h"
#include "workbench/worm.h"
// images, movies, trails, stereo and video
#include "command/export/image_file_commands.h"
#include "command/export/movie_commands.h"
#include "command/scene/accumulation_commands.h"
#include "command/export/video_commands.h"
#include "command/scene/stereo_commands.h"
#include "scene/animation.h"
// scene objects: entity objects and the scenery command
#include "command/workbench/block_commands.h"
#include "command/workbench/group_commands.h"
#include "command/workbench/particles_commands.h"
#include "command/workbench/scenery_commands.h"
#include "command/workbench/spline_commands.h"
#include "render/image_tiles.h"
#include "render/images.h"
#include "render/materials.h"
#include "render/textures.h"
#include "workbench/eobj.h"
#include "scene/four_d_projection.h"
#include "workbench/polytopes.h"
#include "invariants/acn.h"
#include "invariants/bridges.h"
#include "render/pix.h"
#include "scene/orientation.h"
#include "export/obj_materials.h"


// Every module registers its own commands; this is the one place that names them all.
void DISPATCH_FilamentOps();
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
void DISPATCH_frame();
void DISPATCH_geometry();
void DISPATCH_home();
void DISPATCH_homeomorphisms();
void DISPATCH_modify();
void DISPATCH_graph();
void DISPATCH_info();
void DISPATCH_internal_knots();
void DISPATCH_io();
void DISPATCH_meta();
void DISPATCH_old_construct();
void DISPATCH_parameters();
void DISPATCH_pots();
void DISPATCH_refine();
void DISPATCH_scripts();
void DISPATCH_split();
void DISPATCH_util();
void DISPATCH_help();

void DISPATCH_xsection();
void DISPATCH_customBeadsCyls();
void DISPATCH_profile();
void DISPATCH_stats();
// the Alexander polynomial and the other invariants computed by outside helpers
void DISPATCH_alexander();
void DISPATCH_homfly();
void DISPATCH_diagram();
void DISPATCH_lsystem();
void DISPATCH_identify();
void DISPATCH_entangling();

namespace {
// the scenery moves along when the knot is centred
const bool scenery_follows_the_knot = (knot_recentred_hook = scenery_translate, true);
// the shared-memory twin sees the scale the pointer gives the view
const bool shm_twin_sees_the_scale = (view_scaled_hook = [] { if (shm_mode) shm_ND_write(); }, true);
// the "view" crossing projection maps beads to window coordinates through the view's cached matrices
const bool crossings_see_the_view =
    (xing_view_project = [](const double in[3], double out[3]) {
         double p[3] = {in[0], in[1], in[2]};
         project(out, p);
     },
     xing_view_refresh = [] {
         current_projection_needs_update = 1;
         update_current_projection();
     },
     true);
// the Gooch shader switches the frame's silhouette edges
const bool shaders_reach_silhouettes = (set_silhouette_edges = [](bool on) { show_silhouette_edges = on; }, true);

// entity objects take their textures, materials and line widening from the drawing floor
unsigned eobj_texture(const char* name, bool grey) {
    int w = 0, h = 0;
    auto pixels = load_pam(name, &w, &h, 1.0, grey);
    if (!pixels) return 0;
    return generate_texture_from_buffer(reinterpret_cast<const unsigned char*>(pixels.get()), w, h,
                                        texture_format_rgba);
}
const bool eobj_services_installed =
    (eobj_services.load_texture = eobj_texture, eobj_services.bind_material = bind_material,
     eobj_services.expansion = [] { return imtile_expansion_factor; }, true);
// the ".tube" scenery object reads the knot's tube mesh in the plain form of the mesh exporter
void scenery_tube_mesh(std::string& out) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    if (!stream) return;
    exportOBJ(stream, true);
    fclose(stream);
    out.assign(buffer, size);
    free(buffer);
}
const bool scenery_tube_installed = (scenery_tube_mesh_writer = scenery_tube_mesh, true);
// the DNA loop overlay draws its lit solids, arrows, caps and labels with the drawing floors
const bool dna_draw_services_installed =
    (dna_draw_services.bind_material = bind_material, dna_draw_services.arrow = draw_arrow,
     dna_draw_services.text = draw_text, dna_draw_services.spherical_patch = draw_spherical_patch, true);
// labels drawn below the shell (the tangle calculator's) read their font letters with the same reader
const bool marked_up_text_installed = (marked_up_text_reader = draw_text, true);
// the fancy triads' atoms are the regular solids
void triad_model_solid(int shape, double size) {
    GraphicsServices& g = graphics();
    if (shape == 2) {
        solidCube(size);
        return;
    }
    g.push_matrix();
    g.scale(size, size, size);
    switch (shape) {
        case 1: solidTetrahedron(); break;
        case 3: solidOctahedron(); break;
        case 4: solidDodecahedron(); break;
        case 5: solidIcosahedron(); break;
        default: break;
    }
    g.pop_matrix();
}
const bool triad_model_services_installed =
    (triad_model_services.solid = triad_model_solid, triad_model_services.bind_material = bind_material, true);
// the knot-distance graph reads its relation through the LZWE reader; the zoo grid's solver cells come
// from the solver's front end
const bool knot_distance_installed =
    (KnotDistance::decoder = decodeLZWEFile, tsolver_zoo_cell = construct_tsolver_zoo_cell, true);
// the polytope edges are drawn through the 4-D projection
const bool polytope_edges_installed = (polytope_segment_drawer = draw_4d_segment, true);
// the scenery places, orients and draws through the floors above it: txt labels, the 4-D projection,
// the bead frames, the knot's snapshot, the icosahedron and the crossing counts of the sphere
bool scenery_icosahedron(double seconds, int level, void (*drawer)(double*, double*, double*)) {
    double estimate = 0;
    return icosahedron(seconds, estimate, level, drawer);
}
const bool scenery_services_installed =
    (scenery_services.txt_location = txt_get_location, scenery_services.project_to_3D = project_to_3D,
     scenery_services.rotate_to_orientation = rotate_to_orientation,
     scenery_services.rotate_to_orientation_y = rotate_to_orientation_y,
     scenery_services.rotate_to_orientation_walk = rotate_to_orientation_walk,
     scenery_services.view_triad = get_view_triad, scenery_services.snapshot_pixels = knot_snapshot_pixels,
     scenery_services.icosahedron = scenery_icosahedron,
     scenery_services.crossings_in_direction = brute_force_xing_number_aux,
     scenery_services.degree_in_direction = degree_number_in_direction,
     scenery_services.run_script = [](const char* name) { read_input_from_file(name); }, true);

// the option word matched by prefix; no option matches nothing
bool option_is(const char* option, const char* keyword) { return option && option[0] && scom(option, keyword); }

// ---- what the relaxation step calls at its points, in the step's order

void fly_step() {
    if (flying) fly();
}
void lua_before_forces() {
    if (relaxCallbackLua) relaxCallbackLua(0);
}
void lua_after_move() {
    if (relaxCallbackLua) relaxCallbackLua(1);
}
// the magnet pulls the bead the pointer holds while drag is on; off, it lets go
void magnet_step() {
    if (!par_drag) {
        enable_magnet(0);
        return;
    }
    enable_magnet(1);
    if (do_magnet_forces(acquired_bead)) project(magnet_mouse_loc, location[max_number_beads]);
}
void scenery_dynamics_step() {
    if (scenery_dynamic == 1) scenery_do_dynamics();
}
void scenery_push_back() {
    if (scenery_active_eobjs == 1) fix_beads_wrt_scenery();
}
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
    if (exhibit_mode || !doing_graphics || !use_control_panel || !drawControlPanel_idle) return;
    draw_control_panel();
    select_view_window();
}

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
    run_interrupt_requested = [] { return cursor_in_zone(0, 2, 0, 2); };
    reset_everything = [] { reset_parameters_and_stuff("all"); };
    reset_with_option = reset_parameters_and_stuff;
    orderly_exit_steps = close_everything;
    // a script's passive-motion hook goes on the view window, behind the shell's y-flipping wrapper
    install_view_passive_motion = [](void (*callback)(int, int)) {
        if (!view_window_ready()) return;
        select_view_window();
        setPassiveMotionFunction(callback);
        passive_motion_installed = callback != nullptr;
    };
}
// installed as the program is loaded, before any step can run
const bool relaxation_hooks_installed = (install_relaxation_hooks(), true);

// the proximity map's ramp 2 is the drawing floor's sinusoidal spectrum
const bool map_spectrum_installed = (map_spectrum_colour = RGB_Colour_2, true);

// a tangle template named by its letter is loaded through the knot-file reader
const bool tangle_template_loader_installed =
    (tangle_template_loader = [](const char* file) { return load_link_from_file(file, " ", 1); }, true);

}  // namespace

// What the application draws into each frame of the view window, in drawing order at each point, and
// the exporters' drawing styles; installed when the program is loaded, before any window opens.
namespace {
void update_scripted_parameters() {
    if (query_procomp) set_parameters_ProComp();
}

bool install_drawing_hooks() {
    frame_start_hooks.add(update_scripted_parameters);
    frame_scene_overlay_hooks.add(draw_selected_object);
    frame_window_overlay_hooks.add(txt_render);
    // the specials reach the selection colour, the trackball and the panel's drawing through these
    selection_colour_slot = &selection_colour;
    clip_plane_mouse_hooks = {trackball_mouse_up_down, trackball_mouse_drag, general_trackball_mouse,
                              general_trackball_drag};
    draw_panel_objects_in_view = draw_control_panel_objects;
    scene_render.project = project;
    scene_render.unproject = unproject;
    scene_render.unproject_camera = unproject_camera;
    scene_render.load_background_pixels = load_background_pixels;
    // the sweeps and the keyframes draw and turn the view through these
    animation_services.draw_frame = draw_everything;
    animation_services.view_rows = [](double first[3], double second[3]) {
        for (int k = 0; k < 3; k++) {
            first[k] = rotL[4 * k];
            second[k] = rotL[4 * k + 1];
        }
    };
    animation_services.set_view_rows = [](const double first[3], const double second[3]) {
        set_or_show_viewmatrix("", first[0], first[1], first[2], second[0], second[1], second[2], 6);
    };
    animation_services.run_command = [](const std::string& line) {
        std::vector<char> text(line.begin(), line.end());
        text.push_back(0);
        run_line(text.data());
    };
    scene_render.apply_view_transformation = apply_view_transformation;
    scene_render.bind_material = bind_material;
    scene_render.draw_arrow = draw_arrow;
    scene_render.icosahedron = static_cast<bool (*)(int, int)>(icosahedron);
    scene_render.icosahedron_vertices = &fp_icosahedron_vertices;
    scene_render.draw_centre_of_mass = draw_centre_of_mass;
    scene_render.make_bead_dlist = make_bead_dlist;
    scene_render.draw_orientation_arrows = draw_orientation_arrows;
    scene_render.normal = &pfun_normal;
    scene_render.set_max_par_nseg = set_max_par_nseg;
    scene_render.set_max_par_ncur = set_max_par_ncur;
    scene_render.begin_lines = &pfun_begin_lines;
    scene_render.end_lines = &pfun_end_lines;
    scene_render.begin_closedline = &pfun_begin_closedline;
    scene_render.end_closedline = &pfun_end_closedline;
    scene_render.vertex = &pfun_vertex;
    scene_render.current_line_width = &current_line_width;
    scene_render.tile_expansion_factor = &imtile_expansion_factor;
    scene_render.recalculate_energy_for_drawing = &recalculate_energy_for_drawing;
    scene_render.point_colour = &point_colour;
    // the 4-D drawing's solids and the colour scale's frame
    scene_render.draw_cylinder = draw_cylinder;
    scene_render.draw_bead = static_cast<void (*)(double*, double)>(draw_bead);
    scene_render.set_fast_draw_curved_cylinder = set_fast_draw_curved_cylinder;
    scene_render.fast_draw_curved_cylinder = fast_draw_curved_cylinder;
    scene_render.breakup_origin = breakup_origin;
    scene_render.breakup_xhat = breakup_xHat;
    scene_render.breakup_yhat = breakup_yHat;
    install_emission_writers();
    return true;
}

const bool drawing_hooks_installed = install_drawing_hooks();
}  // namespace

// The one list of modules, in the program's registration order; modules join it as they are built.
void commandDispatch::addDispatches() {
    // the trackball tells the knot history when a drag of the view ended; two panel buttons reach the windows
    view_drag_ended = history_update_current;
    window_button_actions = {provide_help, [] { set_pixel_aspect_ratio(1, 1, 2); }};
    window_button_actions.exit = ExitNodarium;
    window_button_actions.tutorial = [](int which) { YouTube(which); };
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
    DISPATCH_tangle_calc();
    DISPATCH_tangleTemplate();
    DISPATCH_tholder();
    DISPATCH_vexilon();
    // the four-dimensional knots
    DISPATCH_4d();
    // the PostScript and PDF pictures
    DISPATCH_postscript();

    DISPATCH_celtic();
    // the DNA loop, worm, aggregation, field-line and wavefront workbenches
    DISPATCH_dna();
    DISPATCH_worm();
    DISPATCH_dla();
    DISPATCH_waves();
    DISPATCH_field();
    // the surface, mesh and path exports
    DISPATCH_nurbs();
    DISPATCH_exportModel();
    // scripting: Lua and its panel page, plug-ins, outside constructors, the facilities this build lacks
    DISPATCH_lua();
    DISPATCH_CP_Lua();
    DISPATCH_plugin();
    DISPATCH_auxcons();
    DISPATCH_python();
    DISPATCH_leap();
    // the specials and overlays of the view window
    DISPATCH_specials();
    DISPATCH_plot();
    DISPATCH_trough();
    DISPATCH_viewport();
    // knot sequences
    DISPATCH_sequence();
    // the effects and the small exporters
    DISPATCH_nog();
    DISPATCH_qmap();
    DISPATCH_mrc();
    DISPATCH_voxel();
    DISPATCH_glsl();
    DISPATCH_newdraw();
    // sound, MIDI, biofeedback and the links between processes
    DISPATCH_sound();
    DISPATCH_procompND();
    DISPATCH_notify();
    DISPATCH_osc();
    DISPATCH_oal();
    DISPATCH_shm();
    // invariants computed by the outside helpers
    DISPATCH_alexander();
    DISPATCH_homfly();
    DISPATCH_diagram();
    DISPATCH_lsystem();
    DISPATCH_identify();
    DISPATCH_entangling();
    // the proximity map
    DISPATCH_map();
    // the lattice engine's command, its classes and the lattice paths
    DISPATCH_ndbfacf();
    DISPATCH_eqclass();
    DISPATCH_clkembed();
    // images, movies, trails, stereo and video
    DISPATCH_image_file();
    DISPATCH_movie();
    DISPATCH_accum();
    DISPATCH_video();
    DISPATCH_tracer();
    DISPATCH_anaglyph();
    DISPATCH_stereo();
    // scene objects
    DISPATCH_scenery();
    DISPATCH_block();
    DISPATCH_spline();
    DISPATCH_particles();
    DISPATCH_group();
    // developer and show commands: the test workbench, stars, the exhibit and the trivalent stub
    DISPATCH_test();
    DISPATCH_astro();
    DISPATCH_exhibit();
    DISPATCH_trivalent();
    addCallback("cdinfo", listCallbacks);
    addCallback("cdclear", clearKounts);
}

namespace {
// when a stage runs: in every run, only with graphics, or only without
enum class When { always, graphics, no_graphics };

// One stage of the reset. A module's stage resets it; an option stage reads the option word and returns
// false when the reset ends there.
struct ResetStage {
    When when;
    void (*run)();
    bool (*option_stage)(const char* option) = nullptr;
};

// "keepview": later resets leave the view; this one ends here
bool keepview_ends_reset(const char* option) {
    if (!option_is(option, "keepview")) return true;
    reset_keeps_view = true;
    printf("not allowing change of view parameters in reset\n");
    fflush(stdout);
    return false;
}

// "sliders": the panel re-reads its sliders, and that is all
bool sliders_end_reset(const char* option) {
    if (!option_is(option, "sliders")) return true;
    reset_sliders();
    refreshWindow(1);
    return false;
}

// "all" and "dclean" clear the knot too
bool clear_knot_when_asked(const char* option) {
    if (option_is(option, "all") || option_is(option, "dclean")) {
        delete_knot_component(0, "all", 1);
        reset_temporary_path();
    }
    return true;
}

// "clean" and "dclean" take the dirt as seen: the reset itself is no change of the scene
bool clean_when_asked(const char* option) {
    if (option_is(option, "clean") || option_is(option, "dclean")) {
        check_for_dirt();
        par_dirty = 0;
    }
    return true;
}

// the user's own reset runs silenced; without one there is nothing to run and nothing to complain of
void run_user_reset() {
    par_silent = 1;
    if (aliasTable.exists(".user-reset")) run_line(".user-reset");
    par_silent = 0;
}

// The order is load-bearing: the named parameters are re-initialised late, the background and the
// view are derived from them afterwards, and the user's own alias runs last.
constexpr When always = When::always, graphics = When::graphics, no_graphics = When::no_graphics;
const ResetStage reset_stages[] = {
    {always, reset_internal_knots},           // the internal knot store is enabled
    {always, reset_mass_saving},              // the relaxation saves no masses
    {always, reset_cbc_mode},                 // no beads-and-cylinders colouring mode
    {always, reset_label_offset},             // labels at their places
    {always, reset_crossing_display},         // the Dowker code shown, Lk/Tw/Wr not
    {always, nullptr, keepview_ends_reset},   // "keepview" ends here
    {always, CommonUtilities::reset},         // every registered module reset
    {always, celtic_init},                    // the Celtic workbench
    {always, reset_tangle_padding},           // no tangle padding
    {always, resetTimers},                    // no timers
    {always, initInternalKnots},              // the internal knot store emptied
    {always, reset_modes},                    // the control panel redrawn by the synchronous relaxation
    {always, reset_decoder},                  // no bad input lines counted
    {always, reset_flying},                   // no fly-through
    {always, reset_fps_count},                // the frame count starts again
    {always, nullptr, sliders_end_reset},     // "sliders" ends here
    {always, reset_tangle_holder_display},    // no tangle holder on display
    {always, reset_construction_parameters},  // the constructions' settings
    {always, resetAliases},                   // the aliases of start-up
    {always, reset_swirl_axis},               // the swirl about y
    {always, reset_specials_switches},        // view-window text blanks kept, no alpha from colours
    {always, reset_angle_units},              // degrees
    {always, reset_4d_time_step},             // the 4-D time step unscaled
    {always, [] { compute_xings_allocate(0); }},  // the crossing table freed
    {always, reset_function_keys},            // the function keys speak while processing
    {always, [] { set_opengl_option("reset", "", 0, 0, 0.0, 0.0, 1); }},  // the OpenGL options
    {always, reset_crossing_projection},      // crossings along z then y, numeric Dowker code
    {always, qmap_init_parameters},           // the quadrilateral-map export
    {always, nullptr, clear_knot_when_asked}, // "all", "dclean": the knot goes
    {always, reset_knot_name},                // the knot has no name
    {always, reset_quiet},                    // quiet until the parameters are initialised again
    {always, reset_braid},                    // the braid construction
    {always, reset_graphics_panic},           // no graphics panic
    {always, modify_init},                    // the modifications
    {graphics, [] { control_panel_command("on", "", "", "", 0, 0, 0, 0.0, 1); }},  // the control panel on
    {always, [] { rotate("identity", 0.0, 1); }},     // the view unrotated
    {always, reset_drawing_mode},             // smooth tubes
    {always, [] { set_RGB_Colour_mode(2, 0, 0.0, 0.0, 0.0, 1); }},  // the colour mode
    {always, reset_multi_cylinder_radius},    // one cylinder radius for all components
    {always, reset_per_component_ncur_nseg},  // one curve and facet count for all components
    {always, reset_tangle_holder_count},      // no tangle holders
    {always, reset_dna_loop},                 // no DNA loop
    {always, until_limits_reset},             // the limits of `until`
    {always, [] { set_sense_of_rotation("reset", " ", 1); }},  // the sense of rotation
    {always, reset_StL},                      // the STL export
    {always, reset_magnet},                   // the magnet off
    {always, reset_data_recording},           // no averages recorded
    {always, reset_masses},                   // no relaxation masses, unit bead masses
    {always, reset_draw_symmetry},            // no symmetry copies
    {always, [] { set_torus_cos_sin_function(0); }},  // the torus knots' plain cos and sin
    {always, reset_rational_knot_value},      // no rational knot value
    {always, utility_sphere_init},            // the utility sphere
    // the filled-polygon options, the per-bead colours and the radial function belong to the knot's
    // look, which exporters draw without graphics too: a reset clears them in every run
    {always, resetTess},                      // the filled-polygon options
    {always, [] { init_surface_colours(true); }},  // the per-bead colours
    {always, surface_properties_init},        // the radial function
    {graphics, reset_silhouette_edges},       // no silhouette edges
    {graphics, blink},                        // the blinking
    {graphics, bptriad_init},                 // the bead triads
    {graphics, trackmouse_reset},             // the trackball
    {graphics, [] { set_cursor(0, 1); }},     // the cursor
    {graphics, [] { dla_init(false); }},      // the aggregation workbench
    {graphics, reset_help_keys},              // no special keys handed to the help
    {graphics, field_init},                   // the field workbench
    {graphics, plot_init},                    // the plots
    {graphics, movieInit},                    // the movie export
    {graphics, map_init_pair},                // the proximity-map pair
    {graphics, zooInit},                      // the zoos
    {graphics, accbuffer_reset},              // the accumulation buffer
    {graphics, reset_dna_drawmode},           // the DNA drawing mode
    {graphics, reset_manipulating},           // no manipulation
    {graphics, reset_minimum_deltaT},         // no lower bound on the frame time
    {graphics, reset_selections},             // no selections
    {graphics, reset_acquired_bead},          // no bead acquired
    {graphics, [] { reset_tfuncs(0, true); }},  // the timer functions
    {graphics, reset_procomp},                // biofeedback
    {graphics, reset_wavefronts},             // the wave workbench
    {graphics, [] { set_default_display_func("reset", 0, 0, 0, 1); }},  // the display callback
    {graphics, reset_sketch_splitting},       // a finished sketch is split
    {graphics, reset_view_window_callbacks},  // the view window's callbacks
    {graphics, [] { idleFunc(nullptr); }},    // no idle callback
    {graphics, reset_clip_plane},             // no clipping plane
    {graphics, reset_texture_alpha},          // opaque textures
    {graphics, [] { run_line("vport map 1 0"); }},  // the viewport mapping
    {graphics,
     [] {
         if (reset_keeps_view) return;
         set_view_window_viewport(view_window_width, view_window_height);
         reset_stereo_camera(view_window_width, view_window_height);
     }},                                      // the viewport and the stereo camera, unless kept
    {graphics, [] { set_drawing_functions("normal"); }},  // normal drawing
    {graphics, [] { set_blending_function("off", " ", 1); }},  // no blending
    {graphics, [] { set_back_face(0, 1); }},  // the back faces
    {graphics, [] { set_depth_buffer_test(1, 1); }},  // the depth test on
    {graphics, [] { set_clear_function(0, "zf", 4, 1); }},  // the clearing
    {graphics, [] { set_buffering_mode(1); }},  // double buffering
    {graphics, set_surfaces},                 // the surfaces
    {graphics,
     [] {
         new_set_material_rgb("bead", 1.0, 1.0, 1.0, "s", 5);
         new_set_material_rgb("knot", 0.0, 0.0, 0.0, "e", 5);
         new_set_material_rgb("s", 0.0, 0.0, 0.0, "e", 5);
     }},                                      // the bead, knot and surface materials
    {no_graphics, [] { set_drawing_functions("nothing"); }},  // without graphics nothing is drawn
    {always, reset_script_reading},           // script reading not interrupted
    {always, [] { set_break_up_function(1); }},  // the break-up function
    {always, [] { set_special_mode("", "", 0); }},  // no special mode
    {always, reset_specials},                 // the specials
    {always, init_PostScript_options},        // the PostScript export
    {always, [] { set_idle_function("", 0); }},  // no idle command
    {always, initialize_dynamics},            // the dynamics
    {always,
     [] {
         set_drawing_mode_4d("s", "", 1);
         reset_4d_projection();
         set_4d_display_options("axes", "x", "y", "z", "w", 5);
     }},                                      // the 4-D drawing, axes and projection
    {always, reset_4d_movie},                 // no 4-D movie
    {always, [] { init_3d_display_options(anaglyph_drawing); }},  // the 3-D display options
    {always, init_orientation_arrows},        // the orientation arrows
    {always, init_view_window_texts},         // the view-window texts
    {always,
     [] {
         set_non_proportional_scaling(permanent_nonprop_scale[0], permanent_nonprop_scale[1],
                                      permanent_nonprop_scale[2], 3);
     }},                                      // the permanent non-proportional scaling
    {always, init_sketching_parameters},      // the sketching settings
    {always, reset_frame_actions},            // the frame actions
    {always, [] { run_line("colour init"); }},  // the component colours
    {always, reset_head_of_knot},             // the head of the knot not drawn
    {always, [] { set_shademodel("", 0); }},  // the shade model
    {always, reset_parameters},               // the named parameters, keeping the safety settings
    {always, reset_knot_counts},              // the counts describe the kept knot
    {graphics, [] { set_gl_clear_colour(par_back); }},  // GL clears to the default background
    {always, initialize_cos_sin_cyl},         // the cylinder's cos and sin table
    {always, txt_init},                       // no txt objects
    {always, reset_tangle_panel_offset},      // the 1* offset of the Tangle panel's first page
    {always, reset_last_drawn_radii},         // the last drawn radii
    {always, reset_background},               // the background, black while stereo or VJ
    {graphics, [] { set_clear_colour_view_window(par_back); }},  // the view window's clear colour
    {graphics,
     [] {
         if (reset_keeps_view) return;
         set_perspective(1, par_fovy, par_viewing_distance - 7.0, par_viewing_distance + 20.0, 3, nullptr, nullptr,
                         nullptr);
         set_lookat(0, 0, 0, 0, 0, 0, 0, 0);
     }},                                      // the perspective and the look-at, unless kept
    {graphics, autocolour_it},                // the automatic colours
    {graphics, [] { set_lighting_properties("reset", " ", 0, 0, 0.0, 0.0, 0.0, 0.0, 1); }},  // the lights
    {graphics, glsl_off},                     // no shaders
    {graphics, reset_lighting_and_texturing}, // lighting and texturing
    {always, nullptr, clean_when_asked},      // "clean", "dclean": no dirt left
    {always, reset_simulation},               // no simulation running
    {always, reset_sliders},                  // the panel re-reads its sliders
    {always, run_user_reset},                 // the user's own reset, last
};
}  // namespace

void reset_parameters_and_stuff(const char* option) {
    for (const ResetStage& stage : reset_stages) {
        if (stage.when == When::graphics && !doing_graphics) continue;
        if (stage.when == When::no_graphics && doing_graphics) continue;
        if (stage.option_stage && !stage.option_stage(option)) return;
        if (stage.run) stage.run();
    }
}

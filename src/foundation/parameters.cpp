// parameters.cpp — the named parameters and the machinery that sets, lists, queries, toggles and
// resets them by keyword.
#include "foundation/parameters.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"

// The variables start at their defaults, so code that runs before initialize_parameters sees them.

double par_4d_w = 10;
// Each starting value is written twice, here and as the default in the variable's row of
// parameter_table. The two must be changed together: this one holds until initialize_parameters
// runs, the row's one from then on.
double par_4d_eye = 40;
int par_4d_slice_direction = 0;
int par_4d_spin_sections = 30;
double par_4d_spin_plane_angle = 0;
int par_4d_value_mode = 0;
double par_4d_value_depth = 0;
double par_4d_value_par0 = 0.5;
double par_4d_value_par1 = 0.2;
int par_draw_mode_spun_knot_what = 1;
int par_draw_mode_spun_knot_colour = 2;
double par_4d_curve_hue = 0;
double par_4d_curve_saturation = 0.8;
double par_4d_curve_huemult = 1;

int par_auto_draw = 1;

int par_debug_mode = 0;
int par_drawing = 1;
// Reached as "D-chain", while par_chain_d is reached as "d-chain". The lookup picks its group by
// the exact first character, so the capital alone decides which of the two is set.
double par_chain_D = 10;

// This one and the two arclength values below have listing position 0. Their keywords HVA, HVB and
// HVC can be set and they are reset with the rest, but check_parameter walks the listing and so
// neither prints nor finds them.
int par_graph_mode = 0;
double par_arclength = 0;
double par_arclength_incr = 0;

double par_zforce_K = 0.1;

int par_Ntorus = 80;

// Listing position 1, so "PanicAllow" heads a full listing although its row stands in the middle
// of the capitals in the table. Matching order and listing order are independent of each other.
int par_allow_graphics_panic = 0;

double par_Rtorus = 8.25;

int par_anchor = 0;
int par_anchors_auto_set = 1;
double par_anchors_magnitude = 1;
int par_alt_mech_force = 0;
int par_alt_elec_force = 0;
double par_alt_mech_force_power = 2;
double par_alt_elec_force_magnitude = 0.1;
int par_autofit = 0;
double par_autofit_size = 10;
int par_autofit_centre = 0;
int par_autofit_twist = 0;
int par_autocolour_upon_loading = 1;
double par_aspect = 1;
double par_alpha = 0.4;
int par_alert_boxes_enabled = 1;
int par_animate_algorithms = 0;
double par_arrow_scale = 0.005;
int par_twist_for_Alias = 0;
double par_aa_stereo = 18;

double par_bgtrans = 0;
// The listing prints reals with "%f", so this shows as 0.666667; a value copied from a listing and
// set again is not exactly the one held here.
double par_bezier_control_point_placement = 0.66666666;
int par_bend_force = 0;
double par_bending = 1;
double par_angle_bend = 30;
// Tied to par_bradius: the rows "bead-radius" and "bradius" each write both variables, so setting
// either keyword to 0.3 makes both 0.3. An assignment in code that bypasses set_parameter has to
// keep them equal itself.
double par_bead_radius = 0.18;
double par_bradius = 0.18;
double par_broken_offset = 0.1;
// The only Colour row. It is stored as a plain int and differs from an Int only in being listed in
// hexadecimal, as 0x444444 rather than 4473924.
int par_back = 0x444444;
double par_bspline_movement = 3;
double par_bspline_influence = 0.25;
int par_bezier_be_planar = 0;
double par_best_twisting_angle = 0;
int par_badepsf = 0;
double par_background_value = 0;

int par_cpoly = 0;
double par_close = 0.12;
double par_charge = 15;
double par_radius_cylinder_thin = 0.06;
double par_radius_cylinder_fat = 0.9;
double par_radius_cylinder = 0.9;
double par_cradius = 0.1;
double par_sradius = 0.9;
int par_cylinder_colouring_mode = 2;
double par_cluster_radius = 0.4;
int par_centre_link_after_sketching = 0;
int par_cheapo_nseg = 7;
int par_cheapo_ncurve = 1;
double par_central_potential = 0;

int par_dpoly = 0;
// Survives reset_parameters, which saves it and puts it back, but not a direct call of
// initialize_parameters, which writes the default 0.
int par_die_upon_complaint = 0;
int par_delete_bead_fail_limit = 10;
int par_dbmin = 5;
int par_dstep = 1;
int par_drag = 0;
double par_drag_magnitude = 1;
double par_delta = 0.1;
double par_chain_d = 0.75;
double par_dup_offset_x = 0;
double par_dup_offset_y = 0;
double par_dup_offset_z = 0;
int par_dialogue_box_positioning = 0;
double par_dtorus = 2.75;
int par_draw_end_caps = 3;
int par_draw_weak_springs = 0;
// Besides its own keyword, set_parameter raises this whenever the label mode is set. The default
// is 1, so a reset raises it as well.
int par_dirty = 1;
int par_dozez = 0;

int par_elec_force = 1;
int par_external_force = 0;
int par_end_force = 0;

double par_flash_point = 40000;
double par_frames_per_second = 0;
int par_fast_trackball = 0;
double par_force_scale = 10;
double par_maximum_force = 0;
double par_fovy = 60;
int par_fovy_dist_coupled = 0;
int par_fix_cofm = 0;
double par_frame = 0;
double par_frame_incr = 1;
int par_frame_use_alert_box = 0;
int par_force_redisplay = 0;

int par_gravity = 0;
double par_gravity_strength = 0.01;
int par_grid_mode = 1;
int par_grid_nradials = 4;
int par_grid_major = 4;
int par_grid_minor = 5;
double par_grid_size = 10;
double par_grid_lwidth = 1;
double par_gamma = 1;
double par_glow = 0;

double par_hooke = 1;
int par_highlight_beads = 0;
double par_hue_start = 33;
double par_hue_incr = 120;

int par_i = 0;
int par_interrupt = 0;
int par_iteration_save = 0;
int par_iteration_stuck = 0;
// Near the top of what an int holds (2147483647). A larger default in the table would not survive
// the conversion from the row's floating value to int.
int par_iteration_target = 2000000000;
int par_iteration = 0;
// Cleared as a side effect of set_parameter when the name given matches "twist"; it has a keyword
// of its own, "itw", to set it again.
int par_individual_twist = 0;

int par_j = 0;
double par_join_threshold = 2000000000;

int par_k = 1000;

int par_link = 0;
int par_luxo_nseg = 40;
int par_luxo_ncurve = 10;
// set_parameter recognises this variable by its address, not by its keyword, so the redraw mark is
// set however the name was abbreviated.
int par_label_mode = 0;
int par_location_dirty = 1;

int par_maxsplit = 100000;
double par_max_mag_dr = 0.1;
double par_minimum_splitting_factor = 2;
int par_max_number_beads_xings = 20000;
int par_mech_force = 1;
int par_match_zereos = 0;
int par_memolast = 1;

// Setting "nbeads" or "ncomps" by keyword only stores the number; set_parameter adds or removes
// nothing to match it, and a reset writes 0.
int par_nbeads = 0;
int par_ncomps = 0;
int par_npoly = 0;
double par_nscale = 1;
int par_new = 1;
int par_nseg = 12;
int par_ncur = 3;
int par_name_number = 0;
int par_name_subs = 0;
int par_name_sups = 0;
int par_noclobber = 0;
int par_read_nodariumrc_upon_reset = 0;

int par_default_open_closed = 0;

int par_poly = 0;
// The ten values par0 to par9 have a row each, in this order, ahead of "par-Npoly". A bare "par"
// therefore stops at the first of them, par0.
double par_par0 = 0;
double par_par1 = 0;
double par_par2 = 0;
double par_par3 = 0;
double par_par4 = 0;
double par_par5 = 0;
double par_par6 = 0;
double par_par7 = 0;
double par_par8 = 0;
double par_par9 = 0;
double par_electric_force_power = 5;
double par_push_pull_rocket_force_strength = 10000;
int par_push_pull_mode = 2;
double par_psout_thin_erase = -1;
double par_psout_hollow = 0;
double par_psout_erase = 2;
double par_psout_linewidth = 1;
int par_psout_z_info = 0;
double par_psout_cluster_z_pos = 0;
int par_psout_clusters = 0;
double par_psout_xing_z_pos = 0;
int par_psout_xing = 0;
double par_psout_subdivide_limit = 0.2;
double par_psout_shade = -1.02;
double par_psout_scale = -1.02;
double par_psout_margin = 0;
int par_ps_patch_n = 4;
int par_ps_patch_m = 4;
int par_ps_info = 0;
double par_psout_bwidth = 50;
double par_psout_fscale = 11;
double par_psout_name_rotate = 0;
int par_psout_mode = 40;
int par_psout_backface = 1;
int par_psp_sort = 1;
int par_psp_perspective = 0;
int par_psout_old_method = 0;
int par_Npoly = 0;
double par_phitorus = 0;
double par_penta_graph_size = 12;
int par_frame_pop_view = 0;
double par_psout_fudge = 0.05;
// The other value kept through reset_parameters; initialize_parameters alone would put it back to
// 102.
int par_panic = 102;

double par_rnorm_offset = 10;
double par_rnorm_scale = 0.05;
double par_rottorus = 0;
int par_dirman_size = 0;
double par_dirman_decay = 0.7;

// Raised for a while and then restored by run_line_silently and by the quiet form of
// check_parameter. Whoever raises it must save the old value first, as both do, or a nested call
// would end the outer silence too early.
int par_silent = 0;
int par_symmetrical_energy_force = 0;
double par_symmetrical_energy_force_magnitude = 1;
double par_symmetrical_energy_force_tran_magnitude = 1;
double par_symmetrical_energy_force_rot_magnitude = 1;
int par_smooth_tubes_colouring_mode = 2;
// Tied to par_vscale just as the two bead radii are: "scale" and "vscale" each write both,
// differing only in which variable comes first and is therefore the one listed.
double par_scale = 0.35;
double par_vscale = 0.35;
double par_saturation = 1;
int par_sview = 0;
int par_save_minimum_beads = 0;
int par_save_maximum_beads = 1000000000;
int par_save_improve = 0;
double par_save_energy = 0;
int par_auto_split_stuck_cylinders = 0;
double par_stuck_cylinders_threshold = 0.15;
int par_shadows = 0;
double par_spring_length = 1.4;
double par_spring_strength_ratio = 0.2;
int par_smart = 1;
int par_save_format = 0;
int par_save_file_creation_date = 0;

int par_thermal_force = 0;
double par_thermal_force_strength = 0.01;
int par_tangent_force = 0;
double par_tangent_force_magnitude = 0.1;
double par_time_increment = 15;
double par_xtrans = 0;
double par_ytrans = 0;
double par_ztrans = 0;
// The keyword is "twist". Setting it also clears par_individual_twist, which writing the variable
// directly does not do.
double par_twisting_angle = 0;
double par_twist_default = 0;
int par_twist_alignment = 0;
double par_best_twisting_angle_test = 0;
double par_trackball_gain = 1;
double par_tangle_auto_split_value = 2;
int par_tangle_auto_split = 1;
double par_tangle_a = 0.6;
double par_tangle_fuzz = -0.001;
double par_tangle_1star_offset = 2;
double par_tangle_zlow = -0.6;
double par_tangle_zhigh = 0.6;
int par_twist_spin_n = 0;
int par_twist_spin_beadA = 0;
int par_twist_spin_beadB = 0;

int par_verbose = 1;
int par_velocity_dependant_force = 0;
double par_velocity_dependant_force_magnitude = 0.1;
int par_vcyl_n = 0;
double par_vcyl_phi = 0;
double par_vcyl_A = 0.5;
double par_value = 1;
double par_viewing_distance = 8;

double par_nurbs_vertex_weight = 1;
// The three wall rows stand in the order "wall", "walvalue", "walindex", so the shortest form that
// all of them share, "wal", reaches this switch. Moving a row in the table changes what such
// abbreviations mean.
int par_wall = 0;
double par_wall_value = -10;
int par_wall_index = 1;

int par_xsize = 0;

int par_ysize = 0;

double par_zoo_size = 8;
double par_zoo_border = 0.1;
double par_zoo_cyl = 0.06;
int par_zero_vel_acc_upon_reset = 1;
double par_zforce = 0;

// Neither of these two has a row in the table, so no keyword reaches them and no reset touches
// them.
int long_dummy = 0;
double real_dummy = 0.0;

// Rows in matching order. "dozez" sits at the end of the d group: under the first-character rule
// it is only reachable from there.
const ParameterRow parameter_table[parameter_table_size] = {
    {"4dw", ParKind::Real, 135, {}, {&par_4d_w}, {10}},
    {"4deye", ParKind::Real, 136, {}, {&par_4d_eye}, {40}},
    {"4dsl", ParKind::Int, 137, {&par_4d_slice_direction}, {}, {0}},
    {"4dss", ParKind::Int, 138, {&par_4d_spin_sections}, {}, {30}},
    {"4dspangle", ParKind::Real, 139, {}, {&par_4d_spin_plane_angle}, {0}},
    {"4dvalue", ParKind::Int, 140, {&par_4d_value_mode}, {}, {0}},
    {"4dvdepth", ParKind::Real, 141, {}, {&par_4d_value_depth}, {0}},
    {"4dv0", ParKind::Real, 142, {}, {&par_4d_value_par0}, {0.5}},
    {"4dv1", ParKind::Real, 143, {}, {&par_4d_value_par1}, {0.2}},
    {"4dsm", ParKind::Int, 144, {&par_draw_mode_spun_knot_what}, {}, {1}},
    {"4dscm", ParKind::Int, 145, {&par_draw_mode_spun_knot_colour}, {}, {2}},
    {"4dhue", ParKind::Real, 146, {}, {&par_4d_curve_hue}, {0}},
    {"4dsat", ParKind::Real, 147, {}, {&par_4d_curve_saturation}, {0.8}},
    {"4dhmult", ParKind::Real, 148, {}, {&par_4d_curve_huemult}, {1}},
    {"Auto-draw", ParKind::Flag, 176, {&par_auto_draw}, {}, {1}},
    {"Debug", ParKind::Switch, 28, {&par_debug_mode}, {}, {0}},
    {"Drawing", ParKind::Switch, 95, {&par_drawing}, {}, {1}},
    {"D-chain", ParKind::Real, 125, {}, {&par_chain_D}, {10}},
    {"HVA", ParKind::Int, 0, {&par_graph_mode}, {}, {0}},
    {"HVB", ParKind::Real, 0, {}, {&par_arclength}, {0}},
    {"HVC", ParKind::Real, 0, {}, {&par_arclength_incr}, {0}},
    {"Kzforce", ParKind::Real, 211, {}, {&par_zforce_K}, {0.1}},
    {"N-torus", ParKind::Int, 185, {&par_Ntorus}, {}, {80}},
    {"PanicAllow", ParKind::Flag, 1, {&par_allow_graphics_panic}, {}, {0}},
    {"R-torus", ParKind::Real, 186, {}, {&par_Rtorus}, {8.25}},
    {"anchor", ParKind::Flag, 38, {&par_anchor}, {}, {0}},
    {"ancauto", ParKind::Flag, 39, {&par_anchors_auto_set}, {}, {1}},
    {"ancmag", ParKind::Real, 40, {}, {&par_anchors_magnitude}, {1}},
    {"amechforce", ParKind::Switch, 44, {&par_alt_mech_force}, {}, {0}},
    {"aelecforce", ParKind::Switch, 45, {&par_alt_elec_force}, {}, {0}},
    {"amfpower", ParKind::Real, 46, {}, {&par_alt_mech_force_power}, {2}},
    {"aelmag", ParKind::Real, 54, {}, {&par_alt_elec_force_magnitude}, {0.1}},
    {"afflag", ParKind::Switch, 96, {&par_autofit}, {}, {0}},
    {"afsize", ParKind::Real, 97, {}, {&par_autofit_size}, {10}},
    {"afcentre", ParKind::Switch, 98, {&par_autofit_centre}, {}, {0}},
    {"aftwist", ParKind::Switch, 99, {&par_autofit_twist}, {}, {0}},
    {"auto-colour", ParKind::Switch, 114, {&par_autocolour_upon_loading}, {}, {1}},
    {"aspect", ParKind::Real, 122, {}, {&par_aspect}, {1}},
    {"alpha", ParKind::Real, 127, {}, {&par_alpha}, {0.4}},
    {"alert-boxes", ParKind::Switch, 132, {&par_alert_boxes_enabled}, {}, {1}},
    {"animal", ParKind::Flag, 134, {&par_animate_algorithms}, {}, {0}},
    {"ascale", ParKind::Real, 183, {}, {&par_arrow_scale}, {0.005}},
    {"atw", ParKind::Flag, 219, {&par_twist_for_Alias}, {}, {0}},
    {"aastereo", ParKind::Real, 242, {}, {&par_aa_stereo}, {18}},
    {"bgtrans", ParKind::Real, 24, {}, {&par_bgtrans}, {0}},
    {"bezcpp", ParKind::Real, 26, {}, {&par_bezier_control_point_placement}, {0.66666666}},
    {"bendforce", ParKind::Switch, 49, {&par_bend_force}, {}, {0}},
    {"bencon", ParKind::Real, 69, {}, {&par_bending}, {1}},
    {"bangle", ParKind::Real, 70, {}, {&par_angle_bend}, {30}},
    {"bead-radius", ParKind::Real, 82, {}, {&par_bead_radius, &par_bradius}, {0.18, 0.18}},
    {"bradius", ParKind::Real, 83, {}, {&par_bradius, &par_bead_radius}, {0.18, 0.18}},
    {"broff", ParKind::Real, 103, {}, {&par_broken_offset}, {0.1}},
    {"background", ParKind::Colour, 121, {&par_back}, {}, {0x444444}},
    {"bsm", ParKind::Real, 205, {}, {&par_bspline_movement}, {3}},
    {"bsi", ParKind::Real, 206, {}, {&par_bspline_influence}, {0.25}},
    {"bezplane", ParKind::Flag, 215, {&par_bezier_be_planar}, {}, {0}},
    {"best twist", ParKind::Real, 226, {}, {&par_best_twisting_angle}, {0}},
    {"badEPSF", ParKind::Flag, 229, {&par_badepsf}, {}, {0}},
    {"bgvalue", ParKind::Real, 252, {}, {&par_background_value}, {0}},
    {"cpoly", ParKind::Flag, 10, {&par_cpoly}, {}, {0}},
    {"close", ParKind::Real, 31, {}, {&par_close}, {0.12}},
    {"charge", ParKind::Real, 64, {}, {&par_charge}, {15}},
    {"cthin", ParKind::Real, 75, {}, {&par_radius_cylinder_thin}, {0.06}},
    {"cfat", ParKind::Real, 76, {}, {&par_radius_cylinder_fat}, {0.9}},
    {"cyl-rad", ParKind::Real, 77, {}, {&par_radius_cylinder, &par_cradius, &par_sradius}, {0.9, 0.1, 0.9}},
    {"cradius", ParKind::Real, 78, {}, {&par_cradius}, {0.1}},
    {"ccmode", ParKind::Int, 81, {&par_cylinder_colouring_mode}, {}, {2}},
    {"cluster-radius", ParKind::Real, 84, {}, {&par_cluster_radius}, {0.4}},
    {"clas", ParKind::Flag, 120, {&par_centre_link_after_sketching}, {}, {0}},
    {"chnseg", ParKind::Int, 179, {&par_cheapo_nseg}, {}, {7}},
    {"chncur", ParKind::Int, 180, {&par_cheapo_ncurve}, {}, {1}},
    {"cent-potential", ParKind::Real, 204, {}, {&par_central_potential}, {0}},
    {"dpoly", ParKind::Flag, 11, {&par_dpoly}, {}, {0}},
    {"duc", ParKind::Flag, 27, {&par_die_upon_complaint}, {}, {0}},
    {"dbfail", ParKind::Int, 34, {&par_delete_bead_fail_limit}, {}, {10}},
    {"dbmin", ParKind::Int, 35, {&par_dbmin}, {}, {5}},
    {"dstep", ParKind::Int, 37, {&par_dstep}, {}, {1}},
    {"drag", ParKind::Switch, 55, {&par_drag}, {}, {0}},
    {"dragmag", ParKind::Real, 56, {}, {&par_drag_magnitude}, {1}},
    {"delta", ParKind::Real, 94, {}, {&par_delta}, {0.1}},
    {"d-chain", ParKind::Real, 126, {}, {&par_chain_d}, {0.75}},
    {"dofx", ParKind::Real, 128, {}, {&par_dup_offset_x}, {0}},
    {"dofy", ParKind::Real, 129, {}, {&par_dup_offset_y}, {0}},
    {"dofz", ParKind::Real, 130, {}, {&par_dup_offset_z}, {0}},
    {"dbpos", ParKind::Int, 131, {&par_dialogue_box_positioning}, {}, {0}},
    {"d-torus", ParKind::Real, 187, {}, {&par_dtorus}, {2.75}},
    {"drecaps", ParKind::Int, 192, {&par_draw_end_caps}, {}, {3}},
    {"drwksp", ParKind::Switch, 214, {&par_draw_weak_springs}, {}, {0}},
    {"dirty", ParKind::Flag, 257, {&par_dirty}, {}, {1}},
    {"dozez", ParKind::Flag, 241, {&par_dozez}, {}, {0}},
    {"elecforce", ParKind::Switch, 48, {&par_elec_force}, {}, {1}},
    {"extforce", ParKind::Switch, 50, {&par_external_force}, {}, {0}},
    {"endforce", ParKind::Switch, 58, {&par_end_force}, {}, {0}},
    {"flashpoint", ParKind::Real, 71, {}, {&par_flash_point}, {40000}},
    {"fps", ParKind::Real, 72, {}, {&par_frames_per_second}, {0}},
    {"fasttrack", ParKind::Switch, 182, {&par_fast_trackball}, {}, {0}},
    {"fscale", ParKind::Real, 184, {}, {&par_force_scale}, {10}},
    {"fmax", ParKind::Real, 212, {}, {&par_maximum_force}, {0}},
    {"fov", ParKind::Real, 216, {}, {&par_fovy}, {60}},
    {"f-d-coupled", ParKind::Flag, 218, {&par_fovy_dist_coupled}, {}, {0}},
    {"fixcofm", ParKind::Flag, 230, {&par_fix_cofm}, {}, {0}},
    {"frame", ParKind::Real, 253, {}, {&par_frame}, {0}},
    {"fr-incr", ParKind::Real, 254, {}, {&par_frame_incr}, {1}},
    {"fralert", ParKind::Flag, 256, {&par_frame_use_alert_box}, {}, {0}},
    {"fredisplay", ParKind::Flag, 259, {&par_force_redisplay}, {}, {0}},
    {"gravity", ParKind::Switch, 73, {&par_gravity}, {}, {0}},
    {"grastrength", ParKind::Real, 74, {}, {&par_gravity_strength}, {0.01}},
    {"grmode", ParKind::Int, 193, {&par_grid_mode}, {}, {1}},
    {"grradials", ParKind::Int, 194, {&par_grid_nradials}, {}, {4}},
    {"grmajor", ParKind::Int, 195, {&par_grid_major}, {}, {4}},
    {"grminor", ParKind::Int, 196, {&par_grid_minor}, {}, {5}},
    {"grsize", ParKind::Real, 197, {}, {&par_grid_size}, {10}},
    {"grlwidth", ParKind::Real, 198, {}, {&par_grid_lwidth}, {1}},
    {"gamma", ParKind::Real, 250, {}, {&par_gamma}, {1}},
    {"glow", ParKind::Real, 251, {}, {&par_glow}, {0}},
    {"hooke", ParKind::Real, 66, {}, {&par_hooke}, {1}},
    {"hbeads", ParKind::Flag, 85, {&par_highlight_beads}, {}, {0}},
    {"hstart", ParKind::Real, 110, {}, {&par_hue_start}, {33}},
    {"hincr", ParKind::Real, 111, {}, {&par_hue_incr}, {120}},
    {"i", ParKind::Int, 3, {&par_i}, {}, {0}},
    {"interrupt", ParKind::Switch, 86, {&par_interrupt}, {}, {0}},
    {"itsave", ParKind::Flag, 104, {&par_iteration_save}, {}, {0}},
    {"itstuck", ParKind::Int, 105, {&par_iteration_stuck}, {}, {0}},
    {"ittarget", ParKind::Int, 106, {&par_iteration_target}, {}, {2000000000}},
    {"iteration", ParKind::Int, 107, {&par_iteration}, {}, {0}},
    {"itw", ParKind::Flag, 221, {&par_individual_twist}, {}, {0}},
    {"j", ParKind::Int, 4, {&par_j}, {}, {0}},
    {"jthresh", ParKind::Real, 209, {}, {&par_join_threshold}, {2000000000}},
    {"k", ParKind::Int, 5, {&par_k}, {}, {1000}},
    {"link", ParKind::Int, 2, {&par_link}, {}, {0}},
    {"lxnseg", ParKind::Int, 177, {&par_luxo_nseg}, {}, {40}},
    {"lxncurve", ParKind::Int, 178, {&par_luxo_ncurve}, {}, {10}},
    {"label-mode", ParKind::Int, 240, {&par_label_mode}, {}, {0}},
    {"locdirty", ParKind::Flag, 258, {&par_location_dirty}, {}, {1}},
    {"maxsplit", ParKind::Int, 25, {&par_maxsplit}, {}, {100000}},
    {"max-dr", ParKind::Real, 32, {}, {&par_max_mag_dr}, {0.1}},
    {"minsplitfactor", ParKind::Real, 33, {}, {&par_minimum_splitting_factor}, {2}},
    {"mxbx", ParKind::Int, 36, {&par_max_number_beads_xings}, {}, {20000}},
    {"mechforce", ParKind::Switch, 47, {&par_mech_force}, {}, {1}},
    {"match", ParKind::Flag, 220, {&par_match_zereos}, {}, {0}},
    {"memolast", ParKind::Switch, 243, {&par_memolast}, {}, {1}},
    {"nbeads", ParKind::Int, 7, {&par_nbeads}, {}, {0}},
    {"ncomps", ParKind::Int, 8, {&par_ncomps}, {}, {0}},
    {"npoly", ParKind::Int, 9, {&par_npoly}, {}, {0}},
    {"nscale", ParKind::Real, 12, {}, {&par_nscale}, {1}},
    {"new", ParKind::Flag, 13, {&par_new}, {}, {1}},
    {"nsegments", ParKind::Int, 87, {&par_nseg}, {}, {12}},
    {"ncurve", ParKind::Int, 88, {&par_ncur}, {}, {3}},
    {"nmnum", ParKind::Int, 169, {&par_name_number}, {}, {0}},
    {"nmsb", ParKind::Int, 170, {&par_name_subs}, {}, {0}},
    {"nmsp", ParKind::Int, 171, {&par_name_sups}, {}, {0}},
    {"noclobber", ParKind::Flag, 260, {&par_noclobber}, {}, {0}},
    {"ndrc-on-reset", ParKind::Flag, 41, {&par_read_nodariumrc_upon_reset}, {}, {0}},
    {"open", ParKind::Flag, 208, {&par_default_open_closed}, {}, {0}},
    {"poly", ParKind::Int, 6, {&par_poly}, {}, {0}},
    {"par0", ParKind::Real, 14, {}, {&par_par0}, {0}},
    {"par1", ParKind::Real, 15, {}, {&par_par1}, {0}},
    {"par2", ParKind::Real, 16, {}, {&par_par2}, {0}},
    {"par3", ParKind::Real, 17, {}, {&par_par3}, {0}},
    {"par4", ParKind::Real, 18, {}, {&par_par4}, {0}},
    {"par5", ParKind::Real, 19, {}, {&par_par5}, {0}},
    {"par6", ParKind::Real, 20, {}, {&par_par6}, {0}},
    {"par7", ParKind::Real, 21, {}, {&par_par7}, {0}},
    {"par8", ParKind::Real, 22, {}, {&par_par8}, {0}},
    {"par9", ParKind::Real, 23, {}, {&par_par9}, {0}},
    {"power", ParKind::Real, 63, {}, {&par_electric_force_power}, {5}},
    {"pmag", ParKind::Real, 67, {}, {&par_push_pull_rocket_force_strength}, {10000}},
    {"pupmode", ParKind::Int, 68, {&par_push_pull_mode}, {}, {2}},
    {"psterase", ParKind::Real, 149, {}, {&par_psout_thin_erase}, {-1}},
    {"pshollow", ParKind::Real, 150, {}, {&par_psout_hollow}, {0}},
    {"pserase", ParKind::Real, 151, {}, {&par_psout_erase}, {2}},
    {"pslinewidth", ParKind::Real, 152, {}, {&par_psout_linewidth}, {1}},
    {"pszinfo", ParKind::Flag, 153, {&par_psout_z_info}, {}, {0}},
    {"psc-pos", ParKind::Real, 154, {}, {&par_psout_cluster_z_pos}, {0}},
    {"psclusters", ParKind::Flag, 155, {&par_psout_clusters}, {}, {0}},
    {"psxpos", ParKind::Real, 156, {}, {&par_psout_xing_z_pos}, {0}},
    {"psxing", ParKind::Int, 157, {&par_psout_xing}, {}, {0}},
    {"pssdl", ParKind::Real, 158, {}, {&par_psout_subdivide_limit}, {0.2}},
    {"psshade", ParKind::Real, 159, {}, {&par_psout_shade}, {-1.02}},
    {"psscale", ParKind::Real, 160, {}, {&par_psout_scale}, {-1.02}},
    {"psmargin", ParKind::Real, 161, {}, {&par_psout_margin}, {0}},
    {"psN", ParKind::Int, 162, {&par_ps_patch_n}, {}, {4}},
    {"psM", ParKind::Int, 163, {&par_ps_patch_m}, {}, {4}},
    {"psinfo", ParKind::Flag, 164, {&par_ps_info}, {}, {0}},
    {"psbwidth", ParKind::Real, 165, {}, {&par_psout_bwidth}, {50}},
    {"psfscale", ParKind::Real, 166, {}, {&par_psout_fscale}, {11}},
    {"psnrotate", ParKind::Real, 167, {}, {&par_psout_name_rotate}, {0}},
    {"psmode", ParKind::Int, 168, {&par_psout_mode}, {}, {40}},
    {"psbackface", ParKind::Flag, 172, {&par_psout_backface}, {}, {1}},
    {"pssort", ParKind::Flag, 173, {&par_psp_sort}, {}, {1}},
    {"pspersp", ParKind::Flag, 174, {&par_psp_perspective}, {}, {0}},
    {"psold", ParKind::Flag, 175, {&par_psout_old_method}, {}, {0}},
    {"par-Npoly", ParKind::Int, 181, {&par_Npoly}, {}, {0}},
    {"phi-torus", ParKind::Real, 188, {}, {&par_phitorus}, {0}},
    {"pgsize", ParKind::Real, 207, {}, {&par_penta_graph_size}, {12}},
    {"popview", ParKind::Flag, 255, {&par_frame_pop_view}, {}, {0}},
    {"psfudge", ParKind::Real, 261, {}, {&par_psout_fudge}, {0.05}},
    {"panic", ParKind::Int, 265, {&par_panic}, {}, {102}},
    {"rnoffset", ParKind::Real, 108, {}, {&par_rnorm_offset}, {10}},
    {"rnscale", ParKind::Real, 109, {}, {&par_rnorm_scale}, {0.05}},
    {"rot-torus", ParKind::Real, 189, {}, {&par_rottorus}, {0}},
    {"roisize", ParKind::Int, 190, {&par_dirman_size}, {}, {0}},
    {"roidecay", ParKind::Real, 191, {}, {&par_dirman_decay}, {0.7}},
    {"silent", ParKind::Flag, 30, {&par_silent}, {}, {0}},
    {"symmforce", ParKind::Switch, 59, {&par_symmetrical_energy_force}, {}, {0}},
    {"syfmag", ParKind::Real, 60, {}, {&par_symmetrical_energy_force_magnitude}, {1}},
    {"sytmag", ParKind::Real, 61, {}, {&par_symmetrical_energy_force_tran_magnitude}, {1}},
    {"syrmag", ParKind::Real, 62, {}, {&par_symmetrical_energy_force_rot_magnitude}, {1}},
    {"sradius", ParKind::Real, 79, {}, {&par_sradius}, {0.9}},
    {"scmode", ParKind::Int, 80, {&par_smooth_tubes_colouring_mode}, {}, {2}},
    {"scale", ParKind::Real, 89, {}, {&par_scale, &par_vscale}, {0.35, 0.35}},
    {"saturation", ParKind::Real, 112, {}, {&par_saturation}, {1}},
    {"sview", ParKind::Int, 115, {&par_sview}, {}, {0}},
    {"savlow", ParKind::Int, 116, {&par_save_minimum_beads}, {}, {0}},
    {"savhigh", ParKind::Int, 117, {&par_save_maximum_beads}, {}, {1000000000}},
    {"savimprove", ParKind::Int, 118, {&par_save_improve}, {}, {0}},
    {"savenergy", ParKind::Real, 119, {}, {&par_save_energy}, {0}},
    {"stusplit", ParKind::Int, 123, {&par_auto_split_stuck_cylinders}, {}, {0}},
    {"stuthresh", ParKind::Real, 124, {}, {&par_stuck_cylinders_threshold}, {0.15}},
    {"shadows", ParKind::Switch, 133, {&par_shadows}, {}, {0}},
    {"spring-length", ParKind::Real, 203, {}, {&par_spring_length}, {1.4}},
    {"spstr", ParKind::Real, 213, {}, {&par_spring_strength_ratio}, {0.2}},
    {"smart", ParKind::Flag, 228, {&par_smart}, {}, {1}},
    {"sformat", ParKind::Int, 231, {&par_save_format}, {}, {0}},
    {"svdate", ParKind::Flag, 264, {&par_save_file_creation_date}, {}, {0}},
    {"thermalforce", ParKind::Switch, 42, {&par_thermal_force}, {}, {0}},
    {"thfstrength", ParKind::Real, 43, {}, {&par_thermal_force_strength}, {0.01}},
    {"tanforce", ParKind::Switch, 52, {&par_tangent_force}, {}, {0}},
    {"tanmag", ParKind::Real, 53, {}, {&par_tangent_force_magnitude}, {0.1}},
    {"tinc", ParKind::Real, 65, {}, {&par_time_increment}, {15}},
    {"trx", ParKind::Real, 91, {}, {&par_xtrans}, {0}},
    {"try", ParKind::Real, 92, {}, {&par_ytrans}, {0}},
    {"trz", ParKind::Real, 93, {}, {&par_ztrans}, {0}},
    {"twist", ParKind::Real, 223, {}, {&par_twisting_angle}, {0}},
    {"twdefault", ParKind::Real, 224, {}, {&par_twist_default}, {0}},
    {"twalign", ParKind::Int, 225, {&par_twist_alignment}, {}, {0}},
    {"test twist", ParKind::Real, 227, {}, {&par_best_twisting_angle_test}, {0}},
    {"tbgain", ParKind::Real, 232, {}, {&par_trackball_gain}, {1}},
    {"tgvas", ParKind::Real, 233, {}, {&par_tangle_auto_split_value}, {2}},
    {"tgas", ParKind::Flag, 234, {&par_tangle_auto_split}, {}, {1}},
    {"tgspace", ParKind::Real, 235, {}, {&par_tangle_a}, {0.6}},
    {"tgfuzz", ParKind::Real, 236, {}, {&par_tangle_fuzz}, {-0.001}},
    {"tg1offset", ParKind::Real, 237, {}, {&par_tangle_1star_offset}, {2}},
    {"tgzlow", ParKind::Real, 238, {}, {&par_tangle_zlow}, {-0.6}},
    {"tgzhigh", ParKind::Real, 239, {}, {&par_tangle_zhigh}, {0.6}},
    {"tsn", ParKind::Int, 247, {&par_twist_spin_n}, {}, {0}},
    {"tsba", ParKind::Int, 248, {&par_twist_spin_beadA}, {}, {0}},
    {"tsbb", ParKind::Int, 249, {&par_twist_spin_beadB}, {}, {0}},
    {"verbose", ParKind::Int, 29, {&par_verbose}, {}, {1}},
    {"velforce", ParKind::Switch, 51, {&par_velocity_dependant_force}, {}, {0}},
    {"velmag", ParKind::Real, 57, {}, {&par_velocity_dependant_force_magnitude}, {0.1}},
    {"vscale", ParKind::Real, 90, {}, {&par_vscale, &par_scale}, {0.35, 0.35}},
    {"vcn", ParKind::Int, 100, {&par_vcyl_n}, {}, {0}},
    {"vcphi", ParKind::Real, 101, {}, {&par_vcyl_phi}, {0}},
    {"vcA", ParKind::Real, 102, {}, {&par_vcyl_A}, {0.5}},
    {"value", ParKind::Real, 113, {}, {&par_value}, {1}},
    {"v-dist", ParKind::Real, 217, {}, {&par_viewing_distance}, {8}},
    {"weight", ParKind::Real, 222, {}, {&par_nurbs_vertex_weight}, {1}},
    {"wall", ParKind::Switch, 244, {&par_wall}, {}, {0}},
    {"walvalue", ParKind::Real, 245, {}, {&par_wall_value}, {-10}},
    {"walindex", ParKind::Int, 246, {&par_wall_index}, {}, {1}},
    {"xsize", ParKind::Int, 262, {&par_xsize}, {}, {0}},
    {"ysize", ParKind::Int, 263, {&par_ysize}, {}, {0}},
    {"zoosize", ParKind::Real, 199, {}, {&par_zoo_size}, {8}},
    {"zooborder", ParKind::Real, 200, {}, {&par_zoo_border}, {0.1}},
    {"zoocyl", ParKind::Real, 201, {}, {&par_zoo_cyl}, {0.06}},
    {"zvareset", ParKind::Flag, 202, {&par_zero_vel_acc_upon_reset}, {}, {1}},
    {"zforce", ParKind::Real, 210, {}, {&par_zforce}, {0}},
};

namespace {

// first row and one past the last row of each first character's group
struct GroupIndex {
    // Half open: a group is begin up to but not including end, and a character that starts no
    // keyword has 0 and 0, an empty range. The indices are short, which limits the table to 32767
    // rows.
    short begin[256];
    short end[256];
};

// the rows the listing knows, by listing position
struct ListingIndex {
    // Position p of the listing is held at p − 1, so "4dw" with listing number 135 has its row
    // index in rows[134].
    short rows[parameter_listed_size];
};

// Built once, on the first lookup, and kept for the run. The ranges are right only while rows with
// the same first character stand next to each other: a stray row further down would stretch its
// group over everything in between.
const GroupIndex& groups() {
    static const GroupIndex index = [] {
        GroupIndex g{};
        for (int i = parameter_table_size - 1; i >= 0; --i) {
            unsigned char c = static_cast<unsigned char>(parameter_table[i].keyword[0]);
            // The walk goes from the last row to the first, so the first meeting with a character
            // fixes end and each later one lowers begin. For '4' row 13 gives end 14 and row 0
            // finally gives begin 0. A zero end can mean "not met yet" because a real end is at
            // least 1.
            if (g.end[c] == 0) g.end[c] = static_cast<short>(i + 1);
            g.begin[c] = static_cast<short>(i);
        }
        return g;
    }();
    return index;
}

// Turns the listing numbers of the rows into a direct index, once. The numbers must run from 1 to
// parameter_listed_size without gaps or repeats: an unclaimed position would keep the value 0 and
// list row 0 in its place, and of two rows with one number only the later would show.
const ListingIndex& listing() {
    static const ListingIndex index = [] {
        ListingIndex l{};
        for (int i = 0; i < parameter_table_size; ++i)
            if (parameter_table[i].listed > 0) l.rows[parameter_table[i].listed - 1] = static_cast<short>(i);
        return l;
    }();
    return index;
}

// the first row of the name's first-character group whose keyword the name abbreviates
const ParameterRow* find_row(const char* name) {
    // The null test has to come first, since the second test already reads a character. Both cases
    // count as an unknown name.
    if (name == nullptr || name[0] == 0) return nullptr;
    const GroupIndex& g = groups();
    unsigned char c = static_cast<unsigned char>(name[0]);
    // The first match wins and no check for ambiguity is made, so the order of rows in the table
    // is part of the command language. "4dv" stops at "4dvalue", which precedes "4dvdepth", "4dv0"
    // and "4dv1".
    for (int i = g.begin[c]; i < g.end[c]; ++i)
        if (scom(name, parameter_table[i].keyword)) return &parameter_table[i];
    return nullptr;
}

// the value of a row's first variable
double row_value(const ParameterRow& row) {
    // Relies on a rule of the table: a Real row has reals[0] filled and every other kind has
    // ints[0]. Where a row ties several variables, the first one speaks for all of them.
    return row.kind == ParKind::Real ? *row.reals[0] : static_cast<double>(*row.ints[0]);
}

// prints one row's line into output_buffer; returns its weight in the count
int list_row(const ParameterRow& row) {
    // The weight is the number of pieces handed to output_it: one for a number or colour, two for
    // a flag or switch. All pieces pass through the shared output_buffer, so whatever it held
    // before is lost.
    switch (row.kind) {
    case ParKind::Int:
        snprintf(output_buffer, sizeof output_buffer, "%s = %d\n", row.keyword, *row.ints[0]);
        output_it(output_buffer);
        return 1;
    case ParKind::Real:
        snprintf(output_buffer, sizeof output_buffer, "%s = %f\n", row.keyword, *row.reals[0]);
        output_it(output_buffer);
        return 1;
    case ParKind::Colour:
        snprintf(output_buffer, sizeof output_buffer, "%s = 0x%x\n", row.keyword,
                 static_cast<unsigned>(*row.ints[0]));
        output_it(output_buffer);
        return 1;
    case ParKind::Flag:
    // Flags and switches are stored alike, as an int where nonzero is on; the kind only chooses
    // the words, so a switch reads "drag = off" and a flag "anchor = false". The name and the word
    // go out in two calls, hence the weight of 2.
    case ParKind::Switch: {
        snprintf(output_buffer, sizeof output_buffer, "%s = ", row.keyword);
        output_it(output_buffer);
        bool on = *row.ints[0] != 0;
        const char* word = row.kind == ParKind::Flag ? (on ? "true\n" : "false\n") : (on ? "on\n" : "off\n");
        snprintf(output_buffer, sizeof output_buffer, "%s", word);
        output_it(output_buffer);
        return 2;
    }
    }
    // Reached only by a kind that has no case above; a new kind needs its own case here or it is
    // listed as nothing and counts 0.
    return 0;
}

// Toggling sets the value directly rather than decoding "name = t" as a command line, so a name
// holding ";" or "<" cannot run further commands.
int toggle_parameter(const char* name) {
    // The quiet form with flag −1 serves only to fetch the value. The empty mode matters: passing
    // "toggle" on would lead straight back here. An unknown name leaves value at 0, and the
    // complaint then comes from set_parameter.
    double value = 0.0;
    check_parameter(name, "", -1, value);
    // Real parameters can be toggled too and end up at 0 or 1, not at their earlier value: alpha
    // at 0.4 rounds to 0 and becomes 1, and the next toggle makes it 0. A value of 0.5 rounds away
    // from zero and so counts as on.
    if (std::round(value) == 0.0)
        set_parameter(name, 1, 1.0);
    else
        set_parameter(name, 0, 0.0);
    // Zero, because nothing was listed; it says nothing about whether the name was known.
    return 0;
}

}  // namespace

// The row points at the live variables. Writing through those pointers skips what set_parameter
// does besides storing: marking a label change for redrawing and clearing the individual twists.
const ParameterRow* find_parameter(const char* name) { return find_row(name); }

// The caller passes the value in both forms and the row's kind decides which is used, so the two
// must agree: a Real row ignores ivalue and the others ignore rvalue. No range is checked. An
// unknown, empty or null name changes nothing and ends in a complaint.
void set_parameter(const char* name, int ivalue, double rvalue) {
    const ParameterRow* row = find_row(name);
    if (row == nullptr) {
        // formatted apart first: the name may itself live in comment
        char message[sizeof comment];
        snprintf(message, sizeof message, "!Unknown parameter: %s", name ? name : "");
        snprintf(comment, sizeof comment, "%s", message);
        complain(comment);
        return;
    }
    // A row can tie up to three variables, and unused places are null. Every tied variable gets
    // the same value here, unlike in a reset, where each has a default of its own.
    for (int k = 0; k < 3; ++k) {
        if (row->kind == ParKind::Real) {
            if (row->reals[k]) *row->reals[k] = rvalue;
        } else if (row->ints[k]) {
            *row->ints[k] = ivalue;
        }
    }
    // Runs whenever the label mode is set, even to the value it already had.
    if (row->ints[0] == &par_label_mode) par_dirty = 1;
    // a twist set by hand overrides the per-component twists, whichever keyword "t..." reached
    if (scom(name, "twist")) par_individual_twist = 0;
}

// Lists or reads parameters. Flag 0 lists every listed row and ignores the name; another flag
// takes the rows whose keyword the name matches; −1 does the same with par_silent raised, for
// callers that want only value. Unlike set_parameter it does not stop at the first match. The
// result is the summed weights from list_row, so a single matching flag gives 2, and 0 means that
// nothing matched.
int check_parameter(const char* name, const char* mode, int flag, double& value) {
    // Only the first four letters are compared, so "toggle" and "toggles" both count. On this path
    // value is not written, so the caller must not read it afterwards.
    if (mode != nullptr && strncmp(mode, "togg", 4) == 0) return toggle_parameter(name);
    int saved_silent = par_silent;
    value = 0.0;
    if (flag == -1) par_silent = 1;
    int count = 0;
    // Rows come in the order of their listing numbers, not of the table: "PanicAllow", "link",
    // "i", "j", "k" and so on.
    const ListingIndex& l = listing();
    for (int position = 0; position < parameter_listed_size; ++position) {
        const ParameterRow& row = parameter_table[l.rows[position]];
        if (flag != 0 && !scom(name, row.keyword)) continue;
        count += list_row(row);
        // Overwritten at each match, so with several matches the caller gets the value of the last
        // one in listing order; with none it keeps the 0 set above.
        value = row_value(row);
    }
    // Restored for every flag, which is harmless when it was not raised and keeps a single way out
    // of the function.
    par_silent = saved_silent;
    return count;
}

// An empty mode never selects toggling, so this form only lists or reads.
int check_parameter(const char* name, int flag, double& value) {
    return check_parameter(name, "", flag, value);
}

// Some variables stand in more than one row: par_cradius in "cyl-rad" and "cradius", the bead
// radii and the scales in two each. The rows are written in table order and the last one wins, so
// the defaults given for a shared variable must agree in all its rows, as they do now (0.1 in both
// rows of par_cradius).
void initialize_parameters() {
    for (const ParameterRow& row : parameter_table) {
        for (int k = 0; k < 3; ++k) {
            // Defaults are kept as floating values for all kinds; for the int kinds the cast drops
            // any fraction. Null places are skipped as in set_parameter.
            if (row.kind == ParKind::Real) {
                if (row.reals[k]) *row.reals[k] = row.defaults[k];
            } else if (row.ints[k]) {
                *row.ints[k] = static_cast<int>(row.defaults[k]);
            }
        }
    }
}

// From here on the variables have no row in the table: keywords do not reach them, listings do not
// show them and reset_parameters leaves them as they are. Code that wants them back at these
// values must assign them itself.
int knot_drawing_mode = 1;
// The identity, with ones at 0, 5, 10 and 15, so it reads the same by rows or by columns. Once it
// holds a rotation, the 4x4 routines of the matrices module expect it in column order.
double rotL[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
int max_par_ncur = 60;
int max_par_nseg = 40;
int per_component_ncur_nseg = 0;
int multi_cylinder_radius = 0;
bool cbc_mode_enabled = false;
bool drawing_head_of_knot = false;
int special_mode = 0;
// Starts as a sphere of radius 6 about the origin; centre and radius are separate variables and
// have to be updated together.
double utility_sphere_centre[3] = {0.0, 0.0, 0.0};
double utility_sphere_radius = 6.0;

// Has to come after a reset if silence is wanted, because initialize_parameters writes the default
// 0 into par_silent.
void reset_quiet() { par_silent = 1; }

// Everything else in the table goes back to its default, including counters such as par_iteration
// and par_nbeads, the tied radii and scales, and par_silent. Both dirty marks return to 1.
void reset_parameters() {
    // The two values must be read before initialize_parameters overwrites them. Another parameter
    // that should outlive a reset needs the same pair of lines, one before the call and one after
    // it.
    const int kept_panic = par_panic;
    const int kept_die_upon_complaint = par_die_upon_complaint;
    initialize_parameters();
    par_panic = kept_panic;
    par_die_upon_complaint = kept_die_upon_complaint;
}

// parameters.h — the named parameters: plain globals set, listed, queried, toggled and reset by keyword.
// The table below ties each keyword to its variables, kind, default and place in the full listing.
#pragma once

// how a parameter is stored and listed: int, real (double), flag (true/false), switch (on/off),
// colour (packed 0xAABBGGRR, listed in hexadecimal); all but real are stored in an int
enum class ParKind : unsigned char { Int, Real, Flag, Switch, Colour };

// one row of the table: a keyword and the one to three variables it sets to the same value
struct ParameterRow {
    const char* keyword;   // matched by prefix, case-sensitively; two keywords hold a blank
    ParKind kind;          // how the variables are stored and listed
    int listed;            // position 1 .. 265 in the full listing; 0 for the three unlisted rows
    int* ints[3];          // the variables of a row that is not real (the first one is listed)
    double* reals[3];      // the variables of a real row (the first one is listed)
    double defaults[3];    // one default per variable, in the order of the variables
};

// number of rows (keywords) of the table
constexpr int parameter_table_size = 268;
// number of rows the listing and the queries know
constexpr int parameter_listed_size = 265;
// the table in matching order: grouped by first character; within a group the first keyword
// that a name abbreviates wins
extern const ParameterRow parameter_table[parameter_table_size];

// scratch integer for callers that must put a value somewhere (the "-par" start option)
extern int long_dummy;
// scratch real for callers that must put a value somewhere (the `param` command, "-par")
extern double real_dummy;

// sets the parameter the name abbreviates: int, flag, switch and colour rows take ivalue, real
// rows rvalue; an unknown name complains "!Unknown parameter: %s" and changes nothing
void set_parameter(const char* name, int ivalue, double rvalue);
// lists (flag 0: every listed row), queries (other flags: the rows whose keyword the name
// abbreviates; -1 quietly) or, with a mode beginning "togg", toggles; value receives the last
// selected row's value; returns 1 per int/real/colour row and 2 per flag/switch row printed
int check_parameter(const char* name, const char* mode, int flag, double& value);
// the same with the empty mode: the query of `if`, the decoder and the scripts (flag -1)
int check_parameter(const char* name, int flag, double& value);
// the row the name abbreviates (the one set_parameter would set), or nullptr
const ParameterRow* find_parameter(const char* name);
// gives every parameter of the table its default
void initialize_parameters();

// the reset: quiet until the named parameters are initialised again
void reset_quiet();
// the reset: every parameter back to its default but panic and die-upon-complaint, the user's safety
// settings, which outlive it
void reset_parameters();
// -- keywords beginning with "4"
// named parameter "4dw" (real)
extern double par_4d_w;
// named parameter "4deye" (real)
extern double par_4d_eye;
// named parameter "4dsl" (int)
extern int par_4d_slice_direction;
// named parameter "4dss" (int)
extern int par_4d_spin_sections;
// named parameter "4dspangle" (real)
extern double par_4d_spin_plane_angle;
// named parameter "4dvalue" (int)
extern int par_4d_value_mode;
// named parameter "4dvdepth" (real)
extern double par_4d_value_depth;
// named parameter "4dv0" (real)
extern double par_4d_value_par0;
// named parameter "4dv1" (real)
extern double par_4d_value_par1;
// named parameter "4dsm" (int)
extern int par_draw_mode_spun_knot_what;
// named parameter "4dscm" (int)
extern int par_draw_mode_spun_knot_colour;
// named parameter "4dhue" (real)
extern double par_4d_curve_hue;
// named parameter "4dsat" (real)
extern double par_4d_curve_saturation;
// named parameter "4dhmult" (real)
extern double par_4d_curve_huemult;

// -- keywords beginning with "A"
// named parameter "Auto-draw" (flag)
extern int par_auto_draw;

// -- keywords beginning with "D"
// named parameter "Debug" (switch): diagnostics on standard output; 64387 also copies complaints to stderr
extern int par_debug_mode;
// named parameter "Drawing" (switch)
extern int par_drawing;
// named parameter "D-chain" (real)
extern double par_chain_D;

// -- keywords beginning with "H"
// named parameter "HVA" (int)
extern int par_graph_mode;
// named parameter "HVB" (real)
extern double par_arclength;
// named parameter "HVC" (real)
extern double par_arclength_incr;

// -- keywords beginning with "K"
// named parameter "Kzforce" (real)
extern double par_zforce_K;

// -- keywords beginning with "N"
// named parameter "N-torus" (int)
extern int par_Ntorus;

// -- keywords beginning with "P"
// named parameter "PanicAllow" (flag)
extern int par_allow_graphics_panic;

// -- keywords beginning with "R"
// named parameter "R-torus" (real)
extern double par_Rtorus;

// -- keywords beginning with "a"
// named parameter "anchor" (flag)
extern int par_anchor;
// named parameter "ancauto" (flag)
extern int par_anchors_auto_set;
// named parameter "ancmag" (real)
extern double par_anchors_magnitude;
// named parameter "amechforce" (switch)
extern int par_alt_mech_force;
// named parameter "aelecforce" (switch)
extern int par_alt_elec_force;
// named parameter "amfpower" (real)
extern double par_alt_mech_force_power;
// named parameter "aelmag" (real)
extern double par_alt_elec_force_magnitude;
// named parameter "afflag" (switch)
extern int par_autofit;
// named parameter "afsize" (real)
extern double par_autofit_size;
// named parameter "afcentre" (switch)
extern int par_autofit_centre;
// named parameter "aftwist" (switch)
extern int par_autofit_twist;
// named parameter "auto-colour" (switch)
extern int par_autocolour_upon_loading;
// named parameter "aspect" (real)
extern double par_aspect;
// named parameter "alpha" (real)
extern double par_alpha;
// named parameter "alert-boxes" (switch)
extern int par_alert_boxes_enabled;
// named parameter "animal" (flag)
extern int par_animate_algorithms;
// named parameter "ascale" (real)
extern double par_arrow_scale;
// named parameter "atw" (flag)
extern int par_twist_for_Alias;
// named parameter "aastereo" (real)
extern double par_aa_stereo;

// -- keywords beginning with "b"
// named parameter "bgtrans" (real)
extern double par_bgtrans;
// named parameter "bezcpp" (real)
extern double par_bezier_control_point_placement;
// named parameter "bendforce" (switch)
extern int par_bend_force;
// named parameter "bencon" (real)
extern double par_bending;
// named parameter "bangle" (real)
extern double par_angle_bend;
// named parameter "bead-radius" (real)
extern double par_bead_radius;
// named parameter "bead-radius" (real)
extern double par_bradius;
// named parameter "broff" (real)
extern double par_broken_offset;
// named parameter "background" (colour): background colour, packed 0xAABBGGRR
extern int par_back;
// named parameter "bsm" (real)
extern double par_bspline_movement;
// named parameter "bsi" (real)
extern double par_bspline_influence;
// named parameter "bezplane" (flag)
extern int par_bezier_be_planar;
// named parameter "best twist" (real)
extern double par_best_twisting_angle;
// named parameter "badEPSF" (flag)
extern int par_badepsf;
// named parameter "bgvalue" (real)
extern double par_background_value;

// -- keywords beginning with "c"
// named parameter "cpoly" (flag)
extern int par_cpoly;
// named parameter "close" (real)
extern double par_close;
// named parameter "charge" (real)
extern double par_charge;
// named parameter "cthin" (real)
extern double par_radius_cylinder_thin;
// named parameter "cfat" (real)
extern double par_radius_cylinder_fat;
// named parameter "cyl-rad" (real)
extern double par_radius_cylinder;
// named parameter "cyl-rad" (real)
extern double par_cradius;
// named parameter "cyl-rad" (real)
extern double par_sradius;
// named parameter "ccmode" (int)
extern int par_cylinder_colouring_mode;
// named parameter "cluster-radius" (real)
extern double par_cluster_radius;
// named parameter "clas" (flag)
extern int par_centre_link_after_sketching;
// named parameter "chnseg" (int)
extern int par_cheapo_nseg;
// named parameter "chncur" (int)
extern int par_cheapo_ncurve;
// named parameter "cent-potential" (real)
extern double par_central_potential;

// -- keywords beginning with "d"
// named parameter "dpoly" (flag)
extern int par_dpoly;
// named parameter "duc" (flag): an error complaint takes the fatal path
extern int par_die_upon_complaint;
// named parameter "dbfail" (int)
extern int par_delete_bead_fail_limit;
// named parameter "dbmin" (int)
extern int par_dbmin;
// named parameter "dstep" (int)
extern int par_dstep;
// named parameter "drag" (switch)
extern int par_drag;
// named parameter "dragmag" (real)
extern double par_drag_magnitude;
// named parameter "delta" (real)
extern double par_delta;
// named parameter "d-chain" (real)
extern double par_chain_d;
// named parameter "dofx" (real)
extern double par_dup_offset_x;
// named parameter "dofy" (real)
extern double par_dup_offset_y;
// named parameter "dofz" (real)
extern double par_dup_offset_z;
// named parameter "dbpos" (int)
extern int par_dialogue_box_positioning;
// named parameter "d-torus" (real)
extern double par_dtorus;
// named parameter "drecaps" (int)
extern int par_draw_end_caps;
// named parameter "drwksp" (switch)
extern int par_draw_weak_springs;
// named parameter "dirty" (flag): the knot drawing must be rebuilt; cleared by the drawing
extern int par_dirty;
// named parameter "dozez" (flag)
extern int par_dozez;

// -- keywords beginning with "e"
// named parameter "elecforce" (switch)
extern int par_elec_force;
// named parameter "extforce" (switch)
extern int par_external_force;
// named parameter "endforce" (switch)
extern int par_end_force;

// -- keywords beginning with "f"
// named parameter "flashpoint" (real)
extern double par_flash_point;
// named parameter "fps" (real)
extern double par_frames_per_second;
// named parameter "fasttrack" (switch)
extern int par_fast_trackball;
// named parameter "fscale" (real)
extern double par_force_scale;
// named parameter "fmax" (real)
extern double par_maximum_force;
// named parameter "fov" (real)
extern double par_fovy;
// named parameter "f-d-coupled" (flag)
extern int par_fovy_dist_coupled;
// named parameter "fixcofm" (flag)
extern int par_fix_cofm;
// named parameter "frame" (real)
extern double par_frame;
// named parameter "fr-incr" (real)
extern double par_frame_incr;
// named parameter "fralert" (flag)
extern int par_frame_use_alert_box;
// named parameter "fredisplay" (flag)
extern int par_force_redisplay;

// -- keywords beginning with "g"
// named parameter "gravity" (switch)
extern int par_gravity;
// named parameter "grastrength" (real)
extern double par_gravity_strength;
// named parameter "grmode" (int)
extern int par_grid_mode;
// named parameter "grradials" (int)
extern int par_grid_nradials;
// named parameter "grmajor" (int)
extern int par_grid_major;
// named parameter "grminor" (int)
extern int par_grid_minor;
// named parameter "grsize" (real)
extern double par_grid_size;
// named parameter "grlwidth" (real)
extern double par_grid_lwidth;
// named parameter "gamma" (real)
extern double par_gamma;
// named parameter "glow" (real)
extern double par_glow;

// -- keywords beginning with "h"
// named parameter "hooke" (real)
extern double par_hooke;
// named parameter "hbeads" (flag)
extern int par_highlight_beads;
// named parameter "hstart" (real)
extern double par_hue_start;
// named parameter "hincr" (real)
extern double par_hue_incr;

// -- keywords beginning with "i"
// named parameter "i" (int)
extern int par_i;
// named parameter "interrupt" (switch)
extern int par_interrupt;
// named parameter "itsave" (flag)
extern int par_iteration_save;
// named parameter "itstuck" (int)
extern int par_iteration_stuck;
// named parameter "ittarget" (int)
extern int par_iteration_target;
// named parameter "iteration" (int)
extern int par_iteration;
// named parameter "itw" (flag): per-component twist; cleared by every setting through a prefix of "twist"
extern int par_individual_twist;

// -- keywords beginning with "j"
// named parameter "j" (int)
extern int par_j;
// named parameter "jthresh" (real)
extern double par_join_threshold;

// -- keywords beginning with "k"
// named parameter "k" (int)
extern int par_k;

// -- keywords beginning with "l"
// named parameter "link" (int)
extern int par_link;
// named parameter "lxnseg" (int)
extern int par_luxo_nseg;
// named parameter "lxncurve" (int)
extern int par_luxo_ncurve;
// named parameter "label-mode" (int)
extern int par_label_mode;
// named parameter "locdirty" (flag): bead locations changed since the last drawing; cleared by the drawing
extern int par_location_dirty;

// -- keywords beginning with "m"
// named parameter "maxsplit" (int)
extern int par_maxsplit;
// named parameter "max-dr" (real)
extern double par_max_mag_dr;
// named parameter "minsplitfactor" (real)
extern double par_minimum_splitting_factor;
// named parameter "mxbx" (int)
extern int par_max_number_beads_xings;
// named parameter "mechforce" (switch)
extern int par_mech_force;
// named parameter "match" (flag)
extern int par_match_zereos;
// named parameter "memolast" (switch)
extern int par_memolast;

// -- keywords beginning with "n"
// named parameter "nbeads" (int): mirror of the bead count, kept by the knot model
extern int par_nbeads;
// named parameter "ncomps" (int): mirror of the component count, kept by the knot model
extern int par_ncomps;
// named parameter "npoly" (int)
extern int par_npoly;
// named parameter "nscale" (real)
extern double par_nscale;
// named parameter "new" (flag)
extern int par_new;
// named parameter "nsegments" (int)
extern int par_nseg;
// named parameter "ncurve" (int)
extern int par_ncur;
// named parameter "nmnum" (int)
extern int par_name_number;
// named parameter "nmsb" (int)
extern int par_name_subs;
// named parameter "nmsp" (int)
extern int par_name_sups;
// named parameter "noclobber" (flag)
extern int par_noclobber;
// named parameter "ndrc-on-reset" (flag)
extern int par_read_nodariumrc_upon_reset;

// -- keywords beginning with "o"
// named parameter "open" (flag)
extern int par_default_open_closed;

// -- keywords beginning with "p"
// named parameter "poly" (int)
extern int par_poly;
// named parameter "par0" (real)
extern double par_par0;
// named parameter "par1" (real)
extern double par_par1;
// named parameter "par2" (real)
extern double par_par2;
// named parameter "par3" (real)
extern double par_par3;
// named parameter "par4" (real)
extern double par_par4;
// named parameter "par5" (real)
extern double par_par5;
// named parameter "par6" (real)
extern double par_par6;
// named parameter "par7" (real)
extern double par_par7;
// named parameter "par8" (real)
extern double par_par8;
// named parameter "par9" (real)
extern double par_par9;
// named parameter "power" (real)
extern double par_electric_force_power;
// named parameter "pmag" (real)
extern double par_push_pull_rocket_force_strength;
// named parameter "pupmode" (int)
extern int par_push_pull_mode;
// named parameter "psterase" (real)
extern double par_psout_thin_erase;
// named parameter "pshollow" (real)
extern double par_psout_hollow;
// named parameter "pserase" (real)
extern double par_psout_erase;
// named parameter "pslinewidth" (real)
extern double par_psout_linewidth;
// named parameter "pszinfo" (flag)
extern int par_psout_z_info;
// named parameter "psc-pos" (real)
extern double par_psout_cluster_z_pos;
// named parameter "psclusters" (flag)
extern int par_psout_clusters;
// named parameter "psxpos" (real)
extern double par_psout_xing_z_pos;
// named parameter "psxing" (int)
extern int par_psout_xing;
// named parameter "pssdl" (real)
extern double par_psout_subdivide_limit;
// named parameter "psshade" (real)
extern double par_psout_shade;
// named parameter "psscale" (real)
extern double par_psout_scale;
// named parameter "psmargin" (real)
extern double par_psout_margin;
// named parameter "psN" (int)
extern int par_ps_patch_n;
// named parameter "psM" (int)
extern int par_ps_patch_m;
// named parameter "psinfo" (flag)
extern int par_ps_info;
// named parameter "psbwidth" (real)
extern double par_psout_bwidth;
// named parameter "psfscale" (real)
extern double par_psout_fscale;
// named parameter "psnrotate" (real)
extern double par_psout_name_rotate;
// named parameter "psmode" (int)
extern int par_psout_mode;
// named parameter "psbackface" (flag)
extern int par_psout_backface;
// named parameter "pssort" (flag)
extern int par_psp_sort;
// named parameter "pspersp" (flag)
extern int par_psp_perspective;
// named parameter "psold" (flag)
extern int par_psout_old_method;
// named parameter "par-Npoly" (int)
extern int par_Npoly;
// named parameter "phi-torus" (real)
extern double par_phitorus;
// named parameter "pgsize" (real)
extern double par_penta_graph_size;
// named parameter "popview" (flag)
extern int par_frame_pop_view;
// named parameter "psfudge" (real)
extern double par_psout_fudge;
// named parameter "panic" (int): 102 at start; every complaint sets it to 1
extern int par_panic;

// -- keywords beginning with "r"
// named parameter "rnoffset" (real)
extern double par_rnorm_offset;
// named parameter "rnscale" (real)
extern double par_rnorm_scale;
// named parameter "rot-torus" (real)
extern double par_rottorus;
// named parameter "roisize" (int)
extern int par_dirman_size;
// named parameter "roidecay" (real)
extern double par_dirman_decay;

// -- keywords beginning with "s"
// named parameter "silent" (flag): non-zero silences every sink but the record file
extern int par_silent;
// named parameter "symmforce" (switch)
extern int par_symmetrical_energy_force;
// named parameter "syfmag" (real)
extern double par_symmetrical_energy_force_magnitude;
// named parameter "sytmag" (real)
extern double par_symmetrical_energy_force_tran_magnitude;
// named parameter "syrmag" (real)
extern double par_symmetrical_energy_force_rot_magnitude;
// named parameter "scmode" (int)
extern int par_smooth_tubes_colouring_mode;
// named parameter "scale" (real)
extern double par_scale;
// named parameter "scale" (real)
extern double par_vscale;
// named parameter "saturation" (real)
extern double par_saturation;
// named parameter "sview" (int)
extern int par_sview;
// named parameter "savlow" (int)
extern int par_save_minimum_beads;
// named parameter "savhigh" (int)
extern int par_save_maximum_beads;
// named parameter "savimprove" (int)
extern int par_save_improve;
// named parameter "savenergy" (real)
extern double par_save_energy;
// named parameter "stusplit" (int)
extern int par_auto_split_stuck_cylinders;
// named parameter "stuthresh" (real)
extern double par_stuck_cylinders_threshold;
// named parameter "shadows" (switch)
extern int par_shadows;
// named parameter "spring-length" (real)
extern double par_spring_length;
// named parameter "spstr" (real)
extern double par_spring_strength_ratio;
// named parameter "smart" (flag)
extern int par_smart;
// named parameter "sformat" (int)
extern int par_save_format;
// named parameter "svdate" (flag)
extern int par_save_file_creation_date;

// -- keywords beginning with "t"
// named parameter "thermalforce" (switch)
extern int par_thermal_force;
// named parameter "thfstrength" (real)
extern double par_thermal_force_strength;
// named parameter "tanforce" (switch)
extern int par_tangent_force;
// named parameter "tanmag" (real)
extern double par_tangent_force_magnitude;
// named parameter "tinc" (real)
extern double par_time_increment;
// named parameter "trx" (real)
extern double par_xtrans;
// named parameter "try" (real)
extern double par_ytrans;
// named parameter "trz" (real)
extern double par_ztrans;
// named parameter "twist" (real)
extern double par_twisting_angle;
// named parameter "twdefault" (real)
extern double par_twist_default;
// named parameter "twalign" (int)
extern int par_twist_alignment;
// named parameter "test twist" (real)
extern double par_best_twisting_angle_test;
// named parameter "tbgain" (real)
extern double par_trackball_gain;
// named parameter "tgvas" (real)
extern double par_tangle_auto_split_value;
// named parameter "tgas" (flag)
extern int par_tangle_auto_split;
// named parameter "tgspace" (real)
extern double par_tangle_a;
// named parameter "tgfuzz" (real)
extern double par_tangle_fuzz;
// named parameter "tg1offset" (real)
extern double par_tangle_1star_offset;
// named parameter "tgzlow" (real)
extern double par_tangle_zlow;
// named parameter "tgzhigh" (real)
extern double par_tangle_zhigh;
// named parameter "tsn" (int)
extern int par_twist_spin_n;
// named parameter "tsba" (int)
extern int par_twist_spin_beadA;
// named parameter "tsbb" (int)
extern int par_twist_spin_beadB;

// -- keywords beginning with "v"
// named parameter "verbose" (int): 1 by default; 2 and more adds confirmations, 3 and more chatter
extern int par_verbose;
// named parameter "velforce" (switch)
extern int par_velocity_dependant_force;
// named parameter "velmag" (real)
extern double par_velocity_dependant_force_magnitude;
// named parameter "vcn" (int)
extern int par_vcyl_n;
// named parameter "vcphi" (real)
extern double par_vcyl_phi;
// named parameter "vcA" (real)
extern double par_vcyl_A;
// named parameter "value" (real)
extern double par_value;
// named parameter "v-dist" (real)
extern double par_viewing_distance;

// -- keywords beginning with "w"
// named parameter "weight" (real)
extern double par_nurbs_vertex_weight;
// named parameter "wall" (switch)
extern int par_wall;
// named parameter "walvalue" (real)
extern double par_wall_value;
// named parameter "walindex" (int)
extern int par_wall_index;

// -- keywords beginning with "x"
// named parameter "xsize" (int)
extern int par_xsize;

// -- keywords beginning with "y"
// named parameter "ysize" (int)
extern int par_ysize;

// -- keywords beginning with "z"
// named parameter "zoosize" (real)
extern double par_zoo_size;
// named parameter "zooborder" (real)
extern double par_zoo_border;
// named parameter "zoocyl" (real)
extern double par_zoo_cyl;
// named parameter "zvareset" (flag)
extern int par_zero_vel_acc_upon_reset;
// named parameter "zforce" (real)
extern double par_zforce;

// -- drawing settings without a keyword: the drawing core owns them, and the model, the engines and
// the application read them, so they stand on the ground floor
// drawing-style flags (0x1 smooth tubes, 0x2 cylinders, 0x10 beads, among others); 1 at start and after reset
extern int knot_drawing_mode;
// the knot's view rotation, 4x4 in column order; the rows of its 3x3 block are the screen's x, y and
// z axes in knot coordinates
extern double rotL[16];
// the largest curve steps per bead allowed; 60 at start
extern int max_par_ncur;
// the largest facets around a tube allowed; 40 at start
extern int max_par_nseg;
// while set, the drawing takes each component's own ncur and nseg from its record; 0 at start
extern int per_component_ncur_nseg;
// while set, the drawing takes each component's own radius instead of the global one; 0 at start
extern int multi_cylinder_radius;
// the custom beads-and-cylinders mode of the `cbc` command
extern bool cbc_mode_enabled;
// the head of the knot (its first bead) is marked
extern bool drawing_head_of_knot;
// the scene specials shown (bits: 4 grid, 0x400 utility sphere, 0x40 the knot-energy readout,
// 0x20000000 rotors, bit 0 bead labels); the redraw check reads it
extern int special_mode;
// the utility sphere: the reference sphere of bending, inversion and arcs
extern double utility_sphere_centre[3];
extern double utility_sphere_radius;

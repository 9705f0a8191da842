// forces.h — what decides where a bead goes in one relaxation step: the force laws added into
// `acceleration`, the constants derived from the named parameters, the integrators that turn a bead's
// acceleration into a trial position, the walls and spheres applied after the move, anchors, the
// rockets and the magnet, and the bodies of the commands that set them (command/dynamics/forces_commands).
#pragma once

// ---- derived constants, recomputed by update_constants() at the start of every step

// 0.05 × hooke
extern double hooke_scaled;
// 0.1 × charge
extern double charge_scaled;
// (power + 1) / 2: the exponent applied to the squared distance in the repulsion
extern double electric_force_power_mod;
// 0.05 × tinc
extern double time_increment_scaled;
// squared lengths below these exert no spring force / bound the repulsion's denominator
extern double min_mech_dist_sq;
extern double min_elec_dist_sq;
// the last pair force computed (scratch that other modules also use)
extern double force1[3], force2[3];

// ---- settings

// integrator family: 1 Newtonian, 2 standard, 64 z-direction
extern int type_of_force;
// how moves are checked: 1 allow, 2 none, 4 fast
extern int collision_constraint;
// component c is tested against itself only while flag c mod 6 is set
extern int self_avoiding[6];
// the integrator of the current step: writes bead b's trial position into out
extern void (*pfun_get_test_location)(int b, double out[3]);
// unit direction of gravity
extern double gravity_direction[3];

// ---- anchors

// one anchor point per bead, or spare_bead_buffer when the storage could not be had
extern double (*anchor)[3];
// the bead count the anchor storage was made for
extern int anchor_capacity;
// non-zero while the anchors are set up for the current knot; a new knot sets them up again
extern int anchors_currently_set;

// ---- rockets and the magnet

// 0 off, 1 push, 2 pull
extern int rocket_push_or_pull;
// the bead pushed or pulled, -1 for none
extern int rocket_push_pull_bead;
// the acceleration the pushed bead is given
extern double rocket_push_pull_direction[3];
extern double pinwheel_rocket_strength;
extern double pinwheel_rocket_centre[3];
extern double pinwheel_rocket_orientation[3];
// the magnet point travels along magnet_push_pull_dhat while set
extern int magnet_push_pull;
extern double magnet_push_pull_dhat[3];
extern int magnet_push_pull_dir;
// the magnet point's window position
extern double magnet_mouse_loc[3];
// program-clock times of the last two magnet steps
extern double magnet_time_current, magnet_time_previous;

// ---- the fast path (the default); the reference loops stay for comparison

// false runs the plain loops: repulsion over pairs i < j and every move tested against every cylinder
extern bool relax_use_fast_path;
// worker threads of the fast repulsion; 0 uses every hardware thread
extern int relax_thread_count;

// ---- the laws

void update_constants();
// spring force on i towards j (into out and force1)
void mechforce(int i, int j, double out[3]);
void alt_mechforce(int i, int j, double out[3]);
// repulsion of i from j (into out and force1)
void elecforce(int i, int j, double out[3]);
// spring force on point a towards point b
void mechforce_vector(const double a[3], const double b[3], double out[3]);
// the summed repulsion of all beads at a point
void do_elec_forces(double out[3], const double point[3]);
// repulsion potential between two points
double potential(const double a[3], const double b[3]);
// forces on cylinder CD from AB (end forces fE at C, fF at D); with wantEnergy the pair energy
double symmetrical_energy_force(const double A[3], const double B[3], const double C[3], const double D[3], double fE[3],
                                double fF[3], int wantEnergy);

// ---- the force routines of the step, each adding into acceleration

void do_anchor_forces();
void do_mech_forces();
void do_alt_mech_forces();
void do_thermal_forces();
void do_elec_forces();
void do_elec_forces_reference();
void do_elec_forces_alt();
void do_elec_forces_alt_reference();
void do_gravity_forces();
void do_bend_forces();
void do_end_forces();
void do_tangent_force();
void do_symmetrical_energy_forces();
void do_rocket_push_pull();
// the magnet's pull on bead (the bead the pointer holds), after the magnet point travelled along
// magnet_push_pull_dhat while push-pull is on; true when it travelled (its window position is then stale)
bool do_magnet_forces(int bead);
void do_velocity_dependant_forces();

// ---- integrators

void get_test_location(int b, double out[3]);
void get_test_location_massive(int b, double out[3]);
void get_test_location_newtonian(int b, double out[3]);
void get_test_location_newtonian_massive(int b, double out[3]);
void get_test_location_zdir(int b, double out[3]);
void get_test_location_pinwheel_rockets(int b, double out[3]);

// ---- constraints after the move

void fix_beads_wrt_wall();
void fix_beads_wrt_sphere();

// ---- settings

// the relaxation defaults (self-avoidance on, power 5, charge 15, tinc 15, hooke 1, force type 2,
// collision constraint "f", the standard integrator, bead limit 3000)
void initialize_dynamics();
void set_collision_constraint(const char* word, int npar);
void set_force_type(int type, int flag);
// makes sure the anchor storage holds one point per bead
void init_anchors();
// anchors every bead at its location
void setup_anchors();
// anchors beads from, from + step, ... below the smaller of to and the bead count
void anchor_beads(int from, int to, int step, int npar);
// the push-pull rocket's drag along the pointer's line of direction dir: it pushes or pulls the bead
// closest to that line, unless the push-pull mode holds the bead it has
void rocket_push_pull_along(const double dir[3], int closest_bead);

// the velocity of beads from..to: (x, y, z), or speed along the direction of each bead from the origin
void set_velocities(int from, int to, double x, double y, double z);
void set_radial_velocities(int from, int to, double speed);

// relax.h — the relaxation of the knot: the step and everything that runs steps, the safety tests that
// keep cylinders from passing through one another, and the per-bead reciprocal masses.
#pragma once

#include "dynamics/energy.h"
#include "dynamics/forces.h"
#include "foundation/registry.h"

// ---- the step and its drivers

// relaxation may run; every driver stops when it is 0
extern int running_simulation;
// idle-driven steps still to run
extern int relax_counter;
// most beads relaxed from the idle loop
extern int relaxation_bead_limit;
// run at the start of each step when set
extern void (*pre_relaxation_constraints)();
// seconds an rmsgo run may take, and whether it reports its step count
extern double rmsgo_timeout;
extern unsigned char rmsgo_verbose;
// program-clock times of the bead-limit notice, of the last rmsgo "init" and its interrupt check
extern double too_big_message_time;
extern double rmsgo_start_time;
extern double rmsgo_check_time;
// the rate limit of mode 13: time of the last step and seconds between steps
extern double fps_last_step_time;
extern double fps_frame_interval;

// one relaxation step
void relax_knot_one_step();
// the idle callback of program mode 1: one step while relax_counter lasts, then back to mode 0
void relax_knot();
// the idle callback of program mode 13: the same at the rate of fps_frame_interval
void relax_knot_limit_fps();
// n steps from the idle loop with graphics, synchronously without; n below 1 stops relaxing
void do_n_relaxation_steps_normal(int n);
// n steps at the rate of fps_frame_interval from the idle loop, synchronously without graphics
void do_n_relaxation_steps_limit_fps(int n);
// n steps (at least 1) before returning
void do_n_relaxation_steps_atomic(int n);
// at most n steps (at least 1), stopping after the step that passes the time
void do_n_relaxation_steps_atomic(int n, double seconds);
// the relax button: n idle-driven steps while running_simulation is set, else stop
void relax_knot_N(int n);
void relax_knot_N_limit_fps(int n);
// 1 when the knot may not be relaxed from the idle loop (with the notice at most every 5.3232 s)
int too_big_to_relax();
void set_relaxation_bead_limit(int limit, int flag);
// rmsgo's start: the clock of its timeout starts and the beads are copied to spare_bead_buffer
void rmsgo_start();
// steps until the beads' root summed squared distance from the start passes D, the timeout runs out
// (with rmsgo's notice) or the user interrupts; rmsgo_verbose reports the steps
void relax_until_rms_distance(double D);
// root of the summed squared distances between location and spare_bead_buffer
double rms_distance_from_spare();
// the trace image of `snaff`: each of its rows holds every bead's location as a colour, and steps
// relaxation steps run after each row; written to name, with ".ppm" added when missing
void relax_and_output_ppm(const char* name, int rows, int steps);
// the body of `bswap`
void swap_knot_buffers(const char* word1, const char* word2);
// the body of `fmax`
void find_maximum_force_on_knot(const char* word);

// ---- safety tests (safety.cpp)

// 1 when no cylinder comes closer than par_close to a cylinder it may not touch, or when there are no
// components, else 0
int check_if_safe();
// check_test_location through the grid the step builds over its cylinders before it moves beads
int check_test_location_grid(const double trial[3], int b, int nb, int c);
// check_if_safe by the plain loops (every bead against every cylinder)
int check_if_safe_reference();
// a component's bounding sphere: centre the mean bead, radius the farthest bead
struct BoundingSphere {
    double radius = 0.0;
    double centre[3] = {0.0, 0.0, 0.0};
    // the spheres overlap: the radii add up to more than the distance of the centres
    bool intersects(const BoundingSphere& other) const;
};
// 1 when the components' bounding spheres (centre the mean bead, radius the farthest bead) are
// pairwise disjoint or there is at most one component, else 0
int check_if_componentsSeparated();
// 1 when the segment from trial to bead nb keeps at least par_close from every cylinder of other
// components and, while c's self-avoidance flag is set, from those of b's component c that touch
// neither b nor nb, else 0
int check_test_location(const double trial[3], int b, int nb, int c);
// slides bead b of component c towards its neighbours' midpoint in steps of par_max_mag_dr, testing
// each step; 1 when the slide and the straight replacement cylinder are safe, else 0 with b put back
int move_bead_to_base(int b, int c);
// deletes bead b after an undo snapshot; refused (0) for a bead out of range, in graph mode (with a
// complaint), when its component would drop below par_dbmin beads, or when the slide out of the way
// is blocked (unless skipSlide; end beads of an open component never slide); 1 when deleted
int delete_bead(int b, bool skipSlide);
// delete_bead(b, false)
int delete_bead(int b);
// the worker of `pairs`: "list" prints every non-adjacent cylinder pair, "nonadj" number the partners
// of that cylinder, "dhist" [bins [size]] the histogram of their distances (size defaults to close)
void all_cylinder_pairs(const char* word, int number, int nargs, double size);
// the distance histogram of `pairs`: its preparation (1 prepared, 0 refused), the pair counter and the report
extern int distance_histogram_N_bins;
extern double distance_histogram_bin_size;
extern int* distance_histogram_count;
extern double distance_histogram_max;
int distance_histogram_init(int bins, int flag, double size);
void distance_histogram(int b1, int c1, int b2, int c2);
void distance_histogram_post();

// ---- reciprocal masses (masses.cpp)

// the reciprocal masses are saved with the knot
extern bool save_rmasses;
// non-zero while per-bead reciprocal masses are in use
extern int rmasses_on;
// non-zero while the jitter scales by the r-masses
extern int rmasses_jitter;
// the reset's part of the r-masses: off, no jitter, every bead's r-mass 1 (when there are two beads or
// more); whether they are saved with the knot is reset apart, before the reset may stop early
void reset_masses();
// sets the reciprocal mass of beads from..to (clamped to 0..number_of_beads, either order) to value
void set_rmasses_by_bead(int from, int to, double value);
void set_rmasses_by_component(const char* word, int c1, int c2, double value);
void set_rmasses_inout_sphere(int inside, double value);
void set_bead_masses_inside___OBSOLete(int inside, double value);
// replaces every r-mass by f(previous, own, next) of the old values
void function_bead_rmasses_with_neighbours(double (*f)(double, double, double));
double mass_average(double a, double b, double c);
double mass_minimum(double a, double b, double c);
double mass_maximum(double a, double b, double c);
void rmass_list(int component, int npar, int mode);
void check_for_dirty_labels();
// after r-masses changed: the integrator follows rmasses_on, and labels showing them are redrawn
void rmasses_changed();
// r-masses off (noted while verbose)
void set_rmasses_off();
// every bead's r-mass into "brmasses.txt" as rmass lines (refused in secure mode)
void write_rmasses();
// every r-mass 1, then the ends of open components 0, or r-masses off when every component is closed
void rmasses_for_open_components();

// true, after a complaint, while a knot file's own command line runs (secure mode): commands that write
// files refuse then
bool refuse_file_writing(const char* command);


// the reset: the relaxation no longer saves the masses
void reset_mass_saving();

// the reset: no simulation running
void reset_simulation();

// n steps of graph mode's own relaxation (while main_looping): a central pull or push, the optional
// constant z force, springs along the edges (matrix: repulsion between all other pairs; list: springs
// with a rest length, weak ones scaled, no repulsion), each move clamped to max-dr; clears the colour
// flag. The caller refreshes the derived constants (update_constants) first.
void relax_graph(int n);

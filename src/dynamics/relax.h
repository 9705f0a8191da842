// relax.h — the relaxation of the knot: its step loop, safety tests and per-bead masses.
// Only the services the knot model and the control commands need stand so far.
#pragma once

#include "foundation/registry.h"

// beads held in place by the relaxation (stuck beads); a new knot has none
extern int number_frozen;

// sets the reciprocal mass of beads from..to (clamped to 0..number_of_beads, either order) to value
void set_rmasses_by_bead(int from, int to, double value);
// non-zero while the relaxation runs
extern int running_simulation;

// 1 when no cylinder comes closer than par_close to another, or when there are no components, else 0
int check_if_safe();
// 1 when the components' bounding spheres (centre the mean bead, radius the farthest bead) are
// pairwise disjoint or there is at most one component, else 0
int check_if_componentsSeparated();
// the smallest distance between two non-adjacent cylinders of the whole knot; their start beads go
// into shortest_distance_pair (−1, −1 when there is no pair)
double shortest_distance();
extern int shortest_distance_pair[2];
// 1 when the segment from trial to bead nb keeps at least par_close from every cylinder of other
// components and from those of b's component c that touch neither b nor nb, else 0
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
// the reciprocal masses are saved with the knot
extern bool save_rmasses;
// non-zero while per-bead reciprocal masses are in use
extern int rmasses_on;
// non-zero while the masses jitter
extern int rmasses_jitter;

// the relaxation defaults (self-avoidance on, electric power 5, charge 15, time increment 15, hooke 1,
// force type 2, collision constraint "f", bead limit 3000)
void initialize_dynamics();

// the worker of `pairs`: "list" prints every non-adjacent cylinder pair, "nonadj" number the partners
// of that cylinder, "dhist" [bins [size]] the histogram of their distances (size defaults to close)
void all_cylinder_pairs(const char* word, int number, int nargs, double size);
// the `pairs` command handler
void all_cylinder_pairs(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

// the idle callbacks of the relaxation modes: one step, and one step at a limited frame rate
void relax_knot();
void relax_knot_limit_fps();

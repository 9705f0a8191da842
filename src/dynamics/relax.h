// relax.h — the relaxation of the knot: its step loop, safety tests and per-bead masses.
// Only the services the knot model and the control commands need stand so far.
#pragma once

// beads held in place by the relaxation (stuck beads); a new knot has none
extern int number_frozen;

// the component that holds bead b: the first whose last bead is at least b (0 when there is none)
int which_component(int b);
// sets the reciprocal mass of beads from..to (clamped to 0..number_of_beads, either order) to value
void set_rmasses_by_bead(int from, int to, double value);
// non-zero while the relaxation runs
extern int running_simulation;

// 1 when no cylinder comes closer than par_close to another, or when there are no components, else 0
int check_if_safe();
// 1 when the components' bounding spheres (centre the mean bead, radius the farthest bead) are
// pairwise disjoint or there is at most one component, else 0
int check_if_componentsSeparated();
// the smallest distance between two non-adjacent cylinders of the whole knot
double shortest_distance();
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
void all_cylinder_pairs(char words[][260], int* ints, double* reals, unsigned char* types, int npar);

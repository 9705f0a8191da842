// relax.h — the relaxation of the knot: its step loop, safety tests and per-bead masses.
// Only the services the knot model needs stand so far.
#pragma once

// beads held in place by the relaxation (stuck beads); a new knot has none
extern int number_frozen;

// the component that holds bead b: the first whose last bead is at least b (0 when there is none)
int which_component(int b);
// sets the reciprocal mass of beads from..to (clamped to 0..number_of_beads, either order) to value
void set_rmasses_by_bead(int from, int to, double value);

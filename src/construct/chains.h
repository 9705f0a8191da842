// chains.h — three geometric families: necklaces of interlocked rings (`chain`), random closed
// equilateral polygons made of shuffled opposite spines (`hedgehog`), and open helices and conical
// spirals (`helix`), which remember their parameters and name the knot after them.
#pragma once

// the last helix built: inner and outer radius, rise per turn, turns and the angular factors A and B
extern double helix_inner_radius, helix_outer_radius, helix_rise, helix_turns, helix_A, helix_B;

// n rings of ringbeads beads with the given half-twists; angle (degrees) tilts the first ring; count is
// the argument count deciding which of them were given
void construct_chain(int n, int ringbeads, double halftwists, double angle, int count);
// appends one closed ring of n beads about centre, perpendicular to axis; the caller checked capacity
void construct_ring(const double* centre, const double* axis, double radius, int n);
// the `hedgehog` engine: a closed polygon of n (rounded down to even) edges of the given length
void hedgehog(int n, double length, int count);
// the polygon maker: 2 spines beads from the shuffled spine vectors, from the origin
void hedgehog(double length, double (*positions)[3], int spines);

// a helix of n beads (more than 3) from radius inner to outer, rising rise per turn over turns turns,
// the angle scaled by A in x and B in y; remembers its parameters and names the knot after them
void construct_helix(int n, double inner, double outer, double rise, double turns, double A, double B);

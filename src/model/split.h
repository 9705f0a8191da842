// split.h — bead density that follows the knot: inserting beads into chosen cylinders, renumbering
// the arrays afterwards, and removing beads on nearly straight runs.
#pragma once

#include <cstdint>

// the per-bead marks of these operations: spare_bead_buffer read as one 32-bit integer per bead
int32_t* bead_marks();

// the body of `split`: word is the first argument's word, first_int and second_int the integers of
// the second and third arguments, first_real the first argument's real value
void split_knot(const char* word, int first_int, int second_int, int nargs, double first_real);
// inserts k beads between bead b and its neighbour bn in the free slots from start on, chained along
// the links and interpolated in position, velocity and reciprocal mass; false when it did nothing
// (more beads than maxsplit, or the slots do not fit the arrays)
bool split_cylinder(int b, int bn, int k, int start);
// divides every edge into n through the Knot object, after an undo snapshot
void newSplit(int n);
// renumbers the beads so that every component is again a contiguous run along its links; a count
// that does not add up empties the knot with "delete all"
void monotonize();
// marks each bead with trunc(length of the cylinder it starts / length)
void mark_long_cylinders(double length);
// marks both cylinders of every non-adjacent pair closer than stuthresh
void mark_stuck_cylinders();
// n times: marks the two cylinders at the most accelerated bead and zeroes its acceleration
void mark_max_acceleration_beads(int n);
// marks and removes nearly straight beads (angle above 179.9 degrees, or angle when nargs >= 2)
void collapse_edges(double angle, int nargs);
// the compaction of collapse_edges: drops the marked beads, keeping closed components of at least 3
void collapse_edges();

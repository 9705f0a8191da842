// simple_constructions.h — circles, straight lines, Hopf fibres and the nearest-neighbour tour.
// Lines keep their end points and step between commands so that they can be continued.
#pragma once

// step vector of the short forms of `line`
extern double line_step[3];
// stored start point of `line`; a line built from it leaves it one step beyond its last bead
extern double line_start[3];
// stored end point of `line`
extern double line_end[3];
// length cut from both ends of a line built from the stored points
extern double line_trim;
// bead counts of lines are drawn from line_smallest to line_largest inclusive
extern int line_smallest;
extern int line_largest;

// appends the closed circle centre + radius (cos t e1 + sin t e2) of n beads
void construct_unknot(int n, double radius, const double e1[3], const double e2[3], const double centre[3]);
// the `hopf` engine: with count 2 or more one fibre (angles in degrees, or the point a b c when
// count is 3); otherwise a fibre for every bead of the current knot
void construct_hopf_unknot(double a, double b, double c, int count);
// the straight open chain of n beads from a to b, trimmed at both ends; a and b are changed (a ends
// one step beyond the last bead); false after a complaint
// the unit normal's plane: e1 and e2 an orthonormal pair across it; a zero normal leaves both zero
void frame_from_normal(double normal[3], double e1[3], double e2[3]);
// a bead count of a line from line_smallest to line_largest inclusive
int line_bead_count();
// a line of line_bead_count() beads from start along the step vector line_step
void line_from(const double start[3]);
bool constructLine(double a[3], double b[3], int n, double trim);
bool constructLine(double a[3], double b[3], int n);
// the same with edges + 1 beads; fewer than one edge is refused
bool construceLineEdges(double a[3], double b[3], int edges, double trim);
// reorders all beads into a greedy nearest-neighbour tour from bead 0
void construct_tsp_knot();

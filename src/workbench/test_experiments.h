// test_experiments.h — the developers' experiments behind `test` that compute on the knot and the
// files directly: small geometry on the bead arrays, counters, the cell file, the planets, tweening
// and long sums. The sub-tests that run command lines are with the command
// (command/workbench/test_commands.h).
#pragma once

#include <cstdint>
#include <string>

// ---- tweening: A and B remembered, T their interpolation
// word "a": the arrays into A and T; "b": into B
void tween_remember(const char* word);
// T = (1 - t) A + t B into the arrays; false when the knots differ in shape (after the message)
bool tween_to(double t);

// ---- the diagram quiz's number filter: leading blanks skipped; digits and '-' kept; a blank kept only
// before a digit or '-'; at most size - 1 characters written
void collapse_blanks(char* out, const char* in, size_t size = 108);

// ---- the money counter
// "%.0f" with a ',' after every digit that has a multiple of three digits to its right; "-" in front of
// the form of the magnitude for a negative number
std::string format_wasted(double x);
// "%f  %s" for 1.08, 1.08 x 1.4, ... below 1.4e9, on standard output
void test_format_wasted();

// ---- the cell file
// writes the beads and strands of components into NAME(.eobj), K components per slice
void test_cell(const char* name, int per_slice);

// ---- planets
// |d| + m/60 + s/3600 with the sign of d
double DMS(double d, double m, double s);
// reads Mercury, Venus and Mars from "loc" and prints the Sun-planets tetrahedron; false after
// "!can't read planet positions from `loc'"
bool tetra();

// ---- geometry on the bead arrays
// appends the open two-bead component p -> q when there is room
void test_new_comp(const double p[3], const double q[3]);
// a segment towards a base point on the utility sphere, turned within angle degrees of the last one
void test_fan(double angle);
// a segment down to the top of the utility sphere, within a cone of angle degrees about +z
void test_cone(double angle);
// Bezier arcs between two random points, of lengths a/b, a/b c, ... below a b; false after
// "!the factor must be above 1" when c <= 1
bool test_bezier(double a, double b, double c);
// coordinate axis (0..2) of the next of 22 beads to (value - 0.5) x 20
void test_raw_accel(int axis, double value);
// bead j (from 4 on) becomes the centre of the sphere through beads j-4 .. j-1
void test_sphere_centres();
// every bead to a uniform random point of the unit sphere
void test_sphere_scatter();
// counts of n random directions of the upper hemisphere within 10 degrees of nine reference directions
void test_hemisphere_hits(int n);
// the angle between the edges at every pair of beads, on the console
void test_gpos();
// acos(cos a) and acos((1 + cos a)/2) for a = 0 .. 180 by 10, on standard output
void test_temp();
// the centre of the next component minus that of each component
void testIncr();
// the sphere through the first four beads and the distances of those beads from its centre
void test_four_point_sphere();
// the 2 x 3 x 2 array of twelve ints, slice by slice, on standard output
void test_mdspan();
// lists the folder on standard output; 0 when it cannot be opened or closed
int readdir(const char* path);
// does nothing
void testTriad(int frame);
// the arrays from the current knot object (`test contour`)
void testContour();

// ---- long sums
// 1 + 2 + ... + 10^12 in two 64-bit words, on the console
void trillium();
// the same on standard output
void trillium1();

// random_knots.h — random polygons in boxes and ellipsoids, freely jointed chains, Gaussian self-avoiding
// walks, random braid words and tangle strings; spools on the z axis and Bezier arcs on the utility sphere.
#pragma once

#include <string>

// a closed random polygon ('u' uniform in a box, 'e' in the box's ellipsoid); count numbers were given
void create_a_random_uniform_knot(char kind, int n, const double* reals, int count);
// an open chain of n beads, steps of the given length in random directions
void create_a_freely_jointed_chain(int n, const double* reals, int count);
// an open self-avoiding walk with Gaussian step lengths
void create_a_random_gaussian_SAW(int n, double mean, double sigma, int tries, int count);
// a random braid word on nstrings strings of ngens letters (random counts where not given), printed as the
// braid line it stands for and built
void create_a_random_braid(int nstrings, int ngens, int count);
// a random tangle-calculator string: six random tangles, some with a twist or a reflection, closed by 'c'
std::string random_tangle_word();

// n unit steps winding about the z axis inside the spool of sphere radius R, core r and step spread h,
// written to out; the edge vectors go to spare_bead_buffer; false after a complaint
bool constuct_spool(int n, double (*out)[3], double R, double r, double h);
// n + 1 points of the cubic Bezier curve p0 .. p3 into out
void bezier_arc(double (*out)[3], int n, const double* p0, const double* p1, const double* p2, const double* p3);
// builds an open arc of n beads from the stored control points
void arc(int n);
// stores twelve numbers as p0 .. p3, then builds
void arc(int n, const double* twelve);
// control points zero, no ends placed, latitude and longitude 0
void arc_init();
// the latitude and longitude (degrees) of the next arc end on the utility sphere; the arc settings were used
extern double arc_latitude, arc_longitude;
extern bool arc_used;
// puts the next end (of two) of the arc on the utility sphere at the latitude and longitude, its tangent
// pointing out of the sphere or in; false after "!incorrect usage" when both ends are placed
bool arc_add_end(bool out);
// the spool of n vertices (more than 3) of radii R and r and height h, named after them, appended closed
// or open as `spool closed` chose
void construct_spool_knot(int n, double R, double r, double h);

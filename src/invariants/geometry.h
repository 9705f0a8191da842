// geometry.h — geometric measures of the knot: extents, lengths, angles, thickness, edge distances,
// Hausdorff distances between components, and their commands.
#pragma once

#include "foundation/registry.h"

// the smallest distance over the pairs of non-adjacent cylinders that overlap each other's slab,
// 1e18 when there is none
double knot_thickness();
// the same over every cylinder of the last component against the others; for one component, knot_thickness
double knot_thickness_alt();
// 1 / knot_thickness()
double knot_thickness_inv();
// tests segment b1b2 against a1a2 (skipped when b lies wholly beyond one end of a's slab) and keeps the
// nearer distance in *best with its beads i, j
void compute_knot_thickness_aux(const double* a1, const double* a2, const double* b1, const double* b2, double* best,
                                int* ia, int* ib, int i, int j);
// the pair test for (i, j) and then (j, i)
void knot_thickness_aux_2(int i, int ci, int j, int cj);
// the total edge distance of the last `ted`
extern double ted;
// adds the segment distance of cylinders i and j to the running total of `ted`
void edge_distance(int i, int ci, int j, int cj);
// the length of component c; with print its report line; longest/shortest, mean and total edge through
// the pointers that are given
double compute_length_along_curve(int print, int c, double* maxmin, double* average, double* total);
// the length of all components
double total_length();
// the `length` loop: the short length, then every component or only c
void compute_length_along_curves(int c, int only);
// one component's angle report, and every component's (or only c's)
void compute_angle_along_curve(int c);
void compute_angle_along_curves(int c, int only);
// both angle toggles off
void angleReset();
// how nearly equilateral the knot is against its thickness; −1 when refused
double millett_rawdon_measure();
// whether flexing bead b through its neighbours' midpoint keeps the knot safe (b is put back)
bool bead_is_flexible(int b);
// true when no bead within 1 degree of a right angle can be flexed
bool taut_not_working();
// prints the Hausdorff distance of the bead sets of every pair of components
void compute_Hausdorff_distance();

// handlers of `length`, `angle`, `thickness`, `othickness`, `ted`, `eqmeasure`, `sunny`, `hausdorff`
void compute_length_along_curves(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void compute_angle_along_curves(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void compute_knot_thickness(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void old_compute_knot_thickness(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void total_edge_distance(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void millett_rawdon_measure(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void make_sunny_collapsable(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void hausdorff(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers `hausdorff`
void DISPATCH_calc();
// twice the largest bead distance from the centroid of all beads, 0 without beads
double knot_diameter();
// the largest distance of a bead from the origin, 0 without beads
double knot_bounding_sphere_radius();

// registers the measuring commands: `cofm`, `rog`, `acn`, `xing`, `clacn`, `abn` and the curve measures
void DISPATCH_geometry();

// principal axes of beads first..last (clamped to the beads in use) about centre: ax1 the unit eigenvector of
// the largest eigenvalue of the inertia tensor, ax2 that of the middle one; returns largest / smallest
// (infinite for a zero smallest); 1 with the axes unchanged when the diagonalisation fails
double align_to_axes_aux(double ax1[3], double ax2[3], int first, int last, const double centre[3]);
// the same over all beads about the origin
double align_to_axes_aux(double ax1[3], double ax2[3]);


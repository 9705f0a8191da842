// geometry.h — geometric measures of the knot: extents, lengths, angles, thickness, edge distances and
// Hausdorff distances between components.
#pragma once

// the smallest distance over the pairs of non-adjacent cylinders that overlap each other's slab,
// 1e18 when there is none
double knot_thickness();
// the same over every cylinder of the last component against the others; for one component, knot_thickness
double knot_thickness_alt();
// 1 / knot_thickness()
double knot_thickness_inv();
// the nearest pair of the last thickness search: its distance, its two beads and the closest points
struct ThicknessPair {
    double distance = 1e18;
    int beads[2] = {-1, -1};
    double points[2][3] = {{0, 0, 0}, {0, 0, 0}};
};
ThicknessPair last_thickness_pair();
// the first thickness search: every bead's cylinder against every cylinder not touching it, by the
// bead links (one closed component); the result is last_thickness_pair()
void old_knot_thickness_search();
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
// the sum of the segment distances over every pair of non-adjacent cylinders, kept in ted
double total_edge_distance();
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
// the angle report measures the turning angle (180 minus the inner one), and in the short form
extern bool turning_angle;
extern bool short_angle_form;
// both angle toggles off
void angleReset();
// how nearly equilateral the one closed component is: the largest relative deviation of an edge from
// the mean edge, the bound it is held to for that shortest distance between cylinders, and bound / deviation
struct EquilateralMeasure {
    double deviation = 0;
    double bound = 0;
    double ratio = 0;
};
// false, after the complaint, unless the knot is one closed component
bool millett_rawdon_applies();
EquilateralMeasure millett_rawdon_measure(double shortest);
// lays bead b at height b × step and resets the knot as new
void make_sunny_collapsable(double step);
// prints the Hausdorff distance of the bead sets of every pair of components
void compute_Hausdorff_distance();
// twice the largest bead distance from the centroid of all beads, 0 without beads
double knot_diameter();
// the largest distance of a bead from the origin, 0 without beads
double knot_bounding_sphere_radius();


// principal axes of beads first..last (clamped to the beads in use) about centre: ax1 the unit eigenvector of
// the largest eigenvalue of the inertia tensor, ax2 that of the middle one; returns largest / smallest
// (infinite for a zero smallest); 1 with the axes unchanged when the diagonalisation fails
double align_to_axes_aux(double ax1[3], double ax2[3], int first, int last, const double centre[3]);
// the same over all beads about the origin
double align_to_axes_aux(double ax1[3], double ax2[3]);


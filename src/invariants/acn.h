// acn.h — the average crossing number and space writhe of the knot: by counting the crossings of many
// projections, by the Gauss double integral edge pair by edge pair, and exactly by the solid angle each
// pair of straight edges subtends; the exact terms also give every pair's linking number.
#pragma once

// running sums of the unsigned and signed pair terms; after a computation space_writhe_sum holds the
// space writhe itself and keeps it until the next computation
extern double gauss_xing_number_sum;
extern double space_writhe_sum;
// pieces each edge is cut into by the split rule (the last value asked for) and its reciprocal
extern int split_gauss_xing_number_num_splits;
extern double split_gauss_xing_number_interp;
// the exact term of the last pair evaluated
extern double exact_acn_contrib;

// crossings of the projection along dir; the projected beads are left in spare_bead_buffer
int brute_force_xing_number_aux(const double dir[3]);
// mean crossing count over views random directions (500 when views < 1), reported when asked
double brute_force_xing_number(int views, bool report);
// midpoint-rule pair term, and the estimate over all non-adjacent pairs
void gauss_xing_number_aux(int i, int ci, int j, int cj);
double gauss_xing_number();
// k × k subdivided pair term, and the estimate over all pairs or over pairs of different components;
// 0.0 for k outside 1..16
void split_gauss_xing_number_aux(int i, int ci, int j, int cj);
double split_gauss_xing_number(int k);
double split_gauss_xing_number_interdomainal(int k);
// exact pair term, and the exact average crossing number
void exact_xing_number_aux(int i, int ci, int j, int cj);
double exact_xing_number();
// exact average crossing number and space writhe
void acn_space_writhe(double& acn, double& writhe);
// exact space writhe
double space_writhe();
// prints "a, b: Lk" for every pair of components from the exact terms
void linkingNumberGeneral();

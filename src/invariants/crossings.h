// crossings.h — the crossings of the knot's projection and the invariants computed from them.
// Only the counts the control commands read stand so far.
#pragma once

// computes the crossing list of the current projection, frees it again and returns its length
int number_of_xings();
// true when the knot is not the unknot by the determinant test
bool knotted();

// the projections the crossings are computed in (reset: 4 and 2)
extern int xing_projection;
extern int xing_projection2;
// show the Dowker-Thistlethwaite code, the linking number, twist and writhe, and the code in letters
extern bool show_dt;
extern bool show_lktwwr;
extern bool alphabetic_dt;

// with 0 frees the crossing finder's per-edge arrays
void compute_xings_allocate(int n);

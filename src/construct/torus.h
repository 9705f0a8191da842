// torus.h — torus knots and links on a torus of main radius R and tube radius d, with a choice of
// profile functions (round, triangular, square, chirped) and an enumeration by crossing number.
#pragma once

// the profile pair: the cosine and sine used for the meridian of torus knots and for every coordinate
// of Lissajous knots (pair 0, cos and sin, after the parameter reset)
extern double (*torus_cosine)(double);
extern double (*torus_sine)(double);

// the triangle waves of amplitude 1 and period 2 pi, and the square waves built from them
double csaw(double x);
double ssaw(double x);
double cSquare(double x);
double sSquare(double x);
// triangle waves of the chirped argument x squared
double notcosA(double x);
double notsinA(double x);

// selects profile pair k (0 to 3); any other k complains
void set_torus_cos_sin_function(int k);
// the engine of `torus`: the first argument word, P, Q, bead count, R, d, phases in degrees, and the
// argument count (missing values drawn or taken from the named parameters)
void construct_torus_knot(const char* word, int p, int q, int n, double R, double d, double phi, double rot,
                          int count);
// builds the N-th torus knot or link by crossing number with the automatic bead count; stores p and q
// through the pointers (either may be null)
void construct_torus_knot_N(int N, int* p, int* q);
// the p and q of the N-th torus knot or link (N below 1 random, 1 gives (1, 1)); builds nothing
void torus_knot_by_crossing_number(int N, int* p, int* q);
// the least bead count with which the (p, q) torus knot's polygon on the round torus of radii R > d > 0
// is that knot (0 for any other torus): a bound, found by checking the polygons' invariants over a range
// of p, q and R / d, which some smaller counts also meet
long long torus_beads_needed(long long p, long long q, double R, double d);
// the crossing number min((q - 1) p, (p - 1) q)
int torus_xing(int p, int q);

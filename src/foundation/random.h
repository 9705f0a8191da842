// random.h — the program's one random-number generator (Park–Miller minimal standard, Schrage's step)
// and the draws built on it. Seeded once at start-up from the clock and again by the `seed` command.
#pragma once

#include "foundation/registry.h"

// generator state, kept in 1 .. 2147483646
extern int rand_state;
// the step's multiplier, modulus (2^31 − 1), m div a and m mod a
constexpr int park_miller_a = 16807;
constexpr int park_miller_m = 2147483647;
constexpr int park_miller_q = 127773;
constexpr int park_miller_r = 2836;
// the one slot of `seed push` and `seed pop` (not a stack); 2 until the first push
extern int rand_pushed_state;
// the Gaussian cache: set when the second deviate of the last pair is waiting in gaussian_cached_value
extern unsigned char gaussian_cached;
extern double gaussian_cached_value;

// the 20 dodecahedron vertices the uniformity test counts directions against
extern const double dodec_vert[20][3];

// advances the state one step and returns state / 2147483647.0, in (0, 1)
double rand_uniform();
// advances the state one step and returns the new state
int rand_next();
// lo + (hi − lo) u
double rand_real(double lo, double hi);
// uniform integer in lo .. hi − 1 (floor over a 64-bit range, so negative ranges are uniform too)
int rand_integer(int lo, int hi);
// a standard normal deviate (polar method; the second of each pair is cached)
double rand_gaussian();
// mean + sd g, g from the same generator and cache as rand_gaussian
double r_gaussian(double mean, double sd);

// seeds with |seed| + 2 (brought into 1 .. 2147483646), empties the Gaussian cache, warms up 51 steps
void sRandSimple(int seed);
// sets the state to the seed (an out-of-range seed brought into range), empties the cache, no warm-up
void sRandSimple2(int seed);
// seeds through sRandSimple from the clock and the process id; the flag has no effect
void set_sRand_seed_to_clocktime(int flag);
// saves the state in the one push slot (the Gaussian cache is left alone)
void push_rand_state();
// restores the state from the push slot (2 when nothing was pushed)
void pop_rand_state();

// each component, x then y then z, rand_real(−r, r)
void random_vector(double v[3], double r);
// a direction uniform on the unit sphere (rejection from the cube)
void random_unit_vector(double out[3]);
// a direction uniform in the cone of full opening angle a (radians) about +z
void random_unit_vector_cone(double out[3], double a);
// a uniformly random right-handed orthonormal frame
void random_orthonormal_triad(double u[3], double v[3], double w[3]);
// draws n directions (1000 when flag ≤ 0), counts the nearest dodecahedron vertex of each, prints the counts
void test_random_unit_vector(int n, int flag);

// handler of the `seed` command: an integer seeds, "push" and "pop" save and restore the state
void seed_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

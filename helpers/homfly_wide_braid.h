// homfly_wide_braid.h — the HOMFLY polynomial of closed braids of more strands than the exact Hecke
// algebra takes (homfly_braid.h): the same basis of n! permutation braids, but with M set to small
// numbers modulo primes below 2^31, so that every coefficient is one machine word, and L kept as a
// Laurent polynomial through the trace. The polynomial in M is interpolated from its values, its
// degrees bounded by Morton's inequality (checked at one more point), and the integers put together
// from their residues, as many primes taken as a bound on the coefficients computed alongside asks for.
// The cost is n!/2 pair updates per letter, per point and prime: linear in the word, independent of how
// the braid is drawn.
#pragma once

#include "homfly_braid.h"

// the widest closed braid taken: 10! basis terms of eight lanes are 116 MB a thread
constexpr int widest_wide_braid = 10;

// the polynomial of the closure of a braid word of 2 .. widest_wide_braid strands (the same as
// closed_braid_polynomial's); threads 0 takes up to eight, as the processors allow
HomflyPoly wide_braid_polynomial(const BraidWord& word, int threads = 0);

// its estimated seconds, from the word alone
double wide_braid_seconds(const BraidWord& word);

// alexander.h — the Alexander polynomial of a knot from the crossings of its bridges file.
// Arc j ends at under-crossing j; at crossing k the under strand comes in on arc k and leaves on arc k+1,
// under arc `over`. One matrix row per crossing, entries linear in t; the last row and column dropped,
// the determinant is ±t^m Δ(t), normalised to lowest power t^0 and Δ(1) > 0.
#pragma once

#include <flint/fmpz_poly.h>

#include <vector>

struct AlexCrossing {
    long over;  // 1 .. n, the arc passing over
    int sign;   // +1 or -1
};

// how the determinant is found
enum class AlexMethod {
    automatic,  // banded or dense by the matrix's bandwidth after reordering
    banded,     // evaluation at n points modulo primes, banded elimination, interpolation
    dense,      // modulo primes, the characteristic polynomial of B^-1 A1 for A(t) = A0 + t A1
    matrix,     // the whole polynomial matrix handed to a general determinant (slow; kept for comparison)
};

// Δ(t) of the crossings into delta; false when the crossings are no knot diagram's (Δ = 0)
bool alexander_polynomial(const std::vector<AlexCrossing>& crossings, fmpz_poly_t delta,
                          AlexMethod method = AlexMethod::automatic);

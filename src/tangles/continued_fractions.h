// continued_fractions.h — the number theory under the tangle tools: odd continued fractions of p/q and
// the tangle-calculator string of a rational tangle. These are the calculator's own copies, which
// complain on the console; the solver keeps variants that report through its error channel
// (tangles/vexilon/fractions.h). Both share the expansion below.
#pragma once

#include <string>

// the largest number of terms any expansion writes (39 partial quotients and the odd-length fix)
constexpr int max_fraction_terms = 41;

// how one copy of the expansion behaves where the two differ
struct FractionVariant {
    int max_quotients;      // partial quotients allowed before the expansion fails
    bool infinity_as_three;  // p/0 expands to [0, -1, 1] (else [1])
};

// the outcome of an expansion: the number of terms written (odd), or 0 with the reason
struct FractionExpansion {
    int count = 0;
    enum Failure { none, too_long, odd_fix } failure = none;
    long long alpha = 0, beta = 0;  // the normalised p and q, for the odd-fix mistake text
};

// the expansion shared by both copies: terms[0 .. count-1] with p/q = t0 + 1/(t1 + 1/(... + 1/tn-1)),
// always of odd length; terms must hold max_fraction_terms values
FractionExpansion expand_fraction(long long p, long long q, int* terms, const FractionVariant& variant);

// the calculator's expansion: the number of terms written, 0 after a complaint
int FractionExpand(long long p, long long q, int* terms);

// the calculator string of the rational tangle p/q ("" after a complaint: p = q = 0 or no expansion);
// zeros_as_edges writes every 0 outside parentheses as '_' (the solver's zero option)
bool tcalc_string_of_terms(const int* terms, int count, bool zeros_as_edges, std::string& out);
std::string rational_to_tcalc_string(long long p, long long q);

// the value of a continued fraction as numerator and denominator (0/1 for no terms); false when a
// continuant leaves 32 bits
bool fraction_value(const long long* terms, int n, long long& numerator, long long& denominator);

// whether a value fits the 32-bit integers the calculator and the knot arrays count in
inline bool fits_int32(long long v) { return v >= -2147483647LL - 1 && v <= 2147483647LL; }

// the crossing number of the rational tangle p/q: the sum of the partial quotients of |p|/|q|
// (0 for p or q of 0, and for +-1/+-1); "!Nxings (0, 0) called" for 0/0
int Nxings(int p, int q);

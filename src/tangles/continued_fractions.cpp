// continued_fractions.cpp — odd continued fractions and the calculator strings of rational tangles.
#include "tangles/continued_fractions.h"

#include <cstdint>
#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"

// Turns fractions p/q into continued fractions of odd length by Euclid's algorithm, and builds
// calculator strings, fractions and crossing numbers from such terms. A string is made by
// expanding the fraction in FractionExpand, which turns a failure of the shared expansion into a
// console message, and handing the terms to tcalc_string_of_terms. fraction_value runs the other
// way, from terms to a fraction, and Nxings sums the quotients itself without storing them.
FractionExpansion expand_fraction(long long p, long long q, int* terms, const FractionVariant& variant) {
    FractionExpansion r;
    bool negate = false;
    if (p < 0 && q < 0) {
        p = -p;
        q = -q;
    } else if (p < 0 || q < 0) {
        negate = true;
        p = p < 0 ? -p : p;
        q = q < 0 ? -q : q;
    }
    int n = 0;
    // p is tested first, so 0/0 also expands to [0]; a caller that must tell it apart has to check
    // beforehand.
    if (p == 0) {
        terms[n++] = 0;
    } else if (q == 0) {
        if (variant.infinity_as_three) {
            terms[n++] = 0;
            terms[n++] = -1;
            terms[n++] = 1;
        } else {
            terms[n++] = 1;
        }
    } else {
        long long dividend = p, divisor = q;
        while (true) {
            // Tested before the write, so no more than max_quotients terms are stored.
            if (n >= variant.max_quotients) {
                r.failure = FractionExpansion::too_long;
                return r;
            }
            terms[n++] = static_cast<int>(dividend / divisor);
            const long long rest = dividend % divisor;
            if (rest == 0) break;
            dividend = divisor;
            divisor = rest;
        }
        // An even count is made odd without changing the value, because t = (t - 1) + 1/1. For 7/3
        // the quotients [2, 3] become [2, 2, 1].
        if (n % 2 == 0) {
            if (terms[n - 1] < 2) {
                r.failure = FractionExpansion::odd_fix;
                r.alpha = p;
                r.beta = q;
                return r;
            }
            terms[n - 1] -= 1;
            terms[n++] = 1;
        }
    }
    // The quotients were taken from magnitudes, so a negative fraction negates every term: -7/3
    // gives [-2, -2, -1].
    if (negate)
        for (int k = 0; k < n; k++) terms[k] = -terms[k];
    r.count = n;
    return r;
}

int FractionExpand(long long p, long long q, int* terms) {
    const FractionExpansion e = expand_fraction(p, q, terms, FractionVariant{39, false});
    if (e.failure == FractionExpansion::too_long) {
        output_it("error\n");
        return 0;
    }
    if (e.failure == FractionExpansion::odd_fix) {
        char text[120];
        snprintf(text, sizeof text, "!FractionExpand (): mistake (alpha = %lld, beta = %lld)", e.alpha, e.beta);
        complain(text);
        return 0;
    }
    return e.count;
}

bool tcalc_string_of_terms(const int* terms, int count, bool zeros_as_edges, std::string& out) {
    int negative = 0;
    for (int k = 0; k < count; k++)
        if (terms[k] < 0) negative++;
    // With more negative terms than others, the signs are flipped and a closing 'z' stands for the
    // flip, so fewer terms need parentheses.
    const bool mirror = negative > count - negative;
    out.clear();
    // Terms go out last to first in postfix order, each after the first followed by '*': [2, 2, 1]
    // gives "12*2*", and [-2, -2, -1] gives "12*2*z". Terms outside 0 to 9 are parenthesised so
    // that their digits stay together.
    for (int k = count - 1; k >= 0; k--) {
        const long long t = mirror ? -static_cast<long long>(terms[k]) : terms[k];
        char piece[24];
        if (t >= 0 && t <= 9)
            snprintf(piece, sizeof piece, "%lld", t);
        else
            snprintf(piece, sizeof piece, "(%lld)", t);
        if (zeros_as_edges && t == 0) piece[0] = '_';
        out += piece;
        if (k != count - 1) out += '*';
    }
    if (mirror) out += 'z';
    return true;
}

std::string rational_to_tcalc_string(long long p, long long q) {
    if (p == 0 && q == 0) {
        complain("!rational_to_tcalc_string () called with arguments (0,0)");
        return "";
    }
    // Answered before expanding, so every p/0 gives the same string whatever the sign of p.
    if (q == 0) return "i";
    int terms[max_fraction_terms];
    const int n = FractionExpand(p, q, terms);
    if (n < 1) {
        complain("!rational_to_tcalc_string (): bad value for length");
        return "";
    }
    std::string s;
    tcalc_string_of_terms(terms, n, false, s);
    return s;
}

bool fraction_value(const long long* terms, int n, long long& numerator, long long& denominator) {
    if (n < 1) {
        numerator = 0;
        denominator = 1;
        return true;
    }
    // from the last term back: p/q = t + 1/(p'/q') = (t p' + q') / p'
    long long p = terms[n - 1], q = 1;
    for (int k = n - 2; k >= 0; k--) {
        // The terms are 64-bit, so the product is formed in 128 bits and tested before it is
        // narrowed. For [2, 2, 1] the pair p, q runs 1/1, 3/1, 7/3.
        const __int128 next = static_cast<__int128>(terms[k]) * p + q;
        if (next > 2147483647 || next < -2147483648LL) return false;
        q = p;
        p = static_cast<long long>(next);
    }
    // The loop never tests the last term itself, so both results are tested here. On this failure
    // the outputs are already written, while a failure inside the loop leaves them alone.
    numerator = p;
    denominator = q;
    return fits_int32(p) && fits_int32(q);
}

int Nxings(int p, int q) {
    if (p == 0 && q == 0) {
        complain("!Nxings (0, 0) called");
        return 0;
    }
    if (p == 0 || q == 0) return 0;
    // magnitudes as unsigned, so that the most negative int has one
    const uint32_t P = p < 0 ? 0u - static_cast<uint32_t>(p) : static_cast<uint32_t>(p);
    const uint32_t Q = q < 0 ? 0u - static_cast<uint32_t>(q) : static_cast<uint32_t>(q);
    if (Q == 1) return P == 1 ? 0 : static_cast<int>(P);
    // Each round does two division steps, with a and r swapping roles. For 7/3 the sum starts at 2
    // with r = 1, then 3/1 adds 3 and the remainder 0 ends it at 5.
    uint32_t sum = P / Q, r = P % Q, a = Q;
    for (int round = 0; round < 512; round++) {
        if (r == 0) return static_cast<int>(sum);
        sum += a / r;
        a %= r;
        if (a == 0) return static_cast<int>(sum);
        sum += r / a;
        r %= a;
    }
    complain("!something is wrong in Nxings()");
    return 0;
}

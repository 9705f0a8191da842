// fractions.cpp — the solver's copies of the continued-fraction routines.
#include "tangles/vexilon/fractions.h"

#include <cstdio>
#include <cstdlib>

#include "tangles/continued_fractions.h"

namespace Vexilon {

// Does the arithmetic behind tangle sums and turns fractions into calculator strings.
// CheckNonRationalSum chains the parts: FractionExpand yields terms, Find_abxy folds them into
// four continuants, and CheckAddition, with an inverse from BinversemodA, compares the result with
// the wanted fraction. Failures land in errorMessage, where a later one replaces an earlier one
// and which nothing here clears, so a caller must empty it before a new solve.
std::string errorMessage;
int solver_flags = 0;

void error_exit2(const char* text, int, const char*) { errorMessage = text; }

void tsolver_mistake(const char* text, int, const char*) {
    errorMessage = std::string("Vexilon mistake: ") + text + "\n";
}

namespace {
// a product or sum that must stay within the 32-bit values the solver hands on
bool too_large(__int128 v) { return v > 2147483647 || v < -2147483648LL; }

void numbers_too_large() { error_exit2("numbers too large", __LINE__, __FILE__); }
}  // namespace

long long BinversemodA(long long B, long long A) {
    if (A == 0) return (B == 1 || B == -1) ? B : -9;
    const long long n = llabs(A);
    // Modulo 1 all numbers agree, and 1 is the one value in the range 1 .. 1.
    if (n == 1) return 1;
    // extended Euclid on B mod n: the same unique x in 1 .. n the search would find
    long long b = ((B % n) + n) % n;
    // Throughout, r0 = s0 b and r1 = s1 b modulo n. For B = 3 and A = 7 the remainders run 7, 3,
    // 1, 0 and s0 ends at -2, which is lifted to 5; indeed 3 * 5 = 15 = 1 mod 7.
    long long r0 = n, r1 = b, s0 = 0, s1 = 1;
    while (r1 != 0) {
        const long long k = r0 / r1;
        long long t = r0 - k * r1;
        r0 = r1;
        r1 = t;
        t = s0 - k * s1;
        s0 = s1;
        s1 = t;
    }
    // The last remainder is the greatest common divisor; unless it is 1, B has no inverse.
    if (r0 != 1) return -9;
    long long x = s0 % n;
    if (x <= 0) x += n;
    return x;
}

int FractionExpand(long long p, long long q, int* terms) {
    const FractionExpansion e = expand_fraction(p, q, terms, FractionVariant{29, true});
    if (e.failure == FractionExpansion::too_long) {
        error_exit2("array length exceeded", __LINE__, __FILE__);
        return 0;
    }
    if (e.failure == FractionExpansion::odd_fix) {
        char text[120];
        snprintf(text, sizeof text, "FractionExpand (): mistake (alpha = %lld, beta = %lld)\n", e.alpha, e.beta);
        error_exit2(text, __LINE__, __FILE__);
        return 0;
    }
    return e.count;
}

bool Find_abxy(const int* t, int n, long long& a, long long& b, long long& x, long long& y) {
    // a x - b y comes out as 1 for an odd number of terms and as -1 for an even one, so an even n
    // could not pass the final check.
    if (n % 2 == 0 || n < 1) {
        error_exit2("n must be odd \n", __LINE__, __FILE__);
        return false;
    }
    if (n == 1) {
        a = 1;
        b = 0;
        x = 1;
        y = t[0];
        return true;
    }
    // S and T are the denominators and numerators of the successive convergents. Terms 1, 2, 3
    // give S = 1, 2, 7 and T = 1, 3, 10, so y/x = 10/7 and a x - b y = 3 * 7 - 2 * 10 = 1.
    __int128 S0 = 1, S1 = t[1], T0 = t[0], T1 = static_cast<__int128>(t[0]) * t[1] + 1;
    for (int k = 2; k < n; k++) {
        const __int128 S2 = S1 * t[k] + S0, T2 = T1 * t[k] + T0;
        if (too_large(S2) || too_large(T2)) {
            numbers_too_large();
            return false;
        }
        S0 = S1;
        S1 = S2;
        T0 = T1;
        T1 = T2;
    }
    if (too_large(S1) || too_large(T1)) {
        numbers_too_large();
        return false;
    }
    a = static_cast<long long>(T0);
    b = static_cast<long long>(S0);
    x = static_cast<long long>(S1);
    y = static_cast<long long>(T1);
    if (a * x - b * y != 1) {
        error_exit2("Math abxy mistake \n", __LINE__, __FILE__);
        return false;
    }
    return true;
}

int CheckAddition(long long p1, long long q1, long long p2, long long q2, long long P, long long Q) {
    long long r;
    if (p1 == 0)
        r = (q1 == 1 || q1 == -1) ? q1 : -9;
    else
        r = BinversemodA(q1, p1);
    if (r == -9 || (p1 != 0 && (r * q1 - 1) % p1 != 0)) {
        tsolver_mistake(" pd-qj != -1", __LINE__, __FILE__);
        return 0;
    }
    // With r and s the sum becomes one fraction w/u: for 1/2 + 1/1, r = 1 and s = 1 give w = 3 and
    // u = 2. A zero p1 cannot be divided by, so s is 0 there.
    const long long s = p1 == 0 ? 0 : (r * q1 - 1) / p1;
    const __int128 u = static_cast<__int128>(s) * p2 + static_cast<__int128>(r) * q2;
    const __int128 w = static_cast<__int128>(q1) * p2 + static_cast<__int128>(p1) * q2;
    if (too_large(u) || too_large(w)) {
        numbers_too_large();
        return 0;
    }
    // A zero numerator offers no modulus, so this case is settled here; the next test turns away
    // the other zero P before m is used as a divisor.
    if (P == 0 && w == 0 && llabs(Q) == 1 && (u == 1 || u == -1)) return 1;
    const long long wl = static_cast<long long>(w);
    if (llabs(P) != llabs(wl) || P == 0) return -8;
    // Signs move from the numerators to the denominators, so that both fractions stand over the
    // same positive m.
    const long long Qp = P < 0 ? -Q : Q;
    const long long up = wl < 0 ? -static_cast<long long>(u) : static_cast<long long>(u);
    const long long m = llabs(P);
    const __int128 product = static_cast<__int128>(up) * Qp - 1;
    // Two-bridge links agree when the denominators are equal or inverse modulo m: 7/2 equals 7/4
    // because 2 * 4 - 1 = 7.
    if ((Qp - up) % m == 0 || product % m == 0) return 1;
    return -8;
}

int CheckNonRationalSum(long long a, long long b, long long c, long long d, long long h, const int* t, int n,
                        long long p, long long q, long long X, long long Y) {
    int E[max_fraction_terms];
    const int m = FractionExpand(p, q, E);
    if (m < 1) return -9;
    int joined[2 * max_fraction_terms + 2];
    int k = 0;
    // The terms of p/q run backwards and meet those of t negated. E = 1, 2, 3 with t = 1, 1, 2 and
    // h = 2 joins to 3, 2, 0, -1, -2, 2, 0. The length m + n + 1 is odd when m and n are, as
    // Find_abxy demands.
    for (int i = m - 1; i >= 1; i--) joined[k++] = E[i];
    joined[k++] = E[0] - t[0];
    for (int i = 1; i < n; i++) joined[k++] = -t[i];
    if (!fits_int32(h)) return -9;
    joined[k++] = static_cast<int>(h);
    joined[k++] = 0;
    long long a2, b2, x2, y2;
    if (!Find_abxy(joined, k, a2, b2, x2, y2)) return -9;
    if (a2 != 1 && a2 != -1) return -9;
    // With a2 at 1 or -1, y2/a2 is the whole number a2 * y2, and adding it to c/d gives this
    // numerator over d.
    const __int128 sum = static_cast<__int128>(a2) * d * y2 + c;
    if (too_large(sum)) {
        numbers_too_large();
        return 0;
    }
    return CheckAddition(a, b, static_cast<long long>(sum), d, X, Y);
}

std::string rational_to_tcalc_string(long long p, long long q) {
    if (p == 0 && q == 0) {
        error_exit2("rational_to_tcalc_string () called with arguments (0,0)", __LINE__, __FILE__);
        return "";
    }
    // Infinity is answered before the expansion, which would write p/0 as ordinary terms.
    if (q == 0) return "i";
    int terms[max_fraction_terms];
    const int n = FractionExpand(p, q, terms);
    if (n < 1) {
        // A failed expansion has already recorded its error; this text takes its place.
        error_exit2("rational_to_tcalc_string (): bad value for length", __LINE__, __FILE__);
        return "";
    }
    std::string s;
    tcalc_string_of_terms(terms, n, (solver_flags & zero_option_flag) != 0, s);
    return s;
}

std::string sum_of_rationals_to_tcalc_string(long long p1, long long q1, long long p2, long long q2) {
    const std::string first = rational_to_tcalc_string(p1, q1);
    // The empty string is the error mark, so the second fraction is not tried after the first
    // fails.
    if (first.empty()) return "";
    const std::string second = rational_to_tcalc_string(p2, q2);
    if (second.empty()) return "";
    return first + second + "s";
}

}  // namespace Vexilon

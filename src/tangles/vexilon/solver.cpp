// solver.cpp — the rational tangle equation solver and its solution script.
#include "tangles/vexilon/solver.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/run_flags.h"
#include "tangles/continued_fractions.h"
#include "tangles/vexilon/fractions.h"

namespace Vexilon {

// Given rational knots N(A/B) and N(Z/V) and a tangle f1/g1, searches for tangles O and R with N(O
// + f1/g1) = N(A/B) and N(O + R) = N(Z/V), then writes one solution as a command script. solve
// fills S from the arguments and runs solveunor3; Rat and PrintRat look for rational O, SolveU for
// O built from a pair (T, P). Accepted candidates become records in solutions, and output_solution
// turns the chosen one into NDcommand lines. Errors are kept in errorMessage rather than returned,
// so steps test failed() before they go on.
std::vector<TangleSolution> solutions;
std::vector<std::string> NDcommand;
char tool_letter = 'R';

namespace {

// the solve's inputs and switches, reset at every entry
struct Solve {
    // i and j are the free twist counts of a family of solutions: taken from the arguments, or
    // overwritten when the filter solves for them.
    long long A = 0, B = 0, Z = 0, V = 0, f1 = 0, g1 = 0, f2 = 0, g2 = 0, N = 0, i = 0, j = 0;
    int flags = 0;
    bool filter = false, debug_titles = false, distance_one = false, skip_duplicates = false;
    bool divisor_enumeration = true;
    bool emit = false;
} S;

// inputs and every value handed on stay within these, so that products of two fit 32 bits
constexpr long long input_limit = 46340;

std::string format(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* f, ...) {
    char text[1022];
    va_list ap;
    va_start(ap, f);
    // Text beyond 1021 characters is cut off without an error.
    vsnprintf(text, sizeof text, f, ap);
    va_end(ap);
    return text;
}

// an error names where it was raised
void error_at(const std::string& message, int line) {
    error_exit2((message + format(" (line %d file %s)", line, "solver.cpp")).c_str(), line, __FILE__);
}
void mistake_at(const char* text, int line) {
    error_at(std::string("Vexilon mistake: ") + text + "\n", line);
}
// Macros rather than functions, so that __LINE__ is the line of the failing check.
#define ERROR(text) error_at(text, __LINE__)
#define MISTAKE(text) mistake_at(text, __LINE__)

bool failed() { return errorMessage.size() >= 3; }

// the search stops at the interrupt, as a failed solve that says why
bool interrupted() {
    if (!stop_requested()) return false;
    if (!failed()) error_exit2("stopped by the interrupt", __LINE__, __FILE__);
    return true;
}

// a value that must fit the solver's 32-bit integers; outside, the solve fails
long long fit(__int128 v) {
    // The argument is 128 bits wide so that a sum of products cannot wrap before this test. The 0
    // returned on failure is a filler, so a group of fits is followed by a failed() test.
    if (v > 2147483647 || v < -2147483647 - 1) {
        if (!failed()) ERROR("numbers too large");
        return 0;
    }
    return static_cast<long long>(v);
}

// A divisor of 0 divides nothing here, not even 0, which also keeps % away from a zero divisor.
bool divides(long long q, long long x) { return q != 0 && x % q == 0; }

long long floor_div(long long a, long long b) {
    // C++ division truncates toward zero: -7 / 3 gives -2 with remainder -1, so the quotient is
    // lowered to -3.
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) q--;
    return q;
}

std::string tc(long long p, long long q) { return rational_to_tcalc_string(p, q); }

TangleSolution& new_tangle_solution(long long A, long long B, long long Z, long long V, int kind, char l1, char l2) {
    TangleSolution s;
    s.A = static_cast<int>(A), s.B = static_cast<int>(B), s.Z = static_cast<int>(Z), s.V = static_cast<int>(V);
    s.kind = kind;
    s.id = static_cast<int>(solutions.size());
    s.letter1 = l1;
    s.letter2 = l2;
    solutions.push_back(s);
    // The reference points into solutions and dies with the next push_back, so a record is
    // completed before another is made.
    return solutions.back();
}

void add_title(TangleSolution& s, const std::string& t) {
    if (s.titles.size() >= 20) return ERROR("too many titles");
    s.titles.push_back(t);
}
void add_top_annotation(TangleSolution& s, const std::string& t) {
    if (s.top.size() >= 20) return ERROR("too many top annotations");
    s.top.push_back(t);
}
void add_bot_annotation(TangleSolution& s, const std::string& t) {
    if (s.bottom.size() >= 20) return ERROR("too many bottom annotations");
    s.bottom.push_back(t);
}
void set_top_tc_commands(TangleSolution& s, const std::string& calc, const std::string& knot) {
    s.top_calc = calc, s.top_knot = knot;
    if (S.debug_titles) add_top_annotation(s, calc + " " + knot);
}
void set_bot_tc_commands(TangleSolution& s, const std::string& calc, const std::string& knot) {
    s.bottom_calc = calc, s.bottom_knot = knot;
    if (S.debug_titles) add_bot_annotation(s, calc + " " + knot);
}

void mark_duplicate(TangleSolution& s) {
    s.duplicate = 1;
    add_title(s, "(duplicate)");
}

void check_duplicate_solution(TangleSolution& r, long long a, long long b, long long c, long long d, long long T,
                              long long s, long long i) {
    r.a = a, r.b = b, r.c = c, r.d = d, r.T = T, r.s = s, r.i = i;
    for (const TangleSolution& e : solutions) {
        // r is already in the list, so the scan stops at it and compares earlier records. Its
        // numbers were stored first because later records compare with them.
        if (&e == &r) break;
        if (e.a == a && e.b == b && e.c == c && e.d == d && e.T == T && e.s == s && e.i == i) {
            mark_duplicate(r);
            return;
        }
    }
}

void check_duplicate_solution2(TangleSolution& r, long long h0, long long den, long long T, long long s) {
    r.h = h0 < 0 ? -h0 : h0;
    r.den = h0 < 0 ? -den : den;
    r.T = T, r.s = s;
    for (const TangleSolution& e : solutions) {
        if (&e == &r) break;
        if (h0 == 0) {
            if (e.h == 0 && e.T == T) return ERROR("Divide by 0");
            continue;
        }
        // Two families coincide when den differs by m multiples of h and s makes up for it, since
        // den + h * m acts like i + m. With h = 3 and den 7 against 4, m is 1; for T = 2, s values
        // -1 and 1 give -1 - 1 + 2 * 1 = 0, a duplicate.
        if (e.h == r.h && e.T == T && divides(r.h, r.den - e.den) && s - e.s + T * ((r.den - e.den) / r.h) == 0) {
            mark_duplicate(r);
            return;
        }
    }
}

// the convergents of f1/g1: e1, i1 and f1, g1 with the sign the expansion fixes
bool convergents_of_f1g1(long long& f1, long long& g1, long long& e1, long long& i1) {
    int terms[max_fraction_terms];
    const int n = FractionExpand(S.f1, S.g1, terms);
    if (n < 1) return false;
    long long a, b, x, y;
    if (!Find_abxy(terms, n, a, b, x, y)) return false;
    e1 = a, i1 = b, g1 = x, f1 = y;
    // The later formulas rest on this determinant being 1: it is what makes the numerator of O +
    // f1/g1 collapse to A.
    if (g1 * e1 - f1 * i1 != 1) {
        ERROR("g1 * e1 - f1 * i1 != 1");
        return false;
    }
    return true;
}

// Handles one family of rational solutions for a chosen form of each knot: W is V or its inverse
// mod Z, and b5, b6 are B and its inverse mod A in either order, with b5 * b6 - A * Y = 1. K1 + i
// * K2 and K3 + i * K4 are the parts of R that remain when j is 0.
void PrintRat(long long Z, long long V, long long W, long long A, long long B, long long b5, long long b6,
              long long Y) {
    long long f1, g1, e1, i1;
    if (!convergents_of_f1g1(f1, g1, e1, i1)) return;
    const long long f2 = S.f2, g2 = S.g2;
    const long long c0 = fit(static_cast<__int128>(b6) * Z - static_cast<__int128>(A) * W);
    const long long bw = fit(static_cast<__int128>(b5) * W - static_cast<__int128>(Y) * Z);
    const long long K1 = fit(static_cast<__int128>(f1) * bw + static_cast<__int128>(e1) * c0);
    const long long K2 = fit(static_cast<__int128>(f1) * b5 * Z - static_cast<__int128>(A) * Z * e1);
    const long long K3 = fit(static_cast<__int128>(g1) * bw + static_cast<__int128>(i1) * c0);
    const long long K4 = fit(static_cast<__int128>(g1) * b5 * Z - static_cast<__int128>(A) * Z * i1);
    if (failed()) return;
    long long i = S.i, j = S.j;
    if (S.filter) {
        if (K2 * g1 == K4 * f1) return MISTAKE("filter does not yet work when A = 0 or Z = 0");
        // D works out to -A * Z because of the determinant, which is why the filter fails the
        // solve when either is 0.
        const long long D = K2 * g1 - K4 * f1;
        bool ok = false;
        // The j terms cancel in Rn * g1 - Rd * f1, so setting R to (f2, g2) gives i alone as n1 /
        // D. Then j follows from the numerator, or from the denominator when c1 * f1 is 0.
        const long long n1 = (f2 * g1 - g2 * f1) - K1 * g1 + K3 * f1;
        if (divides(D, n1)) {
            i = n1 / D;
            const long long c1 = c0 - A * Z * i;
            if (c1 * f1 != 0) {
                ok = divides(c1 * f1, K1 - f2 + i * K2);
                if (ok) j = (K1 - f2 + i * K2) / (c1 * f1);
            } else if (c1 * g1 == 0) {
                ok = true;
                j = 0;
            } else {
                ok = divides(c1 * g1, K3 - g2 + i * K4);
                if (ok) j = (K3 - g2 + i * K4) / (c1 * g1);
            }
        }
        if (!ok) {
            // The same steps for (-f2, -g2), which is the same fraction. If no whole i or j exists
            // here either, this form has no solution, which is not an error.
            const long long n2 = g2 * f1 - (f2 + K1) * g1 + K3 * f1;
            if (!divides(D, n2)) return;
            i = n2 / D;
            const long long c1 = c0 - A * Z * i;
            if (c1 * f1 != 0) {
                if (!divides(c1 * f1, f2 + K1 + i * K2)) return;
                j = (f2 + K1 + i * K2) / (c1 * f1);
            } else if (c1 * g1 != 0) {
                if (!divides(c1 * g1, i * K4 + g2 + K3)) return;
                j = (i * K4 + g2 + K3) / (c1 * g1);
            } else {
                j = 0;
            }
        }
        S.i = i, S.j = j;
    }
    const long long c1 = fit(static_cast<__int128>(c0) - static_cast<__int128>(A) * Z * i);
    const long long Rn = fit(static_cast<__int128>(i) * K2 + K1 - static_cast<__int128>(f1) * c1 * j);
    const long long Rd = fit(static_cast<__int128>(i) * K4 + K3 - static_cast<__int128>(g1) * c1 * j);
    if (failed()) return;
    if (S.filter) {
        // i came from a combination of both coordinates and j from at most one, so the result is
        // compared with (f2, g2) in either sign.
        if (!((Rn == f2 && Rd == g2) || (Rn == -f2 && Rd == -g2))) return MISTAKE("PrintRat");
        if (f2 * g1 != g2 * f1) {
            const long long u = f2 * g1 - g2 * f1, t = g2 * e1 - f2 * i1;
            // This is the congruence SolveU's filter asks for, so such moves are left to it and
            // not listed twice. For 1/1 to 1/-1, u is 2 or -2 and t is odd, so a crossing change
            // leaves here without a record.
            if (divides(u, t - 1) || divides(u, t + 1)) return;
        }
    }
    TangleSolution& r = new_tangle_solution(A, B, Z, V, 2, 'i', 'k');
    if (S.debug_titles) add_title(r, format("PrintRat, ND_f1 = %lld, ND_g1 = %lld", S.f1, S.g1));
    // On * g1 + Od * f1 comes to A whatever j is, by the determinant, so the first equation holds
    // for the whole family.
    const long long On = fit(static_cast<__int128>(e1) * A - static_cast<__int128>(f1) * b5 - static_cast<__int128>(j) * f1 * A);
    const long long Od = fit(static_cast<__int128>(g1) * b5 - static_cast<__int128>(i1) * A + static_cast<__int128>(j) * g1 * A);
    if (failed()) return;
    if (!S.distance_one) {
        std::string t = format("N((%lld - %lldk)/(%lld + %lldk) + %lld/%lld) = N(%lld/%lld)", e1 * A - f1 * b5, f1 * A,
                               g1 * b5 - i1 * A, g1 * A, f1, g1, A, b5);
        if (b5 != B) t += format(" = N(%lld/%lld) ", A, B);
        add_top_annotation(r, t);
    }
    // A failed check fails the whole solve, so the half-filled record is not written to the
    // script.
    if (CheckAddition(On, Od, f1, g1, A, b5) != 1) return MISTAKE("check addition");
    add_top_annotation(r, format("N(%lld/%lld + %lld/%lld) = N(%lld/%lld)", On, Od, f1, g1, A, b5));
    set_top_tc_commands(r, tc(On, Od) + tc(f1, g1) + "s", tc(A, b5));
    if (!S.distance_one) {
        std::string t = format("N((%lld - %lldk)/(%lld + %lldk) + (%lld + %lldi - k(%lld - %lldi))/(%lld + %lldi - "
                               "k(%lld - %lldi))) = N(%lld/%lld)",
                               e1 * A - f1 * b5, f1 * A, g1 * b5 - i1 * A, g1 * A, K1, K2, f1 * c0, f1 * A * Z, K3, K4,
                               c0 * g1, g1 * A * Z, Z, W);
        if (W != V) t += format(" = N(%lld/%lld)", Z, V);
        add_bot_annotation(r, t);
    }
    if (CheckAddition(On, Od, Rn, Rd, Z, W) != 1) return MISTAKE("check addition");
    add_bot_annotation(r, format("N(%lld/%lld + %lld/%lld) = N(%lld/%lld)", On, Od, Rn, Rd, Z, W));
    set_bot_tc_commands(r, tc(On, Od) + tc(Rn, Rd) + "s", tc(Z, W));
}

// N(A/B) and N(A/X) are the same knot when B * X is 1 mod A, so up to four combinations of forms
// go to PrintRat. A form that repeats the other is skipped: A = 5, B = 2, X = 3 tries both, while
// A = 3, B = 1, X = 1 needs one.
void Rat(long long Z, long long V, long long A, long long B) {
    const long long X = BinversemodA(B, A);
    // Below -1 means there is no inverse. -1 itself can be one: A = 0, B = -1 needs X = -1.
    if (X < -1) return ERROR(format("A (%lld) and B (%lld) must be relatively prime", A, B));
    long long Y = 0;
    if (A != 0) {
        if (!divides(A, B * X - 1)) return MISTAKE("(B * X - 1) % A != 0");
        Y = (B * X - 1) / A;
        if (B * X - A * Y != 1) return MISTAKE("B*X - A*Y != 1");
    } else if (B * X != 1) {
        return MISTAKE("B*X - A*Y != 1");
    }
    const long long W = BinversemodA(V, Z);
    if (W < -1) return ERROR(format("Z (%lld) and V (%lld) must be relatively prime", Z, V));
    PrintRat(Z, V, V, A, B, B, X, Y);
    if (A != 0 && !divides(A, B - X)) PrintRat(Z, V, V, A, B, X, B, Y);
    if (Z != 0 && !divides(Z, V - W)) {
        PrintRat(Z, V, W, A, B, B, X, Y);
        if (A != 0 && !divides(A, B - X)) PrintRat(Z, V, W, A, B, X, B, Y);
    }
}

// the vertical twist vector "(h, -t[n-1], ..., -t[0])" with h written as given
std::string twist_vector(const std::string& h, const int* terms, int n) {
    std::string out = "(" + h;
    // The terms run backwards with changed signs: 2, 3 under h gives (h, -3, -2).
    for (int k = n - 1; k >= 0; k--) out += format(", %d", -terms[k]);
    return out + ")";
}

std::string nonrational_string(long long a, long long b, long long c, long long d, long long i, const int* terms,
                               int n, long long p, long long q, long long X, long long Y, bool& ok) {
    ok = true;
    // With a single term equal to i = 1 or -1, the twists fold into the second fraction and the
    // string needs no twist part. This is another formula for the same sum, so it gets a check of
    // its own.
    if (n == 1 && (i == 1 || i == -1) && terms[0] == i) {
        const int zero[1] = {0};
        if (CheckNonRationalSum(a, b, i * c + d, d, 0, zero, 1, q, -p, X, Y) != 1) {
            ok = false;
            MISTAKE("CheckNonRationalSum");
            return "";
        }
        return tc(-b, a) + tc(d, -(i * c + d)) + "&" + tc(p, q) + "s";
    }
    std::string s = tc(a, b) + tc(c, d) + "#" + tc(i, 1);
    for (int k = n - 1; k >= 0; k--) s += tc(-terms[k], 1);
    return s + "o" + tc(p, q) + "s";
}

void SolveU_nonrational_aux(long long a, long long b, long long c, long long d, long long Q, long long f1, long long g1,
                            int n, long long A, long long B, long long Z, long long V, long long s, long long T,
                            long long i, long long e1, long long i1, const int* terms) {
    TangleSolution& r = new_tangle_solution(A, B, Z, V, 1, 'h', '?');
    if (!S.distance_one) add_title(r, format("t = %lld, (p,q) = (%lld, %lld)", T, d, Q));
    check_duplicate_solution(r, a, b, c, d, T, s, i);
    if (S.debug_titles) add_title(r, "SolveU, non-rational");
    const std::string head = format("N((%lld/%lld + %lld/%lld)*", a, b, c, d);
    if (!S.distance_one)
        add_top_annotation(r, head + twist_vector("h", terms, n) + format(" + %lld/%lld) = N(%lld/%lld)", f1, g1, A, B));
    add_top_annotation(r, head + twist_vector(format("%lld", i), terms, n) +
                              format(" + %lld/%lld) = N(%lld/%lld)", f1, g1, A, B));
    if (CheckNonRationalSum(a, b, c, d, i, terms, n, f1, g1, A, B) != 1) return MISTAKE("CheckNonRationalSum");
    bool ok;
    const std::string top = nonrational_string(a, b, c, d, i, terms, n, f1, g1, A, B, ok);
    if (!ok) return;
    set_top_tc_commands(r, top, tc(A, B));
    // R is built so that Rn * g1 - Rd * f1 = T. Thus T measures how far R lies from f1/g1, and i
    // adds twists without changing it.
    const long long rn = fit(static_cast<__int128>(f1) * s + static_cast<__int128>(e1) * T);
    const long long rd = fit(static_cast<__int128>(g1) * s + static_cast<__int128>(i1) * T);
    if (!S.distance_one)
        add_bot_annotation(r, head + twist_vector("h", terms, n) +
                                  format(" + (%lld - %lldh)/(%lld - %lldh)) = N(%lld/%lld)", rn, f1 * T, rd, g1 * T, Z, V));
    const long long Rn = fit(rn - static_cast<__int128>(f1) * T * i), Rd = fit(rd - static_cast<__int128>(g1) * T * i);
    if (failed()) return;
    add_bot_annotation(r, head + twist_vector(format("%lld", i), terms, n) +
                              format(" + %lld/%lld) = N(%lld/%lld)", Rn, Rd, Z, V));
    if (CheckNonRationalSum(a, b, c, d, i, terms, n, Rn, Rd, Z, V) != 1) return MISTAKE("CheckNonRationalSum");
    const std::string bottom = nonrational_string(a, b, c, d, i, terms, n, Rn, Rd, Z, V, ok);
    if (!ok) return;
    set_bot_tc_commands(r, bottom, tc(Z, V));
}

// Tests one candidate (T, P, Q) and records its solutions. O is built on two fractions with
// denominators P and m, and callers must choose Q so that s * A + T * P * m = Z, or the solve
// fails.
void SolveU(long long Z, long long V, long long A, long long s, long long B, long long T, long long P, long long Q) {
    const long long m = fit(static_cast<__int128>(P) * B - static_cast<__int128>(Q) * A);
    if (failed()) return;
    if (fit(static_cast<__int128>(s) * A + static_cast<__int128>(T) * P * m) != Z)
        return MISTAKE("T * P * (P * B - A * Q) + sign * A != Z");
    // w is the denominator the candidate gives the second knot; it must equal V or its inverse mod
    // Z. With A = B = 1, Z = 5, V = 2, s = 1, T = 2, P = 1, Q = -1: m = 2, w = 1 - 4 = -3, and -3
    // - 2 is a multiple of 5.
    const long long w = fit(static_cast<__int128>(s) * B + static_cast<__int128>(T) * m * Q);
    if (failed()) return;
    if (Z != 0) {
        if (!(divides(Z, w * V - 1) || divides(Z, w - V))) return;
    } else if (w != 1 && w != -1) {
        return;
    }
    const long long J = BinversemodA(-Q, P);
    // P and Q with a common factor have no J, and the candidate is dropped without an error here.
    if (J < -1) return;
    long long D = 0;
    if (P != 0) {
        if (!divides(P, 1 + Q * J)) return MISTAKE("(1 + Q * J) % P != 0");
        D = (1 + Q * J) / P;
    }
    if (P * D - Q * J != 1) return MISTAKE("P * D - Q * J != 1");
    long long f1, g1, e1, i1;
    if (!convergents_of_f1g1(f1, g1, e1, i1)) return;
    const long long f2 = S.f2, g2 = S.g2;
    long long i = S.i;
    if (T != 0 && S.filter) {
        const long long u = f2 * g1 - g2 * f1, t = g2 * e1 - f2 * i1;
        // For R = (f2, g2) the determinant turns u into T and t into s - i * T; for (-f2, -g2)
        // both change sign. A whole i therefore needs t to match s or -s mod T, and other
        // candidates are passed over.
        if (!((u == T && divides(T, t - s)) || (u == -T && divides(T, t + s)))) return;
        if (f1 != 0) {
            // Rn is c - den * i, so f2 gives i directly. If the denominator then is not g2, the
            // sign was the other one and -f2 is tried.
            const long long c = f1 * s + e1 * T, den = f1 * T;
            if (divides(den, c - f2)) {
                i = (c - f2) / den;
                if ((s - i * T) * g1 + i1 * T != g2) {
                    if (!divides(den, f2 + c)) return MISTAKE("f2g2 filter (B)");
                    i = (f2 + c) / den;
                    if ((s - i * T) * g1 + i1 * T != -g2) return MISTAKE("f2g2 filter (B2)");
                }
            } else {
                if (!divides(den, f2 + c)) return MISTAKE("f2g2 filter (D)");
                i = (f2 + c) / den;
                if ((s - i * T) * g1 + i1 * T != -g2) return MISTAKE("f2g2 filter (C)");
            }
        } else if (g1 != 0) {
            // With f1 = 0 the numerator is e1 * T whatever i is, so it must already match f2 up to
            // sign; i comes from the denominator.
            if (f2 == e1 * T && divides(g1 * T, g1 * s + i1 * T - g2)) {
                i = (g1 * s + i1 * T - g2) / (g1 * T);
            } else if (f2 + e1 * T == 0 && divides(g1 * T, g1 * s + i1 * T + g2)) {
                i = (g1 * s + i1 * T + g2) / (g1 * T);
            } else {
                return MISTAKE("f2g2 filter (A)");
            }
        } else {
            return ERROR(format("Divide by zero error in SolveU(), T = %lld, f1 = %d, g1 = %d", T, 0, 0));
        }
        S.i = i;
    }
    const long long K = fit(static_cast<__int128>(D) * A - static_cast<__int128>(J) * B);
    if (failed()) return;
    // P = 1 or m = 1 or -1 turns one of the two fractions into an integer, and O is rational.
    // Otherwise O is a sum of two fractions with twists.
    if (P != 1 && m != 1 && m != -1) {
        int terms[max_fraction_terms];
        const int n = FractionExpand(S.f1, S.g1, terms);
        if (n < 1) return;
        const long long Jp = P < 0 ? -J : J, Kp = m < 0 ? -K : K;
        long long div, num, other;
        if (llabs(m) <= llabs(P))
            div = llabs(m), num = Kp, other = Jp;
        else
            div = llabs(P), num = Jp, other = Kp;
        const long long M = std::max(llabs(m), llabs(P));
        // The whole part of the fraction with the smaller denominator moves to the other one, and
        // the sum stays the same: -7/3 + 2/5 becomes 2/3 - 13/5, both -29/15. div is not 0, since
        // callers pass a nonzero T * P * m.
        const long long a = ((num % div) + div) % div;
        const long long c = fit(static_cast<__int128>(floor_div(num, div)) * M + other);
        if (failed()) return;
        SolveU_nonrational_aux(a, div, c, M, Q, f1, g1, n, S.A, S.B, S.Z, S.V, s, T, i, e1, i1, terms);
        if (S.distance_one) return;
        // The fractions in the other order give a second record, except when the denominators
        // agree and the numerators differ by a multiple of them, as in 1/3 + 4/3, where the swap
        // would repeat the first.
        if (!(llabs(P) == llabs(m) && divides(M, c - a)))
            SolveU_nonrational_aux(c, M, a, div, Q, f1, g1, n, S.A, S.B, S.Z, S.V, s, T, i, e1, i1, terms);
        return;
    }
    long long h, r;
    // Puts K/m + J/P over one denominator: K = 2, m = -1, J = 1, P = 3 gives h = 2 * -1 * 3 + 1 =
    // -5 and r = 3. Since P * D - Q * J = 1, h comes to A when P = 1 and to m * A otherwise.
    if (P == 1)
        h = fit(static_cast<__int128>(K) + static_cast<__int128>(J) * m), r = m;
    else
        h = fit(static_cast<__int128>(K) * m * P + J), r = P;
    if (failed()) return;
    const long long den = llabs(r), h0 = r < 0 ? -h : h;
    TangleSolution& rec = new_tangle_solution(S.A, S.B, S.Z, S.V, 1, 'h', '?');
    check_duplicate_solution2(rec, h0, den, T, s);
    if (!S.distance_one) add_title(rec, format("t = %lld, (p,q) = (%lld, %lld)", T, P, Q));
    if (S.debug_titles) add_title(rec, "SolveU, rational");
    // The h in the printed texts is the free twist count, not the local h, and i is the value put
    // in for it. On * g1 + Od * f1 comes to h0, which is A up to sign.
    const long long o1 = fit(static_cast<__int128>(e1) * h0 - static_cast<__int128>(f1) * den);
    const long long o2 = fit(static_cast<__int128>(f1) * h0);
    const long long o3 = fit(static_cast<__int128>(den) * g1 - static_cast<__int128>(i1) * h0);
    const long long o4 = fit(static_cast<__int128>(g1) * h0);
    const long long On = fit(o1 - static_cast<__int128>(o2) * i), Od = fit(o3 + static_cast<__int128>(o4) * i);
    if (failed()) return;
    if (!S.distance_one)
        add_top_annotation(rec, format("N((%lld - %lldh)/(%lld + %lldh) + %lld/%lld) = N(%lld/%lld)", o1, o2, o3, o4, f1,
                                       g1, S.A, S.B));
    if (CheckAddition(On, Od, f1, g1, S.A, S.B) != 1) return MISTAKE("check addition");
    add_top_annotation(rec, format("N(%lld/%lld + %lld/%lld) = N(%lld/%lld)", On, Od, f1, g1, S.A, S.B));
    set_top_tc_commands(rec, tc(On, Od) + tc(f1, g1) + "s", tc(S.A, S.B));
    const long long rn = fit(static_cast<__int128>(f1) * s + static_cast<__int128>(e1) * T);
    const long long rd = fit(static_cast<__int128>(g1) * s + static_cast<__int128>(i1) * T);
    const long long Rn = fit(rn - static_cast<__int128>(f1) * T * i), Rd = fit(rd - static_cast<__int128>(g1) * T * i);
    if (failed()) return;
    if (!S.distance_one)
        add_bot_annotation(rec, format("N((%lld - %lldh)/(%lld + %lldh) + (%lld - %lldh)/(%lld - %lldh)) = N(%lld/%lld)",
                                       o1, o2, o3, o4, rn, f1 * T, rd, g1 * T, S.Z, S.V));
    if (CheckAddition(On, Od, Rn, Rd, S.Z, S.V) != 1) return MISTAKE("check addition");
    add_bot_annotation(rec, format("N(%lld/%lld + %lld/%lld) = N(%lld/%lld)", On, Od, Rn, Rd, S.Z, S.V));
    set_bot_tc_commands(rec, tc(On, Od) + tc(Rn, Rd) + "s", tc(S.Z, S.V));
}

// the divisors of n (n > 0) in increasing order
std::vector<long long> divisors(long long n) {
    // Scanning to the square root finds divisors in pairs: 12 gives 1, 2, 3 and 12, 6, 4, the
    // second list being read backwards. The root of a square is its own partner and is added once.
    std::vector<long long> low, high;
    for (long long k = 1; k * k <= n; k++)
        if (n % k == 0) {
            low.push_back(k);
            if (k != n / k) high.push_back(n / k);
        }
    low.insert(low.end(), high.rbegin(), high.rend());
    return low;
}

void solveunor3(long long A, long long B, long long Z, long long V) {
    if (BinversemodA(B, A) < -1) return ERROR(format("A (%lld) and B (%lld) must be relatively prime", A, B));
    if (BinversemodA(V, Z) < -1) return ERROR(format("V (%lld) and Z (%lld) must be relatively prime", V, Z));
    Rat(Z, V, A, B);
    if (A != 0) {
        // N(-Z/-V) is the same knot as N(Z/V) but gives another d, so both signs are tried with
        // both values of s.
        const long long passes[4][3] = {{Z, V, 1}, {-Z, -V, 1}, {Z, V, -1}, {-Z, -V, -1}};
        for (const auto& pass : passes) {
            const long long z = pass[0], v = pass[1], s = pass[2];
            const long long d = z - s * A;
            // d = T * P * m, so skipping 0 keeps m from being 0 in SolveU.
            if (d == 0) continue;
            const long long n = llabs(d);
            auto candidate = [&](long long T, long long P) {
                // d / (T * P) is m = B * P - Q * A, so q is -Q * A and must be a multiple of A. T
                // and P are positive and the sign of d goes into m. With Z = 5, A = B = 1, s = 1:
                // d = 4, and T = 2, P = 1 give q = 1, Q = -1.
                const long long q = d / (T * P) - B * P;
                if (divides(A, q)) SolveU(z, v, A, s, B, T, P, q / -A);
            };
            // The order of the pairs matters: it sets the numbering of the solutions and which of
            // two equal ones is marked as the duplicate.
            if (S.divisor_enumeration) {
                // only T dividing d and P dividing d / T pass the test; the same pairs in the same order
                for (long long T : divisors(n)) {
                    if (interrupted()) return;
                    for (long long P : divisors(n / T)) candidate(T, P);
                }
            } else {
                for (long long T = 1; T <= n; T++) {
                    if (interrupted()) return;
                    for (long long P = 1; P <= n; P++)
                        if (divides(T * P, d)) candidate(T, P);
                }
            }
        }
        return;
    }
    if (Z == 0) return;
    // A is 0 from here on, so m is P and the second equation becomes n = T * P * P. Z is made
    // positive by moving its sign to V.
    const long long n = llabs(Z), v = Z < 0 ? -V : V, w = BinversemodA(V, Z);
    auto loop = [&](long long value, long long s, long long shift) {
        std::vector<std::pair<long long, long long>> pairs;  // (T, P) with T P P = n, T increasing
        if (S.divisor_enumeration) {
            // For n = 12 this finds (12, 1) and (3, 2); sorting puts the smaller T first, as the
            // plain loop does.
            for (long long P = 1; P * P <= n; P++)
                if (n % (P * P) == 0) pairs.push_back({n / (P * P), P});
            std::sort(pairs.begin(), pairs.end());
        } else {
            for (long long T = 1; T <= n; T++) {
                if (interrupted()) return;
                for (long long P = 1; P <= n; P++)
                    if (T * P * P == n) pairs.push_back({T, P});
            }
        }
        for (const auto& [T, P] : pairs) {
            if (interrupted()) return;
            // SolveU's w is s + T * P * Q here and has to be value, so T * P must divide value -
            // s; shift carries the -s.
            if (divides(T * P, value + shift)) SolveU(n, value, 0, s, 1, T, P, (value + shift) / (T * P));
        }
    };
    loop(v, 1, -1);
    if (w != v) loop(w, 1, -1);
    loop(v, -1, 1);
    if (w != v) loop(w, -1, 1);
}

// Leaves a short script that shows the message, then raises an error: the solve returns false
// while NDcommand still holds these lines. Clearing emit stops output_solution from adding a
// solution after them.
void graceful_exit(const std::string& message) {
    S.emit = false;
    recordCommand("echo");
    recordCommand("echo");
    recordCommand(format("echo \" *** %s\"", message.c_str()));
    recordCommand("echo");
    recordCommand("tsolver init");
    recordCommand("spec vwt");
    recordCommand("nstring");
    recordCommand(format("nstring cm cm \"%s\" 1", message.c_str()));
    recordCommand(format("nstring cm -20 \"%s\"", version_text().c_str()));
    recordCommand("history delete last");
    ERROR("something went wrong");
}

void output_solution(long long N, long long i, long long j) {
    int count = 0;
    for (TangleSolution& s : solutions) {
        // N counts from 0 over the records shown. With three records, the second a skipped
        // duplicate, the numbers are 0, -1, 1, so N = 1 picks the third, printed as solution 2.
        s.number = -1;
        if (!S.skip_duplicates || !s.duplicate) s.number = count++;
    }
    S.emit = true;
    if (solutions.empty() || (S.skip_duplicates && count == 0)) {
        std::string message;
        if (S.distance_one) {
            for (const char* line : {"scenery init", "txt init", "txt on", "txt centre", "txt fcolour hsv:102/.6/.6",
                                     "txt fill on", "txt font 4"})
                recordCommand(line);
            recordCommand(format("txt c 150 \"find path between N(%lld/%lld) and N(%lld/%lld)\" \"vexilon 3drp short "
                                 "%lld %lld %lld %lld\"",
                                 S.A, S.B, S.Z, S.V, S.A, S.B, S.Z, S.V));
            message = format("It is not possible to convert N(%lld/%lld) into N(%lld/%lld) via a single crossing change.",
                             S.A, S.B, S.Z, S.V);
        } else {
            // The message claims impossibility when x is beyond 1 in size, or when A = 1, Z is
            // even and V is 1 or -1; otherwise it admits that a solution may have been missed. 1/1
            // to 1/-1 has x = 2.
            const long long x = S.g1 * S.f2 - S.g2 * S.f1;
            if ((x != -1 && x != 0 && x != 1) || (S.A == 1 && S.Z % 2 == 0 && (S.V == 1 || S.V == -1)))
                message = format("It is not possible to convert N(%lld/%lld) into N(%lld/%lld) by an (%lld/%lld, "
                                 "%lld/%lld) move.",
                                 S.A, S.B, S.Z, S.V, S.f1, S.g1, S.f2, S.g2);
            else
                message = "No solution found, but Vexilon-R may not find all solutions in this case.";
        }
        graceful_exit(message);
    }
    if (N < 0 || N >= count) graceful_exit(format("Solution requested (%lld) out of range 1 to %d", N + 1, count));
    if (!S.emit) return;
    TangleSolution* chosen = nullptr;
    for (TangleSolution& s : solutions)
        if (s.number == N) chosen = &s;
    if (!chosen) return;
    TangleSolution& r = *chosen;
    recordCommand(format("tsolver new %d %d %c %c", count, r.kind, r.letter1, r.letter2));
    if (r.kind == 2)
        recordCommand(format("tsolver title \"Solution #%lld of %d for %c = %lld, %c = %lld: A = %d, B = %d, Z = %d, V = %d\"",
                             N + 1, count, r.letter1, i, r.letter2, j, r.A, r.B, r.Z, r.V));
    else
        recordCommand(format("tsolver title \"Solution #%lld of %d for %c = %lld: A = %d, B = %d, Z = %d, V = %d\"", N + 1,
                             count, r.letter1, i, r.A, r.B, r.Z, r.V));
    add_title(r, version_text());
    if (S.filter && !S.distance_one) add_title(r, format("Filtering f2/g2 to %lld/%lld", S.f2, S.g2));
    for (const std::string& t : r.titles) recordCommand(format("tsolver title \"%s\"", t.c_str()));
    recordCommand(format("tsolver eqbox \"%s\" \"%s\"", r.top_calc.c_str(), r.top_knot.c_str()));
    for (const std::string& t : r.top) recordCommand(format("tsolver annote \"%s\"", t.c_str()));
    recordCommand(format("tsolver eqbox \"%s\" \"%s\"", r.bottom_calc.c_str(), r.bottom_knot.c_str()));
    for (const std::string& t : r.bottom) recordCommand(format("tsolver annote \"%s\"", t.c_str()));
}

bool solve(const std::vector<int>& args, bool divisor_enumeration) {
    errorMessage.clear();
    NDcommand.clear();
    solutions.clear();
    S = Solve{};
    // Set after S is cleared, or the reset would put back the default.
    S.divisor_enumeration = divisor_enumeration;
    tool_letter = 'R';
    if (args.size() < 11) {
        error_exit2("too few arguments", __LINE__, __FILE__);
        return false;
    }
    // Tested before any product is formed: 46340 squared is 2147395600, which fits a signed 32-bit
    // integer, while 46341 squared does not.
    for (size_t k = 0; k < 11; k++)
        if (llabs(args[k]) > input_limit) {
            ERROR("numbers too large");
            return false;
        }
    S.A = args[0], S.B = args[1], S.Z = args[2], S.V = args[3], S.f1 = args[4], S.g1 = args[5];
    S.f2 = args[6], S.g2 = args[7], S.N = args[8], S.i = args[9], S.j = args[10];
    S.flags = args.size() > 11 ? args[11] : 0;
    solver_flags = S.flags;
    // Crossing-change mode: the fractions given are replaced by 1/1 and 1/-1, and duplicates and
    // the general family texts are left out.
    if (S.flags & 4) {
        S.f1 = S.g1 = 1, S.f2 = 1, S.g2 = -1;
        S.skip_duplicates = S.filter = S.distance_one = true;
        tool_letter = 'X';
    }
    // The same move, but by itself this flag keeps duplicates and the family texts.
    if (S.flags & 16) {
        S.f1 = S.g1 = 1, S.f2 = 1, S.g2 = -1;
        S.filter = true;
    }
    if (S.flags & 1) S.filter = true;
    if (S.flags & 2) S.debug_titles = true;
    if (S.flags & 8) S.skip_duplicates = true;
    solveunor3(S.A, S.B, S.Z, S.V);
    if (failed()) return false;
    recordCommand(format("%% A=%lld B=%lld Z=%lld V=%lld f1=%lld g1=%lld filter=%d f2=%lld g2=%lld N=%lld i=%lld j=%lld "
                         "flags=%d",
                         S.A, S.B, S.Z, S.V, S.f1, S.g1, S.filter ? 1 : 0, S.f2, S.g2, S.N, S.i, S.j, S.flags));
    recordCommand(format("%% ignore=%d filter_f2g2=%d, Vexilon-%c", S.skip_duplicates ? 1 : 0, S.filter ? 1 : 0,
                         tool_letter));
    output_solution(S.N, S.i, S.j);
    return !failed();
}

}  // namespace

void recordCommand(const std::string& text) {
    size_t start = 0;
    while (start <= text.size()) {
        // Puts one command in each entry and drops empty lines, so a text with a blank line
        // between two commands adds two entries.
        const size_t end = text.find('\n', start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) NDcommand.push_back(piece);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

std::string version_text() {
    char month[4] = "";
    int day = 0, year = 0;
    // __DATE__ has the form "Mmm dd yyyy" with a space before a one-digit day, which %d skips.
    // tool_letter is read at the call, so solve sets it before any version text is made.
    sscanf(__DATE__, "%3s %d %d", month, &day, &year);
    return format("Vexilon-%c Dozez Version %s %d %d", tool_letter, month, day, year);
}

bool Vexilon_DOZEZ(const std::vector<int>& args) { return solve(args, true); }

// Tests all T and P up to n instead of walking divisors: the same pairs in the same order, at
// about n * n trials a pass when A is not 0.
bool Vexilon_DOZEZ_plain(const std::vector<int>& args) { return solve(args, false); }

}  // namespace Vexilon

// fractions.h — the solver's number theory: inverses modulo n, odd continued fractions and their
// continuants, the two-bridge equality tests of tangle sums, and calculator strings of solutions. Unlike
// the calculator's copies (tangles/continued_fractions.h) these never print: a failure becomes the
// solver's last error, and a solve succeeds only while that stays empty.
#pragma once

#include <string>

namespace Vexilon {

// the solver's last error; empty while nothing went wrong
extern std::string errorMessage;
// the solve's flag word; flag 64 (the zero option) writes the 0 tangle as '_'
extern int solver_flags;
constexpr int zero_option_flag = 64;

// records text as the solver's error (the line and file of the caller are not shown)
void error_exit2(const char* text, int line, const char* file);
// records "Vexilon mistake: %s\n" as the solver's error
void tsolver_mistake(const char* text, int line, const char* file);

// the x in 1 .. |A| with B x = 1 (mod A), or -9; for A = 0, B itself when B is 1 or -1, else -9
long long BinversemodA(long long B, long long A);
// the solver's expansion: at most 29 partial quotients, p/0 as [0, -1, 1]; 0 after an error
int FractionExpand(long long p, long long q, int* terms);
// a = T[n-2], b = S[n-2], x = S[n-1], y = T[n-1] of the continuants (y/x the fraction, a x - b y = 1);
// false after an error (n even, a check that fails, or a value leaving 32 bits)
bool Find_abxy(const int* terms, int n, long long& a, long long& b, long long& x, long long& y);
// 1 when N(p1/q1 + p2/q2) = N(P/Q), -8 when not, 0 after a mistake
int CheckAddition(long long p1, long long q1, long long p2, long long q2, long long P, long long Q);
// 1 when N((a/b + c/d) * (h, -t[n-1], ..., -t[0]) + p/q) = N(X/Y), -8 when not, -9 when the joined
// fraction is unusable
int CheckNonRationalSum(long long a, long long b, long long c, long long d, long long h, const int* t, int n,
                        long long p, long long q, long long X, long long Y);
// the calculator string of p/q ("" after an error); zeros written '_' under the zero option
std::string rational_to_tcalc_string(long long p, long long q);
// tc(p1, q1) tc(p2, q2) "s" ("" after an error)
std::string sum_of_rationals_to_tcalc_string(long long p1, long long q1, long long p2, long long q2);

}  // namespace Vexilon

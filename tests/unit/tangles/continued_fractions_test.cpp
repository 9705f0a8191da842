// Continued fractions and calculator strings: the calculator's and the solver's expansions where they
// differ, inverses modulo n, continuants, the two-bridge sum test, and the strings of rational tangles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/complaints.h"
#include "support/printed.h"
#include "tangles/continued_fractions.h"
#include "tangles/vexilon/fractions.h"

namespace {

// Runs either copy of the expansion into a buffer of the largest permitted length and keeps the
// terms it reports. A count of 0 gives an empty vector, which is how a failure shows.
std::vector<int> expand(long long p, long long q, bool solver = false) {
    int terms[max_fraction_terms];
    const int n = solver ? Vexilon::FractionExpand(p, q, terms) : FractionExpand(p, q, terms);
    return std::vector<int>(terms, terms + n);
}

// The whole part comes first: {1, 2, 3} is 1 + 1/(2 + 1/3) = 10/7. Where the usual expansion has
// an even length, its last term is split to make it odd: 5/2 = [2, 2] becomes {2, 1, 1}. A
// negative fraction has no positive terms.
TEST(ContinuedFractions, ExpansionsAreOddAndKeepTheirValue) {
    struct Case {
        long long p, q;
        std::vector<int> terms;
    } cases[] = {
        {5, 2, {2, 1, 1}}, {3, 1, {3}},        {-1, 3, {0, -2, -1}}, {0, 5, {0}},
        {-3, -2, {1, 1, 1}}, {3, 2, {1, 1, 1}}, {7, 3, {2, 2, 1}},     {10, 7, {1, 2, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(expand(c.p, c.q), c.terms) << c.p << "/" << c.q;
    // p/0: the calculator's infinity is one term, the solver's three
    EXPECT_EQ(expand(3, 0), std::vector<int>{1});
    EXPECT_EQ(expand(-3, 0), std::vector<int>{-1});
    // Read as a fraction this is 0 + 1/(-1 + 1/1), which is 1/0 again.
    EXPECT_EQ(expand(3, 0, true), (std::vector<int>{0, -1, 1}));
}

TEST(ContinuedFractions, ThirtyPartialQuotientsFailOnlyInTheSolverCopy) {
    // consecutive Fibonacci numbers expand into ones: F(31)/F(30) has 30 partial quotients
    long long a = 1, b = 1;
    // After k steps b/a has k partial quotients, the last of them 2: two steps give 3/2 = [1, 2].
    for (int k = 0; k < 30; k++) {
        const long long c = a + b;
        a = b;
        b = c;
    }
    EXPECT_GT(expand(b, a).size(), 29u);
    // Cleared so that the message checked below can come only from the solver's expansion.
    Vexilon::errorMessage.clear();
    EXPECT_TRUE(expand(b, a, true).empty());
    EXPECT_EQ(Vexilon::errorMessage, "array length exceeded");
}

// -9 is the answer when no inverse exists, as for 2 mod 4. Modulo 0 only 1 and -1 have one,
// themselves. The sign of the modulus does not count: 5 * 5 = 25 is 1 mod 12.
TEST(ContinuedFractions, InverseModuloN) {
    struct Case {
        long long b, a, x;
    } cases[] = {{0, 1, 1}, {2, 4, -9}, {3, 0, -9}, {-1, 0, -1}, {1, 0, 1}, {3, 7, 5}, {-3, 7, 2}, {5, -12, 5}};
    for (const Case& c : cases) EXPECT_EQ(Vexilon::BinversemodA(c.b, c.a), c.x) << c.b << " mod " << c.a;
    // the same value as the search from 1 to |A|
    for (long long a = 1; a <= 30; a++)
        for (long long b = -40; b <= 40; b++) {
            // The search starts from the no-inverse answer and stops at the first hit, so the
            // result lies in 1 .. a; modulo 1 it is 1, not 0. A negative b is fine because the
            // remainder is only compared with 0.
            long long want = -9;
            for (long long x = 1; x <= a; x++)
                if (((b * x - 1) % a) == 0) {
                    want = x;
                    break;
                }
            EXPECT_EQ(Vexilon::BinversemodA(b, a), want) << b << " mod " << a;
        }
}

// The fraction comes out as y/x, and the other two values complete a matrix of determinant 1: for
// {3}, 1 * 1 - 0 * 3 = 1.
TEST(ContinuedFractions, ContinuantsGiveTheFraction) {
    long long a, b, x, y;
    const int one[] = {3};
    ASSERT_TRUE(Vexilon::Find_abxy(one, 1, a, b, x, y));
    EXPECT_EQ(std::vector<long long>({a, b, x, y}), std::vector<long long>({1, 0, 1, 3}));
    const int three[] = {2, 1, 1};
    ASSERT_TRUE(Vexilon::Find_abxy(three, 3, a, b, x, y));
    EXPECT_EQ(y, 5);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(a * x - b * y, 1);
    Vexilon::errorMessage.clear();
    // Only the first two terms are passed, and an even count is refused.
    EXPECT_FALSE(Vexilon::Find_abxy(three, 2, a, b, x, y));
    EXPECT_EQ(Vexilon::errorMessage, "n must be odd \n");
}

// The answer is 1 for a match and -8 for none. The sum p/q + u/v has numerator p * v + q * u: -1 *
// 1 + 2 * 1 = 1 for the first, -1 * -1 + 2 * 1 = 3 for the second, which therefore cannot match
// 5/1.
TEST(ContinuedFractions, SumsOfRationalTanglesCloseToTwoBridgeKnots) {
    // N(-1/2 + 1/1) is the unknot N(1/1); N(-1/2 + 1/-1) the trefoil N(3/1)
    EXPECT_EQ(Vexilon::CheckAddition(-1, 2, 1, 1, 1, 1), 1);
    EXPECT_EQ(Vexilon::CheckAddition(-1, 2, 1, -1, 3, 1), 1);
    EXPECT_EQ(Vexilon::CheckAddition(-1, 2, 1, -1, 5, 1), -8);
    // P = 0 and w = 0 need |u| = 1 as well
    EXPECT_EQ(Vexilon::CheckAddition(1, 1, -1, 1, 0, 1), 1);
    // The numerator 5 * 4 + 2 * -10 is 0 as asked, so it is the condition on u that rejects this
    // sum.
    EXPECT_EQ(Vexilon::CheckAddition(5, 2, -10, 4, 0, 1), -8);
}

// The odd expansion is written last term first, with '*' after each term but the first: 5/2 = {2,
// 1, 1} gives 11*2*. A negative fraction uses the magnitudes and ends in 'z'; a term of two digits
// is bracketed.
TEST(ContinuedFractions, CalculatorStringsOfRationalTangles) {
    EXPECT_EQ(rational_to_tcalc_string(5, 2), "11*2*");
    EXPECT_EQ(rational_to_tcalc_string(3, 1), "3");
    EXPECT_EQ(rational_to_tcalc_string(-1, 3), "12*0*z");
    EXPECT_EQ(rational_to_tcalc_string(1, 0), "i");
    EXPECT_EQ(rational_to_tcalc_string(12, 1), "(12)");
    EXPECT_EQ(printed([] { EXPECT_EQ(rational_to_tcalc_string(0, 0), ""); }),
              " *** rational_to_tcalc_string () called with arguments (0,0)\n");
    // the solver writes the 0 tangle as '_' under its zero option
    Vexilon::solver_flags = Vexilon::zero_option_flag;
    EXPECT_EQ(Vexilon::rational_to_tcalc_string(-1, 3), "12*_*z");
    EXPECT_EQ(Vexilon::sum_of_rationals_to_tcalc_string(-1, 2, 1, 1), "11*_*z1s");
    // The flags are global, so they are put back before other tests build strings.
    Vexilon::solver_flags = 0;
    EXPECT_EQ(Vexilon::rational_to_tcalc_string(-1, 3), "12*0*z");
}

TEST(ContinuedFractions, ValuesOfContinuedFractions) {
    long long p, q;
    const long long two_three[] = {2, 3};
    ASSERT_TRUE(fraction_value(two_three, 2, p, q));
    EXPECT_EQ(p, 7);
    EXPECT_EQ(q, 3);
    const long long one_two_three[] = {1, 2, 3};
    ASSERT_TRUE(fraction_value(one_two_three, 3, p, q));
    EXPECT_EQ(p, 10);
    EXPECT_EQ(q, 7);
    // This is 4000000001/2, which a long long holds but a 32-bit int does not, and it is refused.
    const long long huge[] = {2000000000, 2};
    EXPECT_FALSE(fraction_value(huge, 2, p, q));
}

// The count is the sum of the terms' magnitudes, 2 + 3 for 7/3 = [2, 3], except that 1/1 and -1/1
// count 0. For -2147483648/3 the terms are 715827882, 1 and 2.
TEST(ContinuedFractions, CrossingNumbersOfRationalTangles) {
    const struct {
        int p, q, crossings;
    } cases[] = {
        {3, 1, 3}, {1, 1, 0}, {-1, 1, 0}, {-5, 2, 4}, {0, 7, 0}, {7, 0, 0},
        {7, 3, 5}, {1, 5, 5}, {5, -1, 5}, {13, 8, 6},  // 13/8 = [1, 1, 1, 1, 1, 1]
        {-2147483647 - 1, 3, 715827885},                // the most negative numerator keeps its magnitude
    };
    for (const auto& c : cases) {
        // Made anew for each case, so a complaint is charged to the fraction that raised it.
        ComplaintCollector complaints;
        EXPECT_EQ(Nxings(c.p, c.q), c.crossings) << c.p << "/" << c.q;
        EXPECT_TRUE(complaints.seen().empty()) << c.p << "/" << c.q;
    }
    ComplaintCollector complaints;
    std::string said = printed([&] { EXPECT_EQ(Nxings(0, 0), 0); });
    EXPECT_EQ(said, " *** Nxings (0, 0) called\n");
}

}  // namespace

// Random numbers: the minimal-standard step, seeding, the push slot, the integer, Gaussian and
// directional draws, the uniformity test and the `seed` command's handler.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "foundation/vectors.h"
#include "support/printed.h"

namespace {

// Each step multiplies the state by 16807 modulo 2147483647. From 1 that gives 16807, then 16807 *
// 16807 = 282475249, and the third product is the first to wrap.
TEST(Random, MinimalStandardSequenceFromStateOne) {
    sRandSimple2(1);
    EXPECT_EQ(rand_next(), 16807);
    EXPECT_EQ(rand_next(), 282475249);
    EXPECT_EQ(rand_next(), 1622650073);
    // Back to state 1, because the check value belongs to exactly 10000 steps from there and three
    // have already been taken.
    sRandSimple2(1);
    for (int i = 0; i < 10000; i++) rand_next();
    EXPECT_EQ(rand_state, 1043618065);  // the published check value of the minimal standard
}

// Reads the globals as the program initialises them, so nothing may have seeded or drawn earlier
// in the same process; the test above, for one, leaves another state behind.
TEST(Random, TheGeneratorStartsAtStateOne) {
    EXPECT_EQ(rand_state, 1);
    EXPECT_EQ(rand_pushed_state, 2);
    EXPECT_DOUBLE_EQ(rand_uniform(), 16807 / 2147483647.0);
}

// Seed 0 must equal state 2 followed by 51 discarded steps. Seeds 5 and -5 both start from 7, so
// the sign of a seed makes no difference.
TEST(Random, SeedingWarmsUpFiftyOneStepsFromTheAbsoluteValuePlusTwo) {
    sRandSimple2(2);
    for (int i = 0; i < 51; i++) rand_next();
    // Kept aside because the next seeding overwrites rand_state.
    const int expected = rand_state;
    sRandSimple(0);
    EXPECT_EQ(rand_state, expected);

    sRandSimple(5);
    const int a1 = rand_next(), a2 = rand_next();
    sRandSimple(-5);
    EXPECT_EQ(rand_next(), a1);
    EXPECT_EQ(rand_next(), a2);
}

TEST(Random, SeedsOutsideTheStepsRangeAreFoldedIntoIt) {
    // |seed| + 2 beyond 2147483646, and plain states of 0, negative or the modulus, would stick or overflow
    const int seeds[] = {2147483644, 2147483645, INT_MAX, INT_MIN, INT_MIN + 1};
    // 2147483644 + 2 is 2147483646, the largest valid state. One more gives the modulus itself,
    // which every step would turn into 0, and the absolute value of INT_MIN does not fit an int.
    // Unequal successive draws show that the state is not stuck.
    for (int seed : seeds) {
        sRandSimple(seed);
        const int first = rand_next(), second = rand_next();
        EXPECT_GE(first, 1) << seed;
        EXPECT_LE(first, 2147483646) << seed;
        EXPECT_NE(first, second) << seed;
    }
    const int states[] = {0, -1, -2147483647, INT_MIN, INT_MAX};
    for (int s : states) {
        sRandSimple2(s);
        EXPECT_GE(rand_state, 1) << s;
        EXPECT_LE(rand_state, 2147483646) << s;
        const int first = rand_next();
        EXPECT_NE(rand_next(), first) << s;
    }
    sRandSimple2(12345);
    EXPECT_EQ(rand_state, 12345);  // a state in range is taken unchanged
}

// The clock makes the state unpredictable, so only its range is checked, and that no Gaussian
// deviate from before the seeding is left waiting.
TEST(Random, ClockSeedingLeavesAValidState) {
    set_sRand_seed_to_clocktime(0);
    EXPECT_GE(rand_state, 1);
    EXPECT_LE(rand_state, 2147483646);
    EXPECT_EQ(gaussian_cached, 0);
}

TEST(Random, PushAndPopRestoreTheSequence) {
    sRandSimple(42);
    push_rand_state();
    const double a = rand_uniform(), b = rand_uniform(), c = rand_uniform();
    pop_rand_state();
    EXPECT_EQ(rand_uniform(), a);
    EXPECT_EQ(rand_uniform(), b);
    EXPECT_EQ(rand_uniform(), c);

    // one slot, not a stack: a second push overwrites the first
    push_rand_state();
    rand_next();
    push_rand_state();
    const int after_second = rand_next();
    // Returns to the second push, so the draw that followed it comes again. The later pop gives
    // the same draw once more: popping does not empty the slot.
    pop_rand_state();
    EXPECT_EQ(rand_next(), after_second);
    pop_rand_state();
    EXPECT_EQ(rand_next(), after_second);
}

// The 2 is the slot's initial value, so this too needs a process in which nothing has been pushed
// yet. Seeding with 9 first shows that the 2 comes from the slot and not from the current state.
TEST(Random, PopWithoutPushSetsStateTwo) {
    sRandSimple(9);
    pop_rand_state();
    EXPECT_EQ(rand_state, 2);
}

// The slot holds the integer state only. After a pop, the first Gaussian is therefore the deviate
// left over from before it, not one computed from the restored state; code that replays Gaussian
// draws must allow for that, or reseed, which does clear the cache.
TEST(Random, PopLeavesAWaitingGaussianInTheCache) {
    sRandSimple(3);
    push_rand_state();
    rand_gaussian();  // leaves the second deviate of its pair waiting
    const double waiting = gaussian_cached_value;
    pop_rand_state();
    EXPECT_EQ(rand_gaussian(), waiting);
}

TEST(Random, IntegerDrawsAgreeWithTruncationForNonNegativeLowerBounds) {
    struct {
        int lo, hi;
    } ranges[] = {{0, 10}, {0, 1}, {3, 7}, {1000, 1000000}, {0, INT_MAX}, {5, 5}};
    for (const auto& r : ranges) {
        sRandSimple(17);
        for (int i = 0; i < 2000; i++) {
            // Saved so that the reference draw below can start from the very state that
            // rand_integer is about to use.
            const int s = rand_state;
            const int got = rand_integer(r.lo, r.hi);
            // the truncating draw, from the same state
            sRandSimple2(s);
            const int d = r.hi - r.lo;
            const int truncated = static_cast<int>(r.lo + d * rand_uniform());
            ASSERT_EQ(got, truncated) << r.lo << ".." << r.hi;
            // The range 5..5 is empty as a half-open interval, and the draw gives 5, so the bounds
            // can be checked only where hi is above lo.
            if (r.hi > r.lo) {
                ASSERT_GE(got, r.lo);
                ASSERT_LT(got, r.hi);
            }
        }
    }
}

// Truncation towards zero would fail here: for -5..5 all of -5 + 10u between -1 and 1 would become
// 0, giving it twice its share, and -5 would hardly ever appear. The draw has to round down
// instead.
TEST(Random, NegativeRangesAreUniform) {
    struct {
        int lo, hi;
    } ranges[] = {{-5, 5}, {-3, -1}, {-10, 0}, {-1, 2}};
    for (const auto& r : ranges) {
        sRandSimple(2024);
        std::map<int, int> counts;
        const int n = 40000;
        for (int i = 0; i < n; i++) counts[rand_integer(r.lo, r.hi)]++;
        const int values = r.hi - r.lo;
        // Every value must turn up, and the first and last map keys then pin the ends: lo is
        // included and hi is not.
        ASSERT_EQ(static_cast<int>(counts.size()), values) << r.lo << ".." << r.hi;
        EXPECT_EQ(counts.begin()->first, r.lo);
        EXPECT_EQ(counts.rbegin()->first, r.hi - 1);
        const double expected = static_cast<double>(n) / values;
        // For -5..5 there are 10 values, so each expects 4000 draws and may be off by 5 *
        // sqrt(4000), about 316.
        for (const auto& [value, count] : counts)  // within 5 standard deviations
            EXPECT_NEAR(count, expected, 5 * std::sqrt(expected)) << value << " in " << r.lo << ".." << r.hi;
    }
}

// INT_MAX - INT_MIN is 4294967295, which overflows an int, so the width of the range has to be
// computed in a wider type. Seeing both signs shows that the draws are not confined to one half.
TEST(Random, IntegerDrawsOverTheWholeIntRangeStayInRange) {
    sRandSimple(1);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; i++) {
        const int v = rand_integer(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

// The first call advances the state and caches the second deviate of its pair; the next call hands
// that one out without touching the state.
TEST(Random, GaussianDrawsUseOnePairOfStepsForTwoValues) {
    sRandSimple(11);
    rand_gaussian();
    const int after_first = rand_state;
    EXPECT_EQ(gaussian_cached, 1);
    rand_gaussian();
    EXPECT_EQ(rand_state, after_first);
    EXPECT_EQ(gaussian_cached, 0);

    // reseeding between the two discards the waiting value
    sRandSimple(11);
    const double first = rand_gaussian();
    sRandSimple(11);
    EXPECT_EQ(gaussian_cached, 0);
    EXPECT_EQ(rand_gaussian(), first);
}

// The cache must hold the plain deviate. If the first call stored it already scaled by 10 and 2,
// the second call, with -1 and 3, would return a wrong value.
TEST(Random, ScaledGaussianScalesTheCachedDeviateByItsOwnArguments) {
    sRandSimple(8);
    const double g1 = rand_gaussian(), g2 = rand_gaussian();
    sRandSimple(8);
    EXPECT_DOUBLE_EQ(r_gaussian(10, 2), 10 + 2 * g1);
    EXPECT_DOUBLE_EQ(r_gaussian(-1, 3), -1 + 3 * g2);
}

TEST(Random, GaussianMomentsAreStandard) {
    sRandSimple(99);
    const int n = 200000;
    double sum = 0, sum_sq = 0;
    for (int i = 0; i < n; i++) {
        const double g = rand_gaussian();
        sum += g;
        sum_sq += g * g;
    }
    // The mean of 200000 standard deviates has a standard error of about 0.0022, and their
    // variance one of about 0.0032, so the tolerances leave more than four and six of them.
    const double mean = sum / n;
    EXPECT_NEAR(mean, 0, 0.01);
    EXPECT_NEAR(sum_sq / n - mean * mean, 1, 0.02);
}

// The ends are excluded because the state runs from 1 to 2147483646 and is divided by 2147483647,
// so neither 0 nor 1 can come out.
TEST(Random, RealDrawsLieInTheirInterval) {
    sRandSimple(5);
    for (int i = 0; i < 1000; i++) {
        const double u = rand_uniform();
        EXPECT_GT(u, 0);
        EXPECT_LT(u, 1);
        const double r = rand_real(-3, -1);
        EXPECT_GT(r, -3);
        EXPECT_LT(r, -1);
        double v[3];
        random_vector(v, 2);
        for (double x : v) EXPECT_LT(std::fabs(x), 2);
    }
}

TEST(Random, DirectionsAreUnitAndFramesRightHanded) {
    sRandSimple(7);
    double z_sum = 0;
    for (int i = 0; i < 2000; i++) {
        double d[3];
        random_unit_vector(d);
        EXPECT_NEAR(magnitude(d), 1, 1e-12);
        z_sum += d[2];
        double u[3], v[3], w[3], uv[3];
        random_orthonormal_triad(u, v, w);
        ASSERT_TRUE(is_orthonormal_triad(u, v, w));
        // u x v must equal w itself; for a left-handed frame it would be -w.
        cross(uv, u, v);
        ASSERT_TRUE(equal_vector_within_epsilon(uv, w));
    }
    // The z of a uniform direction has variance 1/3, so this mean has a standard error of about
    // 0.013.
    EXPECT_NEAR(z_sum / 2000, 0, 0.05);
}

TEST(Random, ConeDirectionsStayInsideTheirCone) {
    sRandSimple(13);
    for (int i = 0; i < 100; i++) {
        double d[3];
        // An opening of 0 leaves only the z axis, and the components must be exact, with no
        // rounding left over.
        random_unit_vector_cone(d, 0);
        EXPECT_EQ(d[2], 1);
        EXPECT_EQ(d[0], 0);
        EXPECT_EQ(d[1], 0);
    }
    int above = 0;
    double z_sum = 0;
    for (int i = 0; i < 20000; i++) {
        double d[3];
        // The argument is the full opening of the cone, so directions lie within half of it from
        // the z axis: pi/2 gives z of at least cos(pi/4), and 2 pi reaches all the way to -z.
        random_unit_vector_cone(d, M_PI / 2);
        EXPECT_GE(d[2], std::cos(M_PI / 4) - 1e-12);
        random_unit_vector_cone(d, 2 * M_PI);  // the whole sphere
        EXPECT_NEAR(magnitude(d), 1, 1e-12);
        above += d[2] > 0;
        z_sum += d[2];
    }
    EXPECT_NEAR(above / 20000.0, 0.5, 0.02);
    EXPECT_NEAR(z_sum / 20000.0, 0, 0.02);
}

TEST(Random, UniformityTestCountsEverySampleOnce) {
    sRandSimple(1);
    const std::string out = printed([] { test_random_unit_vector(4000, 1); });
    int sum = 0, lines = 0;
    const char* p = out.c_str();
    for (int i = 0; i < 20; i++) {
        int index, count, used;
        // %n stores how many characters were read without adding to sscanf's result, so 2 means
        // both numbers were found. That count moves p past the newline to the next line.
        ASSERT_EQ(sscanf(p, "%d: %d%n", &index, &count, &used), 2) << out;
        ASSERT_EQ(p[used], '\n');
        EXPECT_EQ(index, i);
        // 4000 samples over 20 vertices give 200 each, with a margin of about 71.
        EXPECT_NEAR(count, 200, 5 * std::sqrt(200.0)) << "vertex " << i;  // uniform directions
        sum += count;
        lines++;
        p += used + 1;
    }
    EXPECT_EQ(lines, 20);
    EXPECT_EQ(std::string(p), "   ----------\n   " + std::to_string(sum) + "\n");
    EXPECT_EQ(sum, 4000);
    // without a positive flag the count is 1000, whatever n says
    EXPECT_NE(printed([] { test_random_unit_vector(5, 0); }).find("   ----------\n   1000\n"), std::string::npos);
}

// runs the seed handler on the given argument words, typed as the decoder types them
void run_seed(std::initializer_list<const char*> args) {
    // words[0] holds the command's name, so argument k stands in words[k + 1] but at index k in
    // ints, reals and types.
    static char words[command_word_limit][command_word_size];
    int ints[54] = {0};
    double reals[54] = {0};
    unsigned char types[54] = {0};
    snprintf(words[0], sizeof words[0], "seed");
    int k = 0;
    for (const char* a : args) {
        snprintf(words[k + 1], sizeof words[k + 1], "%s", a);
        char* end;
        const long v = strtol(a, &end, 10);
        // The whole word must be used up: "77" is an integer, while "1.5" stops strtol at the
        // point and falls through to the real test. Comparing end with a keeps an empty word from
        // passing as a number.
        if (*end == '\0' && end != a) {
            types[k] = 2;  // an integer argument
            ints[k] = static_cast<int>(v);
            reals[k] = static_cast<double>(v);
        } else if (strtod(a, &end), *end == '\0' && end != a) {
            types[k] = 1;  // a real argument
            reals[k] = strtod(a, nullptr);
            ints[k] = static_cast<int>(reals[k]);
        } else {
            types[k] = 4;  // a word
        }
        k++;
    }
    seed_command(words, ints, reals, types, k);
}

const char* const seed_usage =
    "sets the seed for the random number generator\n\nusage:\n  seed INTEGER\n    to set the seed to INTEGER\n"
    "  seed push|pop\n    to push or pop the value of the seed\n";

// Seeding through the command must leave the same state as calling sRandSimple directly with 77.
TEST(Random, SeedCommandSeedsPushesAndPops) {
    run_seed({"77"});
    const int seeded = rand_state;
    sRandSimple(77);
    EXPECT_EQ(rand_state, seeded);

    EXPECT_EQ(printed([] { run_seed({"push"}); }), "");
    const double a = rand_uniform(), b = rand_uniform();
    EXPECT_EQ(printed([] { run_seed({"pop"}); }), "");
    EXPECT_EQ(rand_uniform(), a);
    EXPECT_EQ(rand_uniform(), b);

    // Only the messages depend on this level; the same push and pop above worked silently.
    par_verbose = 2;
    EXPECT_EQ(printed([] { run_seed({"push"}); }), "random number seed pushed\n");
    EXPECT_EQ(printed([] { run_seed({"pop"}); }), "random number seed popped\n");
}

TEST(Random, SeedCommandShowsItsUsageForAnythingElse) {
    sRandSimple(4);
    const int before = rand_state;
    // A real is not cut down to an integer seed, "Push" fails because the words are
    // case-sensitive, and an extra argument spoils an otherwise valid seed. In each case the state
    // must stay as it was.
    const std::initializer_list<const char*> cases[] = {{}, {"1.5"}, {"Push"}, {"word"}, {"1", "2"}};
    for (const auto& args : cases) {
        EXPECT_EQ(printed([&] { run_seed(args); }), seed_usage);
        EXPECT_EQ(rand_state, before);
    }
}

}  // namespace

// The checked arithmetic: exact results where they fit, the nearer end and false where they do not.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "foundation/checked_math.h"
#include "support/complaints.h"

namespace {

// One function pointer type lets a single table drive all three operations. `fits` is the value
// returned, and `result` is what the output must hold even when the operation refuses.
struct IntCase {
    const char* what;
    bool (*op)(int, int, int&);
    int a, b;
    bool fits;
    int result;
};
// The rows sit on the edges. -1 - INT_MIN is exactly INT_MAX, although INT_MIN itself cannot be
// negated; 46340 is the largest int whose square fits; 65536 * 32768 is 2^31, one past the top.
const IntCase int_cases[] = {
    {"add inside the range", checked_add, 2, 3, true, 5},
    {"add reaches the top exactly", checked_add, INT_MAX - 1, 1, true, INT_MAX},
    {"add beyond the top saturates", checked_add, INT_MAX, 1, false, INT_MAX},
    {"add below the bottom saturates", checked_add, INT_MIN, -1, false, INT_MIN},
    {"subtract across zero", checked_subtract, -1, INT_MIN, true, INT_MAX},
    {"subtract beyond the top", checked_subtract, 1, -INT_MAX, false, INT_MAX},
    {"subtract below the bottom", checked_subtract, INT_MIN, 1, false, INT_MIN},
    {"multiply inside the range", checked_multiply, -46340, 46340, true, -2147395600},
    {"multiply beyond the top", checked_multiply, 65536, 32768, false, INT_MAX},
    {"multiply of negatives is positive", checked_multiply, INT_MIN, -1, false, INT_MAX},
    {"multiply below the bottom", checked_multiply, INT_MAX, -2, false, INT_MIN},
};

TEST(CheckedMath, IntegerOperationsAreExactOrSaturate) {
    for (const IntCase& c : int_cases) {
        // No row expects 12345, so an operation that forgets to write its output is caught.
        int r = 12345;
        EXPECT_EQ(c.op(c.a, c.b, r), c.fits) << c.what;
        EXPECT_EQ(r, c.result) << c.what;
    }
    int r = 0;
    EXPECT_TRUE(checked_negate(-INT_MAX, r));
    EXPECT_EQ(r, INT_MAX);
    EXPECT_FALSE(checked_negate(INT_MIN, r));
    EXPECT_EQ(r, INT_MAX);
    EXPECT_EQ(saturating_negate(INT_MIN), INT_MAX);
    EXPECT_EQ(saturating_add(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(saturating_subtract(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(saturating_multiply(-3, 7), -21);
}

struct RealCase {
    const char* what;
    double x;
    bool fits;
    int result;
};
// Because the fraction is dropped before the range matters, the accepted reals reach almost one
// whole unit past either end: everything strictly between -2147483649 and 2147483648 fits.
const RealCase real_cases[] = {
    {"truncates toward zero", 2.9, true, 2},
    {"negatives truncate toward zero too", -2.9, true, -2},
    {"just below the top's next integer", 2147483647.9, true, INT_MAX},
    {"the top's next integer does not fit", 2147483648.0, false, INT_MAX},
    {"just above the bottom's previous integer", -2147483648.9, true, INT_MIN},
    {"the bottom's previous integer does not fit", -2147483649.0, false, INT_MIN},
    {"huge saturates", 1.0e300, false, INT_MAX},
    {"infinity saturates", std::numeric_limits<double>::infinity(), false, INT_MAX},
    {"minus infinity saturates", -std::numeric_limits<double>::infinity(), false, INT_MIN},
};

TEST(CheckedMath, RealsConvertExactlyOrSaturate) {
    for (const RealCase& c : real_cases) {
        int r = 12345;
        EXPECT_EQ(checked_double_to_int(c.x, r), c.fits) << c.what;
        EXPECT_EQ(r, c.result) << c.what;
    }
}

// Not a number has no nearer end. Unlike the other refusals, this one leaves the output untouched,
// and the saturating form returns the fallback given as its second argument.
TEST(CheckedMath, NotANumberIsRefused) {
    int r = 12345;
    EXPECT_FALSE(checked_double_to_int(std::nan(""), r));
    EXPECT_EQ(r, 12345);
    EXPECT_EQ(saturating_double_to_int(std::nan(""), -7), -7);
    EXPECT_EQ(saturating_double_to_int(-1.0e300), INT_MIN);
}

}  // namespace

// The bytes of an array a count sizes: refused when the count is negative, the product overflows or it
// is more than the machine holds; "couldn't get memory" is said once for each refusal.
TEST(CheckedMath, ArrayBytesAreRefusedPastOverflowAndMemory) {
    // Two refusals do not need an overflow: 2^50 * 1024 is 2^60 and INT_MAX * 4096 is about 2^43,
    // both of which a 64-bit size_t can hold, so they are turned down for sheer size.
    struct Case {
        const char* what;
        long long count;
        size_t size;
        bool fits;
        size_t bytes;
    } cases[] = {
        {"a small table", 1000, 8, true, 8000},
        {"an empty table", 0, 64, true, 0},
        {"a negative count", -5, 8, false, 0},
        {"a product past size_t", LLONG_MAX, 16, false, 0},
        {"more than any machine here holds", 1LL << 50, 1024, false, 0},
        {"the largest int count of big records", INT_MAX, 4096, false, 0},
    };
    for (const Case& c : cases) {
        // A refusal must write 0 here, not a saturated size, so the starting 12345 may not
        // survive. An empty table also gives 0 bytes, hence only the returned flag separates it
        // from a refusal.
        size_t bytes = 12345;
        EXPECT_EQ(checked_array_bytes(c.count, c.size, bytes), c.fits) << c.what;
        EXPECT_EQ(bytes, c.bytes) << c.what;
        // Created after the call above and anew for each case, so it counts only what memory_for
        // says about this row.
        ComplaintCollector seen;
        EXPECT_EQ(memory_for(c.count, c.size), c.fits) << c.what;
        EXPECT_EQ(seen.seen().size(), c.fits ? 0u : 1u) << c.what;
        if (!c.fits && !seen.seen().empty()) {
            EXPECT_EQ(seen.seen()[0], "!couldn't get memory");
        }
    }
}

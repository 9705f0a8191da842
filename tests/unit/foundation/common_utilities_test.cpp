// The reset registry (one call per registered function however often it was registered, the verbose
// notice, registration during a reset) and the allocation chain.
#include <gtest/gtest.h>

#include <string>

#include "foundation/common_utilities.h"
#include "foundation/parameters.h"
#include "support/printed.h"

namespace {

int calls_a = 0, calls_b = 0, calls_late = 0;
void reset_a() { calls_a++; }
void reset_b() { calls_b++; }
void reset_late() { calls_late++; }
// a reset that registers another module, as a module's reset may do when it reuses its set-up
void reset_registering() { CommonUtilities::addResetCallback(reset_late, "late"); }

TEST(ResetRegistry, CallsEachRegisteredFunctionOnce) {
    CommonUtilities::reset();  // nothing registered: nothing happens
    CommonUtilities::addResetCallback(reset_a, "a");
    CommonUtilities::addResetCallback(reset_a, "a");
    CommonUtilities::addResetCallback(reset_b);
    CommonUtilities::addResetCallback(reset_a);
    CommonUtilities::reset();
    EXPECT_EQ(calls_a, 1);
    EXPECT_EQ(calls_b, 1);
    CommonUtilities::reset();
    EXPECT_EQ(calls_a, 2);
    EXPECT_EQ(calls_b, 2);
}

TEST(ResetRegistry, VerboseNoticeOnlyForTheFirstNamedRegistration) {
    par_verbose = 3;
    EXPECT_EQ(printed([] { CommonUtilities::addResetCallback(reset_a, "scenery"); }), "adding scenery\n");
    EXPECT_EQ(printed([] { CommonUtilities::addResetCallback(reset_a, "scenery"); }), "");
    EXPECT_EQ(printed([] { CommonUtilities::addResetCallback(reset_b); }), "");
    par_verbose = 2;
    EXPECT_EQ(printed([] { CommonUtilities::addResetCallback(reset_late, "late"); }), "");
}

TEST(ResetRegistry, AFunctionRegisteredDuringAResetRunsFromTheNextOne) {
    CommonUtilities::addResetCallback(reset_registering);
    CommonUtilities::reset();
    EXPECT_EQ(calls_late, 0);
    CommonUtilities::reset();
    EXPECT_EQ(calls_late, 1);
}

TEST(AllocationChain, BlocksAreZeroFilledDistinctAndReleasedTogether) {
    safe_malloc_free();  // an empty chain: nothing to do
    const int sizes[] = {1, 17, 0, 4096, -5};
    char* blocks[5];
    for (int k = 0; k < 5; k++) {
        blocks[k] = safe_malloc(sizes[k]);
        ASSERT_NE(blocks[k], nullptr);
        for (int i = 0; i < sizes[k]; i++) ASSERT_EQ(blocks[k][i], 0) << "block " << k << " byte " << i;
        for (int j = 0; j < k; j++) EXPECT_NE(blocks[k], blocks[j]);
        for (int i = 0; i < sizes[k]; i++) blocks[k][i] = 'x';  // the whole block is usable
    }
    safe_malloc_free();  // the leak checker fails the test if a block or record is left
    safe_malloc_free();

    char* again = safe_malloc(8);  // a new chain after the release
    ASSERT_NE(again, nullptr);
    for (int i = 0; i < 8; i++) EXPECT_EQ(again[i], 0);
    safe_malloc_free();
}

}  // namespace

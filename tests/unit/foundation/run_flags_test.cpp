// The budget of work from outside: one clock for everything a holder keeps open, started by the first
// line from outside, told once when it passes, and gone when the outermost holder lets go; the mild
// interrupt stops work too, until the flag is set again.
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/run_flags.h"
#include "support/complaints.h"

namespace {

// a budget of a hundredth of a second, for the life of the fixture
class OutsideBudget : public ::testing::Test {
protected:
    void SetUp() override { setenv(outside_run_seconds_variable, "0.01", 1); }
    void TearDown() override { unsetenv(outside_run_seconds_variable); }
    // asks until the stop comes (the budget passes in a hundredth of a second)
    static void until_stopped() {
        while (!stop_requested()) {
        }
    }
};

TEST_F(OutsideBudget, OneClockForAHoldersLinesToldOnce) {
    ComplaintCollector complaints;
    EXPECT_FALSE(stop_requested()) << "the user's own work keeps no budget";
    hold_outside_budget();
    EXPECT_FALSE(stop_requested()) << "a load alone starts no clock";
    start_outside_budget("a knot file's own command line");
    until_stopped();
    stop_outside_budget();
    // the holder's next line finds the same clock passed, and nothing more is said
    start_outside_budget("a knot file's own command line");
    EXPECT_TRUE(stop_requested());
    start_outside_budget("a nested line");
    EXPECT_TRUE(stop_requested());
    stop_outside_budget();
    stop_outside_budget();
    EXPECT_TRUE(stop_requested()) << "the holder still holds it";
    release_outside_budget();
    EXPECT_FALSE(stop_requested()) << "the budget goes with its outermost holder";
    ASSERT_EQ(complaints.seen().size(), 1u);
    EXPECT_EQ(complaints.seen()[0], "!time is up: a knot file's own command line may run for 0.01 seconds");
}

TEST_F(OutsideBudget, EachOutermostLineHasAClockOfItsOwn) {
    ComplaintCollector complaints;
    for (const char* source : {"a line from the network", "another line from the network"}) {
        start_outside_budget(source);
        until_stopped();
        stop_outside_budget();
        EXPECT_FALSE(stop_requested());
    }
    ASSERT_EQ(complaints.seen().size(), 2u);
    EXPECT_EQ(complaints.seen()[1], "!time is up: another line from the network may run for 0.01 seconds");
}

TEST(MildInterrupt, StopsWorkUntilTheFlagIsSetAgain) {
    ComplaintCollector complaints;
    reading_not_interrupted = 0;
    EXPECT_TRUE(stop_requested());
    EXPECT_TRUE(stop_requested());
    reading_not_interrupted = 1;
    EXPECT_FALSE(stop_requested());
    EXPECT_TRUE(complaints.seen().empty());
}

}  // namespace

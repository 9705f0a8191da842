// Timer functions: an armed line runs once when its timer fires, through the decoder; a negative
// delay skips that firing; a priority cancel keeps the slot until it fires but runs nothing; without
// graphics nothing is armed; the table holds 118.
#include <gtest/gtest.h>

#include <string>

#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "command/decoder.h"
#include "shell/events.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

namespace {

struct TimerFunctions : testing::Test {
    WithRecordingGraphics with;
    RecordingGraphics& g = with.g;
    void SetUp() override { commandDispatch::addDispatches(); }
    // fires every armed timer, oldest first, as the main loop would
    void fire_all() {
        const auto timers = g.timers;
        g.timers.clear();
        for (const auto& [ms, slot] : timers) g.timer_callback(slot);
    }
};

TEST_F(TimerFunctions, AnArmedLineRunsOnceWhenItsTimerFires) {
    const int slot = arm_timer_function(0.5, "echo \"a  b\"", 0);
    ASSERT_EQ(g.timers.size(), 1u);
    EXPECT_EQ(g.timers[0].first, 500u);
    EXPECT_EQ(g.timers[0].second, slot);
    EXPECT_EQ(printed([&] { fire_all(); }), "a  b\n");
    EXPECT_EQ(g.redisplays, 1);
    EXPECT_EQ(tfunc_pending_count, 0);
}

TEST_F(TimerFunctions, TheCommandArmsTheTimeGivenAndANegativeTimeSkipsItsFiring) {
    printed([] {
        char line[] = "tfunc 1.2345 \"echo late\"";
        decode_line(line);
    });
    ASSERT_EQ(g.timers.size(), 1u);
    EXPECT_EQ(g.timers[0].first, 1235u);
    EXPECT_EQ(printed([&] { fire_all(); }), "late\n");

    arm_timer_function(-3, "echo never", 0);
    ASSERT_EQ(g.timers.size(), 1u);
    EXPECT_EQ(g.timers[0].first, 10u);
    EXPECT_EQ(printed([&] { fire_all(); }), "");
    EXPECT_EQ(tfunc_pending_count, 0);
}

TEST_F(TimerFunctions, ACancelByPriorityKeepsTheHighOnes) {
    arm_timer_function(1, "echo low", 50);
    arm_timer_function(1, "echo upgrade", 99999);
    EXPECT_EQ(printed([] { reset_tfuncs(100, true); }), "1 timer event with priority less than 100 cancelled\n");
    EXPECT_EQ(tfunc_pending_count, 2) << "a cancelled event still holds its slot";
    EXPECT_EQ(printed([&] { fire_all(); }), "upgrade\n");
    EXPECT_EQ(tfunc_pending_count, 0);
}

TEST_F(TimerFunctions, NothingIsArmedWithoutGraphicsAndTheTableHolds118) {
    doing_graphics = 0;
    arm_timer_function(1, "echo x", 0);
    EXPECT_TRUE(g.timers.empty());
    doing_graphics = 1;

    for (int k = 0; k < max_timer_events; k++) arm_timer_function(1, "nop", 0);
    EXPECT_NE(printed([] { arm_timer_function(1, "nop", 0); }).find("no timer events available"), std::string::npos);
    EXPECT_EQ(g.timers.size(), static_cast<size_t>(max_timer_events));
    printed([&] { fire_all(); });
    EXPECT_EQ(tfunc_pending_count, 0);
}

}  // namespace

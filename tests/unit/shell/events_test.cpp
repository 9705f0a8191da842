// Timer functions: an armed line runs once when its timer fires, through the decoder; a negative
// delay skips that firing; a priority cancel keeps the slot until it fires but runs nothing; without
// graphics nothing is armed; the table holds 118.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "command/decoder.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "shell/events.h"
#include "support/complaints.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

namespace {

// Drives timer functions without a clock: the recording graphics keeps each armed timer as a pair
// of milliseconds and slot, and a test fires them by hand. The dispatch table is filled first
// because a fired line goes through the decoder, which must find commands such as `echo`.
struct TimerFunctions : testing::Test {
    WithRecordingGraphics with;
    RecordingGraphics& g = with.g;
    void SetUp() override { commandDispatch::addDispatches(); }
    // fires every armed timer, oldest first, as the main loop would
    void fire_all() {
        // The list is copied and emptied before any callback runs, because a repeating event arms
        // itself again from inside its callback. The new timer then waits in g.timers for the next
        // call instead of changing the list being walked.
        const auto timers = g.timers;
        g.timers.clear();
        for (const auto& [ms, slot] : timers) g.timer_callback(slot);
    }
};

TEST_F(TimerFunctions, AnArmedLineRunsOnceWhenItsTimerFires) {
    // The two spaces inside the quotes must still be there in the output, which shows that the
    // decoder takes the quoted text as one word.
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
        // The decoder takes a writable buffer, so the text is an array and not a string literal.
        char line[] = "tfunc 1.2345 \"echo late\"";
        decode_line(line);
    });
    ASSERT_EQ(g.timers.size(), 1u);
    // 1.2345 s is 1234.5 ms, and the delay is rounded up to 1235 rather than cut to 1234.
    EXPECT_EQ(g.timers[0].first, 1235u);
    EXPECT_EQ(printed([&] { fire_all(); }), "late\n");

    // The size of a negative delay does not matter: -3 arms a 10 ms timer, whose firing runs
    // nothing and gives the slot back.
    arm_timer_function(-3, "echo never", 0);
    ASSERT_EQ(g.timers.size(), 1u);
    EXPECT_EQ(g.timers[0].first, 10u);
    EXPECT_EQ(printed([&] { fire_all(); }), "");
    EXPECT_EQ(tfunc_pending_count, 0);
}

TEST_F(TimerFunctions, ACancelByPriorityKeepsTheHighOnes) {
    arm_timer_function(1, "echo low", 50);
    arm_timer_function(1, "echo upgrade", 99999);
    // The limit of 100 lies between the two priorities, so 50 is cancelled and 99999 stays. The
    // message counts only the cancelled event, while the pending count still holds both.
    EXPECT_EQ(printed([] { reset_tfuncs(100, true); }), "1 timer event with priority less than 100 cancelled\n");
    EXPECT_EQ(tfunc_pending_count, 2) << "a cancelled event still holds its slot";
    EXPECT_EQ(printed([&] { fire_all(); }), "upgrade\n");
    EXPECT_EQ(tfunc_pending_count, 0);
}

// A timer's line longer than 547 characters is refused whole when it fires; one of 547 runs.
TEST_F(TimerFunctions, AnOverLongLineIsRefusedWholeWhenItFires) {
    // The lengths add up as 5 + 250 + 1 + 250 = 506 here; a space and 40 more letters below bring
    // the line to exactly 547.
    const std::string words = "echo " + std::string(250, 'a') + " " + std::string(250, 'b');
    const std::string fits = words + " " + std::string(547 - words.size() - 1, 'c');
    ASSERT_EQ(fits.size(), 547u);
    // Adding 12 characters gives 559. Neither echo may run: a line cut at the limit would still
    // print its start, and a line split at the semicolon would print "ran".
    arm_timer_function(1, (fits + "c ; echo ran").c_str(), 0);
    {
        ComplaintCollector seen;
        EXPECT_EQ(printed([&] { fire_all(); }), " *** line too long (559 characters, at most 547)\n");
        EXPECT_EQ(seen.seen(), std::vector<std::string>{"!line too long (559 characters, at most 547)"});
    }
    arm_timer_function(1, fits.c_str(), 0);
    EXPECT_EQ(printed([&] { fire_all(); }), fits.substr(5) + "\n");
    EXPECT_EQ(tfunc_pending_count, 0);
}

TEST_F(TimerFunctions, NothingIsArmedWithoutGraphicsAndTheTableHolds118) {
    // With graphics off the call returns without recording a timer; the flag goes back on so that
    // the table can be filled below.
    doing_graphics = 0;
    arm_timer_function(1, "echo x", 0);
    EXPECT_TRUE(g.timers.empty());
    doing_graphics = 1;

    for (int k = 0; k < max_timer_events; k++) arm_timer_function(1, "nop", 0);
    // The table is full now, so one more event is refused with a message and no timer is requested
    // for it, as the unchanged count on the next line shows.
    EXPECT_NE(printed([] { arm_timer_function(1, "nop", 0); }).find("no timer events available"), std::string::npos);
    EXPECT_EQ(g.timers.size(), static_cast<size_t>(max_timer_events));
    printed([&] { fire_all(); });
    EXPECT_EQ(tfunc_pending_count, 0);
}

}  // namespace

namespace {

// Sends whole `tfunc` command lines through the decoder and returns what they print. Sticky time
// and the current group outlast a command, so the teardown fires what is still armed and then
// resets both for the next test.
struct TimerFunctionForms : TimerFunctions {
    static std::string run(const char* text) {
        return printed([&] {
            char line[input_line_size];
            snprintf(line, sizeof line, "%s", text);
            decode_line(line);
        });
    }
    void TearDown() override {
        printed([&] { fire_all(); });
        run("tfunc sticky");
        run("tfunc group 0");
    }
};

TEST_F(TimerFunctionForms, TheListingCancelsByTextIdAndGroup) {
    // The first event is armed before the group is set and so belongs to group 0; the second takes
    // group 3 and, with no priority given, 51.
    run("tfunc 10 \"echo a\" 7");
    run("tfunc group 3");
    run("tfunc 20 \"echo b\"");
    const std::string listing = run("tfunc echo");
    EXPECT_EQ(listing.rfind("2 pending tfuncs\n", 0), 0u) << listing;
    // the time left runs on the real clock: under load it may already read 9.99s
    EXPECT_TRUE(std::regex_search(listing, std::regex("`echo a' in (10\\.00|9\\.9[0-9])s, offset 10\\.00, expected ")))
        << listing;
    EXPECT_NE(listing.find(", priority 7, ID 0, group 0\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find(", priority 51, ID 1, group 3\n"), std::string::npos) << listing;
    EXPECT_EQ(run("tfunc -ig 3"), "ignoring tfunction `echo b'\n");
    // A reset by text names each matching event, even `echo b`, which the group cancel above had
    // already marked.
    EXPECT_EQ(run("tfunc reset echo"), "ignoring tfunction `echo a'\nignoring tfunction `echo b'\n");
    EXPECT_EQ(run("tfunc"), "2 pending tfuncs\n") << "cancelled events are hidden but still pending";
    EXPECT_EQ(run("tfunc show"), "showing ignored\n");
    EXPECT_NE(run("tfunc").find(", ignore\n"), std::string::npos);
    EXPECT_EQ(run("tfunc show"), "not showing ignored\n");
    EXPECT_EQ(printed([&] { fire_all(); }), "");
}

// Stickiness is fixed when an event is armed: turning it off afterwards does not free `echo kept`,
// while `echo dropped`, armed later, is cancelled by the same reset.
TEST_F(TimerFunctionForms, AStickyEventSurvivesACancelInsideItsDeadline) {
    EXPECT_EQ(run("tfunc sticky 100"), "sticky time set to 100.000000 seconds\n");
    run("tfunc 1 \"echo kept\"");
    EXPECT_EQ(run("tfunc sticky"), "sticky off\n");
    run("tfunc 1 \"echo dropped\"");
    EXPECT_EQ(run("tfunc reset"), "event echo kept stuck\n1 timer event with priority less than 100 cancelled\n");
    EXPECT_EQ(printed([&] { fire_all(); }), "kept\n");
}

TEST_F(TimerFunctionForms, ANegativeRepeatSkipsItsFirstFiringThenRepeats) {
    run("tfunc -1 \"echo r\" 60 repeat");
    ASSERT_EQ(g.timers.size(), 1u);
    EXPECT_EQ(g.timers[0].first, 10u);
    EXPECT_EQ(printed([&] { fire_all(); }), "");
    ASSERT_EQ(g.timers.size(), 1u) << "armed again";
    EXPECT_EQ(printed([&] { fire_all(); }), "r\n");
    EXPECT_NE(run("tfunc echo").find(", priority 60, "), std::string::npos);
    EXPECT_EQ(run("tfunc bad").find(" were bad\n") != std::string::npos, true);
    // Every firing arms a repeating event again, so it is cancelled here; otherwise the single
    // round of firing in the teardown would leave it armed.
    run("tfunc reset");
}

TEST(Demos, ChoicesHonourTheLagAndGiveUpWithoutChances) {
    char words[6][command_word_size] = {"demo", "Ndemos", "2", "1", "", ""};
    // The numbers sit one place before their words: ints[1] belongs to words[2], the "2" after
    // Ndemos, and ints[2] to words[3], the lag.
    int ints[5] = {0, 2, 1, 0, 0};
    double reals[5] = {0, 2, 1, 0, 0};
    EXPECT_NE(printed([&] { run_demo(words, ints, reals, 3); }).find("Ndemos set to 2, demo lag set to 1.\n"),
              std::string::npos);
    const int first = choose_demo_randomly();
    // With two demos and a lag of 1 the last one shown is not eligible, so only the first choice
    // is random. If it is 0, the next six are 1, 0, 1, 0, 1, 0.
    for (int k = 0; k < 6; k++) EXPECT_EQ(choose_demo_randomly(), (first + k + 1) % 2) << "strict alternation";
    for (DemoRecord& d : demo) d.probability = 0;
    ComplaintCollector complaints;
    EXPECT_EQ(choose_demo_randomly(), -1);
    ASSERT_EQ(complaints.seen().size(), 1u);
    EXPECT_EQ(complaints.seen()[0], "!no demo sequence can be chosen: every eligible one has probability 0");
    // The demo table, its count and the exhibit mode are globals, so they are put back by hand,
    // and the log file is removed from the working directory.
    demo.clear();
    demo_count = 0;
    exhibit_mode = 0;
    remove("NDexhibit.log");
}

}  // namespace

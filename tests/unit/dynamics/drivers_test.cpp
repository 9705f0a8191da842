// The drivers as the windowed program runs them: the bead limit and its spaced notice, the idle
// callbacks of modes 1 and 13 counting down and returning to mode 0, and the trace image's bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "dynamics/relax.h"
#include "model/internal_knots.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "shell/modes.h"
#include "support/files.h"
#include "support/knot_fixture.h"
#include "support/relax_knots.h"

using namespace knot_fixture;

namespace {

// Runs the relaxation drivers both ways: with graphics on, "go" only sets a mode and a counter and
// the tests call the idle callback by hand; with graphics off, it performs its steps before
// returning. Mode, counters, iteration count and the time of the last notice are globals, which
// SetUp and TearDown put back around each test. Progress is read from par_iteration, and the end
// of a run from the return to mode 0.
class Drivers : public testing::Test {
protected:
    void SetUp() override {
        commandDispatch::addDispatches();
        initInternalKnots();
        initialize_dynamics();
        main_looping = 1;
        doing_graphics = 0;  // the tests that need the windowed paths say so
        par_iteration = 0;
        par_iteration_target = 2000000000;
        // Forgets a notice given by an earlier test, which could otherwise keep the one expected
        // here silent.
        too_big_message_time = 0.0;
        // the program has been running a while: past the first 5.3232 seconds of silence
        globalTimer.start -= std::chrono::seconds(20);
    }
    // Runs even when an ASSERT ends a test early, so a half-finished run is not handed to the next
    // test.
    void TearDown() override {
        doing_graphics = 0;
        running_simulation = 0;
        relax_counter = 0;
        set_nodarium_mode(0);
    }
};

TEST_F(Drivers, TheBeadLimitRefusesWithANoticeThenSilentlyAndGivesWayToANewLimit) {
    // One bead over the default limit of 3000; the notice suggests 3002, one more than the knot
    // has.
    relax_knots::torus_knot(3001);
    doing_graphics = 1;
    EXPECT_EQ(run("go 5"),
              "\n *** Number of beads (3001) exceeds the limit allowed for relaxation (3000)"
              "\n     To increase the limit, enter the command `go beadlimit 3002'\n");
    EXPECT_EQ(running_simulation, 0);
    EXPECT_EQ(nodarium_mode, 0);
    EXPECT_EQ(run("go 5"), "") << "within 10.6 seconds of the notice the limit is silent";
    EXPECT_EQ(running_simulation, 0) << "a silent refusal leaves nothing running";
    // Calling the driver directly, without the command, meets the same limit.
    do_n_relaxation_steps_normal(5);
    EXPECT_EQ(running_simulation, 0);
    run("go beadlimit 4000");
    run("go 5");
    EXPECT_EQ(nodarium_mode, 1);
    EXPECT_EQ(relax_counter, 5);
    EXPECT_EQ(par_iteration, 0) << "with graphics the idle loop runs the steps";
}

TEST_F(Drivers, ModeOneRunsItsCountThenReturnsToModeZero) {
    relax_knots::torus_knot(40);
    doing_graphics = 1;
    run("go 3");
    ASSERT_EQ(nodarium_mode, 1);
    // Five turns for three steps: the spare ones must add nothing once the count has run out.
    for (int turn = 0; turn < 5; turn++) relax_knot();
    EXPECT_EQ(par_iteration, 3);
    EXPECT_EQ(nodarium_mode, 0);
    EXPECT_EQ(running_simulation, 0);
    run("go 100");
    relax_knot();
    run("go 0");
    relax_knot();
    EXPECT_EQ(par_iteration, 4) << "go 0 stops the idle-driven run at once";
    EXPECT_EQ(nodarium_mode, 0);
}

TEST_F(Drivers, ModeThirteenKeepsTheRate) {
    relax_knots::torus_knot(40);
    doing_graphics = 1;
    // Three steps have two gaps between them, so at least 2 x 0.05 = 0.1 s must pass. Four calls
    // in a tight loop suffice, so an early call waits for its time instead of returning without a
    // step.
    run("go 3 limit 20");  // 0.05 s between steps, the first at once
    ASSERT_EQ(nodarium_mode, 13);
    const double start = elapsed_T();
    for (int turn = 0; turn < 4; turn++) relax_knot_limit_fps();
    EXPECT_EQ(par_iteration, 3);
    EXPECT_GE(elapsed_T() - start, 0.1 - 1e-3);
    EXPECT_EQ(nodarium_mode, 0);
}

TEST_F(Drivers, WithoutGraphicsGoRunsItsStepsBeforeReturning) {
    relax_knots::torus_knot(40);
    run("go 100");
    EXPECT_EQ(par_iteration, 100);
    run("go until 50 1000");
    EXPECT_EQ(par_iteration, 150);
    // The count stands at 150, so only one of the 20 steps asked for is run.
    par_iteration_target = 151;
    run("go 20");
    EXPECT_EQ(par_iteration, 151) << "the step that reaches the target stops the run";
}

TEST_F(Drivers, TheTraceImageHoldsOneRowOfBeadsPerBatch) {
    make_knot({{{{-10, 0, 10}, {0, 10, 0}, {10, 0, -10}, {0, -10, 0}}, true}});
    const auto dir = std::filesystem::temp_directory_path() / "nodarium-snaff-test";
    std::filesystem::create_directories(dir);
    const std::string name = (dir / "t").string();
    // Three batches of five steps: three rows, and 15 iterations at the end.
    run(("snaff " + name + " 3 5").c_str());
    const std::string data = read_all(dir / "t.ppm");
    // The header takes 11 bytes, and 4 beads x 3 rows x 3 colour bytes make 36. This is an ASSERT
    // because the lines below index into the data.
    ASSERT_EQ(data.size(), 11u + 36u);
    EXPECT_EQ(data.substr(0, 11), "P6\n4 3\n255\n");
    // with the default scale, -10 maps to 0, 0 to half of 254 and +10 clips at 254
    EXPECT_EQ(static_cast<unsigned char>(data[11]), 0);
    // The three bytes of a pixel are the x, y and z of one bead; here y = 0 of bead 0 falls in the
    // middle of the range.
    EXPECT_EQ(static_cast<unsigned char>(data[12]), 127);
    EXPECT_EQ(static_cast<unsigned char>(data[13]), 254);
    EXPECT_EQ(par_iteration, 15);
    std::filesystem::remove_all(dir);
}

}  // namespace

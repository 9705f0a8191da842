// The step calls the modules above it at fixed points: each list sees the state of its place in the
// step (the dirt set before the forces, the forces summed before the move, the beads moved after it,
// the step counted after it), and the plug-in forces run only while external-force is on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dynamics/relax.h"
#include "foundation/parameters.h"
#include "foundation/relaxation_hooks.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "support/relax_knots.h"

namespace {

// the hooks stay in the lists for the rest of the run, so they record only while a test asks
bool recording = false;
std::vector<std::string> seen;
double location_at_forces = 0.0;
int iteration_at_start = 0;

void note(const std::string& point) {
    if (recording) seen.push_back(point);
}

void at_step_begins() { note("begins"); }
void at_before_forces() {
    if (!recording) return;
    note(par_dirty == 1 && par_location_dirty == 1 && number_frozen == 0 ? "before forces (dirty)" : "before forces");
}
void at_plugin_forces() { note("plug-in forces"); }
void at_after_forces() {
    if (!recording) return;
    const double a = std::fabs(acceleration[0][0]) + std::fabs(acceleration[0][1]) + std::fabs(acceleration[0][2]);
    location_at_forces = location[0][0];
    note(a > 0 ? "after forces (summed)" : "after forces");
}
void at_after_move() {
    if (!recording) return;
    note(location[0][0] != location_at_forces ? "after move (moved)" : "after move");
}
void at_frame() { note("frame"); }
void at_after_step() {
    if (!recording) return;
    note(par_iteration == iteration_at_start + 1 ? "after step (counted)" : "after step");
}

class StepPoints : public testing::Test {
protected:
    void SetUp() override {
        relaxation_step_begins.add(at_step_begins);
        relaxation_before_forces.add(at_before_forces);
        relaxation_plugin_forces.add(at_plugin_forces);
        relaxation_after_forces.add(at_after_forces);
        relaxation_after_move.add(at_after_move);
        relaxation_frame.add(at_frame);
        relaxation_after_step.add(at_after_step);
        relax_knots::torus_knot(60);
        main_looping = 1;
        doing_graphics = 0;
        running_simulation = 1;
        par_iteration = 0;
        par_iteration_target = 2000000000;
        par_dirty = par_location_dirty = 0;
        seen.clear();
        recording = true;
    }
    void TearDown() override {
        recording = false;
        running_simulation = 0;
        par_external_force = 0;
    }
};

TEST_F(StepPoints, EachListRunsAtItsPlaceInTheStep) {
    struct Case {
        int external_force;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0,
         {"begins", "before forces (dirty)", "after forces (summed)", "after move (moved)", "after step (counted)"}},
        {1,
         {"begins", "before forces (dirty)", "plug-in forces", "after forces (summed)", "after move (moved)",
          "after step (counted)"}},
    };
    for (const Case& c : cases) {
        seen.clear();
        par_external_force = c.external_force;
        iteration_at_start = par_iteration;
        relax_knot_one_step();
        EXPECT_EQ(seen, c.expected) << "external-force " << c.external_force << "; without graphics no frame";
    }
}

TEST_F(StepPoints, NoListRunsWhenTheStepDoesNot) {
    running_simulation = 0;
    relax_knot_one_step();
    EXPECT_TRUE(seen.empty());
}

}  // namespace

// The component commands on the arrays: per-component values repeating and clamped, the selected and
// hidden bits, keeping and deleting by activity, undo after a structural edit, bead deletion and its
// refusals, graph mode, and the extended Gauss code of point lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "command/model/components_commands.h"
#include "construct/construct.h"
#include "dynamics/relax.h"
#include "foundation/parameters.h"
#include "invariants/gauss_code.h"
#include "model/arrays.h"
#include "model/components.h"
#include "model/internal_knots.h"
#include "render/component_colours.h"
#include "render/draw.h"
#include "support/knot_fixture.h"

namespace {

using namespace knot_fixture;

class ComponentsTest : public testing::Test {
protected:
    void SetUp() override {
        testing::internal::CaptureStdout();
        initialize_parameters();
        allocate_beads(2000, 1);
        allocate_components(100, 1);
        number_of_beads = number_of_components = 0;
        for (int c = 0; c < max_number_components; c++) links[c].flags = 0;
        testing::internal::GetCapturedStdout();
    }

    // appends a closed regular n-gon of radius r centred at (x, 0, 0)
    static void add_ring(int n, double r, double x = 0) {
        for (int i = 0; i < n; i++) {
            double* p = location[number_of_beads + i];
            p[0] = x + r * std::cos(2 * M_PI * i / n);
            p[1] = r * std::sin(2 * M_PI * i / n);
            p[2] = 0;
        }
        testing::internal::CaptureStdout();
        add_new_component(n, 1);
        testing::internal::GetCapturedStdout();
    }

    static std::vector<int> sizes() {
        std::vector<int> s;
        for (int c = 0; c < number_of_components; c++) s.push_back(links[c].last - links[c].first + 1);
        return s;
    }
};

TEST_F(ComponentsTest, PerComponentValuesRepeatOverTheComponentsAndAreClamped) {
    for (int c = 0; c < 5; c++) add_ring(4, 1, 3 * c);
    run(set_per_component_cyl_rad, {"cyl-rad", "0.5", "1.0"});
    const double radii[] = {0.5, 1.0, 0.5, 1.0, 0.5};
    for (int c = 0; c < 5; c++) EXPECT_DOUBLE_EQ(links[c].cyl_rad, radii[c]) << c;
    EXPECT_EQ(multi_cylinder_radius, 1);

    struct Case {
        const char* what;
        Handler handler;
        const char* value;
        int ncur, nseg;  // expected fields of every component
    };
    const Case cases[] = {
        {"nseg of 1 becomes the least of 2", set_per_component_nseg, "1", 3, 2},
        {"nseg above the limit becomes the limit", set_per_component_nseg, "400", 3, 40},
        {"ncur of 0 becomes the least of 1", set_per_component_ncur, "0", 1, 40},
        {"ncur above the limit becomes the limit", set_per_component_ncur, "100", 60, 40},
    };
    for (const Case& c : cases) {
        run(c.handler, {"x", c.value});
        for (int k = 0; k < 5; k++) {
            EXPECT_EQ(links[k].ncur, c.ncur) << c.what;
            EXPECT_EQ(links[k].nseg, c.nseg) << c.what;
        }
    }
    EXPECT_EQ(per_component_ncur_nseg, 1);

    snprintf(links[3].name, sizeof links[3].name, "ring");
    run(set_per_component_twist, {"twist", "ring", "45"});
    EXPECT_DOUBLE_EQ(links[3].twist, 45);
    EXPECT_DOUBLE_EQ(links[2].twist, 0);
    EXPECT_EQ(par_individual_twist, 1);
}

TEST_F(ComponentsTest, HidingBySpecificationClearsTheSelectedBitAndByIndexDoesNot) {
    for (int c = 0; c < 4; c++) add_ring(4, 1, 3 * c);
    for (int c = 0; c < 4; c++) links[c].flags = 1;
    run(hide_unhide_component, {"hide", "0-1"});
    EXPECT_EQ(links[0].flags, 2u);
    EXPECT_EQ(links[1].flags, 2u);
    run(hide_unhide_component, {"hide", "2"});
    EXPECT_EQ(links[2].flags, 3u);
    run(hide_unhide_component, {"unhide", "2"});
    EXPECT_EQ(links[2].flags, 1u);
    EXPECT_EQ(links[3].flags, 1u);
}

TEST_F(ComponentsTest, KeepingAndDeletingByActivityAndTies) {
    add_ring(5, 1);
    add_ring(7, 1, 3);
    add_ring(7, 1, 6);
    add_ring(6, 1, 9);
    links[0].flags = links[2].flags = 1;
    keep_delete_active_components(1);
    EXPECT_EQ(sizes(), (std::vector<int>{5, 7}));

    number_of_beads = number_of_components = 0;
    add_ring(5, 1);
    add_ring(7, 1, 3);
    add_ring(7, 1, 6);
    links[0].flags = links[2].flags = 0;
    links[1].flags = 1;
    keep_delete_active_components(0);
    EXPECT_EQ(sizes(), (std::vector<int>{5, 7}));

    // the first of the longest stays: its position tells, as both have 7 beads
    number_of_beads = number_of_components = 0;
    add_ring(5, 1);
    add_ring(7, 1, 3);
    add_ring(7, 1, 6);
    run(keep_component, {"keep", "longest"});
    ASSERT_EQ(sizes(), (std::vector<int>{7}));
    EXPECT_NEAR(location[0][0], 4, 1e-9);
}

TEST_F(ComponentsTest, UndoBringsBackWhatAStructuralEditChanged) {
    add_ring(5, 1);
    add_ring(6, 1, 3);
    add_ring(7, 1, 6);
    struct Case {
        const char* what;
        Handler handler;
        std::vector<std::string> line;
    };
    const Case cases[] = {
        {"deleting one component", delete_component, {"delete", "1"}},
        {"deleting by specification", delete_component, {"delete", "0,2"}},
        {"deleting everything", delete_component, {"delete", "all"}},
        {"keeping one", keep_component, {"keep", "last"}},
        {"deleting a bead", delete_component, {"delete", "us-bead", "8"}},
    };
    for (const Case& c : cases) {
        // a quick second undo goes one further back, and the first one may count as quick: two equal
        // snapshots make either step land on the knot before the edit
        undo("init", 0, 0);
        allowSaveForUndo = true;
        saveForUndo();
        allowSaveForUndo = true;
        run(c.handler, c.line);
        EXPECT_NE(sizes(), (std::vector<int>{5, 6, 7})) << c.what;
        testing::internal::CaptureStdout();
        undo("", 0, 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(sizes(), (std::vector<int>{5, 6, 7})) << c.what;
        EXPECT_NEAR(location[11][0], 7, 1e-9) << c.what;
    }
}

TEST_F(ComponentsTest, BeadDeletionKeepsTheArraysConsistentAndRefusesWhatItMust) {
    add_ring(8, 1);
    add_ring(10, 1, 5);
    // the second component loses its fourth bead; the later records follow it down
    ASSERT_EQ(delete_bead(11), 1);
    EXPECT_EQ(number_of_beads, 17);
    EXPECT_EQ(links[1].first, 8);
    EXPECT_EQ(links[1].last, 16);
    EXPECT_EQ(next_bead[16], 8);
    EXPECT_EQ(prev_bead[8], 16);
    EXPECT_EQ(delete_bead(17), 0);
    EXPECT_EQ(delete_bead(-1), 0);

    // a component never falls below dbmin beads
    par_dbmin = 7;
    EXPECT_EQ(delete_bead(0), 1);
    EXPECT_EQ(delete_bead(0), 0);
    EXPECT_EQ(links[0].last - links[0].first + 1, 7);
    par_dbmin = 5;

    // a bead whose slide would pass through another strand stays: a ring threaded by a straight rod
    number_of_beads = number_of_components = 0;
    add_ring(12, 1);
    const double rod[2][3] = {{0.99, 0, -3}, {0.99, 0, 3}};
    for (int k = 0; k < 3; k++) {
        location[12][k] = rod[0][k];
        location[13][k] = rod[1][k];
    }
    testing::internal::CaptureStdout();
    add_new_component(2, 0);
    testing::internal::GetCapturedStdout();
    par_dbmin = 1;
    EXPECT_EQ(delete_bead(0), 0);
    EXPECT_NEAR(location[0][0], 1, 1e-12);
    EXPECT_EQ(delete_bead(0, true), 1);
}

TEST_F(ComponentsTest, GraphModeRefusesWhatNeedsTheNeighbourLinks) {
    make_example(ExampleKnot::unknot, 12);
    par_graph_mode = 1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(delete_bead(3), 0);
    std::string said = testing::internal::GetCapturedStdout();
    said += run(delete_component, {"delete", "downto", "6"});
    said += run(edgeOps, {"edge", "incident", "2"});
    par_graph_mode = 0;
    EXPECT_EQ(number_of_beads, 12);
    // one complaint each, not one per refused bead
    size_t complaints = 0;
    for (size_t at = said.find("graph mode"); at != std::string::npos; at = said.find("graph mode", at + 1)) complaints++;
    EXPECT_EQ(complaints, 3u) << said;
}

// the current knot as one point list; for the zoo's trefoil, the (2, 3) torus knot seen from above, three
// crossings, a twelfth, a quarter and five twelfths of the way round: a bead count not divisible by 4 keeps
// them off the beads
SKnot current_points() {
    SKnot k;
    k.filaments.emplace_back();
    for (int b = 0; b < number_of_beads; b++) k.filaments[0].emplace_back(location[b][0], location[b][1], location[b][2]);
    return k;
}

TEST_F(ComponentsTest, GaussCodePassagesAlternateAndEveryCrossingIsMetTwice) {
    make_example(ExampleKnot::trefoil, 62);
    testing::internal::CaptureStdout();
    const std::string code = egc(current_points());
    EXPECT_EQ(egc(current_points()), code);
    SKnot two;
    two.filaments.push_back({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    two.filaments.push_back({{5, 0, 0}, {6, 0, 0}, {6, 1, 0}});
    EXPECT_EQ(egc(two), "|");
    testing::internal::GetCapturedStdout();

    // six passages, a and b in turn, 1 2 3 each once over and once under, one sign throughout
    std::vector<std::string> passages;
    for (size_t i = 0; i < code.size();) {
        size_t j = i + 1;
        while (j < code.size() && isdigit(static_cast<unsigned char>(code[j]))) j++;
        passages.push_back(code.substr(i, j + 1 - i));
        i = j + 1;
    }
    ASSERT_EQ(passages.size(), 6u) << code;
    for (size_t p = 0; p < 6; p++) {
        EXPECT_EQ(passages[p][0], passages[0][0] == 'a' ? "ab"[p % 2] : "ba"[p % 2]) << code;
        EXPECT_EQ(passages[p].back(), passages[0].back()) << code;
    }
    for (const char* n : {"1", "2", "3"}) {
        EXPECT_NE(code.find(std::string("a") + n), std::string::npos) << code;
        EXPECT_NE(code.find(std::string("b") + n), std::string::npos) << code;
    }
}

}  // namespace

// The axis a drawing winds round: found for curves that turn one way round a line, with their winding,
// and refused for curves that turn back or wind different ways.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "invariants/braid_axis.h"

namespace {

using Points = std::vector<std::array<double, 3>>;

// beads of a curve round the y axis: angle t·turns, radius 5 + wobble·cos(3t), and a height along y
// that makes it turn back when seen along any other axis
void add_round_y(Points& p, int beads, double turns, double wobble, double way) {
    for (int k = 0; k < beads; k++) {
        const double t = 2 * M_PI * k / beads;
        const double r = 5 + wobble * std::cos(3 * t);
        p.push_back({r * std::cos(way * turns * t), 0.3 * std::sin((turns + 1) * t), r * std::sin(way * turns * t)});
    }
}

struct AxisCase {
    const char* what;
    std::vector<std::array<double, 3>> beads;
    std::vector<xing_finder::Range> comps;
    bool found;
    int strands;
    std::array<double, 3> dir;  // up to sign
};

TEST(BraidAxis, FoundForCurvesThatTurnOneWayRoundALine) {
    std::vector<AxisCase> cases;
    {
        AxisCase c{"a curve twice round y", {}, {{0, 59, true}}, true, 2, {0, 1, 0}};
        add_round_y(c.beads, 60, 2, 0.5, 1);
        cases.push_back(c);
    }
    {
        AxisCase c{"two curves round y the same way", {}, {{0, 39, true}, {40, 79, true}}, true, 2, {0, 1, 0}};
        add_round_y(c.beads, 40, 1, 0.5, 1);
        add_round_y(c.beads, 40, 1, -0.5, 1);
        cases.push_back(c);
    }
    {
        AxisCase c{"two curves round y opposite ways", {}, {{0, 39, true}, {40, 79, true}}, false, 0, {}};
        add_round_y(c.beads, 40, 1, 0.5, 1);
        add_round_y(c.beads, 40, 1, -0.5, -1);
        cases.push_back(c);
    }
    {
        AxisCase c{"a curve three times round a line turned by 45° about z", {}, {{0, 89, true}}, true, 3, {}};
        add_round_y(c.beads, 90, 3, 0.5, 1);
        for (auto& b : c.beads) {
            const double x = b[0], y = b[1], h = std::sqrt(0.5);
            b[0] = h * (x - y), b[1] = h * (x + y);
        }
        cases.push_back(c);
    }
    {
        AxisCase c{"a figure of eight turns back round every line", {}, {{0, 59, true}}, false, 0, {}};
        for (int k = 0; k < 60; k++) {
            const double t = 2 * M_PI * k / 60;
            c.beads.push_back({std::sin(t), std::sin(2 * t), 0.05 * std::sin(3 * t)});
        }
        cases.push_back(c);
    }
    {
        AxisCase c{"an open curve has no axis", {}, {{0, 59, false}}, false, 0, {}};
        add_round_y(c.beads, 60, 1, 0.5, 1);
        cases.push_back(c);
    }
    for (const AxisCase& c : cases) {
        BraidAxis axis;
        const auto* p = reinterpret_cast<const double (*)[3]>(c.beads.data());
        ASSERT_EQ(find_braid_axis(c.comps.data(), static_cast<int>(c.comps.size()), p, axis), c.found) << c.what;
        if (!c.found) continue;
        EXPECT_EQ(axis.strands, c.strands) << c.what;
        const double along = axis.dir[0] * c.dir[0] + axis.dir[1] * c.dir[1] + axis.dir[2] * c.dir[2];
        if (c.dir != std::array<double, 3>{}) {
            EXPECT_NEAR(std::fabs(along), 1, 1e-6) << c.what;
        }
        // seen along the axis, the beads turn round it in the plane
        Points seen = c.beads;
        to_axis_frame(axis, reinterpret_cast<double (*)[3]>(seen.data()), static_cast<int>(seen.size()));
        BraidAxis again;
        ASSERT_TRUE(find_braid_axis(c.comps.data(), static_cast<int>(c.comps.size()),
                                    reinterpret_cast<const double (*)[3]>(seen.data()), again))
            << c.what;
        EXPECT_NEAR(std::fabs(again.dir[2]), 1, 1e-12) << c.what << ": z first, after the turn";
    }
}

}  // namespace

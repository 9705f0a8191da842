// The bead nearest to a line of sight: by angle, the lower number on a tie, 0 without beads.
#include <gtest/gtest.h>

#include "interact/editing.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

TEST(ClosestBeadToLine, TheSmallestAngleFromThePointWinsWhateverTheDistance) {
    make_knot({{{{10, 1, 0}, {1, 0.5, 0}, {-30, 0.1, 0}, {0, 5, 0}}, false}});
    double point[3] = {0, 0, 0}, dir[3] = {1, 0, 0};
    // bead 2 lies behind the point: the line runs both ways, so its small angle wins
    EXPECT_EQ(closest_bead_to_line(point, dir), 2);
}

TEST(ClosestBeadToLine, ATieKeepsTheLowerNumberAndNoBeadsGiveZero) {
    make_knot({{{{0, 1, 0}, {0, -1, 0}, {3, 3, 0}}, false}});
    double point[3] = {0, 0, 0}, dir[3] = {0, 1, 0};
    EXPECT_EQ(closest_bead_to_line(point, dir), 0);
    number_of_beads = 0;
    EXPECT_EQ(closest_bead_to_line(point, dir), 0);
}

}  // namespace

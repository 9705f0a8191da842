// The proximity map's chosen pair: when the view window may mark it, and its clearing.
#include <gtest/gtest.h>

#include "invariants/proximity_map.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

TEST(ProximityMapPair, ItIsMarkedOnlyWhileAskedForAndNamingBeadsOfTheKnot) {
    struct Case {
        const char* what;
        bool asked;
        int beads, a, b;
        bool drawable;
    };
    const Case cases[] = {
        {"a pair of the knot", true, 6, 0, 5, true},
        {"not asked for", false, 6, 0, 5, false},
        {"too few beads to draw", true, 3, 0, 2, false},
        {"chosen on a larger knot", true, 6, 2, 6, false},
        {"first number past the end", true, 6, 9, 1, false},
        {"a negative number", true, 6, -1, 1, false},
    };
    for (const Case& c : cases) {
        make_knot({chain(c.beads, 0, true)});
        map_draw_pair = c.asked;
        map_cylinderA = c.a;
        map_cylinderB = c.b;
        EXPECT_EQ(map_pair_drawable(), c.drawable) << c.what;
    }
    map_init_pair();
    EXPECT_FALSE(map_draw_pair);
    EXPECT_EQ(map_cylinderA, 0);
    EXPECT_EQ(map_cylinderB, 0);
    EXPECT_EQ(map_mode, 1) << "edges are measured unless chosen otherwise";
}

}  // namespace

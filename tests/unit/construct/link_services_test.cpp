// The services the loaders lean on: reflecting, fitting, cyclic renumbering, reversing and joining.
#include <gtest/gtest.h>

#include "command/arguments.h"
#include "construct/component_surgery.h"
#include "construct/link_services.h"
#include "foundation/parameters.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

TEST(LinkServices, ReflectAppliesItsLettersInOrder) {
    make_knot({{{{1, 2, 3}, {3, 2, 1}}, false}});
    reflect_link("xy", 0, "", 1);
    expect_near(beads(), {{-1, -2, 3}, {-3, -2, 1}});
    // g, z, G mirror about the box centre: the box stays where it was
    reflect_link("gzG", 0, "", 1);
    expect_near(beads(), {{-1, -2, 1}, {-3, -2, 3}});
    ComplaintCollector seen;
    reflect_link("zq", 0, "", 1);  // the z stays applied, the q ends it
    expect_near(beads(), {{-1, -2, -1}, {-3, -2, -3}});
    ASSERT_EQ(seen.seen().size(), 1u);
    EXPECT_EQ(seen.seen()[0], "Unknown option, choose from: x y z r g G W");
}

TEST(LinkServices, FitScalesTheLargestHalfExtent) {
    make_knot({{{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}}, true}});
    fit_link(1, 1);
    expect_near(beads(), {{-1, -0.5, 0}, {1, -0.5, 0}, {1, 0.5, 0}});
    fit_link(0, 0);  // not given: 1.5
    expect_near(beads(), {{-1.5, -0.75, 0}, {1.5, -0.75, 0}, {1.5, 0.75, 0}});
}

TEST(LinkServices, ShiftRenumbersClosedComponentsOnly) {
    make_knot({{{{0, 0, 0}, {1, 0, 0}, {5, 1, 0}, {2, 0, 0}}, true}, chain(3, 9)});
    shift_beads(1, 0, "", 1);
    expect_near(beads(), {{2, 0, 0}, {0, 0, 0}, {1, 0, 0}, {5, 1, 0}, {0, 9, 0}, {1, 9, 0}, {2, 9, 0}});
    shift_beads(-1, 0, "", 1);  // back
    EXPECT_EQ(shift_zero_bead_to_position("maxx", 0, 2), 2);
    shift_beads(0, 0, "maxx", 2);
    expect_near(beads(), {{5, 1, 0}, {2, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 9, 0}, {1, 9, 0}, {2, 9, 0}});
    shift_beads(0, 0, "minx", 2);
    EXPECT_EQ(location[0][0], 0);
    shift_beads(0, 0.5, true, 0, "", 2);  // half of four beads
    EXPECT_EQ(location[2][0], 0);
}

TEST(LinkServices, ReverseAndJoin) {
    make_knot({chain(3), chain(2, 5)});
    reverse_beads("", 1, 1);
    expect_near(beads(), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 5, 0}, {0, 5, 0}});
    // the last bead of 0 with the first of 1: one open component of five beads
    join_components_at_beads(2, 3, 2);
    EXPECT_EQ(number_of_components, 1);
    EXPECT_EQ(links[0].last, 4);
    EXPECT_EQ(links[0].closed, 0);
    expect_sound_links();
    // its two ends close it
    join_components_at_beads(0, 4, 2);
    EXPECT_EQ(links[0].closed, 1);

    // first with first reverses the first component
    make_knot({chain(3), chain(2, 5)});
    join_components_at_beads(0, 3, 2);
    expect_near(beads(), {{2, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 5, 0}, {1, 5, 0}});
    ComplaintCollector seen;
    join_components_at_beads(1, 2, 2);
    join_components_at_beads(-1, 2, 2);
    const std::vector<std::string> want = {"!inappropriate selection of beads",
                                           "!one or more bad values for bead numbers (-1 and 2)"};
    EXPECT_EQ(seen.seen(), want);
}

TEST(LinkServices, JoiningAcrossComponentsMovesTheOtherNextToTheFirst) {
    commandDispatch::addDispatches();  // the join moves components with the `swap` command
    make_knot({chain(2), chain(2, 3), chain(2, 6), chain(2, 9)});
    join_components_at_beads(1, 6, 2);  // last of 0 with first of 3
    EXPECT_EQ(number_of_components, 3);
    EXPECT_EQ(links[0].last - links[0].first + 1, 4);
    expect_near({beads()[2], beads()[3]}, {{0, 9, 0}, {1, 9, 0}});
    expect_sound_links();
}

}  // namespace

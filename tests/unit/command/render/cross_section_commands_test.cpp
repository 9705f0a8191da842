// Cross-sections: the knots install refuses (each leaves the table as it was), the circle of n
// corners at radius 10, a shape given to a component by name and copied back at its own scale.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "model/arrays.h"
#include "command/render/cross_section_commands.h"
#include "render/cross_sections.h"
#include "render/draw.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

namespace {

using knot_fixture::run;

// The table of shapes is global, so it is reset before and after each test; printed keeps the
// output of xsectInit out of the log.
struct CrossSections : testing::Test {
    void SetUp() override { printed(xsectInit); }
    void TearDown() override { printed(xsectInit); }
};

TEST_F(CrossSections, InstallRefusesKnotsThatAreNoClosedPolygon) {
    // Each knot breaks one condition only, so the complaint shows which check refused it. The last
    // row has one corner more than max_par_nseg.
    struct Case {
        const char* what;
        std::vector<knot_fixture::Part> knot;
        const char* complaint;
    } cases[] = {
        {"two beads", {knot_fixture::chain(2, 0, true)}, "!too few beads"},
        {"two components", {knot_fixture::square(), knot_fixture::square(3)}, "!must have one component"},
        {"open", {knot_fixture::chain(4)}, "!component must be closed"},
        {"over max_par_nseg corners", {knot_fixture::chain(max_par_nseg + 1, 0, true)}, "!too many beads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        knot_fixture::make_knot(c.knot);
        // Created anew for each row and before the command runs, so it holds the complaints of
        // this install alone.
        ComplaintCollector complaints;
        run(xsection, {"xsect", "install", "s"});
        ASSERT_EQ(complaints.seen().size(), 1u);
        EXPECT_EQ(complaints.seen()[0], c.complaint);
        // The table was empty before, so an empty listing proves that nothing was stored.
        EXPECT_EQ(printed(xsectList), "");
    }
    // exactly max_par_nseg corners are accepted
    knot_fixture::make_knot({knot_fixture::chain(max_par_nseg, 0, true)});
    EXPECT_EQ(run(xsection, {"xsect", "install", "s"}),
              "xsection `s' installed with " + std::to_string(max_par_nseg) + " points\n");
}

TEST_F(CrossSections, TheDefaultCircleHasRadiusTen) {
    // No corners is a valid request that yields an empty outline.
    EXPECT_TRUE(xsectCircular(0).empty());
    const std::vector<Nodarium::Point> c = xsectCircular(4);
    ASSERT_EQ(c.size(), 4u);
    // Four corners lie 90 degrees apart: (10, 0), (0, 10), (-10, 0), (0, -10).
    EXPECT_NEAR(c[0].x, 10, 1e-12);
    EXPECT_NEAR(c[1].y, 10, 1e-12);
    EXPECT_NEAR(c[2].x, -10, 1e-12);
    // Starts as true so that the false below must have been written by xsectGet.
    bool found = true;
    EXPECT_TRUE(xsectGet("circle", nullptr, &found).empty());
    EXPECT_FALSE(found);
}

TEST_F(CrossSections, AShapeGoesToAComponentByNameAndBackIntoTheKnot) {
    knot_fixture::make_knot({{{{10, 10, 0}, {-10, 10, 0}, {-10, -10, 0}, {10, -10, 0}}, true}});
    // The numbers after the name are corner indices forming one triangle; they come back as {0, 1,
    // 2} at the end.
    run(xsection, {"xsect", "install", "sq", "0", "1", "2"});
    knot_fixture::make_knot({knot_fixture::chain(5), knot_fixture::chain(5, 4)});
    snprintf(links[1].name, sizeof links[1].name, "rope");
    // Both names are cleared so that an entry found later was put there by the use command.
    links[0].xsect[0] = links[1].xsect[0] = 0;
    run(xsection, {"xsect", "use", "sq", "rope"});
    EXPECT_STREQ(links[0].xsect, "");
    EXPECT_STREQ(links[1].xsect, "sq");
    // No shape of this name was installed here, yet the name is stored in full; a component can
    // also be given by its index.
    run(xsection, {"xsect", "use", "abcdefgh", "0"});
    EXPECT_STREQ(links[0].xsect, "abcdefgh");

    // Getting a shape replaces the two chains by one closed component, with corners at the
    // coordinates they were installed from.
    run(xsection, {"xsect", "get", "sq"});
    ASSERT_EQ(number_of_components, 1);
    EXPECT_TRUE(links[0].closed);
    knot_fixture::expect_near(knot_fixture::beads(), {{10, 10, 0}, {-10, 10, 0}, {-10, -10, 0}, {10, -10, 0}});
    std::vector<int> triangles;
    bool found = false;
    xsectGet("sq", &triangles, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(triangles, (std::vector<int>{0, 1, 2}));
}

}  // namespace

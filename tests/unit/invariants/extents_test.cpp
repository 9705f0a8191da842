// Extents, centres and spreads, on small knots laid into the arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/registry.h"
#include "invariants/extents.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

// Small knots of known shape are laid into the shared arrays with make_knot, and the extent,
// centre and spread functions are compared with values worked out by hand. The functions read
// whatever knot was made last, so each group of checks belongs to the make_knot call above it.
class Extents : public testing::Test {
protected:
    void SetUp() override { commandDispatch::addDispatches(); }
};

const Part square = {{{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}}};

TEST_F(Extents, RadiiAboutTheOriginFollowTheEdgesNotOnlyTheBeads) {
    make_knot({square});
    double outer = -1, inner = -1;
    find_link_extent(outer, inner);
    EXPECT_DOUBLE_EQ(inner, 1.0);  // the middle of an edge, nearer than any corner
    EXPECT_DOUBLE_EQ(outer, std::sqrt(2.0));

    // The variables still hold the square's radii here, so the zeros below must have been written
    // by the call.
    make_knot({});
    find_link_extent(outer, inner);  // no cylinders: no radii, rather than the root of a negative start
    EXPECT_EQ(outer, 0);
    EXPECT_EQ(inner, 0);
}

TEST_F(Extents, BoxesCentresAndBoundingRadii) {
    make_knot({{{{0, 0, 0}, {4, 0, 0}, {0, 2, 0}, {0, 0, 6}}, false}, {{{10, 10, 10}, {12, 10, 10}}, true}});
    double max[3], min[3], centre[3], radius = -1;
    find_link_extent(max, min);
    EXPECT_EQ(std::vector<double>(max, max + 3), (std::vector<double>{12, 10, 10}));
    EXPECT_EQ(std::vector<double>(min, min + 3), (std::vector<double>{0, 0, 0}));

    find_link_extent2(max, min, centre, &radius);
    // The centre is the mean over all six beads, not the mean of the two component centres: the x
    // values add up to 0+4+0+0+10+12 = 26, giving 26/6, where averaging the centres 1 and 11 would
    // give 6.
    EXPECT_DOUBLE_EQ(centre[0], 26.0 / 6);
    EXPECT_DOUBLE_EQ(centre[1], 22.0 / 6);
    EXPECT_DOUBLE_EQ(centre[2], 26.0 / 6);
    EXPECT_DOUBLE_EQ(knotRadius(), radius);
    EXPECT_DOUBLE_EQ(knot_diameter(), 2 * radius);
    // This sphere is centred on the origin, not on the knot: the farthest bead is (12, 10, 10),
    // and 144 + 100 + 100 = 344.
    EXPECT_DOUBLE_EQ(knot_bounding_sphere_radius(), std::sqrt(144.0 + 200));

    double rmax = 0, rmin = 0;
    find_link_extent_in_r_cylindrical(&rmax, &rmin);
    EXPECT_DOUBLE_EQ(rmax, std::hypot(12, 10));
    EXPECT_DOUBLE_EQ(rmin, 0);
    find_link_extent_in_r_cylindrical(nullptr, &rmin);  // either pointer may be left out

    double c[3] = {-7, -7, -7};
    find_component_cofm(c, 1);
    EXPECT_EQ(std::vector<double>(c, c + 3), (std::vector<double>{11, 10, 10}));
    find_component_extent(max, min, &radius, 1);
    EXPECT_DOUBLE_EQ(radius, 1);
    EXPECT_DOUBLE_EQ(radius_of_gyration(1), 1);
    EXPECT_DOUBLE_EQ(radius_of_gyration(), radius_of_gyration(0));

    // an invalid component number writes nothing
    double untouched[3] = {-7, -7, -7};
    // Component 1 left radius at 1, so it needs a marker value again; the knot has components 0
    // and 1 only.
    radius = -7;
    find_component_cofm(untouched, 2);
    find_component_extent(untouched, untouched, &radius, -1);
    EXPECT_EQ(std::vector<double>(untouched, untouched + 3), (std::vector<double>{-7, -7, -7}));
    EXPECT_EQ(radius, -7);

    const double points[2][3] = {{3, 4, 0}, {0, 0, 1}};
    // The result is the mean squared distance from the origin, with no root and no centring: (25 +
    // 1) / 2 = 13. About the points' own centre it would be 6.5.
    EXPECT_DOUBLE_EQ(ComputeRadGyr(points, 2), 13.0);
    EXPECT_EQ(ComputeRadGyr(points, 0), 0);
}

TEST_F(Extents, EmptyKnotMeasuresZero) {
    make_knot({});
    double max[3] = {5, 5, 5}, min[3] = {5, 5, 5}, centre[3] = {5, 5, 5}, radius = 5;
    find_link_extent2(max, min, centre, &radius);
    EXPECT_EQ(std::vector<double>(centre, centre + 3), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(radius, 0);
    EXPECT_EQ(knot_bounding_sphere_radius(), 0);
    EXPECT_EQ(knot_diameter(), 0);
    EXPECT_EQ(radius_of_gyration(), 0.0);
}

}  // namespace

// Extents, centres and spreads, and the cofm, rog and rmsd commands, on small knots laid into the arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "command/decoder.h"
#include "command/invariants/extents_commands.h"
#include "foundation/registry.h"
#include "invariants/extents.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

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
    EXPECT_DOUBLE_EQ(centre[0], 26.0 / 6);
    EXPECT_DOUBLE_EQ(centre[1], 22.0 / 6);
    EXPECT_DOUBLE_EQ(centre[2], 26.0 / 6);
    EXPECT_DOUBLE_EQ(knotRadius(), radius);
    EXPECT_DOUBLE_EQ(knot_diameter(), 2 * radius);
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
    radius = -7;
    find_component_cofm(untouched, 2);
    find_component_extent(untouched, untouched, &radius, -1);
    EXPECT_EQ(std::vector<double>(untouched, untouched + 3), (std::vector<double>{-7, -7, -7}));
    EXPECT_EQ(radius, -7);

    const double points[2][3] = {{3, 4, 0}, {0, 0, 1}};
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

TEST_F(Extents, CofmPrintsTheLettersAsked) {
    // a flat cross, longest along x: the largest moment is about z
    make_knot({{{{5, 1, 0}, {-3, 1, 0}, {1, 3, 0}, {1, -1, 0}}}});
    EXPECT_EQ(run("cofm"), "1.000000 1.000000 0.000000\n");
    const std::string four = run("cofm cuvw");
    EXPECT_EQ(four.front(), '1');
    EXPECT_EQ(std::count(four.begin(), four.end(), ' '), 11);  // four vectors, single blanks between
    EXPECT_EQ(run("cofm cuvwx"), four);                        // only four letters are read
    const std::string w = run("cofm w");
    EXPECT_TRUE(w == "0.000000 0.000000 1.000000\n" || w == "0.000000 0.000000 -1.000000\n" ||
                w == "-0.000000 -0.000000 1.000000\n" || w == "-0.000000 -0.000000 -1.000000\n")
        << w;
    EXPECT_EQ(run("cofm wx"), w.substr(0, w.size() - 1) + " \n");
    EXPECT_EQ(run("cofm c c"), "1.000000 1.000000 0.000000\n");  // two arguments: the centre
    // an empty word (which the decoder never hands over from a typed line) prints only the line end
    static char words[command_word_limit][command_word_size] = {"cofm", ""};
    int ints[54] = {0};
    double reals[54] = {0};
    unsigned char types[54] = {0};
    testing::internal::CaptureStdout();
    cofm(words, ints, reals, types, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n");
}

TEST_F(Extents, RogPrintsEachComponentAndWithAnArgumentTheCentredKnot) {
    make_knot({});
    EXPECT_EQ(run("rog"), "\n");

    make_knot({{{{1, 0, 0}, {3, 0, 0}}}, {{{10, 0, 0}, {10, 4, 0}}}});
    EXPECT_EQ(run("rog"), "1.000000 2.000000 \n");
    const std::string whole = run("rog all");
    EXPECT_NE(whole.find("1.000000 2.000000   "), std::string::npos) << whole;
    // beads at x 1, 3, 10, 10 (y 0, 0, 0, 4), centred by their mean (6, 1, 0)
    const double expected = std::sqrt((25 + 1 + 9 + 1 + 16 + 1 + 16 + 9) / 4.0);
    char tail[40];
    snprintf(tail, sizeof tail, ": %f\n", expected);
    EXPECT_NE(whole.find(tail), std::string::npos) << whole;
    EXPECT_DOUBLE_EQ(location[0][0], -5);  // the knot stays centred
    EXPECT_DOUBLE_EQ(location[0][1], -1);
}

TEST_F(Extents, RmsdComparesBeadIWithBeadIPlusHalf) {
    Part a, b;
    for (int i = 0; i < 10; i++) {
        a.beads.push_back({double(i), 0, 0});
        b.beads.push_back({double(i), 2, 0});
    }
    make_knot({a, b});
    char expected[40];
    snprintf(expected, sizeof expected, "%f\n", std::sqrt(40.0));  // summed, not averaged
    EXPECT_EQ(run("rmsd"), expected);
    EXPECT_EQ(run("rmsdistance"), expected);

    make_knot({a});
    EXPECT_EQ(run("rmsd"), " *** must have exactly 2 components\n");
    b.beads.pop_back();
    make_knot({a, b});
    EXPECT_EQ(run("rmsd"), " *** components must be same size\n");
}

}  // namespace

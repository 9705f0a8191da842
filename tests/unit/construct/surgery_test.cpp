// Component surgery and the bending maps: shifting and reversing beads, cutting at a bead, joining ends
// (with the swaps and reversals it needs), warps and the trform maps.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <string>
#include <vector>

#include "command/construct/chains_commands.h"
#include "construct/chains.h"
#include "construct/component_surgery.h"
#include "construct/construct.h"
#include "construct/nonlinear.h"
#include "construct/warp.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

namespace {

using namespace knot_fixture;

class SurgeryTest : public CommandsTest {};

// a closed ring of n beads at x = 0 .. n - 1 on the line y = y0
Part ring(int n, double y0 = 0) { return chain(n, y0, true); }

TEST_F(SurgeryTest, ShiftMovesBeadZeroOfClosedComponentsOnly) {
    struct Case {
        const char* what;
        int n;
        double fraction;
        bool by_fraction;
        int old_zero_lands_at;
    };
    const Case cases[] = {
        {"by 3", 3, 0, false, 3},
        {"by -3", -3, 0, false, 7},
        {"by half the beads", 0, 0.5, true, 5},
        {"by 13 wraps", 13, 0, false, 3},
    };
    for (const Case& c : cases) {
        make_knot({ring(10), chain(4, 5)});
        shift_beads(c.n, c.fraction, c.by_fraction, 0, "", 1);
        EXPECT_DOUBLE_EQ(location[c.old_zero_lands_at][0], 0) << c.what;
        // the open component never moves
        for (int b = 10; b < 14; b++) EXPECT_DOUBLE_EQ(location[b][0], b - 10) << c.what;
    }
    // maxx on component 0 makes its largest-x bead bead 0; already there: nothing moves
    make_knot({ring(10)});
    shift_beads(0, 0, "maxx", 2);
    EXPECT_DOUBLE_EQ(location[0][0], 9);
    shift_beads(0, 0, "maxx", 2);
    EXPECT_DOUBLE_EQ(location[0][0], 9);
    EXPECT_EQ(printed([] { shift_beads(0, 0, "max", 2); }), " *** bad parameter (max) with wrong length\n");
}

TEST_F(SurgeryTest, ReversingKeepsTheRecords) {
    make_knot({chain(5), chain(3, 1)});
    reverse_beads("", 1, 1);
    EXPECT_DOUBLE_EQ(location[5][0], 2);
    EXPECT_DOUBLE_EQ(location[7][0], 0);
    EXPECT_DOUBLE_EQ(location[0][0], 0);  // component 0 untouched
    EXPECT_EQ(links[1].first, 5);
    EXPECT_EQ(links[1].last, 7);
}

TEST_F(SurgeryTest, CuttingAtABead) {
    make_knot({ring(10)});
    printed([] { cut_component_at_bead(4, 1); });
    ASSERT_EQ(number_of_components, 1);
    EXPECT_EQ(links[0].closed, 0);
    EXPECT_DOUBLE_EQ(location[0][0], 5);
    EXPECT_DOUBLE_EQ(location[9][0], 4);
    // an open component splits; a one-bead leftover is reaped
    printed([] { cut_component_at_bead(8, 1); });
    ASSERT_EQ(number_of_components, 1);
    EXPECT_EQ(links[0].last, 8);
    printed([] { cut_component_at_bead(3, 1); });
    ASSERT_EQ(number_of_components, 2);
    EXPECT_EQ(links[0].last, 3);
    EXPECT_EQ(links[1].first, 4);
    EXPECT_EQ(links[1].closed, 0);
    expect_sound_links();
    EXPECT_EQ(printed([] { cut_component_at_bead(3, 1); }), " *** component already open at that point\n");
    EXPECT_EQ(printed([] { cut_component_at_bead(99, 1); }), " *** bad bead number (99)\n");
    EXPECT_EQ(printed([] { cut_component_at_bead(1, 0); }), " *** needs an argument (cut)\n");
}

TEST_F(SurgeryTest, JoiningEndsSwapsAndReversesAsNeeded) {
    // last of 0 with first of 3: components 1 and 3 are swapped first
    make_knot({chain(3, 0), chain(2, 10), chain(2, 20), chain(4, 30)});
    printed([] { EXPECT_EQ(join_components_at_beads(2, 7, 0), 1); });
    ASSERT_EQ(number_of_components, 3);
    EXPECT_EQ(links[0].last, 6);
    EXPECT_DOUBLE_EQ(location[3][1], 30);  // the old component 3 follows component 0's last bead
    EXPECT_DOUBLE_EQ(location[3][0], 0);
    expect_sound_links();
    // first with first: component 0 is reversed, so its old first bead meets the other's first bead
    make_knot({chain(3, 0), chain(3, 1)});
    join_components_at_beads(0, 3, 0);
    ASSERT_EQ(number_of_components, 1);
    EXPECT_DOUBLE_EQ(location[2][0], 0);
    EXPECT_DOUBLE_EQ(location[2][1], 0);
    EXPECT_DOUBLE_EQ(location[3][1], 1);
    EXPECT_DOUBLE_EQ(location[3][0], 0);
    // the two ends of one component close it
    make_knot({chain(4)});
    join_components_at_beads(3, 0, 0);
    EXPECT_EQ(links[0].closed, 1);
    EXPECT_EQ(next_bead[3], 0);
    // refusals
    make_knot({chain(4), ring(4, 2)});
    EXPECT_EQ(printed([] { join_components_at_beads(1, 4, 0); }), " *** inappropriate selection of beads\n");
    EXPECT_EQ(printed([] { join_components_at_beads(3, 4, 0); }), " *** can only join open components\n");
    EXPECT_EQ(printed([] { join_components_at_beads(2, 2, 0); }),
              " *** one or more bad values for bead numbers (2 and 2)\n");
    EXPECT_EQ(printed([] { join_components_at_beads(3, 40, 0); }),
              " *** one or more bad values for bead numbers (3 and 40)\n");
}

TEST_F(SurgeryTest, JoinAllStopsWhenNothingIsLeftToJoin) {
    make_knot({chain(3, 0), chain(3, 1), chain(3, 2)});
    printed([] { join_components_at_beads_2("all", "", 0, 0, 1); });
    for (int c = 0; c < number_of_components; c++) EXPECT_EQ(links[c].closed, 1) << c;
    expect_sound_links();
    // a threshold below every end distance makes nothing joinable
    make_knot({chain(3, 0), chain(3, 5)});
    par_join_threshold = 0.5;
    EXPECT_EQ(join_components_at_beads_2("all", "", 0, 0, 1), 0);
    EXPECT_EQ(join_components_at_beads_2("first", "last", 0, 0, 2), 0);
    EXPECT_EQ(number_of_components, 2);
    EXPECT_EQ(links[0].closed, 0);
}

TEST_F(SurgeryTest, WarpsKeepTheirProportions) {
    // ten beads from x = 0 to 9 close into a ring of circumference 10 about the y axis
    make_knot({chain(10)});
    EXPECT_TRUE(wrap_around_cylinder("x", 0, 1));
    for (int b = 0; b < 10; b++) EXPECT_NEAR(std::hypot(location[b][0], location[b][2]), 10 / (2 * M_PI), 1e-12);
    EXPECT_NEAR(location[5][2], -10 / (2 * M_PI), 1e-12);
    // a zero-width knot with no gap has no ring: nothing moves
    make_knot({{{{0, 0, 0}, {0, 1, 0}}, false}});
    EXPECT_EQ(printed([] { EXPECT_FALSE(wrap_around_cylinder("x", 0, 2)); }),
              " *** transformation undefined at bead 0\n");
    EXPECT_DOUBLE_EQ(location[1][1], 1);
    // ann2ann 1 2 3: R2 = 4
    make_knot({{{{1.5, 0, 0}, {0, 0.5, 0}, {0, 0, 0.5}, {-4, 0, 1}}, true}});
    printed([] { warp("ann2ann", 1, 2, 3, 0, 0, 0, 4); });
    EXPECT_NEAR(location[0][0], 3.5, 1e-12);
    EXPECT_NEAR(location[1][1], 1.5, 1e-12);
    EXPECT_NEAR(location[3][0], -6, 1e-12);
    EXPECT_NEAR(location[3][2], 1, 1e-12);
    EXPECT_EQ(printed([] { warp("rec2ann", 1, 2, 0, 0, 0, 0, 3); }), " *** bad use of this command\n");
    EXPECT_EQ(printed([] { warp("wobble", 0, 0, 0, 0, 0, 0, 1); }), " *** unknown warping option `wobble'\n");
    printed([] { warp("b", 0, 0, 0, 0, 0, 0, 1); });
    EXPECT_EQ(warp_along_type, 2);
    printed([] { warp("bo", 0, 0, 0, 0, 0, 0, 1); });
    EXPECT_EQ(warp_along_type, 1);
    printed([] { warp("conf", 0, 0, 0, 0, 0, 0, 1); });
}

TEST_F(SurgeryTest, WarpAlongAnInstalledLink) {
    warp_knot_nbeads = 0;
    make_knot({ring(4)});
    EXPECT_EQ(printed([] { warp("along", 0, 0, 0, 0, 0, 0, 1); }), " *** nothing installed as warping link\n");
    EXPECT_EQ(printed([] { warp("install", 0, 0, 0, 0, 0, 0, 1); }), " *** Can't use that thing as warping link.\n");
    // a square ribbon: A on the square of side 10, B one unit above
    make_knot({{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true},
               {{{0, 0, 1}, {10, 0, 1}, {10, 10, 1}, {0, 10, 1}}, true}});
    printed([] { warp("install", 0, 0, 0, 0, 0, 0, 1); });
    EXPECT_EQ(warp_knot_nbeads, 4);
    EXPECT_DOUBLE_EQ(warp_along_length, 40);
    // a bead at angle 0 on the middle radius at z = 0 lands on the first mid-point
    make_knot({{{{2.5, 0, 0}, {0, 2.5, 0}, {-2.5, 0, 0}, {0, -2.5, 0}}, true}});
    warp_along_type = 0;
    printed([] { warp("along", 0, 0, 0, 0, 0, 0, 1); });
    EXPECT_NEAR(location[0][0], 0, 1e-9);
    EXPECT_NEAR(location[0][1], 0, 1e-9);
    EXPECT_NEAR(location[0][2], 0.5, 1e-9);
}

TEST_F(SurgeryTest, TrformMaps) {
    // radcyl with A alone puts every bead on the cylinder of radius A
    make_knot({{{{1, 1, 2}, {-3, 0, 1}, {0, 0.5, -1}}, true}});
    printed([] { apply_transformation("radcyl", 5, 0, 0, 0, 0, 0, 2); });
    for (int b = 0; b < 3; b++) EXPECT_NEAR(std::hypot(location[b][0], location[b][1]), 5, 1e-12);
    EXPECT_NEAR(location[0][2], 2, 1e-12);
    EXPECT_NEAR(std::atan2(location[0][1], location[0][0]), M_PI / 4, 1e-12);
    // thetastretch 0 puts every bead on the half-plane theta = 0
    printed([] { apply_transformation("thetastretch", 0, 0, 0, 0, 0, 0, 2); });
    for (int b = 0; b < 3; b++) EXPECT_NEAR(location[b][1], 0, 1e-12);
    // the conformal map keeps z and is the truncated series
    make_knot({{{{0.5, 0.5, 3}, {0.5, -0.5, 0}, {0.2, -0.3, 1}}, true}});
    printed([] { apply_transformation("conformal", 1, 0, 0, 0, 0, 0, 2); });
    EXPECT_NEAR(location[0][2], 3, 1e-12);
    {
        const std::complex<double> w = 1.854074677 * std::complex<double>(0.707106781186548, 0.707106781186548) *
                                       std::complex<double>(0.2, -0.3);
        const std::complex<double> u = w * w;
        const std::complex<double> p = 1.0 / u + 0.00158367705168545 * u + 3.880791916685714e-5 * u * u +
                                       8.360110013450399e-7 * u * u * u + 1.6761603002240615e-8 * u * u * u * u;
        const std::complex<double> r = 0.5 * std::sqrt(1.0 / p);
        EXPECT_NEAR(location[2][0], r.real(), 1e-12);
        EXPECT_NEAR(location[2][1], r.imag(), 1e-12);
    }
    // undefined at the origin: nothing moves
    make_knot({{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true}});
    EXPECT_EQ(printed([] { apply_transformation("conformal", 1, 0, 0, 0, 0, 0, 2); }),
              " *** transformation undefined at bead 0\n");
    EXPECT_DOUBLE_EQ(location[1][0], 1);
    // legendre: every z becomes the slope of the neighbour chord; equal x is undefined
    make_knot({{{{0, 0, 5}, {1, 2, 5}, {2, 0, 5}, {1, -1, 5}}, true}});
    EXPECT_EQ(printed([] { apply_transformation("legendre", 0, 0, 0, 0, 0, 0, 1); }),
              " *** transformation undefined at bead 0\n");
    EXPECT_DOUBLE_EQ(location[0][2], 5);
    make_knot({{{{0, 0, 5}, {1, 2, 5}, {3, 0, 5}, {2, -1, 5}}, true}});
    printed([] { apply_transformation("legendre", 0, 0, 0, 0, 0, 0, 1); });
    EXPECT_NEAR(location[0][2], (2 - (-1)) / (1.0 - 2.0), 1e-12);
    EXPECT_NEAR(location[1][2], 0, 1e-12);
    make_knot({chain(3)});
    EXPECT_EQ(printed([] { apply_transformation("legendre", 0, 0, 0, 0, 0, 0, 1); }),
              " *** doesn't work for open components\n");
    EXPECT_EQ(printed([] { apply_transformation("icosahedron", 0, 0, 0, 20, 0, 0, 2); }),
              " *** bad value `20' for parameter\n");
    // the icosahedron puts the origin on face 0's centroid, at distance 5 times the inradius
    make_knot({{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true}});
    printed([] { apply_transformation("icosahedron", 0, 0, 0, 0, 0, 0, 2); });
    EXPECT_NEAR(std::sqrt(location[0][0] * location[0][0] + location[0][1] * location[0][1] +
                          location[0][2] * location[0][2]),
                5 * 0.7946544722917661, 1e-9);
    EXPECT_EQ(printed([] { apply_transformation("wobble", 0, 0, 0, 0, 0, 0, 1); }), " *** unknown option `wobble'\n");
    EXPECT_EQ(printed([] { apply_transformation("radcyl", 0, 0, 0, 0, 0, 0, 1); }), " *** needs more arguments\n");
}

TEST_F(SurgeryTest, ChainsHedgehogsAndHelices) {
    printed([] {
        allocate_beads(2000, 1);
        allocate_components(40, 1);
        number_of_beads = number_of_components = 0;
        hedgehog(7, 2.0, 2);
    });
    // 7 rounds down to 6 edges of the given length, closing up exactly
    ASSERT_EQ(number_of_beads, 6);
    EXPECT_EQ(links[0].closed, 1);
    for (int b = 0; b < 6; b++) {
        const int n = (b + 1) % 6;
        const double d = std::sqrt(std::pow(location[n][0] - location[b][0], 2) +
                                   std::pow(location[n][1] - location[b][1], 2) +
                                   std::pow(location[n][2] - location[b][2], 2));
        EXPECT_NEAR(d, 2.0, 1e-9) << b;
    }
    // six closed rings of twelve beads, each a run of its own
    printed([] { construct_chain(6, 12, 0, 0, 3); });
    ASSERT_EQ(number_of_components, 6);
    for (int c = 0; c < 6; c++) EXPECT_EQ(links[c].last - links[c].first + 1, 12);
    expect_sound_links();
    // a conical helix: the radius grows linearly from inner to outer, one rise per turn
    run(helix, {"helix", "11", "2/7", "1.5", "2"});
    ASSERT_EQ(number_of_beads, 11);
    for (int i = 0; i < 11; i++) EXPECT_NEAR(std::hypot(location[i][0], location[i][1]), 2 + 5 * i / 10.0, 1e-9);
    EXPECT_NEAR(location[0][2], -1.5, 1e-12);
    EXPECT_NEAR(location[10][2], 1.5, 1e-12);
    EXPECT_EQ(helix_inner_radius, 2);
    EXPECT_EQ(helix_outer_radius, 7);
    // the knot is named after its settings
    ASSERT_NE(knot_name, nullptr);
    EXPECT_STREQ(knot_name, "helix 2.000000/7.000000 1.500000 2.000000");
}

}  // namespace

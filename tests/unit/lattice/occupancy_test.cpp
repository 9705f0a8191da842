// Occupancy operations on a small lattice: inversion, dilation by one shell, clamped boxes, spheres off
// the outer layer, walls beside the knot, recentring, the labels of the recombination search.
#include <gtest/gtest.h>

#include "lattice/moves.h"
#include "lattice/occupancy.h"
#include "unit/lattice/lattice_support.h"

using namespace lattice_support;

namespace {

struct Occupancy : testing::Test {
    void SetUp() override { init_lattice_size(12, 12, 12); }
    void TearDown() override { init_lattice_size(256, 256, 256); }
};

TEST_F(Occupancy, InvertAndDilate) {
    Knot k(square_file);
    k.site(4, 4, 4) = 2;
    invert_lattice(k.clk);
    EXPECT_EQ(k.site(4, 4, 4), 1);
    EXPECT_EQ(k.site(0, 0, 0), 0);
    EXPECT_EQ(bfacf_info_filled(k.clk), 12 * 12 * 12 - 4);
    invert_lattice(k.clk);
    clear_lattice(k.clk);
    k.site(4, 4, 4) = 0;
    EXPECT_EQ(bfacf_info_filled(k.clk), 0);
    // one blocked site grows exactly its six neighbours
    k.site(-1, -1, -1) = 1;
    dilate_lattice(k.clk);
    EXPECT_EQ(bfacf_info_filled(k.clk), 7);
    EXPECT_EQ(k.site(-1, -1, 0), 1);
    EXPECT_EQ(k.site(0, 0, -1), 0);
}

TEST_F(Occupancy, BoxesAreClampedAndSpheresKeepOffTheOuterLayer) {
    Knot k(square_file);
    clear_lattice(k.clk);
    const int lo[3] = {-100, -100, -100}, hi[3] = {100, 100, 100};
    fill_lattice(k.clk, lo, hi);
    EXPECT_EQ(bfacf_info_filled(k.clk), 12 * 12 * 12);
    clear_lattice(k.clk, lo, hi);
    const int backwards_lo[3] = {1, 0, 0}, backwards_hi[3] = {0, 5, 5};
    fill_lattice(k.clk, backwards_lo, backwards_hi);
    EXPECT_EQ(bfacf_info_filled(k.clk), 0);
    testing::internal::CaptureStdout();
    bfacf_set_lattice_sphere(k.clk, 1, 100, 0, 0, 0, "big");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "filling lattice with sphere of radius 100.00 centered at (0.00, 0.00, 0.00)\n");
    EXPECT_EQ(bfacf_info_filled(k.clk), 10 * 10 * 10);
}

TEST_F(Occupancy, CurbsBesideTheKnot) {
    // the knot's largest x is 3
    Knot k("0 0 0\n1 0 0\n2 0 0\n3 0 0\n3 1 0\n2 1 0\n1 1 0\n0 1 0\n");
    int curbs[2][3] = {{0, 0, 0}, {0, 0, 0}}, changed = -1;
    const long long before = bfacf_info_filled(k.clk);
    EXPECT_TRUE(curb_lattice(k.clk, "+x", 5, curbs, &changed));
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(bfacf_info_filled(k.clk), before);
    EXPECT_TRUE(curb_lattice(k.clk, "+x", 4, curbs, &changed));
    EXPECT_EQ(changed, 4);
    EXPECT_EQ(curbs[1][0], 4);
    // a wall across the lattice less its margin of 2: y and z from -4 to 4
    EXPECT_EQ(bfacf_info_filled(k.clk), before + 9 * 9);
    EXPECT_EQ(k.site(4, 0, 0), 1);
    EXPECT_FALSE(curb_lattice(k.clk, "x", 4, curbs, &changed));
    EXPECT_FALSE(curb_lattice(k.clk, "+q", 4, curbs, &changed));
}

TEST_F(Occupancy, Recentring) {
    Knot k(square_file, true);
    ASSERT_NE(k.clk, nullptr);
    EXPECT_FALSE(recentre_knot_in_lattice(k.clk));
    EXPECT_EQ(bfacf_info_filled(k.clk), 4);
    EXPECT_EQ(clk_validate(k.clk), 0);
    // wider than size - 2: refused and left where it was
    Knot wide("0 0 0\n1 0 0\n2 0 0\n3 0 0\n4 0 0\n5 0 0\n6 0 0\n7 0 0\n8 0 0\n9 0 0\n9 1 0\n0 1 0\n");
    ASSERT_EQ(wide.clk, nullptr);  // the start file itself may span size - 3 at most
    Knot fits("0 0 0\n1 0 0\n2 0 0\n3 0 0\n4 0 0\n5 0 0\n6 0 0\n7 0 0\n8 0 0\n8 1 0\n7 1 0\n6 1 0\n5 1 0\n"
              "4 1 0\n3 1 0\n2 1 0\n1 1 0\n0 1 0\n");
    ASSERT_NE(fits.clk, nullptr);
    fits.clk->limits[0] = 7;
    const int x = fits.comp()->first->loc[0];
    EXPECT_TRUE(recentre_knot_in_lattice(fits.clk));
    EXPECT_EQ(fits.comp()->first->loc[0], x);
}

TEST_F(Occupancy, PathsLabelsAndZeroMoveSites) {
    Knot k(square_file);
    const int start[3] = {k.clk->offset[0], k.clk->offset[1], k.clk->offset[2]};
    EXPECT_TRUE(clk_check_path("102", k.clk, start, 1));  // E N W from the origin
    EXPECT_FALSE(clk_check_path("4", k.clk, start, 1));
    EXPECT_TRUE(clk_check_path("", k.clk, start, 1));
    EXPECT_EQ(clk_fill_path_alt(k.clk, true), 0xffffff);
    EXPECT_EQ(k.clk->site_labels[lattice_index(start)], k.at(0, 0, 0)->locpool + 1);
    EXPECT_EQ(clk_fill_path_alt(k.clk, false), 0);
    EXPECT_EQ(k.clk->site_labels[lattice_index(start)], 0);
    // every corner of the square flips onto another corner: the knot's own sites, which stay marked
    fill_clear_0moves(k.clk, 2);
    EXPECT_EQ(count_lattice_value(k.clk, 1), 4);
    EXPECT_EQ(bfacf_info_filled(k.clk), 4);
    // the 2 x 1 rectangle with its middle bottom edge pushed up has free flip sites
    Knot r("0 0 0\n1 0 0\n2 0 0\n2 1 0\n1 1 0\n0 1 0\n");
    const int up[3] = {0, 0, 1};
    ASSERT_TRUE(perform_plus2_move(r.clk, r.comp(), r.at(1, 0, 0), up, clk_U));
    fill_clear_0moves(r.clk, 2);
    EXPECT_EQ(r.site(0, 0, 1), 2);
    EXPECT_EQ(r.site(2, 0, 0), 1);
    EXPECT_EQ(count_lattice_value(r.clk, 1), 8);
    EXPECT_EQ(clk_validate(r.clk), 0);
}

}  // namespace

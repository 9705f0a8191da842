// The construction frame and the first constructions: the capacity check and its growth, appending,
// bead positions of circles, lines, torus knots, Lissajous knots and Hopf fibres, the tour, and the
// enumeration of torus knots by crossing number.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "command/construct/lissajous_commands.h"
#include "command/construct/simple_constructions_commands.h"
#include "command/construct/torus_commands.h"
#include "construct/construct.h"
#include "construct/lissajous.h"
#include "construct/simple_constructions.h"
#include "construct/torus.h"
#include "foundation/parameters.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"

namespace {

using namespace knot_fixture;

// Checks one bead to within 1e-9 and names it on failure, since most callers loop over many beads.
void expect_at(int b, double x, double y, double z) {
    EXPECT_NEAR(location[b][0], x, 1e-9) << "bead " << b;
    EXPECT_NEAR(location[b][1], y, 1e-9) << "bead " << b;
    EXPECT_NEAR(location[b][2], z, 1e-9) << "bead " << b;
}

// Takes the mean of the beads of component c, which for the evenly spaced beads of a circle is its
// centre. Both ends of the range count, hence the + 1.
void centre_of(int c, double out[3]) {
    out[0] = out[1] = out[2] = 0;
    const int n = links[c].last - links[c].first + 1;
    for (int b = links[c].first; b <= links[c].last; b++)
        for (int k = 0; k < 3; k++) out[k] += location[b][k] / n;
}

class ConstructionTest : public testing::Test {
protected:
    // Parameters, arrays and stored construction settings are global, so all are put back here.
    // The capacity test also calls this directly between its rows.
    void SetUp() override {
        testing::internal::CaptureStdout();
        initialize_parameters();
        allocate_beads(20000, 1);
        allocate_components(1022, 1);
        reset_construction_parameters();
        // The Lissajous test switches the profile function, which torus knots share, so each test
        // starts again from function 0.
        set_torus_cos_sin_function(0);
        number_of_beads = number_of_components = 0;
        testing::internal::GetCapturedStdout();
    }

    // n beads on the x axis at x = 0, 1, ..., as one closed component
    static void make_row(int n) {
        number_of_beads = number_of_components = 0;
        if (n == 0) return;
        // Bead b lies at x = b, so a position tells which bead it is, and a check of the last one
        // shows whether the contents survived a reallocation.
        for (int b = 0; b < n; b++) location[b][0] = b, location[b][1] = location[b][2] = 0;
        // The coordinates are written first; adding the component then takes the next n beads and
        // raises the counts.
        add_new_component(n, 1);
    }
};

TEST_F(ConstructionTest, CapacityCheckGrowsOrRefuses) {
    struct Case {
        const char* what;
        int existing;
        int request;
        int replace;
        int result;
        int capacity_after;
        const char* printed;
    };
    // An appending request adds to the beads present: 15000 + 25000 = 40000 reaches twice the
    // capacity and is refused, while 15000 + 5000 = 20000 just fits. A replacing request counts
    // alone: 39999 is below 40000, so the arrays grow to 39999 + 1022 = 41021.
    const Case cases[] = {
        {"an appending need of twice the capacity is refused", 15000, 25000, 0, 0, 20000,
         " *** too many beads (40000) to make construction\n"},
        {"a need within the capacity changes nothing", 15000, 5000, 0, 1, 20000, ""},
        {"negative beads are refused", 0, -1, 1, 0, 20000, " *** too few new beads\n"},
        // last, since the arrays never shrink again
        {"a replacing need below twice the capacity grows it by 1022 more", 1000, 39999, 1, 1, 41021, nullptr},
    };
    for (const Case& c : cases) {
        SetUp();
        make_row(c.existing);
        testing::internal::CaptureStdout();
        EXPECT_EQ(check_new_beads_comps_okay(c.request, 1, c.replace), c.result) << c.what;
        const std::string out = testing::internal::GetCapturedStdout();
        // A null text means that the output of this row is not compared.
        if (c.printed) {
            EXPECT_EQ(out, c.printed) << c.what;
        }
        EXPECT_EQ(max_number_beads, c.capacity_after) << c.what;
        // the knot survives, grown or not
        ASSERT_EQ(number_of_beads, c.existing) << c.what;
        if (c.existing) {
            expect_at(c.existing - 1, c.existing - 1, 0, 0);
        }
    }
    testing::internal::CaptureStdout();
    // A negative number of components is refused with its own message, although the bead count is
    // valid.
    EXPECT_EQ(check_new_beads_comps_okay(1, -1, 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** too few new components\n");
}

TEST_F(ConstructionTest, ComponentRecordsGrowBeforeTheLastIsUsed) {
    // one record short of the capacity: the need reaches it, so the records grow first
    number_of_beads = number_of_components = 0;
    // One bead for each component is enough to fill the records, and x = c marks which bead
    // belongs to which component.
    const int wanted = max_number_components - 1;
    for (int c = 0; c < wanted; c++) {
        location[c][0] = c;
        add_new_component(1, 1);
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(check_new_beads_comps_okay(1, 1, 0), 1);
    testing::internal::GetCapturedStdout();
    // The need is the wanted components plus the one requested; the growth adds 102 and 2 on top
    // of it.
    EXPECT_EQ(max_number_components, wanted + 1 + 102 + 2);
    ASSERT_EQ(number_of_components, wanted);
    // The last record and its bead are checked because growing has to carry over the old contents
    // of both arrays.
    EXPECT_EQ(links[wanted - 1].first, wanted - 1);
    expect_at(wanted - 1, wanted - 1, 0, 0);
    testing::internal::CaptureStdout();
    // Asking for twice the capacity on top of the existing components is beyond the limit, so the
    // request is refused rather than met by growing.
    EXPECT_EQ(check_new_beads_comps_okay(1, 2 * max_number_components, 0), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("too many components"), std::string::npos);
}

TEST_F(ConstructionTest, AppendingKeepsTheOldComponentsAndColoursByHue) {
    run(torus_command, {"torus", "2", "3"});
    // With par_new at 0 the next construction is added to the knot; otherwise it would replace the
    // torus knot.
    par_new = 0;
    par_hue_start = 0;
    // Full saturation and value make the hues 0 and 180 differ in red, 1 against 0. With zero
    // saturation both components would have the same red value and the last check could not tell
    // them apart.
    par_saturation = 1;
    par_value = 1;
    run(unknot_command, {"unknot", "10"});
    ASSERT_EQ(number_of_components, 2);
    EXPECT_EQ(links[0].first, 0);
    EXPECT_EQ(links[0].last, 79);
    EXPECT_EQ(links[1].first, 80);
    EXPECT_EQ(links[1].last, 89);
    // The new component closes on its own first bead, 80, and not on bead 0.
    EXPECT_EQ(next_bead[89], 80);
    EXPECT_DOUBLE_EQ(par_hue_incr, 180.0);  // two components: half the colour circle apart
    EXPECT_NE(links[0].colour[0], links[1].colour[0]);
}

TEST_F(ConstructionTest, LinesRunAlongTheirStepAndContinueFromTheStoredStart) {
    // Without arguments the line has 15 beads, one unit apart along z, and starts at the origin.
    run(line_command, {"line"});
    ASSERT_EQ(number_of_beads, 15);
    EXPECT_EQ(links[0].closed, 0);
    for (int b = 0; b < 15; b++) expect_at(b, 0, 0, b);
    run(line_command, {"line"});  // the short forms leave the stored start alone
    expect_at(14, 0, 0, 14);

    // Eleven beads over a length of 10 give a step of 1, so bead b lands at x = b.
    run(line_command, {"line", "from", "0", "0", "0", "to", "10", "0", "0", "beads", "11"});
    ASSERT_EQ(number_of_beads, 11);
    for (int b = 0; b < 11; b++) expect_at(b, b, 0, 0);
    EXPECT_DOUBLE_EQ(line_start[0], 11);  // one step beyond the last bead

    // The end point is stored even though no line is built, so a later command can use it.
    run(line_command, {"line", "to", "5", "5", "5"});  // no "from" in this line: nothing built
    EXPECT_EQ(number_of_beads, 11);
    EXPECT_DOUBLE_EQ(line_end[1], 5);

    // Trimming takes 1 off each end, leaving 1 to 9; nine beads then again lie one unit apart.
    run(line_command, {"line", "from", "0", "0", "0", "to", "10", "0", "0", "trim", "1", "beads", "9"});
    expect_at(0, 1, 0, 0);
    expect_at(8, 9, 0, 0);

    // The bead count set here carries over to the next line, where the middle of three beads from
    // (2, 0, 0) to (2, 4, 0) is (2, 2, 0).
    run(line_command, {"line", "beads", "3"});
    run(line_command, {"line", "2", "0", "0", "2", "4", "0"});
    expect_at(1, 2, 2, 0);
}

TEST_F(ConstructionTest, CirclesTakeTheirSizeCentreAndPlaneFromTheArguments) {
    // The sign gives the direction and the magnitude the number of beads; bead 0 stays at the
    // default radius 8.25 on the x axis.
    run(unknot_command, {"unknot", "-40"});
    ASSERT_EQ(number_of_beads, 40);
    expect_at(0, 8.25, 0, 0);
    EXPECT_LT(location[1][1], 0);  // runs the other way round

    run(unknot_command, {"unknot", "8", "2", "0", "0", "0"});  // a zero normal: all at the centre
    for (int b = 0; b < 8; b++) expect_at(b, 0, 0, 0);

    run(unknot_command, {"unknot", "8", "1", "1", "0", "0"});  // normal along x: the y-z plane
    for (int b = 0; b < 8; b++) EXPECT_NEAR(location[b][0], 0, 1e-12);

    struct Grid {
        int size, index;
        double x, y;
    };
    // Cells are one unit apart, numbered row by row and centred on the origin. Size 3 has its
    // middle cell at index 4 and its corners at -1 and 1; size 4 starts at -(4 - 1)/2 = -1.5.
    for (const Grid& g : {Grid{3, 4, 0, 0}, Grid{3, 0, -1, -1}, Grid{3, 8, 1, 1}, Grid{4, 0, -1.5, -1.5}}) {
        run(unknot_command, {"unknot", "12", "0.25", "grid", std::to_string(g.size), std::to_string(g.index), "0",
                             "0", "1"});
        double c[3];
        centre_of(0, c);
        EXPECT_NEAR(c[0], g.x, 1e-12) << g.size << " " << g.index;
        EXPECT_NEAR(c[1], g.y, 1e-12) << g.size << " " << g.index;
        EXPECT_NEAR(c[2], 0, 1e-12);
    }
}

TEST_F(ConstructionTest, TorusLinksAreOneCurveTurnedAndMirrorsNegateZ) {
    // 2 and 4 have the common divisor 2, so this is a link of two components, which share the 80
    // beads as 40 each.
    run(torus_command, {"torus", "2", "4"});
    ASSERT_EQ(number_of_components, 2);
    ASSERT_EQ(links[1].first, 40);
    for (int i = 0; i < 40; i++) {  // the second component is the first turned by 90 degrees about z
        // A quarter turn about z takes (x, y) to (-y, x) and leaves z as it is.
        expect_at(40 + i, -location[i][1], location[i][0], location[i][2]);
    }

    run(torus_command, {"torus", "2", "3"});
    // The heights are copied because the mirrored knot overwrites the same beads.
    std::vector<double> z;
    for (int b = 0; b < 80; b++) z.push_back(location[b][2]);
    run(torus_command, {"torus", "-2", "3"});
    for (int b = 0; b < 80; b++) EXPECT_NEAR(location[b][2], -z[b], 1e-12);
    EXPECT_STREQ(knot_name, "torus knot (-2, 3)");

    // With a tube radius of 0 the beads have no height and stay at distance 8.25 from the axis.
    run(torus_command, {"torus", "2", "3", "80", "8.25", "0"});  // flat: the circle of radius R
    for (int b = 0; b < 80; b++) {
        EXPECT_NEAR(std::hypot(location[b][0], location[b][1]), 8.25, 1e-12);
        EXPECT_NEAR(location[b][2], 0, 1e-12);
    }

    // A count of 0 lets the program choose the number of beads, 24 for this knot, and -1 returns
    // to the usual 80.
    run(torus_command, {"torus", "2", "3", "0"});
    EXPECT_EQ(number_of_beads, 24);
    run(torus_command, {"torus", "2", "3", "-1"});
    EXPECT_EQ(number_of_beads, 80);
}

TEST_F(ConstructionTest, TorusKnotsAreNumberedByCrossingNumber) {
    // With p no larger than q the crossing number is q (p - 1), and equal numbers are ordered by
    // p. So {2, 6} comes before {3, 3}, both with 6 crossings, and {2, 8} before {3, 4}, both with
    // 8. The table starts at N = 2.
    const int expected[][2] = {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 3}, {2, 7}, {2, 8}, {3, 4},
                               {2, 9}, {2, 10}, {3, 5}, {2, 11}, {2, 12}, {3, 6}, {4, 4}, {2, 13}};
    for (int k = 0; k < 17; k++) {
        int p = 0, q = 0;
        torus_knot_by_crossing_number(k + 2, &p, &q);
        EXPECT_EQ(p, expected[k][0]) << "N = " << k + 2;
        EXPECT_EQ(q, expected[k][1]) << "N = " << k + 2;
    }
    int p = 0, q = 0;
    torus_knot_by_crossing_number(1, &p, &q);
    // Packing both values into one number checks them at once: 11 stands for p = 1 and q = 1.
    EXPECT_EQ(p * 10 + q, 11);
    EXPECT_EQ(torus_xing(2, 3), 3);
    EXPECT_EQ(torus_xing(3, 4), 8);

    testing::internal::CaptureStdout();
    // The seventh entry is (3, 3), which has three components because both numbers share the
    // divisor 3.
    construct_torus_knot_N(7, &p, &q);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(p * 10 + q, 33);
    EXPECT_EQ(number_of_components, 3);
    // Each component gets 3 * 3 + 3 + 3 + 10 = 25 beads, 75 in all.
    EXPECT_EQ(number_of_beads, 3 * (3 * 3 + 3 + 3 + 10));
}

TEST(TorusNumbering, TheSearchAgreesWithCountingPairByPairAndIsFastAtTheTop) {
    // the enumeration written out: crossing numbers upward, p upward within each
    int N = 2;
    // For c crossings q is c / (p - 1), which has to be whole and no smaller than p. For c = 6
    // this accepts (2, 6) and (3, 3) and drops (4, 2), the same knot as (2, 4) with its numbers
    // exchanged.
    for (int c = 2; N <= 5000; c++)
        for (int p = 2; p <= c + 1 && N <= 5000; p++)
            if (c % (p - 1) == 0 && c / (p - 1) >= p) {
                int gp = 0, gq = 0;
                torus_knot_by_crossing_number(N, &gp, &gq);
                // Each c contributes at least the pair (2, c), so q stays near 5000 at most, and
                // the factor 100000 keeps p and q apart.
                ASSERT_EQ(gp * 100000 + gq, p * 100000 + c / (p - 1)) << "N = " << N;
                N++;
            }
    int p = 0, q = 0;
    // The largest 32-bit int is far too big to count up to pair by pair, so only the order of p
    // and q is checked.
    torus_knot_by_crossing_number(2147483647, &p, &q);
    EXPECT_GE(p, 2);
    EXPECT_LE(p, q);
}

TEST_F(ConstructionTest, LissajousKnotsFollowTheProfileCosine) {
    // The three frequencies are followed by two phases. The third phase is left out and counts as
    // 0, so z starts at the full amplitude 8.25.
    run(lissajous_command, {"lissa", "3", "2", "7", "0.1", "0.7"});
    ASSERT_EQ(number_of_beads, 80);
    expect_at(0, 8.25 * std::cos(0.1), 8.25 * std::cos(0.7), 8.25);

    // With equal frequencies and no phases the three coordinates agree at each bead, so z serves
    // as the expected value for x and y.
    run(lissajous_command, {"lissa", "2", "2", "2"});  // equal frequencies: a segment of the diagonal
    for (int b = 0; b < 80; b++) expect_at(b, location[b][2], location[b][2], location[b][2]);
    EXPECT_EQ(links[0].closed, 1);

    // Function 2 takes only the two values plus and minus the amplitude, which is why the absolute
    // value is compared. The setting made through the torus command acts on Lissajous knots too.
    run(torus_command, {"torus", "function", "2"});
    run(lissajous_command, {"lissa", "3", "2", "7", "0.1", "0.7"});
    for (int b = 0; b < 80; b++)
        for (int k = 0; k < 3; k++) EXPECT_DOUBLE_EQ(std::fabs(location[b][k]), 8.25) << b;

    set_torus_cos_sin_function(0);
    run(two_mode_lissajous_command, {"2lissa", "1", "2", "3", "4", "0", "0", "0.5", "12"});
    ASSERT_EQ(number_of_beads, 12);
    // Each coordinate averages two cosines. At t = 0 those of x and y are both 1, while the phase
    // 0.5 shifts one of the pair for z.
    expect_at(0, 8.25, 8.25, 0.5 * 8.25 * (std::cos(0.5) + 1));
}

TEST_F(ConstructionTest, HopfFibresAreFiniteAndThePoleIsRefused) {
    run(hopf_command, {"hopf", "90", "0"});
    ASSERT_EQ(number_of_beads, 80);
    // the fibre over the equator: bead 0 at t = 0 is 2 (sin 45, 0, cos 45)
    expect_at(0, 2 * std::sin(M_PI / 4), 0, 2 * std::cos(M_PI / 4));
    // The position is copied out because location would change if the refused command wrote to it.
    std::vector<double> before(location[0], location[0] + 3);

    // At angle 0 with the default 80 beads the fibre would pass through the pole of the
    // projection, so nothing is built.
    const std::string out = run(hopf_command, {"hopf", "0", "0", "1"});
    EXPECT_NE(out.find("projection pole"), std::string::npos);
    ASSERT_EQ(number_of_beads, 80);  // the knot is as it was
    expect_at(0, before[0], before[1], before[2]);

    par_Ntorus = 10;  // not a multiple of 4: the fibre over the pole stays finite
    run(hopf_command, {"hopf", "0", "0", "1"});
    EXPECT_EQ(number_of_beads, 10);
    for (int b = 0; b < 10; b++)
        for (int k = 0; k < 3; k++) EXPECT_TRUE(std::isfinite(location[b][k]));
}

TEST_F(ConstructionTest, TheTourVisitsTheNearestUnusedBeadNext) {
    // The beads lie out of order on a line. Starting from bead 0 the nearest unused one is at 1,
    // then 2, 3, 4, 5, and the far one at 10 comes last.
    const double xs[] = {0, 5, 1, 4, 2, 3, 10};
    number_of_beads = number_of_components = 0;
    for (int b = 0; b < 7; b++) location[b][0] = xs[b], location[b][1] = location[b][2] = 0;
    add_new_component(7, 1);
    run(tsp_command, {"tsp"});
    const double tour[] = {0, 1, 2, 3, 4, 5, 10};
    for (int b = 0; b < 7; b++) expect_at(b, tour[b], 0, 0);
    // The tour only reorders beads, so the component still ends at bead 6.
    EXPECT_EQ(links[0].last, 6);
}

TEST(NameFormats, OnlyOneIntegerConversionIsAccepted) {
    struct Case {
        const char* format;
        bool ok;
    };
    // Flags, width and hexadecimal are allowed, and a doubled percent sign is plain text, so x%%%d
    // has one conversion. Refused are formats that need another argument type (%s, %ld, %n), more
    // than one argument (%d%d, %*d), or none at all (%%), and one that ends in a lone percent
    // sign.
    const Case cases[] = {{"ring%d", true}, {"c%02d", true}, {"x%%%d", true}, {"%-4x", true},
                          {"%s", false},    {"%d%d", false}, {"%ld", false},  {"%*d", false},
                          {"100%", false},  {"%%", false},   {"%n", false}};
    for (const Case& c : cases) EXPECT_EQ(is_single_integer_format(c.format), c.ok) << c.format;
}

}  // namespace

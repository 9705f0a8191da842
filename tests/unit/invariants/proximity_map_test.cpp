// The proximity map: its measures, the packed matrix and its refresh, the bead limit, the ramps and the
// chosen pair.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "invariants/proximity_map.h"
#include "support/complaints.h"
#include "support/files.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

using namespace knot_fixture;

namespace {

// every setting of the map back at its default, and no matrix
void reset_map() {
    // These settings are globals that outlive a test, so a test that changes one would otherwise
    // alter the distances or colours seen by the next.
    map_mode = 1;
    max_nbeads_allowed = 1500;
    map_clip_distance = 20.0;
    map_hue_start = 0;
    map_hue_range = 258.0;
    map_heat_step = 0.2;
    map_heat_steps = 9;
    map_heat_centre = 8.0;
    map_heat_width = 2.5;
    map_select_heatmap(0);
    map_init_pair();
}

// The reset runs on both sides of each test: before, so that expected numbers can rely on the
// defaults, and after, so that nothing changed here reaches tests outside this fixture.
class ProximityMap : public testing::Test {
protected:
    void SetUp() override { reset_map(); }
    void TearDown() override { reset_map(); }
};

TEST_F(ProximityMap, PairIsMarkedOnlyWhileAskedForAndNamingBeadsOfTheKnot) {
    struct Case {
        const char* what;
        bool asked;
        int beads, a, b;
        bool drawable;
    };
    // A pair needs the request flag, at least four beads, and both numbers within 0 to beads - 1.
    // With six beads the last valid number is 5, so the pair 2 and 6 fails by one, as can happen
    // when the knot shrinks after the choice.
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

TEST_F(ProximityMap, MeasuresOfEachMode) {
    // two strands of two beads each (closed components of 2 run back along themselves): the first from the
    // origin along x, the second above it; edges are measured from beads 0 and 2, angles at beads 1 and 3
    // (their vectors come from the previous beads)
    struct Case {
        const char* what;
        int mode;
        std::vector<double> second_from, second_to;
        double expected;
    };
    // Both angle cases put beads 1 and 3 exactly 5 apart, so only the strand directions decide
    // between 0 and 5. In the lattice case the gaps 0.6, 2.4 and 4 become 1, 2 and 4 before they
    // are added, giving 7.
    const Case cases[] = {
        {"edges: the gap between the segments", 1, {0, 0, 5}, {1, 0, 5}, 5.0},
        {"edges: collinear segments, the gap between their ends", 1, {3, 0, 0}, {4, 0, 0}, 2.0},
        {"edges: skew segments, closest inside both", 1, {0.5, -1, 3}, {0.5, 1, 3}, 3.0},
        {"beads: the Euclidean distance", 2, {0.6, 0, 4}, {1, 0, 4}, std::sqrt(0.36 + 16)},
        {"lattice: the rounded coordinate gaps added", 4, {0.6, 2.4, 4}, {1, 0, 4}, 1 + 2 + 4},
        {"angle: parallel strands count as touching", 8, {0, 0, 5}, {1, 0, 5}, 0.0},
        {"angle: perpendicular strands keep their distance", 8, {1, -1, 5}, {1, 0, 5}, 5.0},
        {"an unknown mode measures nothing", 3, {0, 0, 5}, {1, 0, 5}, 0.0},
    };
    // Collects complaints raised while the cases run, so that the unknown mode is shown to return
    // 0 silently.
    ComplaintCollector complaints;
    for (const Case& c : cases) {
        make_knot({{{{0, 0, 0}, {1, 0, 0}}, true}, {{c.second_from, c.second_to}, true}});
        map_mode = c.mode;
        const int a = c.mode == 8 ? 1 : 0, b = c.mode == 8 ? 3 : 2;
        EXPECT_NEAR(map_distance(a, b), c.expected, 1e-12) << c.what;
        EXPECT_NEAR(map_distance(b, a), c.expected, 1e-12) << c.what << " (either order)";
    }
    EXPECT_TRUE(complaints.seen().empty()) << "no measure is a complaint";
    // Rounding comes before adding: 0.4, 1.6 and 2.5 give 0 + 2 + 3 = 5, while rounding halves to
    // even would give 4.
    double p[3] = {0.4, -1.6, 2.5}, q[3] = {0, 0, 0};
    EXPECT_EQ(lattice_distance(p, q), 0 + 2 + 3) << "each gap rounded to the nearest integer, halves away from 0";
}

TEST_F(ProximityMap, RefreshFillsThePackedHalfAsTheMeasuresSay) {
    make_knot({chain(3, 0, true)});
    const int size_before = pmap_size;
    map_refresh();
    EXPECT_EQ(pmap_size, size_before) << "three beads leave the map untouched";

    make_knot({chain(4, 0, true)});
    map_refresh();
    ASSERT_EQ(pmap_size, 4);
    // The matrix is symmetric, so only the entries with i <= j are stored, diagonal included:
    // n(n+1)/2 of them, which is 10 for four beads, with the last at index 9.
    EXPECT_EQ(pmap_index(4, 3, 3), 9) << "four beads fill 10 entries";

    // a knot large enough for the workers, in every mode: each entry is the measure (rounded to single
    // precision but for the angle), and the diagonal is 0
    make_example(ExampleKnot::random_polygon, 301, 7);
    for (int mode : {1, 2, 4, 8}) {
        map_mode = mode;
        map_refresh();
        ASSERT_EQ(pmap_size, 301);
        // Mismatches are counted and checked once per mode, since an expectation for each of the
        // 45451 entries could flood the output.
        int wrong = 0;
        for (int i = 0; i < 301; i++)
            for (int j = i; j < 301; j++) {
                const double d = map_distance(i, j);
                // The comparison below is exact, so the expected value must go through the same
                // narrowing to float as the stored one; mode 8 entries keep full double precision.
                const double want = i == j ? 0.0 : mode == 8 ? d : static_cast<double>(static_cast<float>(d));
                if (pmap_distance[pmap_index(301, i, j)] != want) wrong++;
            }
        EXPECT_EQ(wrong, 0) << "mode " << mode;
    }
}

TEST_F(ProximityMap, ACountPastTheLimitIsReportedOnceUntilItChanges) {
    max_nbeads_allowed = 10;
    const std::string limit = "only allowing 10 but you have 12, use `map nbeads NEWMAX' to increase limit\n";
    make_knot({chain(12, 0, true)});
    EXPECT_NE(printed([] { map_refresh(); }).find(limit), std::string::npos);
    EXPECT_EQ(printed([] { map_refresh(); }), "") << "the same count again is silent";
    make_knot({chain(11, 0, true)});
    EXPECT_NE(printed([] { map_refresh(); }).find("you have 11"), std::string::npos) << "another count reports";
    // Going back to 12 reports again, although 12 was reported before: only the most recently
    // reported count is compared, and that is now 11.
    make_knot({chain(12, 0, true)});
    EXPECT_NE(printed([] { map_refresh(); }).find(limit), std::string::npos);
    make_knot({chain(8, 0, true)});
    EXPECT_EQ(printed([] { map_refresh(); }), "");
    EXPECT_EQ(pmap_size, 8) << "within the limit the map is made";
}

TEST_F(ProximityMap, AMatrixForAnotherBeadCountIsRefreshedBeforeUse) {
    make_knot({chain(10, 0, true)});
    map_refresh();
    map_draw_pair = true;
    // Bead 9 is the last of ten and does not exist in the knot of six made next, so a pair kept
    // across the change would point past the end.
    map_cylinderA = 9;
    make_knot({chain(6, 0, true)});
    // map_refresh is not called for the new knot; the check itself notices that the size differs
    // and rebuilds the matrix, so callers can read it once this returns true.
    EXPECT_TRUE(map_matrix_current());
    EXPECT_EQ(pmap_size, 6);
    EXPECT_FALSE(map_draw_pair) << "a new size clears the pair";
    make_knot({chain(3, 0, true)});
    EXPECT_FALSE(map_matrix_current()) << "too few beads for a map: the old one is not read";
}

TEST_F(ProximityMap, FilesHoldTheFullSquare) {
    // The process number in the name keeps test programs running at the same time out of each
    // other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nodarium_pmap_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    make_example(ExampleKnot::trefoil, 40);
    map_refresh();
    // No extension here, because the CSV writer appends .csv itself, while the image writer
    // further down uses its file name as given.
    const std::string csv = (folder / "square").string();
    EXPECT_EQ(printed([&] { map_output_to_csv(csv.c_str(), 1); }),
              "edge proximity map written to file `" + csv + ".csv'\n");
    const std::vector<std::string> lines = lines_of(csv + ".csv");
    ASSERT_EQ(lines.size(), 40u);
    for (int i = 0; i < 40; i++) {
        std::vector<std::string> values;
        std::stringstream row(lines[static_cast<size_t>(i)]);
        // Values after the first may follow the comma with a space, which is dropped so that the
        // texts compare equal.
        for (std::string v; std::getline(row, v, ',');) values.push_back(v.substr(v[0] == ' ' ? 1 : 0));
        ASSERT_EQ(values.size(), 40u) << "line " << i;
        EXPECT_EQ(values[static_cast<size_t>(i)], "0.000000") << "the diagonal, line " << i;
        char want[40];
        snprintf(want, sizeof want, "%f", map_distance(i, (i + 13) % 40));
        EXPECT_EQ(values[static_cast<size_t>((i + 13) % 40)], want) << "line " << i;
    }

    // the image: bead 0 in the bottom row, each pixel the ramp's colour of its distance
    map_select_heatmap(3);
    const std::string ppm = (folder / "picture.ppm").string();
    EXPECT_EQ(printed([&] { map_imgout(ppm.c_str(), 1); }),
              "Proximity map image of size 40 by 40 written to file `" + ppm + "'\n");
    const std::string image = read_all(ppm);
    const std::string header = "P6\n40 40\n255\n";
    // The header takes 13 bytes and each pixel three, one per colour, so the file is 13 + 4800 =
    // 4813 bytes.
    ASSERT_EQ(image.size(), header.size() + 40 * 40 * 3);
    EXPECT_EQ(image.substr(0, header.size()), header);
    auto pixel = [&](int row, int column) {
        // Rows are stored from the top down, so bead i is found in row 39 - i. The casts to
        // unsigned char matter where char is signed: a full 255 would otherwise read as -1.
        const size_t at = header.size() + 3 * (static_cast<size_t>(row) * 40 + static_cast<size_t>(column));
        return std::vector<int>{static_cast<unsigned char>(image[at]), static_cast<unsigned char>(image[at + 1]),
                                static_cast<unsigned char>(image[at + 2])};
    };
    EXPECT_EQ(pixel(39, 0), (std::vector<int>{255, 0, 0})) << "bead 0 against itself, bottom left";
    double r, g, b;
    // Asks ramp 3 directly for the colour of beads 39 and 20; its green is 0 at every distance,
    // hence the fixed 0 in the expected pixel.
    map_distance_to_colour3(r, g, b, map_distance(39, 20));
    EXPECT_EQ(pixel(0, 20), (std::vector<int>{static_cast<int>(std::lround(r * 255)), 0,
                                              static_cast<int>(std::lround(b * 255))}))
        << "the top row is the last bead";
    std::filesystem::remove_all(folder);
}

TEST_F(ProximityMap, Ramps) {
    struct Case {
        const char* what;
        int ramp;
        double distance;
        double r, g, b;
    };
    // The expected colours rest on the defaults set by reset_map. Ramps 0 and 1 fade out at the
    // clip distance 20, so distance 10 gives 1 - 10/20 = 0.5. Ramp 3 uses bands 0.2 wide: 0.45
    // falls in band 2, giving blue 2/9 and red 7/9; band 9 is pure blue, and from 2.0 on all is
    // black. The distance 1e30 gives a band number too large for an int. Ramp 4 peaks at 8 and
    // reaches black 2.5 away, at 10.5.
    const Case cases[] = {
        {"0: red at distance 0", 0, 0, 1, 0, 0},
        {"0: black at the clipping distance", 0, 20, 0, 0, 0},
        {"1: white at 0", 1, 0, 1, 1, 1},
        {"1: mid grey half way", 1, 10, 0.5, 0.5, 0.5},
        {"1: black at the clipping distance and beyond", 1, 25, 0, 0, 0},
        {"3: red at 0", 3, 0, 1, 0, 0},
        {"3: a band of its own every 0.2", 3, 0.45, 7.0 / 9, 0, 2.0 / 9},
        {"3: blue at 1.8", 3, 1.8, 0, 0, 1},
        {"3: still blue just short of 2", 3, 1.999, 0, 0, 1},
        {"3: black from 2", 3, 2.0, 0, 0, 0},
        {"3: black far away", 3, 1e30, 0, 0, 0},
        {"4: brightest red at the centre distance", 4, 8, 1, 0, 0},
        {"4: black a half width away", 4, 10.5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(map_select_heatmap(c.ramp));
        // Starting below any valid colour makes a channel that was never written fail.
        double r = -1, g = -1, b = -1;
        map_distance_to_colour(r, g, b, c.distance);
        EXPECT_NEAR(r, c.r, 1e-9) << c.what;
        EXPECT_NEAR(g, c.g, 1e-9) << c.what;
        EXPECT_NEAR(b, c.b, 1e-9) << c.what;
    }
    // Ramp 4 is still selected from the last case, which is what the final check relies on.
    EXPECT_FALSE(map_select_heatmap(5));
    EXPECT_FALSE(map_select_heatmap(-1));
    EXPECT_EQ(map_heatmap, 4) << "a refused ramp keeps the current one";
}

}  // namespace

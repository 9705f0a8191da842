// The crossing list and what is read from it: crossings of torus knots and links, the linking numbers
// of the exact pair formula, the two pair finders agreeing, the chains along each edge, the record files
// of the codes, the point-list Gauss code, and the crossing marks of knot letters.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "command/decoder.h"
#include "foundation/files.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "invariants/acn.h"
#include "invariants/bridges.h"
#include "invariants/crossing_finder.h"
#include "invariants/crossings.h"
#include "invariants/dowker.h"
#include "invariants/gauss_code.h"
#include "invariants/letter_marks.h"
#include "invariants/linking.h"
#include "model/arrays.h"
#include "support/files.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

namespace fs = std::filesystem;
using namespace knot_fixture;

namespace {

class Crossings : public testing::Test {
protected:
    void SetUp() override {
        commandDispatch::addDispatches();
        make_knot({}, 1000);  // room for the constructions
    }
};

TEST_F(Crossings, TorusLinksLinkMinusHalfTheirCrossings) {
    run("torus 2 4");
    EXPECT_EQ(printed([] { linkingNumberGeneral(); }), "0, 1: -2.000000\n");
    for (int k = 1; k <= 4; k++) {
        char line[40];
        snprintf(line, sizeof line, "torus 2 %d", 2 * k);
        run(line);
        ASSERT_EQ(number_of_components, 2);
        char want[80];
        snprintf(want, sizeof want, "linking number of #0 with #1 is %d\n", -k);
        EXPECT_EQ(run("lnknum 0 1"), std::string(want) + "writhe is " + std::to_string(-2 * k) + "\n") << line;
        const std::string general = printed([] { linkingNumberGeneral(); });
        double lk = 0;
        ASSERT_EQ(sscanf(general.c_str(), "0, 1: %lf", &lk), 1);
        EXPECT_NEAR(lk, -k, 1e-6) << line;
    }
    run("torus 2 3");
    EXPECT_EQ(printed([] { linkingNumberGeneral(); }), "");  // one component: no pair
}

TEST_F(Crossings, TheLinkingTableHoldsTwiceTheLinkingNumbersAndBothMethodsAgree) {
    run("torus 2 6");
    ASSERT_TRUE(is_a_valid_link());
    for (bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "new method" : "old method");
        use_new_linking_method = fast;
        const LinkingTable t = linking_table();
        ASSERT_EQ(t.components, 2);
        EXPECT_EQ(t.at(0, 1), -6) << "twice the linking number";
        EXPECT_EQ(t.at(0, 0) + t.at(1, 1), 0) << "the components of this link do not cross themselves";
        if (!fast) {
            EXPECT_EQ(t.writhe, -6);
        }
        EXPECT_EQ(lnknum, nullptr) << "the table is only lent to the crossing pass";
        EXPECT_FALSE(fast_linking_number);
    }
    use_new_linking_method = false;
    bool valid = false;
    EXPECT_EQ(diagram_writhe(&valid), -6);
    EXPECT_TRUE(valid);
    EXPECT_EQ(lktwwr_hack_wr, -6);
    make_knot({});
    EXPECT_EQ(diagram_writhe(&valid), 0);
    EXPECT_FALSE(valid);
}

TEST_F(Crossings, FineTorusKnotsHaveTheirCrossingNumber) {
    for (auto [p, q] : {std::pair{3, 4}, std::pair{2, 5}, std::pair{2, 3}}) {
        run(("torus " + std::to_string(p) + " " + std::to_string(q)).c_str());
        ASSERT_EQ(number_of_beads, 80);
        const int want = q * (p - 1);
        EXPECT_EQ(compute_xings(), want) << p << "," << q;
        EXPECT_EQ(std::abs(writhe), want) << p << "," << q;
        free_xings();
        const double z[3] = {0, 0, 1};
        EXPECT_EQ(brute_force_xing_number_aux(z), want) << "the z count agrees with the list";
    }
}

TEST_F(Crossings, ACrossingThroughABeadIsOneCrossing) {
    run("torus 2 3");  // beads 20 and 60 lie on one vertical line
    compute_xings();
    int through = 0;
    for (const Xing* x = head_xing; x; x = x->next)
        if ((x->over_edge == 20 || x->over_edge == 19) && (x->under_edge == 60 || x->under_edge == 59)) through++;
        else if ((x->over_edge == 60 || x->over_edge == 59) && (x->under_edge == 20 || x->under_edge == 19)) through++;
    EXPECT_EQ(through, 1);
    EXPECT_EQ(xing_count, 3);
    free_xings();

    // a strand through two beads of a rectangle and a strand through the middle of two of its edges:
    // four crossings, one for each bead passed, none twice
    make_knot({{{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 4, 0}, {0, 4, 0}}, true},
               {{{2, -1, 1}, {2, 5, 1}, {3, 5, 1}, {3, -1, 1}}, true}});
    EXPECT_EQ(compute_xings(), 4);
    for (const Xing* x = head_xing; x; x = x->next) EXPECT_GE(x->over_edge, 6);
    EXPECT_EQ(writhe, 0);
    free_xings();
}

TEST_F(Crossings, EqualDepthsPutTheHigherBeadOverAndCrossingsAtOnePlaceChainAsTheMovedBeadsLie) {
    // a long edge crossed at its middle by two edges of another component that meet there
    make_knot({{{{-2, 0, 0}, {2, 0, 0}, {2, 5, 0}, {-2, 5, 0}}, true},
               {{{0, -1, 0}, {0, 0, 0}, {1, 1, 0}, {-1, 1, 0}}, true}});
    compute_xings();
    ASSERT_GE(xing_count, 1);
    for (const Xing* x = head_xing; x; x = x->next) EXPECT_GT(x->over_edge, x->under_edge) << "equal depth";
    free_xings();

    // two crossings at the very same place of edge 0, with two edges that lie on one line: along edge 0
    // (running to +x) the one of the lower beads comes first, as bead k lies moved by ε·(k, k²)
    make_knot({{{{-2, 0, 0}, {2, 0, 0}, {2, 5, 0}, {-2, 5, 0}}, true},
               {{{0, -1, 1}, {0, 1, 1}, {5, 1, 1}, {5, -1, 1}}, true},
               {{{0, -1, 2}, {0, 1, 2}, {-5, 1, 2}, {-5, -1, 2}}, true}});
    compute_xings();
    const Xing* first = first_xing_this_edge[0];
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->next_on_under, nullptr);
    EXPECT_EQ(first->under_pos, first->next_on_under->under_pos);
    EXPECT_EQ(first->over_edge, 4);
    EXPECT_EQ(first->next_on_under->over_edge, 8);
    free_xings();
}

TEST_F(Crossings, TheSweepFindsTheListOfEveryPairInItsOrder) {
    // random closed walks, several components: both finders give the same pairs in the same order
    sRandSimple(22);
    for (int trial = 0; trial < 5; trial++) {
        std::vector<Part> parts;
        for (int c = 0; c < 3; c++) {
            Part part{{}, true};
            for (int b = 0; b < 60 + 20 * trial; b++) part.beads.push_back({rand_real(-5, 5), rand_real(-5, 5), rand_real(-5, 5)});
            parts.push_back(part);
        }
        make_knot(parts, 1000);
        std::vector<xing_finder::Range> ranges;
        for (int c = 0; c < number_of_components; c++) ranges.push_back({links[c].first, links[c].last, true});
        const double (*p)[3] = location;
        std::vector<std::tuple<int, int, int, int>> all, swept;
        xing_finder::each_overlapping_pair_all(ranges.data(), number_of_components, p,
                                               [&](int i, int ci, int j, int cj) { all.emplace_back(i, ci, j, cj); });
        xing_finder::SweepScratch s;
        xing_finder::each_overlapping_pair_sweep(ranges.data(), number_of_components, p, s,
                                                 [&](int i, int ci, int j, int cj) { swept.emplace_back(i, ci, j, cj); });
        EXPECT_EQ(all, swept) << "trial " << trial;
        EXPECT_GT(all.size(), 0u);
    }
}

TEST_F(Crossings, ProjectionsOtherThanZAreLeftAloneHeadless) {
    run("torus 2 3");
    const auto graphics = doing_graphics;
    doing_graphics = false;
    EXPECT_EQ(run("dowker projection x"), " *** only settable in graphics mode\ncurrent xing projection is: z\n");
    EXPECT_EQ(xing_projection, 4);
    // the x map turns (X, Y, Z) into (Z, Y, -X): the projection along x has crossings too
    xing_projection = 1;
    xing_projection2 = 0;
    EXPECT_GT(compute_xings(), 0);
    free_xings();
    xing_projection = 4;
    xing_projection2 = 2;
    bool ok = false;
    const auto points = xingList(&ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].location.x, -8.25);
    EXPECT_EQ(points[1].sign, -1);
    doing_graphics = graphics;
    make_knot({chain(5)});
    EXPECT_EQ(printed([&] { EXPECT_TRUE(xingList(&ok).empty()); }), " *** component #0 is not closed\n");
    EXPECT_FALSE(ok);
}

TEST_F(Crossings, CodeAndCrossingFilesHoldWhatTheCommandsWrote) {
    char pattern[] = "/tmp/nd-xing-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    fs::current_path(root);
    push_path_entry(first_write_path_entry, ".");
    run("torus 2 3");
    run("dowker open");
    run("dowker");
    run("dowker");
    run("dowker close");
    EXPECT_EQ(read_all(root / "dowker_knot.txt"), "-4 -6 -2 \n-4 -6 -2 \n");
    EXPECT_EQ(read_all(root / "crossings_knot.txt"), "3 3 \n");
    EXPECT_EQ(read_all(root / "orient_knot.txt"), "-1 -1 -1 \n-1 -1 -1 \n");
    EXPECT_EQ(run("crossing out"), "crossing info written to file `out.txt'\n");
    const auto lines = lines_of(root / "out.txt");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "80 1");
    EXPECT_EQ(lines[2], "1 0 20 60 0.000000 0.000000 -8.250000 0.000000 -0.231772 -1");
    // a Gauss record file, with a dummy line for a diagram without crossings
    run("gauss noblank on");
    EXPECT_EQ(run("gauss open g"), "writing extended gauss codes to the file `g.egc'\n");
    run("gauss");
    run("unknot");
    run("gauss");
    EXPECT_EQ(run("gauss close"), "wrote extended gauss codes to the file `g.egc'\n");
    EXPECT_EQ(read_all(root / "g.egc"), "a1-b2-a3-b1-a2-b3-\na1+b1+\n");
    run("gauss noblank off");
    // the code written to a file of its own
    run("torus 2 3");
    EXPECT_EQ(run("dowker code"), "-4 -6 -2 \nDowker code written to file `code'\n");
    EXPECT_EQ(read_all(root / "code"), "80 1\nfound 3 crossings using `z' projection\n-4 -6 -2 \n");
    fs::current_path("/");
    fs::remove_all(root);
}

TEST_F(Crossings, FindXingGivesTheTablesPositionOfACrossing) {
    run("torus 2 3");
    double x = 0, y = 0;
    ASSERT_TRUE(find_xing(1, &x, &y));
    EXPECT_DOUBLE_EQ(x, -8.25);  // the table's line of crossing 1
    EXPECT_NEAR(y, 0, 1e-9);
    EXPECT_FALSE(find_xing(3, &x, &y)) << "three crossings, numbered from 0";
    make_knot({});
    EXPECT_FALSE(find_xing(0, &x, &y));
}

TEST_F(Crossings, ValidityRefusesShortComponentsAndManyComponentsOnlyPrintTotals) {
    make_knot({{{{0, 0, 0}, {1, 0, 0}}, true}});
    EXPECT_EQ(printed([] { EXPECT_FALSE(is_a_valid_link()); }), " *** component #0 has too few vertices\n");
    make_knot({{{{0, 0, 0}, {1, 0, 0}}, false}});
    EXPECT_EQ(printed([] { EXPECT_FALSE(is_a_valid_link()); }), " *** component #0 is not closed\n");
    make_knot({{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true}});
    EXPECT_TRUE(is_a_valid_link());

    // 28 triangles: no table on the console, but the file has a line per component
    std::vector<Part> triangles;
    for (int c = 0; c < 28; c++) triangles.push_back({{{3.0 * c, 0, 0}, {3.0 * c + 1, 0, 0}, {3.0 * c, 1, 0}}, true});
    printed([] { allocate_components(40, 1); });  // more than the fixture's own 20
    make_knot(triangles, 200);
    char pattern[] = "/tmp/nd-lnk-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    fs::current_path(root);
    push_path_entry(first_write_path_entry, ".");
    EXPECT_EQ(run("lnknum table"), "total linking numbers are 0 (signed) and 0 (unsigned)\nwrithe is 0\n");
    const auto lines = lines_of(root / "table");
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[0].size(), 27u * 2);  // 27 zeros, each "0 "
    EXPECT_EQ(lines[27], "");
    fs::current_path("/");
    fs::remove_all(root);
}

// the labels of each code go to the receiver the code commands install: one per crossing, the under
// passage's label (negated) and the over passage's, one odd and one even
std::vector<CrossingLabel> labels_seen;
bool sums_seen = false;
void record_labels(const std::vector<CrossingLabel>& labels, const int* sums) {
    labels_seen = labels;
    sums_seen = sums != nullptr;
}

TEST_F(Crossings, EachCodeHandsItsCrossingLabelsToTheInstalledReceiver) {
    EXPECT_NE(dowker_crossing_labels, nullptr) << "the code commands install the view's receiver";
    const auto installed = dowker_crossing_labels;
    dowker_crossing_labels = record_labels;
    run("torus 2 3");
    EXPECT_EQ(run("dowker"), "-4 -6 -2 \n");
    dowker_crossing_labels = installed;
    ASSERT_EQ(labels_seen.size(), 3u);
    for (const CrossingLabel& l : labels_seen) {
        EXPECT_LT(l.first, 0);
        EXPECT_GT(l.second, 0);
        EXPECT_EQ((l.second - l.first) % 2, 1) << l.first << " " << l.second;
        EXPECT_EQ(std::abs(l.sign), 1);
    }
    EXPECT_FALSE(sums_seen) << "only the Lk = Tw + Wr form has sums";
}

TEST_F(Crossings, LocalityIsCyclic) {
    const struct {
        int a, b, n, w;
        bool local;
    } cases[] = {{5, 12, 20, 7, true}, {5, 13, 20, 7, false}, {2, 15, 20, 7, true}, {2, 14, 20, 7, false},
                 {18, 5, 20, 7, true}, {18, 6, 20, 7, false}, {10, 10, 20, 0, true}};
    for (const auto& c : cases) EXPECT_EQ(is_local(c.a, c.b, c.n, c.w), c.local) << c.a << " " << c.b;
}

TEST_F(Crossings, BridgesAndDegreesOfSimpleShapes) {
    run("torus 2 3");
    const auto before = beads();
    run("seed 5");
    const std::string out = run("abn 6 3");
    double mean = 0;
    ASSERT_EQ(sscanf(out.c_str(), "Average bridge number (6 views) is %lf", &mean), 1) << out;
    EXPECT_GE(mean, 2.0);  // a trefoil has no one-bridge diagram
    EXPECT_EQ(beads(), before);  // put back bit for bit
    EXPECT_EQ(xing_projection, 4);

    // a circle in the xy plane
    Part circle{{}, true};
    for (int b = 0; b < 24; b++) circle.beads.push_back({std::cos(b * M_PI / 12), std::sin(b * M_PI / 12), 0});
    make_knot({circle});
    const double up[3] = {0, 0, 1}, side[3] = {1, 0, 0};
    EXPECT_EQ(degree_number_in_direction(up), 0);
    EXPECT_EQ(degree_number_in_direction(side), 2);
}

TEST_F(Crossings, PointListGaussCodeUsesTheSameCrossings) {
    // the torus knot's own beads as points give the code the gauss command prints
    run("torus 2 3");
    SKnot k;
    k.filaments.emplace_back();
    for (int b = 0; b < number_of_beads; b++) k.filaments[0].emplace_back(location[b][0], location[b][1], location[b][2]);
    std::string code;
    printed([&] { code = egc(k); });
    EXPECT_EQ(code, "a1-b2-a3-b1-a2-b3-");
    // no crossings: empty, and "|" between two filaments
    SKnot two;
    two.filaments = {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{5, 0, 0}, {6, 0, 0}, {5, 1, 0}}};
    printed([&] { code = egc(two); });
    EXPECT_EQ(code, "|");
}

TEST_F(Crossings, LetterMarksGapTheUnderCrossings) {
    // a figure of eight whose one crossing lies mid-edge, the strand near t = 0 above
    Part eight{{}, true};
    for (int k = 0; k < 16; k++) {
        const double t = (k + 0.5) * M_PI / 8;
        eight.beads.push_back({4 * std::sin(t), 4 * std::sin(t) * std::cos(t), std::cos(t)});
    }
    make_knot({eight});
    compute_xings();
    ASSERT_EQ(xing_count, 1);
    const int over = head_xing->over_edge, under = head_xing->under_edge;
    free_xings();
    const std::string out = printed([] { EXPECT_EQ(calculate_bridges(nullptr, 2), 1); });
    EXPECT_EQ(bridge_marks[static_cast<size_t>(over)].type, 1) << out;
    EXPECT_EQ(bridge_marks[static_cast<size_t>(over)].other, under);
    EXPECT_EQ(bridge_marks[static_cast<size_t>(under)].type, 2);
    EXPECT_NE(out.find("Found 2 crossings."), std::string::npos) << out;  // once per passage
    int middles = 0;
    for (const BridgeMark& m : bridge_marks) middles += m.type == 3;
    EXPECT_EQ(middles, 2);

    // a crossing 0.001 apart in the projection still counts; farther it does not
    for (auto [gap, marked] : {std::pair{0.0009, 1}, std::pair{0.0011, 0}}) {
        make_knot({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true},
                   {{{0.5, -1, 1}, {0.5, -gap, 1}, {3, -1, 1}}, true}});
        char a, b, side;
        for (int bead = 0; bead < number_of_beads; bead++) velocity[bead][0] = location[bead][0], velocity[bead][1] = location[bead][1], velocity[bead][2] = 0;
        find_crossing(0, 1, 4, 5, &a, &b, &side);
        EXPECT_EQ(a != 0, marked != 0) << gap;
    }
}

}  // namespace

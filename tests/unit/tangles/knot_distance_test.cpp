// The knot-distance graph: the knot and name tables built from the two-bridge classification, reading the
// relation file, and the scripts of the neighbour, shortest-path and first-n graphs on a small relation.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/complaints.h"
#include "support/knot_distance_fixture.h"
#include "support/printed.h"
#include "tangles/vexilon/knot_distance.h"

namespace {

using namespace KnotDistance;

// Matches at position 0 only and keeps the order of the script in the global `output`, so
// comparing the result with a list checks order and number of lines as well as their text.
std::vector<std::string> lines_starting(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : output)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

// The whole line must match, not a part of it.
bool has_line(const std::string& line) { return std::find(output.begin(), output.end(), line) != output.end(); }

// Besides fractions, the table has two kinds of slot to skip: empty ones holding 0/0, such as 13
// and 15, and non-rational knots, marked by the value of q.
TEST(TwoBridgeTable, HoldsEveryTwoBridgeClassOnceWithTheTellingSlotsInPlace) {
    const int* p = p_table();
    const int* q = q_table();
    const std::vector<std::pair<int, std::pair<int, int>>> telling = {
        {0, {1, 1}}, {1, {3, 1}},  {2, {3, 2}},  {3, {5, 3}},  {4, {5, 1}},        {5, {5, 4}},
        {12, {13, 8}}, {13, {0, 0}}, {15, {0, 0}}, {16, {7, 1}}, {1502, {377, 144}}, {1503, {377, 233}}};
    for (const auto& [slot, pq] : telling) {
        EXPECT_EQ(p[slot], pq.first) << slot;
        EXPECT_EQ(q[slot], pq.second) << slot;
    }
    for (int slot : {39, 40, 48, 49, 57, 63, 70}) EXPECT_EQ(q[slot], non_rational) << slot;
    std::set<std::pair<int, int>> rational;
    // Both kinds are left out before counting; the empty slots would otherwise be reported as a
    // repeated 0/0.
    for (int k = 0; k < table_size; k++)
        if (q[k] != non_rational && !(p[k] == 0 && q[k] == 0)) {
            // The insertion reports false for a pair already present, which is what finds a
            // fraction stored in two slots.
            EXPECT_TRUE(rational.insert({p[k], q[k]}).second) << p[k] << "/" << q[k] << " twice";
            EXPECT_LE(crossing_number(p[k], q[k]), 13);
        }
    EXPECT_EQ(rational.size(), 1408u);
}

// 7/4 = [1, 1, 3] gives 5, and 5/3 = [1, 1, 2] and 5/2 = [2, 2], fractions of one knot, both give
// 4. The unknot 1/1 is the exception, with 0 rather than 1.
TEST(TwoBridgeTable, CrossingNumbersAreTheSumsOfTheContinuedFractionTerms) {
    const int cases[][3] = {{3, 1, 3}, {3, 2, 3}, {5, 3, 4}, {5, 2, 4}, {7, 4, 5}, {13, 8, 6}, {377, 144, 13}, {1, 1, 0}};
    for (const auto& c : cases) EXPECT_EQ(crossing_number(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

// A star marks the mirror image, and the command then loads the unstarred entry and reflects it. A
// fraction without a table name, like 11/8, falls back to S(p,q) and a tangle command.
TEST(KnotNames, NameTheTellingEntriesAndTheRestByTheirFraction) {
    struct Case {
        int p, q;
        const char* name;
        const char* command;  // with knot names as table entries
    };
    const Case cases[] = {{1, 1, "1/1  0.1", "load 0.1"},     {3, 2, "3/2  3.1*", "load 3.1;refl z"},
                          {5, 3, "5/3  4.1", "load 4.1"},     {7, 4, "7/4  5.2*", "load 5.2;refl z"},
                          {9, 5, "9/5  6.1*", "load 6.1;refl z"}, {11, 8, "S(11,8)", "tangle (11/8)"}};
    for (const Case& c : cases) {
        std::string name, command;
        ASSERT_TRUE(abcr_name(name, &command, flag_names, c.p, c.q)) << c.p << "/" << c.q;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(command, c.command);
        // Without flag_names the command is a tangle for every case, even one with a table name.
        ASSERT_TRUE(abcr_name(name, &command, 0, c.p, c.q));
        EXPECT_EQ(command, "tangle (" + std::to_string(c.p) + "/" + std::to_string(c.q) + ")");
    }
    std::string name;
    // This shorter overload gives the short form, with the table name in brackets.
    EXPECT_TRUE(abcr_name(name, 3, 2));
    EXPECT_EQ(name, "3/2 (3.1*)");
    // the short flag lasts one call
    EXPECT_TRUE(abcr_name(name, nullptr, 0, 3, 2));
    EXPECT_EQ(name, "3/2  3.1*");
    // the table stores 5/3 for the figure-eight knot, not 5/2
    EXPECT_FALSE(abcr_name(name, nullptr, 0, 5, 2));
}

// q is passed by reference and comes back as the stored denominator: 5/2 is found as 5/3, since 2
// * 3 = 6 is 1 mod 5. The numerator is not returned, so a caller that needs it must read it from
// the slot.
TEST(KnotNames, CheckForRationalFindsTheSlotOfAnyFractionOfTheClass) {
    bool ok = false;
    int q = 2;
    EXPECT_EQ(check_for_rational(p_table(), q_table(), 5, q, ok), 3);
    EXPECT_TRUE(ok);
    EXPECT_EQ(q, 3);
    q = -1;
    // Both signs cancel: -3/-1 is 3/1, in slot 1.
    EXPECT_EQ(check_for_rational(p_table(), q_table(), -3, q, ok), 1);
    EXPECT_TRUE(ok);
    q = 1;
    // An even numerator is a two-component link, not a knot; the search answers -1 and leaves a
    // message in the global `error`.
    EXPECT_EQ(check_for_rational(p_table(), q_table(), 2, q, ok), -1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "rational knot 2/1 not found in database");
}

// The code under test keeps its state in globals, so the fixture sets that state before each test
// and takes back what would outlive the scratch folder. Each test gets its own folder with a small
// relation, packed to full size, as the file to load.
class KnotDistanceGraph : public testing::Test {
protected:
    void SetUp() override {
        decoder = decodeLZWEFile;
        // Makes the next run read the relation file again; without it a relation loaded by an
        // earlier test would stay in use and the "data unpacked" line would be absent.
        errorAbort("");
        // A flat graph turns this off and leaves it off, so it is set again for each test.
        embed_in_3D = true;
        scratch_folder = folder.path.string();
        file = folder.write("tDistvalues3.lzwe", lzwe_file_of(packed_relation(small_relation)));
    }
    void TearDown() override {
        errorAbort("");
        scratch_folder.clear();
    }
    // Returns the success of Main and keeps its printed text in `said`. The script and the error
    // text are read from the globals `output` and `error`, which therefore belong to the latest
    // run.
    bool run(const std::vector<int>& arguments) {
        bool ok = false;
        said = printed([&] { ok = Main(arguments, file); });
        return ok;
    }
    ScratchFolder folder;
    std::string file, said;
};

TEST_F(KnotDistanceGraph, LoadsTheRelationAndRefusesAFileOfTheWrongSize) {
    ASSERT_TRUE(run({0, 0, 0}));
    EXPECT_EQ(output, std::vector<std::string>{"echo data unpacked (bindex = 282752)"});
    // The relation is symmetric: the step between slots 0 and 4 holds both ways.
    EXPECT_TRUE(one_step(0, 4));
    EXPECT_TRUE(one_step(4, 0));
    EXPECT_FALSE(one_step(0, 3));
    // loaded once: the next call does not read again
    ASSERT_TRUE(run({0, 0, 0}));
    // An empty script shows both that nothing was read and that each run starts its output afresh.
    EXPECT_TRUE(output.empty());

    // The good relation is dropped first, or the short file would never be opened.
    errorAbort("");
    // It unpacks to 1000 bytes where 282752 are required, the size of 1504 x 1504 bits.
    file = folder.write("short.lzwe", lzwe_file_of(std::vector<uint8_t>(1000, 7)));
    ComplaintCollector complaints;
    EXPECT_FALSE(run({0, 0, 0}));
    // A failed load is not remembered as loaded, so the second run tries again and a second
    // complaint is expected.
    EXPECT_FALSE(run({0, 0, 0}));
    EXPECT_EQ(complaints.seen(), (std::vector<std::string>{"!oh no! 1000 != 282752!!", "!oh no! 1000 != 282752!!"}));
    EXPECT_FALSE(relation_loaded());
    EXPECT_FALSE(run({1}));
    EXPECT_EQ(error, "needs at least two arguments");
}

TEST_F(KnotDistanceGraph, TheNeighbourGraphOfTheUnknot) {
    // The arguments are the slot of the origin, the bound on the slots examined, and the flags.
    // Four knots that are all one step apart give 6 edges, and each edge is one component of the
    // drawing.
    ASSERT_TRUE(run({0, 5, flag_graph | flag_neighbours}));
    ASSERT_GE(output.size(), 3u);
    EXPECT_EQ(output[0], "echo data unpacked (bindex = 282752)");
    EXPECT_EQ(output[1], "% Nodarium");
    EXPECT_EQ(output[2], "% no temp files");
    // the knots marked: 1/1 and its neighbours 3/1, 3/2 and 5/1; 5/3 is two steps away
    EXPECT_EQ(lines_starting("select action"),
              (std::vector<std::string>{
                  "select action 0 \"set A/B to 1/1 and Z/V to 3/1 and solve\" \"txt init;scenery off;select off;mode s;colour off;vexilon 1 1 3 1\"",
                  "select action 1 \"set A/B to 1/1 and Z/V to 3/2 and solve\" \"txt init;scenery off;select off;mode s;colour off;vexilon 1 1 3 2\"",
                  "select action 2 \"set A/B to 1/1 and Z/V to 5/1 and solve\" \"txt init;scenery off;select off;mode s;colour off;vexilon 1 1 5 1\"",
                  "select action 3 \"set A/B to 3/1 and Z/V to 3/2 and solve\" \"txt init;scenery off;select off;mode s;colour off;vexilon 3 1 3 2\"",
                  "select action 4 \"set A/B to 3/1 and Z/V to 5/1 and solve\" \"txt init;scenery off;select off;mode s;colour off;vexilon 3 1 5 1\"",
                  "select action 5 \"set A/B to 3/2 and Z/V to 5/1 and solve\" \"txt init;scenery off;select off;mode s;colour off;vexilon 3 2 5 1\"",
              }));
    // each knot is labelled where it first appears and glued where it appears again
    EXPECT_EQ(lines_starting("glue "), (std::vector<std::string>{"glue f0 f1", "glue f0 f2", "glue l0 f3", "glue l1 l3",
                                                                 "glue l0 f4", "glue l2 l4", "glue l1 f5", "glue l2 l5"}));
    // Component 0 is the edge from 1/1 to 3/1, so its beginning and end carry these labels. The 6
    // edges have 12 ends for 4 knots, which leaves the 8 glue lines checked above, with f for the
    // first bead of a component and l for the last.
    EXPECT_TRUE(has_line("txt bcomp 0 \"1/1  0.1\""));
    EXPECT_TRUE(has_line("txt ecomp 0 \"3/1  3.1\""));
    // the origin's edges are class 0 (red), those between neighbours class 1, the last run SlateGray
    EXPECT_EQ(lines_starting("colour "), (std::vector<std::string>{"colour 0 2 red", "colour 3 5 SlateGray"}));
    EXPECT_TRUE(has_line("func 1 \"go 0;glue fix;align ax;trans bcomp 0 0 0 0;select on;untran;save &__3drpTemp00.k LOCC\""));
    // Five beads for each of the 6 edges.
    EXPECT_TRUE(has_line("% 6 components, 30 beads"));
    EXPECT_EQ(output.back(), "history update");
    // the side files land in the scratch folder
    EXPECT_TRUE(std::filesystem::exists(folder.path / "__3drpImages00.nds"));
    EXPECT_TRUE(std::filesystem::exists(folder.path / "__3drpAnnote00.nds"));
}

// FIFOs under the side files' names are refused at once: the graph is still made, the FIFOs stay
TEST_F(KnotDistanceGraph, SideFilesAreNoFIFOs) {
    // These must be the names the run itself uses; otherwise it would write ordinary files beside
    // the FIFOs and nothing would be refused.
    const std::filesystem::path images = folder.path / "__3drpImages00.nds", annote = folder.path / "__3drpAnnote00.nds";
    // The FIFOs have to exist before the run. Opening one for writing normally blocks until a
    // reader comes, so a missing refusal would show as a hang, not as a failed check.
    ASSERT_EQ(mkfifo(images.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(annote.c_str(), 0600), 0);
    ComplaintCollector complaints;
    // The error stream is captured and dropped; the refusals are checked through the collector.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(run({0, 5, flag_graph | flag_neighbours}));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(complaints.seen(), (std::vector<std::string>{"!`" + images.string() + "' is not a regular file",
                                                           "!`" + annote.string() + "' is not a regular file"}));
    EXPECT_EQ(output.back(), "history update");
    // The refusal neither removes the FIFO nor replaces it by a file.
    EXPECT_TRUE(std::filesystem::is_fifo(images));
    EXPECT_TRUE(std::filesystem::is_fifo(annote));
}

// The bound is exclusive: with 1 only slot 0 is examined, so the unknot finds no neighbour, while
// 3/1 in slot 1 finds the unknot and gets one edge.
TEST_F(KnotDistanceGraph, ANeighbourGraphExaminesOnlyTheSlotsBelowItsBound) {
    ASSERT_TRUE(run({0, 1, flag_graph | flag_neighbours}));
    EXPECT_TRUE(lines_starting("select action").empty());
    ASSERT_TRUE(run({1, 1, flag_graph | flag_neighbours}));
    EXPECT_EQ(lines_starting("select action").size(), 1u);
    // Slots run from 0 to 1503, so this is the first index out of range.
    EXPECT_FALSE(run({1504, 5, flag_graph | flag_neighbours}));
    EXPECT_EQ(error, "bad value of 1504 for knot index");
}

// Here the arguments are p, q and the flags, followed by the p and q of the second knot. A path
// moves on only to a knot that is nearer to the goal, so side steps between knots at equal
// distance are not drawn.
TEST_F(KnotDistanceGraph, ShortestPathsJoinNodesOneStepNearerToTheSecondKnot) {
    // 3/2 to 5/3: through 5/1 only
    ASSERT_TRUE(run({3, 2, flag_graph | flag_shortest, 5, 3}));
    EXPECT_TRUE(has_line("echo \"Finding paths between 3/2 (3.1*) and 5/3 (4.1) (knots #2 and #3 in table)\""));
    EXPECT_EQ(lines_starting("select action"),
              (std::vector<std::string>{
                  "select action 0 \"set A/B to 3/2 and Z/V to 5/1 and solve\" \"txt init;scenery off;select off;mode s;colour off;vexilon 3 2 5 1\"",
                  "select action 1 \"set A/B to 5/1 and Z/V to 5/3 and solve\" \"txt init;scenery off;select off;mode s;colour off;vexilon 5 1 5 3\""}));
    EXPECT_EQ(lines_starting("colour "), (std::vector<std::string>{"colour 0 1 SlateGray", "colour all SwedishBlue"}));
    EXPECT_TRUE(has_line("txt c -50 \"Distance is 2\""));
    EXPECT_TRUE(has_line("txt c -68 \"Graph has 3 nodes and 2 edges\""));
    EXPECT_TRUE(has_line("vexilon action memo 3 2 5 3"));

    // by slot, 1/1 to 5/3: the two-step paths through 5/1 only (3/1 and 3/2 are not nearer to 5/3)
    ASSERT_TRUE(run({0, 3, flag_graph | flag_shortest | flag_by_slot}));
    EXPECT_EQ(lines_starting("select action").size(), 2u);
    EXPECT_TRUE(has_line("txt c -68 \"Graph has 3 nodes and 2 edges\""));
}

// The same path as in the 3D test, 3/2 to 5/1 to 5/3, now with explicit coordinates: one line for
// each edge, going down the page from the first knot to the second.
TEST_F(KnotDistanceGraph, AFlatShortestPathGraphLaysItsLevelsOut) {
    ASSERT_TRUE(run({3, 2, flag_graph | flag_shortest | flag_flat, 5, 3}));
    // The flag changes the global setting, which SetUp puts back for the next test.
    EXPECT_FALSE(embed_in_3D);
    EXPECT_TRUE(has_line("mode ck"));
    // levels 0, 1, 2 of distance 2: y = 9, 0, -9, one node on each
    EXPECT_EQ(lines_starting("line "), (std::vector<std::string>{"line num 2", "line 0.000000 9.000000 0.000000 0.000000 0.000000 0.000000",
                                                                 "line 0.000000 0.000000 0.000000 0.000000 -9.000000 0.000000"}));
    // The end of component 0 and the start of component 1 are the same node, 5/1.
    EXPECT_TRUE(has_line("nop l0 f1"));
}

// Without flag_by_slot the numbers are a fraction, so the 0 of the first case is an illegal
// numerator and not slot 0. With it, 39 is a valid slot, but one that holds a non-rational knot.
TEST_F(KnotDistanceGraph, RefusesShortestPathRequestsThatCannotBeAnswered) {
    struct Case {
        std::vector<int> arguments;
        const char* error;
    };
    const Case cases[] = {
        {{0, 2, flag_graph | flag_shortest, 5, 3}, "Illegal value of 0 for one or more parameters"},
        {{3, 2, flag_graph | flag_shortest, 3, 2}, "Knot 3/2 is the same as knot 3/2\n"},
        {{3, 2, flag_graph | flag_shortest, 7, 1}, ""},  // 7/1 is in the table but out of reach
        {{0, 39, flag_graph | flag_shortest | flag_by_slot}, "Knot 39/-3 with index 39 is non-rational!"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(run(c.arguments));
        // An empty text in the table stands for the message in the other branch, used by the knot
        // that cannot be reached.
        if (c.error[0]) EXPECT_EQ(error, c.error);
        else EXPECT_EQ(error, "non rat r found");
    }
}

// With neither the neighbour nor the path flag, the first two arguments are the number of knots
// and of beads. Five knots cover the whole small relation, so each of its steps becomes an edge; a
// bead count of 0 still gives 5 beads each, 35 for 7 components.
TEST_F(KnotDistanceGraph, TheFirstNKnotsGraphAndItsRefusals) {
    ASSERT_TRUE(run({5, 0, flag_graph}));
    EXPECT_EQ(lines_starting("select action").size(), small_relation.size());
    EXPECT_TRUE(has_line("% 7 components, 35 beads"));
    // The colour runs follow the lower slot of each edge: 3 edges start at 1/1, 2 at 3/1, 1 at 3/2
    // and 1 at 5/3.
    EXPECT_TRUE(has_line("colour 0 2 red"));
    EXPECT_TRUE(has_line("colour 3 4 orange"));
    EXPECT_TRUE(has_line("colour 5 5 yellow"));
    EXPECT_TRUE(has_line("colour 6 6 SlateGray"));
    EXPECT_FALSE(run({200, 0, flag_graph}));
    EXPECT_TRUE(has_line("echo *** nknots should be less than 127"));
    // The knot count is within the limit here; the 2 beads are what brings up the usage line.
    EXPECT_FALSE(run({20, 2, flag_graph}));
    EXPECT_TRUE(has_line("echo;echo Usage: vexilon 3drpath nknots nbeads"));
}

}  // namespace

// The solver's front end to the knot-distance graph, the fraction tables and the reaction paths: 3-D graphs
// and their scripts from a relation file the test writes, the reaction-path tree and its view, the fraction
// files' refusals, and the memory of previous paths and pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/tangles/tangle_calc_commands.h"
#include "command/tangles/tsolver_commands.h"
#include "command/tangles/tsolver_paths_commands.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/ui_state.h"
#include "render/rpath_view.h"
#include "support/complaints.h"
#include "support/knot_distance_fixture.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "panels/vexilon_panels.h"
#include "tangles/tangle_solver.h"
#include "tangles/vexilon/fraction_zoo.h"
#include "tangles/vexilon/reaction_paths.h"

using namespace knot_fixture;

namespace {

// The relation lives in a scratch folder owned by the fixture, so each test solves against
// small_relation. TearDown clears the path while the folder member still exists, and leaves the
// display mode at 0 for the next test.
class SolverPaths : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        KnotDistance::errorAbort("");
        KnotDistance::embed_in_3D = true;
        tsolver_distance_file = folder.write("tDistvalues3.lzwe", lzwe_file_of(packed_relation(small_relation)));
    }
    void TearDown() override {
        KnotDistance::errorAbort("");
        tsolver_distance_file.clear();
        set_nodarium_mode(0);
    }
    // Takes a whole command line and returns what it printed. As a member it hides every other
    // function named run inside these tests.
    std::string run(const char* line) {
        return printed([&] { run_line(line); });
    }
    // rfind with position 0 can only match at the start of a line, so this is a prefix test that
    // adds 0 or 1 per line. An empty prefix would count every line.
    static int count_starting(const std::vector<std::string>& lines, const std::string& prefix) {
        int n = 0;
        for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0;
        return n;
    }
    ScratchFolder folder;
};

TEST_F(SolverPaths, TheNeighbourGraphRunsAsTheLastCommands) {
    const std::string said = run("tsolver 3drpath neighbours 0 5");
    EXPECT_NE(said.find("C: construct KnotDistance 27182 0 5 "), std::string::npos) << said;
    // Must be an ASSERT: the three lines below index the list directly and would read past its end
    // if the command had recorded nothing.
    ASSERT_GE(lastCommands.size(), 3u);
    EXPECT_EQ(lastCommands[0], "echo data unpacked (bindex = 282752)");
    EXPECT_EQ(lastCommands[1], "% Nodarium");
    EXPECT_EQ(lastCommands[2], "% no temp files");
    EXPECT_EQ(count_starting(lastCommands, "select action"), 6);
    // The replay is compared from its first character, so the recorded commands have to come out
    // in order with nothing printed before them.
    const std::string last = run("tsolver last");
    EXPECT_EQ(last.rfind("echo data unpacked (bindex = 282752)\n% Nodarium\n% no temp files\n", 0), 0u) << last;
}

TEST_F(SolverPaths, ARelationOfTheWrongSizeIsRefusedAtEveryCall) {
    // A well-formed packed file whose content is only 1000 bytes, so it is the unpacked length
    // that fails against 282752, the same number the good relation reports as its bindex.
    tsolver_distance_file = folder.write("short.lzwe", lzwe_file_of(std::vector<uint8_t>(1000, 1)));
    // The second round shows that a refused relation is not remembered as loaded: the same call
    // reads it and complains again.
    for (int k = 0; k < 2; k++) {
        const std::string said = run("tsolver 3drpath neighbours 0 5");
        EXPECT_NE(said.find(" *** oh no! 1000 != 282752!!"), std::string::npos) << said;
    }
    tsolver_distance_file.clear();
    ComplaintCollector complaints;
    run("tsolver 3drpath neighbours 0 5");
    EXPECT_EQ(complaints.seen(), std::vector<std::string>{"!no way!"});
}

TEST_F(SolverPaths, AKnotFilesOwnCommandLineDrawsNoGraph) {
    file_writing_refused = 1;
    ComplaintCollector complaints;
    const std::string said = run("tsolver 3drpath neighbours 0 5");
    // The flag is global, so it is put back as soon as the command returns, ahead of the checks.
    file_writing_refused = 0;
    EXPECT_EQ(complaints.seen(),
              std::vector<std::string>{"!3drpath refused: a knot file's own command line may not write files"});
    EXPECT_EQ(said.find("construct KnotDistance"), std::string::npos) << said;
}

TEST_F(SolverPaths, TheReactionPathTreeOfTheCinquefoil) {
    const std::string said = run("tsolver rpath 5 1");
    EXPECT_NE(said.find("Reaction pathway from N(5/1) to unknot, maximum crossing number of 5\n"), std::string::npos);
    EXPECT_NE(said.find("found rpath in "), std::string::npos);
    EXPECT_EQ(nodarium_mode, 20);
    // The walk below and the loop over the children depend on a root, so the test stops here
    // without one.
    ASSERT_NE(rpath_root, nullptr);
    // the root's children: its neighbours with fewer crossings, in slot order; 3/1 and 3/2 lead to the
    // unknot, 5/3 (two steps from it here) to nothing smaller
    std::vector<std::string> labels;
    // The next links give the nodes level by level: the root, its four neighbours at depth 1, then
    // two at depth 2. 1/1 appears three times because this is a tree: a knot reached by several
    // routes gets a node for each route.
    for (ReactionPathNode* n = rpath_root; n; n = n->next)
        labels.push_back(std::string(n->label) + "@" + std::to_string(n->depth));
    EXPECT_EQ(labels, (std::vector<std::string>{"5/1@0", "1/1@1", "3/1@1", "3/2@1", "5/3@1", "1/1@2", "1/1@2"}));
    tsolver_rpath_disp();
    char first[160], second[160];
    rpath_help_lines(first, sizeof first, second, sizeof second);
    EXPECT_STREQ(first, "7 nodes");
    EXPECT_STREQ(second, "(use mouse to drag tree)");
    // the layout: children on a circle of 102.2 round their parent
    for (int k = 0; k < rpath_root->child_count; k++) {
        const double* p = rpath_root->children[k]->position;
        // Squared distances avoid a root. Measuring from the origin stands for measuring from the
        // parent only because the root itself is laid out at (0, 0).
        EXPECT_NEAR(p[0] * p[0] + p[1] * p[1], 102.2 * 102.2, 1e-6);
    }
    // asked again, the tree comes from the previous trees
    ReactionPathNode* first_tree = rpath_root;
    // Leaving the mode first makes the later check for 20 meaningful: the second call has to enter
    // the view again by itself. The unchanged root pointer and the absent heading show that no new
    // search built the tree.
    set_nodarium_mode(0);
    const std::string again = run("tsolver rpath 5 1");
    EXPECT_EQ(again.find("Reaction pathway"), std::string::npos);
    EXPECT_EQ(rpath_root, first_tree);
    EXPECT_EQ(nodarium_mode, 20);
}

TEST_F(SolverPaths, FindNowFillsTheDistanceZooAndAPickSolves) {
    ComplaintCollector complaints;
    vexilon_panel_x_built = 0;
    printed([] { tsolver_load_zoo(4); });
    EXPECT_EQ(complaints.seen(), std::vector<std::string>{"!something is wrong!"});
    // the page exists (without graphics the grid itself does not open)
    vexilon_panel_x_built = 1;
    // This solve sets A/B to 1/1, the knot whose distance-one neighbours the zoo then lists, as
    // the 1 1 in the construct line shows.
    run("tsolver 1 1 3 1");
    const std::string said = printed([] { tsolver_load_zoo(4); });
    EXPECT_NE(said.find("A: construct KnotDistance 27182 1 1 "), std::string::npos) << said;
    ASSERT_NE(distZoo, nullptr);
    EXPECT_EQ(distZoo->numerators, (std::vector<int>{3, 3, 5}));
    EXPECT_EQ(distZoo->denominators, (std::vector<int>{1, 2, 1}));
    // a pick sets Z/V and solves at once
    printed([] { construct_tsolver_zoo_cell(2, 1); });
    EXPECT_EQ(tangle_solver_Z, 3);
    EXPECT_EQ(tangle_solver_V, 2);
    EXPECT_EQ(lastCommands[0].rfind("% A=1 B=1 Z=3 V=2 ", 0), 0u) << lastCommands[0];
    // next and previous go round the zoo
    printed([] { tsolver_dist1_prev_next(1); });
    EXPECT_EQ(tangle_solver_Z, 5);
    printed([] { tsolver_dist1_prev_next(1); });
    EXPECT_EQ(tangle_solver_Z, 3);
    EXPECT_EQ(tangle_solver_V, 1);
    printed([] { tsolver_dist1_prev_next(-1); });
    EXPECT_EQ(tangle_solver_Z, 5);
    // zoo down past the end does not move the start
    printed([] { tsolver_zoo_nav(1); });
    EXPECT_EQ(distZoo->start, 0);
    // even A is refused before any search
    tangle_solver_A = 2;
    printed([] { EXPECT_EQ(tsolver_load_zoo_dist1(), 0); });
    // The collector has been gathering since the top of the test and still holds the first
    // complaint, so only the newest one is compared.
    EXPECT_EQ(complaints.seen().back(), "!A must be odd");
    vexilon_panel_x_built = 0;
}

TEST_F(SolverPaths, TheThreeDimensionalScratchIndexCyclesThroughTen) {
    vexilon_3d_index = 0;
    // The backward step from 0 is the delicate one: in C++ -1 % 10 is -1, so a plain remainder
    // would not give the 9 expected here.
    printed([] { load_previous_3dpath(-1, 0); });
    EXPECT_EQ(vexilon_3d_index, 9);
    printed([] { load_previous_3dpath(1, 0); });
    EXPECT_EQ(vexilon_3d_index, 0);
    const std::string said = run("tsolver action");
    EXPECT_EQ(said, "!Choose one of: copy memo\n");
}

// The list keeps the oldest pair at index 0 and the newest at the end. The repeated pair is not
// the latest one added, so the check has to look further back than the last entry.
TEST(PreviousPairs, AHeldPairIsIgnoredAndASeventhDropsTheOldest) {
    previous_rpath_count = 0;
    EXPECT_TRUE(memorize_pair(1, 1, 3, 1));
    EXPECT_TRUE(memorize_pair(1, 1, 5, 1));
    EXPECT_TRUE(memorize_pair(3, 1, 5, 3));
    EXPECT_FALSE(memorize_pair(1, 1, 5, 1));
    EXPECT_EQ(previous_rpath_count, 3);
    // Three held pairs and four new ones make seven, one over the limit of six. The first pair,
    // with Z = 3, drops out, leaving 1/1 with 5/1 at index 0 and 7/1 with 7/1 at index 5.
    for (int k = 0; k < 4; k++) EXPECT_TRUE(memorize_pair(7, 1, 1 + 2 * k, 1));
    EXPECT_EQ(previous_rpath_count, 6);
    EXPECT_EQ(previous_rpath_new[0].Z, 5);
    EXPECT_EQ(previous_rpath_new[5].Z, 7);
    previous_rpath_count = 0;
}

// Unlike the pairs, trees are kept newest first. The loop adds p = 3, 5, ..., 15, so the six slots
// end as 15, 13, 11, 9, 7, 5 and 3 can no longer be found.
TEST(PreviousTrees, TheSixthTreeIsFreedWhenASeventhArrives) {
    for (PreviousRpath& s : previous_rpath) s.root = nullptr;
    rpath_root = nullptr;
    for (int k = 0; k < 7; k++) {
        // Shared state of the node builder, cleared before every new root both here and in the
        // relaxation test.
        last_rpp = nullptr;
        add_to_previous_rpaths(rpath_make_node(2 * k + 3, 1, nullptr), 4);
    }
    EXPECT_EQ(previous_rpath[0].root->p, 15);
    EXPECT_EQ(previous_rpath[5].root->p, 5);
    EXPECT_EQ(find_previous_rpath(3, 1, 4), nullptr);
    EXPECT_NE(find_previous_rpath(5, 1, 4), nullptr);
    // The third argument is part of the key: the tree for 5/1 was stored with 4, so asking with 2
    // finds nothing.
    EXPECT_EQ(find_previous_rpath(5, 1, 2), nullptr);
    for (PreviousRpath& s : previous_rpath) {
        tsolver_reaction_path_free(s.root);
        // The slots are global and outlive the test, so each pointer is cleared after its tree is
        // freed; otherwise a later lookup could follow a dangling root.
        s.root = nullptr;
    }
}

TEST(RpathRelaxation, SpringsAndRepulsionMoveTheNodesWithoutNetForce) {
    last_rpp = nullptr;
    rpath_root = rpath_make_node(5, 1, nullptr);
    ReactionPathNode** kids = new ReactionPathNode*[2]{rpath_make_node(3, 1, rpath_root), rpath_make_node(3, 2, rpath_root)};
    rpath_set_children(rpath_root, kids, 2);
    // The root goes to the origin and its children share the full turn. Child 0 lands at angle pi,
    // hence x = -102.2, and child 1 opposite it.
    rpath_graph_layout_node(rpath_root, 0, 0, 0, 2 * M_PI);
    // two children half a turn apart on the circle of 102.2, each label centred in its box
    EXPECT_NEAR(kids[0]->position[0], -102.2, 1e-9);
    EXPECT_NEAR(kids[1]->position[0], 102.2, 1e-9);
    EXPECT_DOUBLE_EQ(kids[0]->label_offset[0], -12);
    EXPECT_DOUBLE_EQ(kids[0]->box2[0], 19);
    rpath_graph_relax_step();
    double net[3] = {0, 0, 0};
    for (ReactionPathNode* n = rpath_root; n; n = n->next)
        for (int i = 0; i < 3; i++) net[i] += n->force[i];
    // Springs and repulsion act between pairs of nodes with equal and opposite forces, so the sum
    // over the whole tree cancels up to rounding. A net force would make the drawing drift.
    for (double f : net) EXPECT_NEAR(f, 0, 1e-12);
    // at the rest length and beyond the springs pull the children in a little; repulsion pushes out less
    EXPECT_GT(kids[0]->position[0], -102.2);
    // Frees the nodes and also clears rpath_root, so kids must not be read after this call.
    tsolver_reaction_path_free(rpath_root);
    EXPECT_EQ(rpath_root, nullptr);
}

class FractionFiles : public CommandsTest {
protected:
    // Puts the global table back to its default file name with no entries, so that nothing read
    // from the scratch folder reaches later tests.
    void TearDown() override {
        fzoo[0] = FractionTable{0, {}, "ConwayFractions.txt"};
        current_fzoo = 0;
    }
    // Replaces the whole table and not just the file name: a table that still holds entries is not
    // read again, and the new text would go unnoticed.
    void use(const std::string& text) {
        fzoo[0] = FractionTable{0, {}, folder.write("ConwayFractions.txt", text)};
        current_fzoo = 0;
    }
    ScratchFolder folder;
};

TEST_F(FractionFiles, RefusesStrangeCountsAndMalformedLines) {
    struct Case {
        const char* text;
        const char* complaint;
    };
    const Case cases[] = {
        {"10221\n", "!Strange value of `10221' found for number of fractions."},
        {"0\n", "!Strange value of `0' found for number of fractions."},
        {"2\n3_1 3 1\nfoo\n", "!line #3 contains anomolous information of a disturbing sort!"},
    };
    for (const Case& c : cases) {
        use(c.text);
        ComplaintCollector complaints;
        const std::string said = printed([] { zangle("(3/1)"); });
        ASSERT_GE(complaints.seen().size(), 1u) << c.text;
        EXPECT_EQ(complaints.seen()[0], c.complaint);
        EXPECT_EQ(fzoo[0].count, 0);
        EXPECT_TRUE(fzoo[0].entries.empty());
    }
    // No collector is alive here, so the complaint goes to the output, with " *** " in place of
    // the leading "!".
    use("10221\n");
    const std::string said = printed([] { zangle("(3/1)"); });
    EXPECT_EQ(said.rfind(" *** Strange value of `10221' found for number of fractions.\n", 0), 0u) << said;
}

TEST_F(FractionFiles, MarksAreDroppedFromTheNameAndShownInTheDisplayName) {
    // The mark may stand at either end of the name, as ^ or as *. Both forms end up as one
    // trailing * in the display name.
    use("3\n3_1 3 1\n3_1^ 3 2\n*4_1 5 3\n");
    EXPECT_EQ(read_fractions(), 3);
    const FractionEntry* e = find_fraction(3, 2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->name, "3_1");
    EXPECT_EQ(e->display, "3_1*");
    EXPECT_EQ(e->marked, 1);
    EXPECT_EQ(find_fraction(5, 3)->display, "4_1*");
    EXPECT_EQ(find_fraction(3, 1)->marked, 0);
    // a table holding entries is not read again
    use("10221\n");
    fzoo[0].entries = {FractionEntry{"3_1", "3_1", 3, 1, 0}};
    fzoo[0].count = 1;
    // The file now holds a count that would be refused, so a result of 1 can only come from the
    // entry placed by hand.
    EXPECT_EQ(read_fractions(), 1);
    ComplaintCollector complaints;
    printed([] { zangle("(4/7)"); });
    EXPECT_EQ(complaints.seen(), std::vector<std::string>{"!fraction not found"});
}

TEST_F(FractionFiles, ZoosTakePairsInBothForms) {
    RatZoo zoo;
    ComplaintCollector complaints;
    printed([&] { EXPECT_FALSE(tsolverReadFractions({{1, 2}}, 2, &zoo)); });
    EXPECT_EQ(complaints.seen().back(), "!number expected (2) != number found (1)");
    const std::string said = printed([&] { EXPECT_TRUE(tsolverReadFractions({{1, 2}, {3, 1}}, 2, &zoo)); });
    EXPECT_EQ(said, "reading 2 tangles (new method)\n2 fractions read (new method)\n");
    EXPECT_EQ(zoo.count, 2);
    EXPECT_EQ(zoo.numerators[1], 3);
    const int pairs[3][2] = {{1, 1}, {3, 1}, {5, 2}};
    // The length is passed explicitly because the raw integers contain zero bytes, at which a
    // plain C string would end. The file is numerator and denominator in turn, in the machine's
    // own int layout.
    const std::string file = folder.write("pairs.bin", std::string(reinterpret_cast<const char*>(pairs), sizeof pairs));
    printed([&] { EXPECT_TRUE(tsolver_read_fractions(file.c_str(), 3, &zoo)); });
    EXPECT_EQ(zoo.count, 3);
    EXPECT_EQ(zoo.denominators[2], 2);
    // Asking for four pairs from a file of three fails as a whole: the zoo is emptied, keeping
    // neither the three pairs just read nor those of the previous call.
    printed([&] { EXPECT_FALSE(tsolver_read_fractions(file.c_str(), 4, &zoo)); });
    EXPECT_EQ(complaints.seen().back(), "!End of file reached before end of data (got 3 pairs, expecting 4), 0 0");
    EXPECT_EQ(zoo.count, 0);
    EXPECT_TRUE(zoo.numerators.empty());
}

}  // namespace

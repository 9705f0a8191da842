// Joining open filaments through end-point pots: the walk by user-named pots, the grid pots from rounded
// end coordinates, the sequence join, the failures that leave the arrays alone, and the check files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "model/arrays.h"
#include "model/knot.h"
#include "model/pots.h"

namespace {

using Nodarium::Point;
using Points = std::vector<Point>;

// The start-up arena holding one closed marker component of 5 beads, so an unchanged knot can be told.
class PotsTest : public testing::Test {
protected:
    // The marker's coordinates are 100 + b + k, so bead 3 has x = 103, the value
    // expect_marker_kept looks for. A join that succeeds replaces the marker; one that fails has
    // to leave it in place.
    void SetUp() override {
        testing::internal::CaptureStdout();
        allocate_beads(20000, 1);
        allocate_components(1022, 1);
        testing::internal::GetCapturedStdout();
        number_of_components = 1;
        number_of_beads = 5;
        // Both first and last belong to the component, so 0 to 4 gives the 5 beads counted in
        // number_of_beads.
        links[0].first = 0;
        links[0].last = 4;
        links[0].closed = 1;
        for (int b = 0; b < 5; b++)
            for (int k = 0; k < 3; k++) location[b][k] = 100 + b + k;
        fix_next_prev_numbering();
    }

    // a knot of one open piece through the points
    static Knot piece(const Points& points) {
        Knot k;
        k.filaments.emplace_back(points, false);
        return k;
    }

    // Every chain becomes an open filament of its own, in the order given. The sequence join test
    // depends on that order.
    static Knot pieces(const std::vector<Points>& chains) {
        Knot k;
        for (const Points& p : chains) k.filaments.emplace_back(p, false);
        return k;
    }

    // the beads of component c
    static Points beads(int c) {
        Points out;
        for (int b = links[c].first; b <= links[c].last; b++) out.emplace_back(location[b]);
        return out;
    }

    // Compares in order, so the starting bead and the direction of the walk matter too, not only
    // the set of points. The size check returns from this helper before the loop could index past
    // the shorter list; the calling test itself carries on.
    static void expect_beads(int c, const Points& expected) {
        const Points got = beads(c);
        ASSERT_EQ(got.size(), expected.size()) << "component " << c;
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_NEAR(got[i].x, expected[i].x, 1e-12) << "bead " << i;
            EXPECT_NEAR(got[i].y, expected[i].y, 1e-12) << "bead " << i;
            EXPECT_NEAR(got[i].z, expected[i].z, 1e-12) << "bead " << i;
        }
    }

    static void expect_marker_kept() {
        ASSERT_EQ(number_of_components, 1);
        ASSERT_EQ(number_of_beads, 5);
        EXPECT_EQ(location[3][0], 103);
    }
};

// The three points round to different grid pots, 0:0:0, 2:0:0 and 1:2:0, so they never fall
// together in the grid tests by accident.
const Point A(0, 0, 0), B(2, 0, 0), C(1, 2, 0);

// The walk leaves pot a along the first piece to b, takes the second from its end back to c, and
// returns to a along the third. Only the middle piece has its beads reversed in the result.
TEST_F(PotsTest, ThreePiecesMakeOneCycleWalkedForwardsBackwardsForwards) {
    testing::internal::CaptureStdout();
    potInit();
    Knot one = piece({A, {1, -0.5, 0}, B});   // a -> b
    Knot two = piece({C, {1.8, 1, 0}, B});    // c -> b, so walked back from b to c
    Knot three = piece({C, {0.2, 1, 0}, A});  // c -> a
    potAdd(&one, "a", "b");
    potAdd(&two, "c", "b");
    potAdd(&three, "c", "a");
    const bool ok = potFinish();
    // The capture is ended before the first ASSERT, which may leave the test. gtest allows one
    // stdout capture at a time, so one left running would make the next CaptureStdout abort the
    // program.
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok) << out;

    EXPECT_NE(out.find("potAdd c b\n"), std::string::npos);
    EXPECT_NE(out.find("starting with pot a\n"), std::string::npos) << out;
    ASSERT_EQ(number_of_components, 1);
    // The component is flagged closed even though point A is already both its first and its last
    // bead; the closing edge then has length zero.
    EXPECT_TRUE(links[0].closed);
    // both end points of every piece are kept where two pieces meet
    expect_beads(0, {A, {1, -0.5, 0}, B, B, {1.8, 1, 0}, C, C, {0.2, 1, 0}, A});
    EXPECT_TRUE(Pots::pots.empty()) << "a successful walk uses up every pot";
}

// On reaching b the walk has to go on along the piece it has not used yet. Both pieces join the
// same two pots, so taking the first one again would give the wrong middle bead on the way back.
TEST_F(PotsTest, TwoPiecesBetweenTheSamePotsUseBoth) {
    testing::internal::CaptureStdout();
    potInit();
    Knot there = piece({A, {1, -1, 0}, B});
    Knot back = piece({B, {1, 1, 0}, A});
    potAdd(&there, "a", "b");
    potAdd(&back, "b", "a");
    const bool ok = potFinish();
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok) << out;
    ASSERT_EQ(number_of_components, 1);
    expect_beads(0, {A, {1, -1, 0}, B, B, {1, 1, 0}, A});
}

// The names decide here, not the coordinates: the ends (0,0,0) and (0,1,0) lie a unit apart, yet
// both go into pot a. That pot holds two ends, as a cycle needs, and no bead is added or dropped.
TEST_F(PotsTest, APieceWithBothEndsInOnePotClosesOnItself) {
    testing::internal::CaptureStdout();
    potInit();
    Knot loop = piece({A, B, C, {0, 1, 0}});
    potAdd(&loop, "a", "a");
    const bool ok = potFinish();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok);
    ASSERT_EQ(number_of_components, 1);
    EXPECT_TRUE(links[0].closed);
    expect_beads(0, {A, B, C, {0, 1, 0}});
}

// The pieces all have the same coordinates, so the names alone make a case fail. With a-b and b-c,
// pots a and c hold one end each. With a-b, b-a and a-c, pot a holds three ends and c just one.
TEST_F(PotsTest, FailuresLeaveTheArraysAlone) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> names;  // pots of the pieces added
        const char* complaint;
    };
    const Case cases[] = {
        {"nothing added", {}, " *** less than 4 beads\n"},
        {"a dangling end", {{"a", "b"}, {"b", "c"}}, " *** bad sizes!!\n"},
        {"three ends in one pot", {{"a", "b"}, {"b", "a"}, {"a", "c"}}, " *** bad sizes!!\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        potInit();
        for (const auto& [from, to] : c.names) {
            Knot k = piece({A, {1, 1, 0}, B});
            potAdd(&k, from, to);
        }
        const bool ok = potFinish();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(ok) << c.what;
        EXPECT_NE(out.find(c.complaint), std::string::npos) << c.what << ":\n" << out;
        expect_marker_kept();
    }
}

// The negative halves tell this rule from rounding up: -0.5 must give -1 and -2.5 must give -3,
// where floor(x + 0.5) would give 0 and -2. A negative zero has to be named 0, without a sign, or
// it would be a different pot from plain zero.
TEST_F(PotsTest, GridPotNamesRoundHalvesAwayFromZero) {
    const struct {
        double p[3];
        const char* name;
    } cases[] = {
        {{1.5, -0.5, 2.49}, "2:-1:2"},
        {{1.49, 0, 0}, "1:0:0"},
        {{0.51, 0, 0}, "1:0:0"},
        {{-2.5, 0.4999, -0.0}, "-3:0:0"},
    };
    for (const auto& c : cases) EXPECT_EQ(gridPotName(c.p), c.name);
}

TEST_F(PotsTest, GridJoinOfASquareMakesOneComponentAndADanglingEndSpoilsIt) {
    // corners meet only after rounding
    const Points sides[4] = {{{0, 0, 0}, {5, -0.2, 0}, {10.2, 0.1, 0}},
                             {{9.9, -0.3, 0}, {10, 5, 0}, {10, 10.3, 0}},
                             {{9.8, 10.1, 0}, {5, 10, 0}, {0.4, 9.7, 0}},
                             {{-0.3, 10, 0}, {0, 5, 0}, {0.2, 0.4, 0}}};
    // The first side ends at (10.2, 0.1, 0) and the second starts at (9.9, -0.3, 0); both round to
    // pot 10:0:0. The other three corners meet in the same way, so each pot gets exactly two ends.
    Knot square = pieces({sides[0], sides[1], sides[2], sides[3]});
    testing::internal::CaptureStdout();
    const bool ok = joinFilamentsGrid(&square);
    const std::string quiet = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok) << quiet;
    EXPECT_EQ(quiet.find("creating pot"), std::string::npos) << "no diagnostics before potInit";
    ASSERT_EQ(number_of_components, 1);
    EXPECT_TRUE(links[0].closed);
    // every side with both its ends: two points at each corner, the cycle running along the sides
    const Points got = beads(0);
    ASSERT_EQ(got.size(), 12u);
    int corners = 0;
    // Checks distances between neighbours instead of a fixed list, so the walk may start at any
    // side and run either way round. A corner is a short step, such as 0.5 between (10.2, 0.1) and
    // (9.9, -0.3); steps along a side are about 5. The modulo includes the closing step from the
    // last bead to the first.
    for (size_t i = 0; i < got.size(); i++) {
        const Point& p = got[i];
        const Point& q = got[(i + 1) % got.size()];
        const double step = std::hypot(p.x - q.x, p.y - q.y);
        EXPECT_TRUE(step < 1 || (step > 4.5 && step < 5.5)) << "bead " << i << " jumps " << step;
        corners += step < 1;
    }
    EXPECT_EQ(corners, 4);

    // a fifth piece with a dangling end
    Knot five = pieces({sides[0], sides[1], sides[2], sides[3], {{0, 0, 0}, {-5, -5, 0}}});
    // The extra piece puts a third end into pot 0:0:0 and a lone end into -5:-5:0. The report for
    // the lone end is the one checked.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(joinFilamentsGrid(&five));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("bad sizes! 1 1  -5:-5:0\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" *** bad sizes!!\n"), std::string::npos) << out;

    // after potInit the grid join talks
    testing::internal::CaptureStdout();
    potInit();
    Knot again = pieces({sides[0], sides[1], sides[2], sides[3]});
    EXPECT_TRUE(joinFilamentsGrid(&again));
    const std::string loud = testing::internal::GetCapturedStdout();
    EXPECT_NE(loud.find("creating pot 10:0:0\n"), std::string::npos) << loud;
    EXPECT_NE(loud.find(" 4 filaments\n"), std::string::npos) << loud;
}

TEST_F(PotsTest, GridJoinRefusals) {
    struct Case {
        const char* what;
        Knot knot;
        const char* report;
    };
    Knot closed = pieces({{A, B, C}, {C, {5, 5, 0}, {9, 9, 0}}});
    // flagged closed without its closing edge: a truly closed filament has both ends in one pot
    closed.filaments[0].closed = 1;
    // In the second case (0.3, 0.2, 0) rounds to 0:0:0, the pot of A. In the third the flagged
    // filament runs from 0:0:0 to 1:2:0, so it is the flag that gets it refused and not a shared
    // pot.
    Case cases[] = {
        {"one filament", pieces({{A, B, C}}), ""},
        {"both ends in one pot", pieces({{A, B, {0.3, 0.2, 0}}, {C, {5, 5, 0}}}), "endpoints in same pot"},
        {"a closed filament", closed, "not expecting any closed components!"},
    };
    for (Case& c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(joinFilamentsGrid(&c.knot)) << c.what;
        const std::string out = testing::internal::GetCapturedStdout();
        // An empty report means that the refusal must print nothing at all.
        if (*c.report) EXPECT_NE(out.find(c.report), std::string::npos) << c.what << ":\n" << out;
        else EXPECT_EQ(out, "") << c.what;
        expect_marker_kept();
    }
}

// The pieces are joined in list order however far apart their ends lie, here from (1,-1,0) to
// (5,5,0). The last piece runs from pot 2 to pot 0, which brings the cycle back to the first
// piece.
TEST_F(PotsTest, SequenceJoinFollowsTheListForwards) {
    Knot k = pieces({{A, {1, -1, 0}}, {{5, 5, 0}, {6, 6, 0}}, {{-4, 3, 0}, {-5, 2, 0}}});
    testing::internal::CaptureStdout();
    joinFilaments(&k);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(number_of_components, 1);
    expect_beads(0, {A, {1, -1, 0}, {5, 5, 0}, {6, 6, 0}, {-4, 3, 0}, {-5, 2, 0}});
    EXPECT_EQ(k.filaments[2].startPot, "2");
    EXPECT_EQ(k.filaments[2].endPot, "0");
}

TEST_F(PotsTest, CheckingWritesEveryPieceOncePerPotIntoTheWorkingFolder) {
    // mkdtemp writes the unique name over the X's, so this must be a writable array and not a
    // pointer to a literal. The check files have relative names, hence the chdir.
    char folder[] = "/tmp/pots-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    testing::internal::CaptureStdout();
    potInit();
    Knot there = piece({A, B});
    Knot back = piece({B, {1, 1, 0}, A});
    potAdd(&there, "a", "b");
    potAdd(&back, "b", "a");
    potCopy();
    EXPECT_TRUE(potFinish());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("\n\n *** Varidi is checking the pots\n"), std::string::npos);

    std::ifstream txt("_tmp.txt");
    std::stringstream text;
    text << txt.rdbuf();
    const std::string there_lines = "0.000000 0.000000 0.000000\n2.000000 0.000000 0.000000\n\n";
    const std::string back_lines =
        "2.000000 0.000000 0.000000\n1.000000 1.000000 0.000000\n0.000000 0.000000 0.000000\n\n";
    // Each of the two pots holds an end of both pieces, so the pair is written twice, four blocks
    // in all. The second piece keeps its own direction, from B to A, in both copies.
    EXPECT_EQ(text.str(), there_lines + back_lines + there_lines + back_lines);
    std::ifstream nds("_tmp.nds");
    // The stream state is tested before peek, because peeking at an empty file sets the
    // end-of-file bit and good() would then fail. The file must exist but hold nothing.
    EXPECT_TRUE(nds.good());
    EXPECT_EQ(nds.peek(), EOF);
    EXPECT_FALSE(Pots::checking) << "one walk only";
    // The files go first, since rmdir removes only an empty folder.
    unlink("_tmp.txt");
    unlink("_tmp.nds");
    rmdir(folder);
}

}  // namespace

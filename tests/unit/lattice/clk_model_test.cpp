// The lattice knot model: start files and their refusals, the pool's size rule, the direction tables,
// NEWS letters, freezing and the copy into the bead arrays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lattice/bfacf.h"
#include "lattice/clk_model.h"
#include "lattice/moves.h"
#include "lattice/occupancy.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"
#include "unit/lattice/lattice_support.h"

using namespace lattice_support;

namespace {

struct StartFileCase {
    const char* name;
    std::string text;
    int used, components, frozen;
    int open_first;  // 1 when the first component is open
    int sites;       // sites holding 1 in the whole lattice
};

TEST(LatticeModel, StartFiles) {
    const StartFileCase cases[] = {
        {"square", square_file, 4, 1, 0, 0, 4},
        // the last point is two steps from the first: an open chain of points - 1 edges, its ends pinned
        {"open chain", "0 0 0\n1 0 0\n2 0 0\n3 0 0\n4 0 0\n", 4, 1, 2, 1, 5},
        {"two squares", std::string(square_file) + "--\n0 0 5\n1 0 5\n1 1 5\n0 1 5\n", 8, 2, 0, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Knot k(c.text);
        ASSERT_NE(k.clk, nullptr);
        EXPECT_EQ(k.clk->used, c.used);
        EXPECT_EQ(k.clk->ncomps, c.components);
        EXPECT_EQ(k.clk->frozen, c.frozen);
        EXPECT_EQ(k.comp()->flags & clk_open_component, c.open_first);
        EXPECT_EQ(bfacf_info_filled(k.clk), c.sites);
        EXPECT_EQ(clk_validate(k.clk), 0);
        int index = 0;
        for (_comp* comp = k.clk->first_comp; comp; comp = comp->next) EXPECT_EQ(comp->index, index++);
        if (c.open_first) {
            EXPECT_EQ(k.comp()->n, 4);
            EXPECT_TRUE(k.comp()->first->pinned && k.comp()->last->pinned);
            EXPECT_LT(k.comp()->first->locpool, 2);
            EXPECT_LT(k.comp()->last->locpool, 2);
        }
    }
}

TEST(LatticeModel, StartFileRefusals) {
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"no point", "nothing here\n", "start file holds no point\n"},
        {"empty", "", "start file holds no point\n"},
        {"ends in a separator", std::string(square_file) + "\n", "start file ends in a separator line\n"},
        {"site twice", "0 0 0\n1 0 0\n1 1 0\n0 1 0\n0 0 0\n", "site (0, 0, 0) visited twice on line #5\n"},
        {"not a unit step", "0 0 0\n1 0 0\n1 2 0\n", "bad increment of (0, 2, 0) seen on line #3\n"},
        // two points would make a ring of two edges running back over each other
        {"two points", std::string(square_file) + "-\n0 0 5\n1 0 5\n",
         " *** component of fewer than three points ends on line #7\n"},
        {"too wide", "0 0 0\n" + [] {
             std::string s;
             for (int x = 1; x <= 254; x++) s += std::to_string(x) + " 0 0\n";
             return s;
         }() + "254 1 0\n",
         " *** Knot has excessive extent in one or more dimensions\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Built b = from_text(c.text);
        EXPECT_EQ(b.clk, nullptr);
        EXPECT_EQ(b.errors, c.error);
        free_clk(b.clk);
    }
}

TEST(LatticeModel, PoolMustHoldAFifthMoreThanTheEdges) {
    const int least = 4 * 108 / 100 + 108;
    Built ok = from_text(square_file, false, least);
    EXPECT_NE(ok.clk, nullptr);
    free_clk(ok.clk);
    const Built refused = from_text(square_file, false, least - 1);
    EXPECT_EQ(refused.clk, nullptr);
    EXPECT_EQ(refused.errors, "poolsize too small\n");
}

TEST(LatticeModel, DirectionTables) {
    const struct {
        int step[3];
        int code;
    } steps[] = {{{1, 1, 0}, -1}, {{0, 0, -1}, 5}, {{2, -1, 0}, -1}, {{0, 0, 0}, -1}, {{-1, 0, 0}, 2}, {{0, 1, 0}, 0}};
    for (const auto& s : steps) EXPECT_EQ(clk_direction(s.step), s.code) << s.step[0] << s.step[1] << s.step[2];
    for (int a = 0; a < 6; a++) {
        EXPECT_EQ(clk_direction(increment_NEWSUD[a]), a);
        EXPECT_EQ(clk_dir_name[a][0], "NEWSUD"[a]);
        for (int b = 0; b < 6; b++) {
            const int* u = increment_NEWSUD[a];
            const int* v = increment_NEWSUD[b];
            const int c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
            EXPECT_EQ(kross[a][b], clk_direction(c)) << a << " x " << b;
            EXPECT_EQ(perp[a][b], u[0] * v[0] + u[1] * v[1] + u[2] * v[2] == 0);
            EXPECT_EQ(anti[a][b], opposite[a] == b);
            // a quarter turn about a sends a perpendicular b to a x b and keeps the axis
            EXPECT_EQ(rotate90[a][b], perp[a][b] ? kross[a][b] : b);
            // the mirror in the plane perpendicular to a reverses a's axis only
            EXPECT_EQ(reflect[a][b], perp[a][b] ? b : opposite[b]);
        }
        for (int t : turn[a]) EXPECT_TRUE(perp[a][t]);
    }
}

TEST(LatticeModel, NewsLettersAndQueries) {
    Knot square(square_file);
    char text[16];
    get_NEWS(text, square.clk);
    EXPECT_STREQ(text, "ENWS");
    Knot link(std::string(square_file) + "x\n0 0 5\n1 0 5\n1 1 5\n0 1 5\n");
    get_NEWS(text, link.clk);
    EXPECT_STREQ(text, "unknown");
    EXPECT_EQ(bfacf_number_sticks(square.clk), 4);
    EXPECT_TRUE(clkp_always_turns(square.clk));
    EXPECT_EQ(clk_arc_length_distance(square.at(0, 0, 0), square.at(1, 1, 0)), 2);
    EXPECT_EQ(clk_arc_length_distance(square.at(0, 0, 0), square.at(0, 1, 0)), 1);
    EXPECT_EQ(clk_arc_length_distance(link.at(0, 0, 0), link.at(0, 0, 5)), 1000000000);
    int s, u, c, d;
    clk_get_statistics(square.clk, &s, &u, &c, &d);
    EXPECT_EQ(s + u + c + d, 4);
    EXPECT_EQ(u, 4);  // every edge of the square is the middle of a U-turn
}

TEST(LatticeModel, FreezeAndThaw) {
    Knot k(square_file);
    int p[3] = {1, 0, 0};
    ASSERT_TRUE(freezeEdge(k.clk, p));
    EXPECT_EQ(k.clk->frozen, 1);
    _edge* e = k.at(1, 0, 0);
    EXPECT_TRUE(e->pinned);
    EXPECT_EQ(e->locpool, 0);
    int nowhere[3] = {5, 5, 5};
    EXPECT_FALSE(freezeEdge(k.clk, nowhere));
    ASSERT_TRUE(freeze_component(k.clk, 0, true));
    EXPECT_EQ(k.clk->frozen, 4);
    EXPECT_FALSE(freeze_component(k.clk, 1, true));
    ASSERT_TRUE(freeze_component(k.clk, 0, false));
    EXPECT_EQ(k.clk->frozen, 0);
    // a pinned start stays where it is, also once the edge is thawed and may be drawn
    const int up[3] = {0, 0, 1};
    EXPECT_FALSE(perform_plus2_move(k.clk, k.comp(), e, up, clk_U));
    EXPECT_TRUE(perform_plus2_move(k.clk, k.comp(), k.at(0, 0, 0), up, clk_U));
    EXPECT_EQ(clk_validate(k.clk), 0);
}

// the lattice check: knot sites must hold 1; a site off the knot is a fault only while no obstacle was
// written; the lattice comes back as it was
TEST(LatticeModel, CheckLattice) {
    Knot k(square_file);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(clk_check_lattice(k.clk));
    k.site(5, 5, 5) = 1;
    EXPECT_FALSE(clk_check_lattice(k.clk));
    const int lo[3] = {5, 5, 5};
    fill_lattice(k.clk, lo, lo);
    EXPECT_TRUE(clk_check_lattice(k.clk));
    k.site(0, 0, 0) = 0;
    EXPECT_FALSE(clk_check_lattice(k.clk));
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("is not OCCUPIED!"), std::string::npos);
    k.site(0, 0, 0) = 1;
    EXPECT_EQ(bfacf_info_filled(k.clk), 5);
}

class CopyToArena : public testing::Test {
protected:
    void SetUp() override { knot_fixture::make_knot({}, 200); }
    void TearDown() override {
        free_clk(clkp);
        equilateral = true;
    }
};

TEST_F(CopyToArena, EveryStepOrOnlyCorners) {
    clkp = from_text("0 0 0\n1 0 0\n2 0 0\n2 1 0\n1 1 0\n0 1 0\n").clk;
    ASSERT_TRUE(clk_copy_to_arena(clkp));
    EXPECT_EQ(number_of_beads, 6);
    EXPECT_EQ(number_of_components, 1);
    EXPECT_DOUBLE_EQ(location[2][0], 2);
    equilateral = false;
    ASSERT_TRUE(clk_copy_to_arena(clkp));
    EXPECT_EQ(number_of_beads, 4);
    knot_fixture::expect_near(knot_fixture::beads(), {{0, 1, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}});
}

TEST_F(CopyToArena, OpenChainGetsItsFarEnd) {
    clkp = from_text("0 0 0\n1 0 0\n2 0 0\n3 0 0\n").clk;
    ASSERT_TRUE(clk_copy_to_arena(clkp));
    EXPECT_EQ(number_of_beads, 4);
    EXPECT_EQ(links[0].closed, 0);
    EXPECT_DOUBLE_EQ(location[3][0], 3);
}

// a closed serpentine through every site of an r x c rectangle (r even) in the plane z
std::string serpentine(int r, int c, int z) {
    std::string s;
    auto point = [&](int x, int y) {
        s += std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + "\n";
    };
    for (int x = 0; x < c; x++) point(x, 0);
    for (int y = 1; y < r; y++)
        for (int i = 1; i < c; i++) point(y % 2 ? c - i : i, y);
    for (int y = r - 1; y >= 1; y--) point(0, y);
    return s;
}

TEST_F(CopyToArena, TooManyEdgesLeavesTheArraysAlone) {
    knot_fixture::make_knot({knot_fixture::square()}, 200);
    std::string text;
    int edges = 0;
    for (int z = 0; edges < max_number_beads; z += 2, edges += 250 * 250)
        text += (z ? "-\n" : "") + serpentine(250, 250, z);
    clkp = from_text(text, false, edges * 2).clk;
    ASSERT_NE(clkp, nullptr);
    ASSERT_EQ(clkp->used, edges);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(clk_copy_to_arena(clkp));
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("too many edges (" + std::to_string(edges) + ") to show!"), std::string::npos) << said;
    EXPECT_EQ(number_of_beads, 4);
}

TEST_F(CopyToArena, NothingLoaded) {
    testing::internal::CaptureStdout();
    EXPECT_TRUE(nuthin_loaded());
    EXPECT_FALSE(clk_copy_to_arena(nullptr));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("nuthin' loaded in BFACF engine"), std::string::npos);
}

}  // namespace

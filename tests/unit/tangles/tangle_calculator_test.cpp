// The tangle calculator: the bead models of its operations, the knots its expressions close into (held
// against the classification of two-bridge knots), the fraction reader, the settings stack, templates and
// the tangle holders' geometry and table.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "command/tangles/tangle_commands.h"
#include "foundation/parameters.h"
#include "invariants/crossings.h"
#include "invariants/linking.h"
#include "model/arrays.h"
#include "model/tangle_holders.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "tangles/tangle_arena.h"
#include "tangles/tangle_calc.h"
#include "tangles/tangle_holders.h"
#include "tangles/tangle_model.h"
#include "tangles/tangle_templates.h"

using namespace knot_fixture;

namespace {

class TangleCalculator : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        make_knot({}, 5000);
        clear_tangle_stack();
        reset_tangle_fraction_reader();
        tangle_sense = 1;
        tangle_padding = 0;
        interactive_tc = 0;
        init_tc_parameters();
        if (maximumNumberTangleHolders < 102) initTangleHolders(102);
    }
    void TearDown() override {
        clear_tangle_stack();
        free_all_tangle_templates();
    }
};

std::vector<std::vector<double>> positions(const Tangle* t) {
    std::vector<std::vector<double>> out;
    for (const Bead* b = t->first_bead; b; b = b->next) out.push_back({b->pos[0], b->pos[1], b->pos[2]});
    return out;
}

// the strands of a tangle as lists of bead indices in list order, walked from each end and loop
int strand_count(Tangle* t, int* closed_loops = nullptr) {
    mark_beads_in_tangle(t);
    int strands = 0, loops = 0;
    for (Bead* b = find_first_marked_bead(t); b; b = find_first_marked_bead(t)) {
        Bead* start = tangle_start_of_strand(b);
        strands++;
        Bead* prev = nullptr;
        Bead* cur = start;
        while (cur) {
            cur->mark = 0;
            Bead* next = prev ? next_bead_in_knot(cur, prev) : cur->link[0];
            prev = cur;
            cur = next;
            if (cur == start) {
                loops++;
                break;
            }
        }
    }
    if (closed_loops) *closed_loops = loops;
    return strands;
}

TEST_F(TangleCalculator, ElementaryTanglesAndTheirOperations) {
    const double a = tangle_a;
    ASSERT_TRUE(execute_tc_command('3'));
    Tangle* t = first_tangle;
    EXPECT_EQ(tangle_bead_count(t), 20);
    double lo = 1e9, hi = -1e9;
    for (const auto& p : positions(t)) {
        lo = std::min(lo, p[0]);
        hi = std::max(hi, p[0]);
    }
    EXPECT_NEAR(lo, 0, 1e-12);
    EXPECT_NEAR(hi, 9 * a, 1e-12);
    EXPECT_EQ(strand_count(t), 2);

    // "@" four times restores every position and every end
    const auto before = positions(t);
    Bead* ends[4] = {t->end[0], t->end[1], t->end[2], t->end[3]};
    for (int k = 0; k < 4; k++) ASSERT_TRUE(execute_tc_command('@'));
    const auto after = positions(t);
    for (size_t b = 0; b < before.size(); b++)
        for (int k = 0; k < 3; k++) EXPECT_NEAR(after[b][k], before[b][k], 1e-12);
    for (int k = 0; k < 4; k++) EXPECT_EQ(t->end[k], ends[k]);

    // "z" twice and "Z" twice restore the heights; one "z" exchanges 0 and zlow
    for (char c : {'z', 'Z'}) {
        ASSERT_TRUE(execute_tc_command(c));
        ASSERT_TRUE(execute_tc_command(c));
        const auto back = positions(t);
        for (size_t b = 0; b < before.size(); b++) EXPECT_NEAR(back[b][2], before[b][2], 1e-12) << c;
    }
    ASSERT_TRUE(execute_tc_command('z'));
    for (size_t b = 0; b < before.size(); b++)
        EXPECT_NEAR(positions(t)[b][2], before[b][2] == 0 ? tangle_zlow : 0, 1e-12);
}

TEST_F(TangleCalculator, SumsProductsAndDuplicates) {
    // two 0 tangles added: one tangle of 16 beads whose two strands run through both
    ASSERT_TRUE(construct_tangle("00#,", 0));
    ASSERT_EQ(number_of_tangles, 1);
    EXPECT_EQ(tangle_bead_count(first_tangle), 16);
    EXPECT_EQ(strand_count(first_tangle), 2);
    clear_tangle_stack();
    // 23# and 23* each leave one tangle
    for (const char* e : {"23#,", "23*,"}) {
        ASSERT_TRUE(construct_tangle(e, 0)) << e;
        EXPECT_EQ(number_of_tangles, 1) << e;
        clear_tangle_stack();
    }
    // a duplicate has the beads and strands of its original, and the original is unchanged
    ASSERT_TRUE(construct_tangle("3@2*+,", 0));
    const auto original = positions(first_tangle);
    ASSERT_TRUE(execute_tc_command('!'));
    ASSERT_EQ(number_of_tangles, 2);
    EXPECT_EQ(tangle_bead_count(first_tangle), static_cast<int>(original.size()));
    EXPECT_EQ(strand_count(first_tangle), 2);
    EXPECT_EQ(positions(first_tangle->next), original);
    for (int k = 0; k < 4; k++)
        for (int i = 0; i < 3; i++) EXPECT_EQ(first_tangle->end[k]->pos[i], first_tangle->next->end[k]->pos[i]);
}

TEST_F(TangleCalculator, PaddingExtendsTheShorterSide) {
    // a one-crossing tangle beside a tall vertical three-twist: without padding no bead is added
    ASSERT_TRUE(construct_tangle("1$#,", 0));
    const int plain = tangle_bead_count(first_tangle);
    clear_tangle_stack();
    tangle_padding = 1;
    ASSERT_TRUE(construct_tangle("1$#,", 0));
    EXPECT_EQ(tangle_bead_count(first_tangle), plain + 2);
    double lo[3], hi[3];
    centre_beads_in_tangle(lo, hi, first_tangle);
    // the shorter side's ends moved to the corners of the sum's box
    EXPECT_NEAR(first_tangle->end[NW]->pos[1], hi[1], 1e-9);
    EXPECT_NEAR(first_tangle->end[SW]->pos[1], lo[1], 1e-9);
}

// the knot the calculator closes p/q into
struct Closed {
    int components = 0, writhe = 0, linking = 0, crossings = 0;
};

Closed close_fraction(int p, int q) {
    char text[64];
    snprintf(text, sizeof text, "(%d/%d)", p, q);
    testing::internal::CaptureStdout();
    const bool ok = construct_tangle(text, 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ok) << text;
    Closed c;
    c.components = number_of_components;
    c.crossings = compute_xings();
    c.writhe = diagram_writhe();
    if (number_of_components == 2) c.linking = linking_table().at(0, 1) / 2;
    return c;
}

long long inverse_mod(long long q, long long p) {
    for (long long x = 1; x < p; x++)
        if ((q * x) % p == 1) return x;
    return -1;
}

TEST_F(TangleCalculator, RationalTanglesCloseIntoTheirTwoBridgeKnots) {
    // N(p/q) = N(p/q') exactly when q' = q^(+-1) mod p; the mirror when q' = -q^(+-1)
    std::map<std::pair<int, int>, Closed> knots;
    for (int p = 3; p <= 13; p += 2)
        for (int q = 1; q < p; q++)
            if (std::gcd(p, q) == 1) knots[{p, q}] = close_fraction(p, q);
    for (const auto& [pq, c] : knots) {
        const int p = pq.first, q = pq.second;
        EXPECT_EQ(c.components, 1) << p << "/" << q;
        const long long inv = inverse_mod(q, p);
        for (long long same : {inv, static_cast<long long>(q)})
            EXPECT_EQ(knots.at({p, static_cast<int>(same)}).writhe, c.writhe) << p << "/" << q << " and " << same;
        for (long long mirror : {p - inv, static_cast<long long>(p - q)})
            EXPECT_EQ(knots.at({p, static_cast<int>(mirror)}).writhe, -c.writhe) << p << "/" << q << " and " << mirror;
    }
    // a knot that is no mirror of itself has a non-zero writhe here: the trefoil
    EXPECT_EQ(std::abs(knots.at({3, 1}).writhe), 3);
    // links: even numerators give two components
    struct Link {
        int p, q, linking;
    } links_[] = {{2, 1, 1}, {4, 1, 2}, {12, 5, 2}, {8, 3, 0}, {6, 1, 3}};
    for (const Link& l : links_) {
        const Closed c = close_fraction(l.p, l.q);
        EXPECT_EQ(c.components, 2) << l.p << "/" << l.q;
        EXPECT_EQ(std::abs(c.linking), l.linking) << l.p << "/" << l.q;
    }
}

TEST_F(TangleCalculator, FractionsAndContinuedFractionsBuildTheSameTangle) {
    auto beads_of = [](const char* e) {
        testing::internal::CaptureStdout();
        EXPECT_TRUE(construct_tangle(e, 0)) << e;
        testing::internal::GetCapturedStdout();
        return knot_fixture::beads();
    };
    EXPECT_EQ(beads_of("(7/3)"), beads_of("(2,3)"));
    EXPECT_EQ(beads_of("(10/7)"), beads_of("(1,2,3)"));
    EXPECT_EQ(beads_of("(7/3)"), beads_of("(2,2,1)"));
}

TEST_F(TangleCalculator, TheFractionReaderRefusesWhatItCannotBuild) {
    struct Case {
        const char* expression;
        const char* complaint;
    } cases[] = {
        {"(3/7,2)", " *** can't have both `/' and `,' inside parentheses\n"},
        {"(3,7/2)", " *** can't have both `,' and `/' inside parentheses\n"},
        {"(3a)", " *** bad symbol `a' found inside parentheses.\n"},
        {"(4294967297/2)", " *** numbers too large\n"},
        {"(99999999)", " *** numbers too large\n"},
        {"(0/0)", " *** rational_to_tcalc_string () called with arguments (0,0)\n"},
        {"#", " *** wrong number of tangles (0) for `#' command (expecting at least 2)\n"},
        {"1c", " *** wrong number of tangles (1) for `c' command (expecting 6)\n"},
        {"Q", " *** unknown tangle operator `Q'\n"},
    };
    for (const Case& c : cases) {
        make_knot({chain(5)}, 5000);
        reset_tangle_fraction_reader();
        clear_tangle_stack();
        bool ok = true;
        EXPECT_EQ(printed([&] { ok = construct_tangle(c.expression, 0); }), c.complaint) << c.expression;
        EXPECT_FALSE(ok) << c.expression;
        EXPECT_EQ(number_of_beads, 5) << c.expression << ": the knot was kept";
    }
    // twenty commas are taken, the twenty-first is not
    std::string twenty = "(1", more = "(1";
    for (int k = 0; k < 20; k++) twenty += ",1";
    for (int k = 0; k < 21; k++) more += ",1";
    reset_tangle_fraction_reader();
    EXPECT_TRUE(construct_tangle((twenty + ")").c_str(), 0));
    reset_tangle_fraction_reader();
    EXPECT_EQ(printed([&] { construct_tangle((more + ")").c_str(), 0); }),
              " *** too many terms (19) in continued fraction!\n");
}

TEST_F(TangleCalculator, DuplicatingMissingTanglesStopsTheExpression) {
    clear_tangle_stack();
    par_verbose = 1;
    const std::string said = printed([] { EXPECT_FALSE(construct_tangle("3`#1", 0)); });
    par_verbose = 0;
    EXPECT_EQ(said, "duplicating missing tangles...\n");
    // the sum of 3 and its duplicate stands, the 1 after it was never pushed
    ASSERT_EQ(number_of_tangles, 1);
    EXPECT_EQ(tangle_bead_count(first_tangle), 40);
}

TEST_F(TangleCalculator, BiologySenseMirrorsTheKnot) {
    const int math = close_fraction(3, 1).writhe;
    tangle_sense = 2;
    EXPECT_EQ(close_fraction(3, 1).writhe, -math);
    tangle_sense = 1;
}

TEST_F(TangleCalculator, SettingsStackRestoresTheParameters) {
    EXPECT_EQ(run(tangle_command, {"tangle", "pop"}), " *** nothing to pop\n");
    run(tangle_command, {"tangle", "push"});
    par_tangle_a = 2.5;
    run(tangle_command, {"tangle", "pop"});
    EXPECT_DOUBLE_EQ(par_tangle_a, 0.6);
}

TEST_F(TangleCalculator, ConversionsRefuseWhatTheArenaCannotHold) {
    make_knot({chain(4)}, 30);
    // one more half-twist than the arena holds
    const int twists = max_number_beads / 6 + 1;
    construct_N_tangle(twists);
    const int beads = 8 + 6 * (twists - 1);
    char want[80];
    snprintf(want, sizeof want, " *** too many beads (%d) in tangle\n", beads);
    bool ok = true;
    EXPECT_EQ(printed([&] { ok = copy_tangles_to_arena(1); }), want);
    EXPECT_FALSE(ok);
    EXPECT_EQ(number_of_tangles, 1);
    EXPECT_EQ(number_of_beads, 4);
    clear_tangle_stack();
    // closures: the 0 tangle gives two circles, the infinity tangle one, "." on 0 two open strands
    make_knot({}, 5000);
    par_tangle_auto_split = 0;
    ASSERT_TRUE(construct_tangle("0", 0));
    EXPECT_EQ(number_of_components, 2);
    ASSERT_TRUE(construct_tangle("i", 0));
    EXPECT_EQ(number_of_components, 1);
    ASSERT_TRUE(construct_tangle("0.", 0));
    ASSERT_EQ(number_of_components, 2);
    for (int c = 0; c < 2; c++) {
        EXPECT_FALSE(links[c].closed);
        EXPECT_EQ(links[c].last - links[c].first + 1, 4);
    }
    // with splitting on no segment is longer than the split length
    par_tangle_auto_split = 1;
    ASSERT_TRUE(construct_tangle("(5/2)", 0));
    for (int b = 0; b < number_of_beads; b++) {
        const double* p = location[b];
        const double* n = location[next_bead[b]];
        EXPECT_LE(std::hypot(p[0] - n[0], p[1] - n[1], p[2] - n[2]), par_tangle_auto_split_value + 1e-9);
    }
}

TEST_F(TangleCalculator, TheCubeJoinsSixTanglesAlongItsEdges) {
    par_tangle_auto_split = 0;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(construct_tangle("000000c", 0));
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, "Centering tangles ... Done.\nRotating beads ... Done.\nPlacing beads ... Done.\n");
    // every end is joined: all strands closed, all 48 beads used
    EXPECT_EQ(number_of_beads, 48);
    for (int c = 0; c < number_of_components; c++) EXPECT_TRUE(links[c].closed) << c;
}

TEST_F(TangleCalculator, TemplatesJoinTheirTanglesIntoTheLink) {
    // a two-holder link: two pairs of open arcs, installed under s
    run("tholder cube");
    ASSERT_EQ(number_of_tangle_holders, 6);
    testing::internal::CaptureStdout();
    TangleTemplate* t = install_tangle_template("e");
    const std::string said = testing::internal::GetCapturedStdout();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(said.rfind("`e' is a reserved tangle command\n", 0), 0u) << said;
    EXPECT_EQ(t->command_letter, 't');
    EXPECT_EQ(t->nhold, 6);
    // six tangles of 1 into the cube's holders: the knot keeps the template's place
    par_tangle_auto_split = 0;
    ASSERT_TRUE(construct_tangle("111111t", 0));
    for (int c = 0; c < number_of_components; c++) EXPECT_TRUE(links[c].closed) << c;
    ASSERT_NE(tangleHolderForDisplay, nullptr);
    ASSERT_EQ(numberTangleHolderForDisplay, 6);
    for (int k = 0; k < 6; k++) EXPECT_EQ(tangleHolderForDisplay[k].count, 8) << "holder " << k;
    EXPECT_EQ(number_of_tangle_holders, 0);
}

// ---- the holder table and its geometry

TEST_F(TangleCalculator, HoldersNormaliseOnlyOnOpenEnds) {
    make_knot({chain(4, 0), chain(4, 3), square(1)});
    TangleHolder h;
    h.bead[0] = 0, h.bead[1] = 3, h.bead[2] = 4, h.bead[3] = 7;
    ASSERT_EQ(normalize_tangle_holder(h), 1);
    TangleHolder l = h;
    l.hand = 1;
    ASSERT_EQ(normalize_tangle_holder(l), 1);
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(l.w[k], -h.w[k], 1e-12);
        EXPECT_NEAR(l.v[k], h.v[k], 1e-12);
        EXPECT_NEAR(l.centre[k], h.centre[k], 1e-12);
    }
    // an inner bead, or a bead of a closed component, is refused and the table kept
    number_of_tangle_holders = 2;
    for (int bad : {1, 8}) {
        TangleHolder b = h;
        b.bead[2] = bad;
        testing::internal::CaptureStdout();
        EXPECT_EQ(normalize_tangle_holder(b), 0);
        const std::string said = testing::internal::GetCapturedStdout();
        EXPECT_NE(said.find(" *** all beads must be at the end point of an open component"), std::string::npos);
        EXPECT_EQ(number_of_tangle_holders, 2);
    }
    // a bead out of range empties the table
    TangleHolder b = h;
    b.bead[1] = 500;
    EXPECT_EQ(printed([&] { EXPECT_EQ(normalize_tangle_holder(b), 0); }), "bad bead number (bead [1] = 500)\n");
    EXPECT_EQ(number_of_tangle_holders, 0);
}

TEST_F(TangleCalculator, CubeLayoutAndTableOperations) {
    EXPECT_EQ(cths(12, 5), 0);
    EXPECT_EQ(cths(-12, 5), 4);
    EXPECT_EQ(cths(3, 2), 6);
    EXPECT_EQ(cths(-3, 2), 7);
    ASSERT_TRUE(cubic_tangle_holder(5, 0, 0, 1));
    EXPECT_EQ(number_of_beads, 60);
    EXPECT_EQ(number_of_components, 12);
    for (int k = 0; k < 6; k++) {
        EXPECT_NEAR(tangleholder[k].radius, 1.0, 1e-12);
        EXPECT_NEAR(std::hypot(tangleholder[k].centre[0], tangleholder[k].centre[1], tangleholder[k].centre[2]), 2.0,
                    1e-12);
    }
    // the inner beads of each edge evenly between its ends
    for (int j = 1; j < 4; j++)
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(location[j][i], location[0][i] + j / 4.0 * (location[4][i] - location[0][i]), 1e-12);
    embed_tangle_holders(0.5);
    for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(tangleholder[k].radius, 0.5);
    embed_tangle_holders(0);
    for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(tangleholder[k].radius, 0.5);

    // capacity: up to 4444, asking for less only reports
    EXPECT_EQ(printed([] { initTangleHolders(4445); }), " *** absurd number (4445) of tangle holders requested\n");
    EXPECT_EQ(printed([] { initTangleHolders(10); }), "maximum number of tangle holders is 102\n");
    const int b0 = tangleholder[0].bead[0];
    initTangleHolders(4444);
    EXPECT_EQ(maximumNumberTangleHolders, 4444);
    EXPECT_EQ(number_of_tangle_holders, 6);
    EXPECT_EQ(tangleholder[0].bead[0], b0) << "growing keeps the holders in use";
}

TEST_F(TangleCalculator, OverlapTestComparesEachRadiusAlone) {
    struct Case {
        double r1, r2, distance;
        bool overlap;
    } cases[] = {{1, 1, 2.0, true}, {1, 1, 2.1, false}, {2, 0.5, 2.5, true}};
    for (const Case& c : cases) {
        number_of_tangle_holders = 2;
        tangleholder[0] = TangleHolder{};
        tangleholder[1] = TangleHolder{};
        tangleholder[0].radius = c.r1;
        tangleholder[1].radius = c.r2;
        tangleholder[1].centre[0] = c.distance;
        EXPECT_EQ(printed(checkTangleHolders),
                  c.overlap ? " *** tangle holders 0 and 1 overlap\n" : "tangle holders check out\n")
            << c.r1 << " " << c.r2 << " " << c.distance;
    }
}

}  // namespace

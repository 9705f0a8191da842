// BFACF moves on small lattice knots: what each move adds, removes and refuses, the bond lattice,
// the border, the thresholds of z, the energy, the known z values, move counts and recombination.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lattice/clk_model.h"
#include "lattice/fugacity.h"
#include "lattice/moves.h"
#include "lattice/occupancy.h"
#include "lattice/recombination.h"
#include "unit/lattice/lattice_support.h"

using namespace lattice_support;

namespace {

const int up[3] = {0, 0, 1};

TEST(LatticeMoves, PlusTwoOnTheSquare) {
    Knot k(square_file);
    ASSERT_TRUE(perform_plus2_move(k.clk, k.comp(), k.at(1, 0, 0), up, clk_U));
    EXPECT_EQ(k.clk->used, 6);
    EXPECT_EQ(k.comp()->n, 6);
    EXPECT_EQ(k.site(1, 0, 1), 1);
    EXPECT_EQ(k.site(1, 1, 1), 1);
    EXPECT_EQ(bfacf_info_filled(k.clk), 6);
    EXPECT_EQ(k.clk->moves_done[2], 1);
    EXPECT_EQ(clk_validate(k.clk), 0);
}

TEST(LatticeMoves, PlusTwoNeedsThreeFreeEdgesInThePool) {
    Knot k(square_file);
    k.clk->pool_size = k.clk->used + 2;
    EXPECT_FALSE(perform_plus2_move(k.clk, k.comp(), k.at(1, 0, 0), up, clk_U));
    EXPECT_EQ(k.clk->used, 4);
    k.clk->pool_size = k.clk->used + 3;
    EXPECT_TRUE(perform_plus2_move(k.clk, k.comp(), k.at(1, 0, 0), up, clk_U));
}

TEST(LatticeMoves, EdgeLimits) {
    Knot k(square_file);
    k.comp()->max_edges = 4;
    // the limit is passed once: 4 edges may still grow to 6, 6 may not
    EXPECT_TRUE(perform_plus2_move(k.clk, k.comp(), k.at(1, 0, 0), up, clk_U));
    EXPECT_FALSE(perform_plus2_move(k.clk, k.comp(), k.at(0, 0, 0), up, clk_U));
    k.comp()->min_edges = 8;
    EXPECT_FALSE(perform_minus2_move(k.clk, k.comp(), k.at(1, 0, 1)));
    k.comp()->min_edges = 6;
    EXPECT_TRUE(perform_minus2_move(k.clk, k.comp(), k.at(1, 0, 1)));
    EXPECT_EQ(k.clk->used, 4);
    EXPECT_EQ(bfacf_info_filled(k.clk), 4);
    EXPECT_EQ(clk_validate(k.clk), 0);
}

TEST(LatticeMoves, MinusTwoOnTheSquareRefuses) {
    Knot k(square_file);
    EXPECT_FALSE(perform_minus2_move(k.clk, k.comp(), k.at(1, 0, 0)));
    EXPECT_EQ(k.clk->used, 4);
}

TEST(LatticeMoves, ZeroMoveFlipsACornerOverALabel) {
    // the 2 x 1 rectangle with its middle bottom edge pushed up: E (0,0,0), U (1,0,0), E (1,0,1), D ...
    Knot k("0 0 0\n1 0 0\n2 0 0\n2 1 0\n1 1 0\n0 1 0\n");
    ASSERT_TRUE(perform_plus2_move(k.clk, k.comp(), k.at(1, 0, 0), up, clk_U));
    // the corner E then U at (1,0,0) flips onto (0,0,1), where a label 2 lies
    k.site(0, 0, 1) = 2;
    ASSERT_TRUE(perform_0_move(k.clk, k.comp(), k.at(0, 0, 0)));
    EXPECT_EQ(k.site(0, 0, 1), 1);
    EXPECT_EQ(k.site(1, 0, 0), 0);
    EXPECT_EQ(k.clk->moves_done[1], 1);
    EXPECT_EQ(clk_validate(k.clk), 0);
    // a straight pair cannot flip: its flip site is its own middle
    EXPECT_FALSE(perform_0_move(k.clk, k.comp(), k.at(2, 1, 0)));
    // nor onto an occupied site
    Knot l("0 0 0\n1 0 0\n1 1 0\n1 2 0\n0 2 0\n0 1 0\n");
    EXPECT_FALSE(perform_0_move(l.clk, l.comp(), l.at(0, 0, 0)));
}

TEST(LatticeMoves, BondLatticeRefusesAnEdgeAboveAnother) {
    const std::string lower = square_file;
    const std::string upper = "0 -1 5\n1 -1 5\n1 -2 5\n0 -2 5\n";
    const int south[3] = {0, -1, 0};
    {
        // alone, the square's E edge goes one step south
        Knot k(lower);
        init_plattice(k.clk);
        EXPECT_TRUE(x_perform_plus2_move(k.clk, k.comp(), k.at(0, 0, 0), south, clk_S));
        EXPECT_EQ(clk_validate(k.clk), 0);
    }
    // with an E edge five sites above (0, -1) the same move would stack two E edges in the projection
    Knot k(lower + "--\n" + upper);
    init_plattice(k.clk);
    const int at[3] = {k.clk->offset[0], k.clk->offset[1] - 1, k.clk->offset[2]};
    EXPECT_TRUE(plattice_occupied(k.clk, at, clk_E));
    EXPECT_FALSE(x_perform_plus2_move(k.clk, k.comp(), k.at(0, 0, 0), south, clk_S));
    EXPECT_EQ(k.clk->used, 8);
    // the plain move ignores the bonds
    EXPECT_TRUE(perform_plus2_move(k.clk, k.comp(), k.at(0, 0, 0), south, clk_S));
}

TEST(LatticeMoves, BorderHitsRecentreOrRefuse) {
    init_lattice_size(12, 12, 12);
    {
        // the square at sites x = 2, 3: pushing its S edge west reaches A.x = 1
        Knot k("-4 0 0\n-3 0 0\n-3 1 0\n-4 1 0\n", true);
        ASSERT_NE(k.clk, nullptr);
        ASSERT_EQ(k.at(-4, 1, 0)->loc[0], 2);
        const int west[3] = {-1, 0, 0};
        k.clk->auto_recentre = 0;
        EXPECT_FALSE(perform_plus2_move(k.clk, k.comp(), k.at(-4, 1, 0), west, clk_W));
        EXPECT_EQ(k.clk->border_hits[clk_W], 1);
        k.clk->auto_recentre = 1;
        EXPECT_TRUE(perform_plus2_move(k.clk, k.comp(), k.at(-4, 1, 0), west, clk_W));
        EXPECT_EQ(k.clk->border_hits[clk_W], 2);
        EXPECT_EQ(clk_validate(k.clk), 0);
        EXPECT_EQ(bfacf_info_filled(k.clk), 6);
    }
    init_lattice_size(256, 256, 256);
}

TEST(LatticeMoves, ThresholdsOfZ) {
    double pm, p0, pp;
    bfacf_class_probabilities(0.20815, &pm, &p0, &pp);
    EXPECT_NEAR(pp, 0.038343, 5e-7);
    EXPECT_NEAR(pm, 0.884972, 5e-7);
    EXPECT_NEAR(p0, 0.461657, 5e-7);
    Knot k(square_file);
    bfacf_z = 0.20815;
    clk_panel_silent = 1;
    bfacf_init_values(k.clk, true, true, 0);
    clk_panel_silent = 0;
    EXPECT_NEAR(k.comp()->thresholds[3], 0.153371, 5e-7);
    EXPECT_DOUBLE_EQ(k.comp()->z, 0.20815);
    // q = 1 gives the ordinary values; rows below 4 stay zero
    init_probabilities_q(k.clk, 10, false, 0.20815, 1.0);
    EXPECT_NEAR(k.clk->q_table[6][0], pp, 1e-12);
    EXPECT_NEAR(k.clk->q_table[6][2], pm, 1e-12);
    EXPECT_EQ(k.clk->q_table[3][0], 0.0);
}

TEST(LatticeMoves, EnergyAndKnownZ) {
    const int square[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    EXPECT_NEAR(energy(square, 4), 0.005273, 5e-7);
    EXPECT_EQ(energy(square, 1), 0.0);
    double z = 0;
    EXPECT_TRUE(findz(100, "3_1s", &z));
    EXPECT_DOUBLE_EQ(z, 0.20799753418);
    EXPECT_FALSE(findz(300, "7_1", &z));
    EXPECT_FALSE(findz(57, "3_1", &z));
    EXPECT_FALSE(findz(100, "12_1", &z));
    EXPECT_EQ(get_known_lengths("3_1"), "56 100 200 300 ");
    EXPECT_EQ(get_known_lengths("8_20"), "56 ");
    testing::internal::CaptureStdout();
    print_zknown();
    MMC_prob_report("4_1");
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said.substr(0, said.find('\n')),
              "z-values are known for the following lengths: 56 60 65 70 75 80 85 90 95 100 105 110 115 120 124 125 "
              "130 135 140 145 150 155 160 165 170 175 180 185 190 195 200 300");
    // 4_1 is known at 56, 100 and 300: each length against the later ones, 100 (z_i / z_j)^(table steps)
    EXPECT_NE(said.find("knot 4_1\n\nlength 56 at z = 0.183241\n100 0.204489 "), std::string::npos) << said;
    EXPECT_NE(said.find("length 300 at z = 0.212186\n\n"), std::string::npos) << said;
    double p = -1;
    const int state = rand_state;
    EXPECT_TRUE(MMC_swap(&p, 0.2, 100, 0.21, 90));
    EXPECT_EQ(p, -1);
    EXPECT_EQ(rand_state, state);
}

// in energy mode a move is refused when its energy change is positive and the draw loses: with a huge
// repulsion at distance 1 a +2 move beside the square's own edges is always refused
TEST(LatticeMoves, EnergyModeRejects) {
    Knot k(square_file);
    k.clk->energy_mode = 1;
    const double saved = energy_nu;
    energy_set_nu(1000);
    EXPECT_FALSE(perform_plus2_move(k.clk, k.comp(), k.at(1, 0, 0), up, clk_U));
    energy_set_nu(-1000);
    EXPECT_TRUE(perform_plus2_move(k.clk, k.comp(), k.at(1, 0, 0), up, clk_U));
    energy_set_nu(saved);
}

TEST(LatticeMoves, CountsOfTheSquare) {
    Knot k(square_file);
    int m, z, p;
    bfacf_number_moves(k.clk, &m, &z, &p);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(z, 0);
    EXPECT_EQ(p, 12);
    EXPECT_EQ(number_type_minus2_moves(k.clk), 4);
    ASSERT_TRUE(perform_plus2_move(k.clk, k.comp(), k.at(1, 0, 0), up, clk_U));
    bfacf_number_moves(k.clk, &m, &z, &p);
    EXPECT_EQ(m, 2);
}

TEST(LatticeMoves, AllFrozenMakesNoStep) {
    Knot k(square_file);
    freeze_component(k.clk, 0, true);
    for (MoveFunction f : {perform_move, perform_move_q, perform_move_kjc, perform_move_move0_only})
        EXPECT_FALSE(f(k.clk));
}

TEST(LatticeMoves, PivotFindsNoPairOnTheSquare) {
    Knot k(square_file);
    EXPECT_FALSE(perform_move_pivot(k.clk));
    int axis = -1;
    EXPECT_TRUE(bad_pivot_choice(&axis, k.at(0, 0, 0), k.at(1, 0, 0)));
}

TEST(LatticeRecombination, TwoComponentsBecomeOne) {
    // the W edge of the lower square and the E edge of the upper one face each other across a square
    Knot k(std::string(square_file) + "-\n0 2 0\n1 2 0\n1 3 0\n0 3 0\n");
    ASSERT_EQ(k.clk->ncomps, 2);
    ASSERT_TRUE(perform_recombination(k.clk, k.at(0, 2, 0), k.at(1, 1, 0)));
    EXPECT_EQ(k.clk->ncomps, 1);
    EXPECT_EQ(k.comp()->index, 0);
    EXPECT_EQ(k.comp()->n, 8);
    EXPECT_EQ(clk_validate(k.clk), 0);
    // and back: the 1 x 3 rectangle splits in two
    ASSERT_TRUE(perform_recombination(k.clk, k.at(0, 2, 0), k.at(1, 1, 0)));
    EXPECT_EQ(k.clk->ncomps, 2);
    EXPECT_EQ(k.clk->last_comp->index, 1);
    EXPECT_EQ(clk_validate(k.clk), 0);
}

TEST(LatticeRecombination, SearchFindsEachPairOnce) {
    Knot k(std::string(square_file) + "-\n0 2 0\n1 2 0\n1 3 0\n0 3 0\n");
    recombo_pair_index = 0;
    const int found = bfacf_perform_recombination(k.clk, recombo_record_pair);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(recombo_pair_index, found);
    EXPECT_EQ(bfacf_perform_recombination(k.clk), 1);
    EXPECT_EQ(k.clk->ncomps, 1);
    EXPECT_EQ(clk_validate(k.clk), 0);
}

TEST(LatticeRecombination, Refusals) {
    Knot square(square_file);
    EXPECT_FALSE(perform_recombination(square.clk, square.at(0, 0, 0), square.at(1, 1, 0)));
    EXPECT_EQ(bfacf_perform_recombination(square.clk, nullptr), 0);
    EXPECT_FALSE(bfacf_strand_pass(square.clk));
    EXPECT_FALSE(bfacf_parsite_pass(square.clk));
    // an open chain offers no pairs
    Knot open("0 0 0\n1 0 0\n1 1 0\n0 1 0\n0 2 0\n1 2 0\n");
    EXPECT_EQ(open.comp()->flags & clk_open_component, clk_open_component);
    EXPECT_EQ(bfacf_perform_recombination(open.clk, nullptr), 0);
    // with the limit on, a link is not split further
    Knot three(std::string(square_file) + "-\n0 0 5\n1 0 5\n1 1 5\n0 1 5\n");
    const int saved = clk_recombo_limit;
    clk_recombo_limit = 1;
    ASSERT_TRUE(perform_plus2_move(three.clk, three.comp(), three.at(1, 0, 0), increment_NEWSUD[clk_E], clk_E));
    EXPECT_EQ(bfacf_perform_recombination(three.clk, nullptr), 0);
    clk_recombo_limit = saved;
}

// two hooked hairpins of a Hopf link: the E edge from the origin heads one, the D edge from (0, 1, 0)
// the other; pulled apart they unlink
const char* const clasp_file =
    "-1 1 0\n-1 0 0\n0 0 0\n1 0 0\n1 1 0\n1 2 0\n1 3 0\n1 4 0\n0 4 0\n-1 4 0\n-1 3 0\n-1 2 0\n"
    "-\n"
    "0 0 1\n0 1 1\n0 1 0\n0 1 -1\n0 0 -1\n0 -1 -1\n0 -2 -1\n0 -3 -1\n0 -3 0\n0 -3 1\n0 -2 1\n0 -1 1\n";

TEST(LatticeStrandPassage, TightClaspIsFoundAndPulledApart) {
    Knot k(clasp_file);
    ASSERT_EQ(k.clk->used, 24);
    // the path table names each edge's clasp partner
    const std::string table = testing::TempDir() + "clasp_path.txt";
    ASSERT_TRUE(clk_verbose_knot_path_info(k.clk, table.c_str()));
    FILE* t = fopen(table.c_str(), "r");
    ASSERT_NE(t, nullptr);
    char line[200];
    ASSERT_TRUE(fgets(line, sizeof line, t));
    EXPECT_STREQ(line, "ID, component, xstart, ystart, zstart, direction, locpool, prev, next, tclasp, parsite\n");
    int clasps = 0;
    while (fgets(line, sizeof line, t)) {
        int id, comp, x, y, z, pool, prev, next, clasp, par;
        char dir[8];
        ASSERT_EQ(sscanf(line, "%d, %d, %d, %d, %d, %7[^,], %d, %d, %d, %d, %d", &id, &comp, &x, &y, &z, dir, &pool,
                         &prev, &next, &clasp, &par),
                  11)
            << line;
        if (clasp >= 0) {
            clasps++;
            EXPECT_TRUE((x == 0 && y == 0 && z == 0 && std::string(dir) == "East") ||
                        (x == 0 && y == 1 && z == 0 && std::string(dir) == "Down"))
                << line;
        }
    }
    fclose(t);
    EXPECT_EQ(clasps, 2);
    _edge* e = k.at(0, 0, 0);
    _edge* g = k.at(0, 1, 0);
    EXPECT_EQ(is_tight_clasp(k.clk, e), g);
    EXPECT_EQ(is_tight_clasp(k.clk, g), e);
    EXPECT_EQ(is_tight_clasp(k.clk, k.at(1, 0, 0)), nullptr);
    EXPECT_EQ(numb_tight_clasps(k.clk), 1);
    ASSERT_TRUE(bfacf_strand_pass(k.clk));
    EXPECT_EQ(k.clk->used, 20);
    EXPECT_EQ(clk_validate(k.clk), 0);
    EXPECT_EQ(bfacf_info_filled(k.clk), 20);
    EXPECT_EQ(numb_tight_clasps(k.clk), 0);
    // the heads swapped sites: the ring in z = 0 now runs through (0, 1, 0), the other through the origin
    EXPECT_EQ(k.at(0, 1, 0)->comp->index, 0);
    EXPECT_EQ(k.at(0, 0, 0)->comp->index, 1);
}

// two parallel E strands of one ring, two sites apart in y, with room above, between and below: the
// strand at y = 1 is carried over to y = 3, down and back under, ten edges longer
TEST(LatticeStrandPassage, ParsitePassage) {
    Knot k("-3 1 0\n-2 1 0\n-1 1 0\n0 1 0\n1 1 0\n2 1 0\n3 1 0\n4 1 0\n4 2 0\n4 3 0\n4 4 0\n4 5 0\n3 5 0\n"
           "2 5 0\n1 5 0\n0 5 0\n-1 5 0\n-2 5 0\n-3 5 0\n-4 5 0\n-4 4 0\n-4 3 0\n-3 3 0\n-2 3 0\n-1 3 0\n"
           "0 3 0\n1 3 0\n2 3 0\n3 3 0\n3 3 -1\n3 3 -2\n2 3 -2\n1 3 -2\n0 3 -2\n-1 3 -2\n-2 3 -2\n-3 3 -2\n"
           "-4 3 -2\n-5 3 -2\n-5 2 -2\n-5 1 -2\n-5 1 -1\n-5 1 0\n-4 1 0\n");
    ASSERT_EQ(k.clk->used, 44);
    _edge* e = k.at(0, 1, 0);
    EXPECT_EQ(is_parsite(k.clk, e), k.at(0, 3, 0));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(bfacf_parsite_pass(k.clk, k.comp(), e));
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said.rfind("ep, ID ", 0), 0u) << said;
    EXPECT_EQ(k.clk->used, 54);
    EXPECT_EQ(clk_validate(k.clk), 0);
    EXPECT_EQ(bfacf_info_filled(k.clk), 54);
    // the strand now climbs over (-1, 1, 1) and the other strand runs along y = 2
    EXPECT_EQ(k.site(-1, 1, 1), 1);
    EXPECT_EQ(k.site(0, 2, 0), 1);
    EXPECT_EQ(k.site(0, 3, -1), 1);
}

}  // namespace

namespace {

// the moves' inline draws are the generator's own
TEST(LatticeDraws, SameAsTheGenerator) {
    const int ranges[][2] = {{0, 4}, {1, 8}, {0, 7}, {2, 1000}, {0, 99999}, {5, 1 << 19}, {0, 1 << 21}};
    for (const auto& r : ranges) {
        sRandSimple(99);
        std::vector<int> want;
        for (int i = 0; i < 200000; i++) want.push_back(rand_integer(r[0], r[1]));
        sRandSimple(99);
        for (int i = 0; i < 200000; i++) ASSERT_EQ(clk_rand_integer(r[0], r[1]), want[i]) << r[1] << " draw " << i;
    }
    sRandSimple(5);
    const double u = rand_uniform();
    sRandSimple(5);
    EXPECT_EQ(clk_uniform(), u);
}

}  // namespace

namespace {

double chain_energy(CubicLatticeKnot* clk) {
    std::vector<int> points;
    _edge* e = clk->first_comp->first;
    for (int i = 0; i < clk->first_comp->n; i++, e = e->next) points.insert(points.end(), e->loc, e->loc + 3);
    return energy(points.data(), clk->first_comp->n);
}

// with a huge amplitude every move that raises the chain energy is refused and every other is made: the
// chain energy of the whole component never rises, so each move's own reckoning of its change is exact
TEST(LatticeEnergyMode, TheChainEnergyNeverRises) {
    const double A = energy_A, kappa = energy_kappa, nu = energy_nu;
    for (const double contact : {0.0, 1e6, -1e6}) {
        SCOPED_TRACE(contact);
        energy_set_A(contact == 0 ? 1e6 : 0);
        energy_set_nu(contact);
        Knot k(fixture_text("trefoil_coords.txt"));
        k.clk->energy_mode = 1;
        sRandSimple(11);
        double before = chain_energy(k.clk);
        int made = 0;
        for (int m = 0; m < 5000; m++) {
            if (!perform_move(k.clk)) continue;
            made++;
            const double after = chain_energy(k.clk);
            ASSERT_LE(after, before + 1e-6 * (1 + std::fabs(before))) << "move " << m;
            before = after;
        }
        EXPECT_GT(made, 20);
        EXPECT_EQ(clk_validate(k.clk), 0);
    }
    energy_set_A(A);
    energy_set_kappa(kappa);
    energy_set_nu(nu);
}

}  // namespace

// Long runs of every move method on a lattice trefoil and a lattice Hopf link: after every move the
// knot is sound and the lattice holds exactly its sites; at the end the knot type is unchanged
// (determinant of the trefoil's diagram, linking number of the link). And the detailed balance of BFACF
// on the shortest polygons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "foundation/random.h"
#include "invariants/crossings.h"
#include "lattice/clk_model.h"
#include "lattice/fugacity.h"
#include "lattice/moves.h"
#include "lattice/occupancy.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"
#include "unit/lattice/lattice_support.h"

using namespace lattice_support;

namespace {

// the knot's sites, by lattice index
int64_t knot_sites(CubicLatticeKnot* clk, int lo[3], int hi[3]) {
    int64_t n = 0;
    for (int k = 0; k < 3; k++) {
        lo[k] = lattice_size[k];
        hi[k] = -1;
    }
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next, n++)
            for (int k = 0; k < 3; k++) {
                lo[k] = std::min(lo[k], e->loc[k]);
                hi[k] = std::max(hi[k], e->loc[k]);
            }
    }
    return n;
}

// sites holding 1 in the box lo .. hi widened by one site
int64_t filled_in_box(CubicLatticeKnot* clk, const int lo[3], const int hi[3]) {
    int64_t n = 0;
    for (int z = std::max(0, lo[2] - 1); z <= std::min(lattice_size_z - 1, hi[2] + 1); z++)
        for (int y = std::max(0, lo[1] - 1); y <= std::min(lattice_size_y - 1, hi[1] + 1); y++)
            for (int x = std::max(0, lo[0] - 1); x <= std::min(lattice_size_x - 1, hi[0] + 1); x++) {
                const int s[3] = {x, y, z};
                n += clk->lattice[lattice_index(s)] == 1;
            }
    return n;
}

// the crossings of the bead arrays, generically rotated so that no two lattice edges project onto
// each other, as (under parameter, over parameter, sign, under component, over component)
struct Crossing {
    double under, over;
    int sign, under_comp, over_comp;
};
std::vector<Crossing> crossings_of_arena() {
    const double a = 0.31, b = 0.73, c = 1.17;
    const double r[3][3] = {
        {cos(b) * cos(c), -cos(b) * sin(c), sin(b)},
        {cos(a) * sin(c) + sin(a) * sin(b) * cos(c), cos(a) * cos(c) - sin(a) * sin(b) * sin(c), -sin(a) * cos(b)},
        {sin(a) * sin(c) - cos(a) * sin(b) * cos(c), sin(a) * cos(c) + cos(a) * sin(b) * sin(c), cos(a) * cos(b)}};
    for (int i = 0; i < number_of_beads; i++) {
        double p[3];
        for (int k = 0; k < 3; k++)
            p[k] = r[k][0] * location[i][0] + r[k][1] * location[i][1] + r[k][2] * location[i][2];
        for (int k = 0; k < 3; k++) location[i][k] = p[k];
    }
    reset_crossing_projection();
    compute_xings();
    std::vector<Crossing> out;
    for (Xing* x = head_xing; x; x = x->next)
        out.push_back({x->under_edge + x->under_pos, x->over_edge + x->over_pos, x->sign,
                       which_component(x->under_edge), which_component(x->over_edge)});
    free_xings();
    return out;
}

// |det| of the colouring matrix of a one-component diagram with a row and a column struck out
long determinant(const std::vector<Crossing>& xs) {
    const int n = static_cast<int>(xs.size());
    if (n == 0) return 1;
    std::vector<double> unders;
    for (const auto& x : xs) unders.push_back(x.under);
    std::sort(unders.begin(), unders.end());
    // arc j runs from the j-th undercrossing to the next
    auto arc = [&](double t) {
        const int j = static_cast<int>(std::upper_bound(unders.begin(), unders.end(), t) - unders.begin()) - 1;
        return (j + n) % n;
    };
    std::vector<std::vector<double>> m(n, std::vector<double>(n, 0));
    for (int i = 0; i < n; i++) {
        const int j = static_cast<int>(std::lower_bound(unders.begin(), unders.end(), xs[i].under) - unders.begin());
        m[i][arc(xs[i].over)] += 2;
        m[i][(j - 1 + n) % n] -= 1;
        m[i][j] -= 1;
    }
    // Gaussian elimination on the first n - 1 rows and columns
    const int k = n - 1;
    double det = 1;
    for (int col = 0; col < k; col++) {
        int pivot = col;
        for (int row = col; row < k; row++)
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) pivot = row;
        if (std::fabs(m[pivot][col]) < 1e-9) return 0;
        std::swap(m[pivot], m[col]);
        det *= m[col][col];
        for (int row = col + 1; row < k; row++) {
            const double f = m[row][col] / m[col][col];
            for (int c = col; c < k; c++) m[row][c] -= f * m[col][c];
        }
    }
    return std::lround(std::fabs(det));
}

int linking_number(const std::vector<Crossing>& xs) {
    int sum = 0;
    for (const auto& x : xs)
        if (x.under_comp != x.over_comp) sum += x.sign;
    return sum / 2;
}

struct Invariant {
    long det;
    int lk;
};
Invariant invariant_of(CubicLatticeKnot* clk) {
    knot_fixture::make_knot({}, 4000);
    clkp = clk;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(clk_copy_to_arena(clk));
    testing::internal::GetCapturedStdout();
    clkp = nullptr;
    const auto xs = crossings_of_arena();
    return {clk->ncomps == 1 ? determinant(xs) : 0, linking_number(xs)};
}

struct RunCase {
    const char* method;
    MoveFunction move;
    const char* knot;
    // a pivot turns a whole stretch rigidly and may carry it through another strand: it keeps the knot
    // sound but not its type
    bool keeps_type = true;
};

class EngineRun : public testing::TestWithParam<RunCase> {
protected:
    void SetUp() override { init_lattice_size(40, 40, 40); }
    void TearDown() override { init_lattice_size(256, 256, 256); }
};

TEST_P(EngineRun, KnotStaysSoundAndKeepsItsType) {
    const RunCase& rc = GetParam();
    Knot k(fixture_text(rc.knot));
    ASSERT_NE(k.clk, nullptr) << rc.knot;
    const bool trefoil = std::string(rc.knot) == "trefoil_coords.txt";
    const Invariant before = invariant_of(k.clk);
    if (trefoil)
        ASSERT_EQ(before.det, 3);
    else
        ASSERT_EQ(std::abs(before.lk), 1);
    sRandSimple(42);
    init_probabilities_q(k.clk, 16008, false, bfacf_z, bfacf_q);
    init_plattice(k.clk);
    int changed = 0;
    for (int m = 0; m < 100000; m++) {
        int lo0[3], hi0[3], lo1[3], hi1[3], off[3] = {k.clk->offset[0], k.clk->offset[1], k.clk->offset[2]};
        knot_sites(k.clk, lo0, hi0);
        changed += rc.move(k.clk);
        ASSERT_EQ(clk_validate(k.clk), 0) << "move " << m;
        const int64_t sites = knot_sites(k.clk, lo1, hi1);
        const bool moved = off[0] != k.clk->offset[0] || off[1] != k.clk->offset[1] || off[2] != k.clk->offset[2];
        if (moved) {
            ASSERT_EQ(bfacf_info_filled(k.clk), sites) << "move " << m;
        } else {
            // a move changes sites next to the knot as it was or as it is: the box around both holds all
            int lo[3], hi[3];
            for (int a = 0; a < 3; a++) {
                lo[a] = std::min(lo0[a], lo1[a]);
                hi[a] = std::max(hi0[a], hi1[a]);
            }
            ASSERT_EQ(filled_in_box(k.clk, lo, hi), sites) << "move " << m;
        }
    }
    EXPECT_EQ(bfacf_info_filled(k.clk), k.clk->used);
    EXPECT_GT(changed, 1000);
    if (!rc.keeps_type) return;
    const Invariant after = invariant_of(k.clk);
    if (trefoil)
        EXPECT_EQ(after.det, 3);
    else
        EXPECT_EQ(std::abs(after.lk), 1);
}

const RunCase run_cases[] = {
    {"bfacf", perform_move, "trefoil_coords.txt"},
    {"bfacf", perform_move, "hopf_coords.txt"},
    {"q", perform_move_q, "trefoil_coords.txt"},
    {"q", perform_move_q, "hopf_coords.txt"},
    {"x", x_perform_move, "trefoil_coords.txt"},
    {"x", x_perform_move, "hopf_coords.txt"},
    {"kjc", perform_move_kjc, "trefoil_coords.txt"},
    {"kjc", perform_move_kjc, "hopf_coords.txt"},
    {"move0", perform_move_move0_only, "trefoil_coords.txt"},
    {"move0", perform_move_move0_only, "hopf_coords.txt"},
    {"pivot", perform_move_pivot, "trefoil_coords.txt", false},
};

INSTANTIATE_TEST_SUITE_P(Methods, EngineRun, testing::ValuesIn(run_cases), [](const auto& info) {
    return std::string(info.param.method) + "_" + (info.param.knot[0] == 't' ? "trefoil" : "hopf");
});

// pi(polygon) is proportional to n z^n: with p4 = 3, p6 = 22 and p8 = 207 polygons per site the length
// ratios are (6 22)/(4 3) z^2 and (8 207)/(6 22) z^2
TEST(DetailedBalance, ShortPolygons) {
    const double z = 0.3;
    Knot k(square_file);
    bfacf_z = z;
    clk_panel_silent = 1;
    bfacf_init_values(k.clk, true, true, 0);
    clk_panel_silent = 0;
    bfacf_z = 0.20815;
    // -2 below 4 and +2 above 6 are refused: lengths 4, 6 and 8
    clk_set_nedge_limit(k.clk, 4, 6, -1);
    sRandSimple(7);
    std::map<int, long> seen;
    for (int m = 1; m <= 4000000; m++) {
        perform_move(k.clk);
        if (m % 25 == 0) seen[k.clk->used]++;
    }
    EXPECT_EQ(seen.size(), 3u);
    const double r64 = static_cast<double>(seen[6]) / seen[4], r86 = static_cast<double>(seen[8]) / seen[6];
    const double want64 = (6.0 * 22) / (4 * 3) * z * z, want86 = (8.0 * 207) / (6 * 22) * z * z;
    RecordProperty("P6_P4", std::to_string(r64));
    RecordProperty("P8_P6", std::to_string(r86));
    printf("P(6)/P(4) = %.4f (want %.4f), P(8)/P(6) = %.4f (want %.4f)\n", r64, want64, r86, want86);
    EXPECT_NEAR(r64 / want64, 1.0, 0.05);
    EXPECT_NEAR(r86 / want86, 1.0, 0.05);
    EXPECT_EQ(clk_validate(k.clk), 0);
}

}  // namespace

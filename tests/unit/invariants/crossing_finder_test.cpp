// The crossing finder on degenerate projections: beads on other segments, beads on one point, segments
// along one line. Every answer must be the one of the moved diagram (bead k at p + ε·(k, k²)), which for
// points of a small integer grid is also what the finder answers on the beads moved by a small real ε.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "command/decoder.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "invariants/crossing_finder.h"
#include "invariants/crossings.h"
#include "invariants/gauss_code.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

using Points = std::vector<std::array<double, 3>>;

const double (*as_array(const Points& p))[3] { return reinterpret_cast<const double (*)[3]>(p.data()); }

// the points moved by a small real ε, far below the grid's unit and far above rounding
Points moved(const Points& p) {
    const double eps = 1e-7;
    Points q = p;
    for (size_t k = 0; k < q.size(); k++) {
        q[k][0] += eps * static_cast<double>(k);
        q[k][1] += eps * static_cast<double>(k * k);
    }
    return q;
}

// how many of the segments of polyline a (beads a[0], a[1], ...) cross those of polyline b
int crossings_between(const Points& p, const std::vector<int>& a, const std::vector<int>& b) {
    int n = 0;
    for (size_t i = 0; i + 1 < a.size(); i++)
        for (size_t j = 0; j + 1 < b.size(); j++) {
            double s, t;
            int dir;
            n += xing_finder::segments_cross(as_array(p), a[i], a[i + 1], b[j], b[j + 1], s, t, dir);
        }
    return n;
}

struct Meeting {
    const char* what;
    Points beads;
    std::vector<int> strand, other;  // two polylines over the beads
    int crossings;                   // in the moved diagram
};

TEST(CrossingFinder, AStrandThroughABeadOrALineCrossesOnceAndOneThatTouchesCrossesEvenly) {
    const std::vector<Meeting> table = {
        {"a strand through a bead on a segment", {{0, -1, 0}, {0, 0, 0}, {0, 1, 0}, {-2, 0, 0}, {2, 0, 0}},
         {0, 1, 2}, {3, 4}, 1},
        {"the same, the segment's beads numbered first", {{-2, 0, 0}, {2, 0, 0}, {0, -1, 0}, {0, 0, 0}, {0, 1, 0}},
         {2, 3, 4}, {0, 1}, 1},
        {"a strand that touches a segment at its bead and turns back",
         {{-1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {-2, 0, 0}, {2, 0, 0}}, {0, 1, 2}, {3, 4}, -1},
        {"two strands through one point", {{-1, -1, 0}, {0, 0, 0}, {1, 1, 0}, {1, -1, 0}, {0, 0, 0}, {-1, 1, 0}},
         {0, 1, 2}, {3, 4, 5}, 1},
        {"two strands touching at one point", {{-1, -1, 0}, {0, 0, 0}, {1, -1, 0}, {-1, 1, 0}, {0, 0, 0}, {1, 1, 0}},
         {0, 1, 2}, {3, 4, 5}, -1},
        {"two strands meeting at one point from the same side",
         {{-1, -1, 0}, {0, 0, 0}, {1, -1, 0}, {-2, -1, 0}, {0, 0, 0}, {2, -1, 0}}, {0, 1, 2}, {3, 4, 5}, -1},
        {"a strand that runs along a segment and leaves to the other side",
         {{-1, -1, 0}, {0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {-1, 0, 0}, {3, 0, 0}}, {0, 1, 2, 3}, {4, 5}, 1},
        {"a strand that runs along a segment and leaves to the side it came from",
         {{-1, -1, 0}, {0, 0, 0}, {2, 0, 0}, {3, -1, 0}, {-1, 0, 0}, {3, 0, 0}}, {0, 1, 2, 3}, {4, 5}, -1},
        {"two strands along one line, through each other",
         {{-2, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {2, 1, 0}, {-2, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {2, -1, 0}},
         {0, 1, 2, 3}, {4, 5, 6, 7}, 1},
        {"two strands along one line, on one side at both ends",
         {{-2, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {2, -1, 0}, {-2, -2, 0}, {-1, 0, 0}, {1, 0, 0}, {2, -2, 0}},
         {0, 1, 2, 3}, {4, 5, 6, 7}, -1},
    };
    for (const Meeting& m : table) {
        const int found = crossings_between(m.beads, m.strand, m.other);
        if (m.crossings >= 0) EXPECT_EQ(found, m.crossings) << m.what;
        else EXPECT_EQ(found % 2, 0) << m.what << ": " << found;
        EXPECT_EQ(found, crossings_between(moved(m.beads), m.strand, m.other)) << m.what << ", moved";
    }
}

TEST(CrossingFinder, OnAGridEveryPairAnswersAsTheMovedBeads) {
    // random polylines on a 4 × 4 grid: beads on segments, on each other and segments along one line
    // everywhere; the crossings, their signs, places and order along a segment are those of the moved beads
    sRandSimple(7);
    int degenerate = 0, ordered = 0;
    for (int trial = 0; trial < 40; trial++) {
        Points p;
        for (int k = 0; k < 14; k++) p.push_back({std::floor(rand_real(0, 4)), std::floor(rand_real(0, 4)), 0});
        const Points q = moved(p);
        std::vector<std::array<int, 2>> hits;  // segment pairs crossing
        for (int i = 0; i + 1 < 14; i++)
            for (int j = i + 2; j + 1 < 14; j++) {
                double s, t, ms, mt;
                int dir = 0, mdir = 0;
                const bool x = xing_finder::segments_cross(as_array(p), i, i + 1, j, j + 1, s, t, dir);
                const bool mx = xing_finder::segments_cross(as_array(q), i, i + 1, j, j + 1, ms, mt, mdir);
                ASSERT_EQ(x, mx) << "trial " << trial << ", segments " << i << " and " << j;
                if (!x) continue;
                EXPECT_EQ(dir, mdir) << "trial " << trial << ", segments " << i << " and " << j;
                EXPECT_NEAR(s, ms, 1e-4);
                EXPECT_NEAR(t, mt, 1e-4);
                if (!xing_finder::certain_turn(p[i].data(), p[i + 1].data(), p[j].data()) ||
                    !xing_finder::certain_turn(p[i].data(), p[i + 1].data(), p[j + 1].data()))
                    degenerate++;
                hits.push_back({i, j});
            }
        // two crossings on one segment meeting at one place come in the order of the moved beads
        for (const auto& f : hits)
            for (const auto& k : hits) {
                if (f[0] != k[0] || f[1] >= k[1]) continue;
                const int d = f[0];
                double sf, tf, sk, tk, msf, mtf, msk, mtk;
                int dir;
                xing_finder::segments_cross(as_array(p), d, d + 1, f[1], f[1] + 1, sf, tf, dir);
                xing_finder::segments_cross(as_array(p), d, d + 1, k[1], k[1] + 1, sk, tk, dir);
                xing_finder::segments_cross(as_array(q), d, d + 1, f[1], f[1] + 1, msf, mtf, dir);
                xing_finder::segments_cross(as_array(q), d, d + 1, k[1], k[1] + 1, msk, mtk, dir);
                if (std::fabs(sf - sk) > 1e-9 || std::fabs(msf - msk) < 1e-12) continue;
                ordered++;
                EXPECT_EQ(xing_finder::before_along(as_array(p), d, d + 1, f[1], f[1] + 1, sf, k[1], k[1] + 1, sk),
                          msf < msk)
                    << "trial " << trial << ": along " << d << ", " << f[1] << " and " << k[1];
            }
    }
    EXPECT_GT(degenerate, 20) << "the grid gives degenerate crossings";
    EXPECT_GT(ordered, 5) << "and crossings at one place";
}

TEST(CrossingFinder, NearlyParallelSegmentsCrossAtTheirExactPlaces) {
    // beads of a closed braid's drawing turned by 45° about z: all near one line, so each pair's
    // determinant is a few units of rounding and floating point puts its places anywhere
    const Points p = {{0.8687172796418703, 7.939864287466836, 0}, {1.7220164793903554, 8.79316348721532, 0},
                      {2.136018543146292, 9.207165550971258, 0}, {1.6637019649255547, 8.73484897275052, 0},
                      {0.7767082848221767, 7.847855292647143, 0}};
    // along 0-1: the crossing with 3-4 at 0.7774, then the one with 2-3 at 0.9560 (exact, from the
    // beads' values as rationals); and both places as exact as a double holds
    struct Case {
        int b0, b1;
        double s, t;
    };
    const Case cases[] = {{3, 4, 0.7774000964685387, 0.1483999356876409}, {2, 3, 0.9560094897526524, 0.9560094897526524}};
    for (const Case& c : cases) {
        double s = 0, t = 0;
        int dir = 0;
        ASSERT_TRUE(xing_finder::segments_cross(as_array(p), 0, 1, c.b0, c.b1, s, t, dir)) << c.b0;
        EXPECT_NEAR(s, c.s, 1e-12) << c.b0;
        EXPECT_NEAR(t, c.t, 1e-12) << c.b0;
    }
    EXPECT_TRUE(xing_finder::before_along(as_array(p), 0, 1, 3, 4, cases[0].s, 2, 3, cases[1].s));
}

// the least distance between segments a0a1 and b0b1 in space, by sampling finely: enough to tell a
// knot whose strands pass through each other
double sampled_distance(const double* a0, const double* a1, const double* b0, const double* b1) {
    double least = 1e9;
    for (int i = 0; i <= 64; i++)
        for (int j = 0; j <= 64; j++) {
            double d = 0;
            for (int k = 0; k < 3; k++) {
                const double v = a0[k] + (a1[k] - a0[k]) * i / 64.0 - b0[k] - (b1[k] - b0[k]) * j / 64.0;
                d += v * v;
            }
            least = std::min(least, d);
        }
    return std::sqrt(least);
}

// the point-list Gauss code of the knot's beads, one filament per component
std::string point_list_code() {
    SKnot k;
    for (int c = 0; c < number_of_components; c++) {
        k.filaments.emplace_back();
        for (int b = links[c].first; b <= links[c].last; b++)
            k.filaments.back().emplace_back(location[b][0], location[b][1], location[b][2]);
    }
    std::string code;
    testing::internal::CaptureStdout();
    code = egc(k);
    testing::internal::GetCapturedStdout();
    return code;
}

class DegenerateKnots : public testing::Test {
protected:
    void SetUp() override { commandDispatch::addDispatches(); }
};

TEST_F(DegenerateKnots, TheListAndItsReadersSeeTheMovedDiagram) {
    // random closed polygons of grid beads at random heights (none passing through another): the
    // crossing count, the writhe, the linking table, the Gauss code and the point-list Gauss code are
    // those of the same polygons with the beads moved
    sRandSimple(11);
    int tried = 0;
    for (int trial = 0; trial < 12 && tried < 400; tried++) {
        std::vector<Part> parts;
        for (int c = 0; c < 2; c++) {
            Part part{{}, true};
            for (int b = 0; b < 9; b++)
                part.beads.push_back({std::floor(rand_real(0, 4)), std::floor(rand_real(0, 4)), rand_real(-4, 4)});
            parts.push_back(part);
        }
        make_knot(parts, 100);
        bool apart = true;
        for (int i = 0; i < number_of_beads && apart; i++)
            for (int j = i + 1; j < number_of_beads && apart; j++) {
                const int i1 = i % 9 == 8 ? i - 8 : i + 1, j1 = j % 9 == 8 ? j - 8 : j + 1;
                if (i1 == j || j1 == i) continue;
                apart = sampled_distance(location[i], location[i1], location[j], location[j1]) > 0.05;
            }
        if (!apart) continue;
        trial++;
        const std::string degenerate = run("lnknum") + run("gauss") + point_list_code();
        const int count = number_of_xings();
        for (int b = 0; b < number_of_beads; b++) {
            location[b][0] += 1e-7 * b;
            location[b][1] += 1e-7 * b * b;
        }
        EXPECT_EQ(run("lnknum") + run("gauss") + point_list_code(), degenerate) << "trial " << trial;
        EXPECT_EQ(number_of_xings(), count) << "trial " << trial;
    }
    EXPECT_GE(tried, 12);
}

}  // namespace

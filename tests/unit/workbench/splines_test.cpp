// B-splines: a uniform cubic at its knots and a clamped one at its middle against their closed forms,
// the clamped end's left limit, and the refusals of bad knot vectors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/complain.h"
#include "workbench/splines.h"

namespace {

const std::vector<std::array<double, 3>> P = {{{0, 0, 0}}, {{1, 2, 0}}, {{3, 2, 1}}, {{4, 0, -2}}};

std::vector<std::string> complaints;
void collect(const char* text) { complaints.emplace_back(text); }

TEST(Splines, CurvePointsMatchTheClosedForms) {
    splineInit();
    Spline* uniform = newSpline("u", 3, P, 3, {0, 1, 2, 3, 4, 5, 6, 7}, 7, 3, 4);
    Spline* clamped = newSpline("c", 3, P, 3, {0, 0, 0, 0, 1, 1, 1, 1}, 7, 0, 1);
    ASSERT_TRUE(uniform && clamped);
    EXPECT_TRUE(uniform->closed);
    EXPECT_FALSE(clamped->closed);
    double p[3];
    // at the knots 3 and 4 a uniform cubic is (P[i] + 4 P[i+1] + P[i+2]) / 6
    for (int j = 0; j < 2; j++) {
        evaluateSpline(p, 3 + j, uniform);
        for (int k = 0; k < 3; k++) EXPECT_NEAR(p[k], (P[j][k] + 4 * P[j + 1][k] + P[j + 2][k]) / 6, 1e-12);
    }
    evaluateSpline(p, 0.5, clamped);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(p[k], (P[0][k] + 3 * P[1][k] + 3 * P[2][k] + P[3][k]) / 8, 1e-12);
    // the clamped ends are the end control points, tMax taken from the left
    evaluateSpline(p, 0, clamped);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(p[k], P[0][k], 1e-12);
    evaluateSpline(p, 1, clamped);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(p[k], P[3][k], 1e-12);
    EXPECT_EQ(spline_by_name("c"), clamped);
    splineInit();
    EXPECT_FALSE(first_spline);
}

TEST(Splines, BadKnotVectorsAreRefused) {
    splineInit();
    const struct {
        std::vector<double> knots;
        int q;
        double tMin, tMax;
        const char* complaint;
    } cases[] = {
        {{0, 0, 0, 0, 1, 1, 1}, 6, 0, 1, "!bad data: K (3) != q (6) - n (3) - 1"},
        {{0, 0, 0, 0, 1, 1, 1, 1}, 7, 1, 1, "!tMin (1.000000) not less than tMax (1.000000)"},
        {{0, 0, 0, 2, 1, 1, 1, 1}, 7, 0, 1, "!x [3] (2.000000) > x [4] (1.000000)"},
        {{0, 1, 2, 3, 4, 5, 6, 7}, 7, 2, 4, "!x [3] (3.000000) > tMin (2.000000)"},
        {{0, 1, 2, 3, 4, 5, 6, 7}, 7, 3, 5, "!tMax (5.000000) > x [4] (4.000000)"},
    };
    for (const auto& c : cases) {
        complaints.clear();
        complaint_observer = collect;
        EXPECT_FALSE(newSpline("", 3, P, 3, c.knots, c.q, c.tMin, c.tMax)) << c.complaint;
        complaint_observer = nullptr;
        ASSERT_FALSE(complaints.empty()) << c.complaint;
        EXPECT_EQ(complaints[0], c.complaint);
    }
    EXPECT_FALSE(first_spline);
}

}  // namespace

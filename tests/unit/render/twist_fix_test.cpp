// Twist fixing measured on the tube the drawing really emits: the quads of a closed smooth tube are
// recorded, the ring centres and the ring-to-ring turn of the framing about the path are read back
// from them, and after fix_twist every strip, the closing one included, must turn by the component's
// fixed twist: the tube closes without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "foundation/parameters.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/tubes.h"
#include "render/twist.h"
#include "support/knot_fixture.h"

namespace {

std::vector<std::array<double, 3>> corners;  // a and d of every quad, in emission order
int corner_index = 0;

void rec_begin() { corner_index = 0; }
void rec_normal(double*) {}
void rec_vertex(double* v) {
    // corner a lies on the ring before, corner d on the ring after, both at the same ring point
    if (corner_index == 0 || corner_index == 3) corners.push_back({v[0], v[1], v[2]});
    corner_index++;
}
void rec_end() {}

using V = std::array<double, 3>;
V sub(const V& a, const V& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double dot(const V& a, const V& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V cross(const V& a, const V& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
V unit(const V& a) {
    const double l = sqrt(dot(a, a));
    return {a[0] / l, a[1] / l, a[2] / l};
}

// The ring-to-ring turn (radians) of every strip of the recorded tube. The strip carries its frame
// from ring to ring by projecting the frame's second axis onto the next ring's plane; the frame is
// rebuilt here the same way from the rings alone (the first ring's point 0 is its first axis, a
// ring's plane is spanned by its points), so the turn of a strip is the change of phase of the ring
// point its first quad joins, and it is exactly the twist the tube puts on that strip.
// The tube is the run of `strips` strips from quad first_quad on.
std::vector<double> strip_turns(int nseg, int first_quad, int strips) {
    const std::array<double, 3>* q = corners.data() + 2 * first_quad;
    // ring r's points: ring 0 is the first strip's corners a, ring r > 0 strip r - 1's corners d
    auto point = [&](int ring, int i) { return ring == 0 ? q[2 * i] : q[2 * ((ring - 1) * nseg + i) + 1]; };
    auto centre = [&](int ring) {
        V c{0, 0, 0};
        for (int i = 0; i < nseg; i++)
            for (int k = 0; k < 3; k++) c[k] += point(ring, i)[k] / nseg;
        return c;
    };
    // a ring's plane faces back along the path: its points turn clockwise about it
    auto back = [&](int ring) {
        const V c = centre(ring);
        const V n = unit(cross(sub(point(ring, 0), c), sub(point(ring, 1), c)));
        return V{-n[0], -n[1], -n[2]};
    };
    auto carry = [&](const V& b, const V& t, V& a_out, V& b_out) {
        a_out = unit(cross(t, b));
        b_out = cross(a_out, t);
    };
    auto phase = [&](const V& p, const V& c, const V& a, const V& b) {
        const V d = sub(p, c);
        return atan2(dot(d, b), dot(d, a));
    };
    std::vector<double> turns;
    V A = unit(sub(point(0, 0), centre(0))), B = cross(A, back(0));
    for (int s = 0; s < strips; s++) {
        const int to = s + 1 < strips ? s + 1 : 0;  // the last strip closes onto the first ring
        const V from_centre = centre(s), to_centre = centre(to);
        V A2, B2;
        carry(B, back(to), A2, B2);
        const double before = phase(q[2 * s * nseg], from_centre, A, B);
        const double after = phase(q[2 * s * nseg + 1], to_centre, A2, B2);
        turns.push_back(remainder(after - before, 2 * M_PI));
        // the closing strip's end is the first ring, whose frame is not carried on
        A = A2;
        B = B2;
    }
    return turns;
}

// the knot drawn once as smooth tubes into the recorder
void record() {
    corners.clear();
    set_drawing_functions("nothing");
    pfun_begin_quad = rec_begin;
    pfun_end_quad = rec_end;
    pfun_normal = rec_normal;
    pfun_vertex = rec_vertex;
    knot_drawing_mode = 1;
    draw_knot();
    set_drawing_functions("normal");
}

struct TwistFix : testing::Test {
    int mode = knot_drawing_mode, nseg = par_nseg, ncur = par_ncur, individual = par_individual_twist;
    double twist = par_twisting_angle;
    void TearDown() override {
        knot_drawing_mode = mode;
        par_nseg = nseg;
        par_ncur = ncur;
        par_individual_twist = individual;
        par_twisting_angle = twist;
        set_drawing_functions("normal");
        forget_ncur_nseg();
    }
};

struct Case {
    const char* name;
    ExampleKnot knot;
    int beads, nseg, ncur;
    double start;  // the starting twist handed to fix_twist
};

// the largest difference between a strip's turn and the twist, over every strip of every component,
// drawn as the knot stands
double worst_turn_against_twist(int nseg, bool own_twists) {
    record();
    double worst = 0;
    int first_quad = 0;
    for (int c = 0; c < number_of_components; c++) {
        const int strips = (links[c].last - links[c].first + 1) * par_ncur;
        const double twist = (own_twists ? links[c].twist : par_twisting_angle) / 1000.0;
        for (double t : strip_turns(nseg, first_quad, strips)) worst = std::max(worst, fabs(t - twist));
        first_quad += strips * nseg;
    }
    EXPECT_EQ(first_quad, static_cast<int>(corners.size()) / 2);
    return worst;
}

// every strip turns by the fixed twist, the closing one too: the tube closes without a seam,
// whatever the path, the facet and curve-step counts and the starting twist
TEST_F(TwistFix, EveryStripTurnsByTheFixedTwist) {
    const Case cases[] = {
        {"trefoil", ExampleKnot::trefoil, 80, 12, 3, 0},
        {"trefoil, finer", ExampleKnot::trefoil, 200, 16, 4, 0},
        {"figure-eight", ExampleKnot::figure_eight, 120, 12, 3, 0},
        {"random polygon, sharp bends", ExampleKnot::random_polygon, 60, 8, 3, 0},
        {"trefoil from a large starting twist", ExampleKnot::trefoil, 80, 12, 3, 40},
        {"unknot from a small starting twist", ExampleKnot::unknot, 50, 12, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        knot_fixture::make_example(c.knot, c.beads);
        par_nseg = c.nseg;
        par_ncur = c.ncur;
        par_individual_twist = 0;
        par_twisting_angle = c.start;
        // the fixture has a seam to close
        EXPECT_GT(worst_turn_against_twist(c.nseg, false), 1e-3);
        fix_twist(c.start, 1);
        EXPECT_EQ(par_individual_twist, 0);
        EXPECT_DOUBLE_EQ(par_twisting_angle, links[0].twist);
        EXPECT_LT(worst_turn_against_twist(c.nseg, false), 1e-9);
    }
}

// a link: each component gets its own twist and is drawn with it, seamless; a second fix starting
// from the first one's result finds nothing left to change
TEST_F(TwistFix, EachComponentOfALinkClosesWithItsOwnTwist) {
    knot_fixture::make_example(ExampleKnot::torus_link_2_4, 160);
    par_nseg = 12;
    par_ncur = 3;
    par_individual_twist = 0;
    fix_twist(0, 1);
    EXPECT_EQ(par_individual_twist, 1);
    EXPECT_NE(links[0].twist, links[1].twist);
    EXPECT_LT(worst_turn_against_twist(12, true), 1e-9);
    knot_fixture::make_example(ExampleKnot::trefoil, 80);
    par_individual_twist = 0;
    fix_twist(0, 1);
    const double once = par_twisting_angle;
    fix_twist(0, 0);
    EXPECT_NEAR(par_twisting_angle, once, 1e-9);
}

}  // namespace

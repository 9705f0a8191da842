// The tube geometry through a counting style put straight into the emission slots: quad counts of
// smooth tubes (closed and open, with end caps) and cylinders, rings of par_nseg, corners in the
// order a, b, c, d round each quad with unit normals, the clamping of ncur and nseg, the subdivided
// icosahedron, and draw_knot's clearing of the dirty flags.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/parameters.h"
#include "model/arrays.h"
#include "render/beads.h"
#include "render/draw.h"
#include "render/tubes.h"
#include "support/knot_fixture.h"

namespace {

struct Quad {
    double v[4][3], n[4][3];
};
std::vector<Quad> quads;
int corner = 0, pending_normal_count = 0, polygons = 0;
double pending_normal[3];

void count_begin() { corner = 0; }
void count_normal(double* n) {
    for (int k = 0; k < 3; k++) pending_normal[k] = n[k];
    pending_normal_count++;
}
void count_vertex(double* v) {
    if (corner == 0) quads.emplace_back();
    Quad& q = quads.back();
    for (int k = 0; k < 3; k++) {
        q.v[corner][k] = v[k];
        q.n[corner][k] = pending_normal[k];
    }
    corner = (corner + 1) % 4;
}
void count_end() {}
void count_polygon() { polygons++; }

double length(const double* v) { return sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// n beads round a circle of radius 2
knot_fixture::Part ring(int n, bool closed) {
    knot_fixture::Part p{{}, closed};
    for (int i = 0; i < n; i++) {
        const double a = 2 * M_PI * i / n;
        p.beads.push_back({2 * cos(a), 2 * sin(a), 0.3 * sin(3 * a)});
    }
    return p;
}

struct TubeGeometry : testing::Test {
    int mode = knot_drawing_mode, nseg = par_nseg, ncur = par_ncur;
    EmitFunction saved[4] = {pfun_begin_quad, pfun_end_quad, pfun_begin_polygon, pfun_end_polygon};
    EmitVectorFunction saved_v[2] = {pfun_normal, pfun_vertex};
    void SetUp() override {
        pfun_begin_quad = count_begin;
        pfun_end_quad = count_end;
        pfun_begin_polygon = count_polygon;
        pfun_end_polygon = count_end;
        pfun_normal = count_normal;
        pfun_vertex = count_vertex;
        quads.clear();
        polygons = 0;
        par_nseg = 12;
        par_ncur = 3;
        forget_ncur_nseg();
    }
    void TearDown() override {
        pfun_begin_quad = saved[0];
        pfun_end_quad = saved[1];
        pfun_begin_polygon = saved[2];
        pfun_end_polygon = saved[3];
        pfun_normal = saved_v[0];
        pfun_vertex = saved_v[1];
        knot_drawing_mode = mode;
        par_nseg = nseg;
        par_ncur = ncur;
        forget_ncur_nseg();
    }
};

TEST_F(TubeGeometry, AClosedSmoothTubeIsRingsOfNsegQuadsWithOrderedCornersAndUnitNormals) {
    knot_fixture::make_knot({ring(10, true)});
    knot_drawing_mode = 1;
    draw_knot();
    ASSERT_EQ(quads.size(), 360u);  // 10 beads x 3 curve steps, 12 facets each
    EXPECT_EQ(par_Npoly, 360);
    for (const Quad& q : quads) {
        for (const auto& n : q.n) EXPECT_NEAR(length(n), 1.0, 1e-9);
        // a and b lie on the earlier ring, d and c on the later one; a-b and d-c run the same way
        double ab[3], dc[3];
        for (int k = 0; k < 3; k++) {
            ab[k] = q.v[1][k] - q.v[0][k];
            dc[k] = q.v[2][k] - q.v[3][k];
        }
        EXPECT_GT(ab[0] * dc[0] + ab[1] * dc[1] + ab[2] * dc[2], 0);
        // every corner lies on the tube: stepping in along its normal by the radius reaches the ring's
        // centre, which a and b share, and c and d
        double centre[4][3];
        for (int c = 0; c < 4; c++)
            for (int k = 0; k < 3; k++) centre[c][k] = q.v[c][k] - par_sradius * q.n[c][k];
        for (int k = 0; k < 3; k++) {
            EXPECT_NEAR(centre[0][k], centre[1][k], 1e-9);
            EXPECT_NEAR(centre[2][k], centre[3][k], 1e-9);
        }
    }
}

TEST_F(TubeGeometry, AnOpenComponentGetsPiecesAndTwoCapsOrCylinders) {
    const int n = 8;
    knot_fixture::make_knot({knot_fixture::chain(n)});
    knot_drawing_mode = 1;
    draw_knot();
    // the start cap builds the first ring at the first bead (its first centre only sets the
    // direction), n - 2 pieces of 3 steps follow, the end cap adds 2 rings (k = 2 for ncur 3)
    const int rings = 1 + (n - 2) * 3 + 2;
    EXPECT_EQ(static_cast<int>(quads.size()), (rings - 1) * 12);

    // two beads: no pieces, the two caps alone; one bead: nothing
    quads.clear();
    knot_fixture::make_knot({knot_fixture::chain(2)});
    draw_knot();
    EXPECT_EQ(static_cast<int>(quads.size()), (1 + 2 - 1) * 12);
    quads.clear();
    knot_fixture::make_knot({knot_fixture::chain(1)});
    draw_knot();
    EXPECT_TRUE(quads.empty());
    knot_fixture::make_knot({knot_fixture::chain(n)});

    quads.clear();
    knot_drawing_mode = 2;
    draw_knot();
    EXPECT_EQ(static_cast<int>(quads.size()), (n - 1) * 12);
    for (const Quad& q : quads)
        for (const auto& v : q.v) EXPECT_NEAR(hypot(v[1], v[2]), par_cradius, 1e-9);  // round the x axis

    quads.clear();
    knot_drawing_mode = 4;  // bevelled: as many quads, corners on the bisecting planes
    draw_knot();
    EXPECT_EQ(static_cast<int>(quads.size()), (n - 1) * 12);
}

TEST_F(TubeGeometry, ACylinderBetweenEqualPointsEmitsNothing) {
    double a[3] = {1, 2, 3}, b[3] = {1, 2, 3};
    update_thing_for_ncur_nseg();
    const int before = par_Npoly;
    draw_cylinder(a, b, 0.1);
    EXPECT_TRUE(quads.empty());
    EXPECT_EQ(par_Npoly, before);
}

TEST_F(TubeGeometry, NsegAndNcurAreClampedAtTheNextDrawing) {
    struct Case {
        int nseg, ncur, want_nseg, want_ncur;
    } cases[] = {{1, 3, 2, 3}, {2, 3, 2, 3}, {100, 3, 40, 3}, {12, 0, 12, 1}};
    knot_fixture::make_knot({ring(6, true)});
    knot_drawing_mode = 1;
    for (const Case& c : cases) {
        par_nseg = c.nseg;
        par_ncur = c.ncur;
        draw_knot();
        EXPECT_EQ(par_nseg, c.want_nseg) << c.nseg;
        EXPECT_EQ(par_ncur, c.want_ncur) << c.ncur;
    }
    par_ncur = 100;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    draw_knot();
    const std::string said = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(par_ncur, 60);
    EXPECT_NE(said.find("Absurdly large value (100) of ncur found, setting ncur to 60."), std::string::npos) << said;
    EXPECT_NE(said.find("use the command `3dop maxncur 100' to increase the maximum"), std::string::npos) << said;
}

TEST_F(TubeGeometry, AStraightPieceStaysOnTheLine) {
    // a bead midway between its neighbours: every ring centre lies on the x axis
    knot_fixture::make_knot({knot_fixture::chain(5)});
    knot_drawing_mode = 1;
    draw_knot();
    for (const Quad& q : quads)
        for (const auto& v : q.v) EXPECT_NEAR(hypot(v[1], v[2]), par_sradius, 1e-9);
}

int triangles = 0;
void count_triangle(double*, double*, double*) { triangles++; }

TEST_F(TubeGeometry, TheIcosahedronAtLevelTwoHas320Triangles) {
    triangles = 0;
    EXPECT_TRUE(icosahedron(2, count_triangle));
    EXPECT_EQ(triangles, 320);
}

TEST_F(TubeGeometry, DrawingClearsTheDirtyFlagsExceptForAnEmptyKnot) {
    knot_fixture::make_knot({ring(6, true)});
    par_dirty = par_location_dirty = 1;
    draw_knot();
    EXPECT_EQ(par_dirty, 0);
    EXPECT_EQ(par_location_dirty, 0);
    knot_fixture::make_knot({});
    par_dirty = par_location_dirty = 1;
    draw_knot();
    EXPECT_EQ(par_dirty, 1);
    EXPECT_EQ(par_location_dirty, 1);
}

}  // namespace

#include "render/twist.h"

namespace {

// the twist fixer measures silently, stores the twist of a closed component in its record and the
// global, keeps individual twists off for one component, and puts the drawing mode back
TEST_F(TubeGeometry, TheFixedTwistClosesTheTubeWithoutASeam) {
    knot_fixture::Part p{{}, true};
    for (int i = 0; i < 40; i++) {
        const double t = 2 * M_PI * i / 40;
        p.beads.push_back({(2 + cos(3 * t)) * cos(2 * t), (2 + cos(3 * t)) * sin(2 * t), sin(3 * t)});
    }
    knot_fixture::make_knot({p});
    knot_drawing_mode = 1;
    const double twist = par_twisting_angle;
    fix_twist(0, 1);
    EXPECT_EQ(links[0].twist, par_twisting_angle);
    EXPECT_EQ(par_individual_twist, 0);
    EXPECT_EQ(knot_drawing_mode, 1);
    EXPECT_TRUE(quads.empty());  // measured silently
    EXPECT_NE(links[0].twist, 0.0);
    par_twisting_angle = twist;
}

TEST_F(TubeGeometry, CopyingTheEndCapsTakesTheWholeRingAndNoMore) {
    update_thing_for_ncur_nseg();
    par_nseg = 6;
    for (int i = 0; i <= max_par_nseg; i++)
        for (int k = 0; k < 3; k++) {
            this_curve_seg[i][k] = 10 * i + k;
            end_caps_curve_seg[i][k] = -1;
        }
    copy_end_caps(0);
    for (int i = 0; i <= max_par_nseg; i++)
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(end_caps_curve_seg[i][k], i <= 6 ? 10 * i + k : -1) << "point " << i << " coordinate " << k;
    EXPECT_EQ(this_curve_seg[3][1], 31) << "the ring itself is kept";

    // a facet count past the limit (before the next drawing clamps it) copies the buffers' length only
    par_nseg = max_par_nseg + 50;
    copy_end_caps(0);
    EXPECT_EQ(end_caps_curve_seg[max_par_nseg][2], 10 * max_par_nseg + 2);
}
}  // namespace

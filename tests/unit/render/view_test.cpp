// The view's arithmetic and its cache: the default camera puts the origin at the window centre at the
// depth GL gives, unprojection inverts projection, turns are right-handed; the cache reads GL only
// after a change of view, and a turn shows in the next projection without a redraw.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "foundation/parameters.h"
#include "render/view.h"
#include "render/view_maths.h"
#include "render/view_rotation.h"
#include "support/recording_graphics.h"

namespace {

void default_camera(double mv[16], double proj[16]) {
    const double eye[3] = {0, 0, 8}, centre[3] = {0, 0, 0}, up[3] = {0, 1, 0};
    ASSERT_TRUE(mat_look_at(mv, eye, centre, up));
    mat_perspective(proj, 60, 1, 1, 28);
}

TEST(ViewMaths, TheDefaultCameraPutsTheOriginAtTheCentre) {
    double mv[16], proj[16], w[3];
    default_camera(mv, proj);
    const int vp[4] = {0, 0, 800, 800};
    const double origin[3] = {0, 0, 0};
    ASSERT_TRUE(map_to_window(w, origin, mv, proj, vp));
    EXPECT_NEAR(w[0], 400, 1e-9);
    EXPECT_NEAR(w[1], 400, 1e-9);
    EXPECT_NEAR(w[2], 0.907407, 1e-6);
    // the camera is 8 along z: a point 1 to the right lands at 400 + 400 * (1 / tan 30°) / 8
    const double right[3] = {1, 0, 0};
    ASSERT_TRUE(map_to_window(w, right, mv, proj, vp));
    EXPECT_NEAR(w[0], 400 + 400 * std::sqrt(3.0) / 8, 1e-9);
}

TEST(ViewMaths, UnprojectionInvertsProjection) {
    double mv[16], proj[16], r[16], w[3], back[3];
    default_camera(mv, proj);
    mat_rotation(r, 37, 1, 2, 3);
    mat_multiply(mv, mv, r);
    const int vp[4] = {10, 20, 640, 480};
    const double p[3] = {0.3, -1.2, 2.5};
    ASSERT_TRUE(map_to_window(w, p, mv, proj, vp));
    ASSERT_TRUE(map_from_window(back, w, mv, proj, vp));
    for (int k = 0; k < 3; k++) EXPECT_NEAR(back[k], p[k], 1e-9);
    const int flat[4] = {0, 0, 0, 0};
    EXPECT_FALSE(map_from_window(back, w, mv, proj, flat));
    double singular[16] = {};
    EXPECT_FALSE(mat_invert(r, singular));
}

TEST(ViewMaths, TurnsAreRightHandedAndTheLookAtRefusesAParallelUp) {
    double r[16];
    mat_rotation(r, 90, 0, 0, 1);
    // x goes to y: column 0 of the rotation
    EXPECT_NEAR(r[0], 0, 1e-12);
    EXPECT_NEAR(r[1], 1, 1e-12);
    double m[16];
    const double eye[3] = {0, 0, 5}, centre[3] = {0, 0, 0}, up[3] = {0, 0, 1};
    EXPECT_FALSE(mat_look_at(m, eye, centre, up));
    EXPECT_FALSE(mat_look_at(m, eye, eye, up));
}

// a recorder that answers the reads of the projection cache as GL would and counts them
struct CacheGraphics : RecordingGraphics {
    int modelview_reads = 0, projection_reads = 0, viewport_reads = 0;
    double projection[16];
    double modelview[16];
    CacheGraphics() {
        mat_perspective(projection, 60, 1, 1, 28);
        mat_identity(modelview);
    }
    void read_modelview(double m[16]) override {
        modelview_reads++;
        memcpy(m, modelview, sizeof modelview);
    }
    void read_projection(double m[16]) override {
        projection_reads++;
        memcpy(m, projection, sizeof projection);
    }
    void read_viewport(int v[4]) override {
        viewport_reads++;
        v[0] = v[1] = 0;
        v[2] = v[3] = 800;
    }
};

struct ViewCache : testing::Test {
    CacheGraphics g;
    int saved_graphics = doing_graphics;
    WindowInfo saved_view = window_info[0];
    double saved_rot[16];
    double saved_lookat[16];
    void SetUp() override {
        memcpy(saved_rot, rotL, sizeof rotL);
        memcpy(saved_lookat, current_lookat_matrix, sizeof saved_lookat);
        install_graphics(&g);
        doing_graphics = 1;
        window_info[0].open = 1;
        window_info[0].id = 1;
        set_lookat(0, 0, 0, 0, 0, 0, 0, 0);
        rotate("identity", 0, 1);
    }
    void TearDown() override {
        install_graphics(nullptr);
        doing_graphics = saved_graphics;
        window_info[0] = saved_view;
        memcpy(rotL, saved_rot, sizeof rotL);
        memcpy(current_lookat_matrix, saved_lookat, sizeof saved_lookat);
        current_projection_needs_update = 1;
        update_current_projection();
    }
};

TEST_F(ViewCache, ReadsGLOnlyAfterAChangeOfView) {
    double p[3] = {0.5, 0.5, 0.5}, w[3];
    project(w, p);
    project(w, p);
    unproject(p, w);
    EXPECT_EQ(g.projection_reads, 1);
    EXPECT_EQ(g.viewport_reads, 1);
    // the model-view is built from the view state, not read
    EXPECT_EQ(g.modelview_reads, 0);
    rotate("x", 10, 2);
    project(w, p);
    project(w, p);
    EXPECT_EQ(g.projection_reads, 2);
    EXPECT_EQ(g.viewport_reads, 2);
    // code that loaded a model-view of its own asks for it to be taken from GL
    current_projection_needs_update = 2;
    project(w, p);
    EXPECT_EQ(g.modelview_reads, 1);
}

TEST_F(ViewCache, AProjectionRightAfterATurnSeesTheTurn) {
    double p[3] = {1, 0, 0}, before[3], after[3];
    project(before, p);
    EXPECT_NEAR(before[0], 400 + 400 * std::sqrt(3.0) * par_vscale / 8, 1e-9);
    EXPECT_NEAR(before[1], 400, 1e-9);
    rotate("z", 90, 2);
    project(after, p);
    // the knot's x axis now points up the screen
    EXPECT_NEAR(after[0], 400, 1e-9);
    EXPECT_NEAR(after[1], before[0], 1e-9);
    // a screen turn is applied on the screen's side: i by 90 after z by 90 leaves x pointing at the viewer
    rotate("i", 90, 2);
    project(after, p);
    EXPECT_NEAR(after[0], 400, 1e-9);
    EXPECT_NEAR(after[1], 400, 1e-9);
    EXPECT_LT(after[2], before[2]);
}

}  // namespace

namespace {

// a flight path is walked point to point and wraps round
TEST(FlightPaths, APointIsFoundBetweenTwoPathPointsAndThePathCloses) {
    double path[4][3] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    double out[3];
    fly_paths_location(out, path, 4, 0.125);
    EXPECT_DOUBLE_EQ(out[0], 2);
    EXPECT_DOUBLE_EQ(out[1], 0);
    fly_paths_location(out, path, 4, 0.875);
    EXPECT_DOUBLE_EQ(out[0], 0);
    EXPECT_DOUBLE_EQ(out[1], 2);
}

}  // namespace

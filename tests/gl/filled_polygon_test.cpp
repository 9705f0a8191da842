// The filled knot polygon and the orientation arrows in the real view window (read from the back
// buffer before any swap, Mesa under the test run's X server): a closed circle's projection fills in
// pure unlit blue and nothing around it; a curve that winds twice round its middle leaves the middle
// empty by the odd rule and fills it by the non-zero rule (its crossings go through the combine
// callback); the arrows add pixels only near every N-th bead, ahead of it along the tube.
#include <gtest/gtest.h>

#include <GL/freeglut.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "foundation/parameters.h"
#include "model/arrays.h"
#include "render/arrows.h"
#include "render/draw.h"
#include "command/render/filled_polygon_commands.h"
#include "render/filled_polygon.h"
#include "render/frame.h"
#include "render/view.h"
#include "render/view_rotation.h"
#include "graphics/graphics_gl.h"
#include "app/startup.h"
#include "shell/windows.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "support/view_window_gl.h"

namespace {

GlutGraphics overlay_gl;

struct Picture : gl_view::BackBuffer {
    bool background(int x, int y) const {
        const unsigned char* p = at(x, y);
        return p[0] == 68 && p[1] == 68 && p[2] == 68;
    }
    bool pure_blue(int x, int y) const {
        const unsigned char* p = at(x, y);
        return p[0] == 0 && p[1] == 0 && p[2] == 255;
    }
};

// a closed curve round the z axis in the plane z = 0: radius 3 + swing cos(t / turns), turns times round
knot_fixture::Part round_curve(int n, int turns, double swing) {
    knot_fixture::Part p{{}, true};
    for (int i = 0; i < n; i++) {
        const double t = 2 * M_PI * turns * i / n;
        const double r = 3 + swing * cos(t / turns);
        p.beads.push_back({r * cos(t), r * sin(t), 0});
    }
    return p;
}

struct Overlays : testing::Test {
    int mode = knot_drawing_mode;
    double sradius = par_sradius;
    double saved_rotL[16];
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        ASSERT_TRUE(gl_view::ensure_view_window(overlay_gl, "filled_polygon_test"));
        select_view_window();
        set_drawing_functions("normal");
        for (int k = 0; k < 16; k++) saved_rotL[k] = rotL[k], rotL[k] = k % 5 == 0;
        current_projection_needs_update = 1;
        par_drawing = 1;
        par_back = 0x444444;
    }
    void TearDown() override {
        knot_drawing_mode = mode;
        par_sradius = sradius;
        for (int k = 0; k < 16; k++) rotL[k] = saved_rotL[k];
        current_projection_needs_update = 1;
        printed([] { resetTess(); });
        init_orientation_arrows();
        set_drawing_functions("normal");
        double_buffering_view_window = 1;
    }

    static Picture draw_and_read() {
        return {gl_view::draw_unswapped_frame(overlay_gl)};
    }

    // the window pixel of a knot point
    static void pixel_of(const double point[3], int& x, int& y) {
        double p[3] = {point[0], point[1], point[2]}, w[3];
        update_current_projection();
        project(w, p);
        x = static_cast<int>(w[0]);
        y = static_cast<int>(w[1]);
    }
};

TEST_F(Overlays, AClosedCirclesProjectionFillsInPureBlue) {
    knot_fixture::make_knot({round_curve(90, 1, 0)});
    knot_drawing_mode = 0x20000;
    knot_fixture::run(tessellationOption, {"tess", "colour", "rgb:0/0/1"});
    const Picture p = draw_and_read();
    // the region is drawn at the offset (0, 0, -22)
    const double centre[3] = {0, 0, -22}, rim[3] = {3, 0, -22}, beyond[3] = {3.3, 0, -22};
    int cx, cy, rx, ry, bx, by;
    pixel_of(centre, cx, cy);
    pixel_of(rim, rx, ry);
    pixel_of(beyond, bx, by);
    ASSERT_GT(rx - cx, 20) << "the region is too small to judge";
    EXPECT_TRUE(p.pure_blue(cx, cy));
    EXPECT_TRUE(p.pure_blue(cx + (rx - cx) * 9 / 10, cy));
    EXPECT_TRUE(p.background(bx, by));
    int blue = 0, other = 0;
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++) {
            if (p.pure_blue(x, y)) blue++;
            else if (!p.background(x, y)) other++;
        }
    const double r = rx - cx;
    EXPECT_NEAR(blue, M_PI * r * r, 0.04 * M_PI * r * r);
    // every pixel is the fill or the background: unlit, not blended at its edge
    EXPECT_LT(other, 2 * M_PI * r * 0.1);
}

TEST_F(Overlays, TheWindingRuleDecidesWhetherATwiceWoundMiddleIsFilled) {
    // radius 4 down to 2 and back over two turns: the disc of radius 2 is wound twice
    knot_fixture::make_knot({round_curve(200, 2, 1)});
    knot_drawing_mode = 0x20000;
    knot_fixture::run(tessellationOption, {"tess", "colour", "rgb:0/0/1"});
    const double centre[3] = {0, 0, -22}, once[3] = {3.5, 0, -22};
    int cx, cy, ox, oy;
    pixel_of(centre, cx, cy);
    pixel_of(once, ox, oy);
    const Picture odd = draw_and_read();
    EXPECT_TRUE(odd.background(cx, cy));
    EXPECT_TRUE(odd.pure_blue(ox, oy));
    printed([] { setTessWindingRule(1); });
    const Picture non_zero = draw_and_read();
    EXPECT_TRUE(non_zero.pure_blue(cx, cy));
    EXPECT_TRUE(non_zero.pure_blue(ox, oy));
}

TEST_F(Overlays, ArrowsShowOnlyAtEveryNthBeadAheadAlongTheTube) {
    knot_fixture::make_knot({round_curve(120, 1, 0)});
    par_sradius = 0.2;
    init_orientation_arrows();
    knot_drawing_mode = 0x1;
    const Picture plain = draw_and_read();
    knot_drawing_mode = 0x1 | 0x40000;
    const Picture arrows = draw_and_read();
    const int beads[4] = {119, 89, 59, 29};
    int ax[4], ay[4], reach = 0;
    for (int k = 0; k < 4; k++) {
        pixel_of(location[beads[k]], ax[k], ay[k]);
        double out[3] = {location[beads[k]][0] * 1.5, location[beads[k]][1] * 1.5, 0};
        int x, y;
        pixel_of(out, x, y);
        // 1.5 knot units: past the cone's height (1.0) and its base (0.5)
        reach = std::max(reach, static_cast<int>(std::hypot(x - ax[k], y - ay[k])));
    }
    int changed[4] = {}, stray = 0;
    double ahead[4] = {};
    for (int y = 0; y < plain.height; y++)
        for (int x = 0; x < plain.width; x++) {
            const unsigned char *a = plain.at(x, y), *b = arrows.at(x, y);
            if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) continue;
            int nearest = -1;
            for (int k = 0; k < 4; k++)
                if (std::hypot(x - ax[k], y - ay[k]) < reach) nearest = k;
            if (nearest < 0) {
                stray++;
                continue;
            }
            changed[nearest]++;
            // the circle runs counter-clockwise: forward at angle t is (-sin t, cos t)
            const double t = 2 * M_PI * beads[nearest] / 120;
            ahead[nearest] += (x - ax[nearest]) * -sin(t) + (y - ay[nearest]) * cos(t);
        }
    EXPECT_EQ(stray, 0);
    for (int k = 0; k < 4; k++) {
        EXPECT_GT(changed[k], 50) << "arrow at bead " << beads[k];
        EXPECT_GT(ahead[k] / std::max(changed[k], 1), 0.5) << "arrow at bead " << beads[k];
    }
}

}  // namespace

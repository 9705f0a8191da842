// The knot in the real view window (read from the back buffer before any swap, Mesa under the test
// run's X server): a frame of the trefoil holds the grey background and thousands of pixels of the
// component's orange in hundreds of shades, because it is lit; with the "nothing" drawing style only
// the background remains; a turned view moves the knot's pixels.
#include <gtest/gtest.h>

#include <GL/freeglut.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "construct/example_knots.h"
#include "foundation/parameters.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/view_rotation.h"
#include "graphics/graphics_gl.h"
#include "app/startup.h"
#include "shell/windows.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "support/view_window_gl.h"

namespace {

GlutGraphics knot_gl;

struct Frame {
    int background = 0, knot = 0, other = 0;
    std::set<int> shades;
    int left = 1 << 30, right = -1;
};

struct KnotFrame : testing::Test {
    int mode = knot_drawing_mode;
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        ASSERT_TRUE(gl_view::ensure_view_window(knot_gl, "knot_frame_test"));
        select_view_window();
        set_drawing_functions("normal");
        knot_fixture::make_example(ExampleKnot::trefoil, 120);
        knot_drawing_mode = 1;
        par_drawing = 1;
        par_back = 0x444444;
    }
    void TearDown() override {
        knot_drawing_mode = mode;
        set_drawing_functions("normal");
        double_buffering_view_window = 1;
    }

    // one frame with the swap held off, then the whole back buffer classified
    static Frame draw_and_read() {
        const gl_view::BackBuffer buffer = gl_view::draw_unswapped_frame(knot_gl);
        Frame f;
        for (int y = 0; y < buffer.height; y++)
            for (int x = 0; x < buffer.width; x++) {
                const unsigned char* p = buffer.at(x, y);
                if (p[0] == 68 && p[1] == 68 && p[2] == 68) {
                    f.background++;
                } else if (p[0] >= p[1] && p[1] >= p[2] && p[0] > p[2] + 40) {
                    f.knot++;
                    f.shades.insert(p[0] << 16 | p[1] << 8 | p[2]);
                    if (x < f.left) f.left = x;
                    if (x > f.right) f.right = x;
                } else {
                    f.other++;
                }
            }
        return f;
    }
};

TEST_F(KnotFrame, TheTrefoilShowsAsALitOrangeTubeOnTheGreyBackground) {
    const Frame f = draw_and_read();
    EXPECT_GT(f.background, 1000);
    EXPECT_GT(f.knot, 5000);
    EXPECT_GT(f.shades.size(), 200u);
    EXPECT_EQ(par_dirty, 0);

    // turned a quarter about y the trefoil is seen from its side: the drawing narrows
    const double saved[16] = {rotL[0], rotL[1], rotL[2],  rotL[3],  rotL[4],  rotL[5],  rotL[6],  rotL[7],
                              rotL[8], rotL[9], rotL[10], rotL[11], rotL[12], rotL[13], rotL[14], rotL[15]};
    const double quarter[16] = {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    for (int k = 0; k < 16; k++) rotL[k] = quarter[k];
    const Frame turned = draw_and_read();
    for (int k = 0; k < 16; k++) rotL[k] = saved[k];
    EXPECT_GT(turned.knot, 500);
    EXPECT_LT(turned.right - turned.left, f.right - f.left - 100);
}

TEST_F(KnotFrame, TheNothingStyleLeavesOnlyTheBackground) {
    set_drawing_functions("nothing");
    const Frame f = draw_and_read();
    EXPECT_EQ(f.knot, 0);
    EXPECT_EQ(f.other, 0);
    EXPECT_GT(f.background, 10000);
}

}  // namespace

// The lattice sites drawn as points in the real view window (read from the back buffer before any
// swap, Mesa under the test run's X server): the square's four occupied sites in the occupied colour,
// every other site of the display box in the empty colour, nothing between them; only what the display
// bits ask for, and nothing at all for a box that reaches outside the lattice.
#include <gtest/gtest.h>

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

#include "graphics/graphics_gl.h"
#include "lattice/clk_model.h"
#include "lattice/lattice_sites.h"
#include "shell/windows.h"
#include "support/view_window_gl.h"

namespace {

GlutGraphics sites_gl;

// one knot unit is 40 pixels; the origin in the middle of the window
constexpr double half_width = 10;

struct Sites : testing::Test {
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        ASSERT_TRUE(gl_view::ensure_view_window(sites_gl, "lattice_sites_test"));
        select_view_window();
        FILE* f = tmpfile();
        fputs("0 0 0\n1 0 0\n1 1 0\n0 1 0\n", f);
        rewind(f);
        clkp = bfacf_input_start_configuration(f);
        fclose(f);
        ASSERT_NE(clkp, nullptr);
        for (int k = 0; k < 3; k++) {
            clk_show_min[k] = k < 2 ? -3 : 0;
            clk_show_max[k] = k < 2 ? 3 : 0;
        }
    }
    void TearDown() override {
        free_clk(clkp);
        clk_show_flags = 3;
        for (int k = 0; k < 3; k++) clk_show_min[k] = -30, clk_show_max[k] = 30;
    }

    // the sites drawn alone on black, in a projection of the window's own size
    gl_view::BackBuffer draw() {
        gl_view::DriverAllocations driver;
        const WindowGeometry at = sites_gl.window_geometry();
        glViewport(0, 0, at.width, at.height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        const double aspect = static_cast<double>(at.height) / at.width;
        glOrtho(-half_width, half_width, -half_width * aspect, half_width * aspect, -50, 50);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDrawBuffer(GL_BACK);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_LIGHTING);  // the points are drawn unlit whatever the scene had on
        glPointSize(3);
        draw_clk_lattice_sites();
        glPointSize(1);
        glDisable(GL_LIGHTING);
        return gl_view::read_back_buffer(sites_gl);
    }

    // the colour at knot point (x, y) of the plane z = 0
    static const unsigned char* colour_at(const gl_view::BackBuffer& b, int x, int y) {
        const double unit = b.width / (2 * half_width);
        return b.at(static_cast<int>(b.width / 2 + x * unit), static_cast<int>(b.height / 2 + y * unit));
    }
    static bool is(const unsigned char* p, int r, int g, int bl) { return p[0] == r && p[1] == g && p[2] == bl; }
};

TEST_F(Sites, OccupiedAndEmptySitesInTheirColours) {
    clk_show_flags = 2 | 4;
    const gl_view::BackBuffer b = draw();
    int occupied = 0, empty = 0;
    for (int y = -3; y <= 3; y++)
        for (int x = -3; x <= 3; x++) {
            const bool knot = (x == 0 || x == 1) && (y == 0 || y == 1);
            const unsigned char* p = colour_at(b, x, y);
            if (knot) {
                EXPECT_TRUE(is(p, 255, 204, 153)) << x << " " << y << ": " << +p[0] << " " << +p[1] << " " << +p[2];
                occupied++;
            } else {
                EXPECT_TRUE(is(p, 153, 204, 255)) << x << " " << y << ": " << +p[0] << " " << +p[1] << " " << +p[2];
                empty++;
            }
        }
    EXPECT_EQ(occupied, 4);
    EXPECT_EQ(empty, 45);
    // between the sites nothing is drawn
    const double unit = b.width / (2 * half_width);
    const unsigned char* between =
        b.at(static_cast<int>(b.width / 2 + 0.5 * unit), static_cast<int>(b.height / 2 + 0.5 * unit));
    EXPECT_TRUE(is(between, 0, 0, 0));
}

TEST_F(Sites, OnlyTheBitsAskedFor) {
    clk_show_flags = 2;
    const gl_view::BackBuffer occupied_only = draw();
    EXPECT_TRUE(is(colour_at(occupied_only, 1, 1), 255, 204, 153));
    EXPECT_TRUE(is(colour_at(occupied_only, 2, 2), 0, 0, 0));
    clk_show_flags = 4;
    const gl_view::BackBuffer empty_only = draw();
    EXPECT_TRUE(is(colour_at(empty_only, 1, 1), 0, 0, 0));
    EXPECT_TRUE(is(colour_at(empty_only, 2, 2), 153, 204, 255));
}

TEST_F(Sites, NothingForABoxOutsideTheLattice) {
    clk_show_flags = 2 | 4;
    clk_show_max[0] = 200;
    const gl_view::BackBuffer b = draw();
    EXPECT_TRUE(is(colour_at(b, 0, 0), 0, 0, 0));
    EXPECT_TRUE(is(colour_at(b, 2, 2), 0, 0, 0));
}

}  // namespace

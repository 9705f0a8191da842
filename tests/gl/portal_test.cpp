// A portal in a real window under the X server of the test run: on a control panel 320 pixels wide, the
// Tangle Calculator's portal of 75 by 75 units at (80, 4) is the square of 150 by 150 pixels at (160, 8),
// cleared to the view's background; nothing outside it is touched, a portal of another panel is not drawn, and
// with drawing off the knot is not drawn; the knot is translated, turned and scaled as in the view window.
#include <gtest/gtest.h>

#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "panels/portals.h"
#include "render/frame.h"
#include "render/view_rotation.h"
#include "graphics/graphics_gl.h"
#include "support/view_window_gl.h"

// (the sanitizer options for Mesa's and freeglut's memory are view_window_test.cpp's, for the whole program)

namespace {

GlutGraphics gl;

using gl_view::DriverAllocations;

int knot_draws = 0;
void count_knot() { ++knot_draws; }
void draw_nothing() {}
// a white dot at (4, 0, 0) of the knot's space, unlit
void draw_dot() {
    glDisable(GL_LIGHTING);
    glPointSize(5);
    glColor3f(1, 1, 1);
    glBegin(GL_POINTS);
    glVertex3d(4, 0, 0);
    glEnd();
}

// the bounding box of the pixels of one colour in the back buffer of a w by h window
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, count = 0;
};
Box pixels_of(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> rgba(size_t(w) * h * 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Box box;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const unsigned char* p = &rgba[(size_t(y) * w + x) * 4];
            if (p[0] != r || p[1] != g || p[2] != b) continue;
            box.count++;
            box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
            box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
        }
    return box;
}

TEST(Portal, CoversItsSquareOfPanelUnitsOnlyOnItsPanel) {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    // llvmpipe compiles the lit pipeline at run time, and registering the compiled code's unwind tables
    // deadlocks under the sanitizers' slow unwinder; the interpreting rasteriser draws the same pixels
    setenv("GALLIUM_DRIVER", "softpipe", 1);
    setenv("DRAW_USE_LLVM", "0", 1);
    DriverAllocations driver;
    install_graphics(&gl);
    doing_graphics = 1;
    int argc = 1;
    char name[] = "portal_test";
    char* argv[] = {name, nullptr};
    ASSERT_TRUE(gl.open_display(&argc, argv));
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(320, 400);
    glutCreateWindow("portal");
    glutDisplayFunc(draw_nothing);
    for (int k = 0; k < 20; k++) glutMainLoopEvent();
    ASSERT_EQ(glutGet(GLUT_WINDOW_WIDTH), 320);

    pfun_draw_knot = count_knot;
    par_drawing = 1;
    par_back = int(0xff00ff00u);  // green, the view's background inside the portal
    portal.clear();
    addArenaPortal("tcalc", 1, 0x4000, 80, 4, 75, 75);
    addArenaPortal("celtic", 1, 0x800000, 0, 0, 160, 200);

    glViewport(0, 0, 320, 400);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawControlPanelPortals(0x4000);
    const Box green = pixels_of(320, 400, 0, 255, 0);
    EXPECT_EQ(green.x0, 160);
    EXPECT_EQ(green.y0, 8);
    EXPECT_EQ(green.x1 - green.x0 + 1, 150);
    EXPECT_EQ(green.y1 - green.y0 + 1, 150);
    EXPECT_EQ(green.count, 150 * 150);
    EXPECT_EQ(pixels_of(320, 400, 0, 0, 255).count, 320 * 400 - 150 * 150);
    EXPECT_EQ(knot_draws, 1);
    EXPECT_TRUE(portal_light_set);
    // the viewport is the window's again, the scissor test off
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 320);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));

    // with drawing off the square is only cleared (with the window's clear colour, which the portal keeps)
    par_drawing = 0;
    glClear(GL_COLOR_BUFFER_BIT);
    drawControlPanelPortals(0x4000);
    EXPECT_EQ(pixels_of(320, 400, 0, 0, 255).count, 320 * 400);
    EXPECT_EQ(knot_draws, 1);

    // the knot is placed as the view window places it: translated, then turned by rotL, then scaled; a
    // quarter turn about z takes the dot from the right of the portal's centre to above it
    par_drawing = 1;
    pfun_draw_knot = draw_dot;
    const double saved_rotation[16] = {rotL[0], rotL[1], rotL[2],  rotL[3],  rotL[4],  rotL[5],  rotL[6],  rotL[7],
                                       rotL[8], rotL[9], rotL[10], rotL[11], rotL[12], rotL[13], rotL[14], rotL[15]};
    const double quarter[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int k = 0; k < 16; k++) rotL[k] = quarter[k];
    par_xtrans = 1;
    par_vscale = 0.35;
    glClear(GL_COLOR_BUFFER_BIT);
    drawControlPanelPortals(0x4000);
    const Box dot = pixels_of(320, 400, 255, 255, 255);
    ASSERT_GT(dot.count, 0);
    // the portal's centre is (235, 83); one unit at the origin's depth is 75 / (8 tan 30°) = 16.2 pixels
    const double unit = 75 / (8 * std::tan(M_PI / 6));
    EXPECT_NEAR((dot.x0 + dot.x1) / 2.0, 234.5 + 1 * unit, 1.5);
    EXPECT_NEAR((dot.y0 + dot.y1) / 2.0, 82.5 + 4 * 0.35 * unit, 1.5);
    for (int k = 0; k < 16; k++) rotL[k] = saved_rotation[k];
    par_xtrans = 0;
    portal.clear();
    install_graphics(nullptr);
}

}  // namespace

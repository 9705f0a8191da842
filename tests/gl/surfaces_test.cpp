// Surfaces in the real view window (read from the back buffer, Mesa under the test run's X server):
// a quad emitted through the default slots, lit by light 0 in the bead material, covers the pixels
// the projection cache maps its inside to and no others; with the "nothing" style the same emission
// leaves the background; a material change shows in the next quad.
#include <gtest/gtest.h>

#include <GL/freeglut.h>

#include <cstdlib>
#include <vector>

#include "foundation/parameters.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/materials.h"
#include "render/tubes.h"
#include "render/view.h"
#include "graphics/graphics_gl.h"
#include "app/startup.h"
#include "shell/windows.h"
#include "support/printed.h"
#include "support/view_window_gl.h"

namespace {

GlutGraphics surfaces_gl;

struct Surfaces : testing::Test {
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        ASSERT_TRUE(gl_view::ensure_view_window(surfaces_gl, "surfaces_test"));
        select_view_window();
        set_drawing_functions("normal");
        // no highlight: the light, the viewer and the normal all lie along z, so a specular part
        // would whiten the whole quad
        new_set_material_rgb("bead", 0, 0, 0, "s", 5);
    }
    void TearDown() override {
        new_set_material_rgb("bead", 1, 1, 1, "s", 5);
        new_set_material_rgb("bead", 0.9, 0.5, 0, "d", 5);
        new_set_material_rgb("bead", 0.4, 0.2, 0, "e", 5);
    }

    // clears to black and emits one square of side 2 about the knot origin, facing the viewer, with
    // the view's model-view from the cache
    static void draw_square() {
        gl_view::DriverAllocations driver;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        update_current_projection();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadMatrixd(current_modelview_matrix);
        bind_material(bead_slot);
        const double corners[4][3] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        double* registers[4] = {vertex_a, vertex_b, vertex_c, vertex_d};
        double* normals[4] = {normal_a, normal_b, normal_c, normal_d};
        for (int k = 0; k < 4; k++) {
            for (int j = 0; j < 3; j++) registers[k][j] = corners[k][j];
            normals[k][0] = normals[k][1] = 0;
            normals[k][2] = 1;
        }
        emit_quad();
        glPopMatrix();
        glFinish();
    }

    static std::vector<unsigned char> pixel_at(const double knot_point[3]) {
        double p[3] = {knot_point[0], knot_point[1], knot_point[2]}, w[3];
        project(w, p);
        std::vector<unsigned char> rgba(4);
        glReadBuffer(GL_BACK);
        glReadPixels(static_cast<int>(w[0]), static_cast<int>(w[1]), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }
};

TEST_F(Surfaces, ALitQuadCoversWhatTheCacheMapsInsideIt) {
    draw_square();
    const double inside[3] = {0.8, 0.8, 0}, outside[3] = {1.3, 0, 0};
    const std::vector<unsigned char> in = pixel_at(inside), out = pixel_at(outside);
    // the bead material is orange: diffuse (0.9, 0.5, 0) under a white light, plus its emission
    EXPECT_GT(in[0], 200);
    EXPECT_GT(in[0], in[1]);
    EXPECT_GT(in[1], in[2]);
    EXPECT_EQ(out[0] + out[1] + out[2], 0);
}

TEST_F(Surfaces, TheNothingStyleLeavesTheBackground) {
    set_drawing_functions("nothing");
    draw_square();
    const double centre[3] = {0, 0, 0};
    const std::vector<unsigned char> c = pixel_at(centre);
    EXPECT_EQ(c[0] + c[1] + c[2], 0);
}

TEST_F(Surfaces, AMaterialChangeShowsInTheNextQuad) {
    new_set_material_rgb("bead", 0, 0, 1, "d", 5);
    new_set_material_rgb("bead", 0, 0, 0, "e", 5);
    draw_square();
    const double centre[3] = {0, 0, 0};
    const std::vector<unsigned char> c = pixel_at(centre);
    EXPECT_GT(c[2], 150);
    EXPECT_GT(c[2], c[0]);
}

TEST_F(Surfaces, AGLDoubleIsTheFirstValueOfItsState) {
    glLineWidth(3);
    EXPECT_DOUBLE_EQ(get_gl_double(GL_LINE_WIDTH), 3.0);
    glLineWidth(1);
    // a matrix answers with its first entry
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glScaled(2.5, 1, 1);
    EXPECT_DOUBLE_EQ(get_gl_double(GL_MODELVIEW_MATRIX), 2.5);
    glPopMatrix();
}

}  // namespace

// Mesh tubes and custom colours in the real view window (back buffer read before any swap, Mesa's
// interpreting rasteriser under the test run's X server): the trefoil as mesh tubes covers about the
// area of its smooth tube, lit in many shades of its orange (faces wound outwards survive back-face
// culling); with custom colours on only the records' blue beads and cylinders are drawn.
#include <gtest/gtest.h>

#include <GL/freeglut.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "construct/example_knots.h"
#include "foundation/parameters.h"
#include "command/render/custom_colour_commands.h"
#include "render/custom_colours.h"
#include "render/draw.h"
#include "render/frame.h"
#include "graphics/graphics_gl.h"
#include "app/startup.h"
#include "shell/windows.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "support/view_window_gl.h"

namespace {

GlutGraphics mesh_gl;

struct Pixels {
    int orange = 0, blue = 0;
    std::set<int> orange_shades;
};

struct MeshTubes : testing::Test {
    int mode = knot_drawing_mode, colouring = par_smooth_tubes_colouring_mode;
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        ASSERT_TRUE(gl_view::ensure_view_window(mesh_gl, "mesh_tubes_test"));
        select_view_window();
        set_drawing_functions("normal");
        knot_fixture::make_example(ExampleKnot::trefoil, 120);
        par_drawing = 1;
        par_back = 0x444444;
    }
    void TearDown() override {
        knot_drawing_mode = mode;
        par_smooth_tubes_colouring_mode = colouring;
        cbc_mode_enabled = false;
        double_buffering_view_window = 1;
    }

    static Pixels draw_and_read() {
        const std::vector<unsigned char> rgba = gl_view::draw_unswapped_frame(mesh_gl).rgba;
        Pixels p;
        for (size_t k = 0; k < rgba.size(); k += 4) {
            const int r = rgba[k], g = rgba[k + 1], b = rgba[k + 2];
            if (r >= g && g >= b && r > b + 40) {
                p.orange++;
                p.orange_shades.insert(r << 16 | g << 8 | b);
            } else if (b > r + 40 && b > g + 40) {
                p.blue++;
            }
        }
        return p;
    }
};

TEST_F(MeshTubes, TheMeshTubeCoversTheSmoothTubesAreaLit) {
    knot_drawing_mode = 1;
    const Pixels smooth = draw_and_read();
    knot_drawing_mode = 0x800000;
    const Pixels mesh = draw_and_read();
    EXPECT_GT(smooth.orange, 5000);
    EXPECT_GT(mesh.orange, smooth.orange * 8 / 10);
    EXPECT_LT(mesh.orange, smooth.orange * 12 / 10);
    EXPECT_GT(mesh.orange_shades.size(), 200u);
    EXPECT_EQ(par_dirty, 0);
}

TEST_F(MeshTubes, CustomColoursDrawOnlyTheRecords) {
    knot_drawing_mode = 1;
    knot_fixture::run(cbc_command, {"cbc", "bcol", "rgb:0/0/1"});
    knot_fixture::run(cbc_command, {"cbc", "ccol", "rgb:0/0/1"});
    knot_fixture::run(cbc_command, {"cbc", "brad", "0.3"});
    knot_fixture::run(cbc_command, {"cbc", "crad", "0.2"});
    knot_fixture::run(cbc_command, {"cbc", "on"});
    const Pixels custom = draw_and_read();
    EXPECT_GT(custom.blue, 3000);
    EXPECT_EQ(custom.orange, 0);
    knot_fixture::run(cbc_command, {"cbc", "off"});
    // off puts the default surfaces back, the saved smooth-tube colouring with them: colour by component again
    par_smooth_tubes_colouring_mode = 2;
    const Pixels plain = draw_and_read();
    EXPECT_EQ(plain.blue, 0);
    EXPECT_GT(plain.orange, 5000);
}

}  // namespace

// A graph in the real view window (read from the back buffer before any swap, Mesa under the test run's
// X server): in graph mode the knot drawing hands over to the graph drawer, so a penta graph shows its
// edges and vertices in the drawing modes that ask for them, the tube mode alone shows nothing, and
// after `cgraph` the edges take hues spreading outward from vertex 0.
#include <gtest/gtest.h>

#include <GL/freeglut.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "construct/graph.h"
#include "model/graph.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/frame.h"
#include "graphics/graphics_gl.h"
#include "app/startup.h"
#include "shell/windows.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "support/view_window_gl.h"

namespace {

GlutGraphics graph_gl;

struct Picture {
    int background = 0, drawn = 0;
    std::set<int> colours;  // of the drawn pixels, quantised to 32 levels a channel
    int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
};

struct GraphDrawing : testing::Test {
    int mode = knot_drawing_mode;
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        commandDispatch::addDispatches();
        ASSERT_TRUE(gl_view::ensure_view_window(graph_gl, "graph_drawing_test"));
        select_view_window();
        set_drawing_functions("normal");
        par_drawing = 1;
        par_back = 0x444444;
        // graph mode's adjacency is made with the bead arrays
        printed([] {
            par_graph_mode = 1;
            graph_representation = 1;
            allocate_components(20, 1);
            allocate_beads(max_number_beads + 100, 1);
            sRandSimple(7);
        });
        knot_fixture::run("penta");
    }
    void TearDown() override {
        knot_drawing_mode = mode;
        set_drawing_functions("normal");
        double_buffering_view_window = 1;
        // the neighbour links come back with arrays made outside graph mode
        printed([] {
            par_graph_mode = 0;
            allocate_beads(max_number_beads + 100, 1);
        });
    }

    static Picture draw_and_read() {
        const gl_view::BackBuffer buffer = gl_view::draw_unswapped_frame(graph_gl);
        Picture f;
        for (int y = 0; y < buffer.height; y++)
            for (int x = 0; x < buffer.width; x++) {
                const unsigned char* p = buffer.at(x, y);
                if (p[0] == 68 && p[1] == 68 && p[2] == 68) {
                    f.background++;
                    continue;
                }
                f.drawn++;
                f.colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
                if (x < f.left) f.left = x;
                if (x > f.right) f.right = x;
                if (y < f.bottom) f.bottom = y;
                if (y > f.top) f.top = y;
            }
        return f;
    }
};

TEST_F(GraphDrawing, APentaGraphShowsItsEdgesAndVertices) {
    ASSERT_EQ(number_of_beads, 35);
    struct Case {
        const char* what;
        int mode;
        bool drawn;
    };
    const Case cases[] = {
        {"edges as cylinders", 0x2, true},
        {"vertices as beads", 0x10, true},
        {"smooth tubes are not the graph's", 0x1, false},
    };
    int edges_only = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        knot_drawing_mode = c.mode;
        par_dirty = 1;
        const Picture f = draw_and_read();
        EXPECT_GT(f.background, 10000);
        if (c.drawn) {
            EXPECT_GT(f.drawn, 300);
            // the 35 vertices spread over the view, not into one blot
            EXPECT_GT(f.right - f.left, 100);
            EXPECT_GT(f.top - f.bottom, 100);
            EXPECT_EQ(par_dirty, 0);
        } else {
            EXPECT_EQ(f.drawn, 0);
        }
        if (c.mode == 0x2) edges_only = f.drawn;
    }
    knot_drawing_mode = 0x12;
    EXPECT_GT(draw_and_read().drawn, edges_only) << "beads add to the edges";
}

TEST_F(GraphDrawing, ColouringSpreadsHuesFromVertexZero) {
    knot_drawing_mode = 0x2;
    const size_t plain = draw_and_read().colours.size();
    knot_fixture::run("cgraph 0 60");
    const Picture coloured = draw_and_read();
    // one pass in index order: the inner ring's neighbours of vertex 0 get one step, the next two
    EXPECT_EQ(velocity[0][0], 0);
    EXPECT_EQ(velocity[1][0], 60);
    EXPECT_EQ(velocity[4][0], 60);
    EXPECT_EQ(velocity[2][0], 120);
    EXPECT_GT(coloured.colours.size(), plain + 20) << "the edges show several hues";
}

}  // namespace

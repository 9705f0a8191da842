// The proximity map's chosen pair over the knot (read from the back buffer before any swap): green
// marks at the pair, joined by a red line except for lattice points; nothing while no pair is asked
// for or when the pair was chosen on a larger knot.
#include <gtest/gtest.h>

#include <cstdlib>

#include "construct/example_knots.h"
#include "foundation/parameters.h"
#include "interact/selection_feedback_gl.h"
#include "invariants/proximity_map.h"
#include "render/draw.h"
#include "render/frame.h"
#include "support/knot_fixture.h"
#include "support/view_window_gl.h"

namespace {

GlutGraphics map_gl;

struct Marks {
    int green = 0, red = 0;
};

struct MapPair : testing::Test {
    int mode = knot_drawing_mode;
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        ASSERT_TRUE(gl_view::ensure_view_window(map_gl, "map_pair_test"));
        select_view_window();
        install_selection_feedback_gl();
        // only the marks are drawn: the knot itself is not
        set_drawing_functions("nothing");
        knot_fixture::make_example(ExampleKnot::trefoil, 120);
        par_drawing = 1;
        par_back = 0x444444;
    }
    void TearDown() override {
        knot_drawing_mode = mode;
        set_drawing_functions("normal");
        double_buffering_view_window = 1;
        map_init_pair();
        map_mode = 1;
    }

    static Marks draw_and_read() {
        const gl_view::BackBuffer frame = gl_view::draw_unswapped_frame(map_gl);
        const std::vector<unsigned char>& rgba = frame.rgba;
        Marks m;
        for (size_t k = 0; k + 3 < rgba.size(); k += 4) {
            const unsigned char r = rgba[k], g = rgba[k + 1], b = rgba[k + 2];
            if (g > 200 && r < 60 && b < 60) m.green++;
            if (r > 200 && g < 60 && b < 60) m.red++;
        }
        return m;
    }
};

TEST_F(MapPair, EachModeMarksThePairAndOnlyLatticePointsGoWithoutTheLine) {
    struct Case {
        const char* what;
        int mode;
        bool line;
    };
    const Case cases[] = {{"edges", 1, true}, {"beads", 2, true}, {"lattice points", 4, false}, {"angles", 8, true}};
    for (const Case& c : cases) {
        map_mode = c.mode;
        map_cylinderA = 0;
        map_cylinderB = 60;
        map_draw_pair = true;
        const Marks m = draw_and_read();
        EXPECT_GT(m.green, 20) << c.what;
        if (c.line) EXPECT_GT(m.red, 20) << c.what;
        else EXPECT_EQ(m.red, 0) << c.what;
    }
}

TEST_F(MapPair, NothingIsMarkedUnlessAskedOrWhenThePairIsNotOfThisKnot) {
    map_cylinderA = 0;
    map_cylinderB = 60;
    map_draw_pair = false;
    Marks m = draw_and_read();
    EXPECT_EQ(m.green + m.red, 0);
    map_draw_pair = true;
    map_cylinderB = 120;  // chosen on a knot with more beads
    m = draw_and_read();
    EXPECT_EQ(m.green + m.red, 0);
}

}  // namespace

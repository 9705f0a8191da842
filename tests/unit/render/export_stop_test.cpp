// The stop looks that only an export hands the tube builder, the twist fix and the knot's drawing: under a
// held interrupt the drawing's mesh, the plain twist fix and the view's drawing in every style are still
// whole, while with looks the mesh ends part way, the twist fix leaves the component's twist as it was and
// a file's drawing ends soon after it begins. And the looks themselves: the first step looks, then one look
// in so many steps, and a found stop holds until restarted.
#include <gtest/gtest.h>

#include <cmath>

#include "export/drawn_file.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/tube_mesh.h"
#include "render/twist.h"
#include "support/knot_fixture.h"

namespace {

int quads = 0;
void count_quad() { quads++; }

// the hang-up signal as it stands after its notice was given: every look finds the stop
struct HeldInterrupt {
    HeldInterrupt() { reading_not_interrupted = 0; }
    ~HeldInterrupt() { reading_not_interrupted = 1; }
};

struct ExportStop : testing::Test {
    int nseg = par_nseg, ncur = par_ncur, mode = knot_drawing_mode, individual = par_individual_twist;
    double twist = par_twisting_angle;
    void SetUp() override {
        quads = 0;
        par_nseg = 8;
        par_ncur = 4;
    }
    void TearDown() override {
        drawTubeSetPfuns(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        par_nseg = nseg;
        par_ncur = ncur;
        knot_drawing_mode = mode;
        par_individual_twist = individual;
        par_twisting_angle = twist;
        set_drawing_functions("normal");
    }
};

TEST_F(ExportStop, TheViewsMeshIsWholeUnderAHeldInterruptWhileAnExportsStops) {
    knot_fixture::make_knot({knot_fixture::circle(20000)}, 20000);
    links[0].flags = 0;
    links[0].nseg = links[0].ncur = 0;
    links[0].xsect[0] = 0;
    drawTubeSetPfuns(nullptr, count_quad, nullptr, nullptr, nullptr, nullptr, nullptr);
    const int whole = 20000 * 4 * 8;
    HeldInterrupt held;
    EXPECT_TRUE(drawFilamentC(&links[0]));
    EXPECT_EQ(quads, whole);
    quads = 0;
    StopLooks looks;
    EXPECT_FALSE(drawFilamentC(&links[0], &looks));
    EXPECT_LT(quads, whole / 100);
    EXPECT_TRUE(looks.stopped());
}

TEST_F(ExportStop, ThePlainTwistFixIsWholeUnderAHeldInterruptWhileAnExportsLeavesTheTwist) {
    knot_fixture::make_example(ExampleKnot::trefoil, 2000);
    par_individual_twist = 0;
    fix_twist(0, 1);
    const double fixed = links[0].twist;
    ASSERT_GT(std::fabs(fixed), 1e-6);
    links[0].twist = 0;
    HeldInterrupt held;
    fix_twist(0, 1);
    EXPECT_DOUBLE_EQ(links[0].twist, fixed);
    links[0].twist = 7;
    StopLooks looks;
    EXPECT_FALSE(fix_twist(0, 1, looks));
    EXPECT_EQ(links[0].twist, 7);
    // the view's drawing is no longer looked at
    EXPECT_EQ(knot_drawing_stop, nullptr);
}

struct DrawingStyleCase {
    const char* what;
    int mode;
};
const DrawingStyleCase drawing_styles[] = {
    {"smooth tubes", 0x1},
    {"cylinders", 0x2},
    {"bevelled cylinders", 0x4},
    {"beads and sticks", 0x2 | 0x10},
    {"Frenet tubes", 0x200},
};

TEST_F(ExportStop, AFilesDrawingEndsUnderAHeldInterruptWhileTheViewsDrawingBeforeAndAfterIsWhole) {
    knot_fixture::make_knot({knot_fixture::circle(4000)}, 4000);
    links[0].flags = 0;
    for (const DrawingStyleCase& style : drawing_styles) {
        SCOPED_TRACE(style.what);
        knot_drawing_mode = style.mode;
        set_drawing_functions("nothing");
        pfun_end_quad = count_quad;
        HeldInterrupt held;
        quads = 0;
        draw_knot();
        const int whole = quads;
        ASSERT_GT(whole, 4000);
        drawing_file_begins();
        quads = 0;
        {
            FileDrawingStop stop;
            draw_knot();
        }
        EXPECT_TRUE(drawing_file_interrupted());
        EXPECT_LT(quads, whole / 20);
        // the view's drawing is no longer looked at
        EXPECT_EQ(knot_drawing_stop, nullptr);
        quads = 0;
        draw_knot();
        EXPECT_EQ(quads, whole);
    }
    drawing_file_begins();
}

// looks that count their questions and answer as told
struct CountedLooks : StopLooks {
    explicit CountedLooks(long between) : StopLooks(between) {}
    int asked = 0;
    bool answer = false;
    bool ask() override {
        asked++;
        return answer;
    }
};

TEST(StopLooks, TheFirstStepLooksThenOneLookInSoManyStepsAndAFoundStopHolds) {
    CountedLooks looks(100);
    EXPECT_FALSE(looks.after());
    EXPECT_EQ(looks.asked, 1);
    for (int i = 0; i < 1000; i++) EXPECT_FALSE(looks.after());
    EXPECT_EQ(looks.asked, 11);
    // a large step is a look of its own
    EXPECT_FALSE(looks.after(250));
    EXPECT_EQ(looks.asked, 12);
    looks.answer = true;
    for (int i = 0; i < 99 && !looks.stopped(); i++) looks.after();
    EXPECT_TRUE(looks.after());
    const int asked = looks.asked;
    looks.answer = false;
    for (int i = 0; i < 1000; i++) EXPECT_TRUE(looks.after());
    EXPECT_EQ(looks.asked, asked);
    looks.restart();
    EXPECT_FALSE(looks.stopped());
    EXPECT_FALSE(looks.after());
    EXPECT_EQ(looks.asked, asked + 1);
}

}  // namespace

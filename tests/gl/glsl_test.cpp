// GLSL shading in the real view window: the Gooch preset's colour pair read back from the program
// (an out-of-range pair number gives pair 0) with silhouette edges on and off again for Toon; the brick
// shader shows bricks and mortar on the tube, and `glsl off` the lit tube without them; "none" reads no
// file; a shader that does not compile is reported and leaves shading off; `orb` refuses a reversed range;
// the level map's slabs show in the view.
#define GL_GLEXT_PROTOTYPES 1
#include <gtest/gtest.h>

#include <GL/freeglut.h>
#include <GL/glext.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/files.h"
#include "foundation/parameters.h"
#include "graphics/graphics_gl.h"
#include "render/draw.h"
#include "scene/shaders.h"
#include "scene/shaders_gl.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/view_window_gl.h"

namespace {

GlutGraphics glsl_gl;

struct Glsl : testing::Test {
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        ASSERT_TRUE(gl_view::ensure_view_window(glsl_gl, "glsl_test"));
        select_view_window();
        install_shaders_gl();
        commandDispatch::addDispatches();
        // the shaders of the home folder, as start-up would find them
        static bool home_listed = false;
        if (!home_listed) push_path_entry(first_path_entry, getenv("NODARIUM_HOME"));
        home_listed = true;
        par_verbose = 0;
    }
    void TearDown() override {
        if (getenv("DISPLAY")) knot_fixture::run("glsl off");
    }
};

struct Counts {
    int mortar = 0, brick = 0, orange = 0, yellow = 0;
};

Counts classify(const gl_view::BackBuffer& b) {
    Counts c;
    for (int y = 0; y < b.height; y++)
        for (int x = 0; x < b.width; x++) {
            const unsigned char* p = b.at(x, y);
            const int r = p[0], g = p[1], bl = p[2];
            if (g > 120 && g >= r && bl > 0.7 * g && g > bl) c.mortar++;
            if (r > 120 && r > 2 * g && bl > 0.5 * g && bl < r / 2) c.brick++;
            if (r > 150 && g > 0.3 * r && g < 0.8 * r && bl < 40) c.orange++;
            if (r > 150 && g > 150 && bl < 0.6 * g) c.yellow++;
        }
    return c;
}

TEST_F(Glsl, GoochTakesItsPairAndTurnsOnSilhouettesUntilAnotherShader) {
    knot_fixture::run("glsl shader gooch 7");
    ASSERT_NE(program_object, 0u);
    float warm[3] = {0, 0, 0}, cool[3] = {0, 0, 0};
    glGetUniformfv(program_object, glGetUniformLocation(program_object, "WarmColor"), warm);
    glGetUniformfv(program_object, glGetUniformLocation(program_object, "CoolColor"), cool);
    EXPECT_FLOAT_EQ(warm[0], 0.6f);
    EXPECT_FLOAT_EQ(warm[1], 0.6f);
    EXPECT_FLOAT_EQ(warm[2], 0.0f);
    EXPECT_FLOAT_EQ(cool[2], 0.6f);
    EXPECT_TRUE(show_silhouette_edges);
    knot_fixture::run("glsl shader gooch 3");
    glGetUniformfv(program_object, glGetUniformLocation(program_object, "WarmColor"), warm);
    EXPECT_FLOAT_EQ(warm[0], 1.0f);
    EXPECT_FLOAT_EQ(warm[1], 0.0f);
    knot_fixture::run("glsl shader toon");
    EXPECT_NE(program_object, 0u);
    EXPECT_FALSE(show_silhouette_edges);
    float edge = 0;
    glGetUniformfv(program_object, glGetUniformLocation(program_object, "Edge"), &edge);
    EXPECT_FLOAT_EQ(edge, 0.5f);
}

TEST_F(Glsl, BricksShowOnTheTubeAndOffBringsTheLitTubeBack) {
    knot_fixture::make_example(ExampleKnot::trefoil);
    knot_fixture::run("glsl shader brick");
    ASSERT_NE(program_object, 0u);
    const Counts bricks = classify(gl_view::draw_unswapped_frame(glsl_gl));
    EXPECT_GT(bricks.mortar, 500);
    EXPECT_GT(bricks.brick, 5000);
    knot_fixture::run("glsl off");
    EXPECT_EQ(program_object, 0u);
    const Counts plain = classify(gl_view::draw_unswapped_frame(glsl_gl));
    EXPECT_LT(plain.mortar, 50);
    EXPECT_GT(plain.orange, 5000);
    knot_fixture::run("glsl shader gooch");
    const Counts gooch = classify(gl_view::draw_unswapped_frame(glsl_gl));
    EXPECT_GT(gooch.yellow, 5000);
    EXPECT_LT(gooch.orange, plain.orange / 4);
}

TEST_F(Glsl, NoneReadsNoFileAndAFailingShaderIsReported) {
    {
        ComplaintCollector seen;
        knot_fixture::run("glsl shader none");
        EXPECT_TRUE(seen.seen().empty());
        EXPECT_EQ(program_object, 0u);
    }
    {
        ComplaintCollector seen;
        knot_fixture::run("glsl shader None");
        ASSERT_FALSE(seen.seen().empty());
        EXPECT_EQ(seen.seen().back(), "!one or more shaders not found");
    }
    // a broken pair of our own in a folder on the read list
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "nd-glsl-broken";
    fs::create_directories(dir / "shaders");
    std::ofstream(dir / "shaders" / "Broken.vert") << "#version 120\nvoid main() { gl_Position = ftransform(); }\n";
    std::ofstream(dir / "shaders" / "Broken.frag") << "#version 120\nvoid main() { gl_FragColor = undefined; }\n";
    push_path_entry(first_path_entry, dir.c_str());
    {
        ComplaintCollector seen;
        knot_fixture::run("glsl shader broken");
        ASSERT_FALSE(seen.seen().empty());
        EXPECT_EQ(seen.seen().front().rfind("!GLSL: ", 0), 0u) << seen.seen().front();
        EXPECT_EQ(program_object, 0u);
    }
    fs::remove_all(dir);
}

TEST_F(Glsl, OrbRefusesAReversedRangeAndSetsARandomHi) {
    knot_fixture::make_example(ExampleKnot::trefoil);
    EXPECT_EQ(knot_fixture::run("orb 5 2 hi 1"), " *** ridiculous value for one or more parameters (5 and/or 2)\n");
    EXPECT_EQ(knot_fixture::run("orb h 1"), " *** inappropriate usage of this command\n");
    EXPECT_EQ(knot_fixture::run("orb 3 hcolour 1"), " *** expecting a colour\n");
    knot_fixture::run("orb 3 hi (1/2)");
    ASSERT_GT(orb_count, 3);
    EXPECT_GE(orbs[3].hi, 1.0);
    EXPECT_LE(orbs[3].hi, 2.0);
    EXPECT_DOUBLE_EQ(orbs[3].cycle, orbs[3].hi + orbs[3].lo + orbs[3].in + orbs[3].out);
    knot_fixture::run("orb all hi 0");
    EXPECT_DOUBLE_EQ(orbs[0].hi, 0.000001);
    EXPECT_EQ(knot_fixture::run("orb 3 hcolour rgb:1/0/0"), "");
    EXPECT_DOUBLE_EQ(orbs[3].high_colour[0], 1.0);
    EXPECT_DOUBLE_EQ(orbs[3].high_colour[1], 0.0);
}

// the level map's slabs drawn in the view face the viewer as the tubes do (culling keeps them)
TEST_F(Glsl, MapSlabsShowInTheView) {
    knot_fixture::make_example(ExampleKnot::trefoil);
    knot_fixture::run("mode q");
    const gl_view::BackBuffer b = gl_view::draw_unswapped_frame(glsl_gl);
    knot_fixture::run("mode s");
    const unsigned char* background = b.at(0, 0);
    int drawn = 0;
    for (int y = 0; y < b.height; y++)
        for (int x = 0; x < b.width; x++)
            if (memcmp(b.at(x, y), background, 3) != 0) drawn++;
    EXPECT_GT(drawn, 1000);
}

}  // namespace

// Orientation arrows, the frames at beads and the tangle holders' glyphs: which beads carry arrows on
// closed and open components, the arrow outline read into polygons with its vertex limits, the frame's
// axes, and one ring, mark and label per holder in the holder's frame.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <string>
#include <vector>

#include "model/arrays.h"
#include "model/tangle_holders.h"
#include "scene/display_options.h"
#include "scene/orientation.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "support/recording_graphics.h"
#include "tangles/tangle_holders.h"

using namespace knot_fixture;

namespace {

struct PolygonRecorder : RecordingGraphics {
    std::vector<int> kinds;
    std::vector<std::vector<std::array<double, 3>>> primitives;
    std::vector<std::string> texts;
    void begin_primitive(int kind) override {
        kinds.push_back(kind);
        primitives.emplace_back();
    }
    void vertex(const double v[3]) override { primitives.back().push_back({v[0], v[1], v[2]}); }
};

std::vector<int> arrow_beads(int c) {
    std::vector<int> out(200);
    int n = 0;
    orientation_beads(c, out.data(), &n, 200);
    out.resize(static_cast<size_t>(n));
    return out;
}

TEST(Orientation, ArrowsStandEveryStepFromTheStart) {
    make_knot({circle(100), chain(10)});
    orientation_start = 3;
    orientation_step = 20;
    EXPECT_EQ(arrow_beads(0), (std::vector<int>{3, 23, 43, 63, 83}));
    // an open component's range starts at its second bead
    EXPECT_EQ(arrow_beads(1), (std::vector<int>{104}));
    orientation_start = 0;
    orientation_step = 4;
    EXPECT_EQ(arrow_beads(1), (std::vector<int>{101, 105}));
}

TEST(Orientation, TheOutlineBecomesOnePolygonAGroup) {
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    const std::string path = std::string(here) + "/orientation_test_shape.txt";
    const char* file = path.c_str();
    struct Case {
        const char* text;
        size_t polygons;
        bool made;
    } cases[] = {
        {"0 0 0\n1 0 0\n0 1 0\n", 1, true},
        {"0 0 0\n1 0 0\n0 1 0\n\n0 0 1\n1 0 1\n0 1 1\n", 2, true},
        {"0 0 0\n1 0 0\n", 0, false},
    };
    for (const Case& c : cases) {
        FILE* f = fopen(file, "w");
        fputs(c.text, f);
        fclose(f);
        WithGraphics<PolygonRecorder> with;
        bool made = false;
        const std::string said = printed([&] { made = make_orientation_arrow_dlist(file); });
        EXPECT_EQ(made, c.made) << c.text << said;
        EXPECT_EQ(with.g.primitives.size(), c.polygons) << c.text;
        if (!c.made) {
            EXPECT_EQ(said, "bad number of vertices (2)!\n");
        } else {
            // the outline is scaled by a tenth
            EXPECT_DOUBLE_EQ(with.g.primitives[0][1][0], 0.1);
        }
    }
    remove(file);
}

TEST(Orientation, TheFrameAtABeadHasTheTangentAsItsY) {
    make_knot({circle(8)});
    const double z0[3] = {0, 0, 1};
    double x[3], t[3], z[3];
    frame_at_bead(0, z0, x, t, z);
    // bead 0 at (3, 0, 0) on a counter-clockwise circle: tangent +y, x = t x z0 = +x, z = x x t = +z
    EXPECT_NEAR(t[1], 1, 1e-12);
    EXPECT_NEAR(x[0], 1, 1e-12);
    EXPECT_NEAR(z[2], 1, 1e-12);
}

TEST(Orientation, EveryHolderGetsARingAMarkAndItsFrame) {
    make_knot({}, 100);
    testing::internal::CaptureStdout();
    cubic_tangle_holder(2, 2, 1, 0);
    testing::internal::GetCapturedStdout();
    WithGraphics<PolygonRecorder> with;
    draw_tangleholders();
    // per holder: 33 ring quads, the L mark twice in each winding at two heights (8), the slanted bar twice
    EXPECT_EQ(with.g.primitives.size(), 6u * (33 + 8 + 2));
    for (int k : with.g.kinds) EXPECT_EQ(k, 0);
    number_of_tangle_holders = 0;
}

}  // namespace

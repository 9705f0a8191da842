// Drawing the 4-D knot style: the letters of the drawing-mode word, the curve colour map, the corners each
// spun-surface mode emits, and the one-frame PostScript wire frame written back to front.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "scene/four_d.h"
#include "scene/fourd/surface_files.h"
#include "scene/fourd/wire_frame.h"
#include "scene/render_services.h"
#include "support/files.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

using namespace knot_fixture;

namespace {

// Groups what the drawing code sends by the begin call that opened it, so a test can count
// primitives and look at the corners and normals of one of them.
struct PrimitiveRecorder : RecordingGraphics {
    struct Primitive {
        int kind;
        std::vector<std::array<double, 3>> vertices;
        std::vector<std::array<double, 3>> normals;
    };
    std::vector<Primitive> primitives;
    void begin_primitive(int kind) override { primitives.push_back({kind, {}, {}}); }
    // Lines carry no kind of their own, so -1 is stored to keep them apart from the kinds passed
    // to begin_primitive.
    void begin_lines() override { primitives.push_back({-1, {}, {}}); }
    void vertex(const double v[3]) override {
        // A vertex sent before the first begin has no group to join and is dropped; back() on an
        // empty vector would be undefined.
        if (!primitives.empty()) primitives.back().vertices.push_back({v[0], v[1], v[2]});
    }
    void normal(const double n[3]) override {
        if (!primitives.empty()) primitives.back().normals.push_back({n[0], n[1], n[2]});
    }
};

// Builds the surface with graphics off, so nothing is drawn yet. The plane is set before the spin
// because the spin works from it: the stretch from bead 0 to bead 20 in 30 sections gives 20 * 30
// = 600 records, the count the tests below rely on.
void spun_unknot() {
    commandDispatch::addDispatches();
    doing_graphics = 0;
    make_knot({circle(40)}, 200);
    par_4d_spin_sections = 30;
    printed([] {
        reset_4d_projection();
        set_spin_plane(0, 20, 0, 2);
        spin_or_suspend_knot_in_4d("spin", "", ' ', ' ', ' ', 0, 0, 0, 0, 0);
    });
}

// One row per command word: the flags before, the word with its argument and count, then the flags
// and the polytope cell expected after.
struct ModeCase {
    const char* what;
    int before;
    const char* letters;
    const char* arg;
    int n;
    int after;
    int cell;  // -1: unchanged
    bool complains;
};
// Read as bits, the rows give s = 1, c = 2, a = 4 and p = 8. So ~c takes 3 to 1 and 1 to 3, +a
// takes 1 to 5, and a bare letter drops what was set before. The last two rows differ in n: with 2
// the argument 5 is used, with 1 the argument 2 is ignored.
const ModeCase mode_cases[] = {
    {"letters replace the flags", 7, "s", "", 1, 1, -1, false},
    {"a tilde turns a set flag off", 3, "~c", "", 1, 1, -1, false},
    {"a tilde turns a clear flag on", 1, "~c", "", 1, 3, -1, false},
    {"a plus adds", 1, "+a", "", 1, 5, -1, false},
    {"an unknown letter is reported and skipped", 6, "sx", "", 1, 1, -1, true},
    {"p with a number picks the polytope", 1, "p", "5", 2, 8, 5, false},
    {"p alone keeps the polytope", 1, "p", "2", 1, 8, -1, false},
};

TEST(FourDDrawing, TheDrawingModeWord) {
    for (const ModeCase& c : mode_cases) {
        drawing_mode_4d = c.before;
        // The cell starts at 4, a value no row passes as its argument, so an unwanted change would
        // show.
        polytope_cell_index = 4;
        const std::string said = printed([&] { set_drawing_mode_4d(c.letters, c.arg, c.n); });
        EXPECT_EQ(drawing_mode_4d, c.after) << c.what;
        EXPECT_EQ(polytope_cell_index, c.cell < 0 ? 4 : c.cell) << c.what;
        // Comparing with the flag checks both directions: the message must appear for the bad
        // letter and must be absent in the other rows.
        EXPECT_EQ(said.find("Unknown drawing mode `x'") != std::string::npos, c.complains) << c.what << said;
    }
    drawing_mode_4d = 1;
}

TEST(FourDDrawing, TheCurveColourMapClampsAndInterpolates) {
    // The range -5 .. 5 is spread over hues 0 .. 240, so 0 lies halfway: (0 + 5) / 10 * 240 = 120.
    // Values outside the range take the hue of the nearer end.
    printed([] { set_4d_curve_colour_map(-5, 5, 0, 240, 4); });
    EXPECT_TRUE(curve_colour_map_4d.on);
    EXPECT_DOUBLE_EQ(curve_colour_map_hue(-7), 0);
    EXPECT_DOUBLE_EQ(curve_colour_map_hue(0), 120);
    EXPECT_DOUBLE_EQ(curve_colour_map_hue(5), 240);
    EXPECT_DOUBLE_EQ(curve_colour_map_hue(9), 240);
    // an empty range is refused and the map stays
    EXPECT_NE(printed([] { set_4d_curve_colour_map(1, 1, 0, 90, 4); }).find("range must be non-zero."),
              std::string::npos);
    EXPECT_DOUBLE_EQ(curve_colour_map_hue(0), 120);
    // The range is empty here too, but with every argument zero the call counts as a reset, not an
    // error, and switches the map off.
    EXPECT_EQ(printed([] { set_4d_curve_colour_map(0, 0, 0, 0, 0); }), "curve colour mode set to default.\n");
    EXPECT_FALSE(curve_colour_map_4d.on);
}

TEST(FourDDrawing, WhatEachSurfaceModeEmits) {
    spun_unknot();
    WithGraphics<PrimitiveRecorder> with;
    // Clears the recorder first, so each result holds one mode only, and returns a copy, so an
    // earlier result survives later draws.
    auto draw_in = [&](int mode) {
        with.g.primitives.clear();
        draw_mode_spun_knot = mode;
        draw_spun_knot();
        return with.g.primitives;
    };
    // mode 0: one polygon a record, corners 0, 3, 2, 1, with the reversed normal
    auto polygons = draw_in(0);
    ASSERT_EQ(polygons.size(), 600u);
    // Primitive 7 belongs to record 7 only because no record is hidden at this point and each one
    // emits a single primitive.
    const SpinSegment4d& s = spinSegment4d[7];
    // Walking the corners as 0, 3, 2, 1 reverses the winding, which is why the normal expected
    // with it is the reversed one.
    const int order[4] = {0, 3, 2, 1};
    for (int k = 0; k < 4; k++)
        for (int c = 0; c < 3; c++) EXPECT_EQ(polygons[7].vertices[k][c], s.projected[order[k]][c]);
    for (int c = 0; c < 3; c++) EXPECT_EQ(polygons[7].normals[0][c], s.reversed_normal[c]);
    // mode 5 draws as mode 2, one line along the knot; 6, 9 and 16 draw nothing
    auto along = draw_in(5);
    ASSERT_EQ(along.size(), 600u);
    EXPECT_EQ(along[7].vertices.size(), 2u);
    EXPECT_EQ(along[7].vertices[1][0], s.projected[1][0]);
    for (int mode : {6, 9, 16}) EXPECT_TRUE(draw_in(mode).empty()) << mode;
    // hidden records are skipped
    printed([] { spun_knot_activate_range(-90, 0, 0, 1, 4); });
    // Latitudes -90 .. 0 are half of the 180 degrees, so 300 of the 600 records stay visible.
    EXPECT_EQ(draw_in(2).size(), 300u);
    draw_mode_spun_knot = 1;
}

TEST(FourDDrawing, NumericSortOrdersByTheLeadingNumberThenTheLine) {
    std::vector<std::string> lines = {"10.5 a", "-2 b", "  3 c", "3 b", "x d", "-0.25 e", "2.75 f"};
    sort_lines_numerically(lines);
    // A line without a leading number sorts as 0, which puts "x d" between -0.25 and 2.75. The two
    // lines with 3 tie and are ordered as text, where a space comes before a digit. Plain text
    // order would have put 10.5 ahead of 2.75.
    const std::vector<std::string> sorted = {"-2 b", "-0.25 e", "x d", "2.75 f", "  3 c", "3 b", "10.5 a"};
    EXPECT_EQ(lines, sorted);
}

TEST(FourDDrawing, TheWireFrameIsOneFrameWrittenBackToFront) {
    spun_unknot();
    const auto folder = std::filesystem::temp_directory_path() / "nodarium-wire-frame-test";
    std::filesystem::create_directories(folder);
    const auto was = std::filesystem::current_path();
    // The PostScript file is written to the current directory, so the test moves into a folder of
    // its own and goes back afterwards.
    std::filesystem::current_path(folder);
    char* saved_resources = nodarium_resource_directory;
    std::string resources = std::string(NODARIUM_SOURCE_RESOURCES) + "/resource";
    // The global now points into the local string's buffer, so the string must stay alive and
    // unchanged until the saved pointer is put back.
    nodarium_resource_directory = resources.data();
    find_scratch_directory();
    {
        WithGraphics<PrimitiveRecorder> with;
        par_draw_mode_spun_knot_colour = 2;
        par_draw_mode_spun_knot_what = 102;
        const std::string said = printed([] { draw_4dknot(); });
        EXPECT_NE(said.find("Data written to file `spun-knot.ps'."), std::string::npos) << said;
        // Drawing sets the request back to 1 by itself, which is what limits the output to one
        // frame.
        EXPECT_EQ(par_draw_mode_spun_knot_what, 1);
        EXPECT_EQ(draw_mode_spun_knot, 1);
    }
    const auto lines = lines_of(folder / "spun-knot.ps");
    // The globals are restored before the ASSERT below, since a failing ASSERT returns at once and
    // would leave later tests with a dangling pointer and the wrong directory.
    nodarium_resource_directory = saved_resources;
    std::filesystem::current_path(was);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "%!PS-Adobe-3.0 EPSF-3.0");
    int segments = 0;
    for (const std::string& l : lines)
        if (l.size() > 2 && l.compare(l.size() - 2, 2, " P") == 0) segments++;
    // Each stroke is a line ending in " P", and each of the 600 records contributes two, 1200 in
    // all.
    EXPECT_EQ(segments, 2 * 600);
    EXPECT_NE(read_all(folder / "spun-knot.ps").find("grestore\n\nshowpage"), std::string::npos);
    std::filesystem::remove_all(folder);
    par_draw_mode_spun_knot_colour = 0;
}

// a loaded curve: a start marker and its first two points, two tube pieces, then a bead marker and its
// bead; the coloured curve mode keeps the markers through the re-projection that loading does
struct CurveCalls {
    // Static, so that the lambdas installed as render services can reach them without a capture.
    static inline int starts = 0;
    static inline std::vector<double> pieces, beads;  // the x of each piece's centre, of each bead
};
// Shifting the bit pattern out from the top byte gives big-endian output on any host: 1.0f is
// 0x3f800000 and goes out as 3f 80 00 00.
void write_float_be(std::string& out, float f) {
    uint32_t u;
    memcpy(&u, &f, 4);
    for (int k = 3; k >= 0; k--) out += static_cast<char>((u >> (8 * k)) & 0xff);
}

TEST(FourDDrawing, TheCurveModeDrawsALoadedCurve) {
    // A record with 12345 in x and y is a marker, and its third number becomes the record's active
    // value, here 2 and 4. The others are points on the x axis.
    const float records[7][3] = {{12345, 12345, 2}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {12345, 12345, 4},
                                 {5, 0, 0}};
    // The header is the four letters and then the record count, 7, as a big-endian 32-bit integer.
    std::string bytes = "ND4D";
    for (int k = 3; k >= 0; k--) bytes += static_cast<char>((7u >> (8 * k)) & 0xff);
    for (const auto& r : records)
        for (int corner = 0; corner < 4; corner++) {
            // The same point is written for all four corners, with w = 0 after x, y and z, so a
            // record takes 4 * 16 = 64 bytes.
            for (float x : r) write_float_be(bytes, x);
            write_float_be(bytes, 0);
        }
    const auto file = std::filesystem::temp_directory_path() / "nodarium-curve-test.4ds";
    write_file(file, bytes);
    printed([] { reset_4d_projection(); });
    rot_4d_theta0 = rot_4d_theta1 = rot_4d_theta2 = 0;
    build_4d_rotation();
    // The mode is chosen before loading because the load already re-projects the records under it.
    draw_mode_spun_knot = 18;
    EXPECT_NE(printed([&] { load_spun_knot(file.c_str(), 1); }).find("data loaded"), std::string::npos);
    std::filesystem::remove(file);
    ASSERT_EQ(number_of_spin_segments, 7);
    EXPECT_EQ(spinSegment4d[0].active, 2);
    EXPECT_EQ(spinSegment4d[5].active, 4);

    // The service table is global, so it is copied here and put back before the assertions that
    // could leave the test early.
    const SceneRenderServices saved = scene_render;
    CurveCalls::starts = 0;
    CurveCalls::pieces.clear();
    CurveCalls::beads.clear();
    scene_render.set_fast_draw_curved_cylinder = [](int) { CurveCalls::starts++; };
    scene_render.fast_draw_curved_cylinder = [](const double* p, const double*, const double*) {
        CurveCalls::pieces.push_back(p[0]);
    };
    scene_render.draw_bead = [](double* p, double) { CurveCalls::beads.push_back(p[0]); };
    {
        WithGraphics<PrimitiveRecorder> with;
        draw_mode_spun_knot = 18;
        draw_spun_knot();
    }
    scene_render = saved;
    EXPECT_EQ(CurveCalls::starts, 1);
    // Of the four points 1 to 4, only the inner two become the centre of a piece, hence x = 2 and
    // x = 3.
    ASSERT_EQ(CurveCalls::pieces.size(), 2u);
    // projected in perspective with nothing turned: x stays as it is at w = 0
    EXPECT_NEAR(CurveCalls::pieces[0], 2, 1e-12);
    EXPECT_NEAR(CurveCalls::pieces[1], 3, 1e-12);
    ASSERT_EQ(CurveCalls::beads.size(), 1u);
    EXPECT_NEAR(CurveCalls::beads[0], 5, 1e-12);
    draw_mode_spun_knot = 1;
    extern_4d_surf = 0;
}

}  // namespace

// The per-component display: each component drawn in the letters of its style string and nothing
// for letters outside the table or an empty string; the trough profile taken from a knot and swept
// as quads (closed profile one per corner, open one fewer), silently nothing on a short run; the
// profile command's report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "model/arrays.h"
#include "panels/txt.h"
#include "command/render/component_drawing_commands.h"
#include "render/component_drawing.h"
#include "render/draw.h"
#include "render/view.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

namespace {

// counts quads and beads (each bead is the bead list scaled to its radius)
struct CountingGraphics : RecordingGraphics {
    int quads = 0, beads = 0;
    std::vector<int> line_kinds;  // 2 a strip, 3 a loop
    int vertices = 0;
    float colour_rgba[4] = {0, 0, 0, 0};
    void vertex(const double*) override { vertices++; }
    void colour(float r, float g, float b, float a) override {
        colour_rgba[0] = r, colour_rgba[1] = g, colour_rgba[2] = b, colour_rgba[3] = a;
    }
    std::vector<char> order;  // 'q' a quad, 'b' a bead, in drawing order
    void begin_primitive(int kind) override {
        if (kind == 2 || kind == 3) line_kinds.push_back(kind);
        if (kind == 0) {
            quads++;
            order.push_back('q');
        }
    }
    void scale(double, double, double) override {
        beads++;
        order.push_back('b');
    }
};

using knot_fixture::circle;

struct ComponentDrawing : testing::Test {
    WithRecordingGraphics graphics_on;
    CountingGraphics counting;
    int ncur = par_ncur, nseg = par_nseg;
    void SetUp() override {
        install_graphics(&counting);
        par_ncur = 3;
        par_nseg = 6;
    }
    void TearDown() override {
        install_graphics(&graphics_on.g);
        par_ncur = ncur;
        par_nseg = nseg;
    }
    static void style(int c, const char* letters) {
        snprintf(links[c].drawing_style, sizeof links[c].drawing_style, "%s", letters);
    }
    void reset_counts() {
        counting.quads = counting.beads = 0;
        counting.order.clear();
    }
    // installs a profile made of these points as the trough cross-section
    static void install_profile(const knot_fixture::Part& shape) {
        knot_fixture::make_knot({shape});
        EXPECT_EQ(printed(newdraw_set_xsect),
                  "current knot with " + std::to_string(shape.beads.size()) + " beads installed as trough cross section\n");
    }
};

TEST_F(ComponentDrawing, EachComponentIsDrawnInItsOwnLetters) {
    knot_fixture::make_knot({circle(10), knot_fixture::chain(4, 8)});
    for (int c = 0; c < 2; c++) links[c].cyl_rad = 0.2;
    struct Case {
        const char* first;
        const char* second;
        int beads;
        bool quads;
    } cases[] = {
        {"", "", 0, false},
        {"zq7", "", 0, false},
        {"b", "", 10, false},
        {"", "b", 4, false},
        {"b", "bb", 18, false},
        {"c", "", 0, true},
        {"s", "c", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.second);
        style(0, c.first);
        style(1, c.second);
        reset_counts();
        draw_knot_by_component();
        EXPECT_EQ(counting.beads, c.beads);
        EXPECT_EQ(counting.quads > 0, c.quads);
    }

    // the letters are drawn in the order written: cylinders of 10 beads then the beads, or the reverse
    style(1, "");
    style(0, "cb");
    reset_counts();
    draw_knot_by_component();
    const int cylinder_quads = counting.quads;
    EXPECT_EQ(cylinder_quads, 10 * par_nseg);
    EXPECT_EQ(counting.order.front(), 'q');
    EXPECT_EQ(counting.order.back(), 'b');
    style(0, "bc");
    reset_counts();
    draw_knot_by_component();
    EXPECT_EQ(counting.order.front(), 'b');
    EXPECT_EQ(counting.order.back(), 'q');

    // an open chain of 4 beads has 3 cylinders; a lone bead none
    knot_fixture::make_knot({knot_fixture::chain(4), {{{0, 5, 0}}, false}});
    style(0, "c");
    style(1, "c");
    reset_counts();
    draw_knot_by_component();
    EXPECT_EQ(counting.quads, 3 * par_nseg);
}

TEST_F(ComponentDrawing, TheTroughSweepsItsProfileAlongTheTube) {
    struct Case {
        const char* what;
        knot_fixture::Part profile;
        int quads_per_ring;
    } cases[] = {
        {"closed profile of 3 points", {{{10, 0, 0}, {-5, 8, 0}, {-5, -8, 0}}, true}, 3},
        {"open profile of 3 points", {{{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}}, false}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        install_profile(c.profile);
        knot_fixture::make_knot({circle(12)});
        style(0, "x");
        reset_counts();
        draw_knot_by_component();
        // 12 beads of 3 path points; the first two points make no ring step; not closed up
        EXPECT_EQ(counting.quads, (12 * 3 - 2) * c.quads_per_ring);
    }

    // a run of fewer than 7 beads gets no trough: an open chain of 8 beads runs over 6
    knot_fixture::make_knot({knot_fixture::chain(8)});
    style(0, "x");
    reset_counts();
    draw_knot_by_component();
    EXPECT_EQ(counting.quads, 0);
    knot_fixture::make_knot({knot_fixture::chain(9)});
    style(0, "x");
    draw_knot_by_component();
    EXPECT_EQ(counting.quads, (7 * 3 - 2) * 2);
}

TEST_F(ComponentDrawing, AProfileNeedsThreeToAThousandBeads) {
    install_profile({{{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}}, true});
    for (int n : {2, 1001}) {
        knot_fixture::make_knot({knot_fixture::chain(n)}, 1200);
        ComplaintCollector complaints;
        printed(newdraw_set_xsect);
        ASSERT_EQ(complaints.seen().size(), 1u);
        EXPECT_EQ(complaints.seen()[0], "!bad value of `" + std::to_string(n) + "' for number of beads");
    }
    // the refused knots left the closed triangle in place
    EXPECT_EQ(xsect_vertex_count, 3);
    EXPECT_FALSE(xsect_vertex_open);
    EXPECT_DOUBLE_EQ(xsect_vertex[1][1], 1.0);
}

TEST_F(ComponentDrawing, ProfileReportsTheTimeOfItsTrials) {
    struct Case {
        std::vector<std::string> words;
        const char* trials;
    } cases[] = {
        {{"profile", "draw", "0"}, " seconds for 0 trials: 0 seconds per trial.\n"},
        {{"profile", "d", "2"}, " seconds for 2 trials: "},
        {{"profile"}, " seconds for 10 trials: "},
        {{"profile", "frob", "4"}, " seconds for 4 trials: "},
    };
    for (const Case& c : cases) {
        const std::string said = knot_fixture::run(profile_command, c.words);
        EXPECT_EQ(said.rfind("Time is ", 0), 0u) << said;
        EXPECT_NE(said.find(c.trials), std::string::npos) << said;
    }
}

TEST_F(ComponentDrawing, LineHelpersDrawStripsLoopsAndSegments) {
    const double colour[3] = {0.25, 0.5, 1};
    const double points[3][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    drawLineLoop(colour, points, 2, false);
    EXPECT_EQ(counting.line_kinds, (std::vector<int>{2}));
    EXPECT_EQ(counting.vertices, 2);
    EXPECT_FLOAT_EQ(counting.colour_rgba[1], 0.5f);
    drawLineLoop(colour, points, 3, true);
    drawLine(points[0], points[2]);
    EXPECT_EQ(counting.line_kinds, (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(counting.vertices, 2 + 3 + 2);
}

// the frame calls of the per-component display, one letter each; a run of quads is one 'q'
struct FrameRecorder : CountingGraphics {
    std::string log;
    std::vector<double> view_scale;
    void note(char c) {
        if (c == 'q' && !log.empty() && log.back() == 'q') return;
        log += c;
    }
    void clear(unsigned bits) override {
        RecordingGraphics::clear(bits);
        note('C');
    }
    void push_matrix() override { note('('); }
    void pop_matrix() override { note(')'); }
    void translate(double, double, double) override { note('t'); }
    void multiply_matrix(const double*) override { note('m'); }
    void scale(double x, double y, double z) override {
        if (view_scale.empty()) view_scale = {x, y, z};
        note('s');
    }
    void begin_primitive(int kind) override {
        if (kind == 0) note('q');
    }
    void ortho_projection(double, double, double, double, double, double) override { note('o'); }
    void swap_buffers() override {
        RecordingGraphics::swap_buffers();
        note('W');
    }
};

TEST_F(ComponentDrawing, TheComponentFrameDrawsInTheViewThenTheTextsAndSwaps) {
    knot_fixture::make_knot({circle(10)});
    style(0, "c");
    FrameRecorder frame;
    install_graphics(&frame);
    const int hidden = txt_hidden;
    const double nonp = nonp_scale_x, vscale = par_vscale;
    txt_hidden = 0;
    nonp_scale_x = 2;
    par_vscale = 0.5;
    newest_of_draw_everythings();
    // cleared, the view transformation, the components, back out of it, the text pass, the swap
    EXPECT_EQ(frame.log.substr(0, 6), "C(tmsq") << frame.log;
    const size_t out = frame.log.find(')');
    ASSERT_NE(out, std::string::npos) << frame.log;
    EXPECT_NE(frame.log.find('o', out), std::string::npos) << "texts after the view: " << frame.log;
    EXPECT_EQ(frame.log.back(), 'W') << frame.log;
    EXPECT_EQ(frame.view_scale, (std::vector<double>{0.5, 0.5, 0.5})) << "the non-proportional factors are not used";

    frame.log.clear();
    par_drawing = 0;
    newest_of_draw_everythings();
    par_drawing = 1;
    EXPECT_EQ(frame.log, "") << "nothing at all while drawing is off";
    txt_hidden = hidden;
    nonp_scale_x = nonp;
    par_vscale = vscale;
}

}  // namespace

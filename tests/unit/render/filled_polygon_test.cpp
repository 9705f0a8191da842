// The filled knot polygon through a recording tessellator: the closed components (not the open
// ones) become the contours, each bead projected onto the plane through the origin that faces the
// viewer; the colour set last is the fill colour; the tessellator is made once per winding rule; the
// crossing vertices keep slots of their own however many there are; the `tess` options.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "model/arrays.h"
#include "command/render/filled_polygon_commands.h"
#include "render/filled_polygon.h"
#include "render/view_rotation.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/recording_graphics.h"

namespace {

struct TessGraphics : RecordingGraphics {
    int made = 0, deleted = 0, polygons = 0, depth = 0;
    double rule = 0;
    double normal_given[3] = {0, 0, 0};
    double offset[3] = {0, 0, 0};
    bool lit = true, lit_while_tessellating = true;
    float last_colour[3] = {-1, -1, -1};
    std::vector<std::vector<double*>> contours;
    int tess_token = 0;

    void* tess_create(double winding_rule, TessCombine) override {
        made++;
        rule = winding_rule;
        return &tess_token;
    }
    void tess_delete(void* tess) override {
        EXPECT_EQ(tess, &tess_token);
        deleted++;
    }
    void tess_begin_polygon(void*, const double n[3]) override {
        polygons++;
        contours.clear();
        lit_while_tessellating = lit;
        for (int k = 0; k < 3; k++) normal_given[k] = n[k];
    }
    void tess_begin_contour(void*) override { contours.emplace_back(); }
    void tess_vertex(void*, double* v) override { contours.back().push_back(v); }
    void push_matrix() override { depth++; }
    void pop_matrix() override { depth--; }
    void translate(double x, double y, double z) override { offset[0] = x, offset[1] = y, offset[2] = z; }
    void enable(GLCapability c, bool on) override {
        if (c == GLCapability::lighting) lit = on;
    }
    void colour(float r, float g, float b, float) override { last_colour[0] = r, last_colour[1] = g, last_colour[2] = b; }
};

struct WithTessGraphics {
    TessGraphics g;
    int saved_graphics = doing_graphics;
    WithTessGraphics() {
        install_graphics(&g);
        doing_graphics = 1;
    }
    ~WithTessGraphics() {
        install_graphics(nullptr);
        doing_graphics = saved_graphics;
    }
};

knot_fixture::Part circle(int n, double r, double z, bool closed = true) {
    knot_fixture::Part p{{}, closed};
    for (int i = 0; i < n; i++) {
        const double a = 2 * M_PI * i / n;
        p.beads.push_back({r * cos(a), r * sin(a), z + i * 0.1});
    }
    return p;
}

// runs a `tess` line through its handler; returns what it printed
std::string tess(const std::string& line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t end = line.find(' ', at);
        words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? line.size() : end + 1;
    }
    return knot_fixture::run(tessellationOption, words);
}

struct FilledPolygon : testing::Test {
    double saved_rotL[16];
    void SetUp() override {
        memcpy(saved_rotL, rotL, sizeof rotL);
        tessellation_obj = nullptr;
        tess("tess reset");
        tessellation_obj = nullptr;
    }
    void TearDown() override {
        memcpy(rotL, saved_rotL, sizeof rotL);
        tessellation_obj = nullptr;
        tess("tess reset");
    }
};

TEST_F(FilledPolygon, TheClosedComponentsProjectedTowardsTheViewerAreTheContours) {
    knot_fixture::make_knot({circle(8, 2, 1), circle(5, 1, 0, false), circle(6, 3, -2)});
    // the view turned a quarter about x: the viewer looks along the knot's y axis
    const double turned[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1};
    memcpy(rotL, turned, sizeof rotL);
    WithTessGraphics with;
    draw_eofill_polygon();
    const double n[3] = {rotL[2], rotL[6], rotL[10]};
    for (int k = 0; k < 3; k++) EXPECT_EQ(with.g.normal_given[k], n[k]);
    EXPECT_EQ(with.g.polygons, 1);
    ASSERT_EQ(with.g.contours.size(), 2u);
    const int firsts[2] = {links[0].first, links[2].first};
    for (int c = 0; c < 2; c++) {
        const std::vector<double*>& contour = with.g.contours[c];
        ASSERT_EQ(contour.size(), c == 0 ? 8u : 6u);
        for (size_t i = 0; i < contour.size(); i++) {
            const int b = firsts[c] + static_cast<int>(i);
            // the vertex lives where the tessellator may keep it until the polygon ends
            EXPECT_EQ(contour[i], spare_bead_buffer[b]);
            const double along = location[b][0] * n[0] + location[b][1] * n[1] + location[b][2] * n[2];
            for (int k = 0; k < 3; k++) EXPECT_NEAR(contour[i][k], location[b][k] - along * n[k], 1e-12);
            EXPECT_NEAR(contour[i][0] * n[0] + contour[i][1] * n[1] + contour[i][2] * n[2], 0, 1e-12);
        }
    }
    EXPECT_EQ(with.g.offset[2], -22);
    EXPECT_FALSE(with.g.lit_while_tessellating);
    EXPECT_TRUE(with.g.lit);
    EXPECT_EQ(with.g.depth, 0);
}

TEST_F(FilledPolygon, TheColourSetLastFillsTheRegion) {
    knot_fixture::make_knot({circle(8, 2, 0), circle(8, 1, 0), circle(5, 3, 0, false)});
    WithTessGraphics with;
    tess("tess colour rgb:0/0/1");
    draw_eofill_polygon();
    EXPECT_EQ(with.g.last_colour[0], 0);
    EXPECT_EQ(with.g.last_colour[2], 1);
    // with the components' colours the last closed one shows, not the open one after it
    tess("tess colour last");
    draw_eofill_polygon();
    for (int k = 0; k < 3; k++) EXPECT_FLOAT_EQ(with.g.last_colour[k], static_cast<float>(links[1].colour[k]));
    EXPECT_NE(links[1].colour[0] * 4 + links[1].colour[1] * 2 + links[1].colour[2],
              links[2].colour[0] * 4 + links[2].colour[1] * 2 + links[2].colour[2]);
    // a colour that does not parse changes nothing
    ComplaintCollector complaints;
    tess("tess colour rgb:1/0");
    EXPECT_EQ(tessColourByLastComponent, 1);
    EXPECT_FALSE(complaints.seen().empty());
}

TEST_F(FilledPolygon, OnlyOpenComponentsGiveAnEmptyPolygon) {
    knot_fixture::make_knot({circle(8, 2, 0, false)});
    WithTessGraphics with;
    draw_eofill_polygon();
    EXPECT_EQ(with.g.polygons, 1);
    EXPECT_TRUE(with.g.contours.empty());
}

TEST_F(FilledPolygon, ATessellatorIsMadeOncePerWindingRule) {
    knot_fixture::make_knot({circle(8, 2, 0)});
    WithTessGraphics with;
    draw_eofill_polygon();
    draw_eofill_polygon();
    EXPECT_EQ(with.g.made, 1);
    EXPECT_EQ(with.g.rule, 100130);
    EXPECT_EQ(tess("tess 1"), "tessellation mode set to `non zero'\n");
    EXPECT_EQ(with.g.deleted, 1);
    draw_eofill_polygon();
    EXPECT_EQ(with.g.made, 2);
    EXPECT_EQ(with.g.rule, 100131);
    // a bad rule keeps the tessellator
    tess("tess rule -1");
    tess("tess 5");
    EXPECT_EQ(with.g.deleted, 1);
    tess("tess rule 4");
    draw_eofill_polygon();
    EXPECT_EQ(with.g.rule, 100134);
    // reset goes back to "odd", silently
    EXPECT_EQ(tess("tess reset"), "");
    draw_eofill_polygon();
    EXPECT_EQ(with.g.rule, 100130);
    EXPECT_EQ(with.g.made, 4);
    EXPECT_EQ(with.g.deleted, 3);
}

TEST_F(FilledPolygon, EveryCrossingVertexKeepsASlotOfItsOwn) {
    knot_fixture::make_knot({circle(8, 2, 0)});
    WithTessGraphics with;
    draw_eofill_polygon();
    // far more crossings than the first thousand slots
    std::vector<double*> given;
    for (int i = 0; i < 3000; i++) {
        double coords[3] = {static_cast<double>(i), -i * 0.5, 1};
        void* data[4] = {};
        float weights[4] = {};
        void* out = nullptr;
        combineCallback(coords, data, weights, &out);
        given.push_back(static_cast<double*>(out));
    }
    EXPECT_EQ(std::set<double*>(given.begin(), given.end()).size(), given.size());
    for (int i = 0; i < 3000; i++) {
        ASSERT_EQ(given[i][0], i) << "slot of vertex " << i << " was overwritten or moved";
        ASSERT_EQ(given[i][1], -i * 0.5);
    }
    // the next drawing starts again at the first slot
    draw_eofill_polygon();
    double coords[3] = {7, 7, 7};
    void* out = nullptr;
    combineCallback(coords, nullptr, nullptr, &out);
    EXPECT_EQ(out, given[0]);
}

TEST_F(FilledPolygon, TheOffsetOption) {
    struct Case {
        const char* line;
        double offset[3];
    };
    const Case cases[] = {
        {"tess offset 1 2 3", {1, 2, 3}},
        {"tess offset 3", {0, 0, 3}},
        {"tess offset 5 6", {0, 0, 3}},  // two numbers: nothing changes
        {"tess offset 1 2 3 4", {0, 0, 3}},
    };
    for (const Case& c : cases) {
        par_dirty = 0;
        tess(c.line);
        EXPECT_EQ(par_dirty, 1) << c.line;
        for (int k = 0; k < 3; k++) EXPECT_EQ(tessOffset[k], c.offset[k]) << c.line;
    }
}

}  // namespace

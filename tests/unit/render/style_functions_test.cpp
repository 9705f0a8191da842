// The drawing styles' slot functions on a smooth tube: "skipping" draws par_k quads after skipping
// par_i and then skips par_j in each period; the break-up transform moves a quad out along the sum of
// its normals by par_broken_offset; the "SE" parameters keep what is not given and print the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "foundation/parameters.h"
#include "render/draw.h"
#include "render/tubes.h"
#include "support/knot_fixture.h"

namespace {

int drawn_vertices = 0;
void count_vertex(double*) { drawn_vertices++; }
void nothing() {}
void nothing_v(double*) {}

struct StyleFunctions : testing::Test {
    EmitFunction saved[4] = {pfun_begin_quad, pfun_end_quad, pfun_begin_polygon_default, pfun_end_quad_default};
    EmitVectorFunction saved_v[4] = {pfun_normal, pfun_vertex, pfun_normal_default, pfun_vertex_default};
    int mode = knot_drawing_mode, i = par_i, j = par_j, k = par_k;
    void TearDown() override {
        pfun_begin_quad = saved[0];
        pfun_end_quad = saved[1];
        pfun_begin_polygon_default = saved[2];
        pfun_end_quad_default = saved[3];
        pfun_normal = saved_v[0];
        pfun_vertex = saved_v[1];
        pfun_normal_default = saved_v[2];
        pfun_vertex_default = saved_v[3];
        knot_drawing_mode = mode;
        par_i = i, par_j = j, par_k = k;
    }
};

TEST_F(StyleFunctions, SkippingDrawsKOfEveryIPlusJPlusKQuads) {
    knot_fixture::Part p{{}, true};
    for (int b = 0; b < 10; b++) p.beads.push_back({2 * cos(b * 0.628), 2 * sin(b * 0.628), 0});
    knot_fixture::make_knot({p});
    par_nseg = 12;
    par_ncur = 3;
    forget_ncur_nseg();
    pfun_begin_polygon_default = nothing;
    pfun_end_quad_default = nothing;
    pfun_normal_default = nothing_v;
    pfun_vertex_default = count_vertex;
    pfun_begin_quad = skipping_begin_polygon;
    pfun_normal = pfun_normal_default;
    pfun_vertex = pfun_vertex_default;
    par_i = 2, par_j = 3, par_k = 1;  // periods of 6 quads, one drawn
    drawn_vertices = 0;
    knot_drawing_mode = 1;
    draw_knot();
    EXPECT_EQ(drawn_vertices, 360 / 6 * 4);
}

TEST_F(StyleFunctions, TheBreakUpMovesAQuadOutAlongItsNormals) {
    const double offset = par_broken_offset;
    par_broken_offset = 0.25;
    double* v[4] = {vertex_a, vertex_b, vertex_c, vertex_d};
    double* n[4] = {normal_a, normal_b, normal_c, normal_d};
    for (int c = 0; c < 4; c++) {
        v[c][0] = c, v[c][1] = 0, v[c][2] = 0;
        n[c][0] = 0, n[c][1] = 0, n[c][2] = 1;
    }
    break_up_stuff();
    for (int c = 0; c < 4; c++) {
        EXPECT_DOUBLE_EQ(v[c][0], c);
        EXPECT_DOUBLE_EQ(v[c][2], 1.0);  // four unit normals times 0.25
    }
    par_broken_offset = offset;
}

TEST_F(StyleFunctions, SEParametersKeepWhatIsNotGiven) {
    testing::internal::CaptureStdout();
    set_SE_parameters(2, -1, 0.5, 0, 0, 3);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, "Rendering parameters set to:\nlinear = 2.000000, quadratic = 1.000000, ambient = 0.500000,\n"
                    "clamp = 0, maxdist = 1000.00 (not used)\n");
}

}  // namespace

#include "render/materials.h"
#include "support/recording_graphics.h"

namespace {

// the emission colours handed to the graphics library, one a material definition
struct EmissionRecorder : RecordingGraphics {
    std::vector<std::array<float, 3>> emissions;
    void define_material(unsigned*, bool, const float*, const float*, const float*, const float* emission,
                         float) override {
        emissions.push_back({emission[0], emission[1], emission[2]});
    }
};

// "forces": each ring glows with the force at it, blended between the forces on the beads before
// and after it, as a fraction of the largest force (the value of the emission's colour)
TEST_F(StyleFunctions, ForcesLightEachRingByTheForceAtIt) {
    knot_fixture::Part p{{}, true};
    for (int b = 0; b < 10; b++) p.beads.push_back({2 * cos(b * 0.628), 2 * sin(b * 0.628), 0});
    knot_fixture::make_knot({p});
    for (int b = 0; b < 10; b++) acceleration[b][0] = acceleration[b][1] = acceleration[b][2] = b / sqrt(3.0);
    const double largest = par_maximum_force;
    par_maximum_force = 10;
    par_nseg = 12;
    par_ncur = 3;
    forget_ncur_nseg();
    float kept[24];
    std::copy(material_records[cylinder_slot], material_records[cylinder_slot] + 24, kept);
    EmissionRecorder g;
    const int graphics_on = doing_graphics;
    install_graphics(&g);
    doing_graphics = 1;
    pfun_begin_quad = forces_begin_polygon;
    knot_drawing_mode = 1;
    par_smooth_tubes_colouring_mode = 3;  // no tube colour of its own, so every definition is a ring's
    draw_knot();
    par_smooth_tubes_colouring_mode = 2;
    install_graphics(nullptr);
    doing_graphics = graphics_on;
    std::copy(kept, kept + 24, material_records[cylinder_slot]);
    par_maximum_force = largest;
    ASSERT_EQ(g.emissions.size(), 30u);  // one a ring
    for (int ring = 0; ring < 30; ring++) {
        // ring r lies a third of the way further along: between beads r / 3 and r / 3 + 1 (the last
        // bead's next is the first, whose force is 0)
        const int q = ring / 3, s = ring % 3;
        const double fa = q, fb = q + 1 < 10 ? q + 1 : 0;
        const double f = ((1 - s / 3.0) * fa + s / 3.0 * fb) / 10;
        const auto& e = g.emissions[ring];
        EXPECT_NEAR(std::max({e[0], e[1], e[2]}), f, 1e-6) << "ring " << ring;
    }
}

}  // namespace

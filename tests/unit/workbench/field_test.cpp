// Field lines: the option words and their replies, the segment field and its sum over the knot in both
// forms, the seed points of each tracer, the drawers' curves, and the strips kept until the knot or a
// setting changes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"
#include "workbench/field.h"

namespace {

using knot_fixture::run;

class Field : public knot_fixture::CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        field_init();
        knot_fixture::make_knot({});
    }
    void TearDown() override { field_init(); }
};

// the seed points a tracer hands to the drawer
std::vector<std::vector<double>> seeds;
void record_seed(double p[3]) { seeds.push_back({p[0], p[1], p[2]}); }

std::vector<std::vector<double>> traced_seeds() {
    seeds.clear();
    void (*drawer)(double[3]) = pfun_draw_field_lines;
    pfun_draw_field_lines = record_seed;
    pfun_field_trace();
    pfun_draw_field_lines = drawer;
    return seeds;
}

TEST_F(Field, WordsSetAndReport) {
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"field",
         "Current field type is `lorenz', traced using the `beads' method.\n0 points drawn in 0 field lines\n"},
        {"field ncells 0", " *** absurd value of 0 for ncells (should be positive)\n"},
        {"field npoints -2 ncells 3", " *** absurd value of -2 for npoints (should be positive)\n"},
        {"field ncells", "ncells set to 8\n"},
        {"field type mag tracer gr", "field type set to `magnetic'\ntracer method set to `grid'\n"},
        {"field type x", " *** Unknown option `x', choose from: lorenz magnetic standardmap 3dstandardmap \n"},
        {"field tracer custom", "tracer method set to `custom'\nno custom locations installed\n"},
        {"field install", " *** nothing to install\n"},
        {"field step 0.5 gsize 3 start 2 deltat 0.01",
         "step set to 0.500000\ngsize set to 3.000000\nstart set to 2.000000\ndeltat to 0.010000\n"},
        {"field K 0.3 save", "K to 0.300000\n"},
        {"field frob npoints 3",
         " *** unknown option `frob', choose from: type tracer npoints ncells step gsize start install\n"},
        {"field", "Current field type is `magnetic', traced using the `custom' method.\n"
                  "0 points drawn in 0 field lines\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.line), c.reply) << c.line;
    EXPECT_EQ(trace_K, 8);  // refused values changed nothing
    EXPECT_EQ(trace_N, 432);
    EXPECT_DOUBLE_EQ(trace_S, 0.5);
    EXPECT_DOUBLE_EQ(standard_map_K, 0.3);
    standard_map_K = 0.6;

    knot_fixture::make_knot({knot_fixture::chain(3)});
    EXPECT_EQ(run("field install"), "current link installed as custom locations\n");
    EXPECT_EQ(custom_location_count(), 3);
    EXPECT_EQ(run("field tracer custom"), "tracer method set to `custom'\n");
}

TEST_F(Field, MagneticLinesAreCountedPerFrame) {
    run("field type magnetic tracer grid ncells 2 npoints 10");
    draw_field_lines();
    EXPECT_EQ(run("field"), "Current field type is `magnetic', traced using the `grid' method.\n"
                            "180 points drawn in 9 field lines\n");
    // a frame of the unchanged knot counts the same, not twice
    draw_field_lines();
    EXPECT_EQ(field_points_drawn, 180);
    EXPECT_EQ(field_lines_drawn, 9);
}

TEST_F(Field, SegmentFieldFollowsTheRightHandRule) {
    double f[3];
    // a long wire along +x: at distance 2 on +y the field is about 2 / 2 along +z
    const double A[3] = {-1e4, 0, 0}, B[3] = {1e4, 0, 0}, P[3] = {0, 2, 0};
    magnetic_field(f, P, A, B);
    EXPECT_NEAR(f[0], 0, 1e-12);
    EXPECT_NEAR(f[1], 0, 1e-12);
    EXPECT_NEAR(f[2], 1.0, 1e-6);
    // a short segment seen from its side: ((L + t) / |B - P| - t / |A - P|) / rho with t = -1, L = 2, rho = 1
    const double a[3] = {-1, 0, 0}, b[3] = {1, 0, 0}, q[3] = {0, 0, 1};
    magnetic_field(f, q, a, b);
    EXPECT_NEAR(f[1], -std::sqrt(2.0), 1e-12);
    // on the segment's line, beyond it, and for a segment of no length: nothing
    const double on_line[3] = {3, 0, 0};
    for (const double* p : {on_line, a}) {
        magnetic_field(f, p, a, b);
        EXPECT_EQ(f[0] + f[1] + f[2], 0) << p[0];
    }
    magnetic_field(f, q, a, a);
    EXPECT_EQ(f[0] + f[1] + f[2], 0);
}

TEST_F(Field, KnotFieldSumsItsCylindersInBothForms) {
    // the centre of a counter-clockwise circle of radius 3: 2 pi / 3 along +z
    knot_fixture::make_knot({knot_fixture::circle(400, 3)}, 500);
    const double centre[3] = {0, 0, 0};
    double f[3];
    magnetic_field(f, centre);
    EXPECT_NEAR(f[2], 2 * M_PI / 3, 1e-3);
    EXPECT_NEAR(std::hypot(f[0], f[1]), 0, 1e-9);

    // the flat arrays give the callback's sum, an open component included
    knot_fixture::make_example(ExampleKnot::trefoil, 60);
    MagneticSegments flat;
    flat.load_knot();
    EXPECT_EQ(flat.size(), 60);
    knot_fixture::make_knot({knot_fixture::circle(12, 3), knot_fixture::chain(5, 1.5)});
    flat.load_knot();
    EXPECT_EQ(flat.size(), 16);
    for (const auto& p : std::vector<std::vector<double>>{{0.3, -0.2, 0.7}, {4, 4, -1}, {2.5, 1.5, 0.01}}) {
        double g[3];
        magnetic_field(f, p.data());
        flat.field_at(g, p.data());
        for (int k = 0; k < 3; k++) EXPECT_NEAR(f[k], g[k], 1e-12 * (1 + std::fabs(f[k])));
    }
}

TEST_F(Field, TracersSeedTheirPoints) {
    knot_fixture::make_knot({knot_fixture::chain(2), knot_fixture::chain(1, 5)});
    EXPECT_EQ(traced_seeds(), (std::vector<std::vector<double>>{{0, 0, 0}, {1, 0, 0}, {0, 5, 0}}));
    run("field tracer grid ncells 1 gsize 2");
    EXPECT_EQ(traced_seeds(), (std::vector<std::vector<double>>{{-2, -2, 0}, {2, -2, 0}, {-2, 2, 0}, {2, 2, 0}}));
    run("field tracer cubic ncells 2");
    const auto cube = traced_seeds();
    ASSERT_EQ(cube.size(), 27u);
    EXPECT_EQ(cube.front(), (std::vector<double>{-2, -2, -2}));
    EXPECT_EQ(cube[13], (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(cube.back(), (std::vector<double>{2, 2, 2}));
    run("field install tracer custom");
    EXPECT_EQ(traced_seeds().size(), 3u);
}

TEST_F(Field, DrawersTraceTheirCurves) {
    double seed[3] = {1, 2, 3};
    // no beads: no field, so the magnetic line stays at its seed, forward and backward
    run("field type magnetic npoints 4 tracer custom");
    knot_fixture::make_knot({knot_fixture::chain(1, 0)});
    run("field install");
    knot_fixture::make_knot({});
    auto strips = field_strips();
    ASSERT_EQ(strips.size(), 2u);
    for (const FieldStrip& s : strips) {
        ASSERT_EQ(s.xyz.size(), 15u);
        for (double v : s.xyz) EXPECT_EQ(v, 0);
    }

    // Lorenz: the seed, then 20 Euler steps from the old values to each next point
    run("field type lorenz npoints 2 tracer beads");
    knot_fixture::make_knot({{{{seed[0], seed[1], seed[2]}}, false}});
    double x = 1, y = 2, z = 3;
    for (int k = 0; k < 20; k++) {
        const double nx = x + 10 * (y - x) * 0.001, ny = y + (x * (28 - z) - y) * 0.001,
                     nz = z + (x * y - 2.666666666 * z) * 0.001;
        x = nx, y = ny, z = nz;
    }
    strips = field_strips();
    ASSERT_EQ(strips.size(), 1u);
    ASSERT_EQ(strips[0].xyz.size(), 9u);
    EXPECT_FALSE(strips[0].points);
    EXPECT_EQ(std::vector<double>(strips[0].xyz.begin(), strips[0].xyz.begin() + 6),
              (std::vector<double>{1, 2, 3, x, y, z}));

    // the standard map with no kick keeps X and moves Y by X + 10, modulo the square's side
    run("field type standardmap npoints 3 K 0");
    strips = field_strips();
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_TRUE(strips[0].points);
    const std::vector<double> ys = {2, -7, 4, -5};
    for (size_t i = 0; i < 4; i++) {
        EXPECT_NEAR(strips[0].xyz[3 * i], 1, 1e-9) << i;
        EXPECT_NEAR(strips[0].xyz[3 * i + 1], ys[i], 1e-9) << i;
        EXPECT_EQ(strips[0].xyz[3 * i + 2], 0) << i;
    }
    standard_map_K = 0.6;
    // the 3-D map stays at the seed's height
    run("field type 3d");
    for (size_t i = 0; i < 4; i++) EXPECT_EQ(field_strips()[0].xyz[3 * i + 2], 3) << i;
}

int traced = 0;
void count_trace(double[3]) { traced++; }

TEST_F(Field, StripsAreKeptUntilTheKnotOrASettingChanges) {
    knot_fixture::make_knot({knot_fixture::circle(6, 3)});
    pfun_draw_field_lines = count_trace;
    traced = 0;
    field_strips();
    field_strips();
    EXPECT_EQ(traced, 6);
    location[2][1] += 0.5;
    field_strips();
    EXPECT_EQ(traced, 12);
    run("field npoints 20");
    field_strips();
    EXPECT_EQ(traced, 18);
    field_strips(true);
    EXPECT_EQ(traced, 24);
    select_field_type(1);  // the drawer changes with the type
    run("field npoints 2");
    EXPECT_EQ(field_strips().size(), 12u);
}

TEST_F(Field, DebugModeWritesTheMagneticLines) {
    const std::filesystem::path home = std::filesystem::current_path();
    char folder[] = "/tmp/field_test_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    knot_fixture::make_knot({knot_fixture::chain(2)});
    run("field type magnetic npoints 1");
    par_debug_mode = 8888;
    testing::internal::CaptureStdout();
    draw_field_lines();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "opening file for saving!\nclosing file!\n");
    EXPECT_EQ(par_debug_mode, 0);
    std::ifstream in("f");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // two seeds, two strips of two points each, a blank line after each strip
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    EXPECT_EQ(text.substr(0, 27), "0.000000 0.000000 0.000000\n");
    ASSERT_EQ(chdir(home.c_str()), 0);
    std::filesystem::remove_all(folder);
}

}  // namespace

// The DNA loop overlay: where end-point labels and their ticks go, the zone of avoidance built once
// with at least three rings until the least arc distance changes, and labels and points only with a
// solution while cones, fans and arrows show the last geometry; the font is chosen only for labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "workbench/dna.h"

namespace {

struct Patch {
    int nlat, nlon;
    double lat0, dlat, lon0, dlon;
};
std::vector<Patch> patches;
std::vector<std::string> texts;
int arrows = 0;

struct DnaDraw : testing::Test {
    DnaDrawServices saved = dna_draw_services;
    int graphics = doing_graphics, mode = dna_drawmode, found = dna_solution_found;
    double radius = utility_sphere_radius, label = dna_label_radius, close = dna_close_deg;
    double centre[3] = {utility_sphere_centre[0], utility_sphere_centre[1], utility_sphere_centre[2]};
    void SetUp() override {
        patches.clear();
        texts.clear();
        arrows = 0;
        dna_draw_services = DnaDrawServices{};
        dna_draw_services.spherical_patch = [](int a, int b, double c, double d, double e, double f) {
            patches.push_back({a, b, c, d, e, f});
        };
        dna_draw_services.text = [](const char* s, int, const double*) { texts.push_back(s); };
        dna_draw_services.arrow = [](const double*, const double*, double, double, double, double, double, int) {
            arrows++;
        };
        utility_sphere_radius = 2;
        for (double& c : utility_sphere_centre) c = 0;
    }
    void TearDown() override {
        dna_draw_services = saved;
        doing_graphics = graphics;
        dna_drawmode = mode;
        dna_solution_found = found;
        utility_sphere_radius = radius;
        dna_label_radius = label;
        dna_close_deg = close;
        for (int k = 0; k < 3; k++) utility_sphere_centre[k] = centre[k];
        dna_zone_of_avoidance_is_made = 0;
    }
};

TEST_F(DnaDraw, LabelTicksPointTowardsTheSphere) {
    const double p[3] = {0, 0, 1};
    const struct {
        double radius;
        bool ticked;
        double tick_z;
    } cases[] = {{0.7, true, 1.8}, {0.9, false, 2.2}, {1.0, false, 2.4}, {1.5, true, 2.8}, {1.05, false, 1.9}};
    for (const auto& c : cases) {
        dna_label_radius = c.radius;
        double label[3], tick[3];
        EXPECT_EQ(dna_point_label_place(p, label, tick), c.ticked) << c.radius;
        EXPECT_DOUBLE_EQ(label[2], 2 * c.radius);
        EXPECT_NEAR(tick[2], c.tick_z, 1e-12) << c.radius;
    }
    // a direction label sits behind its end point, opposite the arrow
    const double dir[3] = {1, 0, 0};
    double q[3];
    dna_vector_scale = 1;
    dna_direction_label_place(p, dir, q);
    EXPECT_NEAR(q[0], -(2 * 1.1 + 0.4), 1e-12);
    EXPECT_DOUBLE_EQ(q[2], 2);
}

TEST_F(DnaDraw, ZoneIsBuiltOnceWithAtLeastThreeRings) {
    for (const auto& c : std::vector<std::pair<double, int>>{{12, 3}, {60, 6}}) {
        dna_close_deg = c.first;
        dna_zone_of_avoidance_is_made = 0;
        patches.clear();
        dna_draw_zone_of_avoidance();
        dna_draw_zone_of_avoidance();
        ASSERT_EQ(patches.size(), 1u) << c.first;
        EXPECT_EQ(patches[0].nlat, c.second);
        EXPECT_EQ(patches[0].nlon, 24);
        EXPECT_DOUBLE_EQ(patches[0].dlat * (c.second - 1), c.first / 2);
        EXPECT_DOUBLE_EQ(patches[0].dlon, 15);
    }
}

TEST_F(DnaDraw, PointsAndLabelsNeedASolution) {
    doing_graphics = 1;
    dna_drawmode = 2 | 4 | 32;
    dna_close_deg = 20;
    dna_solution_found = 0;
    draw_dna_post();
    EXPECT_EQ(arrows, 4);
    EXPECT_EQ(patches.size(), 1u);  // made once, called for the four end points
    EXPECT_TRUE(texts.empty());
    dna_solution_found = 1;
    draw_dna_post();
    EXPECT_EQ(texts, (std::vector<std::string>{"`H", "t_{0}", "u_{0}", "v_{0}", "w_{0}", "t", "u", "v", "w"}));
    texts.clear();
    dna_label_font = 3;  // no such font: none is selected
    dna_drawmode = 2;
    draw_dna_post();
    dna_label_font = 1;
    EXPECT_EQ(texts, (std::vector<std::string>{"t_{0}", "u_{0}", "v_{0}", "w_{0}"}));
}

}  // namespace

// Orientation arrows through recording graphics: where the arrows stand along closed and open
// components and which way they point (the local z axis the frame turn sends along the tube), what
// the cone's list holds (offset, cone sizes from the tube radius, the cap's first corner on +y), and
// that the list is built lazily: once, again only after a shape change.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/parameters.h"
#include "model/arrays.h"
#include "command/render/arrow_commands.h"
#include "render/arrows.h"
#include "support/knot_fixture.h"
#include "support/recording_graphics.h"

namespace {

struct Placed {
    double at[3];
    double axis[3];  // where the frame turn sends the local z axis
};

struct ArrowGraphics : RecordingGraphics {
    std::vector<Placed> arrows;
    double pending_at[3] = {0, 0, 0}, pending_axis[3] = {0, 0, 0};
    int lists_built = 0, depth = 0;
    bool compiling = false;
    double list_offset = 0;
    double cone[2] = {0, 0};
    int cone_counts[2] = {0, 0};
    std::vector<std::vector<double>> cap;
    double cap_normal[3] = {0, 0, 0};

    void begin_list(unsigned* list) override {
        if (!*list) *list = 7;
        compiling = true;
        lists_built++;
        cap.clear();
    }
    void end_list() override { compiling = false; }
    void translate(double x, double y, double z) override {
        if (compiling) {
            list_offset = z;
        } else {
            pending_at[0] = x, pending_at[1] = y, pending_at[2] = z;
        }
    }
    void solid_cone(double base, double height, int slices, int stacks) override {
        cone[0] = base, cone[1] = height;
        cone_counts[0] = slices, cone_counts[1] = stacks;
    }
    void normal(const double n[3]) override {
        for (int k = 0; k < 3; k++) cap_normal[k] = n[k];
    }
    void vertex(const double v[3]) override {
        if (compiling) cap.push_back({v[0], v[1], v[2]});
    }
    void multiply_matrix(const double m[16]) override {
        for (int k = 0; k < 3; k++) pending_axis[k] = m[8 + k];
    }
    void push_matrix() override { depth++; }
    void pop_matrix() override { depth--; }
    void call_list(unsigned list) override {
        ASSERT_EQ(list, 7u);
        ASSERT_EQ(depth, 1) << "each arrow is drawn inside its own matrix push";
        Placed p;
        for (int k = 0; k < 3; k++) p.at[k] = pending_at[k], p.axis[k] = pending_axis[k];
        arrows.push_back(p);
    }
};

struct WithArrowGraphics {
    ArrowGraphics g;
    int saved_graphics = doing_graphics;
    WithArrowGraphics() {
        install_graphics(&g);
        doing_graphics = 1;
    }
    ~WithArrowGraphics() {
        install_graphics(nullptr);
        doing_graphics = saved_graphics;
    }
};

struct OrientationArrows : testing::Test {
    double sradius = par_sradius;
    void SetUp() override {
        init_orientation_arrows();
        oarrow_list = 0;
    }
    void TearDown() override {
        par_sradius = sradius;
        init_orientation_arrows();
    }
};

using knot_fixture::circle;

TEST_F(OrientationArrows, StandAtTheLastBeadAndEveryNthBeforeItPointingAlongTheTube) {
    // a second component first, so that bead numbers are counted from the component's first bead
    knot_fixture::make_knot({knot_fixture::chain(5, 9), circle(100)});
    WithArrowGraphics with;
    draw_orientation_arrows(1);
    ASSERT_EQ(with.g.arrows.size(), 4u);
    const int expected[4] = {99, 69, 39, 9};
    for (int k = 0; k < 4; k++) {
        const int b = links[1].first + expected[k];
        const Placed& p = with.g.arrows[k];
        for (int j = 0; j < 3; j++) EXPECT_DOUBLE_EQ(p.at[j], location[b][j]) << "arrow " << k;
        // on a counter-clockwise circle the way forward is the tangent (-sin, cos)
        const double a = 2 * M_PI * expected[k] / 100;
        EXPECT_NEAR(p.axis[0], -sin(a), 1e-9);
        EXPECT_NEAR(p.axis[1], cos(a), 1e-9);
        EXPECT_NEAR(p.axis[2], 0, 1e-12);
    }
}

TEST_F(OrientationArrows, AnOpenComponentPointsFromItsNeighbourAtEitherEnd) {
    // a bent chain: the last step runs along +y, the first along +x
    knot_fixture::make_knot({{{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 3, 0}}, false}});
    WithArrowGraphics with;
    oarrow_N = 3;
    draw_orientation_arrows(0);
    ASSERT_EQ(with.g.arrows.size(), 2u);
    const double last_axis[3] = {0, 1, 0}, first_axis[3] = {1, 0, 0};
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(with.g.arrows[0].axis[k], last_axis[k], 1e-12);
        EXPECT_NEAR(with.g.arrows[1].axis[k], first_axis[k], 1e-12);
    }
    EXPECT_DOUBLE_EQ(with.g.arrows[1].at[0], 0);
}

TEST_F(OrientationArrows, TheConeListTakesItsSizesFromTheTubeRadiusAndIsBuiltLazily) {
    knot_fixture::make_knot({circle(40)});
    WithArrowGraphics with;
    par_sradius = 0.5;
    knot_fixture::run(orientation_arrow_command, {"arrow", "offset", "0.25", "1"});
    knot_fixture::run(orientation_arrow_command, {"arrow", "cap", "1"});
    draw_orientation_arrows(0);
    draw_orientation_arrows(0);
    EXPECT_EQ(with.g.lists_built, 1);
    EXPECT_DOUBLE_EQ(with.g.list_offset, 0.25 + 0.5);
    EXPECT_DOUBLE_EQ(with.g.cone[0], 0.1 + 2.0 * 0.5);
    EXPECT_DOUBLE_EQ(with.g.cone[1], 0.2 + 4.0 * 0.5);
    EXPECT_EQ(with.g.cone_counts[0], 12);
    EXPECT_EQ(with.g.cone_counts[1], 5);
    // the cap closes the base facing away from the apex, starting on the +y axis
    ASSERT_EQ(with.g.cap.size(), 12u);
    EXPECT_NEAR(with.g.cap[0][0], 0, 1e-12);
    EXPECT_NEAR(with.g.cap[0][1], 1.1, 1e-12);
    EXPECT_EQ(with.g.cap_normal[2], -1);

    // a new tube radius alone does not resize the arrows; spacing does not rebuild; shape does
    par_sradius = 1;
    knot_fixture::run(orientation_arrow_command, {"arrow", "N", "5"});
    draw_orientation_arrows(0);
    EXPECT_EQ(with.g.lists_built, 1);
    knot_fixture::run(orientation_arrow_command, {"arrow", "stacks", "40"});
    draw_orientation_arrows(0);
    EXPECT_EQ(with.g.lists_built, 2);
    EXPECT_DOUBLE_EQ(with.g.cone[0], 2.1);
    EXPECT_EQ(with.g.cone_counts[1], 20);
}

TEST_F(OrientationArrows, SettingsMarkTheDisplayAndTheReportDoesNot) {
    par_dirty = 0;
    const std::string report = knot_fixture::run(orientation_arrow_command, {"arrow"});
    EXPECT_EQ(par_dirty, 0);
    EXPECT_NE(report.find("N = 30 cap = false\n"), std::string::npos) << report;
    knot_fixture::run(orientation_arrow_command, {"arrow", "bogus"});
    EXPECT_EQ(par_dirty, 1);
    EXPECT_EQ(oarrow_N, 30);
}

TEST_F(OrientationArrows, NothingIsDrawnWithoutGraphics) {
    knot_fixture::make_knot({circle(40)});
    ArrowGraphics g;
    install_graphics(&g);
    const int saved = doing_graphics;
    doing_graphics = 0;
    draw_orientation_arrows(0);
    doing_graphics = saved;
    install_graphics(nullptr);
    EXPECT_TRUE(g.arrows.empty());
    EXPECT_EQ(g.lists_built, 0);
    EXPECT_EQ(remake_oarrow_list, 1);
}

}  // namespace

// The display's transformations of the beads: the affine correction calibrated on a sloping
// rectangle (flattened, then sent onto the ±10 square, z kept), its refusals (not 4 beads, no frame),
// and the fits to a radius about the centre (a negative one turns the knot through it) and onto a
// sphere about the origin (a bead at the origin stays; radius 0 refused).
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/parameters.h"
#include "model/arrays.h"
#include "render/fitting.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

namespace {

using knot_fixture::Beads;

void clear_frame() {
    for (int k = 0; k < 3; k++) affine_origin[k] = affine_x_edge[k] = affine_y_edge[k] = 0;
}

struct Fitting : testing::Test {
    void TearDown() override { clear_frame(); }
};

const Beads sheet_corners = {{1, 1, 5}, {3, 1, 5}, {3, 2, 5}, {1, 2, 5}};

TEST_F(Fitting, CalibratingFlattensTheCornersAndCorrectingSendsThemOntoTheSquare) {
    knot_fixture::make_knot({{sheet_corners, true}});
    par_dirty = 0;
    setAffineCorrection(0);
    knot_fixture::expect_near(knot_fixture::beads(), {{1, 1, 0}, {3, 1, 0}, {3, 2, 0}, {1, 2, 0}});
    EXPECT_EQ(par_dirty, 0);
    setAffineCorrection(1);
    knot_fixture::expect_near(knot_fixture::beads(), {{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}});
    EXPECT_EQ(par_dirty, 1);
}

TEST_F(Fitting, TheCorrectionMapsAnyKnotByTheFrameAndKeepsItsHeights) {
    // a sheared frame: origin (1, 1), edges (2, 1) and (1, 2)
    knot_fixture::make_knot({{{{1, 1, 7}, {3, 2, 7}, {4, 4, 7}, {2, 3, 7}}, true}});
    setAffineCorrection(0);
    knot_fixture::make_knot({{{{1, 1, 4}, {2.5, 2.5, -1}, {3, 2, 2}}, true}});
    undoAffine();
    knot_fixture::expect_near(knot_fixture::beads(), {{-10, -10, 4}, {0, 0, -1}, {10, -10, 2}});
}

TEST_F(Fitting, TheCorrectionRefusesAndKeepsEverything) {
    struct Case {
        const char* what;
        Beads frame_knot;  // calibrated on first (empty: no calibration)
        Beads knot;
        int n;
        const char* complaint;
    };
    const Case cases[] = {
        {"calibrating on five beads keeps the old frame", sheet_corners,
         {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0.5, 0.5, 1}}, 0, "!expecting a knot with 4 beads"},
        {"a correction before any calibration", {}, {{1, 2, 3}, {4, 5, 6}}, 1, "!can't do it"},
        {"a frame whose edges are parallel", {{0, 0, 0}, {1, 1, 0}, {5, 5, 0}, {2, 2, 0}}, {{1, 2, 3}}, 2,
         "!can't do it"},
    };
    for (const Case& c : cases) {
        clear_frame();
        if (!c.frame_knot.empty()) {
            knot_fixture::make_knot({{c.frame_knot, true}});
            setAffineCorrection(0);
        }
        double origin[3], x_edge[3], y_edge[3];
        for (int k = 0; k < 3; k++) {
            origin[k] = affine_origin[k];
            x_edge[k] = affine_x_edge[k];
            y_edge[k] = affine_y_edge[k];
        }
        knot_fixture::make_knot({{c.knot, true}});
        ComplaintCollector complaints;
        setAffineCorrection(c.n);
        ASSERT_EQ(complaints.seen().size(), 1u) << c.what;
        EXPECT_EQ(complaints.seen()[0], c.complaint) << c.what;
        knot_fixture::expect_near(knot_fixture::beads(), c.knot);
        for (int k = 0; k < 3; k++) {
            EXPECT_EQ(affine_origin[k], origin[k]) << c.what;
            EXPECT_EQ(affine_x_edge[k], x_edge[k]) << c.what;
            EXPECT_EQ(affine_y_edge[k], y_edge[k]) << c.what;
        }
    }
}

TEST_F(Fitting, ARadiusFitScalesAboutTheCentreAndANegativeOneTurnsThroughIt) {
    // centre (1, 0, 0), farthest bead at distance 2
    const Beads knot = {{-1, 0, 0}, {3, 0, 0}, {1, 1, 0}, {1, -1, 0}};
    knot_fixture::make_knot({{knot, true}});
    fitto_radius(4, 0);
    knot_fixture::expect_near(knot_fixture::beads(), {{-3, 0, 0}, {5, 0, 0}, {1, 2, 0}, {1, -2, 0}});
    knot_fixture::make_knot({{knot, true}});
    fitto_radius(-1, 0);
    knot_fixture::expect_near(knot_fixture::beads(), {{2, 0, 0}, {0, 0, 0}, {1, -0.5, 0}, {1, 0.5, 0}});
    // all beads at one point: nothing to scale by
    knot_fixture::make_knot({{{{2, 2, 2}, {2, 2, 2}}, true}});
    fitto_radius(5, 0);
    knot_fixture::expect_near(knot_fixture::beads(), {{2, 2, 2}, {2, 2, 2}});
}

TEST_F(Fitting, ASphereFitMovesBeadsAlongTheirRaysAndLeavesTheOriginAlone) {
    knot_fixture::make_knot({{{{0, 0, 0}, {0, 0, 2}, {3, 4, 0}}, true}});
    fitto_sphere(10, 1);
    knot_fixture::expect_near(knot_fixture::beads(), {{0, 0, 0}, {0, 0, 10}, {6, 8, 0}});
    // without a count the radius is 3, whatever is given
    fitto_sphere(10, 0);
    knot_fixture::expect_near(knot_fixture::beads(), {{0, 0, 0}, {0, 0, 3}, {1.8, 2.4, 0}});
    ComplaintCollector complaints;
    fitto_sphere(0, 1);
    EXPECT_EQ(complaints.seen(), std::vector<std::string>{"Bad value for parameter."});
    knot_fixture::expect_near(knot_fixture::beads(), {{0, 0, 0}, {0, 0, 3}, {1.8, 2.4, 0}});
}

TEST_F(Fitting, TheOlderCorrectionReportsTheUnitEdgesAndMovesNothing) {
    EXPECT_EQ(printed(undoAffineTrulyStupidMethod),
              "xhat 0.000000 0.000000 0.000000\nyhat 0.000000 0.000000 0.000000\n\n")
        << "no calibration: zero edges, not a division by zero";
    // the sheared frame: edges (2, 1) and (1, 2)
    const Beads frame = {{1, 1, 7}, {3, 2, 7}, {4, 4, 7}, {2, 3, 7}};
    knot_fixture::make_knot({{frame, true}});
    setAffineCorrection(0);
    const Beads flat = knot_fixture::beads();
    EXPECT_EQ(printed(undoAffineTrulyStupidMethod),
              "xhat 0.894427 0.447214 0.000000\nyhat 0.447214 0.894427 0.000000\n\n");
    knot_fixture::expect_near(knot_fixture::beads(), flat);
}
}  // namespace

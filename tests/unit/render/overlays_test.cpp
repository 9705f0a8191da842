// The frame's overlays and the knot's extra pieces, seen through recording graphics: the frame
// draws the knot once and swaps whatever stereo view is chosen, and enables the clip plane around
// the scene only; the shadow falls on the grid plane; the wire cylinder outlines every facet; beads
// swell above the sketching plane and shrink below it; anchors get a bead and a line each; the
// velocity beads sit at the scaled velocities; the centre of mass is the beads' mean.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dynamics/forces.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "render/beads.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/tubes.h"
#include "scene/four_d.h"
#include "scene/specials.h"
#include "scene/stereo.h"
#include "support/knot_fixture.h"
#include "support/recording_graphics.h"

namespace {

using V = std::array<double, 3>;

// records the primitives, their vertices, the clip-plane switches, translations and scales
struct Recorder : RecordingGraphics {
    // Vertices are grouped by the begin_primitive call they follow, so a test can count primitives
    // and look inside each one without a hook for the end of a primitive.
    struct Primitive {
        int kind;
        std::vector<V> vertices;
    };
    std::vector<Primitive> primitives;
    std::vector<V> translations, scales;
    std::vector<std::string> events;
    void begin_primitive(int kind) override { primitives.push_back({kind, {}}); }
    void vertex(const double v[3]) override {
        // A vertex sent before the first begin_primitive is dropped, since back() on an empty
        // vector is undefined.
        if (!primitives.empty()) primitives.back().vertices.push_back({v[0], v[1], v[2]});
    }
    void enable(GLCapability c, bool on) override {
        // Only switches of this one clip plane are logged; other capabilities would otherwise turn
        // up in the event lists, which are compared whole.
        if (c == GLCapability::clip_plane0) events.push_back(on ? "clip on" : "clip off");
    }
    void translate(double x, double y, double z) override { translations.push_back({x, y, z}); }
    void scale(double x, double y, double z) override { scales.push_back({x, y, z}); }
    void swap_buffers() override {
        // The base class still sees the swap; the event is added to the same list as the knot and
        // the clip switches, so their order can be checked.
        RecordingGraphics::swap_buffers();
        events.push_back("swap");
    }
};

using WithRecorder = WithGraphics<Recorder>;

// The drawer hook is a plain function without arguments and finds its recorder through this
// pointer. It owns nothing, so a test must point it at its live recorder before drawing a frame.
Recorder* current = nullptr;
void recording_knot_drawer() { current->events.push_back("knot"); }

struct Overlays : testing::Test {
    // These initialisers run when the fixture is constructed, before SetUp changes par_nseg, so
    // they hold the values that TearDown must put back.
    int mode = knot_drawing_mode, nseg = par_nseg, sketching = sketching_knot, anchored = par_anchor;
    double bradius = par_bradius, par0 = par_par0;
    void SetUp() override {
        // The expected counts below rest on twelve facets: a shadow cylinder and a wire cylinder
        // each come out as 12 primitives.
        par_nseg = 12;
        forget_ncur_nseg();
        update_thing_for_ncur_nseg();
    }
    void TearDown() override {
        knot_drawing_mode = mode;
        par_nseg = nseg;
        sketching_knot = sketching;
        par_anchor = anchored;
        par_bradius = bradius;
        par_par0 = par0;
        // The hook must go back to the real drawer, because recording_knot_drawer writes through a
        // pointer to a recorder that is gone once its test ends.
        pfun_draw_knot = draw_knot;
        // TearDown runs even when a failed ASSERT leaves a test early, so the view flags cannot
        // leak into the next test.
        drawing_in_sstereo = drawing_in_stereo = anaglyph_drawing = 0;
        clip_plane_on = 0;
        forget_ncur_nseg();
    }
};

TEST_F(Overlays, EveryStereoViewDrawsTheKnotForEachEyeAndSwapsOnce) {
    struct Case {
        const char* name;
        // Null stands for the plain view, which needs no flag; the other cases point at the global
        // that selects their view.
        int* flag;
        std::vector<std::string> events;
    };
    // The lists are compared whole, so a swap between the two eyes or a second swap at the end
    // fails as surely as a missing drawing.
    const std::vector<std::string> one{"knot", "swap"}, two{"knot", "knot", "swap"};
    const Case cases[] = {
        {"plain", nullptr, one},
        {"side-by-side stereo", &drawing_in_sstereo, two},
        {"stereo", &drawing_in_stereo, two},
        {"anaglyph", &anaglyph_drawing, two},
    };
    for (const Case& c : cases) {
        WithRecorder with;
        current = &with.g;
        pfun_draw_knot = recording_knot_drawer;
        if (c.flag) *c.flag = 1;
        draw_everything();
        EXPECT_EQ(with.g.events, c.events) << c.name;
        // The flag is cleared before the next case, so two stereo views are never selected
        // together.
        if (c.flag) *c.flag = 0;
    }
}

TEST_F(Overlays, TheClipPlaneIsOnAroundTheSceneOnly) {
    WithRecorder with;
    current = &with.g;
    pfun_draw_knot = recording_knot_drawer;
    clip_plane_on = 1;
    draw_everything();
    // The knot must fall between the two switches, and the plane must be off again before the
    // buffers are swapped.
    EXPECT_EQ(with.g.events, (std::vector<std::string>{"clip on", "knot", "clip off", "swap"}));
}

// a closed or open ring of n beads at height 3
knot_fixture::Part raised_ring(int n, bool closed) {
    // Only the flag differs between a closed and an open ring. The first bead is not repeated at
    // the end: ten beads stand at 0, 36, ... 324 degrees.
    knot_fixture::Part p{{}, closed};
    for (int i = 0; i < n; i++) {
        const double a = 2 * M_PI * i / n;
        p.beads.push_back({2 * cos(a), 2 * sin(a), 3});
    }
    return p;
}

TEST_F(Overlays, TheShadowFallsOnTheGridPlane) {
    // The beads are at height 3, far from the plane at -1.5, so a shadow left at the height of its
    // beads would be noticed.
    knot_fixture::make_knot({raised_ring(10, true), raised_ring(10, false)});
    const double z = grid_z, radius = par_cradius;
    grid_z = -1.5;
    par_cradius = 0.1;
    struct Case {
        const char* name;
        int component;
        // A closed component of 10 beads has 10 edges, counting the one from last to first; an
        // open one has 9. Numbers outside the two components must draw nothing.
        size_t cylinders;
    };
    const Case cases[] = {
        {"a closed component: one cylinder a bead", 0, 10},
        {"an open one: none after its last bead", 1, 9},
        {"no such component", 2, 0},
        {"a negative number", -1, 0},
    };
    for (const Case& c : cases) {
        WithRecorder with;
        drawKnotShadow(c.component);
        // With twelve facets a cylinder gives 12 primitives, so the closed ring makes 120 and the
        // open one 108.
        EXPECT_EQ(with.g.primitives.size(), c.cylinders * 12) << c.name;
        for (const auto& p : with.g.primitives)
            for (const V& v : p.vertices) ASSERT_NEAR(v[2], -1.5, 0.1 + 1e-12) << c.name;  // within a radius
    }
    // The fixture does not save these two settings, so the test restores them itself.
    grid_z = z;
    par_cradius = radius;
}

TEST_F(Overlays, TheWireCylinderOutlinesEveryFacet) {
    WithRecorder with;
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 4};
    // The cylinder's axis is the z axis, so the distance of a vertex from the axis is simply
    // hypot(x, y).
    draw_wire_cylinder(a, b, 0.5);
    ASSERT_EQ(with.g.primitives.size(), 12u);
    for (const auto& p : with.g.primitives) {
        EXPECT_EQ(p.kind, 3);  // a line loop
        ASSERT_EQ(p.vertices.size(), 4u);
        for (const V& v : p.vertices) EXPECT_NEAR(hypot(v[0], v[1]), 0.5, 1e-12);
        // Vertices 0 and 2 are opposite corners of a facet's outline, one on the end at height 0
        // and the other on the end at height 4.
        EXPECT_EQ(p.vertices[0][2], 0.0);
        EXPECT_EQ(p.vertices[2][2], 4.0);
    }
    // The first cylinder's outlines are removed so that the check after the second call sees only
    // what that call drew.
    with.g.primitives.clear();
    draw_wire_cylinder(a, a, 0.5);
    EXPECT_TRUE(with.g.primitives.empty()) << "coincident ends draw nothing";
}

TEST_F(Overlays, BeadsSwellAboveTheSketchingPlaneAndShrinkBelowIt) {
    // The three beads are at heights 2, 0 and -1. While sketching, the bead at height 0 shrinks
    // just like the one at -1.
    knot_fixture::make_knot({{{{0, 0, 2}, {1, 0, 0}, {0, 1, -1}}, true}});
    par_bradius = 0.5;
    struct Case {
        const char* name;
        int sketching;
        double radii[3];
    };
    const Case cases[] = {
        {"not sketching", 0, {0.5, 0.5, 0.5}},
        {"sketching", 1, {0.55, 0.5 / 1.1, 0.5 / 1.1}},
    };
    for (const Case& c : cases) {
        WithRecorder with;
        sketching_knot = c.sketching;
        draw_the_beads_fancy(0);
        ASSERT_EQ(with.g.scales.size(), 3u) << c.name;
        for (int b = 0; b < 3; b++) EXPECT_NEAR(with.g.scales[b][0], c.radii[b], 1e-12) << c.name << ", bead " << b;
    }
}

TEST_F(Overlays, EveryAnchorGetsABeadAndALineToItsBead) {
    knot_fixture::make_knot({{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true}});
    WithRecorder with;
    par_anchor = 0;
    draw_anchors();
    EXPECT_TRUE(with.g.translations.empty()) << "nothing while anchors are off";
    par_anchor = 1;
    setup_anchors();
    // Only the height is changed after setup_anchors, so the anchors keep the x and y it gave
    // them, which the checks expect to be those of their beads.
    for (int b = 0; b < 3; b++) anchor[b][2] = 5;
    draw_anchors();
    ASSERT_EQ(with.g.translations.size(), 3u);
    for (int b = 0; b < 3; b++) EXPECT_EQ(with.g.translations[b], (V{location[b][0], location[b][1], 5}));
    ASSERT_EQ(with.g.primitives.size(), 3u);
    for (int b = 0; b < 3; b++) {
        ASSERT_EQ(with.g.primitives[b].vertices.size(), 2u);
        // The line starts at the bead and ends at the anchor, here lifted to height 5.
        EXPECT_EQ(with.g.primitives[b].vertices[0], (V{location[b][0], location[b][1], location[b][2]}));
        EXPECT_EQ(with.g.primitives[b].vertices[1][2], 5.0);
    }
}

TEST_F(Overlays, TheVelocityBeadsSitAtTheScaledVelocities) {
    knot_fixture::make_knot({{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true}});
    // Bead b has velocity b + 1 on all three axes; scaled by par_par0 = 2, the drawn beads sit at
    // 2, 4 and 6 on each axis.
    for (int b = 0; b < 3; b++) velocity[b][0] = velocity[b][1] = velocity[b][2] = b + 1;
    par_par0 = 2;
    // Each bit is the whole drawing mode in turn, so either one alone must draw the three velocity
    // beads and place nothing else.
    for (int bit : {0x1000000, 0x2000000}) {
        WithRecorder with;
        knot_drawing_mode = bit;
        draw_knot();
        ASSERT_EQ(with.g.translations.size(), 3u);
        for (int b = 0; b < 3; b++) EXPECT_EQ(with.g.translations[b], (V{2.0 * (b + 1), 2.0 * (b + 1), 2.0 * (b + 1)}));
    }
}

// the centre of mass is the mean of the beads, drawn once there are two of them
TEST_F(Overlays, TheCentreOfMassIsTheMeanOfTheBeads) {
    knot_fixture::make_knot({{{{0, 0, 0}, {2, 0, 0}, {2, 4, 0}, {0, 4, 6}}, true}});
    WithRecorder with;
    draw_centre_of_mass();
    ASSERT_EQ(with.g.translations.size(), 1u);
    // The sums over the four beads are 4, 8 and 6, and dividing by four gives 1, 2 and 1.5.
    EXPECT_EQ(with.g.translations[0], (V{1, 2, 1.5}));
    knot_fixture::make_knot({{{{5, 5, 5}}, false}});
    draw_centre_of_mass();
    // The recorder was not cleared, so a count still at 1 means that the second call added
    // nothing.
    EXPECT_EQ(with.g.translations.size(), 1u) << "not for one bead";
    double c[3] = {-1, -1, -1};
    getCentreOfMass(c);
    // Only the drawing is withheld for a single bead; the computed centre is still that bead's
    // position, which replaces the -1 values.
    EXPECT_EQ((V{c[0], c[1], c[2]}), (V{5, 5, 5}));
}

// an empty knot is drawn (and marked clean) only while a spun four-dimensional surface is present
TEST_F(Overlays, AnEmptyKnotIsDrawnOnlyWithAFourDimensionalSurface) {
    knot_fixture::make_knot({});
    for (int surface : {0, 1}) {
        extern_4d_surf = surface;
        // Both flags are raised again on each pass, so what is read afterwards comes from this
        // draw_knot call alone.
        par_dirty = par_location_dirty = 1;
        draw_knot();
        // Without the surface the flag stays 1, as nothing was drawn; with it the drawing clears
        // the flag to 0.
        EXPECT_EQ(par_dirty, 1 - surface) << "surface " << surface;
        EXPECT_EQ(par_location_dirty, 1 - surface) << "surface " << surface;
    }
    // The fixture does not reset this flag, so it is lowered here for the tests that follow.
    extern_4d_surf = 0;
}

}  // namespace

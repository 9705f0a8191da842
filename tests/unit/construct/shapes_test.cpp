// Shape transformations, mangling and graph mode, checked on small knots whose answers are known.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "construct/example_knots.h"
#include "construct/graph.h"
#include "model/graph.h"
#include "construct/homeomorphisms.h"
#include "construct/link_services.h"
#include "construct/modify.h"
#include "construct/random_knots.h"
#include "dynamics/energy.h"
#include "dynamics/forces.h"
#include "dynamics/relax.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "support/knot_fixture.h"
#include "support/recording_graphics.h"

using namespace knot_fixture;

namespace {

// With the factor 2, x = 0.5 inside the slab from 0 to 1 goes to 0 + 0.5 * 2 = 1, and x = 2 beyond
// it is carried along by the slab's growth of 1 to reach 3. The bead at -1 lies before the first
// level and stays. Reversed levels mirror this: the slab is anchored at 1, so 0.5 goes to 0, -1
// goes to -2 and 2 stays. The y and z of every bead must come out unchanged.
TEST(Shapes, StretchMovesTheSlabAndWhatLiesBeyondIt) {
    struct Case {
        const char* what;
        double lo, hi;
        double before[3], after[3];  // x of three beads
    };
    const Case cases[] = {
        {"towards positive x", 0, 1, {0.5, 2, -1}, {1, 3, -1}},
        {"towards negative x when the levels are reversed", 1, 0, {0.5, -1, 2}, {0, -2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make_knot({{{{c.before[0], 1, 2}, {c.before[1], 1, 2}, {c.before[2], 1, 2}}, false}});
        stretch_knot(0, c.lo, c.hi, 2, 4);
        expect_near(beads(), {{c.after[0], 1, 2}, {c.after[1], 1, 2}, {c.after[2], 1, 2}});
    }
}

// Negating both x and y is two mirrorings in a row, so handedness is kept and the result equals a
// rotation. A single mirrored axis would not pass.
TEST(Shapes, ReflectXyIsAHalfTurnAboutZ) {
    make_knot({{{{1, 2, 3}, {-4, 0.5, 1}, {0, -3, -2}}, true}});
    const Beads before = beads();
    reflect_link("xy", 0, "", 1);
    Beads turned;
    for (const auto& p : before) turned.push_back({-p[0], -p[1], p[2]});  // 180 degrees about z
    expect_near(beads(), turned);
}

// The turn is 90 degrees per unit of z, clockwise seen from positive z: (1, 0) at height 1 goes to
// (0, -1). The two beads at height 0 must stay, whatever their distance from the axis.
TEST(Shapes, SwirlAboutZTurnsByHeight) {
    make_knot({{{{1, 0, 1}, {1, 0, 0}, {0, 2, 0}}, false}});
    swirl_knot(90, 'z');
    expect_near(beads(), {{0, -1, 1}, {1, 0, 0}, {0, 2, 0}}, 1e-12);
}

// The scale of x and y grows linearly with height, from 1 at the lowest bead to 3 at the highest.
// The middle bead, halfway up, therefore gets 2, and z itself is left as it was.
TEST(Shapes, SkewScalesTheTopByTheFactor) {
    make_knot({{{{1, 1, 0}, {1, 1, 1}, {1, 1, 2}}, false}});
    skew_knot("z", 0, 3, 2);
    expect_near(beads(), {{1, 1, 0}, {2, 2, 1}, {3, 3, 2}});
}

// The three named beads end in z = 0 with the first of them on the positive x axis, which fixes
// the rotation within the plane as well. The fourth bead is off that plane and is not checked.
TEST(Shapes, AlignByTriangleLaysItInTheXyPlane) {
    make_knot({{{{0, 0, 5}, {0, 3, 6}, {1, 0, 7}, {4, 4, 4}}, true}});
    align_by_triangle(0, 1, 2);
    for (int b = 0; b < 3; b++) EXPECT_NEAR(location[b][2], 0, 1e-12);
    EXPECT_NEAR(location[0][1], 0, 1e-12);
    EXPECT_GT(location[0][0], 0);
}

// one relaxation step that moves every bead towards the origin by a tenth of its distance: the unscaled
// knot disturbs least only when nothing else does better, so a step that favours no scale is kept out
int natural_steps = 0;
// The move is proportional to the distance from the origin, so a knot scaled by 1.5 is disturbed
// 1.5 times as much as the unscaled one. That makes scale 1 the sure winner over the trial scales
// of 1.5 and up.
void shrink_step() {
    natural_steps++;
    for (int b = 0; b < number_of_beads; b++) mult_vector(location[b], location[b], 0.9);
}

TEST(Shapes, NaturalSizeWhoseBestTrialIsUnscaledLeavesTheKnotExactly) {
    make_knot({{{{1, 0.25, 0}, {0, 1, 0.5}, {-1, 0, 0}, {0, -1, 0.125}}, true}});
    const Beads before = beads();
    // The step is a global function pointer, so the real one is kept here and put back after the
    // fit. Otherwise later tests in this program would relax with the shrinking step.
    void (*const relaxation_step)() = natural_size_relaxation_step;
    natural_size_relaxation_step = shrink_step;
    natural_steps = 0;
    // scales above 1 move the beads farther than the unscaled knot does
    testing::internal::CaptureStdout();
    fit_link_natural_size("natsize", 1.5, 3, 4, 3);
    testing::internal::GetCapturedStdout();
    natural_size_relaxation_step = relaxation_step;
    EXPECT_EQ(natural_steps, 5);
    // This is exact equality without a tolerance: five steps have each shrunk the beads by a
    // tenth, and not even a rounding difference may be left behind.
    EXPECT_EQ(beads(), before);
}

TEST(Shapes, MangleKeepsTheEndsOfAnOpenComponent) {
    // The fixed seed makes the sequence of random turns repeatable, so a failure can be
    // reproduced.
    sRandSimple(7);
    make_knot({chain(12)});
    const Beads before = beads();
    for (int k = 0; k < 50; k++) mangle_knot_once(M_PI);
    expect_near({beads()[0], beads()[11]}, {before[0], before[11]});
    // every edge keeps its length: the turns are rigid
    for (int b = 0; b < 11; b++) EXPECT_NEAR(distanceBetween(location[b], location[b + 1]), 1, 1e-9);
}

// Turning one bead of a triangle about the line through the other two only tilts the whole
// triangle, so there is no shape change to gain. The comparison is exact, so even a turn that
// rounds back to nearly the same place would fail.
TEST(Shapes, MangleNeverTouchesAComponentOfThreeBeads) {
    make_knot({chain(3, 0, true)});
    const Beads before = beads();
    for (int k = 0; k < 20; k++) mangle_knot_once(M_PI);
    EXPECT_EQ(beads(), before);
}

TEST(Shapes, EnergyLoweringManglesNeverRaiseTheEnergy) {
    sRandSimple(11);
    knot_fixture::make_example(ExampleKnot::trefoil, 60);
    double energy = MD_energy();
    for (int round = 0; round < 5; round++) {
        // Trial turns that raise the energy must be undone inside this call. The energy is carried
        // from round to round, so each round is held against the one before it and not just
        // against the starting shape.
        mangle_knot_minimize_E_MD(20, 10, 2);
        const double after = MD_energy();
        EXPECT_LE(after, energy) << "round " << round;
        energy = after;
    }
}

// The bead makes a half turn about the line through its two neighbours, which keeps both edge
// lengths. Here that line is the x axis, so (1, 1, 0) goes to (1, -1, 0), and a second half turn
// brings it back.
TEST(Shapes, FlexTwiceReturnsTheBead) {
    make_knot({{{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {1, -3, 0}}, true}});
    flex_bead_number(1);
    expect_near({beads()[1]}, {{1, -1, 0}});
    flex_bead_number(1);
    expect_near({beads()[1]}, {{1, 1, 0}});
}

TEST(Shapes, ABrokenNeighbourRingStopsTheMangleAndRestoresTheBeads) {
    // The links below run 0, 1, 2, 3, 0 and 4, 5, 6, 7, 4, for example 7 gives 4 + (7 - 3) % 4 =
    // 4. The same index is stored as next and as previous, so walking in either direction stays
    // within one ring.
    make_knot({chain(8, 0, true)});
    // two rings of four in one component: a walk from one to the other never arrives
    for (int b = 0; b < 8; b++) next_bead[b] = prev_bead[b] = b < 4 ? (b + 1) % 4 : 4 + (b - 3) % 4;
    sRandSimple(3);
    bool stopped = false;
    Beads before;
    testing::internal::CaptureStdout();
    // A call only fails when its random choice needs a walk between the two rings, so several
    // tries are allowed. The snapshot is renewed before each one, because earlier successful turns
    // may have moved beads; the final comparison is with the state just before the failing call.
    for (int k = 0; k < 40 && !stopped; k++) {
        before = beads();
        stopped = !mangle_knot_once(M_PI);
    }
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(beads(), before);
    // The neighbour arrays are global, so the broken rings are repaired before another test can
    // walk them.
    fix_next_prev_numbering();
}

TEST(Shapes, SpoolStepsAreUnitAndStayInTheSphere) {
    make_knot({chain(3)}, 400);
    sRandSimple(11);
    double out[300][3];
    ASSERT_TRUE(constuct_spool(300, out, 10, 1, 0.1));
    // Sphere and core are checked at point k + 1, so point 0 has its step length tested but not
    // its position.
    for (int k = 0; k + 1 < 300; k++) {
        EXPECT_NEAR(distanceBetween(out[k], out[k + 1]), 1, 1e-9) << k;
        EXPECT_LE(magnitude(out[k + 1]), 10 + 1e-9);
        EXPECT_GE(std::hypot(out[k + 1][0], out[k + 1][1]), 1 - 1e-9);  // outside the core
    }
    double tight[10][3];
    ASSERT_FALSE(constuct_spool(10, tight, 1.5, 1, 0.1));  // no room between the core and the sphere
}

// Ten segments give eleven points, so the output needs one row more than the count passed in. Row
// 5 is the parameter 0.5, where the control points weigh 1/8, 3/8, 3/8 and 1/8: x = 3/8 + 3/8 =
// 0.75 and y = 3/8 + 1/8 = 0.5.
TEST(Shapes, BezierArcRunsFromTheFirstToTheLastControlPoint) {
    const double p0[3] = {0, 0, 0}, p1[3] = {1, 0, 0}, p2[3] = {1, 1, 0}, p3[3] = {0, 1, 0};
    double out[11][3];
    bezier_arc(out, 10, p0, p1, p2, p3);
    expect_near({{out[0][0], out[0][1], out[0][2]}, {out[10][0], out[10][1], out[10][2]}}, {{0, 0, 0}, {0, 1, 0}},
                1e-12);
    expect_near({{out[5][0], out[5][1], out[5][2]}}, {{0.75, 0.5, 0}}, 1e-12);
}

// graph mode needs its own adjacency storage, made when the arrays grow while it is on
class GraphMode : public testing::Test {
protected:
    // Both flags must be set before growing, because the allocation reads them to decide which
    // adjacency storage to make.
    void SetUp() override {
        make_knot({chain(3)});
        par_graph_mode = 1;
        graph_representation = 1;
        grow();
    }
    // The mode is switched off before growing, so the arrays are made anew for ordinary knots, and
    // a plain knot then replaces the graph for the tests that follow.
    void TearDown() override {
        par_graph_mode = 0;
        graph_representation = 1;
        grow();
        make_knot({chain(3)});
    }
    // Asking for more than the present maximum forces a real reallocation every time. A test that
    // changes graph_representation must call this before it builds a graph.
    static void grow() {
        testing::internal::CaptureStdout();
        allocate_beads(max_number_beads + 50, 1);
        testing::internal::GetCapturedStdout();
    }
    // The sum includes the vertex paired with itself, so it is a true degree only while no vertex
    // counts as its own neighbour.
    static int degree(int v) {
        int d = 0;
        for (int j = 0; j < number_of_beads; j++) d += graph_adjacent(v, j);
        return d;
    }
};

// Each ring has twice the vertices of the one inside it: 5 + 10 + 20 = 35. The innermost ring is a
// plain pentagon, so vertices 0 and 2 are not joined.
TEST_F(GraphMode, PentaOfThreeRings) {
    testing::internal::CaptureStdout();
    construct_penta_graph(3, "", 0);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(number_of_beads, 35);
    for (int v = 0; v < 5; v++) {
        EXPECT_TRUE(graph_adjacent(v, (v + 1) % 5)) << v;
        EXPECT_EQ(degree(v), 3) << "two ring neighbours and one outward, vertex " << v;
    }
    EXPECT_FALSE(graph_adjacent(0, 2));
}

// Four vertices with degrees 3, 1, 1 and 1 leave room for just three edges, all meeting at vertex
// 0.
TEST_F(GraphMode, TreeWithoutContinuationIsAStar) {
    testing::internal::CaptureStdout();
    construct_random_tree(3, 0, 3, 0, 0);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(number_of_beads, 4);
    EXPECT_EQ(degree(0), 3);
    for (int v = 1; v < 4; v++) EXPECT_EQ(degree(v), 1);
}

TEST_F(GraphMode, PentaRefusesNoRingsAndGraphsBeyondTheCapacity) {
    const int before = number_of_beads;
    testing::internal::CaptureStdout();
    construct_penta_graph(0, "", 1);
    // With rings doubling from 5, 25 rings would need 5 * (2^25 - 1) = 167772155 vertices. The
    // refusal must come before the present graph is touched, as the unchanged bead count shows.
    construct_penta_graph(25, "", 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(number_of_beads, before);
}

// the knot drawing hands a graph to the graph drawer: one cylinder (nseg quads) per edge drawn, weak
// springs only while they are to be drawn, nothing without graphics
TEST_F(GraphMode, DrawingEmitsACylinderPerEdge) {
    struct Case {
        const char* what;
        int representation;
        int weak_springs_drawn;
        int mode;
        int cylinders;
    };
    const Case cases[] = {
        {"matrix: the two rings and the five spokes", 1, 1, 0x2, 20},
        {"list: the weak springs across the outer ring too", 2, 1, 0x2, 25},
        {"list: weak springs hidden", 2, 0, 0x2, 20},
        {"beads only: no cylinder", 1, 1, 0x10, 0},
    };
    const int mode = knot_drawing_mode, weak = par_draw_weak_springs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        graph_representation = c.representation;
        grow();
        testing::internal::CaptureStdout();
        construct_penta_graph(2, "join", 2);
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(number_of_beads, 15);
        par_draw_weak_springs = c.weak_springs_drawn;
        knot_drawing_mode = c.mode;
        {
            // The inner block ends the recording graphics before doing_graphics is read and
            // switched off below, so the value saved there is the one that holds outside the
            // recording.
            WithRecordingGraphics graphics;
            par_Npoly = 0;
            par_dirty = 1;
            draw_knot();
            EXPECT_EQ(par_Npoly, c.cylinders * par_nseg);
            EXPECT_EQ(par_dirty, 0);
        }
        const int graphics_on = doing_graphics;
        doing_graphics = 0;
        par_Npoly = 0;
        par_dirty = 1;
        draw_knot();
        doing_graphics = graphics_on;
        EXPECT_EQ(par_Npoly, 0) << "nothing is drawn without graphics";
        // The dirty flag survives a draw call without graphics, so the redraw is still pending
        // when graphics return.
        EXPECT_EQ(par_dirty, 1);
    }
    knot_drawing_mode = mode;
    par_draw_weak_springs = weak;
}

// a graph file written and read back in each representation; a file cut short changes nothing
TEST_F(GraphMode, GraphFilesRoundTripAndRefuseShortFiles) {
    // The list form runs first and the matrix form last, which leaves the representation at the
    // fixture's own default.
    for (int representation : {2, 1}) {
        SCOPED_TRACE(representation);
        graph_representation = representation;
        grow();
        testing::internal::CaptureStdout();
        construct_penta_graph(2, "join", 2);
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(number_of_beads, 15);
        const Beads shape = beads();
        const std::string path = testing::TempDir() + "graph-file-test.gr";
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        testing::internal::CaptureStdout();
        save_graph_to_file(f, path.c_str());
        testing::internal::GetCapturedStdout();
        // a different graph in its place, then the file again
        testing::internal::CaptureStdout();
        construct_penta_graph(1, "", 1);
        EXPECT_TRUE(load_graph_from_file(path.c_str()));
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(number_of_beads, 15);
        expect_near(beads(), shape);
        // These pairs are the closing edges of the two rings: 0 to 4 on the inner one and 5 to 14
        // on the outer one. Vertices 5 and 10 are opposite each other on the outer ring, joined by
        // a weak spring alone.
        EXPECT_TRUE(graph_adjacent(0, 4));
        EXPECT_TRUE(graph_adjacent(5, 14));
        EXPECT_FALSE(graph_adjacent(0, 2));
        EXPECT_EQ(graph_adjacent(5, 10), representation == 2);  // the weak springs of "join" are list entries
        // cut short: refused, the graph stays
        f = fopen(path.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        fseek(f, 0, SEEK_END);
        const long size = ftell(f);
        fclose(f);
        // Losing only the last 8 bytes leaves most of the file readable, so the loader has to
        // notice the short end before it replaces the 5-vertex graph built below.
        ASSERT_EQ(truncate(path.c_str(), size - 8), 0);
        testing::internal::CaptureStdout();
        construct_penta_graph(1, "", 1);
        EXPECT_FALSE(load_graph_from_file(path.c_str()));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(number_of_beads, 5);
        std::remove(path.c_str());
    }
}

// one step of graph mode's relaxation on a hand-made graph: springs along edges, repulsion between the
// other pairs of a matrix graph, none in a list graph, weak list springs scaled, moves clamped, the
// vertices beyond constrain_beyond flattened, the central pull and the z force
struct GraphStepCase {
    const char* what;
    int representation;
    std::vector<std::vector<double>> before;
    std::vector<std::vector<int>> edges;  // i, j, spring type
    double max_dr, central, zforce;
    // Vertices with an index above this are flattened: with 0, vertex 0 keeps its z and vertex 1
    // is put into the plane. The value 1000000 is beyond every index used here and so switches the
    // rule off.
    int constrain_beyond;
    std::vector<std::vector<double>> after;
    // The exact console output expected from the single step, empty when it should print nothing.
    const char* printed;
};

TEST_F(GraphMode, OneRelaxationStepMovesTheVerticesByTheirLaws) {
    // Pairs move by equal and opposite amounts, as 0 to 0.3 and 2 to 1.7. The max-dr case is the
    // same pair with its 0.3 cut to 0.1. The weak spring moves 0.018 where the full one moves
    // 0.09, a ratio of 0.2. For the lone vertex both moves are 0.75 of the force: -0.1 * 2 gives
    // -0.15 in x and 0.4 gives 0.3 in z.
    const GraphStepCase cases[] = {
        {"matrix: an edge pulls as the cube of its length", 1, {{0, 0, 0}, {2, 0, 0}}, {{0, 1, 0}}, 10, 0, 0,
         1000000, {{0.3, 0, 0}, {1.7, 0, 0}}, ""},
        {"matrix: vertices without an edge repel", 1, {{0, 0, 0}, {1, 0, 0}}, {}, 10, 0, 0, 1000000,
         {{-1.125, 0, 0}, {2.125, 0, 0}}, ""},
        {"matrix: a move longer than max-dr is shortened to it", 1, {{0, 0, 0}, {2, 0, 0}}, {{0, 1, 0}}, 0.1, 0,
         0, 1000000, {{0.1, 0, 0}, {1.9, 0, 0}}, ""},
        {"matrix: a vertex beyond constrain_beyond is put into z = 0", 1, {{0, 0, 1}, {2, 0, 1}}, {{0, 1, 0}}, 10,
         0, 0, 0, {{0.3, 0, 1}, {1.7, 0, 0}}, ""},
        {"list: a spring beyond its rest length pulls", 2, {{0, 0, 0}, {2.4, 0, 0}}, {{0, 1, 0}}, 10, 0, 0,
         1000000, {{0.09, 0, 0}, {2.31, 0, 0}}, ""},
        {"list: a spring shorter than its rest length pushes", 2, {{0, 0, 0}, {0.4, 0, 0}}, {{0, 1, 0}}, 10, 0, 0,
         1000000, {{-0.015, 0, 0}, {0.415, 0, 0}}, ""},
        {"list: a weak spring pulls at the strength ratio", 2, {{0, 0, 0}, {2.4, 0, 0}}, {{0, 1, 1}}, 10, 0, 0,
         1000000, {{0.018, 0, 0}, {2.382, 0, 0}}, ""},
        {"list: vertices that are not neighbours leave each other alone", 2, {{0, 0, 0}, {1, 0, 0}}, {}, 10, 0, 0,
         1000000, {{0, 0, 0}, {1, 0, 0}}, ""},
        {"the central potential and the z force act on a lone vertex", 1, {{2, 0, 0}}, {}, 10, -0.1, 0.4, 1000000,
         {{1.85, 0, 0.3}}, "z "},
    };
    initialize_dynamics();
    const double max_dr = par_max_mag_dr, central = par_central_potential, zforce = par_zforce;
    const int looping = main_looping;
    // The step does nothing while the main loop counts as stopped, so the flag is raised for the
    // test and put back at the end.
    main_looping = 1;
    for (const GraphStepCase& c : cases) {
        SCOPED_TRACE(c.what);
        graph_representation = c.representation;
        grow();
        const int n = static_cast<int>(c.before.size());
        // The graph is written straight into the global arrays, so the bead count and the one
        // component record covering all vertices have to be set by hand too.
        number_of_beads = n;
        number_of_components = 1;
        links[0].first = 0;
        links[0].last = n - 1;
        for (int v = 0; v < n; v++) {
            for (int k = 0; k < 3; k++) location[v][k] = c.before[v][k];
            // 0xFFFF marks a free slot; all ten are cleared so that no neighbour from an earlier
            // graph pulls on these vertices.
            if (c.representation == 2)
                for (int s = 0; s < 10; s++) adjacent_list[v][s] = 0xFFFF;
        }
        // The matrix is packed for the current n, so entries left from a graph of another size
        // would be read as different pairs.
        if (c.representation == 1) std::fill(adjacent, adjacent + static_cast<size_t>(n) * n, 0);
        for (const auto& e : c.edges) {
            if (c.representation == 1) {
                adjacent[graph_pair_index(e[0], e[1], n)] = 1;
            } else {
                // A list entry is seen from one end only, so each edge is entered twice, while the
                // matrix branch sets a single entry for the pair.
                add_list_neighbour(e[0], e[1], e[2]);
                add_list_neighbour(e[1], e[0], e[2]);
            }
        }
        par_max_mag_dr = c.max_dr;
        par_central_potential = c.central;
        par_zforce = c.zforce;
        constrain_beyond = c.constrain_beyond;
        graph_colour_flag = true;
        // This must follow the assignments above, so that constants derived from the parameters
        // match this case and not the previous one.
        update_constants();
        testing::internal::CaptureStdout();
        relax_graph(1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        expect_near(beads(), c.after, 1e-12);
        EXPECT_FALSE(graph_colour_flag) << "a step ends the hues of cgraph";
    }
    constrain_beyond = 1000000;
    par_max_mag_dr = max_dr, par_central_potential = central, par_zforce = zforce;
    main_looping = looping;
}

// the relaxation step hands over to graph mode's own step and does nothing of the bead step; a stopped
// main loop runs no step
TEST_F(GraphMode, TheRelaxationStepRunsTheGraphStep) {
    sRandSimple(7);
    testing::internal::CaptureStdout();
    construct_penta_graph(2, "", 1);
    testing::internal::GetCapturedStdout();
    initialize_dynamics();
    const int looping = main_looping, iteration = par_iteration;
    main_looping = 0;
    const Beads shape = beads();
    relax_graph(5);
    // The tolerance is 0: with the main loop stopped, five requested steps may not move a vertex
    // at all.
    expect_near(beads(), shape, 0);
    main_looping = 1;
    running_simulation = 1;
    // springs along the rings and the spokes, repulsion elsewhere: many steps bring the graph to rest
    // with its edges shorter than its non-edges
    for (int s = 0; s < 400; s++) relax_knot_one_step();
    running_simulation = 0;
    // The starting count was read before the stopped call, so this also shows that the call did
    // not count as iterations.
    EXPECT_EQ(par_iteration, iteration + 400);
    // The starting values lose to any real distance, so the first edge and the first other pair
    // replace them.
    double longest_edge = 0, shortest_other = 1e300;
    for (int i = 0; i < number_of_beads; i++)
        for (int j = i + 1; j < number_of_beads; j++) {
            double d2 = 0;
            for (int k = 0; k < 3; k++) d2 += (location[i][k] - location[j][k]) * (location[i][k] - location[j][k]);
            const double d = std::sqrt(d2);
            if (graph_adjacent(i, j)) longest_edge = std::max(longest_edge, d);
            else shortest_other = std::min(shortest_other, d);
        }
    // An edge below 3 shows that the springs hold the graph together, and other pairs above 0.5
    // show that the repulsion has kept vertices from collapsing onto each other.
    EXPECT_LT(longest_edge, 3.0);
    EXPECT_GT(shortest_other, 0.5);
    main_looping = looping;
}

}  // namespace

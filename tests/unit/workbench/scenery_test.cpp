// The scenery list: the depth sort (deeper first, then higher priority, then list order), the bead shift
// with a negative step, the lattice fill by ID, and the deletions by name and by scenery group; the
// crossing-count sphere, snapshot quads, placement on txt labels and 4-D points, bead frames and dynamics.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "model/arrays.h"
#include "workbench/scenery.h"
#include "foundation/parameters.h"
#include "render/beads.h"
#include "support/knot_fixture.h"
#include "support/recording_graphics.h"

namespace {

// The observer receives only the text, so complaints land in a file-level vector; a test clears it
// before installing collect and removes the observer when done.
std::vector<std::string> complaints;
void collect(const char* text) { complaints.emplace_back(text); }

// The name on the first line is what scenery_delete matches later. Then come the vertex count,
// eight corners at plus or minus 1, and six quads that index the corners from 0.
const char* cube =
    "# cube\n8\n-1 -1 -1\n1 -1 -1\n-1 1 -1\n1 1 -1\n-1 -1 1\n1 -1 1\n-1 1 1\n1 1 1\n"
    "f 0 2 3 1\nf 4 5 7 6\nf 0 1 5 4\nf 2 6 7 3\nf 0 4 6 2\nf 1 3 7 5\n";

// Walks the list from first_so along next, so the result shows the current list order as well as
// which objects are left.
std::vector<int> ids() {
    std::vector<int> v;
    for (SceneryObject* o = first_so; o; o = o->next) v.push_back(o->ID);
    return v;
}

TEST(Scenery, SortingIsDeeperFirstThenPriorityThenListOrder) {
    scenery_init();
    const int priorities[] = {0, 5, 0, 5};
    for (int p : priorities) {
        // The priority is taken over when an object is created, so it has to be set before each
        // call. IDs 0 to 3 get priorities 0, 5, 0, 5.
        scenery_default_priority = p;
        createSceneryFromString(cube, 0);
    }
    // Without this the transparent object would be created with priority 5, left over from the
    // last pass of the loop.
    scenery_default_priority = 0;
    // a transparent object keeps its projected depth, behind the opaque ones
    createSceneryFromString(cube, eobj_transparent);
    scenery_sort();
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 0, 2, 4}));
    // Sorting a sorted list must change nothing. A sort that swapped equal objects would turn 1,
    // 3, 0, 2 into 3, 1, 2, 0.
    scenery_sort();
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 0, 2, 4}));
    scenery_init();
    EXPECT_FALSE(first_so);
}

TEST(Scenery, BeadShiftWrapsBothWays) {
    scenery_init();
    const int saved = number_of_beads;
    number_of_beads = 10;
    SceneryObject* o = new_sceneryObject(2, so_bead);
    o->attach_index = 2;
    // 2 - 25 is -23, and the remainder operator of C++ would give -3 for 10 beads; the index must
    // come out in 0 to 9, here 7.
    scenery_bead_shift(-25);
    EXPECT_EQ(o->attach_index, 7);
    // 7 + 13 = 20, exactly two rounds of 10 beads, so the index must become 0 and not 10.
    scenery_bead_shift(13);
    EXPECT_EQ(o->attach_index, 0);
    number_of_beads = saved;
    scenery_init();
}

TEST(Scenery, LatticeFillAndDeletion) {
    scenery_init();
    createSceneryFromString(cube, 0);
    // The group is stored at creation, so only the object with ID 1 belongs to group 4; the cube,
    // made before, does not.
    scenery_group = 4;
    new_sceneryObject(1, 0);
    scenery_group = 0;
    std::vector<unsigned char> lattice(16 * 16 * 16, 0);
    complaints.clear();
    complaint_observer = collect;
    // Of the three IDs only 0 is a cube that can be filled. ID 1 exists but has another kind, and
    // ID 7 does not exist; both must complain and leave the lattice as it is.
    scenery_lattice_fill(0, 1, lattice.data(), 16, 8);
    scenery_lattice_fill(1, 1, lattice.data(), 16, 8);
    scenery_lattice_fill(7, 1, lattice.data(), 16, 8);
    complaint_observer = nullptr;
    int set = 0;
    for (unsigned char v : lattice) set += v;
    // The lattice starts at zero and is filled with ones, so the sum counts the filled points. 27
    // is 3 x 3 x 3: the positions -1, 0 and 1 on each axis, with the faces of the cube included.
    EXPECT_EQ(set, 27);
    EXPECT_EQ(complaints, (std::vector<std::string>{"!scenery object #1 is not of the right kind",
                                                     "!no scenery with ID number 7"}));
    // The integer form takes a group and not an ID, so 4 removes the object with ID 1. The string
    // form below needs the whole name: "cub" leaves the cube in place.
    scenery_delete(4);
    EXPECT_EQ(ids(), (std::vector<int>{0}));
    scenery_delete("cub", 1);
    EXPECT_EQ(ids(), (std::vector<int>{0}));
    scenery_delete("cube", 1);
    EXPECT_TRUE(ids().empty());
    scenery_init();
}

// what the scenery hands the graphics: vertices of triangle lists, matrices, colours and textures
struct SceneryRecorder : RecordingGraphics {
    // Holds 1 only between a begin of kind 0 and its end. The vertex method adds it to the count,
    // so vertices of other primitives add 0.
    int triangles_open = 0, vertices = 0, colours = 0;
    std::vector<std::vector<double>> matrices;
    std::vector<unsigned char> texture;
    int texture_size = 0;
    void begin_more_primitive(int kind) override { triangles_open = kind == 0; }
    void end_primitive() override { triangles_open = 0; }
    void vertex(const double[3]) override { vertices += triangles_open; }
    void colour(float, float, float, float) override { colours++; }
    void multiply_matrix(const double m[16]) override { matrices.emplace_back(m, m + 16); }
    // Each call replaces the stored pixels, four bytes each, so a test sees the last texture made.
    // The returned 7 is the texture number that the snapshot quads must carry.
    unsigned make_texture(const unsigned char* pixels, int width, int height, int) override {
        texture.assign(pixels, pixels + 4 * width * height);
        texture_size = width;
        return 7;
    }
};

// a knot of 12 beads in one closed circle, an empty scenery and no services; all put back after
struct SceneryDrawing : testing::Test {
    WithGraphics<SceneryRecorder> with;
    // Copied when the fixture is constructed, which is before SetUp empties the services, so
    // TearDown can put the earlier callbacks back.
    SceneryServices saved = scenery_services;
    void SetUp() override {
        knot_fixture::make_knot({knot_fixture::circle(12)});
        scenery_init();
        scenery_services = SceneryServices{};
    }
    void TearDown() override {
        scenery_init();
        scenery_services = saved;
    }
};

TEST_F(SceneryDrawing, TheSphereAtLevelTwoIs320TrianglesColouredByTheCrossingsSeen) {
    // The service takes a radius first, while icosahedron takes only the level and the drawer, so
    // the lambda drops the radius.
    scenery_services.icosahedron = [](double, int level, void (*drawer)(double*, double*, double*)) {
        return icosahedron(level, drawer);
    };
    // five crossings seen from above the xy plane, two from below
    scenery_services.crossings_in_direction = [](const double* d) { return d[2] > 0 ? 5 : 2; };
    scenery_sphere_level = 2;
    // Asks for the sphere to be built in the next render. The second render below runs without
    // setting it again and so uses the stored list.
    scenery_sphere_rebuild = 1;
    scenery_sphere_on = 1;
    render_scenery();
    // Each level splits a triangle in four, so level 2 has 20 x 4 x 4 = 320 triangles and 3 x 320
    // = 960 vertices.
    EXPECT_EQ(scenery_sphere_triangles, 320);
    EXPECT_EQ(with.g.vertices, 960);
    EXPECT_EQ(with.g.colours, scenery_sphere_colour_changes);
    EXPECT_GE(scenery_sphere_colour_changes, 2) << "both colours are set";
    render_scenery();
    EXPECT_EQ(scenery_sphere_triangles, 320) << "drawn again from its list, not built again";
    scenery_sphere_level = 4;
}

// With n crossings above the minimum the hue is 20 n and the opacity n / 4, held at 0.75. For
// example 5 over 3 gives 40 and 0.5. Below the minimum both are 0, and the hue is not wrapped: 30
// over 0 gives 400.
TEST(ScenerySphere, CrossingsAboveTheMinimumGiveHueAndOpacity) {
    const struct {
        int crossings, minimum;
        double hue, alpha;
    } cases[] = {{0, 0, 0, 0}, {2, 0, 40, 0.5}, {3, 0, 60, 0.75}, {7, 0, 140, 0.75},
                 {30, 0, 400, 0.75}, {2, 3, 0, 0}, {5, 3, 40, 0.5}};
    for (const auto& c : cases) {
        scenery_sphere_minxing = c.minimum;
        // Neither value is an expected result, so an output that the function failed to write
        // would show.
        double hue = -1, alpha = -1;
        scenery_sphere_colour(c.crossings, &hue, &alpha);
        EXPECT_DOUBLE_EQ(hue, c.hue) << c.crossings << " over " << c.minimum;
        EXPECT_DOUBLE_EQ(alpha, c.alpha) << c.crossings << " over " << c.minimum;
    }
    scenery_sphere_minxing = 0;
}

TEST_F(SceneryDrawing, ASnapshotIsABillboardWhoseDarkBackgroundIsTransparent) {
    scenery_snapshot_size = 2;
    // a dark pixel, one just bright enough, a bright one and black
    scenery_services.snapshot_pixels = [](int size, double radius, bool, std::vector<unsigned char>& rgba) {
        EXPECT_EQ(size, 2);
        EXPECT_DOUBLE_EQ(radius, 0.9);
        // The first two pixels lie on either side of the limit: 6 + 6 + 7 = 19 becomes
        // transparent, 10 + 5 + 5 = 20 opaque. The alpha of 99 must be replaced in all four.
        rgba = {6, 6, 7, 99, 10, 5, 5, 99, 200, 100, 0, 99, 0, 0, 0, 99};
        return true;
    };
    scenery_take_snapshot("", 0, 0, 0);
    scenery_take_snapshot("", 0, 0, 0);
    scenery_take_snapshot("ecomp", 0, 3, 2);
    EXPECT_EQ(with.g.texture, (std::vector<unsigned char>{6, 6, 7, 0, 10, 5, 5, 255, 200, 100, 0, 255, 0, 0, 0, 0}));
    std::vector<std::pair<int, int>> placed;
    for (SceneryObject* o = first_so; o; o = o->next) {
        EXPECT_EQ(o->kind, 1);
        EXPECT_EQ(o->quad->texture, 7u);
        placed.push_back({o->flags, o->attach_index});
    }
    const std::vector<std::pair<int, int>> expected = {{so_bcomp | so_billboard, 0}, {so_bcomp | so_billboard, 1},
                                                       {so_ecomp | so_billboard, 3}};
    EXPECT_EQ(placed, expected) << "unnamed snapshots go to the components in turn";
    scenery_snapshot_size = 128;
}

TEST_F(SceneryDrawing, ObjectsFollowTxtLabelsAnd4DPointsAndTakeTheirFrameAtTheirBead) {
    // Static, so that the lambdas below can use it without a capture. It outlives the test body,
    // hence the clear.
    static std::vector<int> frames;
    frames.clear();
    scenery_services.txt_location = [](double out[3], int id) { out[0] = id, out[1] = 2 * id, out[2] = 0; };
    scenery_services.project_to_3D = [](double out[3], const double p[4]) {
        for (int k = 0; k < 3; k++) out[k] = p[k] / (5 - p[3]);
    };
    scenery_services.rotate_to_orientation = [](int b) { frames.push_back(b); };
    // The added 100 tells the walk service from the plain one. The end of component 0 is bead 11
    // of 12, so 111 is expected.
    scenery_services.rotate_to_orientation_walk = [](int b) { frames.push_back(100 + b); };
    SceneryObject* label = new_sceneryObject(3, so_txt);
    label->attach_index = 4;
    SceneryObject* four = new_sceneryObject(3, so_4d);
    const double p[4] = {2, 4, 6, 3};
    memcpy(four->point4, p, sizeof p);
    new_sceneryObject(3, so_bead | so_orientation)->attach_index = 5;
    new_sceneryObject(3, so_ecomp | so_walk)->attach_index = 0;
    new_sceneryObject(3, so_bead | so_orientation)->attach_index = 12;  // past the last bead: no frame
    const double a[6] = {0, 1, 0, 0, 0, 1};
    scenery_test(a);
    new_sceneryObject(3, so_testing);
    // Without sorting, the objects are drawn in creation order, so the frames come as 5, 111 and
    // the last matrix is that of the test object.
    scenery_sorting = 0;
    render_scenery();
    scenery_sorting = 1;
    EXPECT_EQ(label->position[0], 4);
    EXPECT_EQ(label->position[1], 8);
    EXPECT_EQ(four->position[0], 1);
    EXPECT_EQ(four->position[2], 3);
    EXPECT_EQ(frames, (std::vector<int>{5, 111}));
    // the test frame's columns: a, b and a x b
    const std::vector<double> frame = {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    ASSERT_FALSE(with.g.matrices.empty());
    EXPECT_EQ(with.g.matrices.back(), frame);
}

TEST_F(SceneryDrawing, DynamicObjectsDriftUpTheScreenAndUnderTheField) {
    // Ones at 0, 5, 10 and 15 make the identity, so up the screen is +y in the world.
    for (int k = 0; k < 16; k++) rotL[k] = k % 5 == 0;
    const double p0 = par_par0, p1 = par_par1;
    par_par0 = 0, par_par1 = 0.5;
    // The flag is read when an object is created: the first object moves, while the second, made
    // after the reset, must stay.
    scenery_dynamic = 1;
    SceneryObject* drifting = new_sceneryObject(3, 0);
    scenery_dynamic = 0;
    SceneryObject* fixed = new_sceneryObject(3, 0);
    scenery_do_dynamics();
    EXPECT_DOUBLE_EQ(drifting->position[1], 0.5);
    EXPECT_DOUBLE_EQ(fixed->position[1], 0);
    // the field of the circle's beads at its centre cancels; off the plane it points along z only
    par_par0 = 1, par_par1 = 0;
    // One unit above the centre of the circle, where the sideways parts cancel by symmetry. With
    // the drift now 0, the whole move in z must equal force_step.
    drifting->position[0] = drifting->position[1] = 0, drifting->position[2] = 1;
    scenery_do_dynamics();
    EXPECT_NEAR(drifting->force_step[0], 0, 1e-12);
    EXPECT_NEAR(drifting->force_step[1], 0, 1e-12);
    EXPECT_NE(drifting->force_step[2], 0);
    EXPECT_DOUBLE_EQ(drifting->position[2], 1 + drifting->force_step[2]);
    par_par0 = p0, par_par1 = p1;
}

}  // namespace
